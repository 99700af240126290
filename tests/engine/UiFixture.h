/*
 * Builds a running scene around a screen and one root canvas, so that UI tests can place
 * rectangles in canvas units and step time by hand. Screen, services and application are set up in
 * that order, then the constructor loads a scene and makes the canvas. Box and ImageBox hang
 * objects on that canvas or on a given parent. Time stands still until Frames or RunFor ticks the
 * application.
 */
#pragma once

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"

namespace testing_support {

// A running scene with a screen of the given size and one root canvas, stepped by frames
// of 1/60 s. At the default 1080 x 1920 one canvas unit is one pixel.
class UiFixture {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  explicit UiFixture(int width = 1080, int height = 1920) : application_(MakeServices(), 7) {
    screen_.Resize(width, height);
    application_.AddScene({});
    application_.LoadSceneNow(0);
    canvas_ = &MakeCanvas("Canvas");
  }

  engine::Scene& scene() { return application_.scene(); }
  engine::Screen& screen() { return screen_; }
  engine::Time& time() { return application_.time(); }
  engine::EventSystem& events() { return engine::EventSystem::Of(scene()); }
  engine::GameObject& canvas() { return *canvas_; }

  engine::GameObject& MakeCanvas(std::string name, int sortingOrder = 0) {
    engine::GameObject& object = engine::CreateUIObject(scene(), std::move(name));
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
  }

  // A UI object whose rectangle is `area` in its parent's units, from the parent's lower left.
  engine::GameObject& Box(std::string name, engine::Rect area, engine::GameObject* parent = nullptr) {
    engine::GameObject& object =
        engine::CreateUIObject(scene(), std::move(name), &(parent ? *parent : *canvas_).transform());
    auto* layout = object.GetComponent<engine::RectTransform>();
    // With both anchors and the pivot at the parent's lower left corner, the anchored position is
    // the rectangle's own lower left corner and the size delta is its full size.
    layout->SetAnchorMin({0, 0});
    layout->SetAnchorMax({0, 0});
    layout->SetPivot({0, 0});
    layout->SetAnchoredPosition({area.x, area.y});
    layout->SetSizeDelta(area.size());
    return object;
  }

  engine::Image& ImageBox(std::string name, engine::Rect area, engine::GameObject* parent = nullptr) {
    return Box(std::move(name), area, parent).AddComponent<engine::Image>();
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) application_.Tick(kFrame);
  }
  void RunFor(double seconds) {
    // The 1e-9 absorbs rounding in the summed frame times, which could otherwise add a frame after
    // the last one wanted.
    const double end = application_.time().realSeconds() + seconds - 1e-9;
    while (application_.time().realSeconds() < end) application_.Tick(kFrame);
  }

 private:
  engine::Services MakeServices() {
    engine::Services services;
    services.SetScreen(screen_);
    return services;
  }

  // Declared before application_, because MakeServices hands it over while application_ is being
  // constructed.
  engine::Screen screen_;
  engine::Application application_;
  engine::GameObject* canvas_ = nullptr;
};

}  // namespace testing_support
