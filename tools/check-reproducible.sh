#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice from a commit, in two clones in different folders, with
# another umask, time zone and locale, and compares the packages byte for byte. Both builds take
# SOURCE_DATE_EPOCH from debian/changelog, as dpkg-buildpackage does; the tests are left out
# (they change nothing in the package) and so is the compiler cache (a hit would hide a fault).
# Usage: tools/check-reproducible.sh [COMMIT]    (HEAD when not given; only what is committed)
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
commit=$(git -C "$repo" rev-parse "${1:-HEAD}")
work=$(mktemp -d /tmp/korvalith-reproducible-XXXXXX)
trap 'rm -rf "$work"' EXIT

# build FOLDER UMASK ENVIRONMENT...: a clone of the commit in FOLDER, built there.
build() {
  local folder=$1 mask=$2
  shift 2
  mkdir -p "$(dirname "$folder")"
  git clone -q --no-checkout "$repo" "$folder"
  git -C "$folder" checkout -q --detach "$commit"
  echo "Building in $folder"
  if ! (cd "$folder" && umask "$mask" &&
        env -u SOURCE_DATE_EPOCH -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
          "$@" DEB_BUILD_OPTIONS=nocheck nice -n 10 dpkg-buildpackage -us -uc -b -Pnocheck \
          >"$folder.log" 2>&1); then
    tail -n 30 "$folder.log"
    exit 1
  fi
}
build "$work/first/korvalith" 022 TZ=UTC LC_ALL=C.UTF-8
build "$work/second/a/longer/path/korvalith" 002 TZ=Pacific/Auckland LC_ALL=C

status=0
for deb in "$work"/first/*.deb; do
  name=$(basename "$deb")
  if cmp "$deb" "$work/second/a/longer/path/$name"; then
    echo "identical: $name ($(sha256sum <"$deb" | cut -c1-16)...)"
  else
    status=1
  fi
done
exit $status
