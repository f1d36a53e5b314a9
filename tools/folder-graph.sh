#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Which folder of the tree uses which, read from the #include lines of its code (.h, .cpp, .c,
# .cc, .hpp), build/ and hidden folders left out. An include names a folder of the tree when it
# is quoted with a folder in front ("core/game.h"), when it is in angle brackets and its first
# folder is one of the tree's (<core/game.h>), or when it resolves from the including file's own
# folder ("../core/game.h", "game.h"); SDL's and X11's headers count as the folders SDL and X11.
#
# Usage: tools/folder-graph.sh [--includes] [ROOT]
#   without --includes: a line per folder holding code, with the other folders it uses
#   --includes: a line per such include, "path:line: folder: text"
# tests/layering checks the includes against the rules and HACKING.md's picture against the
# graph.
set -eu
mode=graph
if [ "${1:-}" = --includes ]; then
  mode=includes
  shift
fi
cd "${1:-$(dirname "$0")/..}"
files=$(find . \( -path ./build -o -path './.*' \) -prune -o -type f \
  \( -name '*.h' -o -name '*.cpp' -o -name '*.c' -o -name '*.cc' -o -name '*.hpp' \) -print |
  sed 's,^\./,,' | LC_ALL=C sort)
[ -n "$files" ] || exit 0
folders=$(find . -mindepth 1 -maxdepth 1 -type d ! -name '.*' ! -name build | sed 's,^\./,,')

# shellcheck disable=SC2086  # one argument per file: no file name holds a space
printf '%s\n' "$files" | LC_ALL=C awk -v mode="$mode" -v folders="$folders" '
  # The path with "." and ".." taken out; "" when it leaves the tree.
  function normal(path,    parts, n, i, kept, out) {
    n = split(path, parts, "/")
    kept = 0
    for (i = 1; i <= n; ++i) {
      if (parts[i] == "." || parts[i] == "") continue
      if (parts[i] == "..") { if (kept == 0) return ""; --kept; continue }
      stack[++kept] = parts[i]
    }
    out = stack[1]
    for (i = 2; i <= kept; ++i) out = out "/" stack[i]
    return out
  }
  function top(path) { sub(/\/.*/, "", path); return path }
  BEGIN {
    n = split(folders, list, "\n")
    for (i = 1; i <= n; ++i) folder[list[i]] = 1
  }
  FILENAME == "-" { tree[$0] = 1; if ($0 ~ /\//) holds_code[top($0)] = 1; next }
  /^[ \t]*#[ \t]*include[ \t]*[<"]/ {
    text = $0
    sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
    quoted = substr(text, 1, 1) == "\""
    name = substr(text, 2)
    sub(/[>"].*/, "", name)
    here = FILENAME
    sub(/[^\/]*$/, "", here)
    used = ""
    if (name ~ /^(SDL2\/)?SDL[^\/]*\.h$/) used = "SDL"
    else if (name ~ /^X11\//) used = "X11"
    else if (quoted && (normal(here name) in tree)) used = top(normal(here name))
    else if (name ~ /^\.\.?\//) used = top(normal(here name))
    else if (name ~ /\// && (quoted || (top(name) in folder))) used = top(name)
    if (used == "") next
    if (mode == "includes") {
      line = $0
      sub(/^[ \t]+/, "", line)
      print FILENAME ":" FNR ": " used ": " line
    } else if (used != top(FILENAME)) {
      uses[top(FILENAME), used] = 1
    }
  }
  END {
    if (mode != "graph") exit
    for (f in holds_code) names[++count] = f
    for (i = 2; i <= count; ++i)  # a few folders: insertion sort
      for (j = i; j > 1 && names[j - 1] > names[j]; --j) { t = names[j]; names[j] = names[j - 1]; names[j - 1] = t }
    for (i = 1; i <= count; ++i) {
      line = ""
      for (j = 1; j <= count; ++j) if ((names[i], names[j]) in uses) line = line " " names[j] "/"
      if ((names[i], "SDL") in uses) line = line " SDL"
      if ((names[i], "X11") in uses) line = line " X11"
      printf "%-10s%s\n", names[i] "/", line == "" ? " (itself only)" : line
    }
  }
' - $files
