#pragma once
// The desktop build's command line: test, replay and screen set-up options. None changes a rule
// of the game. The web build takes the same options from the page address.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tandleberry {

struct CommandLine {
  bool headless = false;
  std::optional<int64_t> frames;
  std::optional<uint64_t> seed;
  int scene = 0;
  std::string profile;
  std::string screenshot;
  int width = 1280;
  int height = 720;
  std::string record;
  std::string replay;
  std::string locale;
  bool offline = false;
  bool autoplay = false;  // the built-in pilot plays
  // The advertising service: every load fails, or loads take about this long.
  bool adFail = false;
  std::optional<float> adLatency;
};

// Parses the arguments (without the program name). On a bad argument returns nothing and sets
// `problem` to one line naming it.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& problem);

const char* usageText();

// The query of a page address ("seed=7&autoplay=1&locale=es", with or without the leading '?') as
// the same arguments ("--seed 7 --autoplay --locale es"). Percent escapes and '+' are decoded. An
// option that takes no value is on with 1, true or no value, and left out with 0 or false; any
// other name is passed on, so the parser names it as it would on the command line.
std::vector<std::string> argumentsFromQuery(std::string_view query);

}  // namespace tandleberry
