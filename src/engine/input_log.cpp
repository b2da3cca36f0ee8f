/*
 * Writes input events as text lines and reads such lines back into maps keyed by frame number. A
 * recorder appends as the run goes on; load parses the whole log up front through readLine, and
 * playback then looks up events and frame times by frame. The seed and network state are kept once
 * per log, so a repeated line replaces the earlier value. Both directions share kindName's words,
 * which makes those words part of the file format.
 */
#include "engine/input_log.h"

#include <charconv>
#include <cstdio>
#include <sstream>

namespace engine {

namespace {
const char* kindName(InputEvent::Kind k) {
  switch (k) {
    case InputEvent::Kind::Press: return "press";
    case InputEvent::Kind::Release: return "release";
    case InputEvent::Kind::Cancel: return "cancel";
    case InputEvent::Kind::Pick: return "pick";
    case InputEvent::Kind::Repress: return "repress";
  }
  return "press";
}

// Searches by kindName so the words are spelled in one place; a new kind must join this list too,
// or its recorded lines are refused on replay. On failure `kind` is left untouched.
bool kindOfName(const std::string& name, InputEvent::Kind& kind) {
  for (InputEvent::Kind k : {InputEvent::Kind::Press, InputEvent::Kind::Release, InputEvent::Kind::Cancel,
                             InputEvent::Kind::Pick, InputEvent::Kind::Repress}) {
    if (name == kindName(k)) {
      kind = k;
      return true;
    }
  }
  return false;
}
}  // namespace

InputRecorder::InputRecorder(const std::string& path) : out_(path, std::ios::trunc) {
  out_ << "# tandleberry input log: frame, event, control\n";
}

void InputRecorder::seed(uint64_t seed) { out_ << "seed " << seed << "\n" << std::flush; }

void InputRecorder::network(bool online) {
  out_ << "network " << (online ? "online" : "offline") << "\n" << std::flush;
}

void InputRecorder::event(int64_t frame, const InputEvent& e) {
  out_ << frame << ' ' << kindName(e.kind) << ' ' << e.control;
  if (e.kind == InputEvent::Kind::Pick || e.kind == InputEvent::Kind::Repress) out_ << ' ' << e.value;
  // Flushed at once: a game that crashes still leaves the input that led there.
  out_ << "\n" << std::flush;
}

// Nine significant digits bring a float back to exactly the same value. The line is not flushed
// here; it goes out with the next flushed line or when the stream closes.
void InputRecorder::frameTime(int64_t frame, float dt) {
  char text[64];
  std::snprintf(text, sizeof text, "%lld dt %.9g\n", static_cast<long long>(frame), static_cast<double>(dt));
  out_ << text;
}

std::optional<InputReplay> InputReplay::load(const std::string& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the input log " + path;
    return std::nullopt;
  }
  InputReplay replay;
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Accepts logs saved with CRLF line endings.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    // One bad line rejects the whole log. The number counts from 1 and includes comments and blank
    // lines, so it matches a text editor.
    if (std::string problem = replay.readLine(line); !problem.empty()) {
      error = path + ":" + std::to_string(number) + ": " + problem;
      return std::nullopt;
    }
  }
  return replay;
}

std::string InputReplay::readLine(const std::string& line) {
  std::istringstream words(line);
  std::string first;
  words >> first;
  if (first == "seed") {
    uint64_t s = 0;
    if (!(words >> s)) return "bad seed line";
    seed_ = s;
    return {};
  }
  if (first == "network") {
    std::string state;
    words >> state;
    if (state != "online" && state != "offline") return "expected 'network online' or 'network offline'";
    online_ = state == "online";
    return {};
  }
  int64_t frame = 0;
  std::string kind;
  auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), frame);
  // The whole first word must be a number: "12x" parses as 12 but stops before the x, so it is
  // refused.
  if (ec != std::errc() || ptr != first.data() + first.size() || frame < 0 || !(words >> kind))
    return "expected 'FRAME EVENT CONTROL'";
  if (kind == "dt") {
    float dt = 0;
    if (!(words >> dt) || dt <= 0) return "bad frame time";
    times_[frame] = dt;
    return {};
  }
  InputEvent e;
  if (!kindOfName(kind, e.kind)) return "unknown event '" + kind + "'";
  if (!(words >> e.control) ||
      ((e.kind == InputEvent::Kind::Pick || e.kind == InputEvent::Kind::Repress) && !(words >> e.value)))
    return "missing control name";
  // Events of one frame keep their order in the log, whereas a second dt line for a frame replaces
  // the first. Only events move last_, so it stays -1 in a log without any.
  events_[frame].push_back(e);
  last_ = std::max(last_, frame);
  return {};
}

const std::vector<InputEvent>* InputReplay::eventsAt(int64_t frame) const {
  auto it = events_.find(frame);
  return it == events_.end() ? nullptr : &it->second;
}

std::optional<float> InputReplay::frameTime(int64_t frame) const {
  auto it = times_.find(frame);
  if (it == times_.end()) return std::nullopt;
  return it->second;
}

}  // namespace engine
