#!/usr/bin/env bash
# One frame of the play scene on the software renderer against the bare SDL program drawing as many
# pictures (bench/bare), at 1280x720, 1920x1080 and 3840x2160, with the ratio of each pair.
#   bench/draw_ratio.sh [build-dir]
set -euo pipefail
build=${1:-build}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
# Pinned to one core, the two sides measured in the same run.
XDG_CACHE_HOME="${XDG_CACHE_HOME:-$(mktemp -d)}" taskset -c "${BENCH_CPU:-2}" "$build/tandleberry_bench" \
  --benchmark_filter='BM_Draw(PlayScene|Bare)' --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$out"
python3 - "$out" <<'PY'
import json, sys
runs = {b["run_name"]: b for b in json.load(open(sys.argv[1]))["benchmarks"] if b.get("aggregate_name") == "median"}
print(f"{'size':>10}  {'play scene':>11}  {'bare SDL':>9}  ratio  allocations per frame")
for size in ("1280/720", "1920/1080", "3840/2160"):
    game, bare = runs[f"BM_DrawPlayScene/{size}"], runs[f"BM_DrawBare/{size}"]
    print(f"{size.replace('/', 'x'):>10}  {game['real_time']:8.2f} ms  {bare['real_time']:6.2f} ms  "
          f"{game['real_time'] / bare['real_time']:.2f}  {game['allocs_per_frame']:.3f}")
PY
