#include "app/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "engine/core/FloatText.h"

namespace app {

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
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
  for (const char c : text) {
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
