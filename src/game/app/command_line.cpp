#include "game/app/command_line.h"

#include <charconv>

namespace tandleberry {

namespace {
// The options that take no value.
constexpr std::string_view kSwitches[] = {"headless", "offline", "autoplay"};

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "%C3%B1" and "+" as in a form's query; a '%' without two hex digits stays as it is.
std::string decodeQueryPart(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
      out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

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
         "                   [--locale CODE] [--offline] [--autoplay]";
}

std::vector<std::string> argumentsFromQuery(std::string_view query) {
  if (!query.empty() && query.front() == '?') query.remove_prefix(1);
  std::vector<std::string> args;
  while (!query.empty()) {
    const size_t amp = query.find('&');
    const std::string_view part = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (part.empty()) continue;
    const size_t eq = part.find('=');
    const std::string name = decodeQueryPart(part.substr(0, eq));
    const bool hasValue = eq != std::string_view::npos;
    const std::string value = hasValue ? decodeQueryPart(part.substr(eq + 1)) : std::string();
    bool isSwitch = false;
    for (std::string_view s : kSwitches) isSwitch = isSwitch || s == name;
    if (isSwitch && (value == "1" || value == "true" || value.empty())) {
      args.push_back("--" + name);
    } else if (isSwitch && (value == "0" || value == "false")) {
      continue;
    } else {
      args.push_back("--" + name);
      if (hasValue) args.push_back(value);
    }
  }
  return args;
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& problem) {
  CommandLine cl;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        problem = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      cl.headless = true;
    } else if (a == "--offline") {
      cl.offline = true;
    } else if (a == "--autoplay") {
      cl.autoplay = true;
    } else if (a == "--frames") {
      int64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!number(v, n) || n < 0) {
        problem = "--frames needs a whole number of frames, not '" + v + "'";
        return std::nullopt;
      }
      cl.frames = n;
    } else if (a == "--seed") {
      uint64_t n = 0;
      if (!value(v)) return std::nullopt;
      if (!number(v, n)) {
        problem = "--seed needs a non-negative whole number, not '" + v + "'";
        return std::nullopt;
      }
      cl.seed = n;
    } else if (a == "--scene") {
      int n = 0;
      if (!value(v)) return std::nullopt;
      if (!number(v, n) || n < 0 || n > 4) {
        problem = "--scene needs a scene number from 0 to 4, not '" + v + "'";
        return std::nullopt;
      }
      cl.scene = n;
    } else if (a == "--size") {
      if (!value(v)) return std::nullopt;
      const auto x = v.find('x');
      int w = 0, h = 0;
      if (x == std::string::npos || !number(v.substr(0, x), w) || !number(v.substr(x + 1), h) || w < 64 || h < 64 ||
          w > 8192 || h > 8192) {
        problem = "--size needs WIDTHxHEIGHT in pixels (64 to 8192), not '" + v + "'";
        return std::nullopt;
      }
      cl.width = w;
      cl.height = h;
    } else if (a == "--profile") {
      if (!value(cl.profile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
    } else if (a == "--record") {
      if (!value(cl.record)) return std::nullopt;
    } else if (a == "--replay") {
      if (!value(cl.replay)) return std::nullopt;
    } else if (a == "--locale") {
      if (!value(cl.locale)) return std::nullopt;
    } else {
      problem = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  if (!cl.record.empty() && !cl.replay.empty()) {
    problem = "--record and --replay cannot be used together";
    return std::nullopt;
  }
  return cl;
}

}  // namespace tandleberry
