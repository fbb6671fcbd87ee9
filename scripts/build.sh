#!/usr/bin/env bash
# Configures and builds Wabo into build/ (or $WABO_BUILD). Used by run.sh and test.sh.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${WABO_BUILD:-$root/build}"
jobs="${WABO_JOBS:-$(nproc)}"
# ccache, where installed, lets several checkouts share compiled objects.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_BASEDIR="$root"
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >/dev/null
fi
# Sources are collected by glob. When files come or go, configure again and
# let moc/uic look at every file anew (their stamps do not notice new headers).
list="$(cd "$root" && find src tests app tools resources fuzz -type f | sort | md5sum | cut -d' ' -f1)"
if [ "$(cat "$build/.wabo-files" 2>/dev/null)" != "$list" ]; then
  cmake -S "$root" -B "$build" "${launcher[@]}" >/dev/null
  rm -f "$build"/*_autogen/timestamp "$build"/tests/*_autogen/timestamp
  echo "$list" > "$build/.wabo-files"
fi
cmake --build "$build" -j "$jobs"
# uic refreshes a changed form's header while ninja runs, after ninja has
# chosen what to compile; a second pass compiles what includes it (and is
# a quick no-op otherwise).
cmake --build "$build" -j "$jobs"
