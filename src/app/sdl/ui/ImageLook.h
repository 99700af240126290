#pragma once

#include <string_view>

#include "app/sdl/ui/UiVertex.h"

namespace engine {
class Image;
}

namespace app {

// The shape a sprite name stands for; an unknown name is a plain rectangle.
UiShape ShapeOfSprite(std::string_view sprite);

// The sector a radial fill shows; the whole image for any other kind.
RadialCut RadialCutOf(const engine::Image& image);

}  // namespace app
