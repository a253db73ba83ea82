#!/usr/bin/env bash
# Runs one fuzzer of the sanitizer build, on the inputs that once found a fault and then on from sound ones. What it
# finds is left in build/sanitize/. Options go to libFuzzer; with none it searches until it is stopped.
#   tools/fuzz/run.sh content|farm|richtext|save [OPTION...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
subject=${1:?Name a fuzzer: content, farm, richtext or save}
shift
cd "$root/build/sanitize"

corpus=$(mktemp -d)
trap 'rm -rf "$corpus"' EXIT
case $subject in
content) find "$root/content" -name '*.json' -size -8k -exec cp --backup=numbered -t "$corpus" {} + ;;
farm | save) ./furrow-rich-save >"$corpus/rich" ;;
richtext) printf '<color=#FFC53D>12 <sprite name="coin"></color><br>é € 🥕 and so on' >"$corpus/sample" ;;
esac
[[ ! -d $root/tests/Safety/Findings/$subject ]] || cp "$root/tests/Safety/Findings/$subject"/* "$corpus"

"./furrow-fuzz-$subject" -timeout=60 -max_len=65536 -reload=0 -verbosity=0 -print_funcs=0 -print_final_stats=1 \
    -artifact_prefix="$subject-" "$@" "$corpus"
