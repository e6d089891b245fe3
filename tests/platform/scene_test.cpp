/*
 * Pins down the order in which a scene calls component hooks and what its objects look like while
 * they are being created, moved and destroyed. Hook recorders append "tag:hook" lines to a shared
 * journal, and a test drives the scene with RunFrame and then takes the journal to compare it line
 * by line. Destruction has two stages: lookups and frame hooks stop at once, while the destroyed
 * hook waits for the end of the frame. The later tests need no journal and look at lookup by name,
 * parent links, positions and draw order directly.
 */
#include "platform/scene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/hook_recorder.h"

namespace pa {
namespace {

using ::testing::ElementsAre;
using testing::HookRecorder;
using ::testing::IsEmpty;

class SceneHooks : public ::testing::Test {
 protected:
  HookRecorder* Record(GameObject* object, const std::string& tag) {
    return object->AddComponent<HookRecorder>(journal_, tag);
  }
  // Returns the lines written so far and leaves the journal empty, so each expectation covers only
  // what happened since the previous Take.
  std::vector<std::string> Take() { return std::exchange(journal_, {}); }

  std::vector<std::string> journal_;  // outlives the scene, whose shutdown still writes
  Scene scene_;
};

TEST_F(SceneHooks, CreatedAtOnceFirstEnabledBeforeTheFirstFrameThenEveryFrameInAddedOrder) {
  GameObject* a = scene_.CreateObject("a");
  GameObject* b = scene_.CreateObject("b");
  // B is added before A although object a was made first, so the expected lines tell the order of
  // adding components from the order of creating objects.
  Record(b, "B");
  Record(a, "A");
  EXPECT_THAT(Take(), ElementsAre("B:created", "A:created"));
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("B:first", "A:first", "B:frame", "A:frame"));
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("B:frame", "A:frame"));
  EXPECT_EQ(scene_.FrameCount(), 2);
}

TEST_F(SceneHooks, InactiveInHierarchyGetsNoFrameHooksUntilEveryParentIsActive) {
  GameObject* parent = scene_.CreateObject("parent");
  GameObject* child = scene_.CreateObject("child", parent);
  Record(child, "C");
  // Drops the "created" line, so that the next Take shows only what the frames wrote.
  Take();
  parent->SetActive(false);
  EXPECT_TRUE(child->ActiveSelf());
  EXPECT_FALSE(child->ActiveInHierarchy());
  scene_.RunFrame();
  EXPECT_THAT(Take(), IsEmpty());
  parent->SetActive(true);
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("C:first", "C:frame"));
  child->SetActive(false);
  scene_.RunFrame();
  child->SetActive(true);
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("C:frame"));  // first-enabled only once
}

TEST_F(SceneHooks, DestroyDuringAFrameStopsHooksAtOnceAndEndsTheObjectAtTheEndOfTheFrame) {
  GameObject* killer = scene_.CreateObject("killer");
  GameObject* victim = scene_.CreateObject("victim");
  HookRecorder* k = Record(killer, "K");
  Record(victim, "V");
  Record(scene_.CreateObject("last"), "L");
  scene_.RunFrame();
  Take();
  // The id is copied now because the callback looks it up after the victim has been destroyed.
  const auto victim_id = victim->Id();
  // K runs before V in the frame, so V loses its hook in this very frame, while L, further down
  // the list, still gets its own.
  k->on_frame = [&] {
    scene_.Destroy(victim);
    EXPECT_EQ(scene_.Find("victim"), nullptr);
    EXPECT_EQ(scene_.FindById(victim_id), nullptr);
  };
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("K:frame", "L:frame", "V:destroyed"));
  // The victim is gone after the last frame, so the callback must not run again with the old
  // pointer.
  k->on_frame = nullptr;
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("K:frame", "L:frame"));
}

TEST_F(SceneHooks, DestroyingAParentDestroysItsChildren) {
  GameObject* parent = scene_.CreateObject("parent");
  GameObject* child = scene_.CreateObject("child", parent);
  GameObject* grandchild = scene_.CreateObject("grandchild", child);
  Record(parent, "P");
  Record(grandchild, "G");
  Record(scene_.CreateObject("other"), "O");
  scene_.RunFrame();
  Take();
  scene_.Destroy(parent);
  // The mark reaches the grandchild at once, through a child that has no component of its own;
  // only the destroyed hooks wait for the frame's end.
  EXPECT_TRUE(grandchild->IsDestroyed());
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("O:frame", "P:destroyed", "G:destroyed"));
  EXPECT_EQ(scene_.Find("grandchild"), nullptr);
  ASSERT_EQ(scene_.DrawOrder().size(), 1u);
  EXPECT_EQ(scene_.DrawOrder()[0]->Name(), "other");
}

TEST_F(SceneHooks, ObjectsMadeDuringAFrameStartInTheNextFrame) {
  HookRecorder* maker = Record(scene_.CreateObject("maker"), "M");
  scene_.RunFrame();
  Take();
  maker->on_frame = [&] {
    Record(scene_.CreateObject("new"), "N");
    maker->on_frame = nullptr;
  };
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("M:frame", "N:created"));
  scene_.RunFrame();
  // N's first hook comes before M's frame hook although M is older: new components are all started
  // before the frame hooks begin.
  EXPECT_THAT(Take(), ElementsAre("N:first", "M:frame", "N:frame"));
}

TEST_F(SceneHooks, ADestroyHookMayDestroyMoreInTheSameEndOfFrame) {
  HookRecorder* first = Record(scene_.CreateObject("first"), "F");
  GameObject* second = scene_.CreateObject("second");
  Record(second, "S");
  first->on_destroyed = [&] { scene_.Destroy(second); };
  // Destroyed between frames and before its first one, F gets neither a first nor a frame hook,
  // only the destroyed hook at the end of the next frame.
  scene_.Destroy(&first->Object());
  scene_.RunFrame();
  // S is still alive during the frame and runs its hooks; F's destroyed hook then marks it, and it
  // ends in the same pass instead of a frame later.
  EXPECT_THAT(Take(), ElementsAre("F:created", "S:created", "S:first", "S:frame", "F:destroyed",
                                  "S:destroyed"));
  EXPECT_THAT(scene_.DrawOrder(), IsEmpty());
}

TEST_F(SceneHooks, AComponentCanBeDestroyedAloneAndLookupSkipsItAtOnce) {
  GameObject* object = scene_.CreateObject("object");
  HookRecorder* doomed = Record(object, "D");
  Record(object, "K");
  scene_.RunFrame();
  Take();
  scene_.Destroy(doomed);
  // The pointer may still be read here, since the component stays in memory until the end of the
  // next frame.
  EXPECT_TRUE(doomed->IsDestroyed());
  EXPECT_NE(object->GetComponent<HookRecorder>(), doomed);
  // The list already leaves out the doomed component, so one of the two remains before a frame has
  // run.
  EXPECT_EQ(object->Components().size(), 1u);
  scene_.RunFrame();
  EXPECT_THAT(Take(), ElementsAre("K:frame", "D:destroyed"));
  EXPECT_EQ(scene_.Find("object"), object);
}

TEST_F(SceneHooks, ShuttingTheSceneDownEndsEveryComponent) {
  std::vector<std::string> journal;
  {
    // The inner block ends the scene before the journal is compared, so the destroyed line comes
    // from the scene's own shutdown.
    Scene scene;
    scene.CreateObject("a")->AddComponent<HookRecorder>(journal, "A");
    scene.RunFrame();
  }
  EXPECT_THAT(journal, ElementsAre("A:created", "A:first", "A:frame", "A:destroyed"));
}

TEST(SceneFind, FindsTheFirstActiveObjectOfThatName) {
  Scene scene;
  GameObject* hidden_parent = scene.CreateObject("panel");
  scene.CreateObject("Light_00 (3)", hidden_parent);
  hidden_parent->SetActive(false);
  // The object itself is active, but its parent is not, and Find goes by the state of the whole
  // hierarchy.
  EXPECT_EQ(scene.Find("Light_00 (3)"), nullptr);
  GameObject* shown = scene.CreateObject("Light_00 (3)");
  EXPECT_EQ(scene.Find("Light_00 (3)"), shown);
  hidden_parent->SetActive(true);
  EXPECT_NE(scene.Find("Light_00 (3)"), shown);  // the one made first
  EXPECT_EQ(scene.Find("nothing"), nullptr);
}

TEST(SceneHierarchy, ReparentingKeepsTheLocalPositionAndRefusesLoops) {
  Scene scene;
  GameObject* ring = scene.CreateObject("ring");
  ring->SetLocalPosition({100, 200});
  GameObject* lamp = scene.CreateObject("lamp", ring);
  lamp->SetLocalPosition({10, -20});
  GameObject* light = scene.CreateObject("light");
  light->SetLocalPosition(lamp->LocalPosition());
  ASSERT_TRUE(light->SetParent(lamp->Parent()));
  // Parent and local positions add up: 100 + 10 = 110 and 200 - 20 = 180.
  EXPECT_EQ(light->WorldPosition(), (Vec2{110, 180}));
  EXPECT_THAT(ring->Children(), ElementsAre(lamp, light));

  // The lamp is the ring's child, so this would close a loop. A refused call returns false and
  // leaves the parent as it was.
  EXPECT_FALSE(ring->SetParent(lamp));
  EXPECT_FALSE(ring->SetParent(ring));
  EXPECT_EQ(ring->Parent(), nullptr);

  ASSERT_TRUE(light->SetParent(nullptr));
  // Without a parent the unchanged local position is the world position, so the light jumps from
  // (110, 180) to (10, -20).
  EXPECT_EQ(light->WorldPosition(), (Vec2{10, -20}));
  EXPECT_THAT(ring->Children(), ElementsAre(lamp));
}

TEST(SceneHierarchy, AnObjectPutUnderADestroyedParentIsDestroyedWithIt) {
  Scene scene;
  GameObject* old_screen = scene.CreateObject("old");
  scene.Destroy(old_screen);
  // The destroyed parent exists until the end of the frame and can still be named here; the new
  // object takes over its mark and goes with it.
  GameObject* late = scene.CreateObject("late", old_screen);
  EXPECT_TRUE(late->IsDestroyed());
  scene.RunFrame();
  EXPECT_THAT(scene.DrawOrder(), IsEmpty());
}

TEST(SceneHierarchy, DrawOrderListsParentsBeforeChildrenInPlacingOrder) {
  Scene scene;
  GameObject* a = scene.CreateObject("a");
  GameObject* b = scene.CreateObject("b");
  GameObject* a1 = scene.CreateObject("a1", a);
  GameObject* b1 = scene.CreateObject("b1", b);
  GameObject* a2 = scene.CreateObject("a2", a);
  // The list goes depth first: a2 was made after b and b1 but comes before them, because it
  // belongs to a.
  EXPECT_THAT(scene.DrawOrder(), ElementsAre(a, a1, a2, b, b1));
  a->SetParent(b);  // moves to the end: drawn last
  // a goes behind b1 among the children of b and takes its own children along in their old order.
  EXPECT_THAT(scene.DrawOrder(), ElementsAre(b, b1, a, a1, a2));
}

}  // namespace
}  // namespace pa
