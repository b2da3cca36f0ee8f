// The camera fit, the bobbing decorations and the command line.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/graphics.h"
#include "engine/scene.h"
#include "game/app/command_line.h"
#include "game/common/Floater.h"
#include "game/common/OrthographicSize.h"
#include "tests/support/test_engine.h"

using namespace engine;
using tandleberry::Floater;
using tandleberry::OrthographicSize;

TEST(CameraFit, WideScreensShowTheFullHeightAndNarrowOnesTheFullWidth) {
  const float W = 16.0f, H = 9.0f;
  // 2400×1080 is wider than 16:9: half the picture's height.
  EXPECT_FLOAT_EQ(OrthographicSize::halfHeightFor(2400, 1080, W, H), 4.5f);
  // Exactly 16:9 is the border between the two cases; both rules give 4.5 there, so the fit
  // doesn't jump as a window passes it.
  EXPECT_FLOAT_EQ(OrthographicSize::halfHeightFor(1920, 1080, W, H), 4.5f);
  // 4:3 is narrower: grown by the ratio of the aspects, so the whole width stays in view.
  const float half = OrthographicSize::halfHeightFor(1024, 768, W, H);
  // 1.7778 / 1.3333 is 1.3333, and 4.5 times that is 6: the camera sees 12 units of height instead
  // of 9.
  EXPECT_FLOAT_EQ(half, (16.0f / 9.0f) / (4.0f / 3.0f) * 4.5f);
  // The same result from the other side: 12 units of height at an aspect of 4:3 are 16 wide, the
  // whole picture.
  EXPECT_NEAR(half * 2 * (1024.0f / 768.0f), W, 1e-4);
}

TEST(CameraFit, TheCameraIsFittedAtTheSecondStep) {
  testing_support::TestEngine t({{"fit",
                                  [](Scene& s) {
                                    GameObject& cam = s.createObject("camera");
                                    cam.addComponent<Camera>();
                                    GameObject& rink = s.createObject("rink");
                                    auto& r = rink.addComponent<SpriteRenderer>(sprite("rink", {16, 9}));
                                    // The picture is handed over only once the component has been
                                    // added, so the fit has to wait for a later step to read its
                                    // 16 by 9 size.
                                    cam.addComponent<OrthographicSize>().rink = &r;
                                  }}},
                                1, "", 1024, 768);
  t->start(0);
  // No frame has been run, so start alone must have fitted the camera; 6 is the half height worked
  // out in the test above for the same 1024×768 screen.
  EXPECT_NEAR(t->scene().camera()->orthographicSize, 6.0f, 1e-5);
}

TEST(Floater, RisesHalfAUnitAtHalfASecondAndIsBackAtRestEachSecond) {
  Floater* f = nullptr;
  auto t = testing_support::engineWithScene([&](Scene& s) {
    GameObject& o = s.createObject("butterfly");
    o.setLocalPosition({2, 1, 0});
    f = &o.addComponent<Floater>();
  });
  // Runs the engine forward to the given frame and reads the height there. It can't go back, so
  // the calls below ask for frames in rising order; at 60 frames a second, frame 30 is half a
  // second.
  auto yAt = [&](int frame) {
    while ((*t)->time().frameCount < frame) t->frames(1);
    return f->gameObject().position().y;
  };
  EXPECT_NEAR(yAt(30), 1.5f, 1e-3);
  EXPECT_NEAR(yAt(60), 1.0f, 1e-3);
  EXPECT_NEAR(yAt(120), 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(f->gameObject().position().x, 2.0f);
  // At time scale 0 the fixed clock stands still, and so does the decoration.
  t->frames(15);
  const float before = f->gameObject().position().y;
  (*t)->time().timeScale = 0;
  t->frames(30);
  EXPECT_FLOAT_EQ(f->gameObject().position().y, before);
}

TEST(CommandLine, ReadsEveryOption) {
  std::string problem;
  auto cl = tandleberry::parseCommandLine(
      {"--headless", "--frames", "120", "--seed", "7", "--scene", "1", "--profile", "p.db", "--screenshot", "o.png",
       "--size", "2400x1080", "--record", "r.txt", "--locale", "es", "--offline", "--autoplay"},
      problem);
  // Stops the test here when parsing fails, since the lines below dereference the result.
  ASSERT_TRUE(cl) << problem;
  EXPECT_TRUE(cl->headless);
  EXPECT_EQ(*cl->frames, 120);
  EXPECT_EQ(*cl->seed, 7u);
  EXPECT_EQ(cl->scene, 1);
  EXPECT_EQ(cl->width, 2400);
  EXPECT_EQ(cl->height, 1080);
  EXPECT_EQ(cl->locale, "es");
  EXPECT_TRUE(cl->offline);
  EXPECT_TRUE(cl->autoplay);
  EXPECT_EQ(cl->profile, "p.db");
  EXPECT_EQ(cl->screenshot, "o.png");
  EXPECT_EQ(cl->record, "r.txt");
  EXPECT_FALSE(tandleberry::parseCommandLine({"--headless"}, problem)->autoplay);
  // A second call, because --replay is refused beside the --record given above.
  const auto ads = tandleberry::parseCommandLine({"--replay", "l.txt", "--ad-fail", "--ad-latency", "2.5"}, problem);
  ASSERT_TRUE(ads) << problem;
  EXPECT_EQ(ads->replay, "l.txt");
  EXPECT_TRUE(ads->adFail);
  EXPECT_FLOAT_EQ(*ads->adLatency, 2.5f);
  // Every option the parser takes is named in the usage text.
  for (const char* option :
       {"--headless", "--frames", "--seed", "--scene", "--profile", "--screenshot", "--size", "--record", "--replay",
        "--locale", "--offline", "--autoplay", "--ad-fail", "--ad-latency"})
    EXPECT_NE(std::string(tandleberry::usageText()).find(option), std::string::npos) << option;
}

TEST(CommandLine, APageAddressGivesTheSameArguments) {
  using Args = std::vector<std::string>;
  // A leading question mark is dropped. For an option that takes no value, 1, true or nothing
  // gives the bare option, 0 or false leaves it out, and another value is passed on for the parser
  // to judge, as autoplay=2 shows. %2F and + are decoded, while the malformed %zz stays as
  // written.
  const struct {
    const char* query;
    Args args;
  } cases[] = {
      {"?seed=7&autoplay=1&locale=es&scene=1", {"--seed", "7", "--autoplay", "--locale", "es", "--scene", "1"}},
      {"autoplay&headless=true&offline=0", {"--autoplay", "--headless"}},
      {"offline=false&frames=1", {"--frames", "1"}},
      {"replay=logs%2Fgame%201.txt&locale=es+MX", {"--replay", "logs/game 1.txt", "--locale", "es MX"}},
      {"seed=%zz&&scene=", {"--seed", "%zz", "--scene", ""}},
      {"bogus=3&autoplay=2", {"--bogus", "3", "--autoplay", "2"}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(tandleberry::argumentsFromQuery(c.query), c.args) << c.query;

  // Each option that takes no value is turned on by the address as by the command line.
  std::string problem;
  const auto cl = tandleberry::parseCommandLine(
      tandleberry::argumentsFromQuery("?headless=1&offline=1&autoplay=1&seed=9&scene=1&size=844x390"), problem);
  ASSERT_TRUE(cl) << problem;
  EXPECT_TRUE(cl->headless && cl->offline && cl->autoplay);
  EXPECT_EQ(*cl->seed, 9u);
  EXPECT_EQ(cl->width, 844);
  // A bad value is named as on the command line.
  EXPECT_FALSE(tandleberry::parseCommandLine(tandleberry::argumentsFromQuery("scene=9"), problem));
  EXPECT_NE(problem.find("'9'"), std::string::npos) << problem;
}

TEST(CommandLine, BadArgumentsAreNamedAndExitWithStatusTwo) {
  const struct {
    std::string args;
    // The text the output must contain: the option itself when it is unknown, lacks its value or
    // clashes with another, otherwise the value that was refused.
    std::string named;
  } cases[] = {
      {"--bogus", "--bogus"},        {"--frames", "--frames"},
      {"--frames -3", "-3"},         {"--scene 9", "9"},
      {"--size 100", "100"},         {"--seed abc", "abc"},
      {"--ad-latency soon", "soon"}, {"--record a --replay b", "--record"},
  };
  for (const auto& c : cases) {
    // popen reads standard output only, so 2>&1 brings the error stream into the same pipe.
    const std::string command = std::string(TANDLEBERRY_BINARY) + " " + c.args + " 2>&1";
    FILE* p = popen(command.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::string output;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, p)) output += buffer;
    // pclose waits for the program and returns its wait status, from which WEXITSTATUS takes the
    // exit code. Reading to the end first keeps the program from writing into a closed pipe.
    const int status = pclose(p);
    EXPECT_EQ(WEXITSTATUS(status), 2) << c.args;
    EXPECT_NE(output.find(c.named), std::string::npos) << output;
    EXPECT_NE(output.find("usage:"), std::string::npos) << output;
  }
}
