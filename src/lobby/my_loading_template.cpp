#include "lobby/my_loading_template.h"

#include <string>

#include "lobby/my_loading.h"
#include "lobby/shell_texts.h"
#include "platform/label.h"
#include "platform/resources.h"
#include "platform/scene.h"
#include "platform/ui_factory.h"
#include "shell/message_dialog_template.h"

namespace pa {
namespace {

constexpr const char* kLoadingBackgroundSheet = "Shell/Sprite/loading_background";  // 1

// Relative to the root, which stands at the centre of the design space.
constexpr Vec2 kLoadingDesign = kPortraitDesign;
constexpr Rect kLoadingTitle{{0, 120}, {440, 130}};
constexpr Rect kLoadingLabel{{0, -200}, {300, 50}};
constexpr int kLoadingTitleFont = 44;
constexpr int kLoadingFont = 28;

}  // namespace

GameObject* BuildMyLoading(Scene& scene) {
  GameObject* root = MakeObject(scene, nullptr, "MyLoading",
                                {{kLoadingDesign.x / 2, kLoadingDesign.y / 2}, kLoadingDesign});
  auto* loading = root->AddComponent<MyLoading>();
  MakeImage(scene, root, "Background", {{0, 0}, kLoadingDesign},
            scene.GetResources().sprites.Load(kLoadingBackgroundSheet));
  // Built before the language is chosen: the title shows both names, and the loading label
  // gets its text from the screen once the language is known.
  MakeLabel(scene, root, "Title", kLoadingTitle,
            std::string(shell_text::kLobbyTitle.zh) + "\n" + shell_text::kLobbyTitle.en,
            kLoadingTitleFont);
  loading->Txt_Loading = MakeLabel(scene, root, "Txt_Loading", kLoadingLabel, "", kLoadingFont);
  loading->Txt_Loading->SetField("Txt_Loading");
  loading->Txt_Loading->Object().SetActive(false);
  return root;
}

void RegisterLoadingResources(Resources& resources) {
  resources.sprites.Register(kLoadingBackgroundSheet, 1);
  resources.templates.AddScreen(std::string(MyLoading::kTemplatePath), BuildMyLoading);
}

}  // namespace pa
