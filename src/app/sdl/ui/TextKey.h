#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "app/sdl/ui/TtfFont.h"

namespace app {

// What a label's picture depends on, as a label asks for it (borrowing its string)...
struct TextRequest {
  const std::string& text;
  int pixels = 0;
  bool bold = false;
  LineAlign lines = LineAlign::Left;
};

// ...and as the atlas keeps it.
struct TextKey {
  std::string text;
  int pixels = 0;
  bool bold = false;
  LineAlign lines = LineAlign::Left;
};

// Orders keys and requests alike, so a lookup needs no copy of the string.
struct TextKeyLess {
  using is_transparent = void;

  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    return Tie(a) < Tie(b);
  }

 private:
  template <class K>
  static auto Tie(const K& key) {
    return std::make_tuple(std::string_view(key.text), key.pixels, key.bold, key.lines);
  }
};

}  // namespace app
