#pragma once
// Loads pictures' pixels (from the picture cache, or rasterised) and draws texts into pixels on
// worker threads ahead of their first draw. At start the game asks for the first frame's pictures before it opens its
// window, so that work is done while the window and its renderer are being made (50 ms with Mesa's software OpenGL)
// rather than after; on a first start, with nothing cached, the pictures are rasterised side by side on several cores.

#include <future>
#include <map>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "engine/picture_cache.h"
#include "engine/text_layout.h"

namespace engine {

struct PictureRequest {
  std::string path;
  int width = 0, height = 0;
};

// What drawing a frame needs that takes time to make.
struct FramePlan {
  std::vector<PictureRequest> pictures;
  std::vector<TextRequest> texts;
};

class PictureLoader {
 public:
  explicit PictureLoader(std::string cacheDirectory = {});
  ~PictureLoader();  // waits for the workers and frees what nobody took
  PictureLoader(const PictureLoader&) = delete;
  PictureLoader& operator=(const PictureLoader&) = delete;

  // Starts loading these pictures (repeats are loaded once) and drawing these texts on worker
  // threads. Call it once, before anything is loaded.
  void prefetch(const FramePlan& plan);
  // The picture's pixels, which the caller then owns: a prefetched one (waiting for it if it is
  // still loading), or loaded now. SVGs only; no pixels when the file cannot be read.
  Picture load(const std::string& path, int width, int height);
  // The text's pixels, which the caller then owns, prefetched or drawn now.
  TextPixels text(const TextRequest& request);
  // The fonts, for the calling thread's use from now on (the texts' worker is done with them).
  Fonts& fonts();

 private:
  using Key = std::tuple<std::string, int, int>;
  Picture loadNow(const std::string& path, int width, int height) const;

  PictureCache cache_;
  void finishTexts();

  std::map<Key, std::shared_future<Picture>> pending_;
  std::vector<std::thread> workers_;
  Fonts fonts_;
  std::map<TextRequest, TextPixels> texts_;  // drawn by textWorker_
  std::thread textWorker_;
};

}  // namespace engine
