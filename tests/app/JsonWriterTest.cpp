/*
 * Checks the JSON writer's output text exactly, spacing included: first a chain of calls streamed
 * into a string, then the static helpers that quote text and print numbers. The expected strings
 * fix the escapes and what becomes of values JSON cannot hold.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/JsonWriter.h"

TEST(JsonWriterTest, NestsWithCommasAndWritesFloatsAsHeld) {
  std::ostringstream out;
  app::JsonWriter json(out);
  // 1.5 - 3/11 must print as 1.2272727, just enough digits to read back as the same float.
  json.BeginObject().Field("layout", "Level1").Field("x", 1.5f - 3.0f / 11.0f).Key("environment").Null();
  json.Key("road").BeginArray().Value(26).Value(32).EndArray();
  json.Key("items").BeginArray().BeginObject().Field("ok", true).EndObject().BeginObject().EndObject().EndArray();
  json.EndObject();
  EXPECT_EQ(out.str(),
            R"({"layout": "Level1", "x": 1.2272727, "environment": null, "road": [26, 32], )"
            R"("items": [{"ok": true}, {}]})");
}

TEST(JsonWriterTest, EscapesTextAndRefusesNonFiniteNumbers) {
  EXPECT_EQ(app::JsonWriter::Quote("a\"b\\c\n\x01"), R"("a\"b\\c\n\u0001")");
  EXPECT_EQ(app::JsonWriter::Number(1.0f / 0.0f), "null");
  EXPECT_EQ(app::JsonWriter::Number(5.0f), "5");
  EXPECT_EQ(app::JsonWriter::Number(0.1f), "0.1");
}

TEST(JsonWriterTest, TextIsAlwaysValidUtf8) {
  struct Case {
    const char* text;
    const char* quoted;
  };
  // Broken input costs one U+FFFD per bad byte, not per sequence: the cut-off "\xe2\x82" gives
  // two, and a valid byte after it survives.
  const Case cases[] = {
      {"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xaa", "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x94\xaa\""},
      {"\xff", R"("\ufffd")"},
      {"a\x80z", R"("a\ufffdz")"},
      {"\xc3", R"("\ufffd")"},
      {"\xc0\xaf", R"("\ufffd\ufffd")"},
      {"\xe0\x80\xaf", R"("\ufffd\ufffd\ufffd")"},
      {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
      {"\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
      {"\xe2\x82", R"("\ufffd\ufffd")"},
      {"\xe2\x82z", R"("\ufffd\ufffdz")"},
  };
  for (const Case& c : cases) EXPECT_EQ(app::JsonWriter::Quote(c.text), c.quoted) << c.quoted;
}
