#pragma once

namespace engine {
class Scene;
}
namespace game {
class MainCamera;
}

namespace scene {

// The game's one camera, "Main Camera" tagged "MainCamera": the engine camera with the game's
// rig (MainCamera, its orbit and its shake) on the same object. It stands at the run's pose
// behind the runner; the game manager moves it to the boss as the level is built.
game::MainCamera& BuildCameraRig(engine::Scene& scene);

}  // namespace scene
