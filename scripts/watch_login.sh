#!/usr/bin/env bash
# Watch the log-in flow: builds the test peer and the client, starts the peer's agent, front and host
# servers on 127.0.0.1, runs the client against them with a UI dump every few frames, and stops the
# peer. The client's and the peer's output go to the terminal and to the log folder printed at the end.
#
# The client gets a copy of its resources whose agent endpoints name the peer, and a fresh data folder
# whose preferences say: language English, the server of id 1 picked before, log-in method guest.
#
#   scripts/watch_login.sh                 # an account holding the hunter "Watcher": title, select,
#                                          # standby, stage knock
#   VX_WATCH_HUNTER= scripts/watch_login.sh    # a new account: the flow stops in the creation scene
#                                              # (the input script types no nickname)
#   VX_WATCH_CLICK_GUEST=1 scripts/...     # signed out: the title's guest button is clicked instead
#   extra arguments go to vxclient (see vxclient --help), e.g. --trace
#
# Settings: VX_WATCH_BUILD (build folder, default build/run, shared with scripts/run.sh), VX_WATCH_SECONDS (run time, 30),
# VX_WATCH_DUMP_EVERY (frames between UI dumps, 120), VX_WATCH_LOG (log folder, a new temporary one).
set -euo pipefail
cd "$(dirname "$0")/.."

build=${VX_WATCH_BUILD:-build/run}
seconds=${VX_WATCH_SECONDS:-30}
dump_every=${VX_WATCH_DUMP_EVERY:-120}
hunter=${VX_WATCH_HUNTER-Watcher}
click_guest=${VX_WATCH_CLICK_GUEST:-0}

bash scripts/setup.sh
# The build scripts/run.sh makes: optimised, with the development switches (the development guest
# log-in exists only there), and the test peer.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-DVX_DEVELOPMENT=1 \
    -DVX_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target vxclient vx_test_peer

work=$(mktemp -d "${TMPDIR:-/tmp}/vx_watch.XXXXXX")
log=${VX_WATCH_LOG:-$work/log}
mkdir -p "$log"
peer_pid=
cleanup() {
    if [ -n "$peer_pid" ] && kill -0 "$peer_pid" 2>/dev/null; then
        kill -TERM "$peer_pid" 2>/dev/null || true
        wait "$peer_pid" 2>/dev/null || true
    fi
    rm -rf "$work/resources" "$work/data" "$work/input.txt"
    echo "watch_login: logs in $log"
}
trap cleanup EXIT

cp -r "$build/resources" "$work/resources"

peer_args=(--config "$work/resources/config.tmpl")
[ -n "$hunter" ] && peer_args+=(--hunter "$hunter")
"$build/tests/vx_test_peer" "${peer_args[@]}" >"$log/peer.log" 2>&1 &
peer_pid=$!

# The peer prints its ports, then "ready"; give it ten seconds.
for _ in $(seq 100); do
    grep -q '^ready$' "$log/peer.log" 2>/dev/null && break
    kill -0 "$peer_pid" 2>/dev/null || { cat "$log/peer.log"; echo "watch_login: the peer did not start" >&2; exit 1; }
    sleep 0.1
done
grep -q '^ready$' "$log/peer.log" || { echo "watch_login: the peer is not ready" >&2; exit 1; }
agent_port=$(awk '$1 == "agent" && $2 == "127.0.0.1" { print $3 }' "$log/peer.log")
case "$agent_port" in '' | *[!0-9]*) echo "watch_login: no agent port from the peer" >&2; exit 1 ;; esac
sed -n '/^\(agent\|front\|host\) /p' "$log/peer.log"

# Every target's agent endpoint is the peer (the client connects to the service target).
sed -i '/name="m_agentServerHosts"/,/<\/list>/ s/v="[^"]*"/v="127.0.0.1"/g;
        /name="m_agentServerPorts"/,/<\/list>/ s/v="[0-9]*"/v="'"$agent_port"'"/g' \
    "$work/resources/config.tmpl"

login_method=4  # GUEST
[ "$click_guest" = 1 ] && login_method=0  # NONE: the title shows its log-in buttons
mkdir -p "$work/data"
cat >"$work/data/prefs.json" <<EOF
{
	"entries": [
		{ "key": "KEY_LANGUAGE_IDX", "type": "int", "value": 1 },
		{ "key": "KEY_SERVER_ID", "type": "int", "value": 1 },
		{ "key": "KEY_LOGIN_METHOD", "type": "int", "value": $login_method }
	],
	"format": 1
}
EOF

# The person's clicks, each waited for over the whole run (a click with a frame range lands on the
# first frame its button can be clicked, and warns once, when the run ends, if it never could): the
# guest button when signed out, then the start button. A new account stops in the creation scene,
# which needs a typed nickname. The range's end is the frame count at the highest frame rate.
last_frame=$(awk -v s="$seconds" 'BEGIN { print int(s * 240) + 2 }')
{
    [ "$click_guest" = 1 ] && echo "frame 2-$last_frame: click btn_guest_login"
    echo "frame 2-$last_frame: click btn_start"
} >"$work/input.txt"

set +e
"$build/src/vxclient" --resources "$work/resources" --data-dir "$work/data" --seconds "$seconds" \
    --input "$work/input.txt" --dump-ui-every "$dump_every" "$@" 2>&1 | tee "$log/client.log"
status=${PIPESTATUS[0]}
set -e
echo "---- peer ----"
cat "$log/peer.log"
exit "$status"
