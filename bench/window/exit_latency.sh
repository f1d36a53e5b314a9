#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# How soon the program is gone after what ends it: QUIT GAME answered Yes, a fatal file message
# (level 1 missing) answered OK, the desktop closing the window, and a TERM signal on the title
# and after a hint in level 1. Five runs each, in a copy of the game folder. Needs a display of 1920 x 1080 (the click positions assume the frame at
# twice its size):
#   xvfb-run -a -s "-screen 0 1920x1080x24" bench/window/exit_latency.sh build/check
set -euo pipefail
build=${1:?usage: exit_latency.sh path/to/build-folder}
game="$build/game"
close_window="$build/bench/close_window"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$game" "$work/game"
program="$work/game/korvalith"
# Logical pixels of the 641 x 481 frame, centred at scale 2 on the screen.
at() { echo $(( (1920 - 1282) / 2 + 2 * $1 )) $(( (1080 - 962) / 2 + 2 * $2 )); }

for path in quit fatal close term-title term-hint; do
  for run in 1 2 3 4 5; do
    if [[ $path == fatal ]]; then rm -f "$work/game/levels/level1"; else cp "$game/levels/level1" "$work/game/levels/"; fi
    "$program" 2>/dev/null &
    pid=$!
    window=$(xdotool search --sync --name '^Korvalith($|  - )' | head -1)
    sleep 1.5  # the title is up
    xdotool windowfocus --sync "$window" 2>/dev/null || true
    case $path in
      quit) xdotool mousemove $(at 315 380) click 1 ;;
      fatal) xdotool mousemove $(at 315 284) click 1 ;;
      term-hint) xdotool mousemove $(at 315 284) click 1 sleep 1 key h ;;
    esac
    sleep 1  # the question, the fault's message or the hint is up
    start=$(date +%s%N)
    case $path in
      close) "$close_window" "$window" ;;
      term-*) kill -TERM "$pid" ;;
      *) xdotool key Return ;;
    esac
    while kill -0 "$pid" 2>/dev/null && (( ($(date +%s%N) - start) < 5000000000 )); do sleep 0.002; done
    end=$(date +%s%N)
    if kill -0 "$pid" 2>/dev/null; then echo "$path run $run: still running after 5 s"; kill "$pid"; else
      echo "$path run $run: gone $(( (end - start) / 1000000 )) ms after the answer or signal"; fi
    wait "$pid" 2>/dev/null || true
  done
done
