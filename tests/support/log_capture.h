#pragma once
// The engine's log lines written while one of these lives, for tests that check what was said.

#include <string>
#include <string_view>
#include <vector>

#include "engine/log.h"

namespace testing_support {

struct LogCapture {
  LogCapture() {
    previous = engine::setLogSink([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogCapture() { engine::setLogSink(std::move(previous)); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;
  // How many lines contain `part`.
  int count(const std::string& part) const {
    int n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  std::vector<std::string> lines;
  engine::LogSink previous;
};

}  // namespace testing_support
