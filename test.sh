#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up and runs every test, in the normal build and in the sanitizer build, then runs each fuzz
# target briefly from its seeds.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh test
for preset in check sanitize; do
  echo "=== $preset build ==="
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j2
done
echo "=== fuzz build ==="
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
fuzz/run.sh 10
