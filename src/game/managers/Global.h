#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/Event.h"

namespace game {

class CurveAnimManager;
class GameManager;
class MusicsManager;
class PrefabsManager;
class ScreensManager;
class SoundsManager;
class VibrationsManager;

// The managers of the loaded scene, reachable from every part of the game without a search.
// Each manager writes its slot when it is created, so a new scene's managers replace those of
// the scene before; a slot is valid only while its scene is loaded. The other members live for
// the whole run.
class Global {
 public:
  Global() = delete;

  static inline GameManager* gameManager = nullptr;
  static inline ScreensManager* screensManager = nullptr;
  static inline PrefabsManager* prefabsManager = nullptr;
  static inline SoundsManager* soundsManager = nullptr;
  static inline VibrationsManager* vibrationsManager = nullptr;
  static inline MusicsManager* musicsManager = nullptr;
  static inline CurveAnimManager* curveAnimManager = nullptr;
  static inline engine::Event<> safeAreaEvents;
  static inline std::int32_t adsCount = 0;

  // The platform this build is made for.
  static std::string_view GetPlatform();
};

}  // namespace game
