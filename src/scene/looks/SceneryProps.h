#pragma once

#include "scene/looks/LookParts.h"

namespace scene {

// The pieces the sceneries are dressed with, each built standing on y = 0 of its group; an index
// picks among a few kinds so that neighbours differ.

// A plate, a cup, cutlery, shakers, a jam jar, a rolling pin, a placemat or a cutting board.
void Tableware(const Parts& prop, int index);

// Two long rails on posts along z from one end to the other, at x of the fence's group.
void Fence(const Parts& fence, float fromZ, float toZ);
// A round leafy tree or a pine.
void Tree(const Parts& prop, int index);
void HayOrPumpkins(const Parts& prop, int index);
void Barn(const Parts& prop);

void Palm(const Parts& prop, int index);
// A parasol with a towel, or a beach ball.
void Parasol(const Parts& prop, int index);
// A buoy or a rock out in the sea, which lies a little below the ground.
void Buoy(const Parts& prop, int index);

}  // namespace scene
