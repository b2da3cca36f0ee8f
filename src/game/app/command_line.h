#pragma once
// The desktop build's command line: test, replay and screen set-up options. None changes a rule
// of the game.

#include <cstdint>
#include <optional>
#include <string>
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
};

// Parses the arguments (without the program name). On a bad argument returns nothing and sets
// `problem` to one line naming it.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& problem);

const char* usageText();

}  // namespace tandleberry
