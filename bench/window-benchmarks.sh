#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's figures on a private X server: pacing, the idle wait, compose and present at
# scale 2 and 1, start-up to the first frame with memory, and the real program left idle.
# Usage: bench/window-benchmarks.sh [build folder, default build/check]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/check}
large=(-a -s "-screen 0 1920x1080x24")
small=(-a -s "-screen 0 1024x768x24")

echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
echo "== pacing";                xvfb-run "${large[@]}" "$build/bench/window_pacing_bench"
echo "== idle wait";             xvfb-run "${large[@]}" "$build/bench/window_idle_bench"
echo "== frames, 1920 x 1080";   xvfb-run "${large[@]}" "$build/bench/window_frame_bench"
echo "== frames, 1024 x 768";    xvfb-run "${small[@]}" "$build/bench/window_frame_bench"
echo "== start-up, 1920 x 1080"; xvfb-run "${large[@]}" "$build/bench/window_startup_bench"
echo "== the program, idle";     xvfb-run "${large[@]}" bench/window/program_idle.sh "$build/game/korvalith"
