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

// A label; the renderer lays it out in its rectangle, fontSize in canvas units.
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

 private:
  std::string text_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool bold_ = false;
};

}  // namespace engine
