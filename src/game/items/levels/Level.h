#pragma once

#include <initializer_list>
#include <vector>

#include "game/items/levels/GenItem.h"

namespace game {

// A level's road as an ordered list of rows, front to back. Each layout fills it in its constructor.
class Level {
 public:
  std::vector<GenItem> GenItemsList;

  Level() = default;
  virtual ~Level() = default;

 protected:
  void AppendRepeated(int times, std::initializer_list<GenItem> rows);
  // The finish gate, then the score walls: two-unit gaps, one-unit gaps, back to back; then the boss.
  void AppendFinish(int wideGapWalls, int narrowGapWalls, int solidWalls);
  // Side-lane slalom shared by Level1, Level8 and Level11..Level15.
  void AppendLevel1Body();
  // Right-centre-left sweep shared by Level5 and Level10.
  void AppendLevel5Body();
};

}  // namespace game
