/*
 * Checks scene behaviour by recording what happens and comparing the record: the order of
 * component hooks, world pose across a change of parent, held scene loads, coroutines and event
 * listeners. Witness components write their hooks and routine steps into one list owned by the
 * fixture. Take empties that list, so an expectation covers what happened since the last Take.
 * Tests move time by hand with Step and RunFor, and effects such as destruction show only after a
 * step.
 */
#include "module/core/singleton.h"
#include "support/world_test.h"

namespace {

using testing::ElementsAre;
using Notes = std::vector<std::string>;

struct Witness : Component {
    Witness(Notes& notes, std::string name, int order = 0)
        : notes(notes), name(std::move(name)), order(order) {}

    int ExecutionOrder() const override { return order; }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void Note(const std::string& text) { notes.push_back(name + " " + text); }

    Routine Inner() {
        co_await Seconds(1);
        Note("waited");
    }

    // Chains three kinds of wait, one second each: a nested routine, a tween and a callback.
    // Started at 0, it notes "waited" at 1, "moved" at 2 and "called" at 3.
    Routine Story() {
        Note("began");
        co_await Inner();
        co_await Tweens::MoveX(GetNode(), 1, 1);
        Note("moved");
        const Signal called;
        Tweens::Delay(1, called);
        co_await called;
        Note("called");
    }

    // A reference, so the list must outlive the component, whose last hook still writes to it.
    Notes& notes;
    std::string name;
    int order;
};

struct Manager : Vorla::Module::Core::PersistentSingleton<Manager> {};

struct NotesFixture {
    Notes notes;
    Notes Take() { return std::exchange(notes, {}); }
};

// NotesFixture comes first among the bases, so it is built before WorldTest and destroyed after
// it. Hooks that run while the world is torn down still find the list alive.
class SceneTest : protected NotesFixture, public WorldTest {};

TEST_F(SceneTest, HooksRunInOrderOnceTheSceneIsBuilt) {
    Stage([&] {
        Node::Create("a")->Add<Witness>(notes, "a");
        Node::Create("b")->Add<Witness>(notes, "b", -1);
        Node* hidden = Node::Create("hidden");
        hidden->Add<Witness>(notes, "hidden");
        // Switched off while the scene is still being built, so this node gets no hook until it is
        // activated below.
        hidden->SetActive(false);
        notes.push_back("built");
    });
    // Each hook runs for both components before the next hook begins. Within a round b goes first,
    // because its order -1 is lower than a's 0, although it was created later.
    EXPECT_THAT(Take(),
                ElementsAre("built", "b awake", "a awake", "b enable", "a enable", "b start", "a start"));

    const Ref<Node> hidden = Node::Top()->Find("hidden");
    hidden->SetActive(true);
    hidden->Destroy();
    EXPECT_THAT(Take(), ElementsAre("hidden awake", "hidden enable"));
    // Destroy only marks the node. In the next step it still gets its Start, then is disabled and
    // destroyed.
    Step();
    EXPECT_THAT(Take(), ElementsAre("hidden start", "hidden disable", "hidden destroy"));
    EXPECT_FALSE(hidden);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnderAMirroredParent) {
    Node* parent = Node::Create("parent", nullptr, {1, 2});
    parent->SetLocalScale({-2, 2});
    parent->SetLocalRotation(30);
    Node* child = Node::Create("child", nullptr, {3, -1});
    child->SetLocalRotation(45);
    // The point lies off both axes of the child, so a wrong rotation or a lost mirroring would
    // move it.
    const Vec2 tip = child->ToWorld({1, 0.5f});
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->ToWorld({1, 0.5f}), tip), 1e-4);
}

TEST_F(SceneTest, AHeldLoadWaitsAndPersistentManagersOutliveIt) {
    const Ref<Node> old = Node::Create("old");
    const Ref<Manager> manager = Manager::Instance();
    Ref<Manager> second;
    Use<Scenes>().Add("next", [&] { second = Node::Create("second")->Add<Manager>(); });
    const auto load = Use<Scenes>().Load("next");
    load->allowActivation = false;
    Step(5);
    // While activation is held, progress stops at 0.9 and the old scene stays alive, however many
    // steps pass.
    EXPECT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(old);

    load->allowActivation = true;
    Step();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(old);
    // The new scene brings its own Manager, but one already lives on from before the load, so the
    // newcomer is removed and Instance keeps returning the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance(), manager.Get());
    EXPECT_EQ(manager->GetNode()->Name(), "Manager");
}

TEST_F(SceneTest, RoutinesWaitForTimeTweensAndCallbacksAndEndWithTheirNode) {
    auto* a = Node::Create("a")->Add<Witness>(notes, "a");
    auto* b = Node::Create("b")->Add<Witness>(notes, "b");
    Step();
    Take();
    const RoutineHandle first = a->StartRoutine(a->Story());
    b->StartRoutine(b->Story());
    // No step has run yet: StartRoutine runs the body up to its first wait before it returns.
    EXPECT_THAT(Take(), ElementsAre("a began", "b began"));
    // Deactivating ends b's routine for good, and activating again does not resume it, so only a's
    // notes follow.
    b->GetNode()->SetActive(false);
    b->GetNode()->SetActive(true);
    Take();
    RunFor(2);
    EXPECT_THAT(Take(), ElementsAre("a waited", "a moved"));
    RunFor(1);
    EXPECT_THAT(Take(), ElementsAre("a called"));
    EXPECT_FALSE(first.IsRunning());
}

TEST_F(SceneTest, EventsRunWiredListenersFirstAndMayChangeWhileRunning) {
    Event<int> event;
    auto* witness = Node::Create("w")->Add<Witness>(notes, "w");
    Take();
    event.Add(Bind([&] {
        notes.push_back("added");
        event.RemoveAllListeners();
    }));
    event.Add(Bind([&] { notes.push_back("removed meanwhile"); }));
    // Wired last, yet it runs ahead of the listeners given to Add. RemoveAllListeners leaves it in
    // place, which is why the second Invoke still notes "2".
    event.Wire(witness->Bind([&](int value) { notes.push_back(std::to_string(value)); }));
    event.Invoke(1);
    event.Invoke(2);
    EXPECT_THAT(Take(), ElementsAre("1", "added", "2"));

    witness->Destroy();
    Step();
    Take();
    // The wired listener was bound through the witness, so it falls silent once that component is
    // gone.
    event.Invoke(3);
    EXPECT_TRUE(notes.empty());
}

}  // namespace
