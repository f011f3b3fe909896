#!/usr/bin/env bash
# Reads a tour's output (the client's event lines) and says for each mode, in the tour's order,
# whether it was played: entered and ended with a result (the world boss with damage dealt: its run
# ends on time whatever it dealt). Ends 0 when every mode was; otherwise 6, naming the first mode
# that was not and what of it is missing.
#
#   scripts/tour_check.sh OUTPUT_FILE
set -uo pipefail
out=${1:?usage: tour_check.sh OUTPUT_FILE}
[ -r "$out" ] || { echo "tour: cannot read '$out'" >&2; exit 2; }

# mode name, the line of its entry, the line of its result (extended regular expressions)
modes=(
    "stage with its boss|event: stage [0-9]+ boss appeared|event: stage [0-9]+ boss beaten"
    "gateway|event: gateway entered|event: gateway (cleared|failed|given up)"
    "element|event: element entered|event: element (cleared|failed|given up)"
    "treasure|event: treasure entered|event: treasure (cleared|failed|given up)"
    "chicken world|event: chicken world entered|event: chicken world (cleared|failed|given up)"
    "world boss|event: world boss entered|event: world boss (cleared|failed), damage [1-9][0-9]*"
    "guarded bridge|event: guarded bridge entered|event: guarded bridge (cleared|failed|given up)"
)
first=
for m in "${modes[@]}"; do
    IFS='|' read -r name entry result <<<"$m"
    # The result must follow the entry.
    from=$(grep -nE "^$entry\$" "$out" | head -1 | cut -d: -f1)
    if [ -z "$from" ]; then
        why="never entered (no '${entry//\\/}' line)"
    else
        ended=$(tail -n "+$from" "$out" | grep -E "^$result\$" | head -1)
        if [ -n "$ended" ]; then
            echo "tour: $name played (${ended#event: })"
            continue
        fi
        why="entered but no result followed"
        last=$(tail -n "+$from" "$out" | grep -E "^event: $name (cleared|failed)" | head -1)
        [ -z "$last" ] || why="entered but its result was '${last#event: }'"
    fi
    echo "tour: $name NOT played: $why"
    [ -n "$first" ] || first=$name
done
if [ -n "$first" ]; then
    echo "tour: not every mode was played; the first that was not: $first"
    exit 6
fi
echo "tour: every mode was played"
