// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Several games in one folder: saves that interleave, games started together, games killed while
// saving. The games run as child processes of the test.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "startup/data_files.h"
#include "tests/support/game_fixture.h"
#include "tests/support/temp_dir.h"
#include "window/fatal_error.h"

namespace {

namespace fs = std::filesystem;

Start StartIn(const TempDir& dir) {
  Start s;
  s.DataDir = dir.path();
  return s;
}

std::string Records(std::vector<std::pair<int, std::string>> changed) {
  RecordLines lines;
  lines.fill(kNoRecord);
  for (const auto& [level, text] : changed) lines[level] = text;
  std::string bytes;
  for (int k = 1; k <= kRecordLines; ++k) bytes += lines[k] + "\r\n";
  return bytes;
}

// The file's records, or an empty list when it is not 100 whole lines of numbers.
std::vector<int64_t> WholeRecords(const std::string& bytes) {
  std::vector<int64_t> values;
  size_t start = 0;
  while (start < bytes.size()) {
    const size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos || end == start) return {};
    const std::string line = bytes.substr(start, end - start);
    if (line.find_first_not_of("0123456789") != std::string::npos) return {};
    values.push_back(std::stoll(line));
    start = end + 2;
  }
  if (values.size() != static_cast<size_t>(kRecordLines)) return {};
  return values;
}

std::vector<std::string> Temporaries(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp")) names.push_back(name);
  }
  return names;
}

// Runs `body` in a child process; its exit status is 0 when it returned, 1 after a fault of the
// data files, 2 after anything else.
pid_t Fork(const std::function<void()>& body) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  int status = 0;
  try {
    body();
  } catch (const FatalFileError& e) {
    std::fprintf(stderr, "child %d: %s\n", ::getpid(), e.what());
    status = 1;
  } catch (...) {
    status = 2;
  }
  ::_exit(status);
}

// Leaves an ended child to ExitStatus.
bool Running(pid_t pid) {
  siginfo_t info{};
  return ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
         info.si_pid == 0;
}

int ExitStatus(pid_t pid) {
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Children wait on this until the test lets them all go at once.
struct StartingGate {
  int fds[2];
  StartingGate() { EXPECT_EQ(::pipe(fds), 0); }
  void Wait() const {
    ::close(fds[1]);
    char byte;
    while (::read(fds[0], &byte, 1) < 0 && errno == EINTR) {
    }
  }
  void Open() {
    ::close(fds[0]);
    ::close(fds[1]);
  }
};

// Game A solves level 1 in 8 moves and saves; game B, which read the file before, solves it in
// 10. B must neither hail a record nor bring back its older view of the file.
TEST(SharedFolderTest, AGameThatReadTheFileEarlierKeepsTheOthersLowerRecord) {
  TempDir dir;
  Start a = StartIn(dir), b = StartIn(dir);
  LoadBestMoves(a);
  LoadBestMoves(b);
  ASSERT_TRUE(BeatsSavedRecord(a, 1, 8));
  SaveRecord(a, 1, 8, "");

  EXPECT_FALSE(BeatsSavedRecord(b, 1, 10));
  EXPECT_EQ(b.BestMoves[1], "8") << "B now knows A's record";
  SaveRecord(b, 1, 10, "");
  EXPECT_EQ(dir.Read("bestmoves"), Records({{1, "8"}}));
  EXPECT_TRUE(BeatsSavedRecord(b, 1, 7));

  SaveRecord(a, 2, 30, "");  // A had not seen B's save; B had not changed anything lower
  SaveRecord(b, 3, 40, "");
  EXPECT_EQ(dir.Read("bestmoves"), Records({{1, "8"}, {2, "30"}, {3, "40"}}));
}

TEST(SharedFolderTest, ASaveKeepsEachLevelsLowerRecordInTheFilesOwnWords) {
  const struct {
    const char* file;  // the line another game saved after this one read the file
    const char* game;  // this game's line
    const char* kept;
  } cases[] = {
      {"12", "10", "10"},      {"8", "10", "8"},       {" 8 by hand", "10", " 8 by hand"},
      {"10", "10 mine", "10"}, {"999999", "57", "57"}, {"abc", "57", "abc"},
  };
  TempDir dir;
  Start s = StartIn(dir);
  LoadBestMoves(s);
  std::vector<std::pair<int, std::string>> file, kept;
  int level = 1;
  for (const auto& c : cases) {
    file.emplace_back(level, c.file);
    kept.emplace_back(level, c.kept);
    s.BestMoves[level++] = c.game;
  }
  dir.Write("bestmoves", Records(file));
  SaveRecord(s, 50, 5, "");
  kept.emplace_back(50, "5");
  EXPECT_EQ(dir.Read("bestmoves"), Records(kept));
  for (int k = 1; k < level; ++k) EXPECT_EQ(s.BestMoves[k], kept[k - 1].second) << "level " << k;
}

// The screen after a solved level goes by the file as it is at that moment.
TEST(SharedFolderTest, NoRecordScreenWhenAnotherGameSavedALowerCountMeanwhile) {
  Harness h([](const TempDir& d) {
    d.Write("levels/level1", LevelFromRows({"#####", "#@$.#", "#####"}));
    d.Write("levels/level2", LevelFromRows({"######", "#@ $.#", "######"}));
  });
  StartOn(h);
  ASSERT_EQ(h.s().BestMoves[1], "999999");
  h.dir().Write("bestmoves", Records({{1, "1"}}));  // the other game's save, of both kinds
  h.dir().Write(kPushRecordFileName, Records({{1, "1"}}));

  h.KeyDown(Key::Right);
  h.KeyUp(Key::Right, 20);
  h.RunUntil([&] { return h.lv().MoveCount == 1; });
  h.RunFor(400);
  h.Press(Key::Return);
  h.RunUntil([&] { return h.s().Level == 2 && h.w().screen().movesanzeige.visible(); }, 3000);
  EXPECT_EQ(h.s().Level, 2) << "one Return was enough: there was no record screen";
  EXPECT_EQ(h.dir().Read("bestmoves"), Records({{1, "1"}}));
}

TEST(SharedFolderTest, GamesStartedTogetherInAFreshFolderAllStart) {
  constexpr int kTrials = 15, kGames = 3;
  for (int trial = 0; trial < kTrials; ++trial) {
    TempDir dir;
    StartingGate gate;
    std::vector<pid_t> games;
    for (int g = 0; g < kGames; ++g) {
      games.push_back(Fork([&] {
        gate.Wait();
        Start s = StartIn(dir);
        LoadBestMoves(s);
        ReadSpeedFile(s);
        if (s.BestMoves[100] != kNoRecord || s.StepDelay != 50 || s.StepPixels != 1) ::_exit(3);
      }));
    }
    gate.Open();
    for (pid_t game : games) EXPECT_EQ(ExitStatus(game), 0) << "trial " << trial;
    EXPECT_EQ(dir.Read("bestmoves"), Records({}));
    EXPECT_EQ(dir.Read("speed"), " 50 \r\n 1 \r\n");
    EXPECT_TRUE(Temporaries(dir).empty());
  }
}

// Two games save falling counts for their own levels and for level 1, and change the settings,
// while the test reads both files over and over.
TEST(SharedFolderTest, InterleavedSavesNeverTearTheFilesNorLoseALowerRecord) {
  constexpr int kSaves = 100;
  TempDir dir;
  {
    Start s = StartIn(dir);
    LoadBestMoves(s);
    ReadSpeedFile(s);
  }
  const std::string speeds[] = {" 1000 \r\n 8 \r\n", " 7 \r\n 32 \r\n"};
  // Game g saves level 1 at counts ending in g, and its own level 2 + g.
  auto count = [](int g, int i) { return 100'000 - 10 * i + g; };
  StartingGate gate;
  std::vector<pid_t> games;
  for (int g = 0; g < 2; ++g) {
    games.push_back(Fork([&, g] {
      Start s = StartIn(dir);
      LoadBestMoves(s);
      gate.Wait();
      for (int i = 0; i < kSaves; ++i) {
        SaveRecord(s, 1, count(g, i), "");
        SaveRecord(s, 2 + g, count(g, i), "");
        s.StepDelay = g == 0 ? 1000 : 7;
        s.StepPixels = g == 0 ? 8 : 32;
        WriteSpeedFile(s);
      }
    }));
  }
  gate.Open();
  std::vector<int64_t> lowest(kRecordLines, 999'999);
  int reads = 0, torn = 0, rose = 0, torn_speed = 0;
  bool running = true;
  while (running) {
    running = false;
    for (pid_t game : games) running |= Running(game);
    const auto values = WholeRecords(dir.Read("bestmoves"));
    const std::string speed = dir.Read("speed");
    ++reads;
    torn += values.empty();
    torn_speed += speed != speeds[0] && speed != speeds[1] && speed != " 50 \r\n 1 \r\n";
    for (size_t k = 0; k < values.size(); ++k) {
      rose += values[k] > lowest[k];
      lowest[k] = std::min(lowest[k], values[k]);
    }
  }
  for (pid_t game : games) EXPECT_EQ(ExitStatus(game), 0) << "a save reported a failure";
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_EQ(torn_speed, 0) << "of " << reads << " reads";
  EXPECT_EQ(rose, 0) << "a record went up again";
  // Level 1's lowest count is game 0's last.
  EXPECT_EQ(dir.Read("bestmoves"), Records({{1, std::to_string(count(0, kSaves - 1))},
                                            {2, std::to_string(count(0, kSaves - 1))},
                                            {3, std::to_string(count(1, kSaves - 1))}}));
  EXPECT_TRUE(Temporaries(dir).empty());
}

// Settings have no merge: the last writer wins, and a reader sees one writer's file whole. The
// games write until the reader has seen the file change hands often, so its reads are known to
// have fallen between their writes.
TEST(SharedFolderTest, SettingsSavedByTwoGamesAtOnceAreNeverTorn) {
  constexpr int kChangesSeen = 50;
  TempDir dir;
  dir.Write("speed", " 50 \r\n 1 \r\n");
  const std::string speeds[] = {" 50 \r\n 1 \r\n", " 1000 \r\n 8 \r\n", " 7 \r\n 32 \r\n"};
  const fs::path stop = dir.path() / "stop";
  StartingGate gate;
  std::vector<pid_t> games;
  for (int g = 0; g < 2; ++g) {
    games.push_back(Fork([&, g] {
      Start s = StartIn(dir);
      s.StepDelay = g == 0 ? 1000 : 7;
      s.StepPixels = g == 0 ? 8 : 32;
      gate.Wait();
      while (!fs::exists(stop)) WriteSpeedFile(s);
    }));
  }
  gate.Open();
  int reads = 0, torn = 0, changes = 0;
  std::string last = speeds[0];
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (changes < kChangesSeen && std::chrono::steady_clock::now() < give_up) {
    const std::string speed = dir.Read("speed");
    ++reads;
    torn += std::find(std::begin(speeds), std::end(speeds), speed) == std::end(speeds);
    changes += speed != last;
    last = speed;
  }
  dir.Write("stop", "");
  for (pid_t game : games) EXPECT_EQ(ExitStatus(game), 0) << "a save reported a failure";
  EXPECT_EQ(changes, kChangesSeen) << "the reads fell between the games' writes";
  EXPECT_EQ(torn, 0) << "of " << reads << " reads";
  EXPECT_TRUE(Temporaries(dir).empty());
}

// A game killed at any moment of a save leaves the file whole; the next start sweeps up.
TEST(SharedFolderTest, AGameKilledWhileSavingLeavesAWholeFileAndNoTemporaries) {
#ifdef __SANITIZE_ADDRESS__
  constexpr int kKills = 100;
#else
  constexpr int kKills = 200;
#endif
  TempDir dir;
  {
    Start s = StartIn(dir);
    LoadBestMoves(s);
  }
  std::mt19937 random(12345);
  std::vector<int64_t> lowest(kRecordLines, 999'999);
  int rose = 0, torn = 0, left = 0;
  for (int round = 0; round < kKills; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t game = Fork([&] {
      Start s = StartIn(dir);
      LoadBestMoves(s);
      ::close(ready[0]);
      ::close(ready[1]);  // saving starts now
      for (int i = 0;; ++i) SaveRecord(s, 1 + i % 10, 900'000 - round * 1000 - i, "");
    });
    ::close(ready[1]);
    char byte;
    while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    // Kill it anywhere in its first few saves.
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 8'000)(random));
    ::kill(game, SIGKILL);
    EXPECT_EQ(ExitStatus(game), -1) << "round " << round;
    left += static_cast<int>(Temporaries(dir).size());  // the next game's start removes them
    const auto values = WholeRecords(dir.Read("bestmoves"));
    torn += values.empty();
    for (size_t k = 0; k < values.size(); ++k) {
      rose += values[k] > lowest[k];
      lowest[k] = std::min(lowest[k], values[k]);
    }
  }
  RecordProperty("kills_that_left_a_temporary", left);
  EXPECT_EQ(torn, 0) << "of " << kKills << " kills";
  EXPECT_EQ(rose, 0);
  EXPECT_LT(lowest[0], 999'999) << "some saves were done";
  Start next = StartIn(dir);
  LoadBestMoves(next);
  EXPECT_EQ(Temporaries(dir), std::vector<std::string>{});
}

// The calls a save makes, each of which first counts down the steps the saving child may take and
// kills it at zero, so a game can be killed just before any call of its save.
int steps_before_kill = 0;
void Step() {
  if (steps_before_kill-- == 0) ::raise(SIGKILL);
}
int OpenStep(const char* path, int flags, mode_t mode) { return Step(), ::open(path, flags, mode); }
ssize_t WriteStep(int fd, const void* data, size_t size) { return Step(), ::write(fd, data, size); }
int FsyncStep(int fd) { return Step(), ::fsync(fd); }
int CloseStep(int fd) { return Step(), ::close(fd); }
int RenameStep(const char* from, const char* to) { return Step(), ::rename(from, to); }
int UnlinkStep(const char* path) { return Step(), ::unlink(path); }
int FlockStep(int fd, int operation) { return Step(), ::flock(fd, operation); }
const FileSystemCalls kKillableCalls{OpenStep,   WriteStep,  FsyncStep, CloseStep,
                                     RenameStep, UnlinkStep, FlockStep};

// A game killed before any step of saving a record leaves the old record with the old solution
// or the new with the new, both to the game that starts next and to one that runs alongside.
TEST(SharedFolderTest, ARecordAndItsSolutionAreSavedAsOneStepWhereverTheGameIsKilled) {
  const std::pair<std::string, std::string> old_pair{"50", "rRRRRRRRRR"}, new_pair{"7", "rRRrRRR"};
  const struct {
    const char* name;
    RecordFiles files;
    RecordBook (*book)(Start&);
  } kinds[] = {{"fewest moves", kMoveRecordFiles, ShippedRecords},
               {"fewest pushes", kPushRecordFiles, ShippedPushRecords}};
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.name);
    const auto kept = [&](Start& s) {
      return std::pair<std::string, std::string>{kind.book(s).records[1],
                                                 ReadSolutions(kind.book(s))[1]};
    };
    bool completed = false;
    for (int steps = 0; !completed && steps < 200; ++steps) {
      SCOPED_TRACE("killed before step " + std::to_string(steps));
      TempDir dir;
      dir.Write(kind.files.records, Records({{1, old_pair.first}}));
      std::string solutions = old_pair.second + "\r\n";
      for (int k = 2; k <= kLevelCount; ++k) solutions += "\r\n";
      dir.Write(kind.files.solutions, solutions);
      Start alongside = StartIn(dir);
      LoadBestMoves(alongside);
      const pid_t game = Fork([&] {
        Start s = StartIn(dir);
        LoadBestMoves(s);
        steps_before_kill = steps;
        SaveRecord(kind.book(s), 1, 7, new_pair.second, kKillableCalls);
      });
      const int status = ExitStatus(game);
      completed = status == 0;
      ASSERT_TRUE(completed || status == -1) << status;

      MergeSavedRecords(kind.book(alongside));
      const auto seen = kept(alongside);
      Start next = StartIn(dir);
      LoadBestMoves(next);
      const auto found = kept(next);
      EXPECT_TRUE(found == old_pair || found == new_pair) << found.first << " " << found.second;
      EXPECT_EQ(seen, found) << "the game alongside saw the same pair";
      if (completed) {
        EXPECT_EQ(found, new_pair);
      }
      EXPECT_EQ(dir.Read(kind.files.records).substr(0, found.first.size() + 2),
                found.first + "\r\n")
          << "the next start finished the save on disk";
      EXPECT_EQ(dir.Read(kind.files.solutions).substr(0, found.second.size() + 2),
                found.second + "\r\n");
    }
    EXPECT_TRUE(completed) << "a save without a kill";
  }
}

}  // namespace
