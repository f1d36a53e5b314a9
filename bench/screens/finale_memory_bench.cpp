// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The finale for an hour of virtual time: the real program on the headless backend, reached
// through the finale code at the title. Prints the heap in use and the resident size as the hour
// goes on; they stay flat. Takes well under a minute.

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "screens/password_entry.h"
#include "startup/program.h"
#include "window/headless_backend.h"

namespace fs = std::filesystem;

namespace {

constexpr int64_t kSecond = 1'000'000;
constexpr int64_t kHour = 3600 * kSecond;

struct Stop {};

long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

size_t HeapBytes() {
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
}

PlatformEvent Event(PlatformEvent::Type type, int key = 0, int x = 0, int y = 0, char ch = 0) {
  PlatformEvent e;
  e.type = type;
  e.key = key;
  e.x = x;
  e.y = y;
  e.ch = ch;
  return e;
}

}  // namespace

int main() {
  const fs::path dir = fs::temp_directory_path() / "korvalith-finale-bench";
  fs::remove_all(dir);
  fs::copy(KORVALITH_GAME_DIR, dir, fs::copy_options::recursive);

  // ENTER PASSWORD, the finale code, Return.
  HeadlessBackend backend;
  using T = PlatformEvent::Type;
  backend.Schedule(kSecond / 2, Event(T::MouseDown, 0, 315, 308));
  backend.Schedule(kSecond / 2 + 20'000, Event(T::MouseUp, 0, 315, 308));
  int64_t t = kSecond;
  for (const char* c = FinaleCode; *c; ++c, t += 50'000)
    backend.Schedule(t, Event(T::Char, 0, 0, 0, *c));
  backend.Schedule(t, Event(T::KeyDown, 13));

  int64_t next_report = 60 * kSecond;
  backend.on_time = [&](int64_t now) {
    if (now < next_report) return;
    std::printf("%5lld s of finale: heap %zu bytes, resident %ld kB\n",
                static_cast<long long>(now / kSecond), HeapBytes(), ResidentKb());
    next_report += 10 * 60 * kSecond;
    if (now >= kHour) throw Stop{};
  };

  Start s;
  const auto start = std::chrono::steady_clock::now();
  try {
    RunProgram(s, backend, dir);
    std::printf("the program ended before the hour was over\n");
  } catch (const Stop&) {
    const double real =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "an hour of finale in %.1f s of real time (%.2f%% of the hour, pictures not presented)\n",
        real, real / 36);
  }
  fs::remove_all(dir);
}
