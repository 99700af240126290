/*
 * Creates the canvas and the basic widgets that screens are made of. The UiPlace helpers turn
 * distances and sizes into anchors, pivot, offset and size delta; AddUiObject writes these to a
 * new object's RectTransform, and labels, images, fill bars and buttons are all built on it. A
 * button is an image that catches touches, with a CustomButton on the same object, a caption or
 * icon as its child, and a PressedFace that moves that child.
 */
#include "scene/ui/UiKit.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "game/managers/Global.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/buttons/CustomButton.h"
#include "scene/ui/PressedFace.h"

namespace scene {
namespace {

using engine::Vector2;

// Red, green and blue are equal in every state, so a state changes how light the button is and not
// its hue; only the disabled state lowers alpha.
engine::ColorBlock ButtonColors() {
  engine::ColorBlock colors;
  colors.normalColor = engine::Color::white();
  colors.highlightedColor = {0.95f, 0.95f, 0.95f, 1};
  colors.pressedColor = {0.75f, 0.75f, 0.75f, 1};
  colors.selectedColor = engine::Color::white();
  colors.disabledColor = {0.65f, 0.65f, 0.65f, 0.6f};
  colors.fadeDuration = 0.1f;
  return colors;
}

// Labels shrink no further than this share of their designed size.
constexpr float kSmallestTextShare = 0.7f;
// An icon keeps this share of its button's height clear on every side, off the button's rim.
constexpr float kIconInsetShare = 0.2f;

}  // namespace

// The anchors span the parent, so the size is what is added to the parent's: an inset of 8 gives
// -16, which leaves a caption 624 by 164 on a 640 by 180 button.
UiPlace UiPlace::Fill(float inset) {
  return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset}};
}

// Up is positive, so a distance below the top edge is stored negated; with the pivot on the
// element's own top edge, a y of 200 puts that edge 200 units down.
UiPlace UiPlace::Top(float y, Vector2 size) { return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -y}, size}; }

UiPlace UiPlace::Bottom(float y, Vector2 size) { return {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, y}, size}; }

UiPlace UiPlace::Centre(Vector2 position, Vector2 size) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size};
}

UiPlace UiPlace::TopLeft(Vector2 inset, Vector2 size) {
  return {{0, 1}, {0, 1}, {0, 1}, {inset.x, -inset.y}, size};
}

// Anchor and pivot share the corner, so both offsets must be negative to move the element inwards:
// an inset of {24, 24} is stored as {-24, -24}.
UiPlace UiPlace::TopRight(Vector2 inset, Vector2 size) {
  return {{1, 1}, {1, 1}, {1, 1}, {-inset.x, -inset.y}, size};
}

UiPlace UiPlace::LeftEdge(Vector2 size) { return {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, size}; }

UiPlace UiPlace::RightEdge(Vector2 size) { return {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {0, 0}, size}; }

// Stretched in width only: the size's x is added to the parent's width, while its y is the height
// itself, as both anchors lie on the bottom edge.
UiPlace UiPlace::BottomBand(float y, float inset, float height) {
  return {{0, 0}, {1, 0}, {0.5f, 0}, {0, y}, {-2 * inset, height}};
}

UiPlace UiPlace::MiddleBand(float inset, float height) {
  return {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {-2 * inset, height}};
}

engine::GameObject& AddCanvas(engine::Scene& scene, std::string name, int sortingOrder) {
  engine::GameObject& object = engine::CreateUIObject(scene, std::move(name));
  auto& canvas = object.AddComponent<engine::Canvas>();
  canvas.SetReferenceResolution(kReferenceResolution);
  canvas.SetScreenMatchMode(engine::ScreenMatchMode::Expand);
  canvas.SetSortingOrder(sortingOrder);
  return object;
}

engine::GameObject& AddUiObject(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                const UiPlace& place) {
  engine::GameObject& object = engine::CreateUIObject(scene, std::move(name), &parent.transform());
  // Dereferenced at once, so CreateUIObject has to give the object a RectTransform.
  auto& layout = *object.GetComponent<engine::RectTransform>();
  layout.SetAnchorMin(place.anchorMin);
  layout.SetAnchorMax(place.anchorMax);
  layout.SetPivot(place.pivot);
  layout.SetAnchoredPosition(place.position);
  layout.SetSizeDelta(place.size);
  return object;
}

engine::Text& AddLabel(engine::Scene& scene, engine::GameObject& parent, std::string name, std::string text,
                       const UiPlace& place, const TextStyle& style) {
  auto& label = AddUiObject(scene, parent, std::move(name), place).AddComponent<engine::Text>();
  label.SetText(std::move(text));
  label.SetFontSize(style.size);
  label.SetColor(style.color);
  label.SetBold(style.bold);
  label.SetAlignment(style.alignment);
  // The cast drops the fraction, so text of size 44 may shrink to 30, not 30.8.
  label.SetBestFit(true, static_cast<int>(static_cast<float>(style.size) * kSmallestTextShare));
  label.SetWrap(style.wrap);
  label.SetOutline(true);
  label.SetRaycastTarget(false);
  return label;
}

engine::Image& AddImage(engine::Scene& scene, engine::GameObject& parent, std::string name,
                        const UiPlace& place, engine::Color color, bool catchesTouches) {
  auto& image = AddUiObject(scene, parent, std::move(name), place).AddComponent<engine::Image>();
  image.SetColor(color);
  image.SetRaycastTarget(catchesTouches);
  return image;
}

engine::Image& AddFillBar(engine::Scene& scene, engine::GameObject& parent, std::string name,
                          const UiPlace& place, engine::Color color) {
  engine::Image& bar = AddImage(scene, parent, std::move(name), place, color);
  bar.SetType(engine::Image::Type::Filled);
  bar.SetFillMethod(engine::Image::FillMethod::Horizontal);
  bar.SetFillOrigin(engine::Image::Left);
  // The bar starts empty and stays so until an amount is set.
  bar.SetFillAmount(0);
  return bar;
}

namespace {

// A raised face that takes clicks, with the click's sound.
game::CustomButton& AddButtonFace(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                  const UiPlace& place, engine::Color color) {
  // Has to catch touches, or presses would go through to the play area, as the caption and icon on
  // it catch none.
  engine::Image& face = AddImage(scene, parent, std::move(name), place, color, true);
  face.SetSprite("button");
  // On the same object as the image, because SinkOnPress looks for the face there.
  auto& button = face.gameObject().AddComponent<game::CustomButton>();
  button.SetTargetGraphic(&face);
  button.SetColors(ButtonColors());
  // Bound before the screens bind their own listeners, so the click sounds before what it does.
  button.onClick.AddListener([] { game::Global::soundsManager->PlayButtonClickSound(); });
  return button;
}

// The button must come from AddButtonFace, which puts the Image on its object. The content has to
// be in its final place before PressedFace starts, as its rest position is read once there.
void SinkOnPress(game::CustomButton& button, engine::GameObject& content) {
  auto& sink = button.gameObject().AddComponent<PressedFace>();
  sink.button = &button;
  sink.face = button.gameObject().GetComponent<engine::Image>();
  sink.content = content.GetComponent<engine::RectTransform>();
}

}  // namespace

LabelledButton AddButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                         std::string caption, const UiPlace& place, engine::Color face, int captionSize) {
  game::CustomButton& button = AddButtonFace(scene, parent, std::move(name), place, face);
  engine::Text& label =
      AddLabel(scene, button.gameObject(), "caption", std::move(caption), UiPlace::Fill(8), {captionSize});
  SinkOnPress(button, label.gameObject());
  return {button, label};
}

game::CustomButton& AddIconButton(engine::Scene& scene, engine::GameObject& parent, std::string name,
                                  std::string icon, const UiPlace& place, engine::Color face) {
  game::CustomButton& button = AddButtonFace(scene, parent, std::move(name), place, face);
  // The inset comes from place.size.y, which is the button's height only while its lower and upper
  // anchors coincide. A button 120 units square gets 24 on every side, so its icon is 72 square.
  engine::Image& picture = AddImage(scene, button.gameObject(), "icon",
                                    UiPlace::Fill(place.size.y * kIconInsetShare), engine::Color::white());
  picture.SetSprite(std::move(icon));
  SinkOnPress(button, picture.gameObject());
  return button;
}

}  // namespace scene
