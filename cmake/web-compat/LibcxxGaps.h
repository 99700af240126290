// Put before every source of the browser build: what the game uses of C++20's library that the
// browser's C++ library (emscripten 3.1.6's libc++) does not have yet, in the standard's names.
#pragma once

#include <charconv>
#include <cstring>
#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>

#include "engine/core/FloatText.h"

namespace std {

template <class To, class From>
  requires(sizeof(To) == sizeof(From) && is_trivially_copyable_v<To> && is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

// Floats in their shortest form only, which is all the game asks of it.
inline to_chars_result to_chars(char* first, char* last, float value) {
  const string text = engine::ShortestText(value);
  if (static_cast<size_t>(last - first) < text.size()) return {last, errc::value_too_large};
  memcpy(first, text.data(), text.size());
  return {first + text.size(), errc()};
}

namespace ranges {

struct AnyOfFunction {
  template <class Range, class Predicate>
  constexpr bool operator()(Range&& range, Predicate predicate) const {
    for (auto&& element : range) {
      if (predicate(element)) return true;
    }
    return false;
  }
};
inline constexpr AnyOfFunction any_of{};

}  // namespace ranges

namespace views {

struct ReverseFunction {
  template <class Range>
  constexpr auto operator()(Range& range) const {
    return ranges::subrange(make_reverse_iterator(ranges::end(range)), make_reverse_iterator(ranges::begin(range)));
  }
};
inline constexpr ReverseFunction reverse{};

}  // namespace views
}  // namespace std
