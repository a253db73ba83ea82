#!/usr/bin/env bash
# The long safety runs of docs/safety.md, side by side, on the release and sanitize builds as they stand.
#   tools/safety/run.sh [PATTERN]   only the runs whose name matches
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tools/scripts/common.sh"
cd "$root"

seed=$((${FURROW_SEED:-0} + 1))
tests() { echo "build/$1/furrow-safety-tests --gtest_filter=$2"; }
# The longest first. Each does a fixed amount of work, so that a slow machine tries the same inputs as a fast one.
runs() {
    echo "soak $(tests release 'LongSoak.*')"
    for number in 0 1 2 3 4 5 6 7; do echo "monkey-$number $(tests sanitize "*/LongMonkey.*/$number")"; done
    echo "fuzz-farm tools/fuzz/run.sh farm -seed=$seed -runs=100"
    echo "fuzz-content tools/fuzz/run.sh content -seed=$seed -runs=4000"
    echo "fuzz-save tools/fuzz/run.sh save -seed=$seed -runs=3000"
    echo "fuzz-richtext tools/fuzz/run.sh richtext -seed=$seed -runs=100000 -max_len=512"
    echo "kill $(tests release 'LongKill.*')"
    echo "damage $(tests release '*/LongDamage.*')"
    echo "twin $(tests release '*/LongTwin.*')"
    echo "restart $(tests release '*/LongRestart.*')"
}

# run NAME COMMAND...
run() {
    local log=build/safety/$1.log
    # A filter that matches no test passes, too.
    if timeout 900 "${@:2}" >"$log" 2>&1 && grep -qE '^\[       OK \]|^stat::number_of_executed_units' "$log"; then
        echo "$1: passed in $SECONDS s"
    else
        printf '%s: FAILED. The end of %s:\n%s\n' "$1" "$log" "$(tail -n 60 "$log" | cut -c 1-400)"
        return 1
    fi
}
export -f run

mkdir -p build/safety
runs | grep -E "^[^ ]*(${1:-})" | xargs -r -L 1 -P "$(jobs_at_once)" bash -c 'run "$@"' run
