// Checks the game's sound files the way the game loads them: SDL_mixer opened at
// 44.1 kHz, 16-bit stereo, every file read with Mix_LoadWAV (which decodes Ogg too).
// Each sound must be there in the right format, audible, levelled with the rest,
// free of clipping and DC, and start and end at silence. The two play-scene tracks
// run side by side in a loop, so they must be the same whole number of bars long.
// The files come from scripts/make_sounds.sh.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The sounds as they are in the source tree.
#define TANDLEBERRY_ASSET_DIR TANDLEBERRY_SOURCE_DIR "/assets"

namespace {

namespace fs = std::filesystem;

// Decides which stored format and which loudness band a file is held to.
enum class Kind { Effect, Music };

struct SoundCase {
  const char* file;
  Kind kind;
  double seconds;  // the intended length
};

// The play tracks' 32 s are 1,411,200 frames at 44.1 kHz, which is 16 bars of 88,200. A row added
// here is picked up by the per-file tests and the duplicate check.
constexpr SoundCase kSounds[] = {
    {"jump.wav", Kind::Effect, 0.25},        {"jump_voice.wav", Kind::Effect, 0.3},
    {"chewing.wav", Kind::Effect, 0.4},      {"chewing2.wav", Kind::Effect, 0.6},
    {"landing.wav", Kind::Effect, 0.15},     {"enemy_hit.wav", Kind::Effect, 0.6},
    {"enemy_death.wav", Kind::Effect, 0.5},  {"growl.wav", Kind::Effect, 1.2},
    {"goblin_laugh.wav", Kind::Effect, 1.2}, {"toxic.wav", Kind::Effect, 0.6},
    {"heal.wav", Kind::Effect, 1.2},         {"attack.wav", Kind::Effect, 1.5},
    {"reward.wav", Kind::Effect, 0.8},       {"beep.wav", Kind::Effect, 0.12},
    {"start.wav", Kind::Effect, 0.9},        {"button.wav", Kind::Effect, 0.06},
    {"coin.wav", Kind::Effect, 0.1},         {"coin_fast.wav", Kind::Effect, 0.5},
    {"gem.wav", Kind::Effect, 0.15},         {"gem_fast.wav", Kind::Effect, 0.5},
    {"music_play_a.ogg", Kind::Music, 32.0}, {"music_play_b.ogg", Kind::Music, 32.0},
    {"music_menu.ogg", Kind::Music, 38.4},
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of SoundCase.
// Failures then show the file name instead of raw bytes.
void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr double kFullScale = 32767.0;
// About 32734, so a peak of 32735 already counts as clipped.
constexpr double kClip = kFullScale * 0.999;
// About 327.7 in sample units: 327 passes and 328 fails.
constexpr double kEdge = kFullScale * 0.01;  // first and last samples stay below 1 % of full scale
constexpr double kMaxDc = 0.005;             // mean, as a fraction of full scale
constexpr double kLengthTolerance = 0.2;     // ±20 % of the intended length
constexpr std::uintmax_t kBudgetBytes = 3'000'000;
// Four beats of half a second make 2 s, or 88,200 frames.
constexpr long kPlayBarFrames = kRate * 2;  // one 4/4 bar at 120 bpm

// Loudness windows in dBFS: effects near -3 dBFS peak, music a few dB under them.
struct LevelBand {
  // Both ends are allowed. A peak of -12 dBFS is a sample value of about 8231, and -2 dBFS about
  // 26028.
  double minPeak, maxPeak, minRms, maxRms;
};
constexpr LevelBand kEffectBand{-12.0, -2.0, -24.0, -12.0};
constexpr LevelBand kMusicBand{-9.0, -4.5, -28.0, -12.0};

std::string soundPath(const std::string& file) { return std::string(TANDLEBERRY_ASSET_DIR) + "/sounds/" + file; }

// A file that cannot be opened gives an empty string, which callers have to treat as a failure.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads four bytes, lowest first: 44 AC 00 00 in hex gives 44100. Going through unsigned char
// keeps bytes above 127 from being sign-extended into the higher ones. The caller checks that all
// four bytes exist.
std::uint32_t le32(const std::string& b, std::size_t at) {
  return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
         static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

std::uint16_t le16(const std::string& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// When ok is false, why holds the reason and the numbers mean nothing. For Ogg, bits stays 0 as
// well.
struct StoredFormat {
  bool ok = false;
  std::string why;
  int codec = 0;  // WAV format tag; 0 for Ogg
  int channels = 0;
  long rate = 0;
  int bits = 0;
};

// The format written in the file itself, before SDL converts anything.
StoredFormat storedFormat(const std::string& bytes) {
  StoredFormat f;
  if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0) {
    // Chunks begin after the 12-byte RIFF header, each with a 4-byte name and a 4-byte size.
    // Others may come before the format chunk, so they are walked one by one.
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
      const std::uint32_t size = le32(bytes, at + 4);
      // The 16 bytes read below must be both declared by the chunk and present in the file.
      if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && at + 8 + 16 <= bytes.size()) {
        f.codec = le16(bytes, at + 8);
        f.channels = le16(bytes, at + 10);
        f.rate = le32(bytes, at + 12);
        f.bits = le16(bytes, at + 22);
        f.ok = true;
        return f;
      }
      // Chunk data is padded to an even length, which the size leaves out: a size of 5 moves on by
      // 8 + 5 + 1 = 14 bytes.
      at += 8 + size + (size & 1);
    }
    f.why = "WAV without a fmt chunk";
    return f;
  }
  // Ogg: the first page holds the Vorbis identification header.
  if (bytes.size() >= 27 && bytes.compare(0, 4, "OggS") == 0) {
    // The page header is 27 bytes, and its last byte counts the entries of the segment table that
    // follows. With one entry the packet starts at 28.
    const std::size_t packet = 27 + static_cast<unsigned char>(bytes[26]);
    // The 16 bytes reach to the end of the sample rate. Type 1 marks the identification header;
    // the channel count comes after the type, the name and a 4-byte version.
    if (packet + 16 <= bytes.size() && bytes[packet] == 1 && bytes.compare(packet + 1, 6, "vorbis") == 0) {
      f.channels = static_cast<unsigned char>(bytes[packet + 11]);
      f.rate = le32(bytes, packet + 12);
      f.ok = true;
      return f;
    }
    f.why = "Ogg stream that is not Vorbis";
    return f;
  }
  f.why = "neither WAV nor Ogg";
  return f;
}

// Holds sound as the mixer delivers it, so a mono file has two samples per frame here too.
struct Decoded {
  std::vector<std::int16_t> samples;  // interleaved, kChannels per frame
  long frames() const { return static_cast<long>(samples.size() / kChannels); }
};

// Full scale is 0 dB and half of it about -6 dB. The floor keeps silence from taking the logarithm
// of zero; it comes out near -270 dB and fails the lower limits.
double toDb(double level) { return 20.0 * std::log10(std::max(level, 1e-9) / kFullScale); }

// Samples are widened to int before abs, so -32768 counts as 32768, which 16 bits cannot hold.
double peakOf(const std::vector<std::int16_t>& s) {
  int top = 0;
  for (const std::int16_t v : s) top = std::max(top, std::abs(static_cast<int>(v)));
  return top;
}

double rmsOf(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (const std::int16_t v : s) sum += static_cast<double>(v) * v;
  return s.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(s.size()));
}

// The signs are kept, so a wave centred on zero averages out and what remains is the DC offset.
double meanOf(const std::vector<std::int16_t>& s) {
  double sum = 0.0;
  for (const std::int16_t v : s) sum += v;
  return s.empty() ? 0.0 : sum / static_cast<double>(s.size());
}

// Largest |sample| over the first and over the last frame, all channels.
double edgeLevel(const Decoded& d, bool last) {
  // Needs at least one whole frame: on an empty sound the subtraction would wrap around. The
  // caller asserts that there are samples first.
  const std::size_t at = last ? d.samples.size() - kChannels : 0;
  double top = 0.0;
  for (int c = 0; c < kChannels; ++c) top = std::max(top, std::fabs(static_cast<double>(d.samples[at + c])));
  return top;
}

// Opens the mixer once per suite rather than once per test. The static members carry the outcome
// to SetUp, which fails each test with the stored error if opening did not work.
class MixerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Set before SDL_Init, which reads it, and overriding any value already there, so no sound
    // card is needed.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    ready_ = SDL_Init(SDL_INIT_AUDIO) == 0;
    if (!ready_) {
      error_ = std::string("SDL_Init: ") + SDL_GetError();
      return;
    }
    ready_ = Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, 1024) == 0;
    if (!ready_) {
      error_ = std::string("Mix_OpenAudio: ") + Mix_GetError();
      // With ready_ false the teardown does nothing, so the audio subsystem started above has to
      // be shut down here.
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
  }

  static void TearDownTestSuite() {
    if (ready_) {
      // The mixer uses SDL's audio, so it is closed first.
      Mix_CloseAudio();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    // Two suites share these statics, so the next one must not start with the old state.
    ready_ = false;
  }

  // Mixer_LoadWAV converts to the format of the open device, so the device must really have the
  // one asked for, or sample counts and levels below would be misread. The query returns how often
  // the mixer is open, hence 1.
  void SetUp() override {
    ASSERT_TRUE(ready_) << error_;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    ASSERT_EQ(rate, kRate);
    ASSERT_EQ(format, AUDIO_S16SYS);
    ASSERT_EQ(channels, kChannels);
  }

  // Decodes a file with Mix_LoadWAV, as the game does; empty with `error` set on failure.
  static Decoded decode(const std::string& file, std::string& error) {
    Decoded d;
    Mix_Chunk* chunk = Mix_LoadWAV(soundPath(file).c_str());
    if (!chunk) {
      error = Mix_GetError();
      return d;
    }
    // alen is in bytes and each sample takes two. The samples are copied because freeing the chunk
    // releases its buffer.
    d.samples.resize(chunk->alen / sizeof(std::int16_t));
    std::memcpy(d.samples.data(), chunk->abuf, d.samples.size() * sizeof(std::int16_t));
    Mix_FreeChunk(chunk);
    return d;
  }

 private:
  static inline bool ready_ = false;
  static inline std::string error_;
};

class SoundFileTest : public MixerTest, public ::testing::WithParamInterface<SoundCase> {};

// Looks at the raw bytes because decoding turns every file into 44.1 kHz stereo and would hide a
// wrong stored format.
TEST_P(SoundFileTest, IsStoredInTheGamesFormat) {
  const SoundCase& c = GetParam();
  const std::string path = soundPath(c.file);
  ASSERT_TRUE(fs::is_regular_file(path)) << path << " is missing";
  const StoredFormat f = storedFormat(readFile(path));
  ASSERT_TRUE(f.ok) << c.file << ": " << f.why;
  if (c.kind == Kind::Effect) {
    EXPECT_TRUE(std::string_view(c.file).ends_with(".wav"));
    EXPECT_EQ(f.codec, 1) << "effects are plain PCM";
    EXPECT_EQ(f.channels, 1) << "effects are mono";
    EXPECT_EQ(f.bits, 16);
    EXPECT_TRUE(f.rate == 22050 || f.rate == 44100) << "rate " << f.rate;
  } else {
    EXPECT_TRUE(std::string_view(c.file).ends_with(".ogg"));
    EXPECT_EQ(f.codec, 0) << "music is Ogg Vorbis";
    EXPECT_TRUE(f.channels == 1 || f.channels == 2) << f.channels << " channels";
    EXPECT_EQ(f.rate, kRate);
  }
}

TEST_P(SoundFileTest, DecodesAudibleCleanAndLevelled) {
  const SoundCase& c = GetParam();
  std::string error;
  const Decoded d = decode(c.file, error);
  // Has to stop the test, as the edge checks below need a frame to look at.
  ASSERT_FALSE(d.samples.empty()) << c.file << " did not load: " << error;

  const double seconds = static_cast<double>(d.frames()) / kRate;
  // The tolerance scales with the length: 0.25 s may be 0.2 to 0.3 s.
  EXPECT_NEAR(seconds, c.seconds, c.seconds * kLengthTolerance) << c.file;

  const LevelBand& band = c.kind == Kind::Effect ? kEffectBand : kMusicBand;
  const double peak = peakOf(d.samples);
  const double rms = rmsOf(d.samples);
  EXPECT_LT(peak, kClip) << c.file << " clips";
  EXPECT_GE(toDb(peak), band.minPeak) << c.file << " peak";
  EXPECT_LE(toDb(peak), band.maxPeak) << c.file << " peak";
  EXPECT_GE(toDb(rms), band.minRms) << c.file << " RMS";
  EXPECT_LE(toDb(rms), band.maxRms) << c.file << " RMS";
  EXPECT_LT(std::fabs(meanOf(d.samples)) / kFullScale, kMaxDc) << c.file << " has a DC offset";

  // Faded ends: no click when it starts, stops or loops.
  EXPECT_LT(edgeLevel(d, false), kEdge) << c.file << " first sample";
  EXPECT_LT(edgeLevel(d, true), kEdge) << c.file << " last sample";
}

// GoogleTest allows only letters, digits and underscores in these names, so jump.wav becomes
// jump_wav.
std::string caseName(const ::testing::TestParamInfo<SoundCase>& info) {
  std::string name = info.param.file;
  for (char& ch : name)
    if (ch == '.') ch = '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(AllSounds, SoundFileTest, ::testing::ValuesIn(kSounds), caseName);

using PlayMusicTest = MixerTest;

// Equal length keeps the layers in step on every loop, and whole bars keep the beat steady across
// the seam.
TEST_F(PlayMusicTest, TracksLoopTogetherOverWholeBars) {
  std::string error;
  const Decoded a = decode("music_play_a.ogg", error);
  ASSERT_FALSE(a.samples.empty()) << error;
  const Decoded b = decode("music_play_b.ogg", error);
  ASSERT_FALSE(b.samples.empty()) << error;
  EXPECT_EQ(a.frames(), b.frames()) << "the two layers would drift apart";
  EXPECT_EQ(a.frames() % kPlayBarFrames, 0) << a.frames() << " frames is not a whole number of bars";
  // Together they still leave headroom.
  int top = 0;
  // Each layer may peak at -4.5 dBFS, about 19518, and two such peaks at once would make 39036, so
  // the sum needs its own check. It is added as int and cannot wrap.
  for (std::size_t i = 0; i < std::min(a.samples.size(), b.samples.size()); ++i)
    top = std::max(top, std::abs(a.samples[i] + b.samples[i]));
  EXPECT_LT(top, kClip) << "the layers clip when played together";
}

TEST(SoundFolderTest, FitsTheSizeBudget) {
  const fs::path folder = fs::path(TANDLEBERRY_ASSET_DIR) / "sounds";
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::uintmax_t total = 0;
  // Counts each regular file directly in the folder, including those kSounds does not list.
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.is_regular_file()) total += entry.file_size();
  EXPECT_GT(total, 0u);
  EXPECT_LE(total, kBudgetBytes) << "assets/sounds holds " << total << " bytes";
}

TEST(SoundFolderTest, EverySoundIsItsOwn) {
  std::map<std::size_t, std::string> seen;
  for (const SoundCase& c : kSounds) {
    const std::string bytes = readFile(soundPath(c.file));
    // Checked before hashing, since missing files would all read as empty and look like copies of
    // each other.
    ASSERT_FALSE(bytes.empty()) << c.file;
    // emplace keeps the entry already there, so on a match the message can name the earlier file.
    const auto [it, fresh] = seen.emplace(std::hash<std::string>{}(bytes), c.file);
    EXPECT_TRUE(fresh) << c.file << " is a copy of " << it->second;
  }
}

}  // namespace
