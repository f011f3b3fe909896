#!/usr/bin/env bash
# Builds the client in release form and runs it; arguments go to vxclient (see vxclient --help).
#
# Without --server the client plays against the project's local peer: the script builds and starts
# vx_test_peer on 127.0.0.1 (an account holding one hunter), and the client signs in as a guest,
# selects that hunter and plays stages by itself, calling the boss now and again, printing a line
# per event ("event: stage 5 cleared") until interrupted (Ctrl-C) or until --seconds or --frames
# ends it. Its preferences then live in a fresh temporary folder, so a run always starts the same
# way.
#
#   scripts/run.sh                          # against the local peer, until Ctrl-C
#   scripts/run.sh --seconds 60             # one simulated minute
#   scripts/run.sh --server HOST:PORT       # another agent server; the peer is not started. The
#                                           # start button is pressed and the boss called as against
#                                           # the local peer; --keep-title leaves the title (and
#                                           # everything after it) to your own --input
#                                           # (add --events for the event lines)
#   scripts/run.sh --offline                # no server at all: the offline imitation answers (the
#                                           # development build); the player is kept between runs
#   scripts/run.sh --tour [--fast]          # against the local peer, one run of each mode tapped
#                                           # through the windows (scripts/tour.input), then a
#                                           # verdict: 0 when every mode was played, else 6 naming
#                                           # the first that was not (scripts/tour_check.sh)
#
# Settings: VX_RUN_HUNTER (the peer's hunter, default Runner; with --offline the player a first run
# creates), VX_RUN_STAGE (its stage, default 1; with --tour 200, where every mode is open), VX_DATA_DIR (preferences with --server, default
# ~/.local/share/vxclient; with --offline, default ~/.local/share/vxclient-offline, where the offline
# player's save stays for the next run).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs=$(nproc)
# Optimised, with the development switches: the resource folder holds the development panel's
# template, which a build without them refuses to load at start-up.
build=build/run
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DVX_DEVELOPMENT=1 \
    -DVX_TESTS=OFF >/dev/null

# One line while it builds; the build's own output only when it fails.
build_quietly() {
    echo "run: building $* ($build)" >&2
    local log
    log=$(mktemp "${TMPDIR:-/tmp}/vx_run_build.XXXXXX")
    if ! cmake --build "$build" -j "$jobs" --target "$@" >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        echo "run: the build failed" >&2
        exit 1
    fi
    rm -f "$log"
}

# The player's taps: the start button until it is pressed, then now and again (about every 90 s at
# 60 frames a second) the boss call; each call waits up to 10 s for the boss-call button, and a call
# that finds the stage between runs is simply not answered.
write_player_input() {
    echo "frame 2-2000000000: click btn_start"
    for ((call = 2400; call < 2000000; call += 5400)); do
        echo "frame $call-$((call + 600)): click btn_boss_call"
    done
}

# Whether the arguments name an option (for --input and --keep-title).
has_arg() {
    local want=$1
    shift
    for a in "$@"; do [ "$a" = "$want" ] && return 0; done
    return 1
}

# Offline: the client alone, in the development build above (the option exists in no other). A first
# run creates the player VX_RUN_HUNTER; later runs find its save and go on from there.
run_offline() {
    build_quietly vxclient
    local data="${VX_DATA_DIR:-$HOME/.local/share/vxclient-offline}"
    mkdir -p "$data"
    if [ ! -f "$data/prefs.json" ]; then
        # Language English and a guest before: the title signs in at once.
        cat >"$data/prefs.json" <<EOF
{
	"entries": [
		{ "key": "KEY_LANGUAGE_IDX", "type": "int", "value": 1 },
		{ "key": "KEY_LOGIN_METHOD", "type": "int", "value": 4 }
	],
	"format": 1
}
EOF
    fi
    input=$(mktemp "${TMPDIR:-/tmp}/vx_offline_input.XXXXXX")
    trap 'rm -f "$input"' EXIT
    trap 'exit 130' INT TERM
    echo "frame 2-2000000000: click btn_start" >"$input"
    set +e
    "$build/src/vxclient" --resources "$build/resources" --data-dir "$data" \
        --offline-player "${VX_RUN_HUNTER:-Runner}" --input "$input" --events "$@"
    local status=$?
    set -e
    exit "$status"
}

# Another server: the client alone, pressing start as against the local peer unless told to keep
# the title (or given an input script of its own).
run_server() {
    build_quietly vxclient
    local args=()
    for a in "$@"; do [ "$a" = "--keep-title" ] || args+=("$a"); done
    local input=()
    if ! has_arg --keep-title "$@" && ! has_arg --input "$@"; then
        server_input=$(mktemp "${TMPDIR:-/tmp}/vx_server_input.XXXXXX")
        trap 'rm -f "$server_input"' EXIT
        write_player_input >"$server_input"
        input=(--input "$server_input")
    fi
    trap 'exit 130' INT TERM
    set +e
    "$build/src/vxclient" --resources "$build/resources" \
        --data-dir "${VX_DATA_DIR:-$HOME/.local/share/vxclient}" "${input[@]}" "${args[@]}"
    local status=$?
    set -e
    exit "$status"
}

tour=
for arg in "$@"; do
    case "$arg" in
        --tour) tour=1 ;;
        --offline) run_offline "$@" ;;
        --server) run_server "$@" ;;
        --help | -h)
            build_quietly vxclient
            exec "$build/src/vxclient" --help
            ;;
    esac
done

build_quietly vxclient vx_test_peer
work=$(mktemp -d "${TMPDIR:-/tmp}/vx_run.XXXXXX")
peer_pid=
cleanup() {
    if [ -n "$peer_pid" ] && kill -0 "$peer_pid" 2>/dev/null; then
        kill -TERM "$peer_pid" 2>/dev/null || true
        wait "$peer_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

stage=${VX_RUN_STAGE:-1}
[ -z "$tour" ] || stage=${VX_RUN_STAGE:-200}
"$build/tests/vx_test_peer" --config "$build/resources/config.tmpl" --quiet \
    --hunter "${VX_RUN_HUNTER:-Runner}" --stage "$stage" >"$work/peer.log" 2>&1 &
peer_pid=$!
for _ in $(seq 100); do
    grep -q '^ready$' "$work/peer.log" 2>/dev/null && break
    kill -0 "$peer_pid" 2>/dev/null || { cat "$work/peer.log" >&2; echo "run: the local peer did not start" >&2; exit 1; }
    sleep 0.1
done
grep -q '^ready$' "$work/peer.log" || { echo "run: the local peer is not ready" >&2; exit 1; }
agent_port=$(awk '$1 == "agent" && $2 == "127.0.0.1" { print $3 }' "$work/peer.log")
case "$agent_port" in '' | *[!0-9]*) echo "run: no agent port from the local peer" >&2; exit 1 ;; esac
echo "run: local peer on 127.0.0.1:$agent_port"

# Language English, the peer's server picked before, a guest before: the title signs in at once and
# the start button is the first click.
mkdir -p "$work/data"
cat >"$work/data/prefs.json" <<EOF
{
	"entries": [
		{ "key": "KEY_LANGUAGE_IDX", "type": "int", "value": 1 },
		{ "key": "KEY_SERVER_ID", "type": "int", "value": 1 },
		{ "key": "KEY_LOGIN_METHOD", "type": "int", "value": 4 }
	],
	"format": 1
}
EOF
# The tour: its taps, long enough for every mode (unless told otherwise), then the verdict.
if [ -n "$tour" ]; then
    args=()
    for a in "$@"; do [ "$a" = "--tour" ] || args+=("$a"); done
    if ! has_arg --frames "$@" && ! has_arg --seconds "$@"; then args+=(--frames 48000); fi
    set +e
    "$build/src/vxclient" --resources "$build/resources" --data-dir "$work/data" \
        --server "127.0.0.1:$agent_port" --input scripts/tour.input --events "${args[@]}" | tee "$work/tour.out"
    status=${PIPESTATUS[0]}
    set -e
    [ "$status" -eq 0 ] || exit "$status"
    set +e
    bash scripts/tour_check.sh "$work/tour.out"
    status=$?
    set -e
    exit "$status"
fi

# Then, as a player would, the boss is called now and again.
write_player_input >"$work/input.txt"

set +e
"$build/src/vxclient" --resources "$build/resources" --data-dir "$work/data" \
    --server "127.0.0.1:$agent_port" --input "$work/input.txt" --events "$@"
status=$?
set -e
exit "$status"
