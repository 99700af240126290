/*
 * Compares ShortestText with to_chars on chosen edge cases and tens of thousands of random floats,
 * then checks that ParseDouble takes a whole plain number or returns nothing.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/core/FloatText.h"

namespace {

// Without a format, to_chars writes the shortest text that reads back as the same float. It adds
// no terminating zero, so the string ends at result.ptr.
std::string ToChars(float number) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
  return std::string(buffer, result.ptr);
}

// The browser has no floating-point to_chars, so the reports' numbers come from ShortestText on
// both platforms; any difference from to_chars would make the browser's and headless reports differ.
TEST(FloatText, WritesWhatToCharsWrites) {
  std::vector<float> numbers{0.0f, -0.0f, 1.0f, -1.5f, 0.1f, 0.001f, 0.0001f, 1e-5f, 123456.0f, 1e7f, 1.5e10f,
                             1e20f, 3.4028235e38f, std::numeric_limits<float>::denorm_min(),
                             std::numeric_limits<float>::min(), 0.016666668f, 0.3f, 2.5e-3f, 100.0f, 1e-3f};
  std::mt19937 random(12);
  std::uniform_int_distribution<std::uint32_t> bits;
  for (int i = 0; i < 20000; ++i) {
    // Random bits reach every exponent, the tiniest and largest floats included, which an even
    // spread over a range would hardly touch. Infinities and NaN are left out.
    const std::uint32_t word = bits(random);
    float number = 0;
    std::memcpy(&number, &word, sizeof number);
    if (std::isfinite(number)) numbers.push_back(number);
  }
  std::uniform_real_distribution<float> gameRange(-200.0f, 200.0f);
  for (int i = 0; i < 20000; ++i) numbers.push_back(gameRange(random));
  for (const float number : numbers) ASSERT_EQ(engine::ShortestText(number), ToChars(number)) << number;
}

TEST(FloatText, ReadsOnlyWholePlainNumbers) {
  EXPECT_EQ(engine::ParseDouble("2.5"), 2.5);
  EXPECT_EQ(engine::ParseDouble("-0.25"), -0.25);
  EXPECT_EQ(engine::ParseDouble("1e3"), 1000);
  EXPECT_EQ(engine::ParseDouble("1E+2"), 100);
  // Some of these, such as a leading space, a plus sign, hex and inf, would be accepted by strtod.
  for (const char* wrong : {"", " 1", "1 ", "+1", "1x", "0x10", "inf", "nan", "1..2", "e"}) {
    EXPECT_EQ(engine::ParseDouble(wrong), std::nullopt) << wrong;
  }
}

}  // namespace
