// The timeline picture: an SVG of when each note shows.
#ifndef KYNOTES_TIMELINE_SVG_H
#define KYNOTES_TIMELINE_SVG_H

#include <optional>
#include <string>
#include <vector>

#include "list_formats.h"

namespace kynotes {

// The picture's width in pixels; its height follows from the rows.
inline constexpr int kPictureWidth = 960;

// The times the axis spans: [from, to], from < to.
struct TimeSpan {
  double from = 0;
  double to = 1;
};

// The span of the notes' intervals (those that can show), widened where it
// would be empty; `from` and `to` replace its ends where given.
TimeSpan spanOf(const std::vector<ListedSection> &sections, std::optional<double> from,
                std::optional<double> to);

// The axis' ticks: round numbers (1, 2 or 5 times a power of ten apart),
// about eight over the span, each with its label.
struct Tick {
  double time = 0;
  std::string label;
};
std::vector<Tick> ticksOf(const TimeSpan &span);

// The whole SVG document: a row per note, grouped by section, its message
// as the label (cut with an ellipsis when long), bars for its intervals, a
// full bar for a note that always shows and a faint one for a note that
// never does; the note's and its section's lines in each row's <title>.
std::string timelineSvg(const std::vector<ListedSection> &sections, const TimeSpan &span);

}  // namespace kynotes

#endif  // KYNOTES_TIMELINE_SVG_H
