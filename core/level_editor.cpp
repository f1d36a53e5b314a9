// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/level_editor.h"

#include <algorithm>
#include <utility>

#include "solver/plain_text.h"

// '-' and '_' read as empty cells; any other character not among kPieces gives 0, which callers
// take as "not a piece".
char PieceOf(char ch) {
  if (ch == '-' || ch == '_') return ' ';
  return std::find(kPieces, kPieces + kPieceCount, ch) != kPieces + kPieceCount ? ch : 0;
}

LevelEditor::LevelEditor(int width, int height, const std::vector<std::string>& rows)
    : width_(width), height_(height), cells_(static_cast<size_t>(width * height), ' ') {
  // The grid starts all blank: rows or cells past the editor's size are dropped, short rows stay
  // blank at their ends, and characters that are no piece are skipped.
  for (int r = 0; r < height_ && r < static_cast<int>(rows.size()); ++r) {
    const std::string& row = rows[static_cast<size_t>(r)];
    for (int c = 0; c < width_ && c < static_cast<int>(row.size()); ++c)
      if (const char piece = PieceOf(row[static_cast<size_t>(c)]))
        cells_[static_cast<size_t>(r * width_ + c)] = piece;
  }
}

// Cells are stored row by row, with no bounds check, so callers must pass a cell inside the grid.
char LevelEditor::at(int column, int row) const {
  return cells_[static_cast<size_t>(row * width_ + column)];
}

void LevelEditor::Set(int column, int row, char ch, bool joins_last) {
  const int cell = row * width_ + column;
  char& here = cells_[static_cast<size_t>(cell)];
  // Writing the value a cell already holds records no edit and keeps what can be redone.
  if (here == ch) return;
  // A new edit keeps the cursor as it stood before the change, so Undo can put it back; with
  // joins_last the change joins the newest edit instead, and both are undone as one step.
  if (!joins_last || done_.empty()) done_.push_back({{}, cursor_column_, cursor_row_});
  done_.back().changes.push_back({cell, here, ch});
  here = ch;
  // Any real change drops what could be redone; revision_ counts changes, so a caller can compare
  // it before and after to see whether Set did anything.
  undone_.clear();
  ++revision_;
}

bool LevelEditor::Type(char ch) {
  const char piece = PieceOf(ch);
  if (!piece) return false;
  Set(cursor_column_, cursor_row_, piece, false);
  // Moves right after typing; at the last column the clamp keeps the cursor in place, so the next
  // piece typed overwrites that same cell.
  MoveCursor(1, 0);
  return true;
}

void LevelEditor::Backspace() {
  // At the first column there is nothing to the left to clear.
  if (cursor_column_ == 0) return;
  MoveCursor(-1, 0);
  Set(cursor_column_, cursor_row_, ' ', false);
}

void LevelEditor::MoveCursor(int columns, int rows) {
  cursor_column_ = std::clamp(cursor_column_ + columns, 0, width_ - 1);
  cursor_row_ = std::clamp(cursor_row_ + rows, 0, height_ - 1);
}

void LevelEditor::Paint(int column, int row, char piece, bool stroke_goes_on) {
  if (column < 0 || row < 0 || column >= width_ || row >= height_) return;
  // A stroke that has changed nothing yet has no edit of its own to join.
  const bool joins = stroke_goes_on && stroke_changed_;
  if (!stroke_goes_on) stroke_changed_ = false;
  const int before = revision_;
  Set(column, row, piece, joins);
  stroke_changed_ = stroke_changed_ || revision_ != before;
}

void LevelEditor::Replace(const std::vector<std::string>& rows) {
  // The constructor filters and crops the pasted rows; the first cell that differs opens an edit
  // and the rest join it, so a paste is one undo step, and a paste that changes nothing adds none.
  const LevelEditor pasted(width_, height_, rows);
  bool first = true;
  for (int r = 0; r < height_; ++r)
    for (int c = 0; c < width_; ++c) {
      const int before = revision_;
      Set(c, r, pasted.at(c, r), !first);
      first = first && revision_ == before;
    }
}

void LevelEditor::Apply(const Edit& edit, bool forwards) {
  for (const Change& change : edit.changes)
    cells_[static_cast<size_t>(change.cell)] = forwards ? change.after : change.before;
  ++revision_;
}

bool LevelEditor::Undo() {
  if (done_.empty()) return false;
  Edit edit = std::move(done_.back());
  done_.pop_back();
  Apply(edit, false);
  // The swap puts the cursor back where it stood before the edit and stores the cursor's position
  // at the undo in the edit, which Redo swaps back.
  std::swap(cursor_column_, edit.cursor_column);
  std::swap(cursor_row_, edit.cursor_row);
  undone_.push_back(std::move(edit));
  return true;
}

bool LevelEditor::Redo() {
  if (undone_.empty()) return false;
  Edit edit = std::move(undone_.back());
  undone_.pop_back();
  Apply(edit, true);
  std::swap(cursor_column_, edit.cursor_column);
  std::swap(cursor_row_, edit.cursor_row);
  done_.push_back(std::move(edit));
  return true;
}

std::vector<std::string> LevelEditor::Rows() const {
  std::vector<std::string> rows;
  for (int r = 0; r < height_; ++r) {
    std::string row(cells_.begin() + r * width_, cells_.begin() + (r + 1) * width_);
    // An all-blank row gives npos, and npos + 1 wraps round to 0, so the whole row is erased.
    row.erase(row.find_last_not_of(' ') + 1);
    rows.push_back(std::move(row));
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  while (!rows.empty() && rows.front().empty()) rows.erase(rows.begin());
  // The common left margin is cut: the rows "  #" and "   @" become "#" and " @"; blank rows
  // between others stay, as empty strings.
  size_t indent = std::string::npos;
  for (const std::string& row : rows)
    if (!row.empty()) indent = std::min(indent, row.find_first_not_of(' '));
  for (std::string& row : rows) row.erase(0, std::min(indent, row.size()));
  return rows;
}

// The column of the leftmost piece, or 0 when the grid is empty; together with rows_top it gives
// where the first character of Rows() sat in the grid, since Rows cuts exactly those blank columns
// and rows.
int LevelEditor::rows_left() const {
  for (int c = 0; c < width_; ++c)
    for (int r = 0; r < height_; ++r)
      if (at(c, r) != ' ') return c;
  return 0;
}

int LevelEditor::rows_top() const {
  const auto first = std::find_if(cells_.begin(), cells_.end(), [](char c) { return c != ' '; });
  return first == cells_.end() ? 0 : static_cast<int>(first - cells_.begin()) / width_;
}

std::string LevelEditor::Text() const {
  std::string text;
  for (const std::string& row : Rows()) text += row + '\n';
  return text;
}

bool PasteLevel(LevelEditor& editor, const std::string& text) {
  const TextReading reading = ReadPlainText(text);
  // Only the first level the text holds is taken; with none, the editor is left as it was.
  if (reading.levels.empty()) return false;
  editor.Replace(reading.levels.front().rows);
  return true;
}

std::string LevelFileOf(const LevelEditor& editor) {
  const Placement placed = PlaceInGrid(editor.Rows());
  // Empty when the rows cannot be placed in a grid.
  return placed.error.empty() ? FileFromGrid(placed.grid) : "";
}

std::vector<std::string> RowsOfLevelFile(const std::string& bytes, int columns, int rows) {
  const std::optional<Grid> grid = GridFromFile(bytes, columns, rows);
  // Empty when the bytes give no grid.
  return grid ? BoardRows(*grid) : std::vector<std::string>{};
}
