// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/level_editor.h"

#include <atomic>
#include <optional>
#include <utility>

#include "core/game_loop.h"
#include "core/level_editor.h"
#include "core/level_verdict.h"
#include "graphics/board_thumbnail.h"
#include "graphics/cell_marks.h"
#include "graphics/tiles.h"
#include "screens/editor_layout.h"
#include "screens/fitted_text.h"
#include "startup/my_levels.h"

namespace {

// The floor tile every board cell and palette piece is drawn on, whatever the level's number.
constexpr int kFloorTile = 3;
// Name stops adding typed characters once the title has this many bytes; Backspace still shortens
// it.
constexpr size_t kLongestTitle = 40;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kDim{120, 120, 120};

// Read by the same index as kPieces in DrawPalette, so entry k is the name of the piece chosen
// with key k + 1.
constexpr const char* kPieceNames[kPieceCount] = {
    "wall", "floor", "gem", "target", "gem on target", "figure", "figure on target"};

// Maps a level-text character to its tile code; anything else, including the ' ' the right button
// paints, is drawn as floor.
int CodeOf(char piece) {
  switch (piece) {
    case '#': return Cell::Wall;
    case '$': return Cell::Gem;
    case '.': return Cell::Target;
    case '*': return Cell::GemOnTarget;
    case '@': return Cell::Player;
    case '+': return Cell::PlayerOnTarget;
    default: return Cell::Floor;
  }
}

// One editor session; three revision numbers decide separately when a new verdict is asked, when
// the unsaved edit is written out and whether Escape must warn.
struct Editor {
  Game& g;
  LevelEditor level;
  BoardThumbnails tiles;
  std::string title;
  int number;  // of my-levels.txt, 0 until a new level is saved
  int piece = 0;
  bool clearing = false;  // the press being dragged is the right button's
  bool naming = false;  // F2: the keys type the title
  std::string title_before = {};  // given back by Escape
  int asked_revision = -1;  // the level's revision the status speaks of
  int kept_revision = 0;    // as saved or kept in the unsaved edit's file; -1: the title changed
  // Set to -1 for a recovered edit, so Escape always warns before it is dropped.
  int saved_revision = 0;   // as opened or saved
  // Set when a typed title is confirmed and cleared by Save; it makes Escape warn even when the
  // board matches the saved one.
  bool title_changed = false;
  bool leaving_asked = false;  // Escape with an edit not saved: a second one leaves
  // Written by the worker's callback and read by TakeAnswer on the next turn of the loop.
  std::optional<std::string> answer = {};  // the worker's, not yet shown
  std::string status = {}, difficulty = {}, note = {};
  // Recomputed by every AskVerdict, so the marks always belong to the revision asked about.
  DeadMarks dead = {};
};

// ---- The verdict ----

// A new revision of the level: what stops it at once, else a search on the worker, which
// drops the one under way.
void AskVerdict(Editor& e) {
  // Recorded first, so the loop asks only once for each revision.
  e.asked_revision = e.level.revision();
  // A verdict or difficulty from an earlier revision would otherwise stay on the status lines.
  e.answer.reset();
  e.difficulty.clear();
  e.dead = DeadOnBoard(e.level);
  Grid grid;
  // Obstacle fills `grid` and returns a reason the board cannot be played; with one there is
  // nothing to search, so any search under way is cancelled.
  e.status = Obstacle(e.level.Rows(), grid);
  if (!e.status.empty()) {
    e.g.w.CancelWork();
    return;
  }
  // Shown in plain colour by StatusColour until the worker answers.
  e.status = kThinkingText;
  // The callback writes through this pointer, so LevelEditorScreen cancels the work before `e`
  // ends.
  Editor* editor = &e;
  // The grid is copied into the worker; the cancel flag it receives is how a newer ask stops it.
  e.g.w.StartWork([grid](const std::atomic<bool>& cancel) { return JudgeLevel(grid, cancel); },
                  [editor](const std::string& answer) { editor->answer = answer; });
}

void TakeAnswer(Editor& e) {
  const std::optional<LevelVerdict> verdict = ParseVerdict(e.answer.value_or(""));
  e.answer.reset();
  // An unparsable or cancelled answer leaves the status lines as they were.
  if (!verdict || verdict->kind == LevelVerdict::Kind::Cancelled) return;
  e.status = VerdictText(*verdict);
  e.difficulty = DifficultyText(*verdict);
}

// ---- Drawing ----

void Text(Editor& e, int x, int y, const std::string& text, Rgb colour, bool small = false) {
  // The small font serves the palette and key lines; the status lines use the larger one.
  const Font& font = small ? e.g.w.fonts().options : e.g.w.fonts().options_box;
  // Cut to end at x = 600: a line at x = 40 has 560 pixels.
  const std::string shown =
      FittedText(text, 600 - x, [&font](const std::string& line) { return font.TextWidth(line); });
  Image& surface = e.g.w.screen().Screen.stored({x, y, font.TextWidth(shown) + 2, font.LineHeight()});
  font.Draw(surface, x, y, shown, colour);
}

// Four filled bars inside a square of `size`; r and b are the last pixels, inclusive. Size 24,
// thickness 3 at x = 40 gives r = 63 and a top bar of rows y to y + 2.
void Frame(Editor& e, int x, int y, int size, int thickness, Rgb colour) {
  Window& w = e.g.w;
  const int r = x + size - 1, b = y + size - 1, t = thickness - 1;
  w.FillBox(x, y, r, y + t, colour);
  w.FillBox(x, b - t, r, b, colour);
  w.FillBox(x, y, x + t, b, colour);
  w.FillBox(r - t, y, r, b, colour);
}

void DrawTileAt(Editor& e, int x, int y, char piece) {
  const Image& tile = e.tiles.Tile(kEditCell, kFloorTile, CodeOf(piece));
  BitBlt(e.g.w.screen().Screen.stored({x, y, kEditCell, kEditCell}), x, y, kEditCell, kEditCell,
         tile, 0, 0, RasterOp::Copy);
}

void DrawField(Editor& e) {
  const int w = e.level.width();
  for (int r = 0; r < e.level.height(); ++r)
    for (int c = 0; c < w; ++c) {
      const int x = kEditFieldX + c * kEditCell, y = kEditFieldY + r * kEditCell;
      DrawTileAt(e, x, y, e.level.at(c, r));
      // Row-major index into the dead marks, one entry per board cell.
      const size_t i = static_cast<size_t>(r * w + c);
      // A gem that can no longer reach a target gets a 3-pixel frame; a dead cell gets a 4 x 4 dot
      // at the middle of its 24-pixel cell.
      if (e.dead.gems[i]) Frame(e, x, y, kEditCell, 3, kDeadColour);
      if (e.dead.cells[i]) e.g.w.FillBox(x + 10, y + 10, x + 13, y + 13, kDeadColour);
    }
  // Drawn last so the cursor lies over any dead mark.
  Frame(e, kEditFieldX + e.level.cursor_column() * kEditCell,
        kEditFieldY + e.level.cursor_row() * kEditCell, kEditCell, 2, kEditorLit);
}

void DrawPalette(Editor& e) {
  for (int k = 0; k < kPieceCount; ++k) {
    // Row k at 40 + 32k, e.g. piece 3 at y = 104; Act maps a press back by the same step.
    const int y = kPaletteY + k * kPaletteStep;
    DrawTileAt(e, kPaletteX, y, kPieces[k]);
    if (k == e.piece) Frame(e, kPaletteX - 2, y - 2, kEditCell + 4, 2, kEditorLit);
    Text(e, kPaletteX + kEditCell + 6, y + 5, std::to_string(k + 1) + " " + kPieceNames[k],
         k == e.piece ? kEditorLit : kEditorPlain, true);
  }
  // Six lines from y = 260 at 12-pixel steps, the last at 320, above the status lines at 334.
  const char* keys[] = {"T try",    "Ctrl+S save", "F2 title", "Ctrl+Z, Y undo, redo",
                        "Ctrl+C, V copy, paste", "Esc back"};
  int y = kEditorKeysY;
  for (const char* line : keys) {
    Text(e, kPaletteX, y, line, kDim, true);
    y += kEditorKeysStep;
  }
}

Rgb StatusColour(const std::string& status) {
  // rfind with position 0 is a prefix test: green for the statuses starting with these words,
  // plain while thinking, red for the rest.
  if (status.rfind("solvable", 0) == 0 || status.rfind("a way through", 0) == 0) return kEditorGood;
  return status == kThinkingText ? kEditorPlain : kEditorBad;
}

void Draw(Editor& e) {
  Window& w = e.g.w;
  ClearField(w, kBlack);
  DrawField(e);
  DrawPalette(e);
  Text(e, kEditFieldX, kEditorStatusY, e.status, StatusColour(e.status));
  Text(e, kEditFieldX, kEditorStatusY + kEditorLineStep, e.difficulty, kEditorPlain);
  // While typing, the title is shown as typed with a trailing underscore, even when empty.
  const std::string title = e.title.empty() ? "(untitled)" : e.title;
  Text(e, kEditFieldX, kEditorStatusY + 2 * kEditorLineStep,
       e.naming ? "Title: " + e.title + "_" : "Title: " + title, e.naming ? kEditorLit : kEditorPlain);
  Text(e, kEditFieldX, kEditorStatusY + 3 * kEditorLineStep, e.note, kDim);
  w.Refresh(w.screen().Screen);
}

// ---- Input ----

void Save(Editor& e) {
  // A number of 0 saves a new level; the number and title given back are kept, so the next save
  // writes over the same level.
  const SavedLevel saved = SaveMyLevel(e.g.s, e.number, {e.level.Rows(), e.title});
  e.number = saved.number;
  e.title = saved.title;
  // With all three revisions equal, the loop writes no unsaved edit and Escape leaves at once.
  e.kept_revision = e.saved_revision = e.level.revision();
  e.title_changed = false;
  ForgetUnsavedEdit(e.g.s);
  e.note = "Saved as level " + std::to_string(saved.number) + " of " + kMyLevelsFileName;
}

void Paste(Editor& e, const std::string& text) {
  e.note = PasteLevel(e.level, text) ? "Pasted" : "The pasted text holds no level";
}

void Name(Editor& e, const Command& command) {
  // Escape gives back the title that F2 took away.
  if (command.kind == Command::Kind::Key && command.key == Key::Escape) {
    e.title = e.title_before;
    e.naming = false;
    return;
  }
  // Char commands are not keys, so after this one the function returns.
  if (command.kind == Command::Kind::Char && e.title.size() < kLongestTitle)
    e.title += static_cast<char>(command.key);
  if (command.kind != Command::Kind::Key) return;
  if (command.key == Key::Backspace && !e.title.empty()) e.title.pop_back();
  // Return ends the typing; -1 differs from the level's revision, so the loop writes the unsaved
  // edit with the new title.
  if (command.key == Key::Return) {
    e.naming = false;
    e.kept_revision = -1;  // the title is part of what is unsaved
    e.title_changed = true;
  }
}

// The editor cell under a press on the surface.
std::optional<std::pair<int, int>> FieldCell(const Editor& e, int x, int y) {
  // Checked first because the division truncates toward zero: x = 30 would otherwise land in
  // column 0.
  if (x < kEditFieldX || y < kEditFieldY) return std::nullopt;
  const int c = (x - kEditFieldX) / kEditCell, r = (y - kEditFieldY) / kEditCell;
  if (c >= e.level.width() || r >= e.level.height()) return std::nullopt;
  return std::make_pair(c, r);
}

enum class Next { Stay, Leave, Try };

// Acts on one command: what the editor does next.
Next Act(Editor& e, const Command& command) {
  // While naming, every command is the title's, so digit keys type rather than choose a piece.
  if (e.naming) {
    Name(e, command);
    return Next::Stay;
  }
  // Any command clears the warning, so only an Escape right after it leaves without saving.
  const bool leaving_asked = std::exchange(e.leaving_asked, false);
  LevelEditor& level = e.level;
  switch (command.kind) {
    case Command::Kind::Char:
      // '1' up to the piece count chooses a piece, e.g. '3' gives piece 2; any other character is
      // typed into the level.
      if (command.key >= '1' && command.key < '1' + kPieceCount)
        e.piece = command.key - '1';
      else
        level.Type(static_cast<char>(command.key));
      break;
    case Command::Kind::FieldPress:
    case Command::Kind::FieldRightPress:
    case Command::Kind::FieldDrag:
      // The right button clears, pressed and dragged alike.
      if (command.kind != Command::Kind::FieldDrag)
        e.clearing = command.kind == Command::Kind::FieldRightPress;
      if (const auto cell = FieldCell(e, command.x, command.y)) {
        level.Paint(cell->first, cell->second, e.clearing ? ' ' : kPieces[e.piece],
                    command.kind == Command::Kind::FieldDrag);
      } else if (command.kind == Command::Kind::FieldPress && command.x >= kPaletteX &&
                 command.y >= kPaletteY) {
        const int k = (command.y - kPaletteY) / kPaletteStep;
        if (k < kPieceCount) e.piece = k;
      }
      break;
    case Command::Kind::Paste: Paste(e, command.text); break;
    case Command::Kind::MenuButton: break;
    case Command::Kind::Key:
      switch (command.key) {
        case Key::Escape:
          // Leaves when the warning was just given or nothing differs from the last save;
          // otherwise warns first.
          if (leaving_asked || (e.level.revision() == e.saved_revision && !e.title_changed))
            return Next::Leave;
          e.leaving_asked = true;
          e.note = "Not saved: Escape again leaves without saving, Ctrl+S saves";
          break;
        case Key::Left: level.MoveCursor(-1, 0); break;
        case Key::Right: level.MoveCursor(1, 0); break;
        case Key::Up: level.MoveCursor(0, -1); break;
        case Key::Down: level.MoveCursor(0, 1); break;
        case Key::Backspace: level.Backspace(); break;
        case Key::Undo: level.Undo(); break;
        case Key::Redo: level.Redo(); break;
        case Key::Save: Save(e); break;
        case Key::Copy:
          e.g.w.CopyText(level.Text());
          e.note = "Copied the level as text";
          break;
        case Key::T:
          // An empty level file means the board cannot be tried, and the note says what it needs.
          if (!LevelFileOf(level).empty()) return Next::Try;
          e.note = "T tries a board with one figure in a room closed by walls";
          break;
        case Key::F2:
          e.naming = true;
          // F2 starts the title from empty, keeping the old one for Escape.
          e.title_before = std::exchange(e.title, {});
          break;
        default: break;
      }
      break;
  }
  return Next::Stay;
}

// While the editor shows, the surface's typed characters and drags are commands too; the
// rest of the game never sees them.
class EditorInput {
 public:
  // Coordinates are made relative to the surface's bounds, as the field presses FieldCell reads.
  explicit EditorInput(Game& g) : f_(g.w.screen()) {
    f_.Screen.on_char = [&g](char ch) {
      // Cast through unsigned char so bytes above 127 do not become negative keys.
      g.s.Commands.Push({Command::Kind::Char, static_cast<unsigned char>(ch), 0, 0, g.w.clock()});
    };
    f_.Screen.on_drag_at = [&g](int x, int y) {
      const Rect field = g.w.screen().Screen.bounds();
      g.s.Commands.Push({Command::Kind::FieldDrag, 0, x - field.x, y - field.y, g.w.clock()});
    };
    f_.Screen.on_right_press_at = [&g](int x, int y) {
      const Rect field = g.w.screen().Screen.bounds();
      g.s.Commands.Push(
          {Command::Kind::FieldRightPress, 0, x - field.x, y - field.y, g.w.clock()});
    };
    // The window's paste handler is swapped out and kept, to be put back when the editor goes.
    pasted_ = std::exchange(f_.on_text_pasted, [&g](const std::string& text) {
      std::string typed;
      // Only printable ASCII of the pasted text is dropped from the typed commands.
      for (char c : text)
        if (c >= ' ' && c <= '~') typed += c;
      g.s.Commands.DropTyped(typed);  // the desktop typed it first
      g.s.Commands.Push({Command::Kind::Paste, 0, 0, 0, g.w.clock(), 0, text});
    });
  }
  // Clears the three surface handlers and gives the window its paste handler back.
  ~EditorInput() {
    f_.Screen.on_char = nullptr;
    f_.Screen.on_drag_at = nullptr;
    f_.Screen.on_right_press_at = nullptr;
    f_.on_text_pasted = std::move(pasted_);
  }
  // Not copyable, so one object alone puts back the saved paste handler.
  EditorInput(const EditorInput&) = delete;
  EditorInput& operator=(const EditorInput&) = delete;

 private:
  FScreen& f_;
  std::function<void(const std::string&)> pasted_;
};

}  // namespace

void LevelEditorScreen(Game& g, const EditorOpening& opening) {
  Start& s = g.s;
  Window& w = g.w;
  Editor e{g,
           LevelEditor(kColumns, kRows, opening.rows),
           BoardThumbnails(w, kEditCell, kEditCell),
           opening.title,
           opening.number};
  // With all three equal at opening, Escape leaves an untouched level at once.
  e.kept_revision = e.saved_revision = e.level.revision();
  if (opening.recovered) {
    e.saved_revision = -1;
    e.note = "The edit not saved before is back";
  }
  // Optional, so the handlers can be taken away around a try and installed again.
  std::optional<EditorInput> input(std::in_place, g);
  for (;;) {
    // After a try, asked_revision is -1, which forces a fresh verdict.
    if (e.level.revision() != e.asked_revision) AskVerdict(e);
    if (e.answer) TakeAnswer(e);
    // Not while naming, so a half-typed title is never written out.
    if (e.level.revision() != e.kept_revision && !e.naming) {
      KeepUnsavedEdit(s, {{e.level.Rows(), e.title}, e.number});
      e.kept_revision = e.level.revision();
    }
    Draw(e);
    if (s.Commands.empty()) w.WaitForInput();
    const std::optional<Command> command = s.Commands.Take();
    // Any command but a drag clears the note, so a note lasts while the player keeps painting.
    if (command && command->kind != Command::Kind::FieldDrag) e.note.clear();
    const Next next = command ? Act(e, *command) : Next::Stay;
    if (next == Next::Leave) break;
    if (next == Next::Try) {
      input.reset();  // the level is played as any other
      TryLevel(g, LevelFileOf(e.level));
      input.emplace(g);
      // The search that ran before the try is asked again on the next turn.
      e.asked_revision = -1;  // the try stopped the search
    }
  }
  // Stops the worker before `e`, which its callback writes to, goes away.
  w.CancelWork();
  ForgetUnsavedEdit(s);  // saved, or given up on purpose
}
