#pragma once

#include <iosfwd>
#include <string>

#include "engine/platform/UrlOpener.h"

namespace app {

// Opens links in the system's browser (a new tab, in the page); a link that cannot be opened is
// told on diagnostics.
class SdlUrlOpener final : public engine::UrlOpener {
 public:
  explicit SdlUrlOpener(std::ostream& diagnostics) : diagnostics_(&diagnostics) {}
  void Open(const std::string& url) override;

 private:
  std::ostream* diagnostics_;
};

}  // namespace app
