#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) into build-fuzz/ and runs each for SECONDS
# seconds (default 60), starting from its seed folder. Findings (crash-*,
# leak-*, timeout-* files) are left in build-fuzz/findings/<target>/.
# Exits non-zero when any target found something.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
build="${WABO_FUZZ_BUILD:-$root/build-fuzz}"
bash "$root/scripts/deps.sh"
if ! command -v clang++ >/dev/null 2>&1; then
  SUDO=""; [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get install -y -qq --no-install-recommends clang >/dev/null
fi
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer -g -O1"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DWABO_FUZZ=ON -DBUILD_TESTING=OFF \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ "${launcher[@]}" \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "${WABO_JOBS:-$(nproc)}"

export QT_QPA_PLATFORM=offscreen
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# Qt's own allocations at exit are not ours to chase.
export ASAN_OPTIONS="detect_leaks=0"
failed=0
for target in "$build"/fuzz/fuzz_*; do
  name="$(basename "$target")"; reader="${name#fuzz_}"
  work="$build/findings/$reader"; corpus="$build/corpus/$reader"
  rm -rf "$work"; mkdir -p "$work" "$corpus"
  cp -n "$root/fuzz/corpus/$reader/"* "$corpus/" 2>/dev/null || true
  echo "== $reader ($seconds s)"
  if ! (cd "$work" && "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
        -print_final_stats=1 "$corpus" >"$work/log.txt" 2>&1); then
    echo "   Fund in $reader: siehe $work" >&2
    tail -n 30 "$work/log.txt" >&2
    failed=1
  else
    grep -E "stat::number_of_executed_units" "$work/log.txt" | sed 's/^/   /' || true
  fi
done
exit "$failed"
