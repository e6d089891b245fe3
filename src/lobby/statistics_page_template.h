#pragma once

namespace pa {

class GameObject;
struct Resources;
class Scene;

// The statistics page: its figures, Back and Reset, and its message dialog.
GameObject* BuildStatisticsPage(Scene& scene);
// The page's template and the dialog mode whose GO clears the figures.
void RegisterStatisticsResources(Resources& resources);

}  // namespace pa
