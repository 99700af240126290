#pragma once

#include <string>
#include <string_view>

namespace app {

class GlProgram;

// A fragment shader body that calls Fogged(colour, fromEye), made whole.
std::string FoggedFragmentSource(std::string_view body);
// The fog's colour and distances, for a program in use built from FoggedFragmentSource.
void SetFogUniforms(GlProgram& program);

}  // namespace app
