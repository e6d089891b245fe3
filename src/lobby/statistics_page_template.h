#pragma once

#include <vector>

#include "shell/play_statistics.h"

namespace pa {

class GameObject;
struct Resources;
class Scene;

// The statistics page: the figures of each of the run's machines, Back, History and Reset,
// and its message dialog.
GameObject* BuildStatisticsPage(Scene& scene);
// The page's template and the dialog mode whose GO clears the figures of these machines.
void RegisterStatisticsResources(Resources& resources, std::vector<const StatisticsKeys*> machines);

}  // namespace pa
