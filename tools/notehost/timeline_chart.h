// The chart that the timeline directive draws from a run of retrievals.
#ifndef NOTEHOST_TIMELINE_CHART_H
#define NOTEHOST_TIMELINE_CHART_H

#include <optional>
#include <string>
#include <vector>

namespace notehost {

// One retrieval of the run: the animation time and the text shown then, if any.
struct TimelineStep {
  double time = 0;
  std::optional<std::string> text;
};

// Returns the chart's lines: a header of the times, then one row per distinct
// line of the shown texts (in the order they first show), quoted, with "#"
// under each time it is shown at and "." elsewhere. The plug-in's leading
// space before the first line is not a line of its own. No line ends in a blank.
std::vector<std::string> drawTimeline(const std::vector<TimelineStep> &steps);

}  // namespace notehost

#endif  // NOTEHOST_TIMELINE_CHART_H
