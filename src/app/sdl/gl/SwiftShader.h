#pragma once

namespace app {

// Whether the current context draws through SwiftShader, the software renderer Chromium falls
// back on where it has no GPU (or none it trusts).
bool IsSwiftShader();

}  // namespace app
