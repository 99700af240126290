/*
 * Chooses a label's font size and line breaks, then places the block on the screen. Text is
 * measured in ems, which grow in proportion to the font size, so fitting the text's own lines
 * takes one division, while wrapped text must be tried size by size because its breaks move.
 * FitText works in the box's own units; LayOutText gives it the unscaled rectangle and converts
 * the resulting extent to pixels.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypefaces.h"

namespace engine {
namespace {

// The margin on each side, as a share of the box's shorter side: text never quite touches it.
constexpr float kMarginShare = 0.05f;

enum class Row { Upper, Middle, Lower };

Row RowOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return Row::Middle;
    case TextAnchor::LowerLeft:
    case TextAnchor::LowerCenter:
    case TextAnchor::LowerRight:
      return Row::Lower;
    default:
      return Row::Upper;
  }
}

// Empty parts are kept: two separators in a row give an empty part between them, and empty text
// gives one empty part. Blank lines therefore keep their height, and the callers get at least one
// line to measure.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

// Lines broken between words so that none is wider than width ems where a break can help; a
// word wider than that keeps a line of its own.
std::vector<std::string> WrapWords(const std::vector<std::string>& paragraphs, float width,
                                   const FontMetrics& font) {
  std::vector<std::string> lines;
  for (const std::string& paragraph : paragraphs) {
    std::string line;
    for (const std::string& word : Split(paragraph, ' ')) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // The first word is taken whatever its width, so a too-wide word does not leave an empty
      // line before it. At 6 ems, words of 4 and 1 with a space of 0.25 share a line (5.25), and a
      // further word of 3 starts the next.
      if (!line.empty() && font.LineWidth(longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    lines.push_back(line);
  }
  return lines;
}

// The extent of the lines in ems.
Vector2 ExtentOf(const std::vector<std::string>& lines, const FontMetrics& font) {
  float width = 0;
  for (const std::string& line : lines) width = std::max(width, font.LineWidth(line));
  const float height = font.Height() + static_cast<float>(lines.size() - 1) * font.LineSpacing();
  return {width, height};
}

FittedText Fitted(const std::vector<std::string>& lines, int size, const FontMetrics& font) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) joined += (i > 0 ? "\n" : "") + lines[i];
  return {joined, size, ExtentOf(lines, font) * static_cast<float>(size)};
}

bool Fits(Vector2 extentInEms, int size, Vector2 room) {
  return extentInEms.x * static_cast<float>(size) <= room.x &&
         extentInEms.y * static_cast<float>(size) <= room.y;
}

// The largest size from largest down to smallest whose word-wrapped lines fit the room.
std::optional<FittedText> LargestWrapped(const std::vector<std::string>& paragraphs, int largest,
                                         int smallest, Vector2 room, const FontMetrics& font) {
  // A smaller size both shrinks the glyphs and allows more ems per line: a room 200 wide holds 10
  // ems at size 20 but 20 ems at size 10. The size > 0 test prevents a division by zero when the
  // minimum is zero or negative.
  for (int size = largest; size >= smallest && size > 0; --size) {
    const std::vector<std::string> lines = WrapWords(paragraphs, room.x / static_cast<float>(size), font);
    if (Fits(ExtentOf(lines, font), size, room)) return Fitted(lines, size, font);
  }
  return std::nullopt;
}

}  // namespace

FittedText FitText(const Text& label, Vector2 box, const FontMetrics& font) {
  // A box of 200 by 40 has a margin of 2 and leaves a room of 196 by 36.
  const float margin = kMarginShare * std::max(0.0f, std::min(box.x, box.y));
  const Vector2 room{std::max(0.0f, box.x - 2 * margin), std::max(0.0f, box.y - 2 * margin)};
  const std::vector<std::string> paragraphs = Split(label.text(), '\n');
  const int largest = label.fontSize();
  // A minimum above the label's own size is lowered to it, so bestFit does not enlarge text.
  const int smallest = label.bestFit() ? std::min(label.minFontSize(), largest) : largest;
  const auto wrappedAt = [&](int size) {
    return label.wrap() ? WrapWords(paragraphs, room.x / static_cast<float>(std::max(size, 1)), font)
                        : paragraphs;
  };
  if (!label.bestFit()) return Fitted(wrappedAt(largest), largest, font);

  const Vector2 ems = ExtentOf(paragraphs, font);
  // Text without width sets no limit across. In a room of 196 by 36, text of 14 by 1.2 ems allows
  // 14 by width and 30 by height, so 14 is taken; rounding down keeps it inside.
  const float fitting = std::min(ems.x > 0 ? room.x / ems.x : static_cast<float>(largest), room.y / ems.y);
  const int size = std::min(largest, static_cast<int>(std::floor(fitting)));
  if (size >= smallest) return Fitted(paragraphs, size, font);
  if (label.wrap()) {
    // Starts again from the full size, because broken lines are narrower and may fit at a larger
    // size than the unbroken text.
    if (auto wrapped = LargestWrapped(paragraphs, largest, smallest, room, font)) return *wrapped;
  }
  return Fitted(wrappedAt(smallest), smallest, font);
}

TextColumn ColumnOf(TextAnchor anchor) {
  switch (anchor) {
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return TextColumn::Centre;
    case TextAnchor::UpperRight:
    case TextAnchor::MiddleRight:
    case TextAnchor::LowerRight:
      return TextColumn::Right;
    default:
      return TextColumn::Left;
  }
}

Rect PlaceText(const Rect& box, Vector2 size, TextAnchor anchor, bool snap) {
  float x = box.xMin();
  if (ColumnOf(anchor) == TextColumn::Centre) x = box.center().x - size.x / 2;
  if (ColumnOf(anchor) == TextColumn::Right) x = box.xMax() - size.x;
  // The y axis points up, so the upper row hangs from yMax, and it is the starting value the other
  // rows replace.
  float y = box.yMax() - size.y;
  if (RowOf(anchor) == Row::Middle) y = box.center().y - size.y / 2;
  if (RowOf(anchor) == Row::Lower) y = box.yMin();
  if (snap) {
    x = std::round(x);
    y = std::round(y);
  }
  return {x, y, size.x, size.y};
}

std::optional<DrawnText> LayOutText(const Text& label, const UiTypefaces& faces) {
  const RectTransform* layout = label.rectTransform();
  if (label.text().empty() || !layout || !Canvas::RootOf(label.gameObject())) return std::nullopt;
  const Rect own = layout->rect();
  const Rect screen = layout->ScreenRect();
  const FittedText fit = FitText(label, own.size(), faces.Of(label.bold()));
  // The vertical ratio serves both axes, so stretching the width alone does not change the text's
  // extent. A box 40 units high covering 80 pixels gives 2; one without height gives 0.
  const float pixelsPerUnit = own.height > 0 ? screen.height / own.height : 0;
  return DrawnText{fit, PlaceText(screen, fit.extent * pixelsPerUnit, label.alignment(), false)};
}

}  // namespace engine
