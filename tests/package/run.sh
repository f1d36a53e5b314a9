#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The package test: builds the source and binary packages from a temporary clone of the commit
# (HEAD when not given) and runs lintian on them. Any error, warning or override fails it.
# It takes a full build with the tests, so ./test.sh leaves it out.
# Usage: tests/package/run.sh [COMMIT]
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
work=$(mktemp -d /tmp/korvalith-package-XXXXXX)
trap 'rm -rf "$work"' EXIT

git clone -q --no-checkout "$repo" "$work/korvalith"
git -C "$work/korvalith" checkout -q --detach "$commit"
if [[ -n $(cd "$work/korvalith" && find . -path ./.git -prune -o -name '*lintian-overrides*' -print) ]]; then
  echo "FAIL: the source holds a lintian override"
  exit 1
fi
echo "Building in $work/korvalith"
if ! (cd "$work/korvalith" && nice -n 10 dpkg-buildpackage -us -uc -I >"$work/build.log" 2>&1); then
  tail -n 40 "$work/build.log"
  echo "FAIL: dpkg-buildpackage"
  exit 1
fi
lintian --fail-on error,warning --show-overrides "$work"/korvalith_*.changes | tee "$work/lintian.log"
status=${PIPESTATUS[0]}
if grep -q '^O: ' "$work/lintian.log"; then
  echo "FAIL: lintian overrides a tag"
  exit 1
fi
if [[ $status -ne 0 ]]; then
  echo "FAIL: lintian"
  exit 1
fi
echo "PASS: lintian finds no error or warning"
