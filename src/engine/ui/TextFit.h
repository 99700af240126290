#pragma once

#include <optional>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {

class FontMetrics;
class UiTypefaces;

// How a label is set in its box: its lines (joined by '\n'), the font size they are drawn at and
// the extent they take, in the box's units.
struct FittedText {
  std::string lines;
  int fontSize = 0;
  Vector2 extent;
};

// Sets the label's text in a box of the size, inside a margin on every side. Without bestFit at
// its own size (wrapped when it wraps); with it, at the largest size down to minFontSize that
// fits on the text's own lines, else, when it wraps, at the largest size whose word-wrapped lines
// fit, else at minFontSize (wrapped when it wraps), which may overflow the box.
FittedText FitText(const Text& label, Vector2 box, const FontMetrics& font);

// The side of its box a label's lines line up with.
enum class TextColumn { Left, Centre, Right };
TextColumn ColumnOf(TextAnchor anchor);

// Where a block of text of the size goes in the box for the anchor; it may overflow the box,
// evenly on both sides when centred. With snap, the corner lands on whole pixels.
Rect PlaceText(const Rect& box, Vector2 size, TextAnchor anchor, bool snap);

// A label as it is drawn: its lines and size, and the rectangle they cover on the screen, in
// pixels from the bottom left, animations' scale included.
struct DrawnText {
  FittedText fit;
  Rect area;
};
// Nothing for a label with no text, without a RectTransform or outside any canvas.
std::optional<DrawnText> LayOutText(const Text& label, const UiTypefaces& faces);

}  // namespace engine
