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
  }
  return "press";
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
  if (e.kind == InputEvent::Kind::Pick) out_ << ' ' << e.value;
  // Flushed at once: a game that crashes still leaves the input that led there.
  out_ << "\n" << std::flush;
}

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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string first, kind, control;
    words >> first;
    if (first == "seed") {
      uint64_t s = 0;
      if (!(words >> s)) {
        error = path + ":" + std::to_string(number) + ": bad seed line";
        return std::nullopt;
      }
      replay.seed_ = s;
      continue;
    }
    if (first == "network") {
      std::string state;
      words >> state;
      if (state != "online" && state != "offline") {
        error = path + ":" + std::to_string(number) + ": expected 'network online' or 'network offline'";
        return std::nullopt;
      }
      replay.online_ = state == "online";
      continue;
    }
    int64_t frame = 0;
    auto [ptr, ec] = std::from_chars(first.data(), first.data() + first.size(), frame);
    if (ec != std::errc() || ptr != first.data() + first.size() || frame < 0 || !(words >> kind)) {
      error = path + ":" + std::to_string(number) + ": expected 'FRAME EVENT CONTROL'";
      return std::nullopt;
    }
    if (kind == "dt") {
      float dt = 0;
      if (!(words >> dt) || dt <= 0) {
        error = path + ":" + std::to_string(number) + ": bad frame time";
        return std::nullopt;
      }
      replay.times_[frame] = dt;
      continue;
    }
    InputEvent e;
    if (kind == "press")
      e.kind = InputEvent::Kind::Press;
    else if (kind == "release")
      e.kind = InputEvent::Kind::Release;
    else if (kind == "cancel")
      e.kind = InputEvent::Kind::Cancel;
    else if (kind == "pick")
      e.kind = InputEvent::Kind::Pick;
    else {
      error = path + ":" + std::to_string(number) + ": unknown event '" + kind + "'";
      return std::nullopt;
    }
    if (!(words >> control) || (e.kind == InputEvent::Kind::Pick && !(words >> e.value))) {
      error = path + ":" + std::to_string(number) + ": missing control name";
      return std::nullopt;
    }
    e.control = control;
    replay.events_[frame].push_back(e);
    replay.last_ = std::max(replay.last_, frame);
  }
  return replay;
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
