/*
 * Pins the text chart drawn from a series of steps, each a time with the message shown from then
 * on, or nullopt when nothing shows.
 */
#include "timeline_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using notehost::drawTimeline;
using notehost::TimelineStep;

std::string joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

TEST(NotehostTimeline, OneRowPerDistinctLineInOrderOfFirstShowing) {
  // The blank first line of each message gets no row. Ground contact shows at 10 and 12.5, hence
  // its two marks.
  const std::vector<TimelineStep> steps = {
      {0, std::nullopt},           {5, " \nEngine start"}, {10, " \nEngine start\nGround contact"},
      {12.5, " \nGround contact"}, {15, std::nullopt},
  };
  EXPECT_EQ(joined(drawTimeline(steps)),
            "t                0    5    10   12.5 15\n"
            "\"Engine start\"   .    #    #    .    .\n"
            "\"Ground contact\" .    .    #    #    .\n");
}

TEST(NotehostTimeline, EmptyMessageAndNothingShown) {
  // A message with nothing after its first line still gets a row, named by empty quotes; nullopt
  // adds none.
  EXPECT_EQ(joined(drawTimeline({{1, " \n"}, {2, std::nullopt}})), "t  1 2\n\"\" # .\n");
  EXPECT_EQ(joined(drawTimeline({{1, std::nullopt}})), "t 1\n");
  EXPECT_EQ(joined(drawTimeline({})), "t\n");
}

}  // namespace
