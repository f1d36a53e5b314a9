#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that building, playing or testing needs, and only those missing.
# Usage: tools/install-deps.sh play|test|package
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
          libfontconfig-dev fonts-liberation2)
case "${1:-play}" in
  test) packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick
                   fonts-klaudia-berenika desktop-file-utils appstream clang libclang-rt-dev
                   reuse) ;;
  # dpkg-buildpackage and lintian, git for the package test, autopkgtest for the package's own
  # tests; the rest is debian/control's.
  package) packages+=(build-essential dpkg-dev debhelper lintian git autopkgtest) ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
build_deps_missing() {
  [[ ${1:-play} == package ]] && ! (cd "$(dirname "$0")/.." && dpkg-checkbuilddeps 2>/dev/null)
}
[[ ${#missing[@]} -eq 0 ]] && ! build_deps_missing "$@" && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing missing packages: ${missing[*]}"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if build_deps_missing "$@"; then
  echo "Installing the build dependencies of debian/control"
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get build-dep -y -qq --no-install-recommends \
    "$(cd "$(dirname "$0")/.." && pwd)"
fi
