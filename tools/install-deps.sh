#!/usr/bin/env bash
# Installs the Debian packages that building, playing or testing needs, and only those missing.
# Usage: tools/install-deps.sh play|test|package
set -euo pipefail

packages=(cmake g++ make pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libx11-dev
          libfontconfig-dev fonts-liberation2)
case "${1:-play}" in
  test) packages+=(googletest libgtest-dev libbenchmark-dev xvfb xdotool imagemagick
                   fonts-klaudia-berenika desktop-file-utils appstream clang libclang-rt-dev) ;;
  package) packages+=(dpkg-dev lintian) ;;  # cpack -G DEB computes the dependencies with dpkg-dev
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=()
[[ $(id -u) -ne 0 ]] && sudo=(sudo)
echo "Installing missing packages: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
