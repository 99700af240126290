#pragma once

#include <string>

namespace app {

// The text of a script file: a regular file of at most 16 MB. Throws ScriptError "FILE: what is
// wrong" for anything else (a folder, a device, a pipe, a file it cannot read), without waiting
// on a pipe or reading a device without end.
std::string ReadScriptFile(const std::string& path);

}  // namespace app
