#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/sdl/ui/KnifeSprites.h"
#include "app/sdl/ui/TextAtlas.h"
#include "app/sdl/ui/TextKey.h"
#include "app/sdl/ui/UiBatch.h"
#include "app/sdl/ui/UiFonts.h"
#include "app/sdl/ui/UiProgram.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypefaces.h"

namespace engine {
class Graphic;
class Image;
class Scene;
}  // namespace engine

namespace app {

// Draws the scene's UI canvases over the 3D frame: images as coloured shapes (with their fill
// and sprite look, the knife badges showing the knives' pictures), labels from an atlas of rendered
// text, in a few draw calls from one buffer. Labels are set in their boxes with the fonts' own
// metrics, as the headless report sets them.
class UiRenderer {
 public:
  // Needs a current GL 3.3 core context. Throws std::runtime_error naming the font file that
  // cannot be opened.
  UiRenderer(const std::filesystem::path& regularFont, const std::filesystem::path& boldFont);

  // Draws every graphic of the scene's canvases over the bound framebuffer, viewport (0, 0, width,
  // height), alpha-blended, no depth test.
  void Draw(engine::Scene& scene, int width, int height);
  // Draws nothing to be seen, in each of the UI's programs with the textures they sample, so that
  // a driver that builds a shader's code on first use does it here rather than in the frame that
  // first shows a button, a stretched label or a knife's picture.
  void WarmUp(int width, int height);
  // The metrics the labels are set with, for a report of what is on screen.
  const engine::UiTypefaces& typefaces() const { return typefaces_; }

 private:
  // A label as this frame draws it.
  struct Label {
    std::string lines;
    int pixels;
    bool bold;
    LineAlign align;
    engine::Rect box;
    engine::TextAnchor anchor;
    float drawScale;
    engine::Color color;
    bool outline;

    TextRequest request() const { return {lines, pixels, bold, align}; }
  };

  std::optional<Label> LabelOf(const engine::Text& text) const;
  // How wide an outlined label's rim is, in screen pixels.
  static float RimOf(const Label& label);
  void AddImage(const engine::Image& image, const engine::Rect& screen);
  void AddLabel(const Label& label, const engine::Rect& screen);

  UiFonts fonts_;
  engine::UiTypefaces typefaces_;
  TextAtlas atlas_;
  UiProgram program_;
  KnifeSprites knives_;
  UiBatch batch_;
  std::vector<engine::Graphic*> graphics_;
  // This frame's label for each of graphics_ that is a label to draw.
  std::vector<std::optional<Label>> labels_;
};

}  // namespace app
