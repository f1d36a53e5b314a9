// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/level_chooser.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/level.h"
#include "core/level_editor.h"
#include "graphics/board_thumbnail.h"
#include "graphics/tiles.h"
#include "screens/chooser_layout.h"
#include "screens/fitted_text.h"
#include "screens/level_editor.h"
#include "startup/chooser_files.h"
#include "startup/collection.h"
#include "startup/data_files.h"
#include "startup/level_records.h"
#include "startup/my_levels.h"
#include "startup/session_journal.h"

namespace fs = std::filesystem;

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kLit{255, 220, 0};
constexpr Rgb kPlain{200, 200, 200};
constexpr Rgb kDim{120, 120, 120};
constexpr Rgb kSolved{0, 200, 0};
constexpr Rgb kFault{230, 60, 60};
constexpr Rgb kFaultBack{70, 0, 0};

// One set as the chooser shows it.
struct SetView {
  std::shared_ptr<const LevelSet> set;
  bool shipped = true;
  std::vector<LevelBest> bests;  // by level from 1
  std::set<int> entered;         // levels whose password was entered
};

struct Chooser {
  Game& g;
  BoardThumbnails thumbs;
  std::vector<fs::path> recent = {};  // the collections opened before
  int set_index = 0;                  // 0: the shipped set, k: recent[k - 1]
  SetView view = {};
  int highlight = 0;      // index into the set's levels
  std::string note = {};  // why a collection did not open, or how a locked level opens
  std::vector<std::pair<Rect, int>> set_names = {};  // where each set's name is, by set_index
};

const LevelBest& BestOf(const SetView& v, int index) {
  return v.bests[static_cast<size_t>(index + 1)];
}

bool Solved(const SetView& v, int index) { return IsSolvedRecord(BestOf(v, index).moves); }

// Every level of a collection is open.
bool IsOpen(const SetView& v, int index) {
  if (!v.shipped) return true;
  std::vector<std::string> records;
  for (const LevelBest& best : v.bests) records.push_back(best.moves);
  return ShippedLevelOpen(records, v.entered, index + 1);
}

bool Playable(const SetView& v, int index) {
  return IsOpen(v, index) && !v.set->levels[static_cast<size_t>(index)].terrain.empty();
}

SetView ViewOf(Start& s, std::shared_ptr<const LevelSet> set, bool shipped) {
  SetView v;
  v.set = std::move(set);
  v.shipped = shipped;
  v.bests = ReadSetBests(s, *v.set, shipped);
  if (shipped) v.entered = ReadEnteredPasswords(s);
  return v;
}

int FirstOpenUnsolved(const SetView& v) {
  for (int i = 0; i < static_cast<int>(v.set->levels.size()); ++i)
    if (Playable(v, i) && !Solved(v, i)) return i;
  return 0;
}

void Show(Chooser& c, std::shared_ptr<const LevelSet> set, bool shipped) {
  c.view = ViewOf(c.g.s, std::move(set), shipped);
  c.highlight = FirstOpenUnsolved(c.view);
}

// Collections come from outside the data folder: the session's journal keeps what was read.
TextFileReader Journaled(Chooser& c) {
  return [&w = c.g.w](const fs::path& file) { return ReadJournaledTextFile(w, file); };
}

// The collections in the list of sets: the player's own levels first, once there are any.
std::vector<fs::path> CollectionsToList(const Start& s) {
  std::vector<fs::path> files = ReadRecentCollections(s);
  std::error_code error;
  const fs::path mine = fs::absolute(MyLevelsFile(s), error);
  if (!fs::is_regular_file(mine, error)) return files;
  std::erase(files, mine);
  files.insert(files.begin(), mine);
  return files;
}

bool IsMyLevels(const Start& s, const fs::path& file) {
  std::error_code error;
  return !file.empty() && file == fs::absolute(MyLevelsFile(s), error);
}

// Shows the set of `index` in the list; a collection that no longer opens says why.
void ShowSet(Chooser& c, int index) {
  if (index == 0) {
    Show(c, std::make_shared<LevelSet>(ShippedLevelSet(c.g.s)), true);
    c.set_index = 0;
    return;
  }
  CollectionOpening opened =
      OpenCollectionFile(c.recent[static_cast<size_t>(index - 1)], c.g.s.DataDir, Journaled(c));
  if (!opened.set) {
    c.note = opened.error;
    return;
  }
  Show(c, std::move(opened.set), false);
  c.set_index = index;
}

// A file dropped on the window or a text pasted: the collection it holds is shown, or the
// reason it holds none. A dropped file is remembered for the list of sets.
void OpenWhatCame(Chooser& c, const std::string& text) {
  Start& s = c.g.s;
  const fs::path file = std::exchange(s.DroppedFile, {});
  if (file.empty() && text.empty()) return;
  CollectionOpening opened = file.empty() ? CollectionFromText(text, "clipboard.txt", s.DataDir)
                                          : OpenCollectionFile(file, s.DataDir, Journaled(c));
  if (!opened.set) {
    c.note = opened.error;
    return;
  }
  c.set_index = -1;  // a pasted text is in no list
  if (!file.empty()) {
    RememberCollection(s, opened.set->source);
    c.recent = CollectionsToList(s);
    c.set_index = static_cast<int>(
        std::find(c.recent.begin(), c.recent.end(), opened.set->source) - c.recent.begin() + 1);
  }
  Show(c, std::move(opened.set), false);
}

// ---- Drawing ----

std::string Fitted(const Font& font, const std::string& text, int width) {
  return FittedText(text, width, [&font](const std::string& line) { return font.TextWidth(line); });
}

void Text(Game& g, int x, int y, const std::string& text, Rgb colour, const Font& font) {
  Image& surface = g.w.screen().Screen.stored({x, y, font.TextWidth(text) + 2, font.LineHeight()});
  font.Draw(surface, x, y, text, colour);
}

void Frame(Image& image, const Rect& r, Rgb colour) {
  for (int x = r.x; x < r.x + r.w; ++x) {
    for (int t = 0; t < 2; ++t) {
      image.Set(x, r.y + t, colour);
      image.Set(x, r.y + r.h - 1 - t, colour);
    }
  }
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int t = 0; t < 2; ++t) {
      image.Set(r.x + t, y, colour);
      image.Set(r.x + r.w - 1 - t, y, colour);
    }
  }
}

void Box(Image& image, const Rect& r, Rgb colour) {
  for (int y = r.y; y < r.y + r.h; ++y)
    for (int x = r.x; x < r.x + r.w; ++x) image.Set(x, y, colour);
}

// A locked level's picture is darkened, with a padlock over its middle.
void DrawLock(Image& image, const Rect& thumb) {
  for (int y = thumb.y; y < thumb.y + thumb.h; ++y) {
    for (int x = thumb.x; x < thumb.x + thumb.w; ++x) {
      const Rgb p = image.At(x, y);
      image.Set(x, y,
                {static_cast<uint8_t>(p.r / 3), static_cast<uint8_t>(p.g / 3),
                 static_cast<uint8_t>(p.b / 3)});
    }
  }
  const int cx = thumb.x + thumb.w / 2, cy = thumb.y + thumb.h / 2;
  constexpr Rgb kGold{220, 180, 40};
  Frame(image, {cx - 7, cy - 14, 14, 14}, kGold);
  Box(image, {cx - 11, cy - 3, 22, 16}, kGold);
  Box(image, {cx - 1, cy + 1, 3, 7}, kBlack);
}

// The reason a level cannot be played, in the place of its picture, broken into lines.
void DrawFault(Game& g, const Rect& thumb, const std::string& fault) {
  const Font& font = g.w.fonts().options;
  Box(g.w.screen().Screen.stored(thumb), thumb, kFaultBack);
  std::string line;
  int y = thumb.y + 2;
  size_t at = 0;
  while (at < fault.size() && y + font.LineHeight() <= thumb.y + thumb.h) {
    size_t end = fault.find(' ', at);
    if (end == std::string::npos) end = fault.size();
    const std::string word = fault.substr(at, end - at);
    const std::string longer = line.empty() ? word : line + " " + word;
    if (!line.empty() && font.TextWidth(longer) > thumb.w - 4) {
      Text(g, thumb.x + 2, y, line, kFault, font);
      y += font.LineHeight();
      line = word;
    } else {
      line = longer;
    }
    at = end + 1;
  }
  if (!line.empty() && y + font.LineHeight() <= thumb.y + thumb.h)
    Text(g, thumb.x + 2, y, Fitted(font, line, thumb.w - 4), kFault, font);
}

void DrawCard(Chooser& c, int index, int slot) {
  Game& g = c.g;
  const SetView& v = c.view;
  const SetLevel& level = v.set->levels[static_cast<size_t>(index)];
  const Font& font = g.w.fonts().options_box;
  const Rect card = CardRect(slot);
  const Rect thumb = ThumbRect(card);
  const int number = index + 1;
  Image& surface = g.w.screen().Screen.stored(card);
  if (level.terrain.empty()) {
    DrawFault(g, thumb, level.fault);
  } else {
    c.thumbs.Draw(surface, thumb, level.terrain, level.columns, level.rows,
                  FloorTileOfLevel(number));
    if (!IsOpen(v, index)) DrawLock(surface, thumb);
  }
  if (index == c.highlight) Frame(surface, {card.x + 1, card.y, card.w - 2, card.h}, kLit);

  const int x = card.x + 6, width = card.w - 12;
  const std::string title = std::to_string(number) + " " + level.title;
  Text(g, x, thumb.y + thumb.h + 1, Fitted(font, title, width),
       index == c.highlight ? kLit : kPlain, font);
  std::string state;
  Rgb colour = kDim;
  if (level.terrain.empty()) {
    state = "cannot be played";
    colour = kFault;
  } else if (!IsOpen(v, index)) {
    state = "locked";
  } else if (Solved(v, index)) {
    state = "best " + std::to_string(RecordValue(BestOf(v, index).moves)) + " moves";
    colour = kSolved;
  } else {
    state = "not solved";
  }
  Text(g, x, thumb.y + thumb.h + 17, state, colour, font);
  std::string counts;
  const std::string& pushes = BestOf(v, index).pushes;
  if (IsSolvedRecord(pushes)) counts = std::to_string(RecordValue(pushes)) + " pushes";
  if (level.par > 0) counts += (counts.empty() ? "" : "  ") + ("par " + std::to_string(level.par));
  Text(g, x, thumb.y + thumb.h + 33, Fitted(font, counts, width), kDim, font);
}

void DrawSetNames(Chooser& c) {
  Game& g = c.g;
  const Font& font = g.w.fonts().options_box;
  c.set_names.clear();
  int x = 40;
  std::vector<std::string> names = {"Korvalith"};
  for (const std::string& name : CollectionNames(c.recent)) names.push_back(name);
  for (size_t k = 0; k < c.recent.size(); ++k)
    if (IsMyLevels(c.g.s, c.recent[k])) names[k + 1] = kMyLevelsTitle;
  // The lit one by its title, when it has one of its own.
  if (c.set_index > 0 && c.view.set->name != c.view.set->source.filename().string())
    names[static_cast<size_t>(c.set_index)] = c.view.set->name;
  for (size_t k = 0; k < names.size() && x < 560; ++k) {
    const std::string name = Fitted(font, names[k], 600 - x);
    const int lit = static_cast<int>(k) == c.set_index;
    Text(g, x, kSetsLineY, name, lit ? kLit : kDim, font);
    c.set_names.emplace_back(Rect{x, kSetsLineY, font.TextWidth(name), font.LineHeight()},
                             static_cast<int>(k));
    x += font.TextWidth(name) + 16;
  }
}

void DrawTotals(Chooser& c) {
  Game& g = c.g;
  const SetView& v = c.view;
  const Font& font = g.w.fonts().options_box;
  if (!c.note.empty()) {
    Text(g, 40, kTotalsLineY, Fitted(font, c.note, 560), kFault, font);
    return;
  }
  const int count = static_cast<int>(v.set->levels.size());
  int solved = 0;
  int64_t moves = 0, pushes = 0;
  for (int i = 0; i < count; ++i) {
    if (!Solved(v, i)) continue;
    ++solved;
    moves += RecordValue(BestOf(v, i).moves);
    if (IsSolvedRecord(BestOf(v, i).pushes)) pushes += RecordValue(BestOf(v, i).pushes);
  }
  const int pages = (count + kCardsPerPage - 1) / kCardsPerPage;
  const std::string totals = "Solved " + std::to_string(solved) + " of " + std::to_string(count) +
                             "    moves " + std::to_string(moves) + "    pushes " +
                             std::to_string(pushes);
  Text(g, 40, kTotalsLineY, totals, kPlain, font);
  const std::string page =
      "page " + std::to_string(c.highlight / kCardsPerPage + 1) + " of " + std::to_string(pages);
  Text(g, 600 - font.TextWidth(page), kTotalsLineY, page, kDim, font);
}

void Draw(Chooser& c) {
  Window& w = c.g.w;
  ClearField(w, kBlack);
  DrawSetNames(c);
  const int first = c.highlight / kCardsPerPage * kCardsPerPage;
  const int count = static_cast<int>(c.view.set->levels.size());
  for (int slot = 0; slot < kCardsPerPage && first + slot < count; ++slot)
    DrawCard(c, first + slot, slot);
  DrawTotals(c);
  w.Refresh(w.screen().Screen);
}

// ---- Input ----

void MoveHighlight(Chooser& c, int by) {
  const int last = static_cast<int>(c.view.set->levels.size()) - 1;
  c.highlight = std::clamp(c.highlight + by, 0, last);
}

// Makes the highlighted level the next one played, as its password would.
void Choose(Chooser& c) {
  Start& s = c.g.s;
  if (c.view.shipped)
    s.Collection.reset();
  else if (s.Collection != c.view.set)
    PlayCollection(s, c.view.set);
  s.Level = c.highlight;
  s.FloorTile = static_cast<uint8_t>(FloorTileOfLevel(c.highlight));
}

std::string LockedNote(int level) {
  return "Level " + std::to_string(level) + " opens when level " + std::to_string(level - 1) +
         " is solved or its password entered";
}

// E: the editor, on the lit level of the player's own, in place, or on a new level; Shift+E on
// a copy of the lit level of any set. The chooser shows what it left when it comes back.
void Edit(Chooser& c) {
  Start& s = c.g.s;
  const bool mine = IsMyLevels(s, c.view.set->source);
  const bool copy = s.KeyState[Key::Shift] == 1;
  EditorOpening opening;
  const std::vector<MyLevel> my_levels = mine ? ReadMyLevels(s) : std::vector<MyLevel>{};
  if (mine && !copy && c.highlight < static_cast<int>(my_levels.size())) {
    const MyLevel& level = my_levels[static_cast<size_t>(c.highlight)];
    opening = {level.rows, level.title, c.highlight + 1};
  } else if (copy) {
    const SetLevel& level = c.view.set->levels[static_cast<size_t>(c.highlight)];
    if (level.columns > kColumns || level.rows > kRows) {
      c.note = "The editor draws levels of at most 18 x 12 cells";
      return;
    }
    opening.rows = RowsOfLevelFile(level.terrain, level.columns, level.rows);
  }
  if (const std::optional<UnsavedEdit> unsaved = ReadUnsavedEdit(s))
    opening = {unsaved->level.rows, unsaved->level.title, unsaved->number, true};
  LevelEditorScreen(c.g, opening);
  c.recent = CollectionsToList(s);
  const auto at = std::find(c.recent.begin(), c.recent.end(), c.view.set->source);
  const int highlight = c.highlight;
  if (mine && at != c.recent.end()) {
    ShowSet(c, static_cast<int>(at - c.recent.begin()) + 1);
    c.highlight = std::min(highlight, static_cast<int>(c.view.set->levels.size()) - 1);
  } else if (at == c.recent.end() && c.set_index > 0) {
    c.set_index = -1;
  } else if (c.set_index > 0) {
    c.set_index = static_cast<int>(at - c.recent.begin()) + 1;
  }
}

// What a press at (x, y) asks: a set's name shows that set, an open level's card plays it.
bool Pressed(Chooser& c, int x, int y) {
  for (const auto& [where, index] : c.set_names) {
    if (where.Contains(x, y) && index != c.set_index) {
      ShowSet(c, index);
      return false;
    }
  }
  const int first = c.highlight / kCardsPerPage * kCardsPerPage;
  for (int slot = 0; slot < kCardsPerPage; ++slot) {
    const int index = first + slot;
    if (index >= static_cast<int>(c.view.set->levels.size()) || !CardRect(slot).Contains(x, y))
      continue;
    c.highlight = index;
    return Playable(c.view, index);
  }
  return false;
}

}  // namespace

bool ShippedLevelOpen(const std::vector<std::string>& records, const std::set<int>& entered,
                      int n) {
  const auto solved = [&](int k) { return IsSolvedRecord(records[static_cast<size_t>(k)]); };
  return n == 1 || solved(n) || solved(n - 1) || entered.count(n);
}

ChooserOutcome LevelChooser(Game& g) {
  Start& s = g.s;
  Window& w = g.w;
  FScreen& f = w.screen();
  // From a pixel a cell: a large level's room fits the card too.
  Chooser c{g, BoardThumbnails(w, 1, kThumbLargestCell)};
  c.recent = CollectionsToList(s);
  if (s.Collection) {
    const auto at = std::find(c.recent.begin(), c.recent.end(), s.Collection->source);
    c.set_index = at == c.recent.end() ? 0 : static_cast<int>(at - c.recent.begin()) + 1;
    Show(c, s.Collection, false);
  } else {
    ShowSet(c, 0);
  }
  // The figure and the gem lie in front of the surface: out of view while the chooser shows,
  // and back where they were, as they were, when it goes.
  std::array<Rect, 2> sprites;
  for (size_t k = 0; k < 2; ++k) {
    sprites[k] = f.Sprite[k]->bounds();
    w.SetTop(*f.Sprite[k], 600);
  }
  w.Hide(f.LA_Note);
  for (auto& button : f.Buttons) {  // shown as loaded when a collection's chooser comes first
    w.Hide(*button);
    w.Enable(*button, false);
  }
  OpenWhatCame(c, "");
  if (c.note.empty() && ReadUnsavedEdit(s)) c.note = "A level was left unsaved: E edits it";
  const std::pair<int, int> moves[] = {{Key::Left, -1},
                                       {Key::Right, 1},
                                       {Key::Up, -kCardColumns},
                                       {Key::Down, kCardColumns},
                                       {Key::PageUp, -kCardsPerPage},
                                       {Key::PageDown, kCardsPerPage}};
  Draw(c);
  for (;;) {
    // One command at a time, in the order they came: what was typed ahead of the chooser is
    // played here, and nothing the title left over is.
    if (s.Commands.empty()) w.WaitForInput();
    const std::optional<Command> command = s.Commands.Take();
    const int key = command && command->kind == Command::Kind::Key ? command->key : 0;
    if (key == Key::Escape) {
      for (size_t k = 0; k < 2; ++k) w.SetTop(*f.Sprite[k], sprites[k].y);
      return ChooserOutcome::Back;
    }
    if (key == Key::Return && Playable(c.view, c.highlight)) break;
    const bool pasted = command && command->kind == Command::Kind::Paste;
    // A note stays until the next key or press that does something here.
    const bool acts = pasted || !s.DroppedFile.empty() || key == Key::Return || key == Key::Tab ||
                      std::any_of(std::begin(moves), std::end(moves),
                                  [key](const auto& move) { return move.first == key; }) ||
                      (command && command->kind == Command::Kind::FieldPress);
    const std::string note = acts ? std::exchange(c.note, {}) : c.note;
    if (key == Key::Return && !IsOpen(c.view, c.highlight)) c.note = LockedNote(c.highlight + 1);
    const auto before = std::make_pair(c.view.set, c.highlight);
    for (const auto& [move_key, by] : moves)
      if (key == move_key) MoveHighlight(c, by);
    if (key == Key::Tab) ShowSet(c, (c.set_index + 1) % static_cast<int>(c.recent.size() + 1));
    if (key == Key::E) {
      Edit(c);
      Draw(c);
    }
    OpenWhatCame(c, pasted ? command->text : "");
    if (command && command->kind == Command::Kind::FieldPress && Pressed(c, command->x, command->y))
      break;
    if (before != std::make_pair(c.view.set, c.highlight) || note != c.note) Draw(c);
  }
  Choose(c);
  return ChooserOutcome::Play;
}
