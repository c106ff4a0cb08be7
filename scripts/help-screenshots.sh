#!/usr/bin/env bash
# Retakes the help's pictures from the running program, in each language of the help: the
# Welcome chooser, a game with right and wrong guesses, a hint, the word list editor, the
# Word Transfer window, and the board full screen on a 1920 x 1080 projector with its win
# screen. The program runs in the language of the pictures and plays that language's sample
# list, so a German page shows German menus and German words.
#
#   scripts/help-screenshots.sh [LANGUAGE...]
#
# LANGUAGE is "en" (the English pictures, resources/help/images) or a language of the help
# (de, el, ...: resources/help/<language>/images); with none, every one of them. Every
# picture shows text, so every language has all of them: the help bundle of a language falls
# back to the English picture only where the language has none.
# Needs Xvfb, openbox, xdotool, xwininfo, python3, ImageMagick's import and convert, and
# pngquant, which stores the pictures with a palette at a fraction of their size.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${HANGMAN_BIN:-$root/build/bin/tamblor-hangman}
tool=$(dirname "$bin")/hangman-wordlist
for needed in Xvfb openbox xdotool xwininfo python3 import convert pngquant; do
    command -v $needed >/dev/null || { echo "help-screenshots.sh: $needed is missing (scripts/install-deps.sh)" >&2; exit 1; }
done
[ -x "$bin" ] && [ -x "$tool" ] || { echo "help-screenshots.sh: build the program first ($bin)" >&2; exit 1; }

# Per language: the folder of word lists the status line shows, the names of the list of one
# word and of the Word Transfer window's destination list, and the word the game pictures
# show (a word of the language's sample list). The destination's name is typed into the file
# dialog, where xdotool types a capital outside A to Z as a small letter: its first letter is
# one of A to Z or it is written small.
languages() {
    cat <<'EOF'
en|Word lists|Insects|Spring|butterfly
de|Wortlisten|Insekten|Frühling|Schmetterling
el|λίστες|έντομα|άνοιξη|πεταλούδα
es|Listas|Insectos|Primavera|mariposa
fr|Listes|Insectes|Printemps|papillon
it|Elenchi|Insetti|Primavera|farfalla
nl|Woordenlijsten|Insecten|Lente|vlinder
pl|Listy|Owady|Wiosna|pszczoła
pt_BR|Listas|Insetos|Primavera|borboleta
ru|списки|насекомые|весна|бабочка
tr|Listeler|Böcekler|Bahar|kelebek
uk|списки|комахи|весна|бджола
EOF
}

if [ $# -eq 0 ]; then
    set -- $(languages | cut -d'|' -f1)
fi
for language in "$@"; do
    languages | grep -q "^$language|" || { echo "help-screenshots.sh: no pictures for language $language" >&2; exit 1; }
done

home=""
cfg=""
app=""
wm=""
xv=""
cleanup() {
    [ -n "$app" ] && kill $app 2>/dev/null
    [ -n "$wm" ] && kill $wm 2>/dev/null
    [ -n "$xv" ] && kill $xv 2>/dev/null
    rm -rf ${home:+"$home"} ${cfg:+"$cfg"}
}
trap cleanup EXIT
trap 'exit 1' INT TERM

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
# The program's main window, and the window it opened besides (found by the program, not by
# a caption, which is in the language of the pictures).
# A window not found ends the script: xwininfo would wait for a click on a window instead.
found() { [ -n "$1" ] || { echo "help-screenshots.sh: $2 did not come up ($language)" >&2; exit 1; }; echo "$1"; }
main_window() { found "$(xdotool search --onlyvisible --pid $app --name '^Tamblor Hangman$' | head -1)" "the main window"; }
other_window() { found "$(xdotool search --onlyvisible --pid $app --name . | grep -vx "$1" | tail -1)" "$2"; }
keys() { for k in "$@"; do xdotool key "$k"; sleep 0.3; done; }
# letters LETTERS: each letter typed as a keyboard of its alphabet types it. xdotool types a
# letter the keyboard lacks (Greek, Cyrillic, Ł) on a spare key it binds for the moment; the
# key stays bound a while (--delay), long enough for the program to read the new binding,
# which it otherwise may miss, and with it the letter.
letters() { local i; for ((i = 0; i < ${#1}; i++)); do xdotool type --delay 250 "${1:i:1}"; sleep 1; done; }
# shot WINDOW FILE: the window with its frame as it is on the screen, the dialogs above it
# included, stored with a palette (screenshots have few colours, and the help's bundles hold
# every language's pictures).
shot() {
    local geometry frame
    frame=$(xwininfo -children -id "$1" | awk '/Parent window id/ {print $4}')
    geometry=$(xwininfo -id "$frame" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h "+" x "+" y}')
    import -window root -crop "$geometry" +repage -depth 8 "$2"
    small "$2"
}
small() { pngquant --force --skip-if-larger --strip --speed 1 --output "$1" -- "$1" 2>/dev/null || true; }

# guesses WORD LIST: the letters the game pictures type, as three lines: three letters of the
# word, then letters of the list's alphabet that the word lacks, each as it is typed (a letter
# with a mark that is not a letter of its own is found with its plain letter in Greek; the
# other words are chosen so that every letter is typed as it is written).
guesses() {
    python3 - "$1" "$2" <<'EOF'
import collections, sys, unicodedata
word, listing = sys.argv[1], sys.argv[2]
greek = any('\u0370' <= c <= '\u03ff' for c in word)
def typed(c):
    c = c.lower()
    if greek:
        c = unicodedata.normalize('NFD', c)[0]
    return c
def plain(c):
    # A letter typed as one key: no mark that a decomposition would split off, and a capital
    # that leads back to it (not the final sigma, nor Turkish dotless i).
    return len(unicodedata.normalize('NFD', c)) == 1 and c.upper().lower() == c and c.isalpha()
found = []
for c in word:
    t = typed(c)
    if t.isalpha() and t not in found:
        found.append(t)
counts = collections.Counter()
with open(listing, encoding='utf-8') as f:
    for line in f:
        if line.startswith('#'):
            continue
        counts.update(typed(c) for c in line.split('\t')[0])
missed = [c for c, _ in counts.most_common() if plain(c) and c not in found and c not in 'iı']
print(''.join(found)); print(''.join(missed[:6]))
EOF
}

for language in "$@"; do
    IFS='|' read -r _ folder insects spring word <<<"$(languages | grep "^$language|")"
    if [ "$language" = en ]; then
        out=$root/resources/help/images
        sample=$root/resources/WORDS.DAT
        table=$(mktemp)
        "$tool" export "$sample" >"$table"
    else
        out=$root/resources/help/$language/images
        sample=$root/resources/lists/WORDS-$language.DAT
        table=$(mktemp)
        cp "$root/resources/lists/words-$language.tsv" "$table"
    fi
    mkdir -p "$out"
    export LANGUAGE=$language

    # The lists lie in a folder of word lists, as a teacher keeps them; the path shows on the
    # status line, in the editor and in the Word Transfer window, so it is a short one.
    home=/tmp/$folder
    mkdir "$home" 2>/dev/null || home=$(mktemp -d "/tmp/$folder.XXXX")
    lists=$home
    cp "$sample" "$lists/$(basename "$sample")"
    sample=$lists/$(basename "$sample")
    # A list of one word, twice (a game needs two entries), so that the pictures show known
    # guesses; a short list of four words for the Word Transfer window's destination.
    one=$(mktemp --suffix=.tsv)
    four=$(mktemp --suffix=.tsv)
    grep -v '^#' "$table" | awk -F'\t' -v w="$word" '$1 == w {print; print; exit}' >"$one"
    grep -v '^#' "$table" | awk '{line[NR] = $0} END {for (k = 1; k <= 4; k++) print line[int(NR * k / 5)]}' >"$four"
    { read -r right; read -r wrong; } < <(guesses "$word" "$table")
    [ -s "$one" ] || { echo "help-screenshots.sh: $word is not in the $language sample list" >&2; exit 1; }
    "$tool" import "$one" "$lists/$insects.DAT" >/dev/null 2>&1
    "$tool" import "$four" "$lists/$spring.DAT" >/dev/null 2>&1
    rm -f "$table" "$one" "$four"

    screen 1024 768

    # The Welcome chooser of a first start.
    start
    main=$(main_window) || exit 1
    shot "$main" "$out/welcome.png"
    stop

    # A game: three letters found, three missed.
    start "[Files]\nWords=$lists/$insects.DAT\n"
    main=$(main_window) || exit 1
    xdotool windowactivate --sync "$main"
    letters "${right:0:1}${wrong:0:1}${right:1:1}${wrong:1:1}${right:2:1}${wrong:2:1}"
    sleep 0.5
    shot "$main" "$out/game.png"
    stop

    # Five misses bring up the hint button (threshold 5); Space presses it.
    start "[Settings]\nGuesses=5\n" "$lists/$insects.DAT"
    main=$(main_window) || exit 1
    xdotool windowactivate --sync "$main"
    letters "${right:0:2}${wrong:0:5}"
    sleep 0.5
    keys space
    sleep 1
    shot "$main" "$out/hint.png"
    stop

    # The word list editor over the sample list, from the Edit menu's first item: F10 opens
    # the menus in every language (the access keys differ), the arrow keys go on, and an item
    # is chosen in a menu the arrow keys opened. Tab leaves the Language box for the search
    # field, whose arrow keys choose a word.
    start "" "$sample"
    main=$(main_window) || exit 1
    xdotool windowactivate --sync "$main"
    keys F10 Right Return
    sleep 1.5
    editor=$(other_window "$main" "the editor") || exit 1
    keys Tab Down Down
    sleep 0.5
    shot "$editor" "$out/editor.png"
    stop

    # The Word Transfer window from the Game menu's first item, Create New Word List, by
    # transferring words (the second choice), onto the existing short list.
    start "" "$sample"
    main=$(main_window) || exit 1
    xdotool windowactivate --sync "$main"
    keys F10 Right Left Return
    sleep 1
    keys Down Return
    sleep 1.5
    xdotool type --delay 250 "$lists/$spring.DAT"
    keys Return
    sleep 1
    keys Return # "... already exists. Opening existing file."
    sleep 1.5
    transfer=$(other_window "$main" "the Word Transfer window") || exit 1
    shot "$transfer" "$out/transfer.png"
    stop

    # Full screen on a 1920 x 1080 projector, a word just found.
    screen 1920 1080
    start "" "$lists/$insects.DAT"
    main=$(main_window) || exit 1
    xdotool windowactivate --sync "$main"
    keys F11
    sleep 1
    letters "${wrong:0:1}$right"
    sleep 3.5
    import -window root -resize 50% -depth 8 "$out/fullscreen.png"
    small "$out/fullscreen.png"
    stop

    rm -rf "$home"; home=""
done
