#pragma once
// Sound: clips, sources on scene objects, and the one mixer device.
//
// A source keeps its own account of what it plays (start time, length, loop), so "is playing"
// answers the same with or without a device and in headless runs; the device only makes it heard.

#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

struct AudioClip {
  std::string path;
  double seconds = 0.0;  // length of one play-through
  Mix_Chunk* chunk = nullptr;
  // A streamed clip (music heard alone) is decoded as it plays, a little at a time, instead of
  // being held decoded in memory (6.7 MB for the menu's tune).
  Mix_Music* stream = nullptr;
  // Long compressed clips (the music) decode on a worker while the game starts (in the browser,
  // between frames); a play asked for before the decoding is done starts once it is (see
  // AudioSystem::update).
  std::shared_future<Mix_Chunk*> decoding;
  // The decoded clip, waiting for the decoding if it is still under way.
  Mix_Chunk* ready();
  // Whether the clip can be played without waiting.
  bool decoded() const;
};
using Clip = std::shared_ptr<AudioClip>;

class AudioSource;

class AudioSystem {
 public:
  // Every source is heard at this share of its own volume. The clips are levelled near full scale
  // (-3 dBFS peaks), so the music, an enemy's voice and a few effects sounding at once would add up
  // past it and clip; this leaves the headroom in the mix (docs/sound.md has the sums).
  static constexpr float kMixHeadroom = 0.5f;

  // `device` false: no device is opened (headless); clips are still measured.
  explicit AudioSystem(bool device);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  bool hasDevice() const { return open_; }
  // "jump" → sounds/jump.wav (or .ogg); loaded once and kept. Throws AssetError when missing.
  Clip clip(const std::string& name);
  // Music that plays on its own (one streamed clip at a time): sounds/NAME.ogg, decoded as it
  // plays. Clips that must stay in step with another clip (the two play tracks) use clip().
  Clip stream(const std::string& name);

  // For builds without threads: decodes one clip still waiting, at once; false when none waits.
  // A driver calls it between frames so that the music is ready before it is first played.
  bool decodeNext();

  // Starts a clip on a free channel; returns the channel, or -1 when nothing can be heard.
  int play(AudioClip& clip, bool loop, float volume);
  // Both leave a channel alone once another clip has taken it over.
  void stop(int channel, const AudioClip& clip);
  void setVolume(int channel, const AudioClip& clip, float volume);

  // Sources played during the frame start here, at its end, all under one lock of the device so
  // that they begin on the same sample; when a clip is still decoding, all of them wait for it.
  void update();
  // Paused, every clip playing waits where it is and sources played meanwhile wait to start.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  void waitToStart(AudioSource& source);
  void forget(AudioSource& source);

 private:
  bool open_ = false;
  bool paused_ = false;
  const AudioClip* streaming_ = nullptr;  // the streamed clip the mixer plays now
  std::vector<AudioSource*> waiting_;
  std::vector<AudioSource*> starting_;
  unsigned device_ = 0;  // SDL's number of the mixer's device
  std::shared_future<Mix_Chunk*> lastDecoding_;
  std::unordered_map<std::string, Clip> clips_;
};

class AudioSource : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(Clip c, bool looping = false, float vol = 1.0f)
      : clip(std::move(c)), loop(looping), volume(vol) {}
  AudioSource(const AudioSource& o)
      : Component(o), clip(o.clip), loop(o.loop), volume(o.volume), playOnCreate(o.playOnCreate), mute_(o.mute_) {}
  ~AudioSource() override;

  Clip clip;
  bool loop = false;
  float volume = 1.0f;
  bool playOnCreate = false;

  void play();  // from the start, also when it already plays
  void stop();
  bool isPlaying() const;
  bool mute() const { return mute_; }
  void setMute(bool m);
  int timesPlayed() const { return played_; }

 protected:
  void onDetach() override;
  void onActivation(bool active) override;
  void onSceneCreate() override;

 private:
  friend class AudioSystem;
  void startChannel();
  bool mute_ = false;
  bool playing_ = false;
  double startedAt_ = 0.0;
  int channel_ = -1;
  int played_ = 0;
};

}  // namespace engine
