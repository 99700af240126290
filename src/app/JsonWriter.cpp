/*
 * Streams JSON straight to the output, keeping only enough state to place commas. Everything
 * written as a value or key passes through BeforeValue, which consults a stack with one flag per
 * open container and a marker left by Key. Begin calls push onto that stack and End calls pop it,
 * so they must be paired by the caller; nothing here checks the nesting. Quote and Number turn
 * text and floats into JSON tokens and touch no writer state.
 */
#include "app/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FloatText.h"

namespace app {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 character at the start of text (Unicode's table 3-7: no
// overlong forms, no surrogates, nothing above U+10FFFF), or 0 when it is not one.
std::size_t Utf8Length(std::string_view text) {
  const auto byte = [&text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char secondLeast = 0x80;
  unsigned char secondMost = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) secondLeast = 0xA0;
    // ED A0 80 would encode the surrogate U+D800; its second byte A0 is above 9F, so it is
    // refused.
    if (lead == 0xED) secondMost = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) secondLeast = 0x90;
    if (lead == 0xF4) secondMost = 0x8F;
  }
  // The size test comes before byte(1), so a character cut off at the end of text is refused
  // without reading past it.
  if (length == 0 || text.size() < length || byte(1) < secondLeast || byte(1) > secondMost) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!IsContinuation(byte(i))) return 0;
  }
  return length;
}

}  // namespace

// For {"a": 1, "b": 2}, the key a finds the flag false and sets it, the value 1 only clears
// afterKey_, and the key b finds the flag true and writes the comma.
void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // A value outside any container needs no separator.
  if (hasMember_.empty()) return;
  if (hasMember_.back()) *out_ << ", ";
  hasMember_.back() = true;
}

JsonWriter& JsonWriter::BeginObject() {
  BeforeValue();
  *out_ << '{';
  hasMember_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndObject() {
  *out_ << '}';
  // Uncovers the enclosing container's flag, already true since the matching Begin went through
  // BeforeValue.
  hasMember_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::BeginArray() {
  BeforeValue();
  *out_ << '[';
  hasMember_.push_back(false);
  return *this;
}

JsonWriter& JsonWriter::EndArray() {
  *out_ << ']';
  hasMember_.pop_back();
  return *this;
}

JsonWriter& JsonWriter::Key(std::string_view key) {
  BeforeValue();
  *out_ << Quote(key) << ": ";
  afterKey_ = true;
  return *this;
}

JsonWriter& JsonWriter::Value(std::string_view text) {
  BeforeValue();
  *out_ << Quote(text);
  return *this;
}

JsonWriter& JsonWriter::Value(float number) {
  BeforeValue();
  *out_ << Number(number);
  return *this;
}

JsonWriter& JsonWriter::Value(int number) {
  BeforeValue();
  *out_ << number;
  return *this;
}

JsonWriter& JsonWriter::Value(bool flag) {
  BeforeValue();
  *out_ << (flag ? "true" : "false");
  return *this;
}

JsonWriter& JsonWriter::Null() {
  BeforeValue();
  *out_ << "null";
  return *this;
}

std::string JsonWriter::Quote(std::string_view text) {
  std::string quoted = "\"";
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      // JSON is UTF-8: a byte that starts no character stands as U+FFFD, the replacement character.
      if (const std::size_t length = Utf8Length(text.substr(at)); length == 0) {
        // Only the one byte is used up, so E2 82 41 yields two replacement characters and then A.
        quoted += "\\ufffd";
      } else {
        quoted += text.substr(at, length);
        // The loop's own increment supplies the last step: a three-byte character at 5 moves at to
        // 7, then 8.
        at += length - 1;
      }
      continue;
    }
    switch (c) {
      case '"':
        quoted += "\\\"";
        break;
      case '\\':
        quoted += "\\\\";
        break;
      case '\n':
        quoted += "\\n";
        break;
      case '\t':
        quoted += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
          quoted += escaped;
        } else {
          quoted += c;
        }
    }
  }
  return quoted + "\"";
}

std::string JsonWriter::Number(float number) {
  // JSON has no infinities or NaN.
  if (!std::isfinite(number)) return "null";
  return engine::ShortestText(number);
}

}  // namespace app
