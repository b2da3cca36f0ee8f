// The sound manager: the sources it takes at creation and the one mute setting it keeps.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/audio.h"
#include "engine/profile_store.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "game/menus/AudioManager.h"
#include "game/profile/SaveData.h"
#include "tests/support/play_fixture.h"
#include "tests/support/test_engine.h"

using namespace engine;
using tandleberry::AudioManager;
using tandleberry::SaveData;
using testing_support::engineWithScene;

namespace {

// Runs the sound manager in small hand-built scenes and checks which sources it holds, what the
// stored "Sound" value makes it mute and which music icon stays active. SoundScene.build runs
// inside engineWithScene and leaves raw pointers behind, which the tests then use to press the
// music button and play sounds. One list of all source fields serves both the filling and the mute
// checks. The last test takes the real play scene instead and adds up file peaks, source volumes
// and mixer headroom, so that sounds heard together stay below full scale.
Clip tenSecondClip() {
  auto c = std::make_shared<AudioClip>();
  c->path = "test";
  c->seconds = 10.0;
  return c;
}

// The returned reference points at a component that lives on the new object in the scene.
// playOnCreate is set after addComponent and still takes effect: the menu music built this way is
// playing later without any play call in its test.
AudioSource& sourceObject(Scene& s, const std::string& name, const std::string& tag = "", bool playOnCreate = false) {
  GameObject& o = s.createObject(name);
  if (!tag.empty()) o.setTag(tag);
  auto& a = o.addComponent<AudioSource>(tenSecondClip());
  a.playOnCreate = playOnCreate;
  return a;
}

// Every source field of the manager, by name.
std::vector<std::pair<std::string, Ref<AudioSource>*>> sourcesOf(AudioManager& am) {
  // Returns addresses of the fields, not copies, so build can assign through them and the checks
  // see the current value. The names decide which fields build skips and label failures. A field
  // left out of this list would be neither filled nor checked.
  return {{"backGround", &am.backGround},
          {"backGround2", &am.backGround2},
          {"jump", &am.jump},
          {"chewing", &am.chewing},
          {"landing", &am.landing},
          {"nmeHit", &am.nmeHit},
          {"nmeD", &am.nmeD},
          {"MainMenuM", &am.MainMenuM},
          {"buttons", &am.buttons},
          {"growl", &am.growl},
          {"goblinLaugh", &am.goblinLaugh},
          {"jumpVoice", &am.jumpVoice},
          {"toxic", &am.toxic},
          {"heal", &am.heal},
          {"attack", &am.attack},
          {"chewing2", &am.chewing2},
          {"reward", &am.reward},
          {"beep", &am.beep},
          {"start", &am.start}};
}

// The pointers own nothing and are good only while the test's engine keeps the scene. The last
// three stay null when build runs without tagged players.
struct SoundScene {
  AudioManager* am = nullptr;
  Image* musicOn = nullptr;
  Image* musicOff = nullptr;
  AudioSource* jumpPlayer = nullptr;
  AudioSource* landingPlayer = nullptr;
  AudioSource* menuMusic = nullptr;

  // `storedSound`: the "Sound" key before the scene loads (none: missing). With `taggedPlayers`
  // the scene also holds the players the manager takes by tag; they all start playing by themselves.
  void build(Scene& s, std::optional<std::string> storedSound, bool taggedPlayers) {
    // Written before the manager is added, so the value is there for it to read at creation. With
    // nullopt the key stays absent, which is a case of its own.
    if (storedSound) s.engine().profile().setString("Sound", *storedSound);
    GameObject& save = s.createObject("save");
    save.setTag("SaveData");
    save.addComponent<SaveData>();
    GameObject& on = s.createObject("musicOn");
    on.setTag("MusicIco");
    musicOn = &on.addComponent<Image>();
    GameObject& off = s.createObject("musicOff");
    off.setTag("MusicIco2");
    musicOff = &off.addComponent<Image>();

    GameObject& o = s.createObject("audio");
    o.setTag("AudioManager");
    am = &o.addComponent<AudioManager>();
    for (auto& [name, field] : sourcesOf(*am)) {
      // These five are left empty for the manager to find by tag. The other fourteen are assigned
      // here, and of those only "buttons" starts by itself, so that a later test can show it being
      // stopped.
      if (name == "jump" || name == "chewing" || name == "landing" || name == "nmeHit" || name == "MainMenuM") continue;
      *field = &sourceObject(s, name, "", name == "buttons");
    }
    if (taggedPlayers) {
      jumpPlayer = &sourceObject(s, "jumpPlayer", "JumpM", true);
      sourceObject(s, "chewingPlayer", "ChewingM", true);
      landingPlayer = &sourceObject(s, "landingPlayer", "Landing", true);
      sourceObject(s, "hitPlayer", "EnemyHit", true);
      menuMusic = &sourceObject(s, "menuMusic", "MainMenuM", true);
    }
  }
};

void expectAllMuted(AudioManager& am, bool muted) {
  for (auto& [name, field] : sourcesOf(am)) {
    // Empty fields are skipped so that scenes without tagged players can use this check too. A
    // source that was never taken therefore passes unnoticed, and a test that needs all of them
    // must check that first.
    if (!*field) continue;
    EXPECT_EQ((*field)->mute(), muted) << name;
  }
}

}  // namespace

TEST(AudioManager, TheStoredSettingIsAppliedAtCreationAndTheMusicButtonFlipsIt) {
  struct Case {
    std::optional<std::string> stored;
    bool mutedAtCreation;
    std::string storedAfterPress;
    bool mutedAfterPress;
  };
  const Case cases[] = {
      {std::nullopt, false, "Muted", true},  // an empty profile: sound is on
      {"UnMuted", false, "Muted", true},
      {"Muted", true, "UnMuted", false},
      {"Loud", false, "Loud", false},  // neither value: unmuted, and the button leaves it alone
  };
  // For a missing key: creation leaves everything unmuted with musicOn active, then one press
  // stores "Muted", mutes every source and swaps the icons. "Loud" goes through the same steps
  // with no change.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.value_or("(missing)"));
    SoundScene scene;
    auto t = engineWithScene([&](Scene& s) { scene.build(s, c.stored, true); });
    AudioManager& am = *scene.am;
    // Has to come before expectAllMuted, which would pass over an empty field.
    for (auto& [name, field] : sourcesOf(am)) EXPECT_TRUE(*field) << name << " not taken";
    expectAllMuted(am, c.mutedAtCreation);
    EXPECT_EQ(scene.musicOn->gameObject().activeSelf(), !c.mutedAtCreation);
    EXPECT_EQ(scene.musicOff->gameObject().activeSelf(), c.mutedAtCreation);
    // Asks for presence rather than value, because a manager that stored a default at creation
    // would be caught only by the key turning up in the missing case.
    EXPECT_EQ((*t)->profile().hasKey("Sound"), c.stored.has_value()) << "creation writes nothing";

    am.Music();
    EXPECT_EQ((*t)->profile().getString("Sound"), c.storedAfterPress);
    expectAllMuted(am, c.mutedAfterPress);
    EXPECT_EQ(scene.musicOn->gameObject().activeSelf(), !c.mutedAfterPress);
    EXPECT_EQ(scene.musicOff->gameObject().activeSelf(), c.mutedAfterPress);
  }
}

// The first press turns the missing key into "Muted", the second turns that into "UnMuted". Sound
// is back on, but the profile now holds a key it did not have at the start.
TEST(AudioManager, TwoPressesFromAnEmptyProfileComeBackToSoundOn) {
  SoundScene scene;
  auto t = engineWithScene([&](Scene& s) { scene.build(s, std::nullopt, true); });
  scene.am->Music();
  scene.am->Music();
  EXPECT_EQ((*t)->profile().getString("Sound"), "UnMuted");
  expectAllMuted(*scene.am, false);
  EXPECT_TRUE(scene.musicOn->gameObject().activeSelf());
  EXPECT_FALSE(scene.musicOff->gameObject().activeSelf());
}

TEST(AudioManager, TaggedPlayersAreTakenAndSilencedWhileTheMenuMusicPlaysOn) {
  SoundScene scene;
  auto t = engineWithScene([&](Scene& s) { scene.build(s, std::nullopt, true); });
  AudioManager& am = *scene.am;
  // Compares addresses, so a different source with the same settings would not pass.
  EXPECT_EQ(am.jump.get(), scene.jumpPlayer);
  EXPECT_EQ(am.landing.get(), scene.landingPlayer);
  EXPECT_EQ(am.MainMenuM.get(), scene.menuMusic);
  // All five were built with playOnCreate, so silence here means something stopped them. "buttons"
  // is the one that was assigned directly and not found by tag.
  for (auto* stopped : {am.jump.get(), am.chewing.get(), am.landing.get(), am.nmeHit.get(), am.buttons.get()})
    EXPECT_FALSE(stopped->isPlaying()) << stopped->gameObject().name();
  EXPECT_TRUE(am.MainMenuM->isPlaying());
}

TEST(AudioManager, AMutedSoundStillStartsAndIsHeardOnceUnmuted) {
  SoundScene scene;
  auto t = engineWithScene([&](Scene& s) { scene.build(s, std::string("Muted"), true); });
  AudioManager& am = *scene.am;
  am.PlayGoblin();
  EXPECT_TRUE(am.goblinLaugh->isPlaying());
  EXPECT_TRUE(am.goblinLaugh->mute());
  // The laugh was started while muted and is not started again here. It must still be playing
  // after the press, so unmuting may change only the mute flag and not stop or restart the source.
  am.Music();
  EXPECT_TRUE(am.goblinLaugh->isPlaying());
  EXPECT_FALSE(am.goblinLaugh->mute());
}

TEST(AudioManager, ASceneWithoutTheTaggedPlayersMutesTheRest) {
  SoundScene scene;
  auto t = engineWithScene([&](Scene& s) { scene.build(s, std::nullopt, false); });
  AudioManager& am = *scene.am;
  // Confirms the five fields really are empty, so the calls at the end exercise the case of no
  // source. Those calls have no assertion after them: returning normally is the check.
  for (auto* missing : {&am.jump, &am.chewing, &am.landing, &am.nmeHit, &am.MainMenuM}) EXPECT_FALSE(*missing);
  am.Music();
  EXPECT_EQ((*t)->profile().getString("Sound"), "Muted");
  expectAllMuted(am, true);
  // Their play operations do nothing rather than fail.
  am.PlayJump();
  am.PlayLanding();
}

namespace {
// Peak of a 16-bit WAV file as a share of full scale.
double wavPeak(const std::string& name) {
  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 bytes = 0;
  const std::string path = engine::assetPath("sounds/" + name + ".wav");
  // A readable file gives at most 1.0, so 2.0 makes a file that fails to load push the sums up
  // instead of counting as silence.
  if (!SDL_LoadWAV(path.c_str(), &format, &data, &bytes)) return 2.0;
  double peak = 0;
  // Steps through two-byte samples, with all channels in one run. The i + 1 bound keeps the copy
  // inside the buffer if the byte count is odd.
  for (Uint32 i = 0; i + 1 < bytes; i += 2) {
    Sint16 v = 0;
    std::memcpy(&v, data + i, 2);
    // Converted to double before abs, so the lowest sample, -32768, gives exactly 1.0; 16384 gives
    // 0.5.
    peak = std::max(peak, std::abs(static_cast<double>(v)) / 32768.0);
  }
  SDL_FreeWAV(data);
  return peak;
}
}  // namespace

TEST(SoundMix, SoundsStartedTogetherLeaveHeadroomAtThePlaySceneVolumes) {
  // What the play scene sets on its sources, heard through the mixer's headroom.
  testing_support::PlayFixture play;
  auto& am = *play.scene().findWithTag("AudioManager")->getComponent<AudioManager>();
  // Gives one sound's peak as it leaves the mixer. Adding such peaks assumes they fall on the same
  // sample, which is the worst case, so a sum below 1.0 cannot clip.
  auto heard = [](const engine::Ref<engine::AudioSource>& s, const std::string& file) {
    return wavPeak(file) * s->volume * engine::AudioSystem::kMixHeadroom;
  };
  // The countdown starts the start sound on the frame of its last beep.
  EXPECT_LT(heard(am.beep, "beep") + heard(am.start, "start"), 1.0);
  // Over the music (both tracks peak together at -1.6 dBFS) and an enemy's voice, any one effect.
  const double music = 0.83 * am.backGround->volume * engine::AudioSystem::kMixHeadroom;
  // Only the louder of the two voices is counted, so the limit covers one enemy voice at a time.
  const double voice = std::max(heard(am.growl, "growl"), heard(am.goblinLaugh, "goblin_laugh"));
  double loudest = 0;
  // The start sound is not in this list, as it is checked above together with the beep.
  for (const auto& [source, file] :
       std::vector<std::pair<engine::Ref<engine::AudioSource>, std::string>>{{am.nmeD, "enemy_death"},
                                                                             {am.toxic, "toxic"},
                                                                             {am.heal, "heal"},
                                                                             {am.attack, "attack"},
                                                                             {am.chewing2, "chewing2"},
                                                                             {am.reward, "reward"},
                                                                             {am.jumpVoice, "jump_voice"},
                                                                             {am.beep, "beep"}})
    loudest = std::max(loudest, heard(source, file));
  EXPECT_LT(music + voice + loudest, 1.0);
}
