/*
 * Draws a text chart with one row per distinct note line and one column per step. A first pass
 * over the steps collects the time labels, the rows and their marks; the layout follows, since
 * padding needs the widest label and time. Rows are matched by exact text, so a line that
 * disappears and returns continues in its old row.
 */
#include "timeline_chart.h"

#include <algorithm>
#include <cstddef>

#include "text_format.h"

namespace notehost {

namespace {

// The lines of a shown text: split at each newline, without the single
// space that the plug-in puts before the first newline.
std::vector<std::string> shownLines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find('\n', start);
    // Passing npos as the count takes the rest of the text; a text ending in a newline yields an
    // empty last line.
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  // " \nA\nB" gives "A" and "B", while a text of just one space keeps its line.
  if (lines.size() > 1 && lines.front() == " ") lines.erase(lines.begin());
  return lines;
}

void appendCell(std::string &line, const std::string &cell, std::size_t width) {
  line += ' ';
  line += cell;
  // Taking the smaller size keeps the unsigned subtraction from wrapping around for a cell wider
  // than the column.
  line.append(width - std::min(width, cell.size()), ' ');
}

void trimTrailingBlanks(std::string &line) {
  while (!line.empty() && line.back() == ' ') line.pop_back();
}

}  // namespace

std::vector<std::string> drawTimeline(const std::vector<TimelineStep> &steps) {
  std::vector<std::string> rows;         // distinct lines, first shown first
  std::vector<std::vector<bool>> shown;  // shown[row][step]
  std::vector<std::string> times;
  std::size_t cellWidth = 1;
  for (std::size_t step = 0; step < steps.size(); ++step) {
    times.push_back(formatTime(steps[step].time));
    cellWidth = std::max(cellWidth, times.back().size());
    // The time was added above, so a step without text still has its column, filled with dots.
    if (!steps[step].text) continue;
    for (const std::string &line : shownLines(*steps[step].text)) {
      auto found = std::find(rows.begin(), rows.end(), line);
      std::size_t row = static_cast<std::size_t>(found - rows.begin());
      if (found == rows.end()) {
        rows.push_back(line);
        // A new row starts with a false mark for every step, which also covers the steps before
        // its first appearance.
        shown.emplace_back(steps.size(), false);
      }
      shown[row][step] = true;
    }
  }

  std::vector<std::string> labels;
  std::size_t labelWidth = 1;  // the header's "t"
  for (const std::string &row : rows) {
    labels.push_back(quoteText(row));
    labelWidth = std::max(labelWidth, labels.back().size());
  }

  std::vector<std::string> chart;
  std::string header = "t";
  // labelWidth starts at 1, so this cannot drop below zero even without rows.
  header.append(labelWidth - 1, ' ');
  for (const std::string &time : times) appendCell(header, time, cellWidth);
  trimTrailingBlanks(header);
  chart.push_back(header);
  for (std::size_t row = 0; row < rows.size(); ++row) {
    std::string line = labels[row];
    line.append(labelWidth - labels[row].size(), ' ');
    for (std::size_t step = 0; step < steps.size(); ++step) {
      appendCell(line, shown[row][step] ? "#" : ".", cellWidth);
    }
    trimTrailingBlanks(line);
    chart.push_back(line);
  }
  return chart;
}

}  // namespace notehost
