#pragma once

namespace pa {

struct Resources;

// The history page's template.
void RegisterHistoryResources(Resources& resources);

}  // namespace pa
