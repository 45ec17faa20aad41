#!/usr/bin/env bash
# The solver's accuracy curve and speed on held-out text, with its baselines, and a plot.
#   bench/solve/run.sh [TRIALS] [BUILD_DIR]      (TRIALS per length, default 200)
# NO_BLANK_TRIALS and BASELINE_TRIALS give the runs without word gaps and the 4-gram hill climb
# fewer trials (default TRIALS); LENGTHS and NO_BLANK_LENGTHS choose the lengths. SUMMARY_ONLY=1
# runs no trials and makes the summary and the plot anew from the kept *.tsv.
# Writes bench/solve/results/*.tsv (one line per trial, seeds included), summary.txt and
# accuracy.png. The held-out text comes from solver/model/build.sh (the Debian packages);
# without it the script builds it first.
set -euo pipefail
cd "$(dirname "$0")/../.."
trials=${1:-200}
build=${2:-build/default}
threads=${THREADS:-8}
no_blank_trials=${NO_BLANK_TRIALS:-$trials}
baseline_trials=${BASELINE_TRIALS:-$trials}
lengths=${LENGTHS:-100,150,200,250,300,400,600,1000}
no_blank_lengths=${NO_BLANK_LENGTHS:-$lengths}
out=bench/solve/results
mkdir -p "$out"
bench=$build/bench/solve/homophon-bench-solve
model=solver/model/german.ngrams
text=${HELDOUT:-$build/solver/model/heldout-prose.txt}
[[ -f $text ]] || solver/model/build.sh "$build"

run() {  # name, trials, then the trial program's options
    local name=$1 count=$2
    shift 2
    echo "$name: $count trials a length, from $(date -u +%H:%M:%S) UTC, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
    "$bench" --model "$model" --text "$text" --trials "$count" "$@" > "$out/$name.tsv"
}

if [[ -z ${SUMMARY_ONLY:-} ]]; then
    run solver "$trials" --groups "$lengths" --threads "$threads" --seconds 10 --seed 1
    run solver-no-blanks "$no_blank_trials" --groups "$no_blank_lengths" --threads "$threads" \
        --seconds 10 --seed 2 --no-blanks
    run random "$trials" --groups "$lengths" --method random --seed 1
    run frequency "$trials" --groups "$lengths" --method frequency --seed 1
    run hill4 "$baseline_trials" --groups "$lengths" --method hill4 --threads "$threads" --seconds 2 --seed 1
    # The model's ceiling: the climb from the true key (no attack; the same texts and keys as above).
    run truth-climb "$trials" --groups "$lengths" --method truth-climb --seed 1
    run truth-climb-no-blanks "$no_blank_trials" --groups "$no_blank_lengths" --method truth-climb \
        --seed 2 --no-blanks
    echo "done at $(date -u +%H:%M:%S) UTC, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2

    # Speed: a fixed budget of 16 restarts on 1, 2, 4 and 8 threads, three texts a length.
    for t in 1 2 4 8; do
        "$bench" --model "$model" --text "$text" --trials 3 --groups 200,400,1000 --threads "$t" \
            --restarts 16 --seed 3
    done > "$out/speed.tsv"
fi
awk -F'\t' '{k = $2 "\t" $9; sec[k] += $6; rs[k] += $7; ev[k] += $8}
    END {print "groups\tthreads\tseconds_per_solve\trestarts_per_s_per_thread\tevaluations_per_s_per_thread"
         for (k in sec) {split(k, p, "\t"); printf "%s\t%s\t%.2f\t%.1f\t%.0f\n", p[1], p[2], sec[k] / 3,
             rs[k] / sec[k] / p[2], ev[k] / sec[k] / p[2]}}' "$out/speed.tsv" | sort -n -k1 -k2 > "$out/speed.txt"
cat "$out/speed.txt"

# Per method and length: trials, median, 10th percentile, mean, shares >= 95 %, >= 99.5 % and 100 %,
# wall time median and 90th percentile.
python3 - "$out" > "$out/summary.txt" <<'PY'
import csv, statistics, sys, os
out = sys.argv[1]
def pct(values, q):
    values = sorted(values)
    return values[min(len(values) - 1, int(q * (len(values) - 1) + 0.5))]
print("method\tgroups\ttrials\tmedian\tp10\tmean\t>=95%\t>=99.5%\t100%\ttime_med\ttime_p90\tthreads")
for name in ("solver", "solver-no-blanks", "truth-climb", "truth-climb-no-blanks", "hill4",
             "frequency", "random"):
    path = os.path.join(out, name + ".tsv")
    if not os.path.exists(path):
        continue
    rows = {}
    for r in csv.reader(open(path), delimiter="\t"):
        rows.setdefault(int(r[1]), []).append((float(r[4]), float(r[5]), r[8]))
    for groups in sorted(rows):
        acc = [a for a, _, _ in rows[groups]]
        sec = [s for _, s, _ in rows[groups]]
        print(f"{name}\t{groups}\t{len(acc)}\t{100*statistics.median(acc):.1f}\t{100*pct(acc, 0.1):.1f}"
              f"\t{100*statistics.mean(acc):.1f}\t{100*sum(a >= 0.95 for a in acc)/len(acc):.0f}"
              f"\t{100*sum(a >= 0.995 for a in acc)/len(acc):.0f}"
              f"\t{100*sum(a >= 1 for a in acc)/len(acc):.0f}\t{statistics.median(sec):.2f}"
              f"\t{pct(sec, 0.9):.2f}\t{rows[groups][0][2]}")
PY
cat "$out/summary.txt"

awk -F'\t' 'NR > 1 {print > "'"$out"'/plot-" $1 ".dat"}' "$out/summary.txt"
gnuplot <<GP
set terminal pngcairo size 900,560 font "Liberation Sans,11"
set output "$out/accuracy.png"
set title "Symbol accuracy against length (held-out German prose; trials a length: $trials, --no-blanks $no_blank_trials, hill climb $baseline_trials)"
set xlabel "code groups"
set ylabel "symbol accuracy, median (%)"
set yrange [0:102]
set key bottom right
set grid
plot "$out/plot-truth-climb.dat" using 2:4 with lines lw 2 dt 3 lc rgb "black" title "model's ceiling (median, climb from the true key)", \
     "$out/plot-solver.dat" using 2:4 with linespoints lw 2 title "solver, word gaps", \
     "$out/plot-solver.dat" using 2:5 with lines dt 2 title "solver, 10th percentile", \
     "$out/plot-solver-no-blanks.dat" using 2:4 with linespoints lw 2 title "solver, --no-blanks", \
     "$out/plot-hill4.dat" using 2:4 with linespoints title "4-gram hill climb (2 s)", \
     "$out/plot-frequency.dat" using 2:4 with linespoints title "frequency alone", \
     "$out/plot-random.dat" using 2:4 with linespoints title "random key"
GP
rm -f "$out"/plot-*.dat
echo "plot: $out/accuracy.png"
