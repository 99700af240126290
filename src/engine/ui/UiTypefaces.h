#pragma once

#include <filesystem>

#include "engine/ui/FontMetrics.h"

namespace engine {

// The metrics of the UI's two faces, regular and bold.
class UiTypefaces {
 public:
  // Throws std::runtime_error naming a font file that cannot be read.
  UiTypefaces(const std::filesystem::path& regular, const std::filesystem::path& bold)
      : regular_(regular), bold_(bold) {}

  const FontMetrics& Of(bool bold) const { return bold ? bold_ : regular_; }

 private:
  FontMetrics regular_;
  FontMetrics bold_;
};

}  // namespace engine
