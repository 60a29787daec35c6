#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UBSan) in
# build/fuzz and runs each (or the TARGETs named) for SECONDS (default 60)
# from its committed seeds: scripts/fuzz.sh [SECONDS [TARGET...]]
# Fails on any crash, broken promise, leak, input slower than 2 s or use of
# more than 1 GB. A failing input is left as build/fuzz/findings/<target>/crash-*:
# commit it under fuzz/regressions/<target>/ so the test suite replays it.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(plannerfile settings json holidays datetext)
bash scripts/deps.sh --fuzz
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DYEARWALL_FUZZ=ON \
  -DYEARWALL_TESTS=OFF ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} >/dev/null
cmake --build build/fuzz -j"$(nproc)" --target fuzzers

# The files the targets write go to memory when there is a tmpfs, and go
# away with the run even when a target stops on a finding.
TMPDIR="$(mktemp -d "$([ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/yearwall-fuzz.XXXXXX")"
export TMPDIR
trap 'rm -rf "$TMPDIR"' EXIT
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=()
for target in "${targets[@]}"; do
  findings="build/fuzz/findings/$target"
  work="build/fuzz/corpus/$target"   # grows during the run; the committed seeds stay as they are
  mkdir -p "$findings" "$work"
  dict=()
  [ -f "fuzz/$target.dict" ] && dict=(-dict="fuzz/$target.dict")
  echo "== $target: ${seconds}s"
  if ! "build/fuzz/bin/fuzz_$target" "$work" "fuzz/corpus/$target" "${dict[@]}" \
         -max_total_time="$seconds" -timeout=2 -rss_limit_mb=1024 -malloc_limit_mb=1024 -detect_leaks=1 \
         -artifact_prefix="$findings/" -print_final_stats=1 2>"build/fuzz/$target.log"; then
    tail -n 60 "build/fuzz/$target.log"
    failed+=("$target")
  fi
  grep -E "^stat::number_of_executed_units|^stat::peak_rss_mb|cov: .* ft: " "build/fuzz/$target.log" | tail -n 3 || true
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzzing failed: ${failed[*]} (inputs in build/fuzz/findings/)"
  exit 1
fi
echo "Fuzzing clean."
