#!/usr/bin/env bash
# Starts the program on a private X display, waits, and saves a picture of the screen.
#   scripts/screenshot.sh OUT.png SECONDS [SCALE] [-- program arguments...]
# SCALE (1 or 2) sets QT_SCALE_FACTOR, to look at the program at 100% and 200%.
set -euo pipefail
out=$1; wait=$2; scale=${3:-1}
shift 3 || shift $#
[ "${1:-}" = "--" ] && shift
root=$(cd "$(dirname "$0")/.." && pwd)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 $((1024 * scale))x$((768 * scale))x24 -nolisten tcp &
xvfb=$!
wm=""
trap 'kill $app $wm $xvfb 2>/dev/null || true' EXIT
sleep 1
# A window manager, when there is one, gives the windows their frames and title bars.
if command -v openbox >/dev/null; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
fi
DISPLAY=$display QT_SCALE_FACTOR=$scale "${HANGMAN_BIN:-$root/build/bin/tamblor-hangman}" "$@" &
app=$!
sleep "$wait"
# Optional: keys or clicks to send before the picture, e.g. SHOT_KEYS="Return a e"
if [ -n "${SHOT_KEYS:-}" ] && command -v xdotool >/dev/null; then
    for key in $SHOT_KEYS; do DISPLAY=$display xdotool key "$key"; sleep 0.4; done
fi
DISPLAY=$display import -window root "$out"
