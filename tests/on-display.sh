#!/usr/bin/env bash
# Runs a window test program on a virtual X display of its own (Xvfb, with openbox as its
# window manager unless QUADROLIX_TEST_WM=none), so that tests of the pointer, focus and
# activation need no desktop, share no display and leave nothing running. Listing a program's
# tests needs no display: that runs on Qt's offscreen platform.
set -u
for arg in "$@"; do
  if [ "$arg" = --gtest_list_tests ]; then
    QT_QPA_PLATFORM=offscreen exec "$@"
  fi
done

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  for pid in $wm $xvfb; do
    kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

# Poll for a condition for at most five seconds (the server and the window manager start in a
# fraction of that).
wait_for() {
  local i
  for ((i = 0; i < 250; i++)); do
    eval "$1" && return 0
    sleep 0.02
  done
  return 1
}

# -displayfd: the server picks a free display itself and writes its number once it is ready.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
if ! wait_for '[ -s "$work/display" ] || ! kill -0 $xvfb 2>/dev/null' || [ ! -s "$work/display" ]; then
  echo "on-display: no virtual display could be started" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

if [ "${QUADROLIX_TEST_WM:-openbox}" != none ]; then
  # openbox runs its start-up command once it manages the screen.
  XDG_CONFIG_HOME="$work" XDG_CACHE_HOME="$work" XDG_DATA_HOME="$work" \
    openbox --startup "touch $work/wm-ready" >"$work/wm.log" 2>&1 &
  wm=$!
  if ! wait_for '[ -e "$work/wm-ready" ] || ! kill -0 $wm 2>/dev/null' || [ ! -e "$work/wm-ready" ]; then
    echo "on-display: the window manager did not start" >&2
    cat "$work/wm.log" >&2
    exit 1
  fi
fi

"$@"
