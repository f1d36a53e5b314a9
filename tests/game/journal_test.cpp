// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The session journal: a recorded session played back ends in the same pixels and data files.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>

#include "startup/session_journal.h"
#include "tests/support/game_fixture.h"
#include "tests/support/screen_helpers.h"

namespace fs = std::filesystem;

namespace {

constexpr int kEndMs = 40'000;  // both runs are stopped here, on the virtual clock

// A few moves, an undo, a restart, level 1 solved (a new record), F12, the password of level 3,
// a slower walk chosen in the speed controls.
void PlaySession(Harness& h) {
  StartOn(h);
  Move(h, Key::Right);
  Move(h, Key::Right);
  h.Press(Key::Return);
  h.RunFor(300);
  h.Press(Key::Escape);
  h.RunFor(1500);
  h.KeyDown(Key::Right);
  ASSERT_TRUE(h.RunUntil([&] { return !h.w().screen().movesanzeige.visible(); }, 20'000));
  h.KeyUp(Key::Right);
  for (int screen = 0; screen < 2; ++screen) {
    h.RunFor(1500);
    h.Press(Key::Return);
  }
  ASSERT_TRUE(Playing(h, 2));
  h.Press(Key::F12);
  ASSERT_TRUE(ReachTitle(h));
  EnterPassword(h, "QUILMARE");
  ASSERT_TRUE(Playing(h, 3));
  h.Press(Key::F1);
  h.RunFor(200);
  h.Click(*h.w().screen().Option1[2]);
  Move(h, Key::Left);
  ASSERT_LT(h.now_ms(), kEndMs);
  h.RunUntil([&] { return h.now_ms() >= kEndMs; }, 2 * kEndMs);
}

std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct RunEnd {
  int64_t pumps = 0;
  Image frame;
  std::string bestmoves, speed;
};

RunEnd EndOf(Harness& h, const fs::path& data_dir) {
  return {h.w().pump_count(), h.Shown(), ReadAll(data_dir / "bestmoves"),
          ReadAll(data_dir / "speed")};
}

// Plays `journal` back in a program folder made by `setup`, with its data files in a folder of
// their own, until `stop` holds; then `check` looks at the replay and its data folder.
void Replay(const SessionJournal& journal, const Harness::Setup& setup,
            const std::function<bool(Harness&)>& stop,
            const std::function<void(Harness&, const fs::path&)>& check) {
  TempDir data;
  ProgramOptions replaying;
  replaying.data_dir = data.path();
  replaying.replay = journal;
  Harness r(setup, 1920, replaying);
  r.RunUntil([&] { return stop(r); }, 2 * kEndMs);
  EXPECT_FALSE(r.w().replay_out_of_step());
  check(r, data.path());
}

void Replay(const fs::path& journal, const Harness::Setup& setup,
            const std::function<bool(Harness&)>& stop,
            const std::function<void(Harness&, const fs::path&)>& check) {
  Replay(ReadJournal(journal), setup, stop, check);
}

TEST(JournalTest, AReplayedSessionEndsInTheSamePixelsAndFiles) {
  TempDir journal_dir;
  const fs::path journal = journal_dir.path() / "session.journal";
  RunEnd recorded;
  {
    ProgramOptions recording;
    recording.record = journal;
    Harness h(nullptr, 1920, recording);
    PlaySession(h);
    if (HasFatalFailure()) return;
    recorded = EndOf(h, h.dir().path());
  }
  ASSERT_NE(recorded.bestmoves.substr(0, 3), "999") << "the session set a record";
  ASSERT_EQ(recorded.speed, " 50 \r\n 4 \r\n") << "and changed the step";

  const auto at_end = [](Harness& r) { return r.now_ms() >= kEndMs; };
  Replay(journal, nullptr, at_end, [&](Harness& r, const fs::path& data) {
    const RunEnd replayed = EndOf(r, data);
    EXPECT_FALSE(r.w().replaying()) << "the whole journal was played";
    EXPECT_EQ(replayed.pumps, recorded.pumps);
    EXPECT_TRUE(replayed.frame == recorded.frame) << "the same pixels";
    EXPECT_EQ(replayed.bestmoves, recorded.bestmoves);
    EXPECT_EQ(replayed.speed, recorded.speed);
    EXPECT_FALSE(fs::exists(r.dir().path() / "bestmoves")) << "the program folder is untouched";
  });
}

// A machine suspended for a day while the game waited leaves a day between two of the journal's
// clock readings: the replay passes it in moments and still ends where the session did.
TEST(JournalTest, AReplayPassesADayLongSuspendInMomentsAndEndsTheSame) {
  constexpr int64_t kDay = 24LL * 3600 * 1'000'000;
  TempDir journal_dir;
  ProgramOptions recording;
  recording.record = journal_dir.path() / "session.journal";
  RunEnd recorded;
  {
    Harness h(nullptr, 1920, recording);
    StartOn(h);
    Move(h, Key::Right);
    h.backend().suspend_micros = kDay;
    h.RunFor(2'000);
    Move(h, Key::Right);
    ASSERT_GT(h.w().clock(), kDay) << "the game waited through the day";
    Move(h, Key::Left);
    h.RunFor(2'000);
    recorded = EndOf(h, h.dir().path());
  }
  const auto journal_played = [](Harness& r) { return !r.w().replaying(); };
  Replay(recording.record, nullptr, journal_played, [&](Harness& r, const fs::path&) {
    EXPECT_LT(r.now_ms(), 60'000) << "the day was not waited through";
    EXPECT_GT(r.w().clock(), kDay) << "the game's clock took the day";
    r.RunFor(2'000);
    EXPECT_TRUE(r.Shown() == recorded.frame) << "the same pixels";
  });
}

// A level pasted on the chooser, or a file dropped on the title, is kept in the journal whole:
// the replay plays it too, though the file is gone.
TEST(JournalTest, ACollectionOpenedMidSessionIsPlayedAgainByTheReplay) {
  constexpr int kEndMsOfThese = 12'000;
  const std::string level = "#######\n#@ $ .#\n#######\n";
  for (const bool dropped : {false, true}) {
    SCOPED_TRACE(dropped ? "dropped" : "pasted");
    TempDir journal_dir;
    const fs::path file = journal_dir.path() / "dropped.txt";
    ProgramOptions recording;
    recording.record = journal_dir.path() / "session.journal";
    RunEnd recorded;
    {
      Harness h(nullptr, 1920, recording);
      ASSERT_TRUE(ReachTitle(h));
      if (dropped) {
        std::ofstream(file, std::ios::binary) << level;
        h.Send(MakeTextEvent(PlatformEvent::Type::Dropped, file.string()));
      } else {
        h.Press(Key::L);
        h.RunFor(500);
        h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, level));
      }
      h.RunFor(500);
      h.Press(Key::Return);
      ASSERT_TRUE(h.RunUntil([&] { return h.has_game() && h.s().Collection != nullptr; }, 5'000));
      h.RunFor(1'000);
      Move(h, Key::Right);
      ASSERT_LT(h.now_ms(), kEndMsOfThese);
      h.RunUntil([&] { return h.now_ms() >= kEndMsOfThese; }, 2 * kEndMsOfThese);
      recorded = EndOf(h, h.dir().path());
    }
    fs::remove(file);
    const auto at_end = [&](Harness& r) { return r.now_ms() >= kEndMsOfThese; };
    Replay(recording.record, nullptr, at_end, [&](Harness& r, const fs::path&) {
      ASSERT_TRUE(r.has_game() && r.s().Collection != nullptr) << "the level is played";
      EXPECT_EQ(r.w().pump_count(), recorded.pumps);
      EXPECT_TRUE(r.Shown() == recorded.frame) << "the same pixels";
    });
  }
}

TEST(JournalTest, ASolutionPastedInALevelReplaysToTheSameRecord) {
  const Harness::Setup board = BoardAsLevel1({"#######", "#@ $ .#", "#######"});
  TempDir journal_dir;
  const fs::path journal = journal_dir.path() / "session.journal";
  constexpr int kPastedEndMs = 15'000;
  RunEnd recorded;
  {
    ProgramOptions recording;
    recording.record = journal;
    Harness h(board, 1920, recording);
    StartOn(h);
    h.Send(MakeTextEvent(PlatformEvent::Type::Pasted, "rRR\n"));
    h.RunUntil([&] { return h.now_ms() >= kPastedEndMs; }, 2 * kPastedEndMs);
    recorded = EndOf(h, h.dir().path());
  }
  ASSERT_EQ(recorded.bestmoves.substr(0, 3), "3\r\n") << "the paste solved the level";
  Replay(
      journal, board, [](Harness& r) { return r.now_ms() >= kPastedEndMs; },
      [&](Harness& r, const fs::path& data) {
        const RunEnd replayed = EndOf(r, data);
        EXPECT_EQ(replayed.pumps, recorded.pumps);
        EXPECT_TRUE(replayed.frame == recorded.frame) << "the same pixels";
        EXPECT_EQ(replayed.bestmoves, recorded.bestmoves);
      });
}

bool HintShown(Harness& h) { return h.lv().HintShown.has_value(); }

struct HintSeen {
  int64_t ms = 0;
  Image frame;
};

// Records the session that `play` drives up to a hint, the worker answering `work_micros` after
// each question; when the hint showed and how, or nothing if it never came.
std::optional<HintSeen> RecordUntilHint(const Harness::Setup& setup, const ProgramOptions& options,
                                        int64_t work_micros,
                                        const std::function<void(Harness&)>& play) {
  Harness h(setup, 1920, options);
  h.backend().work_micros = work_micros;
  play(h);
  if (!h.RunUntil([&] { return HintShown(h); }, 5'000)) return std::nullopt;
  return HintSeen{h.now_ms(), h.Shown()};
}

// The hint's answer is kept with the call it came in: a replay shows it at the same moment, even
// where the work would take another time now.
TEST(JournalTest, AReplayShowsTheHintWhereTheRecordingGotIt) {
  const auto level = BoardAsLevel1({"#######", "#@ $ .#", "#     #", "#######"});
  TempDir journal_dir;
  ProgramOptions recording;
  recording.record = journal_dir.path() / "session.journal";
  const auto shown = RecordUntilHint(level, recording, 700'000, [](Harness& h) {
    StartOn(h);
    h.Press(Key::H);
    h.RunFor(300);
    Move(h, Key::Down);
    h.Press(Key::H);
  });
  ASSERT_TRUE(shown) << "the second hint came";
  ASSERT_NE(ReadAll(recording.record).find(" answer "), std::string::npos);

  // The replay's backend would hand long work's answers over at once: it is never asked.
  Replay(recording.record, level, HintShown, [&](Harness& r, const fs::path&) {
    EXPECT_EQ(r.now_ms(), shown->ms) << "the hint shows at the moment it showed";
    EXPECT_TRUE(r.Shown() == shown->frame) << "on the same pixels";
  });
}

// A collection's session: the journal keeps the collection and its records as they stood, so the
// replay opens them without being told, and shows the hint at the moment it came.
TEST(JournalTest, ACollectionsSessionWithAHintReplaysWithoutTheCollectionAtHand) {
  const auto collection = [](const TempDir& d) {
    d.Write("mine.txt", "Mine\n\n#######\n#@ $ .#\n#     #\n#######\nTitle: Roomy\n");
  };
  TempDir journal_dir;
  ProgramOptions recording;
  recording.record = journal_dir.path() / "session.journal";
  recording.collection = "mine.txt";
  recording.collection_level = 1;
  const auto shown = RecordUntilHint(collection, recording, 400'000, [](Harness& h) {
    ASSERT_TRUE(h.RunUntil([&] { return h.has_game() && h.s().Level == 1; }, 5'000));
    h.RunFor(500);
    h.Press(Key::H);
  });
  ASSERT_TRUE(shown);
  Replay(recording.record, nullptr, HintShown, [&](Harness& r, const fs::path& data) {
    ASSERT_TRUE(r.s().Collection) << "the journal's collection was opened";
    EXPECT_EQ(r.s().Collection->levels.at(0).title, "Roomy");
    EXPECT_TRUE(fs::exists(data / "journal-collection" / "mine.txt"));
    EXPECT_EQ(r.now_ms(), shown->ms);
    EXPECT_TRUE(r.Shown() == shown->frame);
  });
}

TEST(JournalTest, AReplayThatNoLongerMatchesItsJournalSaysSoAndStops) {
  TempDir journal_dir;
  const fs::path journal = journal_dir.path() / "session.journal";
  {
    ProgramOptions recording;
    recording.record = journal;
    Harness h(nullptr, 1920, recording);
    StartOn(h);
    Move(h, Key::Right);
    h.RunFor(1'000);
  }
  // Another first level, where Right meets a wall: the game waits on other calls.
  TempDir data;
  ProgramOptions replaying;
  replaying.data_dir = data.path();
  replaying.replay = ReadJournal(journal);
  Harness r(BoardAsLevel1({"######", "#@#  #", "# $. #", "######"}), 1920, replaying);
  ASSERT_TRUE(r.RunUntil([&] { return !r.fatal_message().empty(); }, 20'000));
  EXPECT_TRUE(r.w().replay_out_of_step());
  EXPECT_NE(r.fatal_message().find("no longer matches its journal"), std::string::npos)
      << r.fatal_message();
  r.Press(Key::Return);  // OK
  EXPECT_TRUE(r.RunUntil([&] { return r.ended(); }, 2'000));
  EXPECT_EQ(r.exit_code(), 1) << "it stops, not goes on live";
}

// Every file of the data folder and the collection come back as they were, and a journal cannot
// name a file outside the replay's folder.
TEST(JournalTest, TheHeadKeepsTheDataFolderAndTheCollection) {
  TempDir dir;
  dir.Write("data/bestmoves", "12\r\n");
  dir.Write("data/solutions", "level1 00 rR\n");
  dir.Write("data/collections/mine-0a1b2c3d/bestmoves", "7\r\n");
  dir.Write("mine.txt", "#####\n#@$.#\n#####\n");
  std::ostringstream head;
  WriteJournalHead(head, dir.path() / "data", dir.path() / "mine.txt", 1);
  std::istringstream text(head.str() + "1 wake 0\n");
  const SessionJournal j = ReadJournalText(text, "head");
  TempDir replay;
  const auto collection = RestoreJournalFiles(j, replay.path());
  EXPECT_EQ(replay.Read("bestmoves"), "12\r\n");
  EXPECT_EQ(replay.Read("solutions"), "level1 00 rR\n");
  EXPECT_EQ(replay.Read("collections/mine-0a1b2c3d/bestmoves"), "7\r\n");
  ASSERT_TRUE(collection);
  EXPECT_EQ(collection->filename(), "mine.txt");
  EXPECT_EQ(replay.Read(fs::relative(*collection, replay.path()).string()),
            "#####\n#@$.#\n#####\n");
  EXPECT_EQ(j.collection->level, 1);

  for (const char* bad : {"data 2e2e2f78 00\n",                // ../x
                          "data 2f6574632f706173737764 00\n",  // /etc/passwd
                          "collection 0 612f62 00\n",          // a/b
                          "collection -1 61 00\n", "data 61 0g\n"}) {
    std::istringstream line(std::string("korvalith-journal 1\n") + bad);
    EXPECT_THROW(ReadJournalText(line, "bad"), std::runtime_error) << bad;
  }
}

TEST(JournalTest, AReplayStartsFromTheDataFilesTheSessionFound) {
  TempDir dir;
  dir.Write("bestmoves", "12\r\n");
  std::ostringstream head;
  WriteJournalHead(head, dir.path());
  dir.Write("journal", head.str() + "1 wake 0\n");
  const SessionJournal j = ReadJournal(dir.path() / "journal");
  ASSERT_EQ(j.entries.size(), 1u);

  TempDir replay;
  replay.Write("speed", "1\r\n1\r\n");
  RestoreJournalFiles(j, replay.path());
  EXPECT_EQ(replay.Read("bestmoves"), "12\r\n");
  EXPECT_FALSE(fs::exists(replay.path() / "speed")) << "absent when the session began";
}

TEST(JournalTest, EntriesReadBackAsWritten) {
  using T = PlatformEvent::Type;
  PlatformEvent help_key = MakeEvent(T::KeyDown, Key::PageDown);
  help_key.window = WindowId::Help;
  PlatformEvent typed = MakeEvent(T::Char);
  typed.ch = static_cast<char>(0xE9);
  const PlatformEvent pasted = MakeTextEvent(T::Pasted, "#####\n#@$.#\n#####\n\xff");
  const PlatformEvent dropped = MakeTextEvent(T::Dropped, "/home/a b/levels.txt");
  const JournalEntry cases[] = {
      {1, JournalEntry::Kind::Wake, 0, {}},
      {9000, JournalEntry::Kind::Stall, 1'200'000, {}},
      {12, JournalEntry::Kind::Event, 0, MakeEvent(T::KeyUp, Key::Left)},
      {12, JournalEntry::Kind::Event, 0, typed},
      {13, JournalEntry::Kind::Event, 0, MakeEvent(T::MouseMove, 0, -3, 480)},
      {13, JournalEntry::Kind::Event, 0, MakeEvent(T::RightMouseDown, 0, 40, 52)},
      {14, JournalEntry::Kind::Event, 0, help_key},
      {15, JournalEntry::Kind::Event, 0, MakeEvent(T::Close)},
      {16, JournalEntry::Kind::Answer, 0, {}, "proven 3 uuL uuLrr"},
      {17, JournalEntry::Kind::Event, 0, pasted},
      {17, JournalEntry::Kind::Event, 0, dropped},
      {18, JournalEntry::Kind::Event, 0, MakeTextEvent(T::Pasted, "")},
      {19, JournalEntry::Kind::Input, 0, {}, "+Mine\n\n#####\r\n"},
      {19, JournalEntry::Kind::Input, 0, {}, ""},
      {17, JournalEntry::Kind::Event, 0, MakeTextEvent(T::Pasted, "r R\nR\t\xC3\xA9 Title: a b")},
  };
  for (const JournalEntry& e : cases) {
    const std::string line = FormatJournalEntry(e);
    const auto back = ParseJournalEntry(line);
    ASSERT_TRUE(back) << line;
    EXPECT_EQ(FormatJournalEntry(*back), line);
    EXPECT_EQ(back->event.ch, e.event.ch) << line;
    EXPECT_EQ(back->event.window, e.event.window) << line;
    EXPECT_EQ(back->answer, e.answer) << line;
    EXPECT_EQ(back->event.text, e.event.text) << line;
  }
  for (const char* bad :
       {"", "0 wake 5", "3 wake", "3 key-down", "3 jump 1", "3 char 300", "3 mouse-up 1 2 3",
        "x key-down 4", "3 answer", "3 answer ", "3 answer a\tb", "3 pasted 4", "3 pasted zz",
        "3 pasted 41 42", "3 dropped 41 42", "3 input 4g"})
    EXPECT_FALSE(ParseJournalEntry(bad)) << '"' << bad << '"';
}

TEST(JournalTest, AJournalThatCannotBeReadSaysWhereAndWhy) {
  TempDir dir;
  dir.Write("wrong", "korvalith-journal 1\nfile speed absent\n5 wake 0\n3 key-down 40\n");
  try {
    ReadJournal(dir.path() / "wrong");
    FAIL() << "read";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find("line 4: entries out of order"), std::string::npos)
        << e.what();
  }
  // Times of the clock start at 0, never go back, and stay within a session's length.
  const struct {
    const char* entries;
    const char* line;
  } times[] = {
      {"1 wake 900000000000000\n", "line 2"},
      {"1 wake 9223372036854775807\n", "line 2"},
      {"1 wake -9223372036854775808\n", "line 2"},
      {"1 wake 5000\n7 stall 4000\n", "line 3"},
  };
  for (const auto& t : times) {
    dir.Write("time", std::string("korvalith-journal 1\n") + t.entries);
    try {
      ReadJournal(dir.path() / "time");
      ADD_FAILURE() << "read: " << t.entries;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(t.line), std::string::npos) << e.what();
    }
  }
  dir.Write("other", "some other file\n");
  EXPECT_THROW(ReadJournal(dir.path() / "other"), std::runtime_error);
  EXPECT_THROW(ReadJournal(dir.path() / "missing"), std::runtime_error);
}

// A journal asks for a time far ahead; the desktop's close still ends the replay at once.
TEST(JournalTest, AReplayWaitingForAFarTimeStillEndsOnClose) {
  const TempDir data;
  ProgramOptions options;
  options.data_dir = data.path();
  options.replay.emplace();
  options.replay->entries.push_back(
      {1, JournalEntry::Kind::Wake, 20LL * 24 * 3600 * 1'000'000, {}});
  Harness h(nullptr, 1920, options);
  h.Send(MakeEvent(PlatformEvent::Type::Close), 1000);
  ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 5000));
  EXPECT_EQ(h.exit_code(), 0);
  EXPECT_LT(h.now_ms(), 5000);
}

// A recording whose data file cannot be read says so and leaves no journal behind.
TEST(JournalTest, ARecordingWhoseDataFileIsAFolderMakesNoJournal) {
  const TempDir out;
  ProgramOptions options;
  options.record = out.path() / "journal";
  Harness h([](const TempDir& d) { fs::create_directory(d.path() / "bestmoves"); }, 1920, options);
  h.KeyDown(Key::Return, 300);  // answers the fault's box
  ASSERT_TRUE(h.RunUntil([&] { return h.ended(); }, 5000));
  EXPECT_EQ(h.exit_code(), 1);
  EXPECT_EQ(h.fatal_message(), "Could not read the file bestmoves: it is a folder.");
  EXPECT_FALSE(fs::exists(out.path() / "journal"));
}

}  // namespace
