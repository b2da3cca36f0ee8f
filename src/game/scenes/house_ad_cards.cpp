/*
 * Draws the game's own advertisements and hands them to the advertising service. The promotions
 * are a fixed table of language keys and pictures; houseAdCards() wraps it in a callback that
 * picks one by number and draws it as a banner strip or a full-screen card. provideHouseAds()
 * registers a service built on those cards with the engine.
 */
#include "game/scenes/house_ad_cards.h"

#include <array>
#include <string>
#include <vector>

#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

namespace {

using palette::kTitleGreen;

// ad_card_bg: its light board, in the card's own pixels, 20 below the card's middle (docs/art.md).
constexpr Vec2 kCardSize{1920, 1080};
constexpr Vec2 kBoardSize{1188, 648};
// Added to the card's centre, so everything parented to the board is measured from the middle of
// the light area.
constexpr float kBoardY = -20;
// ad_banner: its light inside.
constexpr Vec2 kBannerSize{1280, 120};
constexpr Vec2 kBannerInside{1148, 62};

struct Promotion {
  const char* title;  // language keys
  const char* line;
  const char* call;
  std::vector<std::string> pictures;  // shown in a row, each in a square
};

// The table is a function-local static, so references into it stay valid after the call, as the
// drawing callback needs.
const std::array<Promotion, 4>& promotions() {
  static const std::array<Promotion, 4> all{{
      {"AD_CHARACTERS_TITLE",
       "AD_CHARACTERS_LINE",
       "AD_IN_THE_STORE",
       {"hero_galactic_idle", "hero_banded_idle", "hero_shat1_idle", "hero_shat2_idle"}},
      {"AD_SPELLS_TITLE", "AD_SPELLS_LINE", "AD_IN_THE_STORE", {"ui_spell_potion", "ui_spell_power"}},
      {"AD_BACKPACKS_TITLE",
       "AD_BACKPACKS_LINE",
       "AD_IN_THE_STORE",
       {"backpack_3_idle", "fruit_rare", "fruit_epic", "fruit_legendary"}},
      {"AD_CHALLENGES_TITLE", "AD_CHALLENGES_LINE", "AD_IN_CHALLENGES", {"ui_icon_challenges", "ui_coin", "ui_gem"}},
  }};
  return all;
}

void fullScreenCard(Scene& layer, const Promotion& p, ads::Kind kind) {
  GameObject& card =
      build::image(layer, "AdCard", nullptr, build::kCentre, {0, 0}, kCardSize, sprite("ad_card_bg", kCardSize), 1)
          .gameObject();
  // From the board's middle, with 324 to its top and bottom, the title covers 182 to 282, the
  // pictures -65 to 145, the line -188 to -92 and the icon -298 to -206. Moving or enlarging one
  // means checking its neighbours.
  GameObject& board = build::ui(layer, "AdBoard", &card, build::kCentre, {0, kBoardY}, kBoardSize, 2);
  screen::boardLabel(layer, "AdTitle", &board, build::kCentre, {0, 232}, {1100, 100}, p.title, 72, kTitleGreen, 2);
  const float step = 250;
  // Centres the row: four pictures stand at -375, -125, 125 and 375, three at -250, 0 and 250.
  // Each is 210 wide, which leaves 40 between them.
  float x = -step * static_cast<float>(p.pictures.size() - 1) * 0.5f;
  for (const std::string& picture : p.pictures) {
    build::image(layer, "AdPicture", &board, build::kCentre, {x, 40}, {210, 210}, sprite(picture, {210, 210}), 2)
        .raycastTarget = false;
    x += step;
  }
  Text& line =
      screen::boardLabel(layer, "AdLine", &board, build::kCentre, {0, -140}, {1080, 96}, p.line, 44, screen::kInk, 2);
  line.minFontSize = 30;
  // The game's name and where the promoted thing is found.
  build::image(layer, "AdIcon", &board, build::kCentre, {-470, -252}, {92, 92}, sprite("icon_tandleberry", {92, 92}),
               2);
  screen::boardLabel(layer, "AdCall", &board, build::kCentre, {60, -252}, {960, 70}, p.call, 40, screen::kWood, 2);
  // What kind of card it is, in the corner, as advertising SDKs mark theirs.
  screen::label(layer, "AdMark", nullptr, build::kTopLeft, {170, -60}, {300, 56}, "AD_MARK", 34, screen::kLight, 3);
  // Only a rewarded card carries this note; other full-screen kinds get the same card without it.
  if (kind == ads::Kind::Rewarded)
    screen::label(layer, "AdRewardNote", nullptr, build::kBottom, {0, 92}, {1400, 70}, "AD_WATCH_TO_THE_END", 44,
                  screen::kGold, 3);
}

void bannerStrip(Scene& layer, const Promotion& p) {
  // Drawn over the scene, which runs on beneath it: it takes no presses.
  Image& strip = build::image(layer, "AdBanner", nullptr, build::kBottom, {0, kBannerSize.y * 0.5f + 6}, kBannerSize,
                              sprite("ad_banner", kBannerSize), 1);
  strip.raycastTarget = false;
  GameObject& o = strip.gameObject();
  Image& icon = build::image(layer, "AdBannerIcon", &o, build::kCentre, {-kBannerInside.x * 0.5f + 40, 0}, {64, 64},
                             sprite("icon_tandleberry", {64, 64}), 2);
  icon.raycastTarget = false;
  // The icon ends at -502 from the strip's centre and this text spans -474 to 534, so they stay 28
  // apart and inside the light area, which ends at 574.
  Text& title = screen::boardLabel(layer, "AdBannerText", &o, build::kCentre, {30, 2},
                                   {kBannerInside.x - 140, kBannerInside.y - 8}, p.title, 40, kTitleGreen, 2);
  title.minFontSize = 24;
}

}  // namespace

ads::Cards houseAdCards() {
  ads::Cards cards;
  cards.creatives = static_cast<int>(promotions().size());
  // The callback captures nothing and looks the table up on each call, so it does not depend on
  // this function's locals.
  cards.build = [](Scene& layer, int creative, ads::Kind kind) {
    // The remainder wraps numbers beyond the table: with four promotions, creative 5 shows number
    // 1.
    const Promotion& p = promotions()[static_cast<size_t>(creative) % promotions().size()];
    if (kind == ads::Kind::Banner)
      bannerStrip(layer, p);
    else
      fullScreenCard(layer, p, kind);
  };
  return cards;
}

void provideHouseAds(Engine& engine, const ads::HouseAdSettings& settings) {
  engine.provide<ads::AdService>(std::make_shared<ads::HouseAdService>(engine, settings, houseAdCards()));
}

void provideHouseAds(Engine& engine, bool failLoads, std::optional<float> latencySeconds) {
  ads::HouseAdSettings settings;
  settings.failLoads = failLoads;
  // Without a given latency, the default in HouseAdSettings stands.
  if (latencySeconds) settings.latencySeconds = *latencySeconds;
  // Taking the engine's seed gives runs with the same engine seed the same advertising seed.
  settings.seed = engine.random().seed();
  provideHouseAds(engine, settings);
}

}  // namespace tandleberry
