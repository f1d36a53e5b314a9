#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Korvalith developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzz target of build/fuzz for SECONDS, starting from a copy of its seeds so the repo's
# corpus stays as it is. A crash fails the run; its input is kept in build/fuzz/crashes/.
# Usage: fuzz/run.sh SECONDS [TARGET...]     (all targets when none is named)
# FUZZ_FLAGS adds libFuzzer options, such as -runs=10000000.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=$1
shift
targets=("$@")
[[ ${#targets[@]} -eq 0 ]] && targets=(record_file speed_file level_file help_file journal plain_text
                                       level_source solutions_file temporary_names command_line
                                       window_clock journal_files help_layout toolkit_options
                                       level_toolkit collection record_pair level_records)

# Besides fuzz/corpus/<target>, the repo's own files of each format.
own_files() {
  case $1 in
    level_file | level_toolkit) echo levels/level[0-9]* ;;
    help_file | help_layout) echo korvalithhelp.hlp ;;
    window_clock | journal_files) echo fuzz/corpus/journal/* ;;
    plain_text | level_source) echo levels/levels.txt ;;
    collection) echo levels/levels.txt tests/fixtures/collection.txt ;;
  esac
}

# The help viewer of the journal target finds its fonts through fontconfig, which keeps what it
# read for the process's life.
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/crashes
for target in "${targets[@]}"; do
  mkdir "$work/$target"
  if [[ -d fuzz/corpus/$target ]]; then cp -r "fuzz/corpus/$target/." "$work/$target/"; fi
  for file in $(own_files "$target"); do cp "$file" "$work/$target/"; done
  echo "=== fuzzing $target for $seconds s ==="
  # shellcheck disable=SC2086  # FUZZ_FLAGS is a list of options
  if ! build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 ${FUZZ_FLAGS:-} \
      -artifact_prefix="build/fuzz/crashes/$target-" "$work/$target" 2>"$work/$target.log"; then
    tail -n 60 "$work/$target.log"
    echo "fuzz target $target failed; its input is in build/fuzz/crashes/" >&2
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)|#[0-9]+.*DONE' "$work/$target.log" || true
done
