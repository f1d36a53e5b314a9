#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hard boards solved by two builds of the solver benchmark in one run, one process per board
# and mode, so that each row has its own peak memory. Times are noisy on a shared machine (the
# CPU seconds less so than the wall's); the states expanded are the figure that compares.
# Usage: bench/solver_versus.sh BEFORE_BENCH AFTER_BENCH [FILTER_REGEX]
#   e.g. bench/solver_versus.sh /tmp/old/solve_hard_boards_bench \
#          build/check/bench/solve_hard_boards_bench 'HardBoard/.*/push'
set -eu
before=$1
after=$2
filter=${3:-.}
printf '%-28s %-7s %-32s %9s %9s %12s %9s %7s %7s\n' board build verdict seconds "CPU s" expanded \
  "MB(RSS)" moves pushes
for name in $("$after" --benchmark_list_tests | sed 's,/iterations:1$,,' | grep -E -- "$filter"); do
  builds="before after"
  [ "$before" = "$after" ] && builds=before  # one build alone: its figures only
  for build in $builds; do
    eval bin=\$$build
    out=$(nice -n 10 "$bin" --benchmark_filter="^$name/" --benchmark_format=json 2>/dev/null)
    rss=$(printf '%s\n' "$out" | sed -n 's/^peak memory (max RSS): \([0-9.]*\) MB$/\1/p')
    printf '%s\n' "$out" | sed '/^peak memory/d' | jq -r --arg n "$name" --arg b "$build" \
      --arg rss "$rss" '.benchmarks[0] | [$n, $b, .label, (.seconds|tostring),
        (.cpu_time / 1000|tostring), (.expanded|tostring), $rss, (.moves|tostring), (.pushes|tostring)] |
        "\(.[0]) \(.[1]) \(.[2]) \(.[3]) \(.[4]) \(.[5]) \(.[6]) \(.[7]) \(.[8])"' |
      awk '{ n = $1; b = $2; rss = $(NF-2); e = $(NF-3); c = $(NF-4); s = $(NF-5);
             mv = $(NF-1); p = $NF; v = $3; for (i = 4; i <= NF-6; ++i) v = v " " $i;
             printf "%-28s %-7s %-32s %9.2f %9.2f %12d %9s %7d %7d\n", n, b, v, s, c, e, rss, mv, p }'
  done
done
