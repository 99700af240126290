#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/ui/ShelfPacker.h"
#include "app/sdl/ui/TextInk.h"
#include "app/sdl/ui/TextKey.h"
#include "app/sdl/ui/UiFonts.h"

namespace app {

// A label in the atlas: where its inked part lies in the texture, and where that lies in the whole
// label.
struct AtlasText {
  AtlasRegion region;
  InkPlace place;
};

// The rendered labels, their inked parts packed into one single-channel texture so the whole UI
// draws from one texture. A label unused for a few seconds is forgotten and its place reused
// (labels change on every slice), so kept labels stay where they are; only when the texture is
// full of kept labels is it repacked, keeping fewer, and grown only when one frame's labels need it.
class TextAtlas {
 public:
  // Needs a current GL context.
  explicit TextAtlas(UiFonts& fonts);

  // Starts a frame: forgets the labels that have not been drawn for a while.
  void BeginFrame();
  // Renders and places the label unless it is there already, and keeps it for this frame. Call
  // for every label of the frame before the first Find: placing one may move the others.
  void Prepare(const TextRequest& request);
  // Where a prepared label is; nullopt when it has nothing to draw or found no room.
  std::optional<AtlasText> Find(const TextRequest& request) const;

  GLuint texture() const { return texture_.get(); }
  // The texture's side in texels.
  int size() const { return packer_.size(); }

 private:
  struct Entry {
    TextInk text;
    std::optional<AtlasRegion> region;
    std::uint64_t lastUsed = 0;
  };

  void Insert(Entry& entry);
  bool Place(Entry& entry);
  // Packs every kept label afresh into an emptied texture of the size; whether all found room.
  bool Rebuild(int size);
  void Upload(const Entry& entry) const;

  UiFonts& fonts_;
  GlTexture texture_;
  ShelfPacker packer_;
  int maxSize_;
  std::uint64_t frame_ = 0;
  std::map<TextKey, Entry, TextKeyLess> entries_;
};

}  // namespace app
