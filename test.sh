#!/usr/bin/env bash
# Install what is missing, build, and run every test under a virtual X server.
#   ./test.sh             the whole check, as CI runs it: the format, the fuzz
#                         targets, every test, then every test again built with
#                         AddressSanitizer and UndefinedBehaviorSanitizer
#   ./test.sh --sanitize  only that last step (scripts/sanitize.sh)
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" = "--sanitize" ]; then
  "$root/scripts/setup.sh" --tests --no-build
  exec "$root/scripts/sanitize.sh"
fi
"$root/scripts/setup.sh" --tests
"$root/scripts/format.sh" --check
"$root/scripts/fuzz.sh"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir "$root/build" --output-on-failure --timeout 300
"$root/scripts/sanitize.sh"
