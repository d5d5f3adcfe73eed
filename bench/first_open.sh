#!/usr/bin/env bash
# How long each screen takes to open the first time, against the second time:
# every item of the main window that opens a screen is opened in a fresh
# program (the program's own start-up, then a pause as a user's), closed and
# opened again. Beside it, in the same run, a bare Qt window that is one
# QOpenGLWidget of the model view's size, shown the first and second time:
# the baseline of the solids. Both on fresh virtual X servers, with Mesa's
# software renderer and an empty shader cache, RUNS times; medians.
# Aims: every screen's first opening within 50 ms of its second; the first
# solid screen opened within 1.2 times the bare QOpenGLWidget's first showing.
# For the solids also the first model drawn, a moment after the first opening.
#   bench/first_open.sh [build dir]      RUNS (5) and PAUSE_SECONDS (2) from the environment
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
runs=${RUNS:-5}
pause=${PAUSE_SECONDS:-2}
. "$root/bench/display.sh"

cmake --build "$build" -j2 --target bench_first_open bench_bare_glwidget >/dev/null

# measure <program>: its output on a fresh X server, with a fresh settings
# store that holds what a first run leaves and an empty cache
measure() {
  local program=$1 work display xvfb
  work=$(mktemp -d)
  own_display "$work"
  usual_store "$work/config"
  mkdir -p "$work/cache"
  DISPLAY=$display XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache LIBGL_ALWAYS_SOFTWARE=1 \
    "$program" "$pause" 2>/dev/null || { echo "$program failed" >&2; kill "$xvfb"; exit 1; }
  kill "$xvfb"; wait "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}

results=$(mktemp)
trap 'rm -f "$results"' EXIT
for i in $(seq 1 "$runs"); do
  measure "$build/bench/bench_bare_glwidget" | sed "s/^/$i\t/" >>"$results"
  measure "$build/bench/bench_first_open" | sed "s/^/$i\t/" >>"$results"
  echo "run $i of $runs done" >&2
done

# The medians per line, in the order of the first run; then the aims.
awk -F '\t' '
  function median(list,   n, v, i, j, t) {
    n = split(list, v, " ")
    for (i = 2; i <= n; i++) for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) { t = v[j]; v[j] = v[j - 1]; v[j - 1] = t }
    return (n % 2) ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  !($2 in first) { order[++count] = $2 }
  { first[$2] = first[$2] " " $3; second[$2] = second[$2] " " $4; model[$2] = model[$2] " " ($5 == "" ? -1 : $5) }
  END {
    solids = "|Конус|Усечённый конус|Цилиндр|Сфера|Пирамида|Усечённая пирамида|Призма|"
    printf "%10s %10s %10s %10s  %s\n", "first ms", "second ms", "more ms", "model ms", "screen"
    worst = -1e9
    for (k = 1; k <= count; k++) {
      name = order[k]; f = median(first[name]); s = median(second[name]); m = median(model[name])
      printf "%10.1f %10.1f %10.1f %10s  %s\n", f, s, f - s, (m < 0 ? "" : sprintf("%.1f", m)), name
      if (name == "bare QOpenGLWidget") { bare = f; continue }
      if (f - s > worst) { worst = f - s; worstName = name }
      if (firstSolid == "" && index(solids, "|" name "|")) { firstSolid = name; solidFirst = f; solidModel = m }
    }
    printf "largest first opening over the second: %.1f ms, %s (aim 50 or less)\n", worst, worstName
    printf "first solid (%s) over the bare QOpenGLWidget first shown: %.2f (aim 1.20 or less)\n", firstSolid, solidFirst / bare
    printf "its first model drawn in %.1f ms\n", solidModel
  }' "$results"
