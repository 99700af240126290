/*
 * Draws a scene's UI in two passes over its graphics in draw order. The first lays out the labels
 * and has the atlas hold their rendered text; the second turns images and labels into quads in one
 * batch, leaving out what is off screen or invisible. Only then does Draw switch the GL state,
 * prepare the programs and draw the batch. graphics_ and labels_ run in parallel, one entry per
 * graphic. WarmUp sends unseen quads through the same last steps.
 */
#include "app/sdl/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/ui/ImageLook.h"
#include "app/sdl/ui/TextLayout.h"
#include "app/sdl/ui/UiGlState.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiQueries.h"

namespace app {
namespace {

// Below this an 8-bit target shows nothing.
constexpr float kInvisibleAlpha = 1.0f / 512;
// The rim of an outlined label: its width as a share of the drawn size, at least a pixel.
constexpr float kOutlineShare = 0.06f;

// Touching edges do not count, and an empty a overlaps nothing; b is not checked for size.
bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.width > 0 && a.height > 0 && a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() &&
         b.yMin() < a.yMax();
}

// How much the rectangle's own transform and its parents' scale it, beyond the canvas's scale.
float OwnScale(const engine::RectTransform& layout, float canvasScale) {
  const engine::Rect own = layout.rect();
  const engine::Rect screen = layout.ScreenRect();
  // A rectangle 50 high on a canvas of scale 2 that covers 150 pixels has a scale of 1.5 of its
  // own. Width stands in only when there is no height.
  if (own.height > 0) return screen.height / (own.height * canvasScale);
  if (own.width > 0) return screen.width / (own.width * canvasScale);
  return 1;
}

// The knife's picture inside its badge's rim.
constexpr float kPictureInset = 0.1f;
// The knife still to unlock shows as a dark silhouette.
constexpr engine::Color kLockedTint{0.13f, 0.14f, 0.18f, 1};

engine::Rect Inset(const engine::Rect& rect, float share) {
  const float dx = rect.width * share;
  const float dy = rect.height * share;
  return {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

engine::Color PictureTint(std::string_view sprite, float alpha) {
  engine::Color tint = sprite == "knife-locked" ? kLockedTint : engine::Color::white();
  tint.a *= alpha;
  return tint;
}

// Where the label's inked part goes, with the whole label at `whole`. Texture rows run from the
// top, screen rows from the bottom.
engine::Rect InkArea(const engine::Rect& whole, const AtlasText& text, float scale) {
  // The place's top counts down from the label's top, so the lower edge is yMax less top and
  // height: with yMax 100, top 3, height 10 and scale 1, y is 87.
  const AtlasRegion& region = text.region;
  return {whole.x + static_cast<float>(text.place.left) * scale,
          whole.yMax() - static_cast<float>(text.place.top + region.height) * scale,
          static_cast<float>(region.width) * scale, static_cast<float>(region.height) * scale};
}

AtlasUv UvOf(const AtlasRegion& region, float texels) {
  return {static_cast<float>(region.x) / texels, static_cast<float>(region.y) / texels,
          static_cast<float>(region.x + region.width) / texels,
          static_cast<float>(region.y + region.height) / texels};
}

// A single line has no others to align with, so it takes Left and the anchor does not change its
// request.
LineAlign LinesOf(const std::string& lines, engine::TextAnchor anchor) {
  const bool multiLine = lines.find('\n') != std::string::npos;
  return multiLine ? LinesFor(anchor) : LineAlign::Left;
}

}  // namespace

UiRenderer::UiRenderer(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont)
    : fonts_(regularFont, boldFont), typefaces_(regularFont, boldFont), atlas_(fonts_) {}

void UiRenderer::Draw(engine::Scene& scene, int width, int height) {
  atlas_.BeginFrame();
  knives_.Find(scene);
  graphics_ = engine::GraphicsInDrawOrder(scene);
  // Every label set and in the atlas first: placing a new one may repack those already there.
  labels_.clear();
  for (const engine::Graphic* graphic : graphics_) {
    const auto* text = dynamic_cast<const engine::Text*>(graphic);
    // An empty entry is pushed for anything but a label to draw, so index i means the same graphic
    // in both vectors.
    labels_.push_back(text ? LabelOf(*text) : std::nullopt);
    if (labels_.back()) atlas_.Prepare(labels_.back()->request());
  }
  const engine::Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
  batch_.Clear();
  for (std::size_t i = 0; i < graphics_.size(); ++i) {
    if (const auto* image = dynamic_cast<const engine::Image*>(graphics_[i])) {
      AddImage(*image, screen);
    } else if (labels_[i]) {
      AddLabel(*labels_[i], screen);
    }
  }
  if (batch_.empty()) return;
  // Has to outlive the draw call; the switches come back when the function returns.
  const UiGlState state(width, height);
  program_.Prepare(width, height, atlas_.texture(), knives_.texture());
  batch_.Draw(program_);
}

void UiRenderer::WarmUp(int width, int height) {
  knives_.EnsureCleared();
  batch_.Clear();
  // Neighbouring materials differ, so each of the eight quads opens its own run and each program
  // draws once.
  for (int material = 0; material < kUiMaterialCount; ++material)
    batch_.AddUnseen(static_cast<UiMaterial>(material));
  const UiGlState state(width, height);
  program_.Prepare(width, height, atlas_.texture(), knives_.texture());
  batch_.Draw(program_);
}

std::optional<UiRenderer::Label> UiRenderer::LabelOf(const engine::Text& text) const {
  const engine::Color color = text.RenderColor();
  if (color.a < kInvisibleAlpha) return std::nullopt;
  const std::optional<engine::DrawnText> drawn = engine::LayOutText(text, typefaces_);
  if (!drawn) return std::nullopt;
  const engine::RectTransform& layout = *text.rectTransform();
  const float canvasScale = engine::Canvas::RootOf(text.gameObject())->scaleFactor();
  const float ownScale = OwnScale(layout, canvasScale);
  if (ownScale <= 0) return std::nullopt;
  // The font size goes in as canvas pixels, 20 at a canvas scale of 1.5 giving 30, with the
  // rectangle's own scale passed apart.
  const TextRaster raster = ChooseTextRaster(static_cast<float>(drawn->fit.fontSize) * canvasScale, ownScale,
                                             drawn->fit.extent.x * canvasScale);
  const engine::TextAnchor anchor = text.alignment();
  return Label{.lines = drawn->fit.lines,
               .pixels = raster.pixels,
               .bold = text.bold(),
               .align = LinesOf(drawn->fit.lines, anchor),
               .box = layout.ScreenRect(),
               .anchor = anchor,
               .drawScale = raster.drawScale,
               .color = color,
               .outline = text.outline()};
}

void UiRenderer::AddImage(const engine::Image& image, const engine::Rect& screen) {
  const engine::Color color = image.RenderColor();
  const engine::RectTransform* layout = image.rectTransform();
  if (color.a < kInvisibleAlpha || !layout) return;
  const engine::Rect visible = image.VisibleScreenRect();
  const RadialCut cut = RadialCutOf(image);
  if (!Overlaps(visible, screen) || cut.amount <= 0) return;
  // The full rectangle places the shape while the quad covers only the visible part. The picture
  // is added afterwards so that it blends on top.
  batch_.AddShape(visible, layout->ScreenRect(), ShapeOfSprite(image.sprite()), color, cut);
  if (const std::optional<AtlasUv> picture = knives_.PictureFor(image.sprite())) {
    batch_.AddPicture(Inset(layout->ScreenRect(), kPictureInset), *picture,
                      PictureTint(image.sprite(), color.a));
  }
}

void UiRenderer::AddLabel(const Label& label, const engine::Rect& screen) {
  // This pass prepares no more labels, so the region found here still holds when the batch is
  // drawn.
  const std::optional<AtlasText> text = atlas_.Find(label.request());
  if (!text) return;
  const float scale = label.drawScale;
  const InkPlace& place = text->place;
  // The whole label is aligned in the box, not just its ink; the quad then covers only the inked
  // part.
  const engine::Vector2 size{static_cast<float>(place.width) * scale,
                             static_cast<float>(place.height) * scale};
  const engine::Rect area =
      InkArea(engine::PlaceText(label.box, size, label.anchor, scale == 1), *text, scale);
  const float rim = label.outline ? RimOf(label) : 0;
  // The rim counts too: ink ending 1 pixel left of the screen still shows with a rim of 2.
  if (!Overlaps(Grown(area, rim), screen)) return;
  const AtlasUv uv = UvOf(text->region, static_cast<float>(atlas_.size()));
  const bool stretched = scale != 1;
  if (label.outline) {
    batch_.AddOutlinedText(area, uv, label.color, rim, stretched);
  } else {
    batch_.AddText(area, uv, label.color, stretched);
  }
}

// A drawn size of 40 gives 2.4, rounded to 2; a size of 5 gives 0.3, which rounds to 0 and is
// raised to 1.
float UiRenderer::RimOf(const Label& label) {
  return std::max(1.0f, std::round(static_cast<float>(label.pixels) * label.drawScale * kOutlineShare));
}

}  // namespace app
