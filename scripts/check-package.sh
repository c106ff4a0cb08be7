#!/usr/bin/env bash
# Installs the Debian package on this machine as a technician would, tries it, and removes
# it again:
#  - apt-get installs the package file;
#  - the program, started from PATH on a private X display by a user who may not write to
#    its folder (root tries it as "nobody"), with the trace switched on in its settings,
#    offers the sample list at its first start; OK starts the first game with it (the
#    trace log in the user's data folder shows it), and F1 opens its help;
#  - the user adds a word to the sample list in the editor: the save fails (error 70 in the
#    trace log), Save As is offered, opens in the user's Documents, and "mine" is saved
#    there as mine.DAT, the sample list unchanged;
#  - hangman-wordlist answers --version from PATH and checks the sample list;
#  - apt-get removes the package, and of the paths it brought none is left but those that
#    were there before.
#   scripts/check-package.sh build-deb/tamblor-hangman_VERSION_ARCH.deb
# Runs apt-get as root or with sudo. It refuses to run while the package is installed.
set -euo pipefail
export LC_ALL=C
deb=$(realpath "$1")
package=$(dpkg-deb -f "$deb" Package)
version=$(dpkg-deb -f "$deb" Version)
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt=($sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q -o DPkg::Lock::Timeout=600)

fail() { echo "check-package.sh: $*" >&2; exit 1; }
status() { dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true; }

state=$(status)
if [ -n "$state" ] && [ "$state" != not-installed ]; then
    fail "$package is on this machine already ($state); remove it first (apt-get remove $package)"
fi

work=$(mktemp -d)
chmod 711 "$work" # the user who tries the program passes through to its own home
xvfb="" app="" installed=""
# Whatever happened, nothing started here is left running and the package goes again.
cleanup() {
    for pid in $app $xvfb; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    if [ -n "$installed" ]; then
        "${apt[@]}" remove "$package" >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# The paths the package brings, and those of them that are on the machine before it is.
dpkg-deb --fsys-tarfile "$deb" | tar -t | sed 's|^\./|/|; s|/$||' | grep -v '^$' | sort >"$work/contents"
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$work/contents" >"$work/there-before"

echo "== installing $deb"
installed=yes
"${apt[@]}" install "$deb"
[ "$(status)" = installed ] || fail "$package is not installed after apt-get install"
dpkg -L "$package" | grep -v '^/\.$' | sort >"$work/installed"
cmp -s "$work/contents" "$work/installed" || fail "dpkg -L does not list what the package holds:
$(diff "$work/contents" "$work/installed")"

programs=$(dirname "$(readlink -f "$(command -v tamblor-hangman)")")
[ "$programs" = /usr/libexec/tamblor-hangman ] || fail "tamblor-hangman on PATH leads to $programs"

echo "== the installed program, its first game with the sample list"
# A new user: no settings but the trace switch, every folder of its own, nothing from
# this shell's environment.
home=$work/home
mkdir -p "$home/config/TamblorHangman" "$home/data" "$home/cache" "$home/runtime" "$home/Documents"
printf '[LogOptions]\nLogOn=True\n' >"$home/config/TamblorHangman/Hangman.ini"
chmod 700 "$home/runtime"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R 65534:65534 "$home"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
# Xvfb picks a free display and names it once it takes connections.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
read -r -t 30 number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=:$number
"${as_user[@]}" env -i PATH=/usr/local/bin:/usr/bin:/bin LANG=C.UTF-8 DISPLAY="$DISPLAY" HOME="$home" \
    XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" tamblor-hangman >"$work/program.log" 2>&1 &
app=$!

# The title page shows for three seconds, then the Welcome chooser offers the sample list.
welcome=$(timeout 60 xdotool search --sync --onlyvisible --name '^Welcome to Tamblor Hangman$' | head -1) ||
    fail "no Welcome chooser within a minute: $(cat "$work/program.log")"
xdotool windowfocus --sync "$welcome" key Return

# The program's folder is not the user's to write: the trace goes to the user's data folder.
log=$home/data/TamblorHangman/LogFile.Txt
for _ in $(seq 600); do
    grep -qs 'Hangman WordAlreadyUsed' "$log" && break
    kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
    sleep 0.1
done
[ -f "$log" ] || fail "no trace log in $log: $(cat "$work/program.log")"
expected=("Welcome Command1.Click" "HANGMAN1 LoadDatabase" "Hangman SetUpGameWord" "Hangman LoadNextGameWord"
          "Hangman WordAlreadyUsed")
# The steps in this order, each on a line of its own.
tr -d '\r' <"$log" | grep -Fx -e "${expected[0]}" -e "${expected[1]}" -e "${expected[2]}" -e "${expected[3]}" \
    -e "${expected[4]}" | awk '!seen[$0]++' >"$work/steps"
printf '%s\n' "${expected[@]}" | cmp -s - "$work/steps" ||
    fail "the first game did not start with the sample list; the trace log:
$(cat "$log" 2>/dev/null)"
! grep -q 'ERROR!' "$log" || fail "the program reported a failure: $(cat "$log")"
[ ! -e "$programs/LogFile.Txt" ] || fail "the program wrote its log into $programs"

main=$(xdotool search --onlyvisible --name '^Tamblor Hangman$' | head -1)
[ -n "$main" ] || fail "no main window"
xdotool windowfocus --sync "$main" key F1
timeout 30 xdotool search --sync --onlyvisible --name '^Tamblor Hangman Help$' >/dev/null ||
    fail "F1 showed no help: $(cat "$work/program.log")"

echo "== the sample list edited by a user who may not write its folder, saved under a new name"
# A word added to the sample list cannot be saved beside the program; the editor says so
# and offers Save As, which opens in the user's Documents and makes "mine" a .DAT list.
sample=$(readlink -f "$programs/WORDS.DAT")
cp "$sample" "$work/sample-before"
xdotool windowfocus --sync "$main" key alt+e Return
editor=$(timeout 30 xdotool search --sync --onlyvisible --name '^Word List Editor$' | head -1) ||
    fail "Edit Word List showed no editor: $(cat "$work/program.log")"
xdotool windowfocus --sync "$editor" key alt+a
sleep 1 # Add puts the editor in edit mode, the word box focused
xdotool type --delay 50 ourword
xdotool key Tab
xdotool type --delay 50 'Our own word.'
xdotool key Return ctrl+s
for _ in $(seq 300); do
    grep -qs 'Error Number: 70' "$log" && break
    sleep 0.1
done
grep -qs 'Error Number: 70' "$log" || fail "saving the sample list did not fail as the user's:
$(cat "$log")"
# The question's Yes has the focus: it opens Save As.
sleep 1
xdotool key Return
saveas=$(timeout 30 xdotool search --sync --onlyvisible --name '^Save As$' | head -1) ||
    fail "no Save As window was offered: $(cat "$work/program.log")"
xdotool windowfocus --sync "$saveas"
xdotool type --delay 50 mine
xdotool key Return
mine=$home/Documents/mine.DAT
for _ in $(seq 100); do
    [ -s "$mine" ] && break
    sleep 0.1
done
[ -s "$mine" ] || fail "Save As wrote no $mine: $(ls -la "$home/Documents"); $(cat "$work/program.log")"
grep -q '"ourword"' "$mine" || fail "$mine does not hold the word typed"
cmp -s "$sample" "$work/sample-before" || fail "the sample list was changed"
[ "$(stat -c %u "$mine")" = "$(stat -c %u "$home")" ] || fail "$mine does not belong to the user"
kill "$app"
wait "$app" 2>/dev/null || true
app=""

echo "== hangman-wordlist from PATH"
[ "$(command -v hangman-wordlist)" = /usr/bin/hangman-wordlist ] || fail "hangman-wordlist is not on PATH"
answer=$(hangman-wordlist --version)
[ "$answer" = "hangman-wordlist ${version%-*}" ] || fail "hangman-wordlist --version says \"$answer\""
hangman-wordlist check "$programs/WORDS.DAT" >/dev/null || fail "hangman-wordlist check fails on the sample list"

echo "== removing $package"
"${apt[@]}" remove "$package"
installed=""
state=$(status)
[ -z "$state" ] || [ "$state" = not-installed ] || fail "$package is still known to dpkg as $state"
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then echo "$path"; fi
done <"$work/installed" >"$work/there-after"
left=$(comm -13 "$work/there-before" "$work/there-after")
[ -z "$left" ] || fail "removing $package left behind:
$left"
echo "package check: $package $version installed, played its first game with the sample list," \
     "showed its help, saved the edited sample list under a new name in the user's Documents, ran hangman-wordlist from PATH, and was removed leaving nothing behind"
