// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/levels/toolkit_options.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Takes `name VALUE` out of the arguments; false when the value is missing or wrong.
bool TakeOption(std::vector<std::string>& args, const std::string& name,
                const std::function<bool(const std::string&)>& use) {
  // Only the first occurrence of `name` is taken; a repeated option stays in args for the caller
  // to see. For example {"--budget", "30", "x"} passes "30" to `use` and leaves {"x"}.
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != name) continue;
    // A name with no value after it, or a value `use` rejects, leaves args untouched, so the
    // caller's error message can still point at them.
    if (i + 1 >= args.size() || !use(args[i + 1])) return false;
    // The name and its value go out together, so later scans and the caller see neither.
    args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
    return true;
  }
  // An absent option counts as success, and whatever default `options` already holds stays.
  return true;
}

// stod throws when there are no digits or the value is out of range, and the catch turns that into
// false. `used` rejects trailing text such as "30s", and isfinite rejects "inf" and "nan".
bool PositiveNumber(const std::string& text, double& value) {
  try {
    size_t used = 0;
    value = std::stod(text, &used);
    return used == text.size() && std::isfinite(value) && value > 0;
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace

std::string TakeSolveOptions(std::vector<std::string>& args, SolveOptions& options) {
  if (!TakeOption(args, "--budget",
                  [&](const std::string& v) { return PositiveNumber(v, options.budget); }))
    return "--budget needs a positive number of seconds";
  if (!TakeOption(args, "--memory",
                  [&](const std::string& v) { return PositiveNumber(v, options.megabytes); }))
    return "--memory needs a positive number of megabytes";
  // Read before TakeOption erases "--mode", since afterwards the flag is gone from args. It is set
  // even when the value then proves wrong.
  options.mode_given = std::find(args.begin(), args.end(), "--mode") != args.end();
  if (!TakeOption(args, "--mode", [&](const std::string& v) {
        if (v == "move")
          options.mode = SolveMode::MoveOptimal;
        else if (v == "push")
          options.mode = SolveMode::PushOptimal;
        else if (v == "any")
          options.mode = SolveMode::AnySolution;
        else
          return false;
        return true;
      }))
    return "--mode needs move, push or any";
  // An empty string means every option present was taken with a valid value.
  return {};
}

GenerateRequest ParseGenerateArgs(const std::vector<std::string>& args) {
  GenerateRequest request;
  GenerateOptions& options = request.options;
  std::string& fault = request.fault;
  bool seeded = false;
  // The loop stops at the first fault. Every argument not starting with "--" is taken as the
  // output folder.
  for (size_t i = 0; i < args.size() && fault.empty(); ++i) {
    const std::string& flag = args[i];
    if (flag.rfind("--", 0) != 0) {
      if (!request.out_dir.empty()) fault = "one output folder, not two: " + flag;
      request.out_dir = flag;
      continue;
    }
    // Each flag consumes the next argument whatever it is. A flag at the very end gets "", which
    // ParseNumber rejects because it is empty.
    const std::string value = i + 1 < args.size() ? args[++i] : "";
    // Used only by --size. "8x6" gives width from "8" and height from "6", and "8" alone has no
    // 'x' and fails.
    const size_t x = value.find('x');
    if (flag == "--seed") {
      seeded = ParseNumber(value, options.seed);
      if (!seeded) fault = "--seed needs a number from 0 to 4294967295";
    } else if (flag == "--count") {
      // A bad value becomes -1 instead of a fault here, so any fault for it is whatever
      // CheckGenerateOptions returns.
      if (!ParseNumber(value, options.count)) options.count = -1;
    } else if (flag == "--gems") {
      if (!ParseNumber(value, options.gems)) options.gems = -1;
    } else if (flag == "--size") {
      if (x == std::string::npos || !ParseNumber(value.substr(0, x), options.width) ||
          !ParseNumber(value.substr(x + 1), options.height))
        options.width = -1;
    } else {
      fault = "unknown option " + flag;
    }
  }
  // Faults are reported in a fixed order: option values first, then the missing seed, then the
  // missing folder.
  if (fault.empty()) fault = CheckGenerateOptions(options);
  if (fault.empty() && !seeded) fault = "--seed is needed";
  if (fault.empty() && request.out_dir.empty()) fault = "an output folder is needed";
  return request;
}
