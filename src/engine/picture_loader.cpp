/*
 * Hands out pictures and texts made ahead on worker threads, or makes them on the calling thread
 * when none is waiting. prefetch registers a future per picture in pending_ before its workers
 * start; load waits on the matching one and removes it. Texts take another path: a single thread
 * fills texts_ using fonts_, so text and fonts join it before touching either.
 */
#include "engine/picture_loader.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <atomic>
#include <memory>

#include "engine/log.h"

namespace engine {

namespace {
// Enough to rasterise a cold start's large pictures side by side, few enough to leave a core for
// the window and its renderer.
int workerCount(size_t jobs) {
  // hardware_concurrency may return 0 when the count is unknown; without the max, the unsigned
  // cores - 1 would wrap around.
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  // With 8 cores and 10 jobs, 7 is clamped to 4 workers; one core still gives 1, and 2 jobs never
  // start more than 2.
  return static_cast<int>(std::min<size_t>(jobs, std::clamp(cores - 1, 1u, 4u)));
}
}  // namespace

PictureLoader::PictureLoader(std::string cacheDirectory) : cache_(std::move(cacheDirectory)) {
  // Texts may be drawn here before any renderer exists.
  if (!TTF_WasInit() && TTF_Init() != 0) logLine(std::string("text: cannot start SDL_ttf: ") + TTF_GetError());
}

PictureLoader::~PictureLoader() {
  // Workers use cache_ and fulfil the promises, so they must end before members go; afterwards no
  // get() below has to wait.
  for (std::thread& t : workers_) t.join();
  for (auto& [key, picture] : pending_)
    if (SDL_Surface* s = picture.get().pixels) SDL_FreeSurface(s);
  finishTexts();
  for (auto& [request, pixels] : texts_) {
    if (pixels.fill) SDL_FreeSurface(pixels.fill);
    if (pixels.rim) SDL_FreeSurface(pixels.rim);
  }
}

void PictureLoader::finishTexts() {
  if (textWorker_.joinable()) textWorker_.join();
}

Fonts& PictureLoader::fonts() {
  finishTexts();
  return fonts_;
}

TextPixels PictureLoader::text(const TextRequest& request) {
  finishTexts();
  if (auto it = texts_.find(request); it != texts_.end()) {
    const TextPixels made = it->second;
    // Erasing the entry hands its surfaces to the caller; left here, the destructor would free
    // them a second time.
    texts_.erase(it);
    return made;
  }
  return renderText(fonts_, request);
}

Picture PictureLoader::loadNow(const std::string& path, int width, int height) const {
  Picture p = cache_.load(path, width, height);
  if (!p.pixels) {
    p = rasteriseSvg(path, width, height);
    cache_.store(path, p);
  }
  return p;
}

void PictureLoader::prefetch(const FramePlan& plan) {
  const std::vector<PictureRequest>& requests = plan.pictures;
  // Assigning to a thread that is still joinable would end the program, hence the second test.
  if (!plan.texts.empty() && !textWorker_.joinable()) {
    // One thread draws every text with the loader's own fonts; the fonts pass to the renderer's
    // thread once it is done (fonts()).
    std::vector<TextRequest> texts = plan.texts;
    textWorker_ = std::thread([this, texts] {
      for (const TextRequest& t : texts)
        if (!texts_.count(t)) texts_[t] = renderText(fonts_, t);
    });
  }
  struct Job {
    PictureRequest request;
    std::promise<Picture> result;
  };
  auto jobs = std::make_shared<std::vector<Job>>();
  for (const PictureRequest& r : requests) {
    Key key{r.path, r.width, r.height};
    if (pending_.count(key)) continue;
    jobs->push_back({r, {}});
    pending_[key] = jobs->back().result.get_future().share();
  }
  if (jobs->empty()) return;
  // The shared counter gives each index to one worker. With 3 jobs and 2 workers, 0, 1 and 2 are
  // loaded, then 3 and 4 end the loops.
  auto next = std::make_shared<std::atomic<size_t>>(0);
  for (int i = workerCount(jobs->size()); i > 0; --i)
    workers_.emplace_back([this, jobs, next] {
      for (size_t j; (j = next->fetch_add(1)) < jobs->size();) {
        Job& job = (*jobs)[j];
        job.result.set_value(loadNow(job.request.path, job.request.width, job.request.height));
      }
    });
}

Picture PictureLoader::load(const std::string& path, int width, int height) {
  if (auto it = pending_.find(Key{path, width, height}); it != pending_.end()) {
    Picture p = it->second.get();
    pending_.erase(it);
    return p;
  }
  return loadNow(path, width, height);
}

}  // namespace engine
