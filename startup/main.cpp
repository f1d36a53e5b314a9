#include <cstdio>
#include <exception>

#include "startup/program.h"
#include "startup/program_start.h"
#include "window/sdl_backend.h"

int main() {
  try {
    const std::filesystem::path dir = ProgramDirectory();
    SdlBackend backend(dir / "assets");
    Start s;
    return RunProgram(s, backend, dir);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "korvalith: %s\n", e.what());
    return 1;
  }
}
