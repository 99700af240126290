#pragma once

#include <string>
#include <utility>

#include "engine/ui/Graphic.h"

namespace engine {

// Where text sits in its rectangle.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A label; the renderer lays it out in its rectangle, fontSize in canvas units. With bestFit the
// text shrinks as far as minFontSize to fit its rectangle on its lines; with wrap, text that
// still does not fit breaks between words (see FitText).
class Text : public Behaviour<Text, Graphic> {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  int fontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size; }
  TextAnchor alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  bool bold() const { return bold_; }
  void SetBold(bool bold) { bold_ = bold; }
  bool bestFit() const { return bestFit_; }
  int minFontSize() const { return minFontSize_; }
  void SetBestFit(bool bestFit, int minFontSize) {
    bestFit_ = bestFit;
    minFontSize_ = minFontSize;
  }
  bool wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }
  // A dark rim around the glyphs, so the label reads on a bright background too.
  bool outline() const { return outline_; }
  void SetOutline(bool outline) { outline_ = outline; }

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
  bool bestFit_ = false;
  int minFontSize_ = 10;
  bool wrap_ = false;
  bool outline_ = false;
};

}  // namespace engine
