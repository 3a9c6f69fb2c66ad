// play and timeline: the animation time stepped across a range, with a
// retrieval at each step. The time stays at the last step afterwards.
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "directive_handlers.h"
#include "shown_text.h"
#include "text_format.h"
#include "timeline_chart.h"

namespace notehost {

namespace {

// The most steps one play or timeline takes.
constexpr double kMaxSteps = 10000;

struct Range {
  double from = 0;
  double step = 0;
  std::size_t steps = 0;  // FROM, FROM + STEP, ... up to TO
};

// Reads FROM TO STEP; the fault when they are not a range of steps.
std::string readRange(const DirectiveArgs &args, Range &range) {
  double to = 0;
  std::string fault = readSeconds(args.words[1], range.from);
  if (fault.empty()) fault = readSeconds(args.words[2], to);
  if (fault.empty()) fault = readSeconds(args.words[3], range.step);
  if (!fault.empty()) return fault;
  if (!(range.step > 0)) return "the step must be greater than 0";
  if (to < range.from) return {};
  const double span = std::floor((to - range.from) / range.step);
  if (!(span < kMaxSteps)) return "more than " + formatTime(kMaxSteps) + " steps";
  // Each time is FROM + i * STEP, not a running sum, so errors do not pile
  // up; the last one is dropped when rounding took it past TO.
  range.steps = static_cast<std::size_t>(span) + 1;
  if (range.from + static_cast<double>(range.steps - 1) * range.step > to) --range.steps;
  return {};
}

double timeAt(const Range &range, std::size_t i) {
  return range.from + static_cast<double>(i) * range.step;
}

}  // namespace

std::string runPlay(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  Range range;
  if (std::string fault = readRange(args, range); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  for (std::size_t i = 0; i < range.steps; ++i) {
    const double time = timeAt(range, i);
    KyUtAnimState()->currentTime = time;
    Session::print("t=" + formatTime(time) + " " + shownWords(session.retrieve(object)));
  }
  return {};
}

std::string runTimeline(Session &session, const DirectiveArgs &args) {
  if (std::string fault = checkObjectName(args.words[0]); !fault.empty()) return fault;
  Range range;
  if (std::string fault = readRange(args, range); !fault.empty()) return fault;
  HostObject &object = session.object(args.words[0]);
  std::vector<TimelineStep> steps;
  for (std::size_t i = 0; i < range.steps; ++i) {
    TimelineStep step;
    step.time = timeAt(range, i);
    KyUtAnimState()->currentTime = step.time;
    step.text = session.retrieve(object).text;
    steps.push_back(std::move(step));
  }
  for (const std::string &line : drawTimeline(steps)) Session::print(line);
  return {};
}

}  // namespace notehost
