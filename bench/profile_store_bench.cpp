// Latency of the profile store on a real file: each operation is timed on its own, so the figures are
// the median and the 99th percentile of single reads and writes, not an average over a batch.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/profile_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOps = 2000;
// Fewer keys than operations, so the loops come back to each key: operation 64 uses key 0 again.
constexpr int kKeys = 64;

// A fresh folder in the system's temp folder, removed afterwards.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "profile_store_bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so it needs the string's writable buffer. On failure
    // path_ stays empty, which the benchmarks check before opening a store.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload reports a failed removal through ec; a filesystem_error thrown from
    // a destructor would end the program.
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::vector<std::string> makeKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("level" + std::to_string(i) + ".best");
  return keys;
}

// Sorts the caller's samples in place, so their time order is lost. With no samples it sets no
// counters.
void reportLatency(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  // The index is rounded down, with no interpolation: for 2000 samples, 0.5 picks index 999 and
  // 0.99 picks index 1979.
  auto at = [&](double q) { return micros[static_cast<size_t>(q * static_cast<double>(micros.size() - 1))]; };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

void BM_ProfileWriteInt(benchmark::State& state) {
  TempFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temp folder");
    return;
  }
  // Declared after folder, so it is destroyed first, before the folder and its file are removed.
  engine::ProfileStore store((folder.path() / "profile.db").string());
  const std::vector<std::string> keys = makeKeys();
  std::vector<double> micros;
  micros.reserve(kOps);
  int i = 0;
  for (auto _ : state) {
    // The first 64 writes use new keys; later ones replace a value with a different one, as key 0
    // gets 0, then 64, then 128.
    const std::string& key = keys[static_cast<size_t>(i % kKeys)];
    auto start = std::chrono::steady_clock::now();
    store.setInt(key, i);
    auto stop = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    ++i;
  }
  reportLatency(state, micros);
}
// The fixed iteration count matches the reserve, so storing samples never regrows the vector.
BENCHMARK(BM_ProfileWriteInt)->Iterations(kOps)->Unit(benchmark::kMicrosecond);

void BM_ProfileReadInt(benchmark::State& state) {
  TempFolder folder;
  if (folder.path().empty()) {
    state.SkipWithError("no temp folder");
    return;
  }
  engine::ProfileStore store((folder.path() / "profile.db").string());
  const std::vector<std::string> keys = makeKeys();
  // Every key is stored before timing starts, so each timed read asks for one that was written.
  for (int k = 0; k < kKeys; ++k) store.setInt(keys[static_cast<size_t>(k)], k);
  std::vector<double> micros;
  micros.reserve(kOps);
  int i = 0;
  int64_t sum = 0;
  for (auto _ : state) {
    const std::string& key = keys[static_cast<size_t>(i % kKeys)];
    auto start = std::chrono::steady_clock::now();
    sum += store.getInt(key);
    auto stop = std::chrono::steady_clock::now();
    micros.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
    ++i;
  }
  // Keeps the sum, and so the values read, from being optimised away as unused.
  benchmark::DoNotOptimize(sum);
  reportLatency(state, micros);
}
BENCHMARK(BM_ProfileReadInt)->Iterations(kOps)->Unit(benchmark::kMicrosecond);

}  // namespace
