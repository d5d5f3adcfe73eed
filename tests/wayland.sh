#!/usr/bin/env bash
# The main window's place in a Wayland session: a headless Weston of its
# own, with X11 beside it (XWayland) or without.
#   1. The program says which platform it runs on: Qt's X11 one where the
#      session offers X11 (its main window is then on the X display), else
#      Wayland.
#   2. A first run stores the designed place, left 399 and top 29.
#   3. Five starts and closes keep the stored place and height exactly;
#      so do two starts with the place an X11 session left.
#   4. Wayland alone: the placement choices of the settings screen store
#      their place for the next X11 session.
#   wayland.sh PROGRAM APPEARANCE-TEST [--xwayland]
set -euo pipefail
program=$1
appearance_test=$2
xwayland=${3:-}
. "$(dirname "$0")/x11.sh"
fail() { echo "FAIL: $*"; exit 1; }
command -v weston >/dev/null || fail "weston is missing: run scripts/setup.sh --tests"
work=$(mktemp -d)
compositor=""
trap '[ -n "$compositor" ] && kill "$compositor" 2>/dev/null && wait "$compositor" 2>/dev/null; rm -rf "$work"' EXIT

# The compositor's socket lives in a runtime folder only its user may enter.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=kalkort-test
# The session the program starts in: no platform chosen by the user.
unset QT_QPA_PLATFORM DISPLAY
weston --backend=headless-backend.so --width=1280 --height=1024 --socket="$socket" --no-config --idle-time=0 \
  ${xwayland:+--xwayland} --log="$work/weston.log" &
compositor=$!
for _ in $(seq 1 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.05; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { cat "$work/weston.log"; fail "Weston did not start"; }
export WAYLAND_DISPLAY=$socket XDG_SESSION_TYPE=wayland
if [ -n "$xwayland" ]; then
  for _ in $(seq 1 100); do grep -q "xserver listening on display" "$work/weston.log" && break; sleep 0.05; done
  DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1)
  [ -n "$DISPLAY" ] || { cat "$work/weston.log"; fail "no XWayland"; }
  export DISPLAY
  expected="platform xcb (the program's choice)"
else
  expected="platform wayland (Qt's choice)"
fi
echo "Weston on $WAYLAND_DISPLAY${DISPLAY:+, XWayland on $DISPLAY}"

export XDG_CONFIG_HOME="$work/config"
store="$XDG_CONFIG_HOME/kalkort/kalkort.conf"
title="Калькорт 1.6.1 Pro"

# The stored place and height: "left top height".
stored() {
  awk -F= '$1 == "FormLeft1.6.1Pro" {l = $2} $1 == "FormTop1.6.1Pro" {t = $2}
    $1 == "Form1.Heigh1.6.1Pro" {h = $2} END {print l, t, h}' "$store"
}

# start: starts the program, waits until its main window is on the screen
# and checks the platform it says it runs on; sets pid.
start() {
  : >"$work/program.log"
  QT_LOGGING_RULES="kalkort.platform.info=true" "$program" 2>"$work/program.log" &
  pid=$!
  for _ in $(seq 1 100); do grep -q "main window on the screen" "$work/program.log" && break; sleep 0.05; done
  grep -q "main window on the screen" "$work/program.log" || { kill -9 "$pid"; cat "$work/program.log"; fail "no main window"; }
  grep -qxF "kalkort.platform: $expected" "$work/program.log" ||
    { kill -9 "$pid"; cat "$work/program.log"; fail "expected \"$expected\""; }
  if [ -n "$xwayland" ]; then
    wait_for_window "$title" >/dev/null || { kill -9 "$pid"; fail "the main window is not on the X display"; }
  fi
}

echo "== first run: $expected"
start
stop "$pid" || fail "unclean exit"
first=$(stored)
echo "stored $first"
read -r left top _ <<<"$first"
[ "$left $top" = "399 29" ] || fail "a first run stored the place $left $top"

echo "== five starts and closes"
for run in 1 2 3 4 5; do
  start
  stop "$pid" || fail "unclean exit"
  echo "run $run: stored $(stored)"
  [ "$(stored)" = "$first" ] || fail "the store changed: $first, then $(stored)"
done

echo "== the place an X11 session left"
sed -i 's/^FormLeft1.6.1Pro=.*/FormLeft1.6.1Pro=500/; s/^FormTop1.6.1Pro=.*/FormTop1.6.1Pro=100/;
        s/^Form1.Heigh1.6.1Pro=.*/Form1.Heigh1.6.1Pro=663/' "$store"
for run in 1 2; do
  start
  stop "$pid" || fail "unclean exit"
  echo "run $run: stored $(stored)"
  [ "$(stored)" = "500 100 663" ] || fail "the store changed: 500 100 663, then $(stored)"
done

if [ -z "$xwayland" ]; then
  echo "== placement choices"
  "$appearance_test" mainWindowPlacement || fail "placement choices"
fi
echo "all passed"
