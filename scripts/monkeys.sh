#!/usr/bin/env bash
# Lets monkeys loose on a game that is built: on new, early and late saves in turn, with the debug switch off and on.
# Usage: scripts/monkeys.sh [PRESET [FIRST_SEED [SEEDS [INPUTS_EACH [JOBS]]]]]. Logs land in build/PRESET/monkeys/.
set -euo pipefail
if [[ ${1:-} == -h || ${1:-} == --help ]]; then
    sed -n '2,3s/^# //p' "$0"
    exit 0
fi
root=$(readlink -f "$(dirname "$0")/..")
preset=${1:-sanitize} first=${2:-1} seeds=${3:-20} inputs=${4:-5000} jobs=${5:-$(nproc)}
if (($# > 5)) || [[ ! "$first $seeds $inputs $jobs" =~ ^[0-9]+\ [1-9][0-9]*\ [0-9]+\ [1-9][0-9]*$ ]]; then
    echo "Usage: scripts/monkeys.sh [PRESET [FIRST_SEED [SEEDS [INPUTS_EACH [JOBS]]]]], in digits (see --help)." >&2
    exit 2
fi
export root drive=$root/build/$preset/bin/varantis-drive logs=$root/build/$preset/monkeys inputs

if [[ ! -x $drive ]]; then
    case $preset in
        release) how="./check" ;;
        sanitize) how="./check --sanitize" ;;
        *) how="cmake --preset $preset && cmake --build build/$preset" ;;
    esac
    if ! cmake --list-presets 2>/dev/null | grep -qx "  \"$preset\""; then
        echo "There is no preset $preset: CMakePresets.json names them." >&2
        exit 2
    fi
    echo "The $preset preset is not built, so there is no build/$preset/bin/varantis-drive: run $how first." >&2
    exit 2
fi

run_seed() {
    local seed=$1 saves=(new late early late) options=(--seed "$1")
    local save=${saves[seed % 4]}
    ((seed / 4 % 2 == 0)) || options+=(--debug)
    ((seed % 3 != 0)) || options+=(--size 1080x2400)
    if {
        [[ $save == new ]] || echo "prepare saves/$save.json"
        ((seed % 7 != 0)) || echo "prepare $root/tests/play/saves/updated.json"
        echo "monkey $inputs"
    } | "$drive" "${options[@]}" - >"$logs/$seed.tally" 2>"$logs/$seed.log"; then
        echo "ok      $save save, ${options[*]}"
    else
        echo "FAILED  $save save, ${options[*]}: see $logs/$seed.log"$'\n'"$(sed -n '/^stdin:\|ERROR: \|runtime error/,$p' "$logs/$seed.log")"
        return 1
    fi
}
export -f run_seed

rm -rf "$logs"
mkdir -p "$logs"
status=0
seq "$first" $((first + seeds - 1)) | xargs -n 1 -P "$jobs" bash -c 'run_seed "$1"' _ || status=1

# A tally's lines end with their number.
cat "$logs"/*.tally | awk '{ n = $NF; $NF = ""; sum[$0] += n } END { for (k in sum) print k sum[k] }' | sort >"$logs/tally"
grep -v '^taps' "$logs/tally"
echo "$(grep -c '^taps' "$logs/tally") things were tapped: see $logs/tally"
exit $status
