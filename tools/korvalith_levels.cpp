// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// korvalith-levels: checks, solves, imports, exports and builds the game's level files.

#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/hint_search.h"
#include "solver/plain_text.h"
#include "solver/solver.h"
#include "solver/stored_solutions.h"
#include "startup/game_folders.h"
#include "startup/program_start.h"
#include "startup/start.h"
#include "startup/text_file.h"
#include "tools/levels/check.h"
#include "tools/levels/generate.h"
#include "tools/levels/level_source.h"
#include "tools/levels/render.h"
#include "tools/levels/replay.h"
#include "tools/levels/stats.h"
#include "tools/levels/toolkit_options.h"
#include "window/pictures.h"

namespace {

// Positions are numbered in 32 bits; at about 150 bytes each this is already far past memory.
constexpr uint64_t kMostPositions = 1'000'000'000;

// Printed to standard output with status 0 for --help, and to the error output with status 2 for
// any command line that does not fit.
const char kUsage[] =
    "usage: korvalith-levels check FILE... [--budget SECONDS]\n"
    "       korvalith-levels solve FILE [--budget SECONDS] [--mode move|push|any]\n"
    "                              [--memory MEGABYTES]\n"
    "       korvalith-levels hint FILE [MOVES] [--budget SECONDS]\n"
    "         (what the game's H says at the start or after MOVES in udlrUDLR; the budget is\n"
    "          the search for the best push, 1.2 s as the game's first H)\n"
    "       korvalith-levels import TEXT OUT_DIR [--budget SECONDS]\n"
    "       korvalith-levels export FILE...\n"
    "       korvalith-levels build SOURCE OUT_DIR\n"
    "       korvalith-levels render FILE OUT.png\n"
    "       korvalith-levels stats FILE... [--csv] [--positions N] [--budget SECONDS]\n"
    "         (level files, solved first, or level sources such as levels/levels.txt,\n"
    "          measured along their stored solutions)\n"
    "       korvalith-levels generate --seed N [--count K] [--gems G] [--size WxH] OUT_DIR\n"
    "         (writes level1... and candidates.txt, a level source, into OUT_DIR)\n"
    "       korvalith-levels --help | --version\n";

// The file's bytes, or nothing when it cannot be read, which is said on the error output.
std::optional<std::string> ReadFile(const std::string& file) {
  TextFileReading reading = ReadTextFile(file);
  // An empty fault means the read worked; the bytes are moved out since the reading is not used
  // again.
  if (reading.fault.empty()) return std::move(reading.bytes);
  std::cerr << file << ": " << reading.fault << '\n';
  return std::nullopt;
}

// The board of a level file, or nothing when it cannot be read or has no room to play, which is
// said on the error output.
std::optional<Grid> ReadLevelGrid(const std::string& file) {
  const auto bytes = ReadFile(file);
  if (!bytes) return std::nullopt;
  const auto grid = GridFromFile(*bytes);
  // A file GridFromFile cannot make a board of yields a single problem; otherwise every shape
  // problem is reported, and the grid is returned only when there are none.
  const auto problems =
      grid ? CheckGridShape(*grid) : std::vector<std::string>{"is too short for a level"};
  for (const auto& problem : problems) std::cerr << file << ": " << problem << '\n';
  if (!problems.empty()) return std::nullopt;
  return grid;
}

// A title as the terminal can show it: control characters (a NUL among them) as '?'.
std::string Printable(const std::string& text) {
  std::string shown = text;
  for (char& c : shown)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  return shown;
}

bool WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  // Binary mode keeps the bytes exactly; the stream's state after the write is the result, so a
  // file that cannot be opened gives false.
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  return static_cast<bool>(out);
}

// Goes through every file even after a failure; problems go to standard output, read faults to the
// error output, and any of either makes the status 1.
int Check(const std::vector<std::string>& files, double budget) {
  int status = 0;
  for (const auto& file : files) {
    const auto bytes = ReadFile(file);
    const std::vector<std::string> problems =
        bytes ? CheckLevelFile(*bytes, budget) : std::vector<std::string>{};
    for (const auto& problem : problems) std::cout << file << ": " << problem << '\n';
    if (!bytes || !problems.empty()) status = 1;
  }
  return status;
}

int SolveFile(const std::string& file, const SolveOptions& options) {
  const auto grid = ReadLevelGrid(file);
  if (!grid) return 1;
  // The level's own budget, memory limit and mode come from the command line's solve options.
  const SolveResult r = Solve(
      *grid, {.seconds = options.budget, .max_megabytes = options.megabytes, .mode = options.mode});
  // The solution line comes first and only for a solved level; the summary line always follows,
  // with the status named only for running out of time or memory.
  if (r.status == SolveStatus::Solved) std::cout << r.solution << '\n';
  std::cout << file << ": " << ModeName(r.mode) << ", " << Verdict(r);
  if (r.status == SolveStatus::OutOfTime || r.status == SolveStatus::OutOfMemory)
    std::cout << " (" << StatusName(r.status) << ")";
  std::cout << ", " << r.moves << " moves, " << r.pushes << " pushes; " << r.expanded
            << " states expanded, " << r.stored << " stored, " << r.seconds << " s, " << r.megabytes
            << " MB\n";
  return r.status == SolveStatus::Solved ? 0 : 1;
}

int HintFile(const std::string& file, const std::string& moves, const HintBudget& budget) {
  const auto start = ReadLevelGrid(file);
  if (!start) return 1;
  Grid position = *start;
  // Moves are replayed from the level's start; a character outside udlrUDLR is refused before
  // PlayMove sees it, and the count in the message is 1-based, so "uX" reports move 2 (X).
  for (size_t i = 0; i < moves.size(); ++i) {
    if (std::string_view("udlrUDLR").find(moves[i]) == std::string_view::npos ||
        !PlayMove(position, moves[i])) {
      std::cerr << file << ": move " << i + 1 << " (" << moves[i] << ") cannot be played\n";
      // BUGFIX: this said 2, the status of a wrong command line, for moves that do not fit.
      return 1;
    }
  }
  if (AllPlaced(position)) {
    std::cout << "solved already\n";
    return 0;
  }
  // Stored lines are looked up for the file and its start board, not for the position reached
  // after the moves.
  const ProvenLines proven = StoredLines(file, *start);
  // A cancel flag that is never set, so the search ends only by finishing or by its budget.
  const std::atomic<bool> never{false};
  const Hint hint = FindHint(position, never, budget, &proven);
  if (!hint.moves.empty()) std::cout << hint.moves << '\n';
  std::cout << HintNote(hint) << '\n';
  // Only a hint that was not found gives status 1; any other kind, with or without moves, gives 0.
  return hint.kind == Hint::Kind::NotFound ? 1 : 0;
}

int Import(const std::string& text_file, const std::filesystem::path& out_dir, double budget) {
  const auto text = ReadFile(text_file);
  if (!text) return 1;
  const TextReading reading = ReadPlainText(*text);
  int status = 0;
  // Reading errors make the status 1 but do not stop the levels that were read from being
  // imported.
  for (const auto& error : reading.errors) {
    std::cout << text_file << ": " << error << '\n';
    status = 1;
  }
  // Throws when the folder cannot be made; main reports that and gives status 1.
  std::filesystem::create_directories(out_dir);
  for (size_t i = 0; i < reading.levels.size(); ++i) {
    const TextLevel& level = reading.levels[i];
    // Names follow each level's place in the text, so a refused level leaves a gap: if the second
    // is refused, level1 and level3 are written.
    const std::string name = "level" + std::to_string(i + 1);
    // BUGFIX: a title's control characters, NUL bytes among them, went to the terminal raw.
    const std::string label = text_file + ": " + name + " \"" + Printable(level.title) +
                              "\" (line " + std::to_string(level.line) + ")";
    const Placement placed = PlaceInField(level.rows);
    std::vector<std::string> problems = level.errors;
    const std::string refusal = Refusal(placed);
    // Problems are taken in order: the level's own errors, else the placement's refusal, else,
    // below, the checks of the finished file; only the first kind found is reported.
    if (problems.empty() && !refusal.empty()) problems.push_back(refusal);
    const std::string bytes = FileFromGrid(placed.grid);
    if (problems.empty()) problems = CheckLevelFile(bytes, budget);
    for (const auto& problem : problems) std::cout << label << " refused: " << problem << '\n';
    if (!problems.empty()) {
      status = 1;
      continue;
    }
    if (!WriteFile(out_dir / name, bytes)) {
      std::cout << label << ": cannot write " << (out_dir / name).string() << '\n';
      status = 1;
      continue;
    }
    std::cout << label << " -> " << (out_dir / name).string() << '\n';
  }
  return status;
}

int Export(const std::vector<std::string>& files) {
  int status = 0;
  for (const auto& file : files) {
    const auto bytes = ReadFile(file);
    const auto grid = bytes ? GridFromFile(*bytes) : std::nullopt;
    if (!grid) {
      // An unreadable file was already reported by ReadFile, so only a file that is not a level is
      // reported here.
      if (bytes) std::cerr << file << ": not a level file\n";
      status = 1;
      continue;
    }
    // Each board is printed under its file name and followed by a blank line.
    std::cout << std::filesystem::path(file).filename().string() << '\n';
    for (const auto& row : BoardRows(*grid)) std::cout << row << '\n';
    std::cout << '\n';
  }
  return status;
}

int Build(const std::string& source_file, const std::filesystem::path& out_dir) {
  const auto text = ReadFile(source_file);
  if (!text) return 1;
  const SourceReading source = ReadLevelSource(*text);
  for (const auto& error : source.errors) std::cout << source_file << ": " << error << '\n';
  // Any error in the source stops the build before a folder or file is made.
  if (!source.errors.empty()) return 1;
  std::filesystem::create_directories(out_dir);
  int status = 0;
  std::string solutions;
  for (size_t i = 0; i < source.levels.size(); ++i) {
    const SourceLevel& level = source.levels[i];
    const int number = static_cast<int>(i + 1);
    // Every level's solution entry is added before its checks, so the solutions file lists levels
    // that failed as well.
    solutions += SolutionEntry("level" + std::to_string(number), level.grid, level.solution);
    const auto problems = CheckGridShape(level.grid);
    for (const auto& problem : problems) std::cout << "level " << number << ": " << problem << '\n';
    const std::string name = "level" + std::to_string(number);
    if (!problems.empty()) {
      status = 1;
      continue;
    }
    // BUGFIX: a file that could not be written (a read-only folder) failed without a word.
    if (!WriteFile(out_dir / name, FileFromGrid(level.grid))) {
      std::cout << "level " << number << ": cannot write " << (out_dir / name).string() << '\n';
      status = 1;
      continue;
    }
    // BUGFIX: replayed as the game finds a level, from OUT_DIR/levels/ when that existed, and so
    // not the file just written.
    const ReplayResult replay = ReplayLevelFile(out_dir / name, name, level.solution);
    if (!replay.solved) {
      std::cout << "level " << number << " \"" << level.title
                << "\": the solution does not replay: " << replay.error << '\n';
      status = 1;
    }
  }
  // The solutions file is written even when some levels failed; the success line appears only when
  // nothing failed.
  if (!WriteFile(out_dir / kSolutionsFile, solutions)) status = 1;
  if (status == 0)
    std::cout << "built " << source.levels.size() << " levels in " << out_dir.string() << '\n';
  return status;
}

int Render(const std::string& file, const std::string& out) {
  const auto bytes = ReadFile(file);
  if (!bytes) return 1;
  if (bytes->size() < static_cast<size_t>(kLevelBytes)) {
    std::cerr << file << ": not a level file of at least 235 bytes\n";
    return 1;
  }
  // The pictures of an install, else those of the game folder of the build it belongs to.
  const std::filesystem::path program_dir = ProgramDirectory();
  const std::filesystem::path pictures_dir =
      GameFilesDirectory(program_dir, KORVALITH_DATA_FROM_BIN,
                         (program_dir / KORVALITH_GAME_FROM_BIN).lexically_normal());
  // The floor tile is chosen from the file's name, and the pictures come from the folder found
  // above.
  SavePicture(RenderLevel(*bytes, FloorTileForFile(file), pictures_dir), out);
  return 0;
}

// A level file's number is the one its name ends in (level17), else its place among the rows.
int LevelNumber(const std::string& file, size_t place) {
  const std::string name = std::filesystem::path(file).filename().string();
  // find_last_not_of gives npos for a name of digits only, and npos + 1 wraps to 0: "level17"
  // gives 5 and so 17, "17" gives 0 and so 17, while "level" (no digits) or "level12345" (more
  // than three) fall back to the place, which also keeps std::stoi in range.
  const size_t digits = name.find_last_not_of("0123456789") + 1;
  if (digits == name.size() || name.size() - digits > 3) return static_cast<int>(place);
  return std::stoi(name.substr(digits));
}

int Stats(std::vector<std::string> files, double budget) {
  StatsLimits limits{.solve_seconds = budget};
  // --csv may stand anywhere among the files and is removed before they are read.
  const auto csv = std::find(files.begin(), files.end(), "--csv");
  const bool as_csv = csv != files.end();
  if (as_csv) files.erase(csv);
  const auto positions = std::find(files.begin(), files.end(), "--positions");
  if (positions != files.end()) {
    // A --positions with nothing after it gets an empty count, which fails to parse, so the erase
    // of two elements below is reached only when the count exists.
    const std::string count = positions + 1 == files.end() ? "" : *(positions + 1);
    if (!ParseNumber(count, limits.max_positions) || limits.max_positions == 0 ||
        limits.max_positions > kMostPositions) {
      std::cerr << "--positions needs a count from 1 to " << kMostPositions << '\n';
      return 2;
    }
    files.erase(positions, positions + 2);
  }
  if (files.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  std::string scratch =
      (std::filesystem::temp_directory_path() / "korvalith-levels-XXXXXX").string();
  if (!mkdtemp(scratch.data())) {
    std::cerr << "korvalith-levels: cannot make a folder in " << scratch
              << " to replay levels in\n";
    return 1;
  }
  std::vector<StatsRow> rows;
  int status = 0;
  for (const auto& file : files) {
    const auto read = ReadFile(file);
    if (!read) {
      status = 1;
      continue;
    }
    const std::string& bytes = *read;
    // A source names its solutions; a level file holds cell codes, not text.
    const StatsReading reading =
        bytes.find("Solution:") != std::string::npos
            ? StatsOfSource(bytes, scratch, limits)
            : StatsOfLevelFile(bytes, LevelNumber(file, rows.size() + 1),
                               std::filesystem::path(file).filename().string(), limits);
    for (const auto& error : reading.errors) std::cerr << file << ": " << error << '\n';
    if (!reading.errors.empty()) status = 1;
    rows.insert(rows.end(), reading.rows.begin(), reading.rows.end());
  }
  std::error_code ignored;
  // The error code keeps a folder that cannot be removed from throwing; the rows are still
  // printed.
  std::filesystem::remove_all(scratch, ignored);
  if (!rows.empty()) std::cout << StatsTable(rows, as_csv);
  return status;
}

int Generate(const std::vector<std::string>& args) {
  // Any fault in the arguments gives the usage and status 2 before a folder is made.
  const GenerateRequest request = ParseGenerateArgs(args);
  const GenerateOptions& options = request.options;
  const std::string& out_dir = request.out_dir;
  if (!request.fault.empty()) {
    std::cerr << request.fault << '\n' << kUsage;
    return 2;
  }
  std::error_code error;
  // With an error code the folder's failure is reported here rather than thrown to main.
  std::filesystem::create_directories(out_dir, error);
  if (error) {
    std::cerr << out_dir << ": cannot make the folder: " << error.message() << '\n';
    return 1;
  }
  const std::vector<Candidate> found = GenerateLevels(options);
  const std::filesystem::path out(out_dir);
  for (size_t i = 0; i < found.size(); ++i) {
    const std::string name = "level" + std::to_string(i + 1);
    // The first level that cannot be written stops the run with status 1, and candidates.txt is
    // then not written.
    if (!WriteFile(out / name, FileFromGrid(found[i].grid))) {
      std::cerr << (out / name).string() << ": cannot be written\n";
      return 1;
    }
    std::cout << (out / name).string() << ": " << options.gems << " gems, " << found[i].moves
              << " moves, " << found[i].pushes << " pushes, " << found[i].effort
              << " states expanded\n";
  }
  if (!WriteFile(out / "candidates.txt", CandidateSource(found, options.seed))) {
    std::cerr << (out / "candidates.txt").string() << ": cannot be written\n";
    return 1;
  }
  // Finding fewer levels than asked for still writes those found and candidates.txt, but gives
  // status 1.
  if (static_cast<int>(found.size()) < options.count) {
    std::cerr
        << "found " << found.size() << " of " << options.count
        << " levels: the room is too small for its gems, or the solver could not prove them\n";
    return 1;
  }
  return 0;
}

int Run(std::vector<std::string> args) {
  SolveOptions options;
  // Checked before TakeSolveOptions: the unknown-option check below does not list --budget, so the
  // options it takes must already be gone from args by then.
  const bool budget_given = std::find(args.begin(), args.end(), "--budget") != args.end();
  if (const std::string fault = TakeSolveOptions(args, options); !fault.empty()) {
    std::cerr << fault << '\n';
    return 2;
  }
  const double budget = options.budget;
  const std::vector<std::string> known = {"--help", "--version", "--csv",  "--positions",
                                          "--seed", "--count",   "--gems", "--size"};
  for (const auto& arg : args) {
    // Any argument starting with "--" that is not listed, anywhere on the line, is refused with
    // status 2, a file name such as "--x" among them.
    if (arg.rfind("--", 0) == 0 && std::find(known.begin(), known.end(), arg) == known.end()) {
      std::cerr << "korvalith-levels: unknown option " << arg << '\n' << kUsage;
      return 2;
    }
  }
  if (args.empty()) {
    std::cerr << kUsage;
    return 2;
  }
  // --help and --version are recognised only as the first argument.
  if (args[0] == "--help") {
    std::cout << kUsage;
    return 0;
  }
  if (args[0] == "--version") {
    std::cout << "korvalith-levels " KORVALITH_VERSION "\n";
    return 0;
  }
  const std::string command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "check" && !rest.empty()) return Check(rest, budget);
  if (command == "solve" && rest.size() == 1) return SolveFile(rest[0], options);
  // check and solve are tried first, so a mode given with any other command, or with solve and a
  // wrong count of files, ends in the usage and status 2.
  if (options.mode_given) {  // only the solve command has modes
    std::cerr << kUsage;
    return 2;
  }
  if (command == "hint" && (rest.size() == 1 || rest.size() == 2)) {
    HintBudget hint_budget;
    // Without --budget the hint keeps HintBudget's own default for the best push.
    if (budget_given) hint_budget.best_seconds = budget;
    return HintFile(rest[0], rest.size() == 2 ? rest[1] : "", hint_budget);
  }
  if (command == "import" && rest.size() == 2) return Import(rest[0], rest[1], budget);
  if (command == "export" && !rest.empty()) return Export(rest);
  if (command == "build" && rest.size() == 2) return Build(rest[0], rest[1]);
  if (command == "render" && rest.size() == 2) return Render(rest[0], rest[1]);
  // stats and generate take any number of arguments and refuse a wrong line themselves.
  if (command == "stats") return Stats(rest, budget);
  if (command == "generate") return Generate(rest);
  std::cerr << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Statuses: 0 for success, 1 for work that failed, 2 for a wrong command line; any exception
    // thrown from Run ends in status 1 below.
    return Run({argv + 1, argv + argc});
  } catch (const std::exception& e) {  // an output folder that cannot be made, and the like
    std::cerr << "korvalith-levels: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "korvalith-levels: failed for a reason it cannot name\n";
  }
  return 1;
}
