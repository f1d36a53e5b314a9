// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's options: any arguments are taken or refused; what is taken is within the
// ranges the commands promise, and the solver's options leave only the other arguments.

#include "tools/levels/toolkit_options.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/arguments.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<std::string> args = ArgumentsFromBytes(data, size);
  std::vector<std::string> rest = args;
  SolveOptions solve;
  if (TakeSolveOptions(rest, solve).empty()) {
    if (!std::isfinite(solve.budget) || solve.budget <= 0 || !std::isfinite(solve.megabytes) ||
        solve.megabytes <= 0)
      std::abort();
    if (rest.size() > args.size() || (args.size() - rest.size()) % 2 != 0) std::abort();
  }
  const GenerateRequest generate = ParseGenerateArgs(args);
  if (generate.fault.empty() &&
      (generate.out_dir.empty() || !CheckGenerateOptions(generate.options).empty()))
    std::abort();
  return 0;
}
