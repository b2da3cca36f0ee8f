#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/assets.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 64;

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
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(kFrequency, AUDIO_S16SYS, 2, 1024) != 0) {
    logLine(std::string("audio: no sound device (") + SDL_GetError() + "); the game runs silent");
    return;
  }
  Mix_AllocateChannels(kChannels);
  // The Ogg decoder is loaded here, on this thread, before any worker decodes music with it.
  Mix_Init(MIX_INIT_OGG);
  open_ = true;
}

Mix_Chunk* AudioClip::ready() {
  if (!chunk && decoding.valid()) {
    chunk = decoding.get();
    decoding = {};
    if (chunk)
      seconds = static_cast<double>(chunk->alen) / (kFrequency * 2 * 2);
    else
      logLine("unreadable sound: " + path + "; it stays silent");
  }
  return chunk;
}

AudioSystem::~AudioSystem() {
  if (open_) Mix_HaltChannel(-1);
  for (auto& [name, clip] : clips_)
    if (Mix_Chunk* c = clip->ready()) Mix_FreeChunk(c);
  if (open_) {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

Clip AudioSystem::clip(const std::string& name) {
  if (auto it = clips_.find(name); it != clips_.end()) return it->second;
  const std::string relative = assetExists("sounds/" + name + ".wav") ? "sounds/" + name + ".wav" : "sounds/" + name + ".ogg";
  auto c = std::make_shared<AudioClip>();
  c->path = assetPath(relative);
  if (open_ && relative.ends_with(".ogg")) {
    // One decode at a time: SDL_mixer's music decoders are not safe to run side by side, so each
    // waits for the one before it.
    const std::string path = c->path;
    std::shared_future<Mix_Chunk*> before = lastDecoding_;
    c->decoding = std::async(kDecodeLaunch, [path, before] {
                    if (before.valid()) before.wait();
                    return Mix_LoadWAV(path.c_str());
                  }).share();
    lastDecoding_ = c->decoding;
  } else if (open_) {
    c->chunk = Mix_LoadWAV(c->path.c_str());
    if (!c->chunk) throw AssetError("unreadable sound: " + c->path + " (" + Mix_GetError() + ")");
    c->seconds = static_cast<double>(c->chunk->alen) / (kFrequency * 2 * 2);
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
  if (!open_ || !clip.ready()) return -1;
  const int channel = Mix_PlayChannel(-1, clip.chunk, loop ? -1 : 0);
  if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
  return channel;
}

void AudioSystem::stop(int channel, const AudioClip& clip) {
  if (open_ && channel >= 0 && Mix_GetChunk(channel) == clip.chunk) Mix_HaltChannel(channel);
}

void AudioSystem::setVolume(int channel, const AudioClip& clip, float volume) {
  if (open_ && channel >= 0 && Mix_GetChunk(channel) == clip.chunk)
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

// ---- AudioSource ------------------------------------------------------------------------------

AudioSource::~AudioSource() = default;

void AudioSource::onAttach() {}

void AudioSource::onSceneCreate() {
  if (playOnCreate) Play();
}

void AudioSource::onDetach() { Stop(); }

void AudioSource::onActivation(bool active) {
  if (!active)
    Stop();
  else if (playOnCreate)
    Play();
}

void AudioSource::Play() {
  if (!clip) return;
  Engine& e = scene().engine();
  if (playing_) e.audio().stop(channel_, *clip);
  playing_ = true;
  ++played_;
  startedAt_ = e.time().unscaledTime;
  channel_ = e.audio().play(*clip, loop, mute_ ? 0.0f : volume);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  if (clip) scene().engine().audio().stop(channel_, *clip);
  channel_ = -1;
}

bool AudioSource::isPlaying() const {
  if (!playing_) return false;
  if (loop) return true;
  return scene().engine().time().unscaledTime - startedAt_ < clip->seconds;
}

void AudioSource::setMute(bool m) {
  mute_ = m;
  if (playing_ && clip) scene().engine().audio().setVolume(channel_, *clip, mute_ ? 0.0f : volume);
}

}  // namespace engine
