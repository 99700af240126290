#pragma once

#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Image;
class Scene;
}  // namespace engine
namespace game {
class CustomButton;
}

namespace scene {

// The UI is laid out in 1080 × 1440 canvas units, and the canvas expands past that on the
// screen's longer side (1080 × 1920 on a phone held upright, 2560 × 1440 in a 16:9 window), so
// all of it is on screen in any window from wide landscape to tall portrait. Everything hangs
// from an edge or the centre of its parent and keeps clear of the middle, where the runner is
// steered and the road ahead comes into view.
inline constexpr engine::Vector2 kReferenceResolution{1080, 1440};
// The bottom right corner, this many canvas units square, holds nothing of the game's: the web
// page puts its full-screen button there.
inline constexpr float kPageButtonCorner = 150;

constexpr engine::Color Rgb(std::uint32_t rgb, float alpha = 1) {
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), alpha};
}

// Where a UI element sits in its parent (see engine::RectTransform): position is the pivot's
// offset from the anchor point, in canvas units.
struct UiPlace {
  engine::Vector2 anchorMin{0.5f, 0.5f};
  engine::Vector2 anchorMax{0.5f, 0.5f};
  engine::Vector2 pivot{0.5f, 0.5f};
  engine::Vector2 position;
  engine::Vector2 size{100, 100};

  // The whole parent, less an inset on every side.
  static UiPlace Fill(float inset = 0);
  // Hanging from the top edge's middle, y units below it.
  static UiPlace Top(float y, engine::Vector2 size);
  // Standing on the bottom edge's middle, y units above it.
  static UiPlace Bottom(float y, engine::Vector2 size);
  static UiPlace Centre(engine::Vector2 position, engine::Vector2 size);
  // In a top corner, inset from both edges.
  static UiPlace TopLeft(engine::Vector2 inset, engine::Vector2 size);
  static UiPlace TopRight(engine::Vector2 inset, engine::Vector2 size);
  // Against the left or right edge, halfway up.
  static UiPlace LeftEdge(engine::Vector2 size);
  static UiPlace RightEdge(engine::Vector2 size);
  // Across the parent from side to side, inset from both, height units tall: standing y units
  // above the bottom edge, or centred on the middle.
  static UiPlace BottomBand(float y, float inset, float height);
  static UiPlace MiddleBand(float inset, float height);
};

// A label shrinks to fit its box, down to minShare of its size, and then, with wrap, breaks
// between words. Every label has a dark rim, so it reads on the sky and the chef's hat too.
struct TextStyle {
  int size = 48;
  engine::Color color = engine::Color::white();
  bool bold = true;
  engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter;
  bool wrap = false;
};

struct LabelledButton {
  game::CustomButton& button;
  engine::Text& label;
};

// The canvas every screen and the banner are drawn on.
engine::GameObject& AddCanvas(engine::Scene& scene, std::string name, int sortingOrder);

engine::GameObject& AddUiObject(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                const UiPlace& place);
// Labels never catch a touch: the play area under the screens must get every touch that does
// not land on a button.
engine::Text& AddLabel(engine::Scene& scene, engine::GameObject& parent, std::string name, std::string text,
                       const UiPlace& place, const TextStyle& style);
// A picture or a coloured panel; one that catches touches keeps them from the play area.
engine::Image& AddImage(engine::Scene& scene, engine::GameObject& parent, std::string name,
                        const UiPlace& place, engine::Color color, bool catchesTouches = false);
// A horizontal bar that the game fills from the left.
engine::Image& AddFillBar(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          const UiPlace& place, engine::Color color);
// A raised, rounded button in a colour with its caption; pressing it darkens the face and the
// caption alike and sinks them into the base, and a click plays the button click.
LabelledButton AddButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                         std::string caption, const UiPlace& place, engine::Color face, int captionSize);
// The same button with an icon the renderer draws ("gear", "cross") in place of a caption.
game::CustomButton& AddIconButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                  std::string icon, const UiPlace& place, engine::Color face);

}  // namespace scene
