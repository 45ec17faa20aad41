#!/usr/bin/env bash
# How many right codes a class must lock before "Rest ergänzen" finishes the text: the hand
# attack's search with the first N codes locked to their true letters, on held-out prose.
#   bench/solve/locked.sh [TRIALS] [BUILD_DIR]      (TRIALS per length, default 50)
# LENGTHS (default 400,200) and LOCKED (default 0,2,5,10,15,20,30,40,50,60,70,80) choose the
# rows, ORDERS the series (default "count random"); every number of locked codes runs on the same
# passages and keys. Two series: the most frequent codes locked first (the order a class reads off
# the counts) and codes drawn at random among those that occur. The search is the button's own: every core this process may use, its time limit
# and stop rule, so the machine's cores and load are logged beside the figures. SUMMARY_ONLY=1
# runs no trials and makes the summary and the plot anew from the kept *.tsv; APPEND=1 adds the
# runs to the kept ones (more numbers of locked codes, say) instead of starting them anew, and
# SEED (default 1) gives other passages and keys, so that APPEND=1 SEED=2 adds further trials.
# Writes bench/solve/results/complete-{count,random}.tsv (one line per trial and number of
# locked codes, seeds included), locked-log.txt, locked-summary.txt and locked.png.
set -euo pipefail
cd "$(dirname "$0")/../.."
trials=${1:-50}
build=${2:-build/default}
lengths=${LENGTHS:-400,200}
locked=${LOCKED:-0,2,5,10,15,20,30,40,50,60,70,80}
orders=${ORDERS:-count random}
seed=${SEED:-1}
out=bench/solve/results
mkdir -p "$out"
bench=$build/bench/solve/homophon-bench-solve
text=${HELDOUT:-$build/solver/model/heldout-prose.txt}
[[ -f $text ]] || solver/model/build.sh "$build"

log() {
    echo "$* at $(date -u +%H:%M:%S) UTC, load $(cut -d' ' -f1-3 /proc/loadavg)," \
        "cores $(nproc) of $(nproc --all) ($(taskset -pc $$ | sed 's/.*: //'))" | tee -a "$out/locked-log.txt" >&2
}

if [[ -z ${SUMMARY_ONLY:-} ]]; then
    [[ -n ${APPEND:-} ]] || : > "$out/locked-log.txt"
    # One search at a time: the button's search takes every core it may use.
    for order in $orders; do
        [[ -n ${APPEND:-} ]] || : > "$out/complete-$order.tsv"
        for groups in ${lengths//,/ }; do
            log "complete-$order, $groups groups, $trials trials (seed $seed), locked $locked: starts"
            "$bench" --model solver/model/german.ngrams --text "$text" --trials "$trials" \
                --groups "$groups" --method complete --locked "$locked" --lock-order "$order" \
                --seed "$seed" >> "$out/complete-$order.tsv"
        done
    done
    log "done:"
fi

# Per series, length and number of locked codes: trials, median and 10th percentile accuracy,
# the share at >= 99 %, the share of trials under 99 % whose text the model scores at least as
# well as the truth (no search finds the truth there), the share the time limit ended, restarts
# and wall time (median), and how many different codes occur (median). A trial in which fewer
# codes occur than the row locks has every code locked.
python3 - "$out" > "$out/locked-summary.txt" <<'PY'
import csv, statistics, sys, os
out = sys.argv[1]
def pct(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * (len(values) - 1) + 0.5))]
print("order\tgroups\tlocked\ttrials\tmedian\tp10\t>=99%\tmodel_err\tby_time\trestarts_med"
      "\ttime_med\tthreads\tcodes_med")
for order in ("count", "random"):
    path = os.path.join(out, f"complete-{order}.tsv")
    if not os.path.exists(path):
        continue
    rows = {}
    for r in csv.reader(open(path), delimiter="\t"):
        rows.setdefault((int(r[1]), int(r[17])), []).append(r)
    for groups, locked in sorted(rows, key=lambda k: (-k[0], k[1])):
        trials = rows[(groups, locked)]
        acc = [float(r[4]) for r in trials]
        missed = [r for r in trials if float(r[4]) < 0.99]
        by_model = sum(float(r[10]) >= 0 for r in missed)
        print(f"{order}\t{groups}\t{locked}\t{len(acc)}\t{100*statistics.median(acc):.1f}"
              f"\t{100*pct(acc, 0.1):.1f}\t{100*sum(a >= 0.99 for a in acc)/len(acc):.0f}"
              f"\t{f'{100*by_model/len(missed):.0f}' if missed else '-'}"
              f"\t{100*sum(r[9] == 'time' for r in trials)/len(trials):.0f}"
              f"\t{statistics.median(int(r[6]) for r in trials):.0f}"
              f"\t{statistics.median(float(r[5]) for r in trials):.2f}\t{trials[0][8]}"
              f"\t{statistics.median(int(r[16]) for r in trials):.0f}")
PY
cat "$out/locked-summary.txt"

for order in count random; do
    for groups in ${lengths//,/ }; do
        awk -F'\t' -v o="$order" -v g="$groups" 'NR > 1 && $1 == o && $2 == g' \
            "$out/locked-summary.txt" > "$out/plot-$order-$groups.dat"
    done
done
plots=()
colour=1
for groups in ${lengths//,/ }; do
    for order in count random; do
        data=$out/plot-$order-$groups.dat
        [[ -s $data ]] || continue
        [[ $order == count ]] && what="most frequent codes locked first" dash=1 \
            || what="codes locked at random" dash=2
        plots+=("\"$data\" using 3:7 with linespoints lw 2 dt $dash lc $colour title \"$groups groups, $what\"")
    done
    colour=$((colour + 1))
done
gnuplot <<GP
set terminal pngcairo size 900,560 font "Liberation Sans,11"
set output "$out/locked.png"
set title "Rest ergänzen: trials at >= 99 % symbol accuracy against right codes locked (held-out prose)"
set xlabel "right codes locked before the search"
set ylabel "trials at >= 99 % (%)"
set yrange [0:102]
set key bottom right
set grid
plot $(IFS=,; echo "${plots[*]}")
GP
rm -f "$out"/plot-*.dat
echo "plot: $out/locked.png"
