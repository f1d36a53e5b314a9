#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game beside the least SDL program that shows the same window (minimal_window.cpp), run in
# turn for several rounds; prints the medians as game / minimal / ratio / goal. Both report their
# first content and key latency the same way (see game_probe.cpp); CPU is read from
# /proc/PID/task/*/schedstat (nanoseconds), memory from /proc/PID/status. The game plays a
# corridor level; the finale is reached by its password, at scale 2 here and at scale 1 on a
# second, smaller X server, each beside the minimal window animating a banner as the finale does
# (minimal_window --banner). Last, window_frame_bench times compose and present of a whole changed
# frame at scale 2, its present beside the minimal window's present of a whole changed frame. Run
# under Xvfb:
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/window/versus_minimal.sh [build/check]
# ROUNDS (default 3) and SECONDS_EACH (default 10, each CPU figure's span) shorten a trial run.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build/check}
rounds=${ROUNDS:-3}
span=${SECONDS_EACH:-10}
probe=$build/bench/game_probe
minimal=$build/bench/minimal_window
out=$(mktemp -d)
pid=

cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
  rm -rf "$out"
}
trap cleanup EXIT

# Starts a program, its report going to $out/log, and waits for its first content.
spawn() {
  : >"$out/log"
  KORVALITH_SPAWNED=$EPOCHREALTIME "$@" >>"$out/log" &  # appended: the log can be emptied
  pid=$!
  for _ in $(seq 200); do
    grep -q '^first-content' "$out/log" && return
    sleep 0.05
  done
  echo "no first content from $*" >&2
  exit 1
}
finish() {
  local status=0
  kill -TERM "$pid"
  wait "$pid" || status=$?
  pid=
  # SDL turns the TERM into a quit, so both programs end with 0; a signal's death is a crash.
  if ((status > 128)); then echo "the program died of signal $((status - 128))" >&2; fi
}
cpu_ns() { cat /proc/"$pid"/task/*/schedstat | awk '{ n += $1 } END { print n }'; }
# Percent of a core over the span; an optional command runs meanwhile (and must end in it).
cpu_percent() {
  local before start
  before=$(cpu_ns)
  start=$EPOCHREALTIME
  if [ $# -gt 0 ]; then "$@"; fi
  sleep "$(awk -v s="$span" -v t0="$start" -v t1="$EPOCHREALTIME" 'BEGIN { d = s - (t1 - t0); print (d > 0 ? d : 0) }')"
  awk -v a="$before" -v b="$(cpu_ns)" -v t0="$start" -v t1="$EPOCHREALTIME" \
    'BEGIN { printf "%.3f\n", (b - a) / 1e9 / (t1 - t0) * 100 }'
}
rss_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' /proc/"$pid"/status; }
first_content() { awk '/^first-content/ { print $2 }' "$out/log"; }
record() { echo "$2" >>"$out/$1"; }
window_of() { xdotool search --sync --name "$1" | head -1; }
scale_of() { echo $(($(xdotool getwindowgeometry --shell "$1" | sed -n 's/^WIDTH=//p') / 641)); }

# 50 presses, each moving the figure one cell and back again, from the corridor's left end.
press_keys() {
  local key
  for i in $(seq 50); do
    if ((i % 2)); then key=Right; else key=Left; fi
    xdotool key "$key"
    sleep 0.3
  done
}
# Walks the corridor's 16 cells to and fro, the keys held, for the span.
walk() {
  local end=$((SECONDS + span - 1)) key=Right
  while ((SECONDS < end)); do
    xdotool keydown $key
    sleep 2.3
    xdotool keyup $key
    if [ $key = Right ]; then key=Left; else key=Right; fi
  done
}

minimal_round() {
  spawn "$minimal"
  record first-minimal "$(first_content)"
  sleep 2
  record rss-minimal "$(rss_mb)"
  record idle-minimal "$(cpu_percent)"
  window_of '^Minimal$' >/dev/null
  press_keys
  awk '/^key / { print $2 }' "$out/log" >>"$out/keys-minimal"
  finish
}

game_round() {
  spawn "$probe" --corridor
  record first-game "$(first_content)"
  sleep 2
  record rss-game "$(rss_mb)"
  record title-game "$(cpu_percent)"
  local window scale
  window=$(window_of '^Korvalith($|  - )')
  scale=$(scale_of "$window")
  # A press on the title starts the game; its release must reach a later pump.
  xdotool mousemove --window "$window" $((100 * scale)) $((100 * scale)) mousedown 1
  sleep 0.2
  xdotool mouseup 1
  sleep 3  # the level is drawn
  record level-game "$(cpu_percent)"
  record walking-game "$(cpu_percent walk)"
  xdotool keydown Left && sleep 3 && xdotool keyup Left  # to the corridor's left end
  sleep 0.5
  : >"$out/log"
  press_keys
  awk '/^key / { print $2 }' "$out/log" >>"$out/keys-game"
  grep -c '^key-unchanged' "$out/log" >>"$out/unchanged-game" || true
  finish
}

# The medians of compose, present and both for a whole changed frame at the current display's
# scale, in ms, recorded apart; and the minimal window's present of a whole changed frame.
whole_frame_ms() {
  "$build/bench/window_frame_bench" >"$out/frames"
  local part
  for part in compose present; do
    awk -v part="$part" '/^every row changes/ { whole = 1 }
      whole && $1 == part && $2 == "median" { print $3; exit }' "$out/frames" >>"$out/$part-game"
  done
  awk '/^every row changes/ { whole = 1 } whole && /compose \+ present/ { print $5; exit }' \
    "$out/frames" >>"$out/both-game"
  "$minimal" --whole-frames | awk '/^whole-frame/ { print $2 }' >>"$out/present-minimal"
}

# Prints the CPU of the game's finale on the current display.
finale_cpu() {
  spawn "$probe" --corridor
  local window scale
  window=$(window_of '^Korvalith($|  - )')
  scale=$(scale_of "$window")
  sleep 1
  xdotool mousemove --window "$window" $((315 * scale)) $((308 * scale)) click 1  # ENTER PASSWORD
  sleep 0.5
  xdotool type --delay 50 omega40
  xdotool key Return
  sleep 6  # the playfield is tiled and the credits begin
  cpu_percent
  finish
}

# Prints the CPU of the minimal window animating a banner as the finale does, on the current
# display: what 50 presents a second cost through SDL with nothing else to do.
banner_cpu() {
  spawn "$minimal" --banner
  sleep 2
  cpu_percent
  finish
}

if [ "${1:-}" = --finale ] || [ "${1:-}" = --banner ]; then  # the second X server's part
  build=${2:?}
  probe=$build/bench/game_probe
  minimal=$build/bench/minimal_window
  if [ "$1" = --finale ]; then finale_cpu; else banner_cpu; fi
  exit
fi

echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
# Each program once unmeasured: the game's first start ever writes its records and settings, and
# both read their libraries from disk; the rounds measure a usual start.
rm -rf "${TMPDIR:-/tmp}/korvalith-versus"
for program in "$minimal" "$probe --corridor"; do
  spawn $program
  finish
done
for round in $(seq "$rounds"); do
  minimal_round
  game_round
  record finale2-game "$(finale_cpu)"
  record finale1-game "$(xvfb-run -a -s "-screen 0 1024x768x24" "$0" --finale "$build")"
  record finale2-minimal "$(banner_cpu)"
  record finale1-minimal "$(xvfb-run -a -s "-screen 0 1024x768x24" "$0" --banner "$build")"
  whole_frame_ms
  echo "round $round done, load average $(cut -d' ' -f1-3 /proc/loadavg)"
done

median() { sort -g "$out/$1" | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
worst() { sort -g "$out/$1" | tail -1; }
# figure, game, minimal, goal for the ratio (or "-"), goal for the game's own value (or "-")
row() {
  awk -v what="$1" -v g="$2" -v m="$3" -v rg="$4" -v ag="$5" 'BEGIN {
    ratio = (m > 0) ? sprintf("%.2fx", g / m) : "-"
    if (rg != "-") { goal = "ratio <= " rg "x"; met = m > 0 && g / m <= rg }
    else if (ag != "-") { goal = "game <= " ag; met = g <= ag }
    else { goal = "-"; met = -1 }
    printf "%-40s %9s %9s %8s   %-15s %s\n", what, g, m, ratio, goal, met < 0 ? "" : met ? "met" : "MISSED"
  }'
}
idle=$(median idle-minimal)
echo
echo "medians of $rounds rounds; CPU in % of a core over ${span} s; the minimal window's CPU is its idle," \
  "in the finale's rows its banner animation"
printf "%-40s %9s %9s %8s   %s\n" figure game minimal ratio goal
row "first content on screen (ms)" "$(median first-game)" "$(median first-minimal)" 1.25 -
row "resident memory at the title (MB)" "$(median rss-game)" "$(median rss-minimal)" 1.5 -
row "idle on the title (%)" "$(median title-game)" "$idle" - 0.1
row "idle in a level (%)" "$(median level-game)" "$idle" - 0.1
row "walking (%)" "$(median walking-game)" "$idle" - 2
row "finale at scale 2 (%)" "$(median finale2-game)" "$(median finale2-minimal)" - 0.5
row "finale at scale 1 (%)" "$(median finale1-game)" "$(median finale1-minimal)" - 0.5
row "key to first changed pixel, median (ms)" "$(median keys-game)" "$(median keys-minimal)" - 2
row "key to first changed pixel, worst (ms)" "$(worst keys-game)" "$(worst keys-minimal)" - -
row "compose and present, whole frame, scale 2 (ms)" "$(median both-game)" - - 1
row "  of which compose (ms)" "$(median compose-game)" - - -
row "  of which present (ms)" "$(median present-game)" "$(median present-minimal)" - -
echo "($(wc -l <"$out/keys-game") presses that changed pixels in the game, $(awk '{ n += $1 } END { print n + 0 }' "$out/unchanged-game") that changed none;" \
  "$(wc -l <"$out/keys-minimal") in the minimal window)"
echo "load average at end: $(cut -d' ' -f1-3 /proc/loadavg)"
