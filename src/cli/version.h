#pragma once

#include <string>

namespace pa::cli {

// "pocket-arcade VERSION (commit COMMIT)": the project's version and the commit it was built
// from, as the build found them.
std::string VersionText();

}  // namespace pa::cli
