// Every screen of the level, in windows from wide landscape to tall portrait, read from the
// report's list of UI elements: all inside the window, clickable elements apart and reachable,
// texts apart and each inside its box.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/UiFontFiles.h"
#include "app/play/LevelView.h"
#include "app/play/UiElements.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypefaces.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/managers/GameManager.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/ui/gameplay/Attention.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/WinRewards.h"
#include "scene/ui/UiKit.h"
#include "support/SceneRun.h"

namespace {

using app::UiElement;
using engine::Rect;

// Rounding of the layout's floats.
constexpr float kSlack = 0.01f;

struct WindowSize {
  int width;
  int height;
};

// Phones upright, 4:3 to 9:21, and desktop windows, from the smallest to a maximised 1440p one.
const WindowSize kWindows[] = {{540, 960}, {1080, 1920}, {720, 1280}, {360, 640},   {1080, 2520},
                               {600, 800}, {1280, 720},  {800, 600},  {2560, 1440}, {1920, 1080}};

const engine::UiTypefaces& Faces() {
  static const engine::UiTypefaces faces = app::LoadUiTypefaces();
  return faces;
}

class LevelAt : public testing_support::SceneRun {
 public:
  explicit LevelAt(WindowSize size) : SceneRun(scene::BuildLevelScene, size.width, size.height) {
    RunFor(0.1);
  }

  game::GameManager& manager() { return *game::Global::gameManager; }
  game::ScreensManager& screens() { return *game::Global::screensManager; }

  std::vector<UiElement> Elements() {
    return app::ListUiElements(scene(), app::LevelView(scene(), 0), Faces());
  }

  // The one screen on show, as the game leaves it once a fade is over.
  void ShowOnly(game::UIScreen& shown) {
    for (game::UIScreen* screen : {static_cast<game::UIScreen*>(screens().awakeBossScreen),
                                   static_cast<game::UIScreen*>(screens().mainMenuScreen),
                                   static_cast<game::UIScreen*>(screens().gamePlayScreen),
                                   static_cast<game::UIScreen*>(screens().gameWinScreen),
                                   static_cast<game::UIScreen*>(screens().gameOverScreen),
                                   static_cast<game::UIScreen*>(screens().settingsScreen)}) {
      if (screen != &shown) screen->Hide(false, {});
    }
    shown.Show(false, {});
    // Its first activation binds its buttons.
    RunFor(0.1);
  }

  // The counts as wide as a long run makes them: a combo of three digits, coins of four and the
  // weapon bar's thousands.
  void FillTheMeters() {
    game::Combo& combo = *manager()._combo;
    combo.AddCoinsCount(9999 - combo.CoinsCount());
    for (int i = 0; i < 150; ++i) combo.AddComboCount();
    manager()._takeProgress->SetProgress(1234, 1500);
  }

  // A tap at an element's centre; rectangles are from the top left, the pointers from below.
  void Tap(const Rect& fromTop) {
    const engine::Vector2 pixel{fromTop.center().x, static_cast<float>(screen().height) - fromTop.center().y};
    engine::EventSystem& events = engine::EventSystem::Of(scene());
    events.PointerDown(0, pixel);
    events.PointerUp(0, pixel);
  }

  // Whether the object is on a screen over the element's, as the settings are over the menu.
  bool OverAnotherScreen(const engine::GameObject& object, const UiElement& element) {
    const std::optional<std::string> screen = app::LevelView(scene(), 0).ScreenNameOf(object);
    return screen && screen != element.screen;
  }

  const engine::GameObject* TopObjectAt(const Rect& fromTop) {
    const engine::Vector2 pixel{fromTop.center().x, static_cast<float>(screen().height) - fromTop.center().y};
    const engine::Graphic* hit = engine::EventSystem::Of(scene()).RaycastTop(pixel);
    return hit ? &hit->gameObject() : nullptr;
  }
};

std::string LastName(const UiElement& element) { return element.name.substr(element.name.rfind('/') + 1); }

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.xMin() >= outer.xMin() - kSlack && inner.yMin() >= outer.yMin() - kSlack &&
         inner.xMax() <= outer.xMax() + kSlack && inner.yMax() <= outer.yMax() + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.xMin() < b.xMax() - kSlack && b.xMin() < a.xMax() - kSlack && a.yMin() < b.yMax() - kSlack &&
         b.yMin() < a.yMax() - kSlack;
}

std::string Describe(const UiElement& element) {
  const Rect& r = element.rect;
  return element.screen.value_or("-") + ":" + element.name + " '" + element.text.value_or("") + "' at [" +
         std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + ", " +
         std::to_string(r.height) + "]";
}

// Texts of one screen must not overlap, nor the banner's (no screen) those under it. Clickable
// elements of one screen must not overlap either: the screens on show together are a screen and
// the settings over it, whose backdrop takes every touch off the one below.
bool Clash(const UiElement& a, const UiElement& b) {
  const bool sameLayer = a.screen == b.screen;
  const bool texts = a.text && b.text && (sameLayer || !a.screen || !b.screen);
  const bool controls = a.clickable && b.clickable && sameLayer;
  return (texts || controls) && Overlap(a.rect, b.rect);
}

// The bottom right corner that the web page keeps for its full-screen button.
Rect PageButtonCorner(const Rect& window) {
  const engine::Vector2 reference = scene::kReferenceResolution;
  const float side =
      scene::kPageButtonCorner * std::min(window.width / reference.x, window.height / reference.y);
  return {window.width - side, window.height - side, side, side};
}

void ExpectTidy(LevelAt& level, const std::vector<UiElement>& elements) {
  const Rect window{0, 0, static_cast<float>(level.screen().width),
                    static_cast<float>(level.screen().height)};
  const Rect corner = PageButtonCorner(window);
  ASSERT_FALSE(elements.empty());
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const UiElement& element = elements[i];
    EXPECT_TRUE(Inside(element.rect, window)) << Describe(element) << " leaves the window";
    EXPECT_FALSE(Overlap(element.rect, corner)) << Describe(element) << " is in the page button's corner";
    if (element.text) {
      EXPECT_TRUE(Inside(element.rect, element.box)) << Describe(element) << " leaves its box";
    }
    if (element.clickable) {
      const engine::GameObject* top = level.TopObjectAt(element.rect);
      EXPECT_TRUE(top && (top->name() == LastName(element) || level.OverAnotherScreen(*top, element)))
          << Describe(element) << " is covered by " << (top ? top->name() : "nothing");
    }
    for (std::size_t j = i + 1; j < elements.size(); ++j) {
      EXPECT_FALSE(Clash(element, elements[j])) << Describe(element) << " overlaps " << Describe(elements[j]);
    }
  }
}

struct ScreenCase {
  const char* name;
  void (*show)(LevelAt&);
};

const ScreenCase kScreens[] = {
    {"intro", [](LevelAt&) {}},
    {"menu", [](LevelAt& level) { level.ShowOnly(*level.screens().mainMenuScreen); }},
    {"play with the combo meter and its warning",
     [](LevelAt& level) {
       level.ShowOnly(*level.screens().gamePlayScreen);
       game::Combo& combo = *level.manager()._combo;
       combo.Show(false, {});
       combo._attention->Show(false, {});
     }},
    {"play with the widest counts",
     [](LevelAt& level) {
       level.ShowOnly(*level.screens().gamePlayScreen);
       level.FillTheMeters();
       level.manager()._combo->Show(false, {});
     }},
    {"win",
     [](LevelAt& level) {
       level.ShowOnly(*level.screens().gameWinScreen);
       level.RunFor(2);
     }},
    {"win with the widest counts",
     [](LevelAt& level) {
       level.FillTheMeters();
       level.ShowOnly(*level.screens().gameWinScreen);
       level.RunFor(2);
     }},
    {"loss", [](LevelAt& level) { level.ShowOnly(*level.screens().gameOverScreen); }},
    {"settings over the menu",
     [](LevelAt& level) {
       level.ShowOnly(*level.screens().mainMenuScreen);
       level.screens().settingsScreen->Show(false, {});
       level.RunFor(0.1);
     }},
    {"settings with the reset hint",
     [](LevelAt& level) {
       level.ShowOnly(*level.screens().settingsScreen);
       for (const UiElement& element : level.Elements()) {
         if (element.name == "window/reset") level.Tap(element.rect);
       }
     }},
};

}  // namespace

TEST(UiLayout, EveryScreenFitsEveryWindow) {
  for (const WindowSize& size : kWindows) {
    LevelAt level(size);
    for (const ScreenCase& screen : kScreens) {
      SCOPED_TRACE(std::string(screen.name) + " at " + std::to_string(size.width) + " x " +
                   std::to_string(size.height));
      screen.show(level);
      ExpectTidy(level, level.Elements());
    }
  }
}

// On the smallest phone (360 x 640 points at two pixels a point) every control takes a finger's
// 44 points around its centre, wherever no other control is drawn.
TEST(UiLayout, EveryControlTakesAFingersTouchOnTheSmallestPhone) {
  constexpr float kPixelsPerPoint = 2;
  constexpr float kReach = 22 * kPixelsPerPoint - 0.5f;
  LevelAt level({720, 1280});
  level.screen().touchTargetPixels = 44 * kPixelsPerPoint;
  const Rect window{0, 0, 720, 1280};
  for (const ScreenCase& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    screen.show(level);
    const std::vector<UiElement> elements = level.Elements();
    for (const UiElement& element : elements) {
      if (!element.clickable) continue;
      for (const float dx : {-kReach, 0.0f, kReach}) {
        for (const float dy : {-kReach, 0.0f, kReach}) {
          const Rect spot{element.rect.center().x + dx, element.rect.center().y + dy, 0, 0};
          const auto onAnother = [&](const UiElement& other) {
            return &other != &element && other.clickable && other.rect.Contains(spot.center());
          };
          if (!window.Contains(spot.center()) || std::ranges::any_of(elements, onAnother)) continue;
          const engine::GameObject* top = level.TopObjectAt(spot);
          EXPECT_TRUE(top && (top->name() == LastName(element) || level.OverAnotherScreen(*top, element)))
              << Describe(element) << " misses a touch " << dx << ", " << dy << " from its centre, which "
              << (top ? top->name() : "nothing") << " takes";
        }
      }
    }
  }
}

TEST(UiLayout, TheNewKnifeBannerFitsEveryKnifeOverThePlayScreen) {
  for (const WindowSize& size : kWindows) {
    LevelAt level(size);
    level.ShowOnly(*level.screens().gamePlayScreen);
    for (const game::Weapon* knife : level.manager()._player->_weaponsList) {
      SCOPED_TRACE(knife->Name() + " at " + std::to_string(size.width) + " x " + std::to_string(size.height));
      level.manager()._epicNotificationAnim->Anim(knife->Name(), {});
      level.RunFor(0.5);
      const std::vector<UiElement> elements = level.Elements();
      bool named = false;
      for (const UiElement& element : elements) named = named || element.text == knife->Name();
      EXPECT_TRUE(named);
      ExpectTidy(level, elements);
      // Gone before the next: an earlier banner's fade-out would cut a later one short.
      level.RunFor(2);
    }
  }
}

TEST(UiLayout, TheReportShowsTheResetHintOnceTheResetButtonIsTapped) {
  LevelAt level({540, 960});
  level.ShowOnly(*level.screens().settingsScreen);
  for (const UiElement& element : level.Elements()) {
    if (element.name == "window/reset") level.Tap(element.rect);
  }
  bool hint = false;
  for (const UiElement& element : level.Elements()) hint = hint || element.text == "Hold 5 Seconds";
  EXPECT_TRUE(hint);
}

// The level's earnings count up in under a second of real time once the crash has rung out, even
// in the finale's slow motion, and from nothing again whenever the screen is shown.
TEST(WinRewards, CountUpTheLevelsCoinsAndTheKnifeProgressInRealTime) {
  LevelAt level({540, 960});
  level.manager()._combo->AddCoinsCount(14);
  level.manager()._takeProgress->SetProgress(37, 100);
  game::GameWinScreen& win = *level.screens().gameWinScreen;
  const game::WinRewards& rewards = *win.GetComponentInChildren<game::WinRewards>(true);
  const auto coins = [&] { return rewards._coinsText->text(); };
  const auto knife = [&] { return rewards._knifeText->text(); };
  for (int show = 0; show < 2; ++show) {
    SCOPED_TRACE(show == 0 ? "first show" : "shown again");
    level.application().time().SetTimeScale(0.1f);
    win.Hide(false, {});
    win.Show(false, {});
    EXPECT_EQ(coins(), "+0");
    EXPECT_EQ(knife(), "0/100");
    level.RunFor(rewards.delaySeconds - 0.05);
    EXPECT_EQ(coins(), "+0");
    level.RunFor(0.3);
    EXPECT_NE(coins(), "+0");
    EXPECT_NE(coins(), "+14");
    level.RunFor(game::WinRewards::kCountUpSeconds);
    EXPECT_EQ(coins(), "+14");
    EXPECT_EQ(knife(), "37/100");
    EXPECT_FLOAT_EQ(rewards._knifeFill->fillAmount(), 0.37f);
  }
}
