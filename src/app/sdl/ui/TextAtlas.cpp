#include "app/sdl/ui/TextAtlas.h"

#include <algorithm>
#include <vector>

#include "app/sdl/ui/TextLayout.h"

namespace app {
namespace {

constexpr int kStartSize = 1024;
static_assert(kWidestScaledRaster < kStartSize, "a zoomed label must fit the atlas as it starts");
constexpr int kLargestSize = 4096;
// About three seconds at 60 frames a second.
constexpr std::uint64_t kFramesKept = 180;

int LargestSize() {
  GLint limit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
  return std::clamp(static_cast<int>(limit), kStartSize, kLargestSize);
}

// Zeroed, so that filtering at a label's edge reads clear texels.
void Allocate(GLuint texture, int size) {
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, clear.data());
}

}  // namespace

TextAtlas::TextAtlas(UiFonts& fonts)
    : fonts_(fonts), texture_(MakeTexture()), packer_(kStartSize), maxSize_(LargestSize()) {
  Allocate(texture_.get(), kStartSize);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void TextAtlas::BeginFrame() {
  ++frame_;
  std::erase_if(entries_, [this](const auto& item) {
    const Entry& entry = item.second;
    const bool forgotten = entry.lastUsed + kFramesKept < frame_;
    if (forgotten && entry.region) packer_.Free(*entry.region);
    return forgotten;
  });
}

void TextAtlas::Prepare(const TextRequest& request) {
  if (auto found = entries_.find(request); found != entries_.end()) {
    found->second.lastUsed = frame_;
    return;
  }
  Entry entry{KeepInk(fonts_.Render(request.text, request.pixels, request.bold, request.lines)), std::nullopt,
              frame_};
  const bool drawable = !entry.text.kept.coverage.empty();
  auto [added, inserted] =
      entries_.emplace(TextKey{request.text, request.pixels, request.bold, request.lines}, std::move(entry));
  if (drawable) Insert(added->second);
}

std::optional<AtlasText> TextAtlas::Find(const TextRequest& request) const {
  const auto found = entries_.find(request);
  if (found == entries_.end() || !found->second.region) return std::nullopt;
  return AtlasText{*found->second.region, found->second.text.place};
}

void TextAtlas::Insert(Entry& entry) {
  if (Place(entry)) return;
  // A label larger than the largest texture could never fit; the others keep their places.
  if (entry.text.kept.width >= maxSize_ || entry.text.kept.height >= maxSize_) return;
  // Full: take back the space of forgotten labels, then let go of all but this frame's, and
  // only then grow, so the texture stays as small as one frame's labels allow.
  if (Rebuild(packer_.size())) return;
  std::erase_if(entries_, [this](const auto& item) { return item.second.lastUsed != frame_; });
  for (int size = packer_.size(); size <= maxSize_; size *= 2) {
    if (Rebuild(size)) return;
  }
}

bool TextAtlas::Place(Entry& entry) {
  entry.region = packer_.Place(entry.text.kept.width, entry.text.kept.height);
  if (entry.region) Upload(entry);
  return entry.region.has_value();
}

bool TextAtlas::Rebuild(int size) {
  Allocate(texture_.get(), size);
  packer_.Reset(size);
  bool allPlaced = true;
  for (auto& [key, entry] : entries_) {
    if (!entry.text.kept.coverage.empty()) allPlaced = Place(entry) && allPlaced;
  }
  return allPlaced;
}

void TextAtlas::Upload(const Entry& entry) const {
  const AtlasRegion& region = *entry.region;
  // With the gap right of and below the label cleared: a place given back may still hold
  // another label's texels there, which filtering at this one's edge would show.
  const int width = region.width + ShelfPacker::kGap;
  const int height = region.height + ShelfPacker::kGap;
  std::vector<std::uint8_t> padded(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
  const std::vector<std::uint8_t>& coverage = entry.text.kept.coverage;
  for (int row = 0; row < region.height; ++row) {
    const auto from = coverage.begin() + static_cast<std::ptrdiff_t>(row) * region.width;
    std::copy(from, from + region.width, padded.begin() + static_cast<std::ptrdiff_t>(row) * width);
  }
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, width, height, GL_RED, GL_UNSIGNED_BYTE,
                  padded.data());
}

}  // namespace app
