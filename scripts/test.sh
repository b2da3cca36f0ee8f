#!/usr/bin/env bash
# Installs what is missing, checks the C++ files' format and that every picture is what the art
# scripts draw, builds the game and its tests, and runs the whole test suite with
# ctest: once in the normal build (warnings as errors) and once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then a short soak of autoplayed games in the sanitizer build; then the
# threads' tests under ThreadSanitizer; then the web version in headless Chromium. After the normal
# run, the build is installed into a temporary prefix and checked there (scripts/install_test.sh).
# Building the Debian package and installing it into a clean root is scripts/deb_test.sh, left out
# here: it needs root and the mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/check_format.sh
bash scripts/check_art.sh
jobs=$(nproc)

cmake --preset ci >/dev/null
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs" -LE soak
bash scripts/install_test.sh build

cmake --preset asan >/dev/null
cmake --build --preset asan -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest --preset asan -j "$jobs" -LE soak

bash scripts/soak.sh 10 build-asan

# The threads' tests (the advertising service's worker and the frame loop) under ThreadSanitizer:
# only the engine, the service and those tests are built so.
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
TSAN_OPTIONS=halt_on_error=1 build-tsan/tandleberry_thread_tests

# The web version in headless Chromium (its libraries are built once and cached).
bash scripts/web_test.sh
