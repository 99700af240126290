#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine {

// The horizontal metrics of one TrueType font file, in ems (multiply by a font size in any unit
// to get that unit): what text layout measures with, in the window and headless alike.
class FontMetrics {
 public:
  // Throws std::runtime_error naming the file when it cannot be read or holds no font.
  explicit FontMetrics(const std::filesystem::path& file);
  FontMetrics(FontMetrics&&) noexcept;
  FontMetrics& operator=(FontMetrics&&) noexcept;
  ~FontMetrics();

  // The advance of one line of UTF-8 text, kerning included; a byte that is not UTF-8 counts as
  // the replacement character.
  float LineWidth(std::string_view line) const;
  // From the top of the highest glyph to the bottom of the lowest.
  float Height() const;
  // From one line's baseline to the next.
  float LineSpacing() const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

}  // namespace engine
