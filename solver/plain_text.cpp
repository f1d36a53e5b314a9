// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "solver/plain_text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "solver/deadlock.h"

namespace {

// Board symbols plus digits for run counts and | for joined rows; a line holding a # and only
// these symbols counts as a board row.
constexpr std::string_view kBoardChars = "#@+$*.-_ |0123456789";
// A run count above this is refused as soon as its digits pass it, e.g. 101# fails at its third
// digit.
constexpr int kMostInARun = 100;
// Only these exact, case-sensitive keys make a line a field; any other "Key: value" line is plain
// text and may name a board.
const std::vector<std::string> kFieldKeys = {"Title",    "Author", "Comment",
                                             "Solution", "Moves",  "Pushes"};
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

bool IsComment(const std::string& line) {
  const std::string t = Trim(line);
  return t.starts_with(";") || t.starts_with("::");
}

bool IsBoardSymbol(char c) { return kBoardChars.find(c) != std::string_view::npos; }

// A row of a closed room begins with its wall, after any floor outside it or a count; a line
// so begun is a board row even when a symbol in it is unknown, which is then an error.
bool IsBoardLine(const std::string& line) {
  if (line.find('#') == std::string::npos) return false;
  const auto first = line.find_first_not_of(" -_0123456789");
  return line[first] == '#' || std::all_of(line.begin(), line.end(), IsBoardSymbol);
}

std::string NameOf(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (std::isprint(byte)) return std::string("'") + c + "'";
  static const char digits[] = "0123456789abcdef";
  return std::string("byte 0x") + digits[byte >> 4] + digits[byte & 15];
}

// Expands run-length counts and splits at |. Returns what is wrong with the line, or nothing.
std::string ExpandRows(const std::string& line, std::vector<std::string>& rows) {
  // Every call starts a new row and | starts another, so "3#|#2$#" gives "###" and "#$$#";
  // count_at keeps the column of a count's first digit for its error.
  auto column = [](size_t i) { return "column " + std::to_string(i + 1) + ": "; };
  rows.emplace_back();
  int count = 0;
  size_t count_at = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    // Scanning stops at the line's first error; rows built so far stay in `rows`.
    if (!IsBoardSymbol(c)) return column(i) + "unknown character " + NameOf(c);
    if (std::isdigit(static_cast<unsigned char>(c))) {
      if (count == 0) count_at = i;
      count = count * 10 + (c - '0');
      if (count > kMostInARun)
        return column(count_at) + "a count over " + std::to_string(kMostInARun);
    } else if (c == '|') {
      if (count != 0) return column(count_at) + "a count stands without a symbol";
      rows.emplace_back();
    } else {
      rows.back().append(static_cast<size_t>(std::max(count, 1)), c);
      count = 0;
    }
  }
  return count == 0 ? "" : column(count_at) + "a count stands without a symbol";
}

// Space, - and _ fall to the default and become floor, as would any other symbol.
uint8_t CodeOf(char symbol) {
  switch (symbol) {
    case '#': return Cell::Wall;
    case '@': return Cell::Player;
    case '+': return Cell::PlayerOnTarget;
    case '$': return Cell::Gem;
    case '*': return Cell::GemOnTarget;
    case '.': return Cell::Target;
    default: return Cell::Floor;
  }
}

char SymbolOf(uint8_t code) {
  switch (code) {
    case Cell::Wall: return '#';
    case Cell::Player: return '@';
    case Cell::PlayerOnTarget: return '+';
    case Cell::Gem: return '$';
    case Cell::GemOnTarget: return '*';
    case Cell::Target: return '.';
    default: return ' ';
  }
}

// The key of a "Key: value" line the format knows, else nothing.
std::string FieldKey(const std::string& line) {
  // The text before the first colon must match a key exactly: "Title : x" and "title: x" are not
  // fields, and a line with no colon has none.
  const std::string key = line.substr(0, line.find(':'));
  if (key.size() == line.size()) return "";
  return std::find(kFieldKeys.begin(), kFieldKeys.end(), key) != kFieldKeys.end() ? key : "";
}

void TakeFields(const std::vector<std::string>& lines, std::map<std::string, std::string>& fields) {
  for (const std::string& line : lines)
    if (const std::string key = FieldKey(line); !key.empty())
      fields[key] = Trim(line.substr(key.size() + 1));
}

std::string FirstText(const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    if (FieldKey(line).empty()) return line;
  return "";
}

}  // namespace

// A run of board lines fills `pending`, the paragraph just above it gives its fields and title,
// and the first non-board line closes the level; blank lines hand finished paragraphs to the board
// above or the header.
TextReading ReadPlainText(const std::string& text) {
  TextReading reading;
  // Checked before any count is expanded: a run of counts makes a hundred times its size.
  if (text.size() > kMostTextBytes) {
    reading.errors.push_back("is " + std::to_string(text.size()) +
                             " bytes; a level text may hold " + std::to_string(kMostTextBytes));
    return reading;
  }
  // The byte-order mark is only skipped at the very start of the text.
  std::istringstream in(text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size())
                                                         : text);
  std::vector<std::string> header;     // the collection's lines
  std::vector<std::string> paragraph;  // the text lines since the last blank line or board
  bool below_board = false;            // the paragraph began right below a board
  TextLevel pending;
  bool in_board = false;
  // A paragraph that a blank line parts from the next board belongs to the board above it, or
  // before the first board to the collection.
  const auto end_paragraph = [&] {
    if (reading.levels.empty())
      header.insert(header.end(), paragraph.begin(), paragraph.end());
    else
      TakeFields(paragraph, reading.levels.back().fields);
    paragraph.clear();
  };
  std::string raw;
  // number counts every line, comments and blanks included, so a level's line and its errors point
  // into the text as given.
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // Comment lines are dropped before any other test, so they neither end a paragraph nor break a
    // board in two.
    if (IsComment(raw)) continue;
    if (IsBoardLine(raw)) {
      if (!in_board) {
        // Fields right below the board above are its own even when this board follows at once.
        if (below_board) {
          // Only the field lines go to the board above; the text lines left in the paragraph may
          // still name this board.
          TakeFields(paragraph, reading.levels.back().fields);
          std::erase_if(paragraph, [](const std::string& line) { return !FieldKey(line).empty(); });
        }
        // Whatever fields remain are this board's own, as a level source puts them above it; the
        // first text line is its title until a Title field overrides it.
        TakeFields(paragraph, pending.fields);
        pending.title = FirstText(paragraph);
        pending.line = number;
        paragraph.clear();
        in_board = true;
      }
      // A row with an error still keeps the part read before it, and reading goes on with the next
      // line.
      if (const std::string fault = ExpandRows(raw, pending.rows); !fault.empty())
        pending.errors.push_back("line " + std::to_string(number) + ", " + fault);
      continue;
    }
    if (in_board) {
      // The first non-board line closes the level; a paragraph starting here is below_board until
      // a blank line.
      reading.levels.push_back(std::move(pending));
      pending = TextLevel{};
      in_board = false;
      below_board = true;
    }
    const std::string line = Trim(raw);
    if (line.empty()) {
      // A blank line hands the paragraph on and ends any claim of the next one by the board above.
      end_paragraph();
      below_board = false;
      continue;
    }
    paragraph.push_back(line);
  }
  if (in_board) reading.levels.push_back(std::move(pending));
  end_paragraph();
  for (TextLevel& level : reading.levels)
    if (const auto title = level.fields.find("Title"); title != level.fields.end())
      level.title = title->second;
  std::map<std::string, std::string> header_fields;
  TakeFields(header, header_fields);
  reading.title = header_fields.count("Title") ? header_fields["Title"] : FirstText(header);
  if (reading.levels.empty()) reading.errors.push_back("holds no levels");
  return reading;
}

// The width is the longest row; cells a shorter row lacks stay floor until the room check walls
// off what the player cannot reach.
Placement PlaceInGrid(const std::vector<std::string>& rows) {
  Placement placed;
  size_t width = 0;
  for (const auto& row : rows) width = std::max(width, row.size());
  const size_t height = rows.size();
  if (width > static_cast<size_t>(kMostColumns) || height > static_cast<size_t>(kMostRows)) {
    placed.error = "the board is " + std::to_string(width) + " x " + std::to_string(height) +
                   " cells; the field holds at most " + std::to_string(kMostColumns) + " x " +
                   std::to_string(kMostRows);
    return placed;
  }
  // A board that fits the field is placed in it as every shipped level is; a larger one is a
  // grid of its own size.
  const bool fits = width <= static_cast<size_t>(kColumns) && height <= static_cast<size_t>(kRows);
  Grid& grid = placed.grid;
  grid = fits ? Grid(kColumns, kRows, Cell::Floor)
              : Grid(static_cast<int>(width), static_cast<int>(height), Cell::Floor);
  // Centring divides down, so a leftover column goes right: a board 7 wide in the 18-wide field
  // has left 5, with 6 columns after it; a board of its own size gets 0.
  placed.left = (grid.columns - static_cast<int>(width)) / 2;
  placed.top = (grid.rows - static_cast<int>(height)) / 2;
  const int left = placed.left, top = placed.top;
  int players = 0;
  for (size_t r = 0; r < height; ++r) {
    for (size_t c = 0; c < rows[r].size(); ++c) {
      const uint8_t code = CodeOf(rows[r][c]);
      players += HasPlayer(code);
      grid.at(left + static_cast<int>(c), top + static_cast<int>(r)) = code;
    }
  }
  if (players != 1) {
    placed.error = players == 0 ? "the board has no player"
                                : "the board has " + std::to_string(players) + " players";
    return placed;
  }
  // RoomOf floods from the player with gems passable; reaching a border cell means the room is
  // open.
  const auto room = RoomOf(grid);
  for (int i = 0; i < grid.cells(); ++i) {
    const int c = i % grid.columns, r = i / grid.columns;
    const bool edge = c == 0 || r == 0 || c == grid.columns - 1 || r == grid.rows - 1;
    if (room[static_cast<size_t>(i)] && edge) {
      placed.error = "the room is not closed by walls: the player reaches the edge of the field";
      return placed;
    }
    // Only plain floor outside the room turns to wall; gems and targets out there stay as read.
    if (!room[static_cast<size_t>(i)] && grid.codes[static_cast<size_t>(i)] == Cell::Floor) {
      grid.codes[static_cast<size_t>(i)] = Cell::Wall;
    }
  }
  return placed;
}

Placement PlaceInField(const std::vector<std::string>& rows) {
  // A board over kMostColumns x kMostRows keeps PlaceInGrid's error, since its grid is then the
  // default field size; a larger grid's size error replaces whatever error PlaceInGrid gave.
  Placement placed = PlaceInGrid(rows);
  if (placed.grid.columns > kColumns || placed.grid.rows > kRows) {
    placed.error = "the board is " + std::to_string(placed.grid.columns) + " x " +
                   std::to_string(placed.grid.rows) + " cells; the field holds " +
                   std::to_string(kColumns) + " x " + std::to_string(kRows);
  }
  return placed;
}

std::string Refusal(const Placement& placed) {
  if (!placed.error.empty()) return placed.error;
  // targets counts empty and occupied targets alike, so 3 gems with 3 targets passes even when one
  // gem is home.
  int gems = 0, targets = 0, home = 0;
  for (const uint8_t code : placed.grid.codes) {
    gems += HasGem(code);
    targets += IsTarget(code);
    home += code == Cell::GemOnTarget;
  }
  if (gems == 0) return "the board has no gems";
  if (gems > targets)
    return "the board has more gems (" + std::to_string(gems) + ") than targets (" +
           std::to_string(targets) + ")";
  if (home == gems) return "every gem is on a target already";
  const std::vector<int> dead = DeadGems(placed.grid);
  if (dead.empty()) return "";
  // The first dead gem is named in the board's own rows and columns from 1: cell 41 of an 18-wide
  // grid, placed at top 1 and left 3, is row 2, column 3.
  const int row = dead.front() / placed.grid.columns - placed.top + 1;
  const int column = dead.front() % placed.grid.columns - placed.left + 1;
  return "the gem in row " + std::to_string(row) + ", column " + std::to_string(column) +
         " can never be pushed onto a target";
}

std::vector<std::string> BoardRows(const Grid& grid) {
  // Shown are the room, anything else that is not wall, and the walls that touch them.
  const auto room = RoomOf(grid);
  const int columns = grid.columns;
  std::vector<bool> shown(static_cast<size_t>(grid.cells()));
  for (int i = 0; i < grid.cells(); ++i) {
    // Walls outside the room mark nothing themselves, but a wall next to a marked cell is still
    // shown.
    if (!room[static_cast<size_t>(i)] && IsWall(grid.codes[static_cast<size_t>(i)])) continue;
    for (int dr = -1; dr <= 1; ++dr) {
      for (int dc = -1; dc <= 1; ++dc) {
        const int c = i % columns + dc, r = i / columns + dr;
        if (c >= 0 && r >= 0 && c < columns && r < grid.rows)
          shown[static_cast<size_t>(r * columns + c)] = true;
      }
    }
  }
  // Bounds start crossed; if no cell is shown they stay so and no row comes out.
  int left = columns, right = -1, top = grid.rows, bottom = -1;
  for (int i = 0; i < grid.cells(); ++i) {
    if (!shown[static_cast<size_t>(i)]) continue;
    left = std::min(left, i % columns);
    right = std::max(right, i % columns);
    top = std::min(top, i / columns);
    bottom = std::max(bottom, i / columns);
  }
  std::vector<std::string> rows;
  for (int r = top; r <= bottom; ++r) {
    std::string row;
    for (int c = left; c <= right; ++c) {
      row += shown[static_cast<size_t>(r * columns + c)] ? SymbolOf(grid.at(c, r)) : ' ';
    }
    // Trailing spaces are cut, so a row of only spaces becomes empty.
    rows.push_back(row.substr(0, row.find_last_not_of(' ') + 1));
  }
  return rows;
}
