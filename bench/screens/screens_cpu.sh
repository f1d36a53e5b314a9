#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# CPU of the real program over 10 s at the title, in the password entry and in the finale,
# driven by xdotool. Needs a display:
#   xvfb-run -a -s "-screen 0 1024x768x24" bench/screens/screens_cpu.sh build/check/game/korvalith
set -euo pipefail
program=${1:?usage: screens_cpu.sh path/to/korvalith}

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
sleep 3
window=$(xdotool search --sync --name '^Korvalith($|  - )' | head -1)
# The window shows the 641 x 481 picture at a whole scale; points are given in its pixels.
width=$(xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p')
scale=$((width / 641))
cpu_ticks() { awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$pid/stat"; }
measure() {
  local before after start end
  before=$(cpu_ticks)
  start=$(date +%s.%N)
  sleep 10
  after=$(cpu_ticks)
  end=$(date +%s.%N)
  awk -v what="$1" -v t="$((after - before))" -v hz="$(getconf CLK_TCK)" -v s="$start" -v e="$end" \
    'BEGIN { printf "%-16s %.2f s CPU in %.2f s = %.2f%% of a core\n", what, t / hz, e - s, t / hz / (e - s) * 100 }'
}

measure "title menu:"
xdotool mousemove --window "$window" $((315 * scale)) $((308 * scale)) click 1  # ENTER PASSWORD
sleep 0.5
xdotool type --delay 50 "omega4"
measure "password entry:"
xdotool type --delay 50 "0"
xdotool key Return
sleep 6  # the tiling of the playfield and the first banners
measure "finale:"
awk '/^(VmRSS|VmHWM):/ { printf "%s %s %s  ", $1, $2, $3 } END { print "" }' "/proc/$pid/status" | sed 's/^/memory: /'
