#pragma once

#include <iosfwd>

namespace engine {
class Scene;
}

namespace app {

// Writes a built level scene as JSON: its layout, look and environment, the finish and the
// boss, every placed item in placement order, every wall, the road and the totals. The numbers
// are those the game holds, so a level designer can check a layout against its rules.
void WriteLevelDump(engine::Scene& scene, int level, std::ostream& out);

}  // namespace app
