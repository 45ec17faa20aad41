#!/usr/bin/env bash
# Two language models on the same trials, side by side at once (so that both see the same load):
# the solver and the model's ceiling (the climb from the true key), and a plot of both.
#   bench/solve/compare_models.sh BEFORE.ngrams AFTER.ngrams TEXT NAME [TRIALS] [BUILD_DIR]
# LENGTHS chooses the lengths (default 150,200,300,400,1000), OUT the folder. Writes
# bench/solve/results/manuals-added/{solver,truth}-{before,after}-NAME.tsv and NAME.png; with
# SUMMARY_ONLY=1 only the plot, from the kept trials.
set -euo pipefail
cd "$(dirname "$0")/../.."
before=$1 after=$2 text=$3 name=$4
trials=${5:-50}
build=${6:-build/default}
lengths=${LENGTHS:-150,200,300,400,1000}
out=${OUT:-bench/solve/results/manuals-added}
bench=$build/bench/solve/homophon-bench-solve
mkdir -p "$out"

if [[ -z ${SUMMARY_ONLY:-} ]]; then
    echo "from $(date -u +%H:%M:%S) UTC, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
    for which in before after; do
        model=${!which}
        "$bench" --model "$model" --text "$text" --trials "$trials" --groups "$lengths" \
            --method truth-climb --seed 1 > "$out/truth-$which-$name.tsv"
        "$bench" --model "$model" --text "$text" --trials "$trials" --groups "$lengths" \
            --threads 8 --seconds 10 --seed 1 > "$out/solver-$which-$name.tsv" &
    done
    wait
    echo "done at $(date -u +%H:%M:%S) UTC, load $(cut -d' ' -f1-3 /proc/loadavg)" >&2
fi

for f in "$out"/{solver,truth}-{before,after}-"$name".tsv; do  # groups, median accuracy in %
    python3 - "$f" > "${f%.tsv}.dat" <<'PY'
import csv, statistics, sys
rows = {}
for r in csv.reader(open(sys.argv[1]), delimiter="\t"):
    rows.setdefault(int(r[1]), []).append(float(r[4]))
for groups in sorted(rows):
    print(groups, f"{100 * statistics.median(rows[groups]):.2f}")
PY
done
gnuplot <<GP
set terminal pngcairo size 900,560 font "Liberation Sans,11"
set output "$out/$name.png"
set title "Median symbol accuracy, model before and after ($name, $trials trials a length)"
set xlabel "code groups"
set ylabel "symbol accuracy, median (%)"
set key bottom right
set grid
plot "$out/truth-before-$name.dat" using 1:2 with lines dt 3 lw 2 title "ceiling, before", \
     "$out/truth-after-$name.dat" using 1:2 with lines dt 2 lw 2 title "ceiling, after", \
     "$out/solver-before-$name.dat" using 1:2 with linespoints lw 2 title "solver, before", \
     "$out/solver-after-$name.dat" using 1:2 with linespoints lw 2 title "solver, after"
GP
rm -f "$out"/*-"$name".dat
echo "plot: $out/$name.png"
