/*
 * Checks how a scene builds objects from templates registered under a path. Registering only
 * stores a function; Instantiate finds it by path, runs it and holds back the creation hooks until
 * the outermost template is complete. The fixture registers a screen that instantiates a part
 * inside itself, so nesting is covered as well.
 */
#include "platform/template_registry.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/hook_recorder.h"
#include "platform/label.h"
#include "platform/log.h"
#include "platform/scene.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::HookRecorder;

// A screen controller that uses a wired field in its creation hook, as the lobby shows the
// balance when it is created.
class WiredScreen final : public Component {
 public:
  std::string_view TypeName() const override { return "WiredScreen"; }
  // Records what the hook could see: the label's text if the field was set by then, otherwise a
  // marker.
  void OnCreated() override { shown = Txt_MyCoin ? Txt_MyCoin->Text() : "(not wired)"; }
  Label* Txt_MyCoin = nullptr;
  std::string shown;
};

class Templates : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& templates = scene_.GetResources().templates;
    templates.AddScreen("Prefabs/Wired", [](Scene& scene) {
      GameObject* root = scene.CreateObject("Wired");
      auto* screen = root->AddComponent<WiredScreen>();
      // The field is set only after AddComponent has returned. A hook run inside AddComponent
      // would still find it null.
      screen->Txt_MyCoin = scene.CreateObject("coin", root)->AddComponent<Label>("1000");
      scene.Instantiate("Prefabs/Part", root);
      return root;
    });
    templates.AddPart("Prefabs/Part", [this](Scene& scene) {
      GameObject* root = scene.CreateObject("Part");
      root->AddComponent<HookRecorder>(journal_, "part");
      return root;
    });
  }

  std::vector<std::string> journal_;  // outlives the scene, whose shutdown still writes
  Scene scene_;
};

TEST_F(Templates, CreationHooksRunOnceTheWholeTemplateIsWired) {
  GameObject* root = scene_.Instantiate("Prefabs/Wired");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->GetComponent<WiredScreen>()->shown, "1000");
  // A single line shows that the nested part's hook was neither lost nor run again by the outer
  // Instantiate.
  EXPECT_THAT(journal_, ElementsAre("part:created"));
  ASSERT_EQ(root->Children().size(), 2u);
  EXPECT_EQ(root->Children()[1]->Name(), "Part");
}

TEST_F(Templates, AScreenBecomesTheCurrentScreenAndAPartDoesNot) {
  EXPECT_EQ(scene_.CurrentScreen(), nullptr);
  GameObject* screen = scene_.Instantiate("Prefabs/Wired");
  EXPECT_EQ(scene_.CurrentScreen(), screen);
  GameObject* part = scene_.Instantiate("Prefabs/Part", screen);
  EXPECT_EQ(part->Parent(), screen);
  EXPECT_EQ(scene_.CurrentScreen(), screen);
  scene_.Destroy(screen);
  // The current screen is cleared at once, without waiting for a frame to finish the destruction.
  EXPECT_EQ(scene_.CurrentScreen(), nullptr);
}

TEST_F(Templates, AMissingPathLogsAnErrorAndGivesNull) {
  Log::StartCapture();
  EXPECT_EQ(scene_.Instantiate("Prefabs/Nothing"), nullptr);
  const auto lines = Log::Captured();
  Log::StopCapture();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, LogLevel::Error);
  EXPECT_THAT(lines[0].text, HasSubstr("Prefabs/Nothing"));
  EXPECT_TRUE(scene_.DrawOrder().empty());
  // A frame must still run normally after the failed call.
  scene_.RunFrame();
}

TEST_F(Templates, ASecondRegistrationUnderOnePathIsRefused) {
  Log::StartCapture();
  scene_.GetResources().templates.AddPart(
      "Prefabs/Part", [](Scene& scene) { return scene.CreateObject("Impostor"); });
  EXPECT_EQ(Log::CapturedTexts().size(), 1u);
  Log::StopCapture();
  // The first registration stays in force, so the object is not named "Impostor".
  EXPECT_EQ(scene_.Instantiate("Prefabs/Part")->Name(), "Part");
}

}  // namespace
}  // namespace pa
