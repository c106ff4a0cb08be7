#!/usr/bin/env bash
# Runs the real-speech test program (its path is the first argument) as a listener would
# hear it: a private PulseAudio server with a null sink whose monitor the program
# records, and a private speech-dispatcher that plays through that server, each with a
# runtime folder of its own. Nothing of the user's session is used, so it runs the same
# as root without a session bus (CI) and beside a desktop's own sound server.
set -euo pipefail

test_program=$1
shift

for tool in pulseaudio pactl parec sox espeak-ng speech-dispatcher; do
    if ! command -v "$tool" >/dev/null; then
        echo "real speech needs $tool (scripts/install-deps.sh installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/hangman-speech.XXXXXX")
pids=()
cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    # HANGMAN_SPEECH_KEEP=FOLDER keeps the recordings and logs for a listener.
    if [ -n "${HANGMAN_SPEECH_KEEP:-}" ]; then
        mkdir -p "$HANGMAN_SPEECH_KEEP"
        cp -r "$work"/*.wav "$work"/speechd-log "$HANGMAN_SPEECH_KEEP"/ 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export HOME=$work/home
export XDG_RUNTIME_DIR=$work/run
export XDG_CONFIG_HOME=$work/config
export PULSE_RUNTIME_PATH=$work/run/pulse
unset PULSE_SERVER PULSE_SINK PULSE_SOURCE DBUS_SESSION_BUS_ADDRESS SPEECHD_ADDRESS
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$PULSE_RUNTIME_PATH" "$work/speechd-log"
chmod 700 "$XDG_RUNTIME_DIR"

# No default.pa (-n): only the null sink and the socket the clients use. It never
# exits by itself; the trap ends it.
pulseaudio --daemonize=no -n --exit-idle-time=-1 --disallow-exit --use-pid-file=no \
    --load="module-null-sink sink_name=hangman_speech rate=22050 channels=1" \
    --load="module-native-protocol-unix" >"$work/pulseaudio.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
    echo "the private PulseAudio server did not start:" >&2
    cat "$work/pulseaudio.log" >&2
    exit 1
fi

# speech-dispatcher with the system's modules and a configuration of its own that plays
# through the server above.
cp -r /etc/speech-dispatcher "$work/speechd-conf"
cat >>"$work/speechd-conf/speechd.conf" <<CONF
AudioOutputMethod "pulse"
DefaultModule espeak-ng
LogDir "$work/speechd-log"
CONF
socket=$work/run/speechd.sock
speech-dispatcher --run-single --timeout 0 --config-dir "$work/speechd-conf" \
    --socket-path "$socket" --pid-file "$work/run/speechd.pid" >"$work/speechd.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    [ -S "$socket" ] && break
    sleep 0.1
done
if [ ! -S "$socket" ]; then
    echo "the private speech-dispatcher did not start:" >&2
    cat "$work/speechd.out" >&2
    exit 1
fi
export SPEECHD_ADDRESS=unix_socket:$socket
export HANGMAN_SPEECH_MONITOR=hangman_speech.monitor
export HANGMAN_SPEECH_WORK=$work
export QT_QPA_PLATFORM=offscreen

status=0
"$test_program" "$@" || status=$?
if [ "$status" -ne 0 ]; then
    echo "--- speech-dispatcher's log ---" >&2
    tail -n 30 "$work"/speechd-log/*.log >&2 2>/dev/null || true
fi
exit "$status"
