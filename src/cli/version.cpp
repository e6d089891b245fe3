#include "cli/version.h"

namespace pa::cli {

// PA_VERSION and PA_COMMIT are set by the build (cmake/build_info.cmake).
std::string VersionText() {
  return std::string("pocket-arcade ") + PA_VERSION + " (commit " + PA_COMMIT + ")";
}

}  // namespace pa::cli
