# Sourced by the benchmarks. own_display <folder>: starts a virtual X server
# of its own (Xvfb picks a free number and tells it) and waits until it
# answers; sets `display` and `xvfb` (its process). usual_store <folder>:
# a settings store under <folder>/kalkort that holds what a first run leaves,
# for a usual start.
own_display() {
  Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp >"$1/display" 2>/dev/null &
  xvfb=$!
  for _ in $(seq 1 100); do [ -s "$1/display" ] && break; sleep 0.05; done
  display=:$(head -n 1 "$1/display")
  for _ in $(seq 1 100); do DISPLAY=$display xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
}

usual_store() {
  mkdir -p "$1/kalkort"
  printf '%s\n' FormTop1.6.1Pro=29 FormLeft1.6.1Pro=399 TrackPosition1.6.1Pro=1 PhonSvoi1.6.1Pro=0 \
    FormGlMen1.6.1Pro=0 FormPlo1.6.1Pro=1 FormPer1.6.1Pro=1 FormReZad1.6.1Pro=0 FormRaz1.6.1Pro=0 \
    FormOb1.6.1Pro=0 Form1.Heigh1.6.1Pro=637 Strech1.6.1Pro=1 > "$1/kalkort/kalkort.conf"
}
