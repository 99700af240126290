#include "engine/ui/FontMetrics.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#include <fcntl.h>
#include <stb/stb_truetype.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The font file's bytes, mapped read-only rather than copied into the heap: the system reads in
// only the tables the metrics look at, and keeps them in its file cache, not in the game's own
// memory. A directory or a file that cannot be mapped whole is an error, never a shorter font.
class MappedFont {
 public:
  explicit MappedFont(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    const bool regular = descriptor >= 0 && ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    size_ = regular ? static_cast<std::size_t>(status.st_size) : 0;
    void* mapped =
        regular && size_ > 0 ? ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, descriptor, 0) : nullptr;
    if (descriptor >= 0) ::close(descriptor);
    if (!regular || mapped == MAP_FAILED) throw std::runtime_error("cannot read font " + file.string());
    bytes_ = static_cast<const unsigned char*>(mapped);
  }
  MappedFont(const MappedFont&) = delete;
  MappedFont& operator=(const MappedFont&) = delete;
  ~MappedFont() {
    if (bytes_) ::munmap(const_cast<unsigned char*>(bytes_), size_);
  }

  const unsigned char* bytes() const { return bytes_; }
  std::size_t size() const { return size_; }

 private:
  const unsigned char* bytes_ = nullptr;
  std::size_t size_ = 0;
};

// The next code point of a UTF-8 string, advancing at; a broken sequence reads as one
// replacement character per byte.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t point = 0;
  if ((lead & 0xE0) == 0xC0) {
    extra = 1;
    point = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2;
    point = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3;
    point = lead & 0x07;
  } else {
    return kReplacement;
  }
  if (at + static_cast<std::size_t>(extra) > text.size()) return kReplacement;
  for (int i = 0; i < extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (next & 0x3F);
  }
  at += static_cast<std::size_t>(extra);
  return point;
}

}  // namespace

struct FontMetrics::Face {
  explicit Face(const std::filesystem::path& file) : data(file) {}

  MappedFont data;
  stbtt_fontinfo info{};
  float emScale = 0;
  int ascent = 0;
  int descent = 0;
  int lineGap = 0;
};

FontMetrics::FontMetrics(const std::filesystem::path& file) : face_(std::make_unique<Face>(file)) {
  // The font's header is read before anything tells whether there is one: too short a file is no font.
  constexpr std::size_t kHeaderBytes = 12;
  const int offset =
      face_->data.size() < kHeaderBytes ? -1 : stbtt_GetFontOffsetForIndex(face_->data.bytes(), 0);
  if (offset < 0 || !stbtt_InitFont(&face_->info, face_->data.bytes(), offset)) {
    throw std::runtime_error("not a TrueType font: " + file.string());
  }
  face_->emScale = stbtt_ScaleForMappingEmToPixels(&face_->info, 1);
  stbtt_GetFontVMetrics(&face_->info, &face_->ascent, &face_->descent, &face_->lineGap);
}

FontMetrics::FontMetrics(FontMetrics&&) noexcept = default;
FontMetrics& FontMetrics::operator=(FontMetrics&&) noexcept = default;
FontMetrics::~FontMetrics() = default;

float FontMetrics::LineWidth(std::string_view line) const {
  int units = 0;
  int previous = 0;
  for (std::size_t at = 0; at < line.size();) {
    const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(NextCodePoint(line, at)));
    int advance = 0;
    int bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, glyph, &advance, &bearing);
    if (previous != 0) units += stbtt_GetGlyphKernAdvance(&face_->info, previous, glyph);
    units += advance;
    previous = glyph;
  }
  return static_cast<float>(units) * face_->emScale;
}

float FontMetrics::Height() const {
  return static_cast<float>(face_->ascent - face_->descent) * face_->emScale;
}

float FontMetrics::LineSpacing() const {
  return static_cast<float>(face_->ascent - face_->descent + face_->lineGap) * face_->emScale;
}

}  // namespace engine
