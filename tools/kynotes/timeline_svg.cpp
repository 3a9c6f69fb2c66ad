#include "timeline_svg.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "text_out.h"

namespace kynotes {
namespace {

// The layout, in pixels.
constexpr int kAxisY = 34;       // the axis line; tick labels stand above it
constexpr int kFirstRowY = 44;   // the top of the first row
constexpr int kSectionRow = 24;  // a section's heading row
constexpr int kNoteRow = 18;     // a note's row
constexpr int kBarHeight = 12;
constexpr int kBottomMargin = 10;
constexpr int kLabelX = 10;     // labels start here
constexpr int kPlotLeft = 280;  // the time axis spans kPlotLeft..kPlotRight
constexpr int kPlotRight = kPictureWidth - 20;
// A label holds at most this many characters of the message; a longer one
// is cut and ends in an ellipsis.
constexpr std::size_t kLabelCharacters = 38;
// About this many ticks over the span, and never more than the most.
constexpr double kTickCount = 8;
constexpr std::size_t kMaxTicks = 32;
// Room for a tick's label: a double's 309 integer digits and a sign.
constexpr std::size_t kTickLabelCapacity = 340;

constexpr char kBarColour[] = "#3b7dd8";
constexpr char kNeverOpacity[] = "0.18";

// What a note's row shows.
enum class Shows { kAlways, kNever, kInIntervals };

Shows showsOf(const NoteRecord &note) {
  if (neverShowsReason(note) != nullptr || note.status == NoteStatusOff) return Shows::kNever;
  return note.status == NoteStatusOn ? Shows::kAlways : Shows::kInIntervals;
}

std::string number(double value) {
  char buffer[32];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  return std::string(buffer, result.ptr);
}

std::string labelOf(const NoteRecord &note) {
  if (!note.message) return "(no message)";
  if (note.message->size() <= kLabelCharacters) return xmlText(*note.message);
  return xmlText(note.message->substr(0, kLabelCharacters - 1)) + "\u2026";
}

// The distance of the ticks: 1, 2 or 5 times a power of ten, about
// kTickCount of them over the span.
double tickStep(const TimeSpan &span) {
  const double raw = (span.to - span.from) / kTickCount;
  const double power = std::pow(10.0, std::floor(std::log10(raw)));
  double step = power;
  for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
    step = factor * power;
    if (step >= raw) break;
  }
  return step;
}

using Attributes = std::initializer_list<std::pair<const char *, std::string>>;

// Appends the start tag <NAME a="v" ...>: values are numbers or text already
// escaped. Closed at once ("/>") when `closed`.
void startTag(std::string &out, const char *name, Attributes attributes, bool closed) {
  out += '<';
  out += name;
  for (const auto &[attribute, value] : attributes) {
    out += ' ';
    out += attribute;
    out += "=\"";
    out += value;
    out += '"';
  }
  out += closed ? "/>" : ">";
}

// Appends <NAME ...>TEXT</NAME>, the text already escaped.
void element(std::string &out, const char *name, Attributes attributes, const std::string &text) {
  startTag(out, name, attributes, false);
  out += text;
  out += "</";
  out += name;
  out += '>';
}

class Picture {
 public:
  explicit Picture(const TimeSpan &span) : span_(span) {}

  double xOf(double time) const {
    const double share = (time - span_.from) / (span_.to - span_.from);
    return kPlotLeft + share * (kPlotRight - kPlotLeft);
  }

  void bar(double left, double right, int y, bool faint) {
    startTag(body_, "rect",
             {{"x", number(left)},
              {"y", std::to_string(y)},
              {"width", number(std::max(right - left, 1.0))},
              {"height", std::to_string(kBarHeight)},
              {"fill", kBarColour},
              {"fill-opacity", faint ? kNeverOpacity : "1"}},
             true);
  }

  void section(const ListedSection &section) {
    element(
        body_, "text",
        {{"x", std::to_string(kLabelX)}, {"y", std::to_string(y_ + 17)}, {"font-weight", "bold"}},
        "section " + std::to_string(section.index) + " (line " + std::to_string(section.line) +
            ")");
    body_ += '\n';
    y_ += kSectionRow;
    for (const NoteRecord &note : section.notes) row(section, note);
  }

  void row(const ListedSection &section, const NoteRecord &note) {
    const Shows shows = showsOf(note);
    std::string title = "note " + std::to_string(note.number);
    title += ", line " + std::to_string(note.line);
    title += " (section " + std::to_string(section.index);
    title += ", line " + std::to_string(section.line) + ")";
    if (shows == Shows::kNever) title += ": never shows";
    body_ += "<g>";
    element(body_, "title", {}, title);
    element(body_, "text", {{"x", std::to_string(kLabelX + 12)}, {"y", std::to_string(y_ + 13)}},
            labelOf(note));
    const int barY = y_ + (kNoteRow - kBarHeight) / 2;
    if (shows != Shows::kInIntervals) bar(kPlotLeft, kPlotRight, barY, shows == Shows::kNever);
    if (shows == Shows::kInIntervals) {
      for (const Interval &interval : note.intervals) {
        if (!(interval.start <= interval.stop) || interval.stop < span_.from ||
            interval.start > span_.to) {
          continue;  // never shows, or outside the span
        }
        bar(xOf(std::max(interval.start, span_.from)), xOf(std::min(interval.stop, span_.to)), barY,
            false);
      }
    }
    body_ += "</g>\n";
    y_ += kNoteRow;
  }

  std::string document() const {
    const int height = y_ + kBottomMargin;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    startTag(out, "svg",
             {{"xmlns", "http://www.w3.org/2000/svg"},
              {"width", std::to_string(kPictureWidth)},
              {"height", std::to_string(height)},
              {"viewBox", "0 0 " + std::to_string(kPictureWidth) + " " + std::to_string(height)},
              {"font-family", "sans-serif"},
              {"font-size", "12"}},
             false);
    out += '\n';
    startTag(out, "rect", {{"width", "100%"}, {"height", "100%"}, {"fill", "white"}}, true);
    out += '\n';
    axis(out, height);
    out += body_;
    out += "</svg>\n";
    return out;
  }

 private:
  void axis(std::string &out, int height) const {
    startTag(out, "line",
             {{"x1", std::to_string(kPlotLeft)},
              {"y1", std::to_string(kAxisY)},
              {"x2", std::to_string(kPlotRight)},
              {"y2", std::to_string(kAxisY)},
              {"stroke", "black"}},
             true);
    out += '\n';
    for (const Tick &tick : ticksOf(span_)) {
      const std::string x = number(xOf(tick.time));
      startTag(out, "line",
               {{"x1", x},
                {"y1", std::to_string(kAxisY - 4)},
                {"x2", x},
                {"y2", std::to_string(height - kBottomMargin)},
                {"stroke", "#bbbbbb"},
                {"stroke-width", "0.5"}},
               true);
      element(out, "text", {{"x", x}, {"y", std::to_string(kAxisY - 8)}, {"text-anchor", "middle"}},
              xmlText(tick.label));
      out += '\n';
    }
  }

  TimeSpan span_;
  std::string body_;
  int y_ = kFirstRowY;
};

}  // namespace

TimeSpan spanOf(const std::vector<ListedSection> &sections, std::optional<double> from,
                std::optional<double> to) {
  double low = INFINITY;
  double high = -INFINITY;
  for (const ListedSection &section : sections) {
    for (const NoteRecord &note : section.notes) {
      if (showsOf(note) != Shows::kInIntervals) continue;
      for (const Interval &interval : note.intervals) {
        if (!(interval.start <= interval.stop) || !std::isfinite(interval.start) ||
            !std::isfinite(interval.stop)) {
          continue;
        }
        low = std::min(low, interval.start);
        high = std::max(high, interval.stop);
      }
    }
  }
  if (low > high) {  // no interval: a span of one
    low = 0;
    high = 1;
  }
  TimeSpan span{from.value_or(low), to.value_or(high)};
  if (!(span.from < span.to)) {  // one instant, or one end given beyond the other
    if (from && !to) {
      span.to = span.from + 1;
    } else {
      span.from = span.to - 1;
    }
  }
  // The ends not given go out to the nearest ticks.
  const double step = tickStep(span);
  if (!from && std::isfinite(std::floor(span.from / step) * step)) {
    span.from = std::floor(span.from / step) * step;
  }
  if (!to && std::isfinite(std::ceil(span.to / step) * step)) {
    span.to = std::ceil(span.to / step) * step;
  }
  return span;
}

std::vector<Tick> ticksOf(const TimeSpan &span) {
  const double step = tickStep(span);
  // Digits after the point that a multiple of the step needs.
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(step))));
  std::vector<Tick> ticks;
  const double first = std::ceil(span.from / step);
  for (double k = first; k * step <= span.to && ticks.size() < kMaxTicks; k += 1) {
    const double time = k * step + 0.0;  // + 0.0: no tick at -0
    char buffer[kTickLabelCapacity];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, time, std::chars_format::fixed, decimals);
    ticks.push_back({time, std::string(buffer, result.ec == std::errc() ? result.ptr : buffer)});
  }
  return ticks;
}

std::string timelineSvg(const std::vector<ListedSection> &sections, const TimeSpan &span) {
  Picture picture(span);
  for (const ListedSection &section : sections) picture.section(section);
  return picture.document();
}

}  // namespace kynotes
