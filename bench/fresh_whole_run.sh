#!/bin/sh
# Runs two builds of fresh_whole_run side by side: each repetition starts
# the old and then the new one as new processes (in turn first, so that
# neither always meets the machine as the other left it) and the medians
# of the pairs are given, with the load average before and after. Where
# valgrind is installed, one run of each under callgrind gives their
# instruction counts, a figure that the machine's load does not move.
#
#   bench/fresh_whole_run.sh OLD_BINARY NEW_BINARY [PAIRS [THREADS]]
#
# An earlier commit that lacks the benchmark is built with this one's, e.g.
#   mkdir -p /tmp/old/src && git archive OLD_COMMIT | tar -x -C /tmp/old/src
#   cp bench/CMakeLists.txt bench/fresh_whole_run.cpp bench/whole_run_records.h /tmp/old/src/bench/
#   cmake -S /tmp/old/src -B /tmp/old/build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
#   cmake --build /tmp/old/build --target fresh_whole_run
#   bench/fresh_whole_run.sh /tmp/old/build/bench/fresh_whole_run build/bench/fresh_whole_run 41
set -eu
old=$1
new=$2
pairs=${3:-21}
threads=${4:-0}
results=$(mktemp)
trap 'rm -f "$results"' EXIT

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
i=0
while [ "$i" -lt "$pairs" ]; do
    if [ $((i % 2)) -eq 0 ]; then
        o=$("$old" "$threads")
        n=$("$new" "$threads")
    else
        n=$("$new" "$threads")
        o=$("$old" "$threads")
    fi
    echo "$o $n" >>"$results"
    i=$((i + 1))
done
echo "load average after:  $(cut -d' ' -f1-3 /proc/loadavg)"

# Columns: old ms, faults, arenas, worker-arena KB, CPU ms; the same of the
# new one.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$1" '{ print $c }' "$results" | median; }
ratio() { awk '{ print $6 / $1 }' "$results" | median; }
echo "pairs: $pairs, threads: $threads (0: the library's default)"
printf '%-34s %12s %12s\n' "median of the pairs" old new
printf '%-34s %12s %12s\n' "wall time of the run, ms" "$(column 1)" "$(column 6)"
printf '%-34s %12s %12s\n' "processor time of the run, ms" "$(column 5)" "$(column 10)"
printf '%-34s %12s %12s\n' "minor page faults of the run" "$(column 2)" "$(column 7)"
printf '%-34s %12s %12s\n' "malloc heaps (arenas) afterwards" "$(column 3)" "$(column 8)"
printf '%-34s %12s %12s\n' "KB held by the other heaps" "$(column 4)" "$(column 9)"
printf '%-34s %12s\n' "new / old wall time, median" "$(ratio)"

if command -v valgrind >/dev/null 2>&1; then
    for build in old new; do
        binary=$old
        [ "$build" = new ] && binary=$new
        out=$(mktemp)
        valgrind --tool=callgrind --callgrind-out-file="$out" "$binary" "$threads" >/dev/null 2>&1
        printf '%-34s %12s\n' "instructions ($build, callgrind)" "$(awk '/^summary:/ { print $2 }' "$out")"
        rm -f "$out"
    done
fi
