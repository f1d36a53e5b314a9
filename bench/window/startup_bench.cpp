// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first frame on screen, and the resident memory then. The program is started
// afresh each time; the time runs from its spawning to the return of its first present, when
// the X server has the pixels. Run under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" build/check/bench/window_startup_bench

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "startup/program.h"
#include "window/forwarding_backend.h"
#include "window/sdl_backend.h"

extern char** environ;

namespace {

int64_t MonotonicMicros() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return int64_t{t.tv_sec} * 1'000'000 + t.tv_nsec / 1'000;
}

// User plus system CPU time of this process so far: on a busy machine the wall time also holds
// the waiting for a core.
double CpuMs() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

long StatusKb(const std::string& key) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
  return -1;
}

// The real backend, reporting the first frame and ending the process there.
class FirstFrame : public ForwardingBackend {
 public:
  FirstFrame(SdlBackend& real, int64_t spawned) : ForwardingBackend(real), spawned_(spawned) {}
  bool WantsFrames() const override { return true; }
  void Present(const Image& frame, const Rect& changed) override {
    real_.Present(frame, changed);
    std::printf("%lld %.1f %ld %ld\n", static_cast<long long>(MonotonicMicros() - spawned_),
                CpuMs(), StatusKb("VmRSS"), StatusKb("VmHWM"));
    std::fflush(stdout);
    _exit(0);
  }

 private:
  int64_t spawned_;
};

// What the program's entry point does, with the reporting backend.
int Child(int64_t spawned) {
  const std::filesystem::path dir = KORVALITH_GAME_DIR;
  SdlBackend backend(dir / "assets");
  FirstFrame probe(backend, spawned);
  Start s;
  RunProgram(s, probe, dir);
  return 1;  // no frame was presented
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0) return Child(std::stoll(argv[2]));
  constexpr int kRuns = 10;
  std::vector<double> ms, cpu_ms;
  long rss_max = 0, hwm_max = 0;
  for (int run = 0; run < kRuns; ++run) {
    // Let the X server finish with the last run's window, as a player's desktop would have.
    if (run > 0) usleep(500'000);
    int out[2];
    if (pipe(out) != 0) return 1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    const int64_t spawned = MonotonicMicros();
    const std::string when = std::to_string(spawned);
    char child_flag[] = "--child";
    char* args[] = {argv[0], child_flag, const_cast<char*>(when.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, args, environ) != 0) return 1;
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string report;
    char buffer[128];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;)
      report.append(buffer, static_cast<size_t>(n));
    close(out[0]);
    waitpid(pid, nullptr, 0);
    long long micros = 0;
    double cpu = 0;
    long rss = 0, hwm = 0;
    if (std::sscanf(report.c_str(), "%lld %lf %ld %ld", &micros, &cpu, &rss, &hwm) != 4) {
      std::fprintf(stderr, "run %d: no first frame\n", run);
      return 1;
    }
    ms.push_back(static_cast<double>(micros) / 1000);
    cpu_ms.push_back(cpu);
    rss_max = std::max(rss_max, rss);
    hwm_max = std::max(hwm_max, hwm);
    std::printf(
        "run %2d: first frame after %7.1f ms (%.1f ms of CPU), resident %ld kB (peak %ld kB)\n",
        run, ms.back(), cpu, rss, hwm);
  }
  std::sort(ms.begin(), ms.end());
  std::sort(cpu_ms.begin(), cpu_ms.end());
  std::printf(
      "start-up to first frame: median %.1f ms, min %.1f ms, max %.1f ms (median CPU %.1f ms); "
      "resident at most %ld kB (peak %ld kB)\n",
      ms[ms.size() / 2], ms.front(), ms.back(), cpu_ms[cpu_ms.size() / 2], rss_max, hwm_max);
}
