// The whole level scene as the game loads it: every manager, screen, widget, the camera rig and
// the runner wired to the game manager, and the names the headless driver finds them by.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/math/Rect.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/RecordingUrlOpener.h"
#include "engine/platform/Screen.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/cameras/MainCamera.h"
#include "game/items/Boss.h"
#include "game/items/ItemsGenerator.h"
#include "game/managers/GameManager.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/player/Player.h"
#include "game/player/PlayerMover.h"
#include "game/player/Weapon.h"
#include "game/ui/MoveController.h"
#include "game/ui/buttons/LinkButton.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "game/ui/screens/GameOverScreen.h"
#include "game/ui/screens/GamePlayScreen.h"
#include "game/ui/screens/GameWinScreen.h"
#include "game/ui/screens/MainMenuScreen.h"
#include "game/ui/screens/SettingsScreen.h"
#include "game/ui/screens/WinRewards.h"
#include "scene/LevelScene.h"
#include "scene/looks/LookParts.h"
#include "scene/looks/RunnerLook.h"
#include "support/SceneRun.h"

namespace {

using engine::GameObject;

class FullScene : public testing_support::SceneRun {
 public:
  explicit FullScene(int width = 540, int height = 960) : SceneRun(scene::BuildLevelScene, width, height) {}

  game::GameManager& manager() { return *game::Global::gameManager; }
  game::ScreensManager& screens() { return *game::Global::screensManager; }
  game::Boss& boss() { return *manager()._itemsGenerator->GetComponentInChildren<game::Boss>(); }

  // A finger put down and lifted at one pixel, as a tap on the phone.
  void Tap(engine::Vector2 pixel) {
    engine::EventSystem& events = engine::EventSystem::Of(scene());
    events.PointerDown(0, pixel);
    events.PointerUp(0, pixel);
  }
  engine::Vector2 Centre() const {
    return {static_cast<float>(screen().width) / 2, static_cast<float>(screen().height) / 2};
  }
  GameObject* TopObjectAt(engine::Vector2 pixel) {
    engine::Graphic* hit = engine::EventSystem::Of(scene()).RaycastTop(pixel);
    return hit ? &hit->gameObject() : nullptr;
  }

  // Where a touch lands, on a grid over the whole screen: on a button, or else on the play area.
  bool EveryTouchReachesAButtonOrThePlayArea() {
    const GameObject& playArea = manager()._moveController->gameObject();
    for (int column = 0; column < 9; ++column) {
      for (int row = 0; row < 16; ++row) {
        const engine::Vector2 pixel{
            (static_cast<float>(column) + 0.5f) * static_cast<float>(screen().width) / 9,
            (static_cast<float>(row) + 0.5f) * static_cast<float>(screen().height) / 16};
        const GameObject* hit = TopObjectAt(pixel);
        if (hit != &playArea && !(hit && hit->GetComponent<engine::Button>())) {
          ADD_FAILURE() << (hit ? hit->name() : "nothing") << " takes a touch at " << pixel.x << ", "
                        << pixel.y;
          return false;
        }
      }
    }
    return true;
  }

  std::vector<const game::UIScreen*> AllScreens() {
    const game::ScreensManager& s = screens();
    return {s.awakeBossScreen, s.mainMenuScreen, s.gamePlayScreen,
            s.gameWinScreen,   s.gameOverScreen, s.settingsScreen};
  }
  static bool Shown(const game::UIScreen& screen) {
    return screen.gameObject().activeInHierarchy() && engine::CanvasGroup::AlphaAt(screen.gameObject()) > 0;
  }
};

std::vector<engine::Button*> ButtonsNamed(engine::Scene& scene, const std::string& name) {
  std::vector<engine::Button*> found;
  for (GameObject* root : scene.RootObjects()) {
    for (engine::Button* button : root->GetComponentsInChildren<engine::Button>(true)) {
      if (button->gameObject().name() == name) found.push_back(button);
    }
  }
  return found;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
  for (const engine::Transform* up = &object.transform(); up; up = up->parent()) {
    if (&up->gameObject() == &ancestor) return true;
  }
  return false;
}

// How far a knife's look reaches from the hub it spins about, across its plane of spin.
float Reach(const game::Weapon& knife) {
  float reach = 0;
  for (const engine::MeshRenderer* part :
       knife.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Vector3 half = scene::UnitExtents(part->mesh) * 0.5f;
    for (float x : {-half.x, half.x}) {
      for (float y : {-half.y, half.y}) {
        for (float z : {-half.z, half.z}) {
          const engine::Vector3 corner =
              knife.transform().InverseTransformPoint(part->transform().TransformPoint({x, y, z}));
          reach = std::max(reach, std::hypot(corner.x, corner.y));
        }
      }
    }
  }
  return reach;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

}  // namespace

TEST(FullSceneTest, TheGameManagerBuildsTheLevelWithEveryManagerRegisteredAndOpensOnTheBoss) {
  FullScene level;
  EXPECT_NE(game::Global::prefabsManager, nullptr);
  EXPECT_NE(game::Global::soundsManager, nullptr);
  EXPECT_NE(game::Global::vibrationsManager, nullptr);
  EXPECT_NE(game::Global::curveAnimManager, nullptr);
  ASSERT_NE(game::Global::screensManager, nullptr);
  ASSERT_NE(game::Global::gameManager, nullptr);
  EXPECT_EQ(&level.manager().scene(), &level.scene());

  const game::GameManager& manager = level.manager();
  EXPECT_TRUE(manager._cameraController && manager._player && manager._moveController &&
              manager._itemsGenerator && manager._road && manager._combo && manager._takeProgress &&
              manager._epicNotificationAnim);
  // The generator reported its boss: the camera looks at it from 16 units before it, and its
  // arena stands under it.
  const float bossZ = level.boss().transform().position().z;
  EXPECT_GT(bossZ, 100);
  EXPECT_FLOAT_EQ(manager._cameraController->transform().position().z, bossZ - 16);
  GameObject* arena = level.scene().Find("boss arena look");
  ASSERT_NE(arena, nullptr);
  EXPECT_FLOAT_EQ(arena->transform().position().z, bossZ);
}

TEST(FullSceneTest, ALoadShowsTheIntroOfTheFirstLevelAndNothingElse) {
  FullScene level;
  const game::AwakeBossScreen& intro = *level.screens().awakeBossScreen;
  for (const game::UIScreen* screen : level.AllScreens()) {
    EXPECT_EQ(FullScene::Shown(*screen), screen == &intro) << screen->gameObject().name();
  }
  EXPECT_EQ(intro.levelText->text(), "LEVEL 1");
  // The meters, the banner and the hidden screens draw nothing; only the intro can be seen.
  for (const engine::Graphic* graphic : engine::GraphicsInDrawOrder(level.scene())) {
    if (!engine::IsOnScreen(*graphic)) continue;
    EXPECT_TRUE(IsUnder(graphic->gameObject(), intro.gameObject())) << graphic->gameObject().name();
  }
}

TEST(FullSceneTest, TheDriverFindsItsButtonsAndObjectsByName) {
  FullScene level;
  const struct {
    const char* name;
    std::size_t count;
  } buttons[] = {{"start", 1},  {"settings", 2},   {"restart", 2}, {"next", 1},  {"music", 1},
                 {"sounds", 1}, {"vibrations", 1}, {"reset", 1},   {"close", 1}, {"privacy", 1}};
  for (const auto& expected : buttons) {
    EXPECT_EQ(ButtonsNamed(level.scene(), expected.name).size(), expected.count) << expected.name;
  }
  const game::ScreensManager& screens = level.screens();
  EXPECT_EQ(engine::FindButton(level.scene(), "start"), screens.awakeBossScreen->startButton);
  EXPECT_EQ(engine::FindButton(level.scene(), "settings"), screens.awakeBossScreen->settingsButton)
      << "the one on screen";
  EXPECT_EQ(screens.mainMenuScreen->settingsButton->gameObject().name(), "settings");
  EXPECT_EQ(screens.gamePlayScreen->restartButton->gameObject().name(), "restart");
  EXPECT_EQ(screens.gameOverScreen->restartButton->gameObject().name(), "restart");
  EXPECT_EQ(screens.gameWinScreen->nextLevelButton->gameObject().name(), "next");
  EXPECT_EQ(screens.settingsScreen->resetProgressButton->gameObject().name(), "reset");

  GameObject* playArea = level.scene().Find("play area");
  ASSERT_NE(playArea, nullptr);
  EXPECT_EQ(playArea->GetComponent<game::MoveController>(), level.manager()._moveController);
  GameObject* runner = level.scene().Find("Player");
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(runner->tag(), "Player");
  EXPECT_EQ(runner->GetComponent<game::Player>(), level.manager()._player);
  EXPECT_NE(runner->GetComponent<game::PlayerMover>(), nullptr);
  GameObject* generator = level.scene().Find("Generator");
  ASSERT_NE(generator, nullptr);
  EXPECT_EQ(generator->GetComponent<game::ItemsGenerator>(), level.manager()._itemsGenerator);
}

TEST(FullSceneTest, TheRunnerCarriesTenKnivesOfTheirOwnAndShowsOnlyTheCurrentOne) {
  FullScene level;
  const std::vector<game::Weapon*>& knives = level.manager()._player->_weaponsList;
  ASSERT_EQ(knives.size(), 10u);
  std::set<std::string> names;
  int shown = 0;
  for (const game::Weapon* knife : knives) {
    names.insert(knife->Name());
    if (knife->gameObject().activeInHierarchy()) ++shown;
  }
  EXPECT_EQ(names.size(), 10u);
  EXPECT_FALSE(names.contains(""));
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(knives.front()->gameObject().activeInHierarchy()) << "nothing saved: the first knife";
  // Each reaches well out from its hub, but never down into the road.
  for (const game::Weapon* knife : knives) {
    EXPECT_GT(Reach(*knife), 0.3f) << knife->Name();
    EXPECT_LT(Reach(*knife), scene::kKnifeHub.y) << knife->Name();
  }
}

TEST(FullSceneTest, TheCameraRigIsTheMainCamera) {
  FullScene level;
  engine::Camera* camera = engine::Camera::main(level.scene());
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->gameObject().tag(), "MainCamera");
  EXPECT_EQ(camera->GetComponent<game::MainCamera>(), level.manager()._cameraController);
}

// The intro's fader keeps it on through its fade-out, or its boss scene would stop halfway and
// the menu never come; touches between the menu's buttons reach the play area and start the run.
TEST(FullSceneTest, ATapOnStartPlaysTheBossSceneThenTheMenuAndATouchStartsTheRun) {
  FullScene level;
  EXPECT_TRUE(level.EveryTouchReachesAButtonOrThePlayArea()) << "on the intro";
  const GameObject& start = level.screens().awakeBossScreen->startButton->gameObject();
  level.Tap(*engine::ScreenCenter(start));
  level.RunFor(0.1);
  EXPECT_EQ(level.boss().animator->currentState(), "Attack");

  level.RunFor(4.5);
  EXPECT_TRUE(FullScene::Shown(*level.screens().mainMenuScreen));
  EXPECT_FALSE(level.screens().awakeBossScreen->gameObject().activeSelf());
  EXPECT_TRUE(level.EveryTouchReachesAButtonOrThePlayArea()) << "on the menu";
  engine::EventSystem::Of(level.scene()).PointerDown(0, level.Centre());
  level.RunFor(1.5);
  EXPECT_TRUE(FullScene::Shown(*level.screens().gamePlayScreen));
  EXPECT_GT(level.manager()._player->transform().position().z, 0) << "the finger is still down";
  EXPECT_TRUE(level.EveryTouchReachesAButtonOrThePlayArea()) << "over the run";
}

// The settings screen's privacy note opens in the browser a third of a second after its click,
// and the game goes on as before: the settings close and the level starts.
TEST(FullSceneTest, ThePrivacyNoteOpensAThirdOfASecondAfterItsClickAndTheGameGoesOn) {
  FullScene level;
  engine::RecordingUrlOpener opener;
  level.application().services().SetUrlOpener(opener);
  const game::ScreensManager& screens = level.screens();
  level.Tap(*engine::ScreenCenter(screens.awakeBossScreen->settingsButton->gameObject()));
  level.RunFor(0.5);
  ASSERT_TRUE(FullScene::Shown(*screens.settingsScreen));
  engine::Button* privacy = engine::FindButton(level.scene(), "privacy");
  ASSERT_NE(privacy, nullptr);
  const std::string url = privacy->GetComponent<game::LinkButton>()->url;
  EXPECT_TRUE(url.starts_with("https://")) << url;

  level.Tap(*engine::ScreenCenter(privacy->gameObject()));
  level.RunFor(0.3);
  EXPECT_TRUE(opener.opened().empty());
  level.RunFor(0.05);
  EXPECT_EQ(opener.opened(), std::vector<std::string>{url});

  level.Tap(*engine::ScreenCenter(screens.settingsScreen->closeButton->gameObject()));
  level.RunFor(0.5);
  EXPECT_FALSE(screens.settingsScreen->gameObject().activeSelf());
  level.Tap(*engine::ScreenCenter(screens.awakeBossScreen->startButton->gameObject()));
  level.RunFor(0.1);
  EXPECT_EQ(level.boss().animator->currentState(), "Attack");
}

// A held button's face sinks into its base and takes its icon down with it; let go, both come
// back up.
TEST(FullSceneTest, AHeldButtonSinksWithItsIconUntilItIsLetGo) {
  FullScene level;
  engine::Button& settings = *level.screens().awakeBossScreen->settingsButton;
  const auto& face = *settings.GetComponent<engine::Image>();
  const engine::RectTransform& icon =
      *settings.transform().GetChild(0).gameObject().GetComponent<engine::RectTransform>();
  const float restY = icon.anchoredPosition().y;
  EXPECT_EQ(face.sprite(), "button");
  engine::EventSystem& events = engine::EventSystem::Of(level.scene());
  const engine::Vector2 pixel = *engine::ScreenCenter(settings.gameObject());
  events.PointerDown(0, pixel);
  level.RunFor(0.05);
  EXPECT_EQ(face.sprite(), "button-pressed");
  EXPECT_LT(icon.anchoredPosition().y, restY - 10);
  events.PointerUp(0, pixel);
  level.RunFor(0.05);
  EXPECT_EQ(face.sprite(), "button");
  EXPECT_FLOAT_EQ(icon.anchoredPosition().y, restY);
}

// A click on any button of the six screens plays the button click on its own source, first of
// all it does, unless sounds are off.
TEST(FullSceneTest, EveryButtonClicksWhileSoundsAreOn) {
  FullScene level;
  const engine::AudioCall click{engine::AudioCall::Kind::Play, "button click", "button-click", 0.4f};
  GameObject& canvas = level.screens().canvas->gameObject();
  const std::vector<engine::Button*> buttons = canvas.GetComponentsInChildren<engine::Button>(true);
  EXPECT_GE(buttons.size(), 12u) << "start, settings twice, restart twice, next and the six of the settings";
  for (const int sounds : {1, 0}) {
    for (const engine::Button* button : buttons) {
      SCOPED_TRACE(button->gameObject().name() + (sounds ? " with sounds on" : " with sounds off"));
      level.store().SetInt("SOUNDS", sounds);
      const std::size_t before = level.audio().calls().size();
      button->onClick.Invoke();
      const std::vector<engine::AudioCall>& calls = level.audio().calls();
      ASSERT_GE(calls.size(), before + sounds);
      if (sounds) {
        EXPECT_EQ(calls[before], click);
      }
      EXPECT_EQ(std::count(calls.begin() + static_cast<std::ptrdiff_t>(before), calls.end(), click), sounds);
    }
  }
}

// The win screen plays its jingle and the loss screen its sting each time they come on, once the
// crash of the wall that ended the run (0.9 s) has rung out; nothing at the load, which hides
// both, nor for a screen hidden again before then.
TEST(FullSceneTest, TheEndScreensPlayTheirSoundsAfterTheyComeOn) {
  struct Case {
    game::UIScreen* (*screen)(const game::ScreensManager&);
    engine::AudioCall sound;
    // How long the screen is on before its sound: the crash, and on the win screen the coins'
    // count after it.
    double quietSeconds;
  };
  const Case cases[] = {
      {[](const game::ScreensManager& s) -> game::UIScreen* { return s.gameWinScreen; },
       {engine::AudioCall::Kind::Play, "sounds", "game-win", 1},
       0.9 + game::WinRewards::kCountUpSeconds},
      {[](const game::ScreensManager& s) -> game::UIScreen* { return s.gameOverScreen; },
       {engine::AudioCall::Kind::Play, "sounds", "game-lost", 0.4f},
       0.9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound.clip);
    FullScene level;
    const auto played = [&] {
      const std::vector<engine::AudioCall>& calls = level.audio().calls();
      return std::count(calls.begin(), calls.end(), c.sound);
    };
    game::UIScreen& screen = *c.screen(level.screens());
    level.RunFor(2);
    EXPECT_EQ(played(), 0) << "at the load";
    screen.Show(true, {});
    level.RunFor(c.quietSeconds - 0.1);
    EXPECT_EQ(played(), 0) << "while the crash rings out";
    level.RunFor(0.2);
    EXPECT_EQ(played(), 1);
    screen.Hide(false, {});
    screen.Show(true, {});
    level.RunFor(0.5);
    screen.Hide(false, {});
    level.RunFor(c.quietSeconds);
    EXPECT_EQ(played(), 1) << "hidden before its sound";
    screen.Show(false, {});
    level.RunFor(c.quietSeconds + 0.1);
    EXPECT_EQ(played(), 2) << "each time it comes on";
  }
}

// Once the crash has rung out, the win screen counts the level's coins up with a coin's chink
// for each step, at most eight, and only then plays its jingle; a level without coins chinks
// nothing.
TEST(FullSceneTest, TheWinScreenChinksItsCoinsUpAfterTheCrashAndThenPlaysItsJingle) {
  const engine::AudioCall chink{engine::AudioCall::Kind::Play, "sounds", "coin", 0.1f};
  const engine::AudioCall jingle{engine::AudioCall::Kind::Play, "sounds", "game-win", 1};
  for (const int coins : {14, 0}) {
    SCOPED_TRACE(std::to_string(coins) + " coins");
    FullScene level;
    level.store().SetInt("SOUNDS", 1);
    level.manager()._combo->AddCoinsCount(coins);
    const game::WinRewards& rewards =
        *level.screens().gameWinScreen->GetComponentInChildren<game::WinRewards>(true);
    const auto played = [&](const engine::AudioCall& sound) {
      const std::vector<engine::AudioCall>& calls = level.audio().calls();
      return std::count(calls.begin(), calls.end(), sound);
    };
    level.screens().gameWinScreen->Show(true, {});
    level.RunFor(0.85);
    EXPECT_EQ(played(chink), 0) << "while the crash rings out";
    EXPECT_EQ(rewards._coinsText->text(), "+0");
    level.RunFor(game::WinRewards::kCountUpSeconds);
    EXPECT_EQ(rewards._coinsText->text(), "+" + std::to_string(coins));
    EXPECT_EQ(played(jingle), 0);
    if (coins > 0) {
      EXPECT_GE(played(chink), 4);
      EXPECT_LE(played(chink), game::WinRewards::kCoinTicks);
    } else {
      EXPECT_EQ(played(chink), 0);
    }
    level.RunFor(0.2);
    EXPECT_EQ(played(jingle), 1);
  }
}

// The camera's centre ray finds the road ahead of the runner, in the menu and during the run (on
// the boss, at the level's start, it meets the boss).
TEST(FullSceneTest, TheCameraCentreRayHitsTheRoadAheadOfTheCamera) {
  FullScene level;
  const game::MainCamera& camera = *level.manager()._cameraController;
  const auto expectRoadAhead = [&](const char* when) {
    const engine::Vector3 hit = camera.Ray();
    EXPECT_NE(hit, engine::Vector3::zero()) << when;
    EXPECT_NEAR(hit.y, 0, 0.05f) << when;
    EXPECT_GT(hit.z, camera.transform().position().z) << when;
  };
  level.Tap(*engine::ScreenCenter(level.screens().awakeBossScreen->startButton->gameObject()));
  level.RunFor(4.5);
  expectRoadAhead("in the menu");
  engine::EventSystem::Of(level.scene()).PointerDown(0, level.Centre());
  level.RunFor(3);
  expectRoadAhead("during the run");
}

// Every button lies on the screen and clear of the other buttons of its screen, whatever the
// shape of the portrait screen.
TEST(FullSceneTest, ButtonsFitAnyPortraitScreen) {
  const struct {
    int width;
    int height;
  } screens[] = {{540, 960}, {1080, 2400}, {1536, 2048}, {720, 1280}};
  for (const auto& size : screens) {
    FullScene level(size.width, size.height);
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const engine::Rect whole{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
    for (const game::UIScreen* screen : level.AllScreens()) {
      const std::vector<engine::Button*> buttons =
          screen->gameObject().GetComponentsInChildren<engine::Button>(true);
      for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::Rect area = buttons[i]->rectTransform()->ScreenRect();
        EXPECT_TRUE(area.xMin() >= whole.xMin() && area.xMax() <= whole.xMax() &&
                    area.yMin() >= whole.yMin() && area.yMax() <= whole.yMax())
            << buttons[i]->gameObject().name();
        for (std::size_t j = i + 1; j < buttons.size(); ++j) {
          EXPECT_FALSE(Overlap(area, buttons[j]->rectTransform()->ScreenRect()))
              << buttons[i]->gameObject().name() << " and " << buttons[j]->gameObject().name();
        }
      }
    }
  }
}
