#pragma once
// The input log written by --record and read by --replay: plain text, one event a line.
//
//   seed 7
//   network online            whether the device could reach the internet (advertisements load)
//   120 press MoveLeft        frame 120: the control "MoveLeft" is pressed
//   131 release MoveLeft      let go over the control (a click, for buttons that click)
//   140 cancel Jump           let go after sliding off (no click)
//   200 pick LanguagePicker 1 a dropdown entry is picked
//   230 repress MoveLeft 1    a button still held by a key is let go and pressed again (rollover)
//   210 dt 0.0171             that frame's real time, when it was not exactly 1/60 s
//
// Lines starting with '#' are comments. Frames count from 0 at the start of the run.

#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct InputEvent {
  // Repress: let go of a button and press it again at once, `value` times over (as many keys as
  // hold it), so its press is heard again (keyboard rollover).
  enum class Kind { Press, Release, Cancel, Pick, Repress };
  Kind kind = Kind::Press;
  std::string control;
  int value = 0;
};

class InputRecorder {
 public:
  explicit InputRecorder(const std::string& path);
  bool ok() const { return static_cast<bool>(out_); }
  void seed(uint64_t seed);
  void network(bool online);
  void event(int64_t frame, const InputEvent& e);
  void frameTime(int64_t frame, float dt);

 private:
  std::ofstream out_;
};

class InputReplay {
 public:
  // Reads the whole log; `error` names the first bad line when it cannot be read.
  static std::optional<InputReplay> load(const std::string& path, std::string& error);
  std::optional<uint64_t> seed() const { return seed_; }
  std::optional<bool> online() const { return online_; }
  const std::vector<InputEvent>* eventsAt(int64_t frame) const;
  std::optional<float> frameTime(int64_t frame) const;
  int64_t lastFrame() const { return last_; }

 private:
  // Takes in one line that is not a comment; returns what is wrong with it, or nothing.
  std::string readLine(const std::string& line);

  std::optional<uint64_t> seed_;
  std::optional<bool> online_;
  std::map<int64_t, std::vector<InputEvent>> events_;
  std::map<int64_t, float> times_;
  int64_t last_ = -1;
};

}  // namespace engine
