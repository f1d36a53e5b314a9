#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts Korvalith.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh play
cmake --preset release >/dev/null
cmake --build --preset release --target korvalith  # the game alone; the tools are not built
exec build/release/game/korvalith "$@"
