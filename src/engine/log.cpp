/*
 * Sends log lines to a replaceable sink or to stderr, and separately prints startup timings
 * straight to stderr.
 */
#include "engine/log.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace engine {

namespace {
// Built on first use, so logging works even during static initialisation.
std::mutex& sinkMutex() {
  static std::mutex m;
  return m;
}
LogSink& currentSink() {
  static LogSink sink;
  return sink;
}
}  // namespace

void logLine(std::string_view line) {
  // Ad events may log from another thread, so the sink is guarded.
  std::lock_guard<std::mutex> lock(sinkMutex());
  // The lock is held while the sink runs and is not recursive, so a sink must not call logLine or
  // setLogSink.
  if (currentSink()) {
    currentSink()(line);
    return;
  }
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

LogSink setLogSink(LogSink sink) {
  std::lock_guard<std::mutex> lock(sinkMutex());
  LogSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

void traceStartup(std::string_view step) {
  static const bool on = std::getenv("TANDLEBERRY_TRACE_STARTUP") != nullptr;
  if (!on) return;
  // Set by the first traced call, which therefore reports about 0 ms.
  static const auto first = std::chrono::steady_clock::now();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - first).count();
  std::fprintf(stderr, "startup: %7.1f ms  %.*s\n", ms, static_cast<int>(step.size()), step.data());
}

}  // namespace engine
