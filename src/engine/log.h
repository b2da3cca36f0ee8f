#pragma once
// The game's log: plain lines on stderr. Tests can capture the lines instead.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Writes one line (a newline is added) to the log.
void logLine(std::string_view line);

// Replaces where log lines go; an empty function restores stderr. Returns the previous sink.
using LogSink = std::function<void(std::string_view)>;
LogSink setLogSink(LogSink sink);

// With TANDLEBERRY_TRACE_STARTUP set in the environment, writes the milliseconds since the first
// call and the step's name to stderr: how the start of the game spends its time.
void traceStartup(std::string_view step);

}  // namespace engine
