#!/usr/bin/env bash
# Retakes the help's pictures (resources/help/images) from the running program: the Welcome
# chooser, a game with right and wrong guesses, a hint, the word list editor, the Word
# Transfer window, and the board full screen on a 1920 x 1080 projector with its win screen.
# Needs Xvfb, openbox, xdotool, xwininfo and ImageMagick's import and convert.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${HANGMAN_BIN:-$root/build/bin/tamblor-hangman}
out=$root/resources/help/images

# The lists lie in a folder of word lists, as a teacher keeps them; the path shows on the
# status line, so it is a short one when it can be.
home=/tmp/teacher
mkdir "$home" 2>/dev/null || home=$(mktemp -d /tmp/teacher.XXXXXX)
lists="$home/Word lists"
mkdir -p "$lists"
cp "$root/resources/WORDS.DAT" "$lists/WORDS.DAT"
definition() { grep -a -A1 "^\"$1\"" "$root/resources/WORDS.DAT" | tail -1 | tr -d '\r'; }
# A list of one word, twice (a game needs two entries), so that the pictures show known guesses.
butterfly=$(definition butterfly)
printf '9\r\n%d\r\n2\r\n"butterfly"\r\n%s\r\n"butterfly"\r\n%s\r\n' \
    $(( ${#butterfly} - 2 )) "$butterfly" "$butterfly" >"$lists/INSECTS.DAT"
# A short list of its own for the Word Transfer window's destination.
{
    printf '7\r\n99\r\n4\r\n'
    for word in acorn daisy rainbow tulip; do printf '"%s"\r\n%s\r\n' $word "$(definition $word)"; done
} >"$lists/SPRING.DAT"

cfg=""
app=""
wm=""
xv=""
cleanup() {
    [ -n "$app" ] && kill $app 2>/dev/null
    [ -n "$wm" ] && kill $wm 2>/dev/null
    [ -n "$xv" ] && kill $xv 2>/dev/null
    rm -rf "$home" ${cfg:+"$cfg"}
}
trap cleanup EXIT

# screen WIDTH HEIGHT: a fresh private X display with a window manager.
screen() {
    [ -n "$wm" ] && kill $wm && wait $wm 2>/dev/null
    [ -n "$xv" ] && kill $xv && wait $xv 2>/dev/null
    export DISPLAY=:$((400 + RANDOM % 100))
    Xvfb $DISPLAY -screen 0 "$1x$2x24" -nolisten tcp >/dev/null 2>&1 & xv=$!
    sleep 1
    openbox >/dev/null 2>&1 & wm=$!
    sleep 0.5
}
# start [SETTINGS] [LIST]: the program with a fresh settings folder holding SETTINGS.
start() {
    cfg=$(mktemp -d)
    mkdir -p "$cfg/TamblorHangman"
    printf '%b' "${1:-}" >"$cfg/TamblorHangman/Hangman.ini"
    if [ -n "${2:-}" ]; then
        XDG_CONFIG_HOME=$cfg "$bin" "$2" >/dev/null 2>&1 & app=$!
    else
        XDG_CONFIG_HOME=$cfg "$bin" >/dev/null 2>&1 & app=$!
    fi
    sleep 0.5
    # A key skips the title page.
    xdotool search --sync --onlyvisible --pid $app >/dev/null 2>&1
    xdotool key space
    sleep 1.5
}
stop() {
    kill $app; wait $app 2>/dev/null; app=""
    rm -rf "$cfg"; cfg=""
}
visible() { xdotool search --onlyvisible --name "$1" | head -1; }
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }
# shot WINDOW FILE: the window with its frame as it is on the screen, the dialogs above it included.
shot() {
    local geometry frame
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
    import -window root -crop "$geometry" +repage -depth 8 "$2"
}

screen 1024 768

# The Welcome chooser of a first start.
start
shot "$(visible '^Tamblor Hangman$')" "$out/welcome.png"
stop

# A game: three letters found, three missed.
start "[Files]\nWords=$lists/INSECTS.DAT\n"
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync "$main"
keys e a t s r o
sleep 0.5
shot "$main" "$out/game.png"

# Two more misses bring up the hint button (threshold 5); Space presses it.
stop
start "[Settings]\nGuesses=5\n" "$lists/INSECTS.DAT"
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync "$main"
keys e t a s o i n
sleep 0.5
keys space
sleep 1
shot "$main" "$out/hint.png"
stop

# The word list editor over the sample list, from Edit > Edit Word List.
start "" "$lists/WORDS.DAT"
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync "$main"
keys alt+e Return
sleep 1.5
editor=$(visible '^Word List Editor$')
keys Down Down
sleep 0.5
shot "$editor" "$out/editor.png"
stop

# The Word Transfer window from Create New Word List, onto the existing spring list.
start "" "$lists/WORDS.DAT"
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync "$main"
keys alt+g Return
sleep 1
keys alt+t Return
sleep 1.5
xdotool type --delay 50 "$lists/SPRING.DAT"
keys Return
sleep 1
keys Return # "... already exists. Opening existing file."
sleep 1.5
shot "$(visible '^Word Transfer$')" "$out/transfer.png"
stop

# Full screen on a 1920 x 1080 projector, a word just found.
screen 1920 1080
start "" "$lists/INSECTS.DAT"
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync "$main"
keys F11
sleep 1
keys a e t r b u f l y
sleep 3.5
import -window root -resize 50% -depth 8 "$out/fullscreen.png"
stop
