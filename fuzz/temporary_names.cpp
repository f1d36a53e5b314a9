// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The names a start finds beside a data file: a writer's pid is taken only from a name of the
// form the writer gives its temporaries, and every such name gives its pid back.

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "startup/atomic_file.h"

namespace {

// "<target>.<digits>.<8 hex digits>.tmp"
bool TemporaryForm(const std::string& name, const std::string& target) {
  const std::string head = target + ".", tail = ".tmp";
  if (name.size() < head.size() + tail.size() + 10 || name.rfind(head, 0) != 0 ||
      !name.ends_with(tail))
    return false;
  const std::string middle = name.substr(head.size(), name.size() - head.size() - tail.size());
  const size_t dot = middle.size() - 9;
  if (middle[dot] != '.' || dot == 0) return false;
  for (size_t i = 0; i < dot; ++i)
    if (!std::isdigit(static_cast<unsigned char>(middle[i]))) return false;
  for (size_t i = dot + 1; i < middle.size(); ++i)
    if (!std::isxdigit(static_cast<unsigned char>(middle[i]))) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string name(reinterpret_cast<const char*>(data), size);
  for (const std::string target : {"bestmoves", "speed", "solutions"}) {
    const pid_t pid = TemporaryWriter(name, target);
    if (pid < 0 || (pid > 0 && !TemporaryForm(name, target))) std::abort();
    if (pid > 0 &&
        TemporaryWriter(target + "." + std::to_string(pid) + ".0a1b2c3d.tmp", target) != pid)
      std::abort();
  }
  return 0;
}
