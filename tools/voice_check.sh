#!/usr/bin/env bash
# Runs the baked English lines through a speech recogniser and prints the share of words it mishears in each line
# (its word error), the worst first, then the median and the share over all words. The recogniser hears a loud
# clip worse than a soft one, so each is brought to a peak of -6 dBFS first.
# tools/voice_check.sh [PACK]: the English pack of the release build by default.
set -euo pipefail
cd "$(dirname "$0")/.."
pack=${1:-build/release/share/tendra/packs/english.zip}
model=/usr/share/pocketsphinx/model/en-us
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$pack" -d "$work/pack"

# Each script's English lines, as "KEY<tab>TEXT".
find assets -name narration.toml -print0 | xargs -0 awk '
    /^\[/ { key = substr($0, 2, index($0, "]") - 2) }
    /^english = / { text = $0; sub(/^english = "/, "", text); sub(/"[^"]*$/, "", text); print key "\t" text }' |
    while IFS=$'\t' read -r key text; do
        clip=$(find "$work/pack/sounds" -name "$key.ogg" | head -1)
        [ -n "$clip" ] || continue
        sox "$clip" -r 16000 -c 1 -b 16 "$work/$key.wav" norm -6
        heard=$(pocketsphinx_continuous -infile "$work/$key.wav" -hmm "$model/en-us" -lm "$model/en-us.lm.bin" \
            -dict "$model/cmudict-en-us.dict" -logfn /dev/null | tr '\n' ' ')
        printf '%s\t%s\n' "$text" "$heard"
    done |
    awk -F'\t' '
        function words(text, list) {
            text = tolower(text); gsub(/-/, " ", text); gsub(/[^a-z'"'"' ]/, " ", text)
            return split(text, list, " ")
        }
        {
            n = words($1, said); m = words($2, heard)
            for (j = 0; j <= m; j++) row[j] = j
            for (i = 1; i <= n; i++) {
                diagonal = row[0]; row[0] = i
                for (j = 1; j <= m; j++) {
                    above = row[j]
                    best = above + 1
                    if (row[j - 1] + 1 < best) best = row[j - 1] + 1
                    if (diagonal + (said[i] != heard[j]) < best) best = diagonal + (said[i] != heard[j])
                    row[j] = best; diagonal = above
                }
            }
            errors += row[m]; total += n
            printf "%.2f\t%s\t| %s\n", n ? row[m] / n : 0, $1, $2
        }
        END { printf "%.3f\n", errors / total >"'"$work/all"'" }' | sort -rn >"$work/lines"
cat "$work/lines"
sort -n "$work/lines" | awk -v all="$(cat "$work/all")" '{ error[NR] = $1 } END {
    median = NR % 2 ? error[(NR + 1) / 2] : (error[NR / 2] + error[NR / 2 + 1]) / 2
    printf "%d lines, median word error %.2f, over all words %.3f\n", NR, median, all }'
