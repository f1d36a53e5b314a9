// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A level being drawn: its cells as plain-text characters, a cursor, and the edits with their
// undo. Knows no window and no fixed field size: the screen turns keys and presses into these
// calls and draws what it holds.

#include <string>
#include <vector>

#include "solver/cells.h"

// The pieces, in the palette's order (keys 1 to 7).
inline constexpr char kPieces[] = {'#', ' ', '$', '.', '*', '@', '+'};
inline constexpr int kPieceCount = 7;

class LevelEditor {
 public:
  // A board of floor; `rows` (plain-text rows) are put at its top left when they fit.
  LevelEditor(int width, int height, const std::vector<std::string>& rows = {});

  int width() const { return width_; }
  int height() const { return height_; }
  // The cell's plain-text character: # wall, space floor, $ gem, . target, * gem on target,
  // @ figure, + figure on target.
  char at(int column, int row) const;
  int cursor_column() const { return cursor_column_; }
  int cursor_row() const { return cursor_row_; }
  // Counts every change of the cells, undo and redo too: a new one wants a new verdict.
  int revision() const { return revision_; }

  // A character of the plain-text form sets the cell under the cursor and moves it right;
  // false for any other character.
  bool Type(char ch);
  // Clears the cell left of the cursor and moves onto it.
  void Backspace();
  void MoveCursor(int columns, int rows);
  // A press (or, with `stroke_goes_on`, the drag after one) sets the cell to `piece`; a drag's
  // cells are undone together with its press.
  void Paint(int column, int row, char piece, bool stroke_goes_on);
  // Puts `rows` in place of the whole board, as one edit.
  void Replace(const std::vector<std::string>& rows);
  bool Undo();
  bool Redo();

  // The board's rows as the plain-text form writes them: floor as spaces, the blank rows and
  // columns round the drawing and the spaces that end a row left out.
  std::vector<std::string> Rows() const;
  std::string Text() const;  // the rows, each ended by a newline
  // The cell where Rows() begin: its first row's first column.
  int rows_left() const;
  int rows_top() const;

 private:
  struct Change {
    int cell;
    char before, after;
  };
  struct Edit {
    std::vector<Change> changes;
    int cursor_column, cursor_row;  // where the cursor was before the edit
  };
  // Records the change of one cell into the newest edit, or a new one.
  void Set(int column, int row, char ch, bool joins_last);
  void Apply(const Edit& edit, bool forwards);

  int width_, height_;
  std::vector<char> cells_;
  int cursor_column_ = 0, cursor_row_ = 0;
  int revision_ = 0;
  bool stroke_changed_ = false;  // the press or drag under way has changed a cell
  std::vector<Edit> done_, undone_;
};

// The board's piece for a plain-text character ('-' and '_' are floor too), or 0.
char PieceOf(char ch);

// Puts the first level of a plain-text `text` in place of the board, as one edit; false, and
// nothing changed, when it holds none.
bool PasteLevel(LevelEditor& editor, const std::string& text);

// The board placed in the field as a level file's bytes, to be played; empty when it cannot be
// placed (no figure or more than one, a room open to the field's edge, too large).
std::string LevelFileOf(const LevelEditor& editor);

// The board of a level file's bytes as plain-text rows, cut to its room and walls.
std::vector<std::string> RowsOfLevelFile(const std::string& bytes, int columns = kColumns,
                                         int rows = kRows);
