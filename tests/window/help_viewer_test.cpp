// SPDX-FileCopyrightText: 2026 The Korvalith developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/help_viewer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "window/keys.h"

namespace {

using Kind = HelpParagraph::Kind;
using T = PlatformEvent::Type;

// The help file shipped with the game; the layout and viewer tests read it, so counts such as
// eight links and a topic 9 depend on its contents.
const std::filesystem::path kShippedHelp =
    std::filesystem::path(KORVALITH_GAME_DIR) / "korvalithhelp.hlp";

// Splits on runs of whitespace, so comparisons ignore how lines were joined or wrapped.
std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// The input mixes CRLF and LF endings, yet the title comes out without the carriage return. A term
// followed by two or more spaces makes a Row, as in "2  First topic"; "12 Not a topic" has one
// space and stays Text; "- " starts a Bullet; a further-indented line joins the paragraph above
// with one space.
TEST(HelpTextTest, JoinsTheLinesOfAParagraphAndKnowsListsFromRunningText) {
  std::istringstream file(
      "#1 Contents\r\n"
      "Running text that goes on\n"
      "on the next line.\n"
      "\n"
      "\n"
      "  2  First topic\n"
      "  12 Not a topic: one space\n"
      "  - a bullet that\n"
      "    goes on\n"
      "  Return    take back\n"
      "            the last move\n"
      "  indented text   \n"  // trailing blanks make no row
      "  term   \n"
      "#2 First topic\n"
      "Text.\n"
      "\n");
  const HelpTopics topics = ReadHelpText(file);
  ASSERT_EQ(topics.size(), 2u);
  EXPECT_EQ(topics.at(1).title, "Contents");
  // Fields are kind, indent, term and text; every indented line keeps indent 2, including
  // continuation lines that were indented further.
  const std::vector<HelpParagraph> want = {
      {Kind::Text, 0, "", "Running text that goes on on the next line."},
      {Kind::Gap, 0, "", ""},  // two empty lines make one gap
      {Kind::Row, 2, "2", "First topic"},
      {Kind::Text, 2, "", "12 Not a topic: one space"},
      {Kind::Bullet, 2, "", "a bullet that goes on"},
      {Kind::Row, 2, "Return", "take back the last move"},
      {Kind::Text, 2, "", "indented text term"},
  };
  const auto& got = topics.at(1).paragraphs;
  // ASSERT before the loop, so got is never indexed past its end.
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_EQ(got[i].kind, want[i].kind) << i;
    EXPECT_EQ(got[i].indent, want[i].indent) << i;
    EXPECT_EQ(got[i].term, want[i].term) << i;
    EXPECT_EQ(got[i].text, want[i].text) << i;
  }
  EXPECT_EQ(topics.at(2).paragraphs.size(), 1u) << "a trailing empty line adds no gap";
  // The row whose term is "2" links to topic 2; the "Return" row's term names no topic, so it
  // gives 0, no link.
  EXPECT_EQ(LinkedTopic(got[2], topics), 2);
  EXPECT_EQ(LinkedTopic(got[5], topics), 0);
}

TEST(HelpTextTest, ALineOfDigitsAfterTheHashThatIsNoTopicNumberStartsNoTopic) {
  // "#0" and a number far beyond an int start no topic; the lines after them belong to no topic
  // and are dropped, while "#3" still starts topic 3.
  std::istringstream file("#0 zero\nlost\n#99999999999999999999 huge\nlost\n#3 Three\nkept\n");
  const HelpTopics topics = ReadHelpText(file);
  ASSERT_EQ(topics.size(), 1u);
  EXPECT_EQ(topics.at(3).paragraphs.at(0).text, "kept");
}

// Every topic of the shipped file, at both scales and at the smallest and the opening width:
// each row stays inside the text column, and every word of the file is shown, in order.
TEST(HelpLayoutTest, EveryTopicWrapsInsideItsColumnAndLosesNoWord) {
  std::ifstream in(kShippedHelp);
  const HelpTopics topics = ReadHelpText(in);
  // At least five topics, which also shows the shipped file was found and read.
  ASSERT_GE(topics.size(), 5u);
  const FaceFile bold(FontFace::SansBold), regular(FontFace::SansRegular);
  for (int scale : {1, 2}) {
    const HelpFonts fonts(bold, regular, scale);
    // Three widths: half the minimum width at this scale, the opening width, and a fixed 40 pixels
    // far narrower than any real window. The 10 passed to LayOutTopic is the column's left x, so
    // every run must lie between 10 and 10 + width.
    for (int width : {kHelpMinWidth * scale / 2, kHelpWidth * scale, 40}) {
      for (const auto& [number, topic] : topics) {
        const HelpLayout layout = LayOutTopic(topic, topics, fonts, 10, width);
        std::vector<std::string> shown, source;
        for (const HelpRun& run : layout.runs) {
          const Font& font = run.bold ? fonts.bold : fonts.body;
          // A single character wider than the column cannot be split further, so only runs of two
          // or more characters are held to the right edge.
          const bool one_char = run.text.size() == 1;  // the least that can be shown
          if (!one_char) {
            EXPECT_LE(run.x + font.TextWidth(run.text), 10 + width)
                << "topic " << number << " scale " << scale << " width " << width << ": "
                << run.text;
          }
          EXPECT_GE(run.x, 10);
          // Each run's row index must be below the layout's row count.
          EXPECT_LT(run.row, layout.rows);
          // Runs holding exactly this one escaped string come from the layout, not from any
          // paragraph's words, so they are left out of the comparison.
          if (run.text != "\xE2\x80\xA2") shown.push_back(run.text);
        }
        for (const HelpParagraph& p : topic.paragraphs) {
          // Terms are taken before text, the order in which a row shows them.
          for (const auto& w : Words(p.term)) source.push_back(w);
          for (const auto& w : Words(p.text)) source.push_back(w);
        }
        std::string shown_text, source_text;
        for (const auto& s : shown) shown_text += s;
        for (const auto& s : source) source_text += s;
        // Spaces aside, the same characters in the same order (a word too long for a very
        // narrow column is broken, not dropped).
        std::erase(shown_text, ' ');
        // Source words are joined with no spaces and spaces are erased from the shown text, so a
        // word broken across two runs still matches.
        EXPECT_EQ(shown_text, source_text) << "topic " << number << " width " << width;
      }
    }
  }
}

// Every test starts with the shipped file open at the contents at scale 1; the third argument of
// Open is the topic used with kHelpTopic, the fourth the scale.
class HelpViewerTest : public testing::Test {
 protected:
  HelpViewerTest() { viewer.Open(kShippedHelp, kHelpContents, 0, 1); }

  void Key(int key) { viewer.HandleEvent(MakeEvent(T::KeyDown, key)); }
  // A click is a press and a release at the same point.
  void Click(int x, int y) {
    viewer.HandleEvent(MakeEvent(T::MouseDown, 0, x, y));
    viewer.HandleEvent(MakeEvent(T::MouseUp, 0, x, y));
  }
  // Clicks 40 pixels into the first row of the first link to the topic, halfway down it; with no
  // such link the test fails.
  void ClickLinkTo(int topic) {
    for (const HelpLink& link : viewer.layout().links) {
      if (link.topic != topic) continue;
      const Rect row = viewer.RowArea(link.first_row);
      Click(row.x + 40, row.y + row.h / 2);
      return;
    }
    ADD_FAILURE() << "no link to topic " << topic;
  }

  const FaceFile bold{FontFace::SansBold}, regular{FontFace::SansRegular};
  HelpViewer viewer{bold, regular};
};

TEST_F(HelpViewerTest, TheContentsLinksAreFollowedByKeyboardOrMouseAndBackLeadsThereAgain) {
  // The contents page links topics 2 to 9 in order, so link index 1 leads to topic 3.
  ASSERT_EQ(viewer.layout().links.size(), 8u) << "topics 2 to 9";
  EXPECT_TRUE(viewer.BackButton().Empty()) << "nowhere to go back to";

  // After two Tabs the second link, index 1, is selected, and Return follows it.
  Key(Key::Tab);
  Key(Key::Tab);
  EXPECT_EQ(viewer.selected_link(), 1);
  Key(Key::Return);
  EXPECT_EQ(viewer.topic(), 3);
  // Backspace returns to the topic shown before.
  Key(Key::Backspace);
  EXPECT_EQ(viewer.topic(), 1);

  // Following a link gives the page a back button, which the click below uses instead of
  // Backspace.
  ClickLinkTo(9);
  EXPECT_EQ(viewer.topic(), 9);
  const Rect back = viewer.BackButton();
  ASSERT_FALSE(back.Empty());
  Click(back.x + 2, back.y + 2);
  EXPECT_EQ(viewer.topic(), 1);

  // A digit key jumps to the topic of that number; '0' names no topic and leaves the page as it
  // is.
  Key('4');
  EXPECT_EQ(viewer.topic(), 4);
  Key('0');
  EXPECT_EQ(viewer.topic(), 4) << "no topic 0";
  // Escape closes the viewer rather than going back.
  Key(Key::Escape);
  EXPECT_FALSE(viewer.open());
}

// Opened straight at a topic, the history still holds the contents, so going back reaches a page
// that was never shown.
TEST_F(HelpViewerTest, OpenedAtATopicItGoesBackToTheContents) {
  viewer.Open(kShippedHelp, kHelpTopic, 2, 1);
  EXPECT_EQ(viewer.topic(), 2);
  Key(Key::Backspace);
  EXPECT_EQ(viewer.topic(), 1);
}

TEST_F(HelpViewerTest, ScrollsByKeysWheelAndBarWithinTheText) {
  viewer.Open(kShippedHelp, kHelpTopic, 2, 1);
  // last is the largest first row: the topic's rows less those the window shows.
  const int last = viewer.layout().rows - viewer.visible_rows();
  ASSERT_GT(last, 0) << "the Playing topic is longer than the window";
  // Each key with the first row expected after it; the check clamps that to 0..last. PageDown and
  // PageUp move one row less than a page, so one row of the old page stays in view, and Down at
  // the end stays at last.
  const struct {
    int key;
    int first_row;
  } steps[] = {
      {Key::Up, 0},     {Key::Down, 1},    {Key::PageDown, 1 + viewer.visible_rows() - 1},
      {Key::End, last}, {Key::Down, last}, {Key::PageUp, last - (viewer.visible_rows() - 1)},
      {Key::Home, 0},
  };
  for (const auto& step : steps) {
    Key(step.key);
    EXPECT_EQ(viewer.first_row(), std::max(0, std::min(step.first_row, last))) << step.key;
  }
  // After Home the first row is 0; one wheel step of -1 scrolls down and lands on row 3, so one
  // notch moves three rows.
  viewer.HandleEvent(MakeEvent(T::Wheel, 0, 0, -1));
  EXPECT_EQ(viewer.first_row(), 3);

  // Dragging the thumb to the bottom of its track shows the end; a click above it pages up.
  const Rect thumb = viewer.ScrollThumb();
  ASSERT_FALSE(thumb.Empty());
  viewer.HandleEvent(MakeEvent(T::MouseDown, 0, thumb.x + 1, thumb.y + 1));
  // The pointer is dragged to the window's bottom edge with the button still held.
  viewer.HandleEvent(MakeEvent(T::MouseMove, 0, thumb.x + 1, viewer.height()));
  viewer.HandleEvent(MakeEvent(T::MouseUp, 0, thumb.x + 1, viewer.height()));
  EXPECT_EQ(viewer.first_row(), last);
  const Rect at_end = viewer.ScrollThumb();
  // Two pixels above the thumb's top is track, not thumb: a click there moves up by one page less
  // a row.
  Click(at_end.x + 1, at_end.y - 2);
  EXPECT_EQ(viewer.first_row(), last - (viewer.visible_rows() - 1));
}

TEST_F(HelpViewerTest, ResizingWrapsTheTextAgainAndKeepsTheViewInside) {
  viewer.Open(kShippedHelp, kHelpTopic, 2, 1);
  const int wide_rows = viewer.layout().rows;
  Key(Key::End);
  // HandleEvent returns true for the resize, and the width becomes the minimum.
  EXPECT_TRUE(viewer.HandleEvent(MakeEvent(T::Resized, 0, kHelpMinWidth, kHelpMinHeight)));
  EXPECT_EQ(viewer.width(), kHelpMinWidth);
  // Scrolled to the end at the old width, the text rewraps into more rows at the narrower one.
  EXPECT_GT(viewer.layout().rows, wide_rows) << "narrower, so more rows";
  EXPECT_EQ(viewer.Render().width(), kHelpMinWidth);
  // At 1600 by 1200 the whole topic fits, so the first row is pulled back to 0 and no thumb is
  // shown.
  viewer.HandleEvent(MakeEvent(T::Resized, 0, 1600, 1200));
  EXPECT_EQ(viewer.first_row(), 0) << "everything fits now";
  EXPECT_TRUE(viewer.ScrollThumb().Empty());
}

// A journal can hold any values: a turn of the wheel no hand makes, a window no screen holds.
TEST_F(HelpViewerTest, ReplayedExtremesStayInsideThePage) {
  viewer.Open(kShippedHelp, kHelpTopic, 2, 1);
  const int last = viewer.layout().rows - viewer.visible_rows();
  // Wheel steps near the ends of the int range still only clamp the view to last or to 0.
  viewer.HandleEvent(MakeEvent(T::Wheel, 0, 0, -2'000'000'000));
  EXPECT_EQ(viewer.first_row(), last);
  viewer.HandleEvent(MakeEvent(T::Wheel, 0, 0, 2'000'000'000));
  EXPECT_EQ(viewer.first_row(), 0);
  const Rect thumb = viewer.ScrollThumb();
  // The drag starts on the thumb and moves far past either end of the window; the first row stays
  // within 0..last.
  viewer.HandleEvent(MakeEvent(T::MouseDown, 0, thumb.x + 1, thumb.y + 1));
  viewer.HandleEvent(MakeEvent(T::MouseMove, 0, thumb.x + 1, 2'000'000'000));
  EXPECT_EQ(viewer.first_row(), last) << "dragged far below the window";
  viewer.HandleEvent(MakeEvent(T::MouseMove, 0, thumb.x + 1, -2'000'000'000));
  EXPECT_EQ(viewer.first_row(), 0);
  viewer.HandleEvent(MakeEvent(T::MouseUp, 0, 0, 0));
  // A resize far beyond any screen is limited to kHelpMaxSide on each side.
  viewer.HandleEvent(MakeEvent(T::Resized, 0, 2'000'000'000, 2'000'000'000));
  EXPECT_LE(viewer.width(), kHelpMaxSide);
  EXPECT_LE(viewer.height(), kHelpMaxSide);
}

TEST_F(HelpViewerTest, OpensAtTheGamesScaleAndKeepsTheSizeThePlayerGaveIt) {
  // Closed first so the next Open starts afresh and takes its size from the scale: 2 * kHelpWidth.
  viewer.Close();
  viewer.Open(kShippedHelp, kHelpContents, 0, 2);
  EXPECT_EQ(viewer.scale(), 2);
  EXPECT_EQ(viewer.width(), 2 * kHelpWidth);
  viewer.HandleEvent(MakeEvent(T::Resized, 0, 700, 500));
  // Opening again while open keeps the 700 by 500 from the resize; the rendered page has that size
  // too.
  viewer.Open(kShippedHelp, kHelpTopic, 2, 2);  // the help icon while it is open
  EXPECT_EQ(viewer.width(), 700);
  const Image page = viewer.Render();
  EXPECT_EQ(page.width(), 700);
  EXPECT_EQ(page.height(), 500);
}

TEST_F(HelpViewerTest, AMissingFileIsSaidOnThePage) {
  // The empty temporary directory holds no help file; the viewer still opens and lays out a
  // message containing "was not found".
  const TempDir empty;
  viewer.Open(empty.path() / "korvalithhelp.hlp", kHelpContents, 0, 1);
  EXPECT_TRUE(viewer.open());
  ASSERT_FALSE(viewer.layout().runs.empty());
  std::string text;
  for (const HelpRun& run : viewer.layout().runs) text += run.text + " ";
  EXPECT_NE(text.find("was not found"), std::string::npos) << text;
}

}  // namespace
