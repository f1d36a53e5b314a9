// The game as its players start it, reporting as minimal_window.cpp does, for
// bench/window/versus_minimal.sh: "first-content MS" when the first present returns, timed from
// the realtime clock in KORVALITH_SPAWNED (seconds, as bash's EPOCHREALTIME gives it), and
// "key MS" from each key taken from the queue to the return of the next present.
// Usage: game_probe [--corridor]; with it, level 1 is a corridor of 16 cells to walk in.

#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "bench/play/corridor.h"
#include "startup/program.h"
#include "window/forwarding_backend.h"
#include "window/sdl_backend.h"

namespace {

double RealtimeMs() {
  timespec t{};
  clock_gettime(CLOCK_REALTIME, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

class Probe : public ForwardingBackend {
 public:
  Probe(SdlBackend& real, double spawned_ms) : ForwardingBackend(real), spawned_ms_(spawned_ms) {}

  bool PollEvent(PlatformEvent& event) override {
    if (!real_.PollEvent(event)) return false;
    if (event.type == PlatformEvent::Type::KeyDown && key_at_ < 0) key_at_ = RealtimeMs();
    return true;
  }
  void Present(const Image& frame, const Rect& changed) override {
    real_.Present(frame, changed);
    if (spawned_ms_ >= 0) {
      std::printf("first-content %.1f\n", RealtimeMs() - spawned_ms_);
      spawned_ms_ = -1;
    }
    if (key_at_ >= 0) {
      std::printf("key %.3f\n", RealtimeMs() - key_at_);
      key_at_ = -1;
    }
    std::fflush(stdout);
  }

 private:
  double spawned_ms_;
  double key_at_ = -1;
};

}  // namespace

int main(int argc, char** argv) {
  const char* spawned = std::getenv("KORVALITH_SPAWNED");
  const double spawned_ms = spawned ? std::atof(spawned) * 1e3 : RealtimeMs();
  std::filesystem::path dir = KORVALITH_GAME_DIR;
  if (argc == 2 && std::strcmp(argv[1], "--corridor") == 0)
    dir =
        MakeCorridorProgramDir(std::filesystem::temp_directory_path() / "korvalith-versus", 50, 1);
  SdlBackend backend(dir / "assets");
  Probe probe(backend, spawned_ms);
  Start s;
  return RunProgram(s, probe, dir);
}
