// A second start from the same folders draws what the first one drew.
//
// The first start rasterises the pictures and keeps them in the picture cache; the second reads
// them back. A cache entry written or read at the wrong size once drew the play field squashed and
// 25 px too high on every later start, so this starts the real game twice, headless and in a
// window (under a private Xvfb), and compares the two screenshots pixel for pixel.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/test_engine.h"

namespace {

namespace fs = std::filesystem;

// Differing pixels of two PNG files of the same size; -1 when they cannot be read or differ in size.
long differingPixels(const std::string& a, const std::string& b) {
  SDL_Surface* sa = IMG_Load(a.c_str());
  SDL_Surface* sb = IMG_Load(b.c_str());
  long differ = -1;
  if (sa && sb && sa->w == sb->w && sa->h == sb->h) {
    SDL_Surface* ca = SDL_ConvertSurfaceFormat(sa, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_Surface* cb = SDL_ConvertSurfaceFormat(sb, SDL_PIXELFORMAT_RGBA32, 0);
    differ = 0;
    for (int y = 0; y < ca->h; ++y) {
      const auto* ra =
          static_cast<const Uint32*>(ca->pixels) + static_cast<size_t>(y) * static_cast<size_t>(ca->pitch / 4);
      const auto* rb =
          static_cast<const Uint32*>(cb->pixels) + static_cast<size_t>(y) * static_cast<size_t>(cb->pitch / 4);
      for (int x = 0; x < ca->w; ++x) differ += ra[x] != rb[x];
    }
    SDL_FreeSurface(ca);
    SDL_FreeSurface(cb);
  }
  if (sa) SDL_FreeSurface(sa);
  if (sb) SDL_FreeSurface(sb);
  return differ;
}

// Runs the game with the given arguments in the folder's own cache; true when it exits with 0.
bool runGame(const std::string& folder, const std::string& args, const std::string& display) {
  const std::string command =
      "cd " + folder + " && XDG_CACHE_HOME=" + folder + "/cache SDL_AUDIODRIVER=dummy " +
      // In a window the system's graphics and desktop-bus libraries leave allocations of
      // their own at exit (under the sanitizers, in modules already unloaded): the
      // leak check stays on for the headless runs, where all memory is the game's.
      (display.empty() ? std::string() : "DISPLAY=" + display + " ASAN_OPTIONS=detect_leaks=0 ") + TANDLEBERRY_BINARY +
      " " + args + " --profile " + folder + "/profile.db >" + folder + "/log.txt 2>&1";
  return std::system(command.c_str()) == 0;
}

// A private X server for the window runs, so the test needs no display of its own.
class PrivateXServer {
 public:
  PrivateXServer() {
    for (int n = 170 + static_cast<int>(getpid() % 50); n < 260 && pid_ <= 0; ++n) {
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) continue;
      pid_ = fork();
      if (pid_ == 0) {
        const std::string name = ":" + std::to_string(n);
        execlp("Xvfb", "Xvfb", name.c_str(), "-screen", "0", "2000x1200x24", "-nolisten", "tcp",
               static_cast<char*>(nullptr));
        _exit(127);
      }
      for (int i = 0; i < 100 && !fs::exists("/tmp/.X11-unix/X" + std::to_string(n)); ++i) usleep(50'000);
      if (fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) {
        display_ = ":" + std::to_string(n);
      } else {
        stop();
      }
    }
  }
  ~PrivateXServer() { stop(); }
  const std::string& display() const { return display_; }

 private:
  void stop() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    pid_ = -1;
  }
  pid_t pid_ = -1;
  std::string display_;
};

struct Case {
  const char* name;
  const char* args;
  bool window;
};

TEST(SecondStart, DrawsTheSamePicturesAsTheFirstFromTheSameFolders) {
  // A replay log without presses: in a window too every frame is exactly 1/60 s, so both starts
  // draw the same moment.
  const Case cases[] = {
      {"play scene, headless, 1280x720", "--headless --scene 1 --frames 30 --size 1280x720", false},
      {"main menu, headless, 1920x1080", "--headless --scene 0 --frames 30 --size 1920x1080", false},
      {"play scene, window, 1280x720", "--scene 1 --frames 30 --size 1280x720", true},
      {"main menu, window, 1920x1080", "--scene 0 --frames 30 --size 1920x1080", true},
  };
  std::unique_ptr<PrivateXServer> x;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.window && !x) x = std::make_unique<PrivateXServer>();
    if (c.window && x->display().empty()) {
      ADD_FAILURE() << "no X server for the window runs (is Xvfb installed?)";
      continue;
    }
    const std::string folder = testing_support::temporaryDirectory();
    { std::ofstream(folder + "/still.txt") << "seed 5\n"; }
    const std::string args = std::string(c.args) + " --replay " + folder + "/still.txt --seed 5";
    const std::string display = c.window ? x->display() : "";
    ASSERT_TRUE(runGame(folder, args + " --screenshot " + folder + "/first.png", display)) << folder << "/log.txt";
    ASSERT_TRUE(fs::exists(folder + "/cache/tandleberry/pictures"));
    ASSERT_TRUE(runGame(folder, args + " --screenshot " + folder + "/second.png", display)) << folder << "/log.txt";
    EXPECT_EQ(differingPixels(folder + "/first.png", folder + "/second.png"), 0);
    fs::remove_all(folder);
  }
}

}  // namespace
