// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each refusal comes back as the Refuse action, whose fault text names the options or files at
// issue. Nothing escapes ParseCommandLine as an exception.
TEST(CommandLineTest, ARepeatedOptionOrASecondCollectionIsRefusedByName) {
  const struct {
    std::vector<std::string> args;
    const char* fault;
  } cases[] = {
      {{"a.txt", "--level", "1", "--level", "3"}, "--level is given twice"},
      {{"a.txt", "b.txt"}, "one collection at a time: a.txt and b.txt"},
      {{"--record", "j1", "--record", "j2"}, "--record is given twice"},
      {{"--replay", "j1", "--replay", "j2"}, "--replay is given twice"},
      {{"--record", "j1", "--replay", "j2"}, "--record and --replay exclude each other"},
      {{"-x"}, "unknown option -x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.action, CommandLine::Action::Refuse);
    EXPECT_EQ(line.fault, c.fault);
  }
}

// Options may come before or after the collection name. The level comes back parsed as a number
// and the record name as given.
TEST(CommandLineTest, EachOptionOnceIsPlayed) {
  const CommandLine line = ParseCommandLine({"--record", "j", "a.txt", "--level", "3"});
  EXPECT_EQ(line.action, CommandLine::Action::Play);
  EXPECT_EQ(line.collection, "a.txt");
  EXPECT_EQ(line.level, 3);
  EXPECT_EQ(line.record, "j");
}

}  // namespace
