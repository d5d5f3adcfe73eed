#!/usr/bin/env bash
# Builds the program and its tests with AddressSanitizer and
# UndefinedBehaviorSanitizer into build-sanitize/ and runs every test under
# them, on a virtual X server. Any report of either fails the run, a leak
# included (but for those of system libraries that scripts/lsan.supp lists),
# whether or not the test that met it noticed.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-sanitize"

launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j2

# The GL driver stays loaded to the end (see the file), so that its memory
# is not taken for leaked; being preloaded, it comes before the sanitizers'
# runtime, which is told not to mind.
cc -shared -fPIC -O2 -o "$build/keep_gl_driver.so" "$root/scripts/keep_gl_driver.c" -ldl

# Every process writes what AddressSanitizer and LeakSanitizer find to a
# file of its own there. UndefinedBehaviorSanitizer writes to the standard
# error, which the tests' log keeps, and ends the process.
reports="$build/sanitizer-reports"
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/asan:detect_leaks=1:halt_on_error=1:verify_asan_link_order=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
status=0
xvfb-run -a -s "-screen 0 1280x1024x24" env LD_PRELOAD="$build/keep_gl_driver.so" \
  ctest --test-dir "$build" --output-on-failure --timeout 600 || status=$?
log="$build/Testing/Temporary/LastTest.log"
if compgen -G "$reports/*" >/dev/null || grep -q -E 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$log"; then
  cat "$reports"/* 2>/dev/null || true
  grep -E -A20 'runtime error:|ERROR: [A-Za-z]+Sanitizer' "$log" || true
  echo "the sanitizers reported faults"
  exit 1
fi
[ "$status" -eq 0 ] && echo "the sanitized tests passed with no report"
exit "$status"
