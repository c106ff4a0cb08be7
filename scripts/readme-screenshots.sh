#!/usr/bin/env bash
# Retakes the README's screenshots (docs/screenshots): the title page, the Welcome chooser, a
# game with its hint, a generated arithmetic list guessed and won, and the board full screen
# on a 1920 x 1080 screen, Greek, Russian and Polish lists guessed on the keyboard, and a
# German and a Greek teacher's windows (the game on the sample list of their language, an
# end screen, the editor and the Word Transfer window). Needs Xvfb, openbox, xdotool,
# xwininfo and ImageMagick's import.
# The game picks its word at random: look at every picture retaken, and at the README's
# descriptions of them.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${HANGMAN_BIN:-$root/build/bin/tamblor-hangman}
tool=$(dirname "$bin")/hangman-wordlist
out=$root/docs/screenshots
# The lists lie where a teacher keeps them, so that the status line shows a teacher's path:
# the Documents folder of a home folder made for the pictures (SHOT_HOME, /home/teacher by
# default). It is made here, and removed again, only when it is not there already.
home=${SHOT_HOME:-/home/teacher}
made_home=""
if [ ! -e "$home" ]; then
    mkdir -p "$home" || { echo "readme-screenshots.sh: cannot make $home (set SHOT_HOME)" >&2; exit 1; }
    made_home=yes
fi
export HOME=$home
# The program in English, whatever the desktop's language, except where a picture shows another.
export LANGUAGE=en
lists=$home/Documents
mkdir -p "$lists/Classroom"
# A list of one toy, twice (a game needs two entries).
list=$lists/Classroom/TOYS.DAT
definition=$(grep -a -A1 '^"jack-in-the-box"' "$root/resources/WORDS.DAT" | tail -1 | tr -d '\r')
printf '15\r\n%d\r\n2\r\n"jack-in-the-box"\r\n%s\r\n"jack-in-the-box"\r\n%s\r\n' \
    $(( ${#definition} - 2 )) "$definition" "$definition" >"$list"
trap 'rm -f "$list" "$lists/Classroom/TIMES.DAT" "$lists"/Classroom/{greek,russian,polish}.DAT "$home"/{WORDS-de,WORDS-el,klasse3,τάξη3}.DAT
      rmdir "$lists/Classroom" "$lists" 2>/dev/null; [ -n "$made_home" ] && rm -rf "$home"' EXIT
d=:$((400 + RANDOM % 100))
Xvfb $d -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & xv=$!
sleep 1
DISPLAY=$d openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
export DISPLAY=$d
visible() { xdotool search --onlyvisible --name "$1" | head -1; }
# The window with its frame as it is on the screen, the dialogs above it included.
shot() {
    local geometry frame
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
    import -window root -crop "$geometry" +repage "$2"
}

# The title page, then the Welcome chooser of a first start.
cfg=$(mktemp -d)
XDG_CONFIG_HOME=$cfg $bin >/dev/null 2>&1 & app=$!
title=""
for _ in $(seq 30); do
    sleep 0.1
    title=$(xdotool search --onlyvisible --pid $app 2>/dev/null | head -1)
    [ -n "$title" ] && break
done
sleep 0.5
import -window "$title" $out/title-page.png
sleep 4
shot "$(visible '^Tamblor Hangman$')" $out/welcome.png
kill $app; wait $app 2>/dev/null; rm -rf $cfg

# A game: three letters found, five misses bring up the hint button (threshold 5), and its hint.
cfg=$(mktemp -d); mkdir -p $cfg/TamblorHangman
printf '[Settings]\nGuesses=5\n' > $cfg/TamblorHangman/Hangman.ini
XDG_CONFIG_HOME=$cfg $bin "$list" >/dev/null 2>&1 & app=$!
sleep 5
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync $main
for k in e t i z q u m w; do xdotool key $k; sleep 0.3; done
sleep 0.5
xdotool key space
sleep 1.5
shot "$main" $out/game-hint.png
kill $app; wait $app 2>/dev/null; rm -rf $cfg

# A generated arithmetic list: two problems drawn with a fixed seed, both with the answer
# 72. Two wrong digits and the 7 (the first miss brings up the hint button, threshold 9
# here), then the 2 wins the game.
sums=$lists/Classroom/TIMES.DAT
"$tool" arithmetic --multiplication --random 2 --from 2 --to 9 --seed 281 "$sums" >/dev/null
cfg=$(mktemp -d); mkdir -p $cfg/TamblorHangman
printf '[Settings]\nGuesses=9\n' > $cfg/TamblorHangman/Hangman.ini
XDG_CONFIG_HOME=$cfg $bin "$sums" >/dev/null 2>&1 & app=$!
sleep 5
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync $main
for k in 5 3 7; do xdotool key $k; sleep 0.3; done
sleep 1
shot "$main" $out/arithmetic-guessing.png
xdotool key 2
sleep 3
shot "$main" $out/arithmetic-won.png
kill $app; wait $app 2>/dev/null; rm -rf $cfg

# Lists in other alphabets: their letters typed as a keyboard of that alphabet types them.
for alphabet in greek:αοισκ russian:оаклст polish:ołażcę; do
    name=${alphabet%%:*}
    letters=${alphabet#*:}
    cfg=$(mktemp -d)
    cp "$root/tests/shell/data/alphabets/$name.DAT" "$lists/Classroom/$name.DAT"
    XDG_CONFIG_HOME=$cfg $bin "$lists/Classroom/$name.DAT" >/dev/null 2>&1 & app=$!
    sleep 5
    main=$(visible '^Tamblor Hangman$')
    xdotool windowactivate --sync $main
    for ((i = 0; i < ${#letters}; i++)); do xdotool type --delay 250 "${letters:i:1}"; sleep 1; done
    sleep 1
    shot "$main" $out/alphabet-$name.png
    kill $app; wait $app 2>/dev/null; rm -rf $cfg
done

# A German and a Greek teacher: the program in their language (as the desktop's language
# sets it), the sample list of that language, the editor and the Word Transfer window. The
# lists lie in the home folder: the editor and the Word Transfer window show a path of no
# more than about 30 letters whole.
# Windows are found by the program's process, not by captions, which are translated; the
# menus are opened with F10 and the arrow keys, which every language shares (an item is
# chosen in a menu that the arrow keys opened).
# start_teacher LANGUAGE LIST: the program in LANGUAGE on LIST, past its title page.
start_teacher() {
    cfg=$(mktemp -d)
    LANGUAGE=$1 XDG_CONFIG_HOME=$cfg $bin "$2" >/dev/null 2>&1 & app=$!
    sleep 5
    main=$(xdotool search --onlyvisible --pid $app --name '^Tamblor Hangman$' | head -1)
    xdotool windowactivate --sync $main
}
stop_teacher() { kill $app; wait $app 2>/dev/null; rm -rf $cfg; }
# The newest window of the program besides its main window (empty when none came up).
other() { xdotool search --onlyvisible --pid $app --name . | grep -vx "$main" | tail -1; }
# Letters typed one by one. xdotool types a letter the keyboard lacks (Greek, Cyrillic, ö) on a
# spare key it binds for the moment; the key stays bound a while (--delay), long enough for the
# program to read the new binding, which it otherwise may miss, and with it the letter.
typed() { local i; for ((i = 0; i < ${#1}; i++)); do xdotool type --delay 250 "${1:i:1}"; sleep 1; done; }
# Per language: letters that most words of the sample list hold, letters that few hold (a
# lost game after ten of them), and the name of the new list the Word Transfer window fills
# (typed into the file dialog: small letters, which xdotool types in every alphabet).
for teacher in de:enrai:qxyjöüßvpwfkzcom:klasse3 el:αοιετ:ψξζφβγθχδμπκλνρ:τάξη3; do
    IFS=: read -r language common rare new <<<"$teacher"
    name=$( [ $language = de ] && echo german || echo greek)
    sample=$home/WORDS-$language.DAT
    cp "$root/resources/lists/WORDS-$language.DAT" "$sample"
    grep -v '^#' "$root/resources/lists/words-$language.tsv" | sed -n '4p;11p;18p;25p' >"$home/$new.tsv"
    "$tool" import "$home/$new.tsv" "$home/$new.DAT" >/dev/null
    rm "$home/$new.tsv"

    # The game on the sample list, five of the commonest letters guessed.
    start_teacher $language "$sample"
    typed "$common"
    sleep 1
    shot "$main" $out/$name-game.png
    stop_teacher

    # An end screen: a word of the sample list and the letters few words hold, until the
    # gallows is complete (or, rarely, the word is found).
    start_teacher $language "$sample"
    for ((i = 0; i < ${#rare}; i++)); do
        xdotool type --delay 250 "${rare:i:1}"; sleep 1
        end=$(other)
        [ -n "$end" ] && break
    done
    sleep 3
    end=$(other)
    [ -n "$end" ] && shot "$end" $out/$name-end-screen.png
    stop_teacher

    # The editor over the sample list, from the Edit menu's first item; Tab leaves the
    # Language box for the search field, whose arrow keys choose a word.
    start_teacher $language "$sample"
    for k in F10 Right Return; do xdotool key $k; sleep 0.3; done
    sleep 1.5
    editor=$(other)
    for k in Tab Down Down Down; do xdotool key $k; sleep 0.3; done
    sleep 0.5
    [ -n "$editor" ] && shot "$editor" $out/$name-editor.png
    stop_teacher

    # The Word Transfer window, from the Game menu's first item (Create New Word List) by
    # transferring words, onto a list of the teacher's that already holds words.
    start_teacher $language "$sample"
    for k in F10 Right Left Return; do xdotool key $k; sleep 0.3; done
    sleep 1
    for k in Down Return; do xdotool key $k; sleep 0.3; done
    sleep 1.5
    xdotool type --delay 250 "$home/$new.DAT"
    xdotool key Return
    sleep 1
    xdotool key Return # "... already exists. Opening existing file."
    sleep 1.5
    transfer=$(other)
    [ -n "$transfer" ] && shot "$transfer" $out/$name-transfer.png
    stop_teacher
done
kill $wm $xv

# Full screen on a 1920 x 1080 screen, as a class sees it on a projector.
d=:$((400 + RANDOM % 100))
Xvfb $d -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 & xv=$!
sleep 1
DISPLAY=$d openbox >/dev/null 2>&1 & wm=$!
sleep 0.5
export DISPLAY=$d
cfg=$(mktemp -d)
XDG_CONFIG_HOME=$cfg $bin "$list" >/dev/null 2>&1 & app=$!
sleep 5
main=$(visible '^Tamblor Hangman$')
xdotool windowactivate --sync $main
xdotool key F11
sleep 1
for k in e t i z q u c; do xdotool key $k; sleep 0.3; done
sleep 1
import -window root -resize 50% -depth 8 $out/full-screen.png
kill $app; wait $app 2>/dev/null; rm -rf $cfg
kill $wm $xv
