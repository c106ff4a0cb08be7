#!/usr/bin/env bash
# Measures the program as a user meets it, on a private X display of 1920 x 1080: the time
# from its start to its first window on the screen (wall and processor time), its resident
# memory once a game is on the board, and the processor ticks it takes in ten seconds while
# nobody touches it, first at the designed size and then full screen (F11).
#   scripts/measure.sh [RUNS]        (default 5; uses the sample list, a private settings folder)
#   HANGMAN_READ_ALOUD=1 scripts/measure.sh   the same with Read Aloud ticked
set -euo pipefail
runs=${1:-5}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${HANGMAN_BIN:-$root/build/bin/tamblor-hangman}
list=${HANGMAN_LIST:-$root/resources/WORDS.DAT}
work=$(mktemp -d)
display=:$((200 + RANDOM % 100))
Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
wm=""
trap 'kill $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
sleep 1
if command -v openbox >/dev/null; then
    DISPLAY=$display openbox >/dev/null 2>&1 &
    wm=$!
    sleep 0.5
fi

if [ -n "${HANGMAN_READ_ALOUD:-}" ]; then
    mkdir -p "$work/config/TamblorHangman"
    printf '[Settings]\r\nReadAloud=True\r\n' >"$work/config/TamblorHangman/Hangman.ini"
fi

now() { date +%s.%N; }
rss() { awk '/^VmRSS/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }
ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
idle() { # processor ticks taken over ten quiet seconds
    local before; before=$(ticks "$1"); sleep 10; echo $(( $(ticks "$1") - before ))
}

printf 'run  first-window-s  cpu-s  rss-MB  idle-ticks  rss-full-screen-MB  idle-ticks-full-screen\n'
for run in $(seq "$runs"); do
    # Every window the program maps shows up as a MapNotify of the root window.
    stdbuf -oL xev -display "$display" -root -event substructure >"$work/events" 2>/dev/null &
    xevpid=$!
    sleep 0.3
    start=$(now)
    XDG_CONFIG_HOME=$work/config DISPLAY=$display "$bin" "$list" >/dev/null 2>&1 &
    app=$!
    until grep -q '^MapNotify' "$work/events"; do sleep 0.002; done
    first=$(awk -v a="$(now)" -v b="$start" 'BEGIN { print a - b }')
    # Processor time to the first window, which a busy machine changes far less than the wall time.
    firstCpu=$(awk -v t="$(ticks $app)" -v hz="$(getconf CLK_TCK)" 'BEGIN { print t / hz }')
    kill $xevpid; wait $xevpid 2>/dev/null || true
    rm -f "$work/events"
    sleep 6 # the title page's three seconds, then the first game
    memory=$(rss $app); quiet=$(idle $app)
    if command -v xdotool >/dev/null; then
        window=$(DISPLAY=$display xdotool search --onlyvisible --name '^Tamblor Hangman$' | head -1)
        DISPLAY=$display xdotool windowactivate --sync "$window" key F11
        sleep 2
        fullMemory=$(rss $app); fullQuiet=$(idle $app)
    else
        fullMemory=-; fullQuiet=-
    fi
    printf '%3d  %14.3f  %5.2f  %6s  %10s  %18s  %22s\n' "$run" "$first" "$firstCpu" "$memory" "$quiet" "$fullMemory" "$fullQuiet"
    kill $app; wait $app 2>/dev/null || true
done
