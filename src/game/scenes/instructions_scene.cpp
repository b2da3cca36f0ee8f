// Scene 4, the instructions: two pages, English and Spanish, that teach the game with its own
// pictures — the controls, the fruit tiers and their points, the backpack's room, the enemies,
// rotten fruit and the two chances, the spells, the results and earnings. Each page is a grid of
// boards described as data below; the Spanish page gives its longer texts a size smaller.

#include <string>
#include <vector>

#include "game/menus/ChangeScene.h"
#include "game/menus/Instructions.h"
#include "game/scenes/build_helpers.h"
#include "game/scenes/palette.h"
#include "game/scenes/scene_table.h"
#include "game/scenes/screen_parts.h"

namespace tandleberry {

using namespace engine;

namespace {

// A board of the page and what stands on it, in reference pixels from the board's centre.
struct Picture {
  const char* sprite;
  Vec2 at;
  float size;
};
struct KeyCap {
  const char* label;  // what the key is called: a letter or arrow as written, or a language key
  bool translated;
  Vec2 at;
  bool wide;
};
struct Words {
  const char* key;
  Vec2 at;
  Vec2 size;
  float fontSize;  // the English page's; the Spanish page's is a size smaller
  Text::Align align = Text::Align::Centre;
  bool translated = true;  // false: a number, shown as written
};
struct Board {
  const char* name;
  int column, row;  // of the 3 × 3 grid, from the upper left
  bool wide;        // two columns
  const char* heading;
  std::vector<Picture> pictures;
  std::vector<KeyCap> keys;
  std::vector<Words> words;
};

constexpr Vec2 kCard{600, 270};
constexpr Vec2 kWideCard{1220, 270};
constexpr float kGap = 20;
constexpr float kHeadingY = 78;
constexpr float kKeySize = 52;
constexpr Vec2 kPageCentre{0, -70};

const std::vector<Board>& boards() {
  static const std::vector<Board> page = {
      {"Controls",
       0,
       0,
       true,
       "HOWTO_CONTROLS",
       {{"ui_btn_left", {-505, 14}, 100}, {"ui_btn_right", {-395, 14}, 100}, {"ui_btn_jump", {-255, 14}, 112}},
       {{"←", false, {70, 32}, false},
        {"→", false, {130, 32}, false},
        {"A", false, {200, 32}, false},
        {"D", false, {260, 32}, false},
        {"HOWTO_KEY_SPACE", true, {115, -22}, true},
        {"↑", false, {220, -22}, false},
        {"W", false, {280, -22}, false},
        {"Q", false, {70, -76}, false},
        {"E", false, {250, -76}, false},
        {"M", false, {430, -76}, false}},
       {{"HOWTO_TOUCH", {-370, -78}, {420, 56}, 26},
        {"HOWTO_KEYS_RUN", {440, 32}, {240, 48}, 28, Text::Align::Left},
        {"HOWTO_KEYS_JUMP", {440, -22}, {240, 48}, 28, Text::Align::Left},
        {"HOWTO_KEYS_POWER", {157, -76}, {110, 44}, 24, Text::Align::Left},
        {"HOWTO_KEYS_POTION", {337, -76}, {110, 44}, 24, Text::Align::Left},
        {"HOWTO_KEYS_MUSIC", {514, -76}, {104, 44}, 24, Text::Align::Left}}},
      {"Fruit",
       2,
       0,
       false,
       "HOWTO_FRUIT",
       {{"fruit_common", {-195, 28}, 56},
        {"fruit_rare", {-65, 28}, 56},
        {"fruit_epic", {65, 28}, 56},
        {"fruit_legendary", {195, 28}, 56}},
       {},
       {{"HOWTO_TIER_COMMON", {-195, -26}, {136, 54}, 22},
        {"HOWTO_TIER_RARE", {-65, -26}, {136, 54}, 22},
        {"HOWTO_TIER_EPIC", {65, -26}, {136, 54}, 22},
        {"HOWTO_TIER_LEGENDARY", {195, -26}, {136, 54}, 22},
        {"HOWTO_FRUIT_TEXT", {0, -80}, {556, 54}, 22}}},
      {"Backpack",
       0,
       1,
       false,
       "HOWTO_BACKPACK",
       {{"backpack_default_idle", {-205, -5}, 150},
        {"ui_tier_rare", {-60, 28}, 48},
        {"ui_tier_epic", {60, 28}, 48},
        {"ui_tier_legendary", {180, 28}, 48}},
       {},
       // The room of the backpack every player starts with.
       {{"3", {-15, 28}, {44, 44}, 34, Text::Align::Centre, false},
        {"2", {105, 28}, {44, 44}, 34, Text::Align::Centre, false},
        {"1", {225, 28}, {44, 44}, 34, Text::Align::Centre, false},
        {"HOWTO_BACKPACK_TEXT", {72, -52}, {400, 100}, 24}}},
      {"Enemies",
       1,
       1,
       false,
       "HOWTO_ENEMIES",
       {{"enemy_0_idle", {-205, -5}, 120}},
       {},
       {{"HOWTO_ENEMIES_TEXT", {62, -24}, {420, 152}, 26}}},
      {"Rotten",
       2,
       1,
       false,
       "HOWTO_ROTTEN",
       {{"fruit_rotten", {-215, 20}, 76}, {"ui_chance_full", {-245, -60}, 48}, {"ui_chance_full", {-190, -60}, 48}},
       {},
       {{"HOWTO_ROTTEN_TEXT", {62, -24}, {420, 152}, 26}}},
      {"Spells",
       0,
       2,
       false,
       "HOWTO_SPELLS",
       {{"ui_spell_potion", {-215, 18}, 80}, {"ui_spell_power", {-215, -62}, 80}},
       {},
       {{"HOWTO_SPELLS_TEXT", {62, -24}, {420, 152}, 26}}},
      {"Results",
       1,
       2,
       true,
       "HOWTO_RESULTS",
       {{"ui_coin", {-520, 14}, 70}, {"fruit_legendary", {-60, 14}, 64}, {"ui_gem", {30, 14}, 64}},
       {},
       {{"HOWTO_COINS_TEXT", {-300, 14}, {330, 70}, 28, Text::Align::Left},
        {"HOWTO_GEMS_TEXT", {290, 14}, {440, 70}, 28, Text::Align::Left},
        {"HOWTO_RESULTS_TEXT", {0, -70}, {1120, 64}, 26}}},
  };
  return page;
}

Vec2 cellCentre(const Board& b) {
  const float column = b.wide ? static_cast<float>(b.column) + 0.5f : static_cast<float>(b.column);
  return {(column - 1.0f) * (kCard.x + kGap), (1.0f - static_cast<float>(b.row)) * (kCard.y + kGap)};
}

void buildBoard(Scene& scene, GameObject& page, const std::string& prefix, const Board& b, float fontStep) {
  const Vec2 size = b.wide ? kWideCard : kCard;
  GameObject& card = build::image(scene, prefix + b.name, &page, build::kCentre, cellCentre(b), size,
                                  sprite(b.wide ? "ui_howto_card_wide" : "ui_howto_card", size))
                         .gameObject();
  screen::boardLabel(scene, prefix + b.name + "Heading", &card, build::kCentre, {0, kHeadingY}, {size.x - 80, 44},
                     b.heading, 36 - fontStep, palette::kJungleGreen);
  int n = 0;
  for (const Picture& p : b.pictures)
    build::image(scene, prefix + b.name + "Picture" + std::to_string(++n), &card, build::kCentre, p.at,
                 {p.size, p.size}, sprite(p.sprite, {p.size, p.size}));
  n = 0;
  for (const KeyCap& k : b.keys) {
    const Vec2 capSize = k.wide ? Vec2{kKeySize * 2.5f, kKeySize} : Vec2{kKeySize, kKeySize};
    GameObject& cap =
        build::image(scene, prefix + b.name + "Key" + std::to_string(++n), &card, build::kCentre, k.at, capSize,
                     sprite(k.wide ? "ui_key_wide" : "ui_key", k.wide ? Vec2{240, 96} : Vec2{96, 96}))
            .gameObject();
    cap.getComponent<Image>()->preserveAspect = false;
    const Vec2 face{capSize.x - 14, capSize.y * 0.6f};
    if (k.translated)
      screen::boardLabel(scene, cap.name() + "Name", &cap, build::kCentre, {0, 3}, face, k.label, 24);
    else
      screen::boardText(scene, cap.name() + "Name", &cap, build::kCentre, {0, 3}, face, k.label, 28);
  }
  n = 0;
  for (const Words& w : b.words) {
    const std::string name = prefix + b.name + "Text" + std::to_string(++n);
    if (!w.translated) {
      screen::boardText(scene, name, &card, build::kCentre, w.at, w.size, w.key, w.fontSize);
      continue;
    }
    RichText& t = screen::richLabel(scene, name, &card, build::kCentre, w.at, w.size, w.key, w.fontSize - fontStep);
    t.align = w.align;
    t.minFontSize = 16;
  }
}

// One page: the grid of boards. The Spanish page's words run longer, so its texts start a size
// smaller and shrink less.
GameObject& buildPage(Scene& scene, const std::string& name, float fontStep) {
  GameObject& page =
      build::ui(scene, name, nullptr, build::kCentre, kPageCentre, {3 * kCard.x + 2 * kGap, 3 * kCard.y + 2 * kGap});
  for (const Board& b : boards()) buildBoard(scene, page, name, b, fontStep);
  return page;
}

void buildHeader(Scene& scene, ChangeScene& change) {
  screen::titleBanner(scene, {0, -92}, 605, "HOWTO_TITLE", 56);
  ChangeScene* c = &change;
  screen::backButton(scene, [c] { c->Back(); });
  screen::languagePicker(scene, build::kTopRight, {-250, screen::kTopBarY}, true);
}

}  // namespace

void buildInstructionsScene(Scene& scene) {
  screen::addLanguageLoader(scene);
  screen::addBackdrop(scene);
  GameObject& controller = scene.createObject("Instructions");
  auto& instructions = controller.addComponent<Instructions>();
  auto& change = controller.addComponent<ChangeScene>();
  buildHeader(scene, change);
  instructions.go1 = &buildPage(scene, "English", 0);
  instructions.go2 = &buildPage(scene, "Spanish", 2);
}

}  // namespace tandleberry
