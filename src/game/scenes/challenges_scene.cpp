// Scene 3, the challenges: the eight challenges in a list, each with what it asks, its reward, a
// medal that shows whether it is met, and its claim button; the coin and gem counters the rewards
// fly into; the music toggle, the reward's sound, and Back. The bottom of the screen is left free
// for the advertising banner.

#include <string>

#include "game/economy/CoinsManager.h"
#include "game/economy/GemsManager.h"
#include "game/menus/AudioManager.h"
#include "game/menus/Challenges.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"
#include "game/scenes/sound_controls.h"

namespace tandleberry {

using namespace engine;

namespace {

// Where things stand, in reference pixels. The top bar: Back, the title, the counters, the music.
using screen::kTopBarY;
constexpr Vec2 kTitleAt{-330, kTopBarY};
constexpr float kTitleWidth = 500;
constexpr Vec2 kCoinsAt{230, kTopBarY}, kGemsAt{610, kTopBarY};
constexpr float kTopBarBottom = 150;  // below the top edge, the lowest of them included

// The list, from the screen's centre: eight rows over the bar at the bottom.
constexpr float kBannerHeight = 120;  // the advertising banner's strip; nothing is placed in it
constexpr Vec2 kRowSize{1700, 96};    // ui_row (1500 x 140), stretched to fit eight in the height
constexpr float kRowStep = 100;
constexpr float kFirstRowY = 335;
constexpr float kLastRowY = kFirstRowY - 7 * kRowStep;
static_assert(kFirstRowY + kRowSize.y / 2 < 540 - kTopBarBottom, "the first row runs into the top bar");
static_assert(kLastRowY - kRowSize.y / 2 > -540 + kBannerHeight, "the last row runs into the banner's strip");

// Along a row, from its centre.
constexpr float kMedalX = -742, kMedalSize = 84;
constexpr float kTextLeft = -688, kTextRight = 340;
constexpr float kRewardIconX = 378, kRewardIconSize = 58;
constexpr float kRewardAmountX = 462, kRewardAmountWidth = 110;
constexpr Vec2 kClaimAt{650, 0}, kClaimSize{260, 80};
// ui_row's board is x 40..1460 of its 1500: the claim button keeps inside it.
static_assert(kClaimAt.x + kClaimSize.x / 2 < kRowSize.x / 2 * 1420 / 1500, "the claim button runs off its row");

constexpr int kFlightLayer = 30;

// Every coin and gem the screen can pay: the counters' pools hold that many, so that however
// quickly the rewards are claimed, every one flies whole.
constexpr int rewardsOf(bool coins) {
  int total = 0;
  for (const ChallengeReward& r : kChallengeRewards)
    if (r.coins == coins) total += r.amount;
  return total;
}

using ClaimOperation = void (Challenges::*)();
constexpr ClaimOperation kClaims[] = {&Challenges::Claim1, &Challenges::Claim2, &Challenges::Claim3,
                                      &Challenges::Claim4, &Challenges::Claim5, &Challenges::Claim6,
                                      &Challenges::Claim7, &Challenges::Claim8};

struct Row {
  Ref<Image> notMet, met;
  Ref<Button> claim;
  Ref<Text> label;
};

// Challenge N's row: built as not met, its claim button not usable and without a caption, which
// Challenges writes at creation.
Row buildRow(Scene& scene, Challenges& challenges, int n) {
  const std::string name = "Challenge" + std::to_string(n);
  const ChallengeReward& reward = kChallengeRewards[static_cast<size_t>(n - 1)];
  GameObject& row = build::image(scene, name, nullptr, build::kCentre, {0, kFirstRowY - (n - 1) * kRowStep}, kRowSize,
                                 sprite("ui_row", {1500, 140}))
                        .gameObject();
  row.getComponent<Image>()->preserveAspect = false;
  Row r;
  r.notMet = &build::image(scene, name + "NotMet", &row, build::kCentre, {kMedalX, 0}, {kMedalSize, kMedalSize},
                           sprite("ui_challenge_todo", {110, 110}));
  r.met = &build::image(scene, name + "Met", &row, build::kCentre, {kMedalX, 0}, {kMedalSize, kMedalSize},
                        sprite("ui_challenge_done", {110, 110}));
  r.met->gameObject().setActive(false);

  Text& what = screen::boardLabel(scene, name + "Text", &row, build::kCentre, {(kTextLeft + kTextRight) / 2, 2},
                                  {kTextRight - kTextLeft, 60}, "CHALLENGES_ROW_" + std::to_string(n), 36);
  what.align = Text::Align::Left;

  build::image(scene, name + "RewardIcon", &row, build::kCentre, {kRewardIconX, 0}, {kRewardIconSize, kRewardIconSize},
               sprite(reward.coins ? "ui_coin" : "ui_gem", {96, 96}));
  Text& amount = screen::boardText(scene, name + "Reward", &row, build::kCentre, {kRewardAmountX, 2},
                                   {kRewardAmountWidth, 52}, std::to_string(reward.amount), 40);
  amount.align = Text::Align::Left;

  Button& claim = screen::tintedButton(scene, "Claim" + std::to_string(n), &row, build::kCentre, kClaimAt,
                                       {kClaimSize, palette::kJungleGreen, 34, false});
  claim.interactable = false;
  Challenges* c = &challenges;
  const ClaimOperation press = kClaims[static_cast<size_t>(n - 1)];
  claim.onClick.push_back([c, press] { (c->*press)(); });
  r.claim = &claim;
  r.label = claim.gameObject().findChild("Claim" + std::to_string(n) + "Label")->getComponent<Text>();
  return r;
}

void buildList(Scene& scene, Challenges& c) {
  using ButtonField = Ref<Button> Challenges::*;
  using TextField = Ref<Text> Challenges::*;
  using ImageField = Ref<Image> Challenges::*;
  const struct {
    ButtonField button;
    TextField label;
    ImageField notMet, met;
  } fields[] = {
      {&Challenges::ClaimB1, &Challenges::bt1, &Challenges::r1, &Challenges::r11},
      {&Challenges::ClaimB2, &Challenges::bt2, &Challenges::r2, &Challenges::r22},
      {&Challenges::ClaimB3, &Challenges::bt3, &Challenges::r3, &Challenges::r33},
      {&Challenges::ClaimB4, &Challenges::bt4, &Challenges::r4, &Challenges::r44},
      {&Challenges::ClaimB5, &Challenges::bt5, &Challenges::r5, &Challenges::r55},
      {&Challenges::ClaimB6, &Challenges::bt6, &Challenges::r6, &Challenges::r66},
      {&Challenges::ClaimB7, &Challenges::bt7, &Challenges::r7, &Challenges::r77},
      {&Challenges::ClaimB8, &Challenges::bt8, &Challenges::r8, &Challenges::r88},
  };
  int n = 1;
  for (const auto& f : fields) {
    const Row row = buildRow(scene, c, n++);
    c.*f.button = row.claim;
    c.*f.label = row.label;
    c.*f.notMet = row.notMet;
    c.*f.met = row.met;
  }
}

void buildTopBar(Scene& scene, Challenges& c) {
  Challenges* challenges = &c;
  screen::backButton(scene, [challenges] { challenges->Back(); });
  screen::titleBanner(scene, kTitleAt, kTitleWidth, "CHALLENGES_TITLE", 48);
  const screen::Counters counters = screen::counters(
      scene, {build::kTop, kCoinsAt, kGemsAt, "", "", rewardsOf(true), rewardsOf(false) - 1, kFlightLayer});
  c.coins = counters.coins->coinUIText;
  c.Gems = counters.gems->gemsUIText;
}

// The sound manager with the reward's sound, and the music toggle.
void buildSound(Scene& scene) {
  AudioManager& audio = addSoundManager(scene);
  addRewardSound(scene, audio);
  addMusicToggle(scene, audio);
}

}  // namespace

void buildChallengesScene(Scene& scene) {
  screen::addLanguageLoader(scene);
  screen::addBackdrop(scene);
  // The advertising controller first, so the screen finds it for its banner as it starts.
  screen::adController(scene, false, false, -1);
  Challenges& challenges = scene.createObject("Challenges").addComponent<Challenges>();
  buildTopBar(scene, challenges);
  buildList(scene, challenges);
  buildSound(scene);
}

}  // namespace tandleberry
