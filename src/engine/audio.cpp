#include "engine/audio.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#ifdef TANDLEBERRY_VORBISFILE
#include <vorbis/vorbisfile.h>
#endif

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
// Every sound of the game is mono, so the mixer mixes in mono: each decoded clip takes half the
// memory it would in stereo (the music track kept whole is 2.8 MB instead of 5.6), and the system
// plays the mix on both speakers.
constexpr int kOutputChannels = 1;
constexpr int kBytesPerSecond = kFrequency * kOutputChannels * 2;
constexpr int kChannels = 64;
constexpr int kStreamChannel = -2;  // what play() answers for the streamed clip

int mixerVolume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume * AudioSystem::kMixHeadroom, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// Decodes a whole Ogg Vorbis file into one buffer of the device's format, made once at its final
// size: SDL_mixer's own loader grows its buffer as it decodes and converts into another, holding
// two to three times the clip (11 MB for a 32 s track) at its peak.
Mix_Chunk* decodeOgg(const std::string& path) {
#ifdef TANDLEBERRY_VORBISFILE
  OggVorbis_File vf;
  if (ov_fopen(path.c_str(), &vf) != 0) return nullptr;
  Mix_Chunk* chunk = nullptr;
  const vorbis_info* info = ov_info(&vf, -1);
  const ogg_int64_t frames = ov_pcm_total(&vf, -1);
  // The game's music is mono at the mixer's rate, decoded straight into the chunk's buffer; any
  // other shape goes to SDL_mixer's loader, which converts it.
  if (info && frames > 0 && info->channels == kOutputChannels && info->rate == kFrequency) {
    const size_t samples = static_cast<size_t>(frames);
    auto* buffer = static_cast<Sint16*>(SDL_malloc(samples * kOutputChannels * sizeof(Sint16)));
    size_t got = 0;  // bytes
    int section = 0;
    const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
    while (buffer && got < samples * sizeof(Sint16)) {
      const long n =
          ov_read(&vf, reinterpret_cast<char*>(buffer) + got,
                  static_cast<int>(std::min<size_t>(samples * sizeof(Sint16) - got, 65536)), bigEndian, 2, 1, &section);
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    const size_t decoded = got / sizeof(Sint16);
    if (buffer && decoded > 0) {
      chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(buffer),
                                static_cast<Uint32>(decoded * kOutputChannels * sizeof(Sint16)));
      if (chunk) chunk->allocated = 1;  // Mix_FreeChunk frees the buffer with the chunk
    }
    if (!chunk) SDL_free(buffer);
  }
  ov_clear(&vf);
  if (chunk) return chunk;
#endif
  return Mix_LoadWAV(path.c_str());
}

// Music decodes on a worker thread where there are threads. The browser build has none: there a
// decode waits until decodeNext() runs it between two frames, or until the clip's first play.
#ifdef __EMSCRIPTEN__
constexpr auto kDecodeLaunch = std::launch::deferred;
#else
constexpr auto kDecodeLaunch = std::launch::async;
#endif
}  // namespace

AudioSystem::AudioSystem(bool device) {
  if (!device) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, 1024) != 0) {
    logLine(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  Mix_AllocateChannels(kChannels);
  // The Ogg decoder is loaded here, on this thread, before any worker decodes music with it.
  Mix_Init(MIX_INIT_OGG);
  open_ = true;
  // SDL_mixer keeps its device's number to itself; it is the one device open and playing.
  for (SDL_AudioDeviceID id = 1; id < 32 && device_ == 0; ++id)
    if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) device_ = id;
}

Mix_Chunk* AudioClip::ready() {
  if (!chunk && decoding.valid()) {
    chunk = decoding.get();
    decoding = {};
    if (chunk)
      seconds = static_cast<double>(chunk->alen) / kBytesPerSecond;
    else
      logLine("unreadable sound: " + path + "; it stays silent");
  }
  return chunk;
}

bool AudioClip::decoded() const {
  return chunk || !decoding.valid() || decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

AudioSystem::~AudioSystem() {
  if (open_) {
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
  }
  for (auto& [name, clip] : clips_) {
    if (Mix_Chunk* c = clip->ready()) Mix_FreeChunk(c);
    if (clip->stream) Mix_FreeMusic(clip->stream);
  }
  if (open_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Clip AudioSystem::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const std::string relative =
      assetExists("sounds/" + name + ".wav") ? "sounds/" + name + ".wav" : "sounds/" + name + ".ogg";
  auto c = std::make_shared<AudioClip>();
  c->path = assetPath(relative);
  if (open_ && relative.ends_with(".ogg")) {
    // One decode at a time: SDL_mixer's music decoders (which decodeOgg falls back to) are not
    // safe to run side by side, so each waits for the one before it.
    const std::string path = c->path;
    std::shared_future<Mix_Chunk*> before = lastDecoding_;
    c->decoding = std::async(kDecodeLaunch, [path, before] {
                    if (before.valid()) before.wait();
                    return decodeOgg(path);
                  }).share();
    lastDecoding_ = c->decoding;
  } else if (open_) {
    c->chunk = Mix_LoadWAV(c->path.c_str());
    if (!c->chunk) throw AssetError("unreadable sound: " + c->path + " (" + Mix_GetError() + ")");
    c->seconds = static_cast<double>(c->chunk->alen) / kBytesPerSecond;
  } else if (relative.ends_with(".wav")) {
    // No device: measure the clip so a source knows how long it would play.
    SDL_AudioSpec format{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(c->path.c_str(), &format, &buffer, &length))
      throw AssetError("unreadable sound: " + c->path + " (" + SDL_GetError() + ")");
    const int bytesPerFrame = (SDL_AUDIO_BITSIZE(format.format) / 8) * format.channels;
    c->seconds = bytesPerFrame > 0 ? static_cast<double>(length) / (format.freq * bytesPerFrame) : 0.0;
    SDL_FreeWAV(buffer);
  }
  clips_[name] = c;
  return c;
}

void AudioSystem::waitToStart(AudioSource& source) {
  if (std::find(waiting_.begin(), waiting_.end(), &source) == waiting_.end()) waiting_.push_back(&source);
}

void AudioSystem::forget(AudioSource& source) { std::erase(waiting_, &source); }

void AudioSystem::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!open_) return;
  if (paused) {
    Mix_Pause(-1);
    Mix_PauseMusic();
  } else {
    Mix_Resume(-1);
    Mix_ResumeMusic();
  }
}

void AudioSystem::update() {
  if (waiting_.empty() || paused_) return;
  for (AudioSource* s : waiting_)
    if (!s->clip->decoded()) return;
  starting_.clear();
  starting_.swap(waiting_);
  // Under the device's lock the mixer cannot run between two starts, so clips started in the same
  // frame begin on the same sample (the two play tracks, one streamed and one not, stay together).
  if (device_) SDL_LockAudioDevice(device_);
  for (AudioSource* s : starting_) s->startChannel();
  if (device_) SDL_UnlockAudioDevice(device_);
}

Clip AudioSystem::stream(const std::string& name) {
  const std::string key = "stream:" + name;
  if (auto it = clips_.find(key); it != clips_.end()) return it->second;
  auto c = std::make_shared<AudioClip>();
  c->path = assetPath("sounds/" + name + ".ogg");
  if (open_) {
    c->stream = Mix_LoadMUS(c->path.c_str());
    if (!c->stream) throw AssetError("unreadable sound: " + c->path + " (" + Mix_GetError() + ")");
    c->seconds = std::max(0.0, Mix_MusicDuration(c->stream));
  }
  clips_[key] = c;
  return c;
}

bool AudioSystem::decodeNext() {
  for (auto& [name, clip] : clips_) {
    if (!clip->chunk && clip->decoding.valid()) {
      clip->ready();
      return true;
    }
  }
  return false;
}

int AudioSystem::play(AudioClip& clip, bool loop, float volume) {
  if (open_ && clip.stream) {
    if (Mix_PlayMusic(clip.stream, loop ? -1 : 1) != 0) return -1;
    Mix_VolumeMusic(mixerVolume(volume));
    streaming_ = &clip;
    return kStreamChannel;
  }
  if (!open_ || !clip.ready()) return -1;
  const int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, mixerVolume(volume));
  return channel;
}

void AudioSystem::stop(int channel, const AudioClip& clip) {
  if (open_ && channel == kStreamChannel && streaming_ == &clip) {
    Mix_HaltMusic();
    streaming_ = nullptr;
  }
  if (open_ && channel >= 0 && Mix_GetChunk(channel) == clip.chunk) Mix_HaltChannel(channel);
}

void AudioSystem::setVolume(int channel, const AudioClip& clip, float volume) {
  if (open_ && channel == kStreamChannel && streaming_ == &clip) Mix_VolumeMusic(mixerVolume(volume));
  if (open_ && channel >= 0 && Mix_GetChunk(channel) == clip.chunk) Mix_Volume(channel, mixerVolume(volume));
}

// ---- AudioSource ------------------------------------------------------------------------------

AudioSource::~AudioSource() = default;

void AudioSource::onSceneCreate() {
  if (playOnCreate) play();
}

void AudioSource::onDetach() { stop(); }

void AudioSource::onActivation(bool active) {
  if (!active)
    stop();
  else if (playOnCreate)
    play();
}

void AudioSource::play() {
  if (!clip) return;
  Engine& e = scene().engine();
  if (playing_) e.audio().stop(channel_, *clip);
  playing_ = true;
  ++played_;
  startedAt_ = e.time().unscaledTime;
  channel_ = -1;
  // Heard from the end of this frame on, with whatever else starts in it (see AudioSystem::update);
  // music still decoding starts once it is ready, rather than holding up the frame.
  if (e.audio().hasDevice()) e.audio().waitToStart(*this);
}

void AudioSource::startChannel() { channel_ = scene().engine().audio().play(*clip, loop, mute_ ? 0.0f : volume); }

void AudioSource::stop() {
  scene().engine().audio().forget(*this);
  if (!playing_) return;
  playing_ = false;
  if (clip) scene().engine().audio().stop(channel_, *clip);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop || !clip->decoded()) return true;
  return scene().engine().time().unscaledTime - startedAt_ < clip->seconds;
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  if (playing_ && clip) scene().engine().audio().setVolume(channel_, *clip, mute_ ? 0.0f : volume);
}

}  // namespace engine
