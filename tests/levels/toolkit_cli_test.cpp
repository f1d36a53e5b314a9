// The toolkit's program never aborts on bad input or output: a message and a non-zero exit.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "tests/support/temp_dir.h"

namespace {

struct Outcome {
  int exit_code;
  std::string said;
};

Outcome RunToolkit(const std::string& args) {
  const std::string command = std::string(KORVALITH_LEVELS_PROGRAM) + " " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return {-1, "popen failed"};
  std::string said;
  char buffer[256];
  while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) said.append(buffer, n);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), said};
}

TEST(ToolkitProgram, BadInputAndOutputAreMessagesNotAborts) {
  const TempDir dir;
  dir.Write("oversized", "Moves:9444444444\n#");  // found by a fuzzer: it aborted
  dir.Write("file", "");
  const std::string d = dir.path().string();
  const struct {
    const char* name;
    std::string args;
    int exit_code;
    const char* says;
  } cases[] = {
      {"count beyond int", "build " + d + "/oversized " + d + "/out", 1,
       "a count of 9444444444 is too large"},
      {"folder as the file to check", "check " + d, 1, "cannot be read"},
      {"folder as the file to solve", "solve " + d, 1, "cannot be read"},
      {"output folder below a file",
       "build " KORVALITH_SOURCE_DIR "/levels/levels.txt " + d + "/file/sub", 1,
       "cannot create directories"},
      {"budget not a number", "check " + d + "/file --budget nan", 2, "positive number"},
      {"budget below zero", "check " + d + "/file --budget -1", 2, "positive number"},
  };
  for (const auto& c : cases) {
    const Outcome o = RunToolkit(c.args);
    EXPECT_EQ(o.exit_code, c.exit_code) << c.name << ": " << o.said;
    EXPECT_NE(o.said.find(c.says), std::string::npos) << c.name << ": " << o.said;
  }
}

}  // namespace
