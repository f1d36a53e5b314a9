#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The real program left alone: CPU over 10 s from /proc once it waits, and its memory.
# Needs a display: xvfb-run -a -s "-screen 0 1920x1080x24" bench/window/program_idle.sh PROGRAM
set -euo pipefail
program=${1:?usage: program_idle.sh path/to/korvalith}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 3  # start-up and the first screen
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
before=$(cpu_ticks)
start=$(date +%s.%N)
sleep 10
after=$(cpu_ticks)
end=$(date +%s.%N)
hz=$(getconf CLK_TCK)
awk -v t="$((after - before))" -v hz="$hz" -v s="$start" -v e="$end" \
  'BEGIN { printf "program idle: %.2f s CPU in %.2f s = %.2f%% of a core\n", t / hz, e - s, t / hz / (e - s) * 100 }'
awk '/^(VmRSS|VmHWM|Threads):/ { printf "%s %s %s  ", $1, $2, $3 } END { print "" }' "/proc/$pid/status" | sed 's/^/program memory: /'
kill -TERM $pid
wait $pid || true
