#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// Writes JSON to a stream as it goes, with commas placed for the caller. Floats are written
// in their shortest round-trip form, so a value reads back exactly as the game held it.
class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out) : out_(&out) {}

  JsonWriter& BeginObject();
  JsonWriter& EndObject();
  JsonWriter& BeginArray();
  JsonWriter& EndArray();
  JsonWriter& Key(std::string_view key);
  JsonWriter& Value(std::string_view text);
  JsonWriter& Value(const char* text) { return Value(std::string_view(text)); }
  JsonWriter& Value(float number);
  JsonWriter& Value(int number);
  JsonWriter& Value(bool flag);
  JsonWriter& Null();

  template <class T>
  JsonWriter& Field(std::string_view key, const T& value) {
    Key(key);
    return Value(value);
  }

  static std::string Quote(std::string_view text);
  static std::string Number(float number);

 private:
  void BeforeValue();

  std::ostream* out_;
  // One entry per open object or array: whether it has a member yet.
  std::vector<bool> hasMember_;
  bool afterKey_ = false;
};

}  // namespace app
