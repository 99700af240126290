#pragma once

namespace app {

// Whether the current context draws through SwiftShader, the software renderer Chromium falls
// back on where it has no GPU (or none it trusts). Each platform's folder defines it.
bool IsSwiftShader();

}  // namespace app
