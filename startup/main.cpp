#include <cstdio>

#include "startup/fatal_error.h"
#include "startup/program_start.h"

int main() {
  Start s;
  try {
    PrepareStart(s, ProgramDirectory());
  } catch (const FatalFileError& e) {
    std::fprintf(stderr, "korvalith: %s\n", e.what());
    return 1;
  }
  return 0;
}
