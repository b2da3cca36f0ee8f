/*
 * Reads the start options from either of two sources into one CommandLine. A page query is first
 * rewritten as plain arguments, which can then go through the same parser as a desktop command
 * line, so the value checks live in one place. The parser looks each name up in three tables:
 * switches that set a bool, texts stored as written, and readers that check a number first. The
 * first bad argument ends the parse with a message and no partial result.
 */
#include "game/app/command_line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iterator>

namespace tandleberry {

namespace {
// Options that take no value.
constexpr std::pair<const char*, bool CommandLine::*> kFlags[] = {{"--headless", &CommandLine::headless},
                                                                  {"--offline", &CommandLine::offline},
                                                                  {"--autoplay", &CommandLine::autoplay},
                                                                  {"--ad-fail", &CommandLine::adFail}};

// The entry of `table` for the option `name`, or the table's end.
template <class Table>
auto findOption(const Table& table, std::string_view name) {
  // The string_view on the left makes this compare characters, not pointers.
  return std::find_if(std::begin(table), std::end(table), [&](const auto& entry) { return name == entry.first; });
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%C3%B1" and "+" as in a form's query; a '%' without two hex digits stays as it is.
std::string decodeQueryPart(std::string_view text) {
  // Works byte by byte: "%C3" becomes 12 * 16 + 3 = 195, one byte of a UTF-8 character.
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      // Skips the two digits; the loop's own step skips the '%'.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

// Succeeds only if the whole text is one number that fits T: "12a" stops at the 'a' and fails, as
// do a leading space, a leading '+' and an overflow.
template <class T>
bool number(const std::string& text, T& out) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && ptr == text.data() + text.size();
}
}  // namespace

const char* usageText() {
  return "usage: tandleberry [--headless] [--frames N] [--seed N] [--scene N] [--profile FILE]\n"
         "                   [--screenshot FILE] [--size WxH] [--record FILE] [--replay FILE]\n"
         "                   [--locale CODE] [--offline] [--autoplay] [--ad-fail] [--ad-latency SECONDS]";
}

std::vector<std::string> argumentsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    // Without a further '&' the rest becomes empty, which ends the loop.
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    // Split first and decoded after, so an escaped '&' or '=' stays part of its name or value.
    const std::string name = decodeQueryPart(part.substr(0, eq));
    const bool hasValue = eq != std::string_view::npos;
    const std::string value = hasValue ? decodeQueryPart(part.substr(eq + 1)) : std::string();
    const bool isSwitch = findOption(kFlags, "--" + name) != std::end(kFlags);
    if (isSwitch && (value == "1" || value == "true" || value.empty())) {
      args.push_back("--" + name);
    } else if (isSwitch && (value == "0" || value == "false")) {
      // A switch has no "off" form among the arguments, so it is dropped.
      continue;
    } else {
      // A switch with another value lands here too: "autoplay=yes" becomes "--autoplay" and "yes",
      // and the parser then refuses "yes" as an unknown option.
      args.push_back("--" + name);
      // "seed=" passes on an empty string, which the parser reports as a missing value.
      if (hasValue) args.push_back(value);
    }
  }
  return args;
}

namespace {

// Options whose value is kept as written.
constexpr std::pair<const char*, std::string CommandLine::*> kTexts[] = {{"--profile", &CommandLine::profile},
                                                                         {"--screenshot", &CommandLine::screenshot},
                                                                         {"--record", &CommandLine::record},
                                                                         {"--replay", &CommandLine::replay},
                                                                         {"--locale", &CommandLine::locale}};

// The numbered options' readers: each takes its value, or returns false with `problem` naming it
// when it is not a fitting one.
bool readFrames(const std::string& v, CommandLine& cl, std::string& problem) {
  int64_t n = 0;
  // Read as a signed number, so "-5" parses and is then refused by the range check.
  if (!number(v, n) || n < 0) return (problem = "--frames needs a whole number of frames, not '" + v + "'"), false;
  cl.frames = n;
  return true;
}

bool readSeed(const std::string& v, CommandLine& cl, std::string& problem) {
  uint64_t n = 0;
  // from_chars takes no minus sign for an unsigned type, so "-1" fails instead of wrapping round.
  if (!number(v, n)) return (problem = "--seed needs a non-negative whole number, not '" + v + "'"), false;
  cl.seed = n;
  return true;
}

bool readScene(const std::string& v, CommandLine& cl, std::string& problem) {
  int n = 0;
  if (!number(v, n) || n < 0 || n > 4)
    return (problem = "--scene needs a scene number from 0 to 4, not '" + v + "'"), false;
  cl.scene = n;
  return true;
}

bool readAdLatency(const std::string& v, CommandLine& cl, std::string& problem) {
  // strtof: the browser build's library reads no floating-point numbers with from_chars.
  char* end = nullptr;
  const float seconds = v.empty() ? -1.0f : std::strtof(v.c_str(), &end);
  // Emptiness is tested first because `end` is still null then. The range is written as a negated
  // "inside" test so that a NaN, which strtof can read, is refused as well.
  if (v.empty() || end != v.c_str() + v.size() || !(seconds >= 0.0f && seconds <= 600.0f))
    return (problem = "--ad-latency needs seconds from 0 to 600, not '" + v + "'"), false;
  cl.adLatency = seconds;
  return true;
}

bool readSize(const std::string& v, CommandLine& cl, std::string& problem) {
  const auto x = v.find('x');
  int w = 0, h = 0;
  // Splits at the first 'x': "1280x720x2" leaves "720x2" for the height, which is not a whole
  // number and fails. Neither size is stored unless both are good.
  if (x == std::string::npos || !number(v.substr(0, x), w) || !number(v.substr(x + 1), h) || w < 64 || h < 64 ||
      w > 8192 || h > 8192)
    return (problem = "--size needs WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'"), false;
  cl.width = w;
  cl.height = h;
  return true;
}

using NumberReader = bool (*)(const std::string&, CommandLine&, std::string&);
constexpr std::pair<const char*, NumberReader> kNumbered[] = {{"--frames", readFrames},
                                                              {"--seed", readSeed},
                                                              {"--scene", readScene},
                                                              {"--size", readSize},
                                                              {"--ad-latency", readAdLatency}};

}  // namespace

// Options may come in any order, and a repeated one overwrites the earlier value. `problem` is
// written only on failure.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& problem) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const auto flag = findOption(kFlags, a);
    if (flag != std::end(kFlags)) {
      cl.*(flag->second) = true;
      continue;
    }
    const auto text = findOption(kTexts, a);
    const auto numbered = findOption(kNumbered, a);
    if (text == std::end(kTexts) && numbered == std::end(kNumbered)) {
      problem = "unknown option '" + a + "'";
      return std::nullopt;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      problem = a + " needs a value";
      return std::nullopt;
    }
    // Steps past the value so the loop does not read it as an option; it is taken even if it
    // begins with dashes.
    const std::string& v = args[++i];
    // One of the two lookups has succeeded by now, so `numbered` is valid whenever `text` is not.
    if (text != std::end(kTexts))
      cl.*(text->second) = v;
    else if (!numbered->second(v, cl, problem))
      return std::nullopt;
  }
  // Checked after the loop, so the order of the two does not matter.
  if (!cl.record.empty() && !cl.replay.empty()) {
    problem = "--record and --replay cannot be used together";
    return std::nullopt;
  }
  return cl;
}

}  // namespace tandleberry
