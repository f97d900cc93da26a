/*
 * Plays a small activity through StageManager and checks the order of its steps, the fades between
 * stages, touch blocking, ads, the back key and the place it starts from. Open builds the
 * activity: steps[0] and steps[1] wait in stage 0, steps[2] in stage 1, and stage 2 has no steps.
 * A test ends a waiting step with Finish and lets time pass with RunFor, since stage changes
 * happen within timed fades. Several exact times below therefore lie just before or just after a
 * point of a fade.
 */
#include "engine/audio/audio.h"
#include "engine/storage/preferences.h"
#include "framework/toolbox/ui_setter.h"
#include "module/screen_effect/loading_sprite.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "shell/popup/popup_manager.h"
#include "support/stage_test.h"
#include "support/web_service.h"

using testing::ElementsAre;
using Vorla::Module::Popup::PopupManager;
using Vorla::Module::ScreenEffect::ScreenEffectManager;

namespace {

// Begin never reports the step done, so it runs until the test calls Finish.
class WaitingStep : public BaseLifeCycle {
public:
    void Finish() { Done(); }

    std::string skin;
    int begun = 0;

protected:
    void Begin() override {
        ++begun;
        // A step on a plain stage has no baby to ask and returns here, with its skin empty and
        // without a guide.
        if (!GetNode()->Parent()->Get<CommonBabyStage>()) return;
        skin = Baby()->Skin();
        GuideTo(GetNode());
    }
};

class PlayingStage : public CommonStage {};

/// Three stages: two steps with the baby, one plain step, and one that plays by itself.
class StageManagerTest : public StageTest {
protected:
    // adjust runs last, when the stages and steps exist but none has begun, so it can still change
    // the order, the baby or the starting stage.
    void Open(const std::function<void()>& adjust = [] {}) {
        // The back key and the end of the game lead to the lobby, so that scene must be known.
        Use<Scenes>().Add(TendraGameData::Lobby, [] { AddFittedCamera(); });
        Stage([this, adjust] {
            manager = AddStageManager("common", "");
            AddBackButton(manager);
            auto* withBaby = AddStage<CommonBabyStage>(manager, "milk/");
            withBaby->baby = AddChosenBaby(withBaby->GetNode(), "cast/baby", Vec2(0), 0);
            // The list is evaluated from left to right, and its last entry creates stage 1 as it
            // goes. The playing stage is added after it and so becomes stage 2.
            steps = {AddStep<WaitingStep>(withBaby), AddStep<WaitingStep>(withBaby),
                     AddStep<WaitingStep>(AddStage<CommonStage>(manager))};
            AddStage<PlayingStage>(manager);
            adjust();
        });
    }

    static bool IsBlocked() { return ScreenEffectManager::Instance()->IsBlocking(); }

    Ref<StageManager> manager;
    std::vector<Ref<WaitingStep>> steps;
};

TEST_F(StageManagerTest, RunsStepsInOrderAndChangesStageAtFullWhite) {
    Open();
    EXPECT_EQ(StageAni("joy"), "milk/joy");
    // Long enough for the guide to have begun changing the node's size, so that finishing the step
    // has something to rewind.
    RunFor(kGuideDelay + 0.1f);
    steps[0]->Finish();
    EXPECT_EQ(BaseLifeCycle::Running(), steps[1]);
    EXPECT_FALSE(steps[0]->GetNode()->ActiveSelf());
    EXPECT_THAT(steps[0]->GetNode()->LocalScale(), IsAt(1, 1)) << "its guide was rewound";

    steps[1]->Finish();
    // At 0.7 seconds the old stage is still in place and touches are blocked; by 0.85 the next
    // stage's step runs and touches are free.
    RunFor(0.7f);
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(manager->stage, 0);
    RunFor(0.15f);
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(BaseLifeCycle::Running(), steps[2]);

    steps[2]->Finish();
    RunFor(1);
    // A stage without steps is reported under its own class name, after the three steps.
    EXPECT_THAT(reports.Values("step", "name"),
                ElementsAre("WaitingStep", "WaitingStep", "WaitingStep", "PlayingStage"));
}

TEST_F(StageManagerTest, AStepReportsDoneOnceAndMayStandTwiceInItsStage) {
    Open([this] {
        auto* stage = manager->stages[0]->Get<CommonBabyStage>();
        // The same node stands first and last. Switching off the steps that wait must not switch
        // off the one that is running.
        stage->objects = {stage->objects[0], stage->objects[1], stage->objects[0]};
    });
    EXPECT_TRUE(steps[0]->GetNode()->ActiveSelf()) << "its second place does not switch it off";
    steps[0]->Finish();
    steps[0]->Finish();
    EXPECT_EQ(BaseLifeCycle::Running(), steps[1]) << "a second report of the same run counts for nothing";
    steps[1]->Finish();
    EXPECT_EQ(BaseLifeCycle::Running(), steps[0]);
    EXPECT_TRUE(steps[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(steps[1]->GetNode()->ActiveSelf());
    EXPECT_EQ(steps[0]->begun, 2);
    // The second run may report done again, and as it is the last place in the list, the next
    // stage follows.
    steps[0]->Finish();
    RunFor(1);
    EXPECT_EQ(BaseLifeCycle::Running(), steps[2]);
}

TEST_F(StageManagerTest, TheFirstBabyPlaysWhenNoneWasChosenUnlessTheSceneNamesOne) {
    Open();
    EXPECT_EQ(steps[0]->skin, "tumo");
    // The index set on the manager counts here, though no baby has been chosen in this test
    // either.
    Open([this] { manager->babyIndex = 3; });
    EXPECT_EQ(steps[0]->skin, "zuo");
}

TEST_F(StageManagerTest, AStageOutsideTheListIsRefused) {
    Open([this] { manager->stage = 2; });
    // Three stages have the indexes 0 to 2, so 3 is the first past the end. Together with the skip
    // from the last stage it logs one error, and stage 2 stays on show.
    manager->SetStage(3);
    manager->SkipButton();
    RunFor(1);
    EXPECT_THAT(reports.Logged("error"), ElementsAre("index error! 3   3"));
    EXPECT_TRUE(manager->stages[2]->ActiveSelf());
    EXPECT_FALSE(manager->stages[0]->ActiveSelf());
}

TEST_F(StageManagerTest, SkippingKillsWhatTheStageHadPlanned) {
    Open();
    // Due in half a second, well within the time run below, so its silence shows that the skip
    // ended it.
    DelayCallback(0.5f, Note("planned"));
    manager->SkipButton();
    RunFor(1);
    EXPECT_EQ(manager->stage, 1);
    EXPECT_TRUE(notes.empty());
}

TEST_F(StageManagerTest, AnAdFadeKeepsTouchesBlockedUntilItIsClear) {
    Open();
    manager->SetAdStageWithFade(1, Note("clear"));
    RunFor(1.7f);
    // The stage has already changed at 1.7 seconds, but the veil is still lifting. Touches come
    // back, and the callback is made, before 1.9.
    EXPECT_EQ(manager->stage, 1);
    EXPECT_TRUE(IsBlocked() && notes.empty());
    RunFor(0.2f);
    EXPECT_FALSE(IsBlocked() || notes.empty());
    EXPECT_EQ(Use<Audio>().MasterVolume(), 1);
}

TEST_F(StageManagerTest, WithoutANetworkTheStagesChangeAndTheEndEarnsItsPoint) {
    Use<Settings>().Set("network_reachable", "false");
    Open();
    // No ad is switched on yet, so this change needs no answer from the player.
    manager->SetAdStageWithFade(1);
    RunFor(3);
    EXPECT_EQ(manager->stage, 1);

    // An ad that is due gives way to a word; the back key answers it, and the stage changes all the same.
    WebService::SwitchInterstitialsOn(0);
    manager->SetAdStageWithFade(2);
    RunFor(3);
    // Three seconds are enough for a change, yet the stage stays at 1 until the word is answered.
    EXPECT_EQ(manager->stage, 1);
    EXPECT_EQ(PopupManager::Instance()->ActiveCount(), 1);
    PressBack();
    RunFor(3);
    EXPECT_EQ(manager->stage, 2);
    EXPECT_FALSE(IsBlocked());

    TendraGameData::Instance()->BeginVisit({TendraGameData::kNone, 0, true});
    // Complete returns a function; the second pair of brackets runs it.
    manager->Complete()();
    RunFor(3);
    Click(CenterOfControl("Confirm"));
    RunFor(5);
    EXPECT_EQ(Use<Scenes>().Current(), "05.Lobby");
    EXPECT_EQ(PopupManager::Instance()->ActiveCount(), 0);
    EXPECT_EQ(Use<Preferences>().GetInt("ExpData"), 1);
}

TEST_F(StageManagerTest, TheBackKeyLeavesOnceWhateverIsUnderWay) {
    const std::function<void()> underWay[] = {
        [] {},
        [this] { manager->SetStageWithFade(1); },
        [this] { manager->FinishGame(); },
    };
    for (const auto& start : underWay) {
        Open();
        // Drops what was reported while the activity opened, so the lobby must be the one scene
        // change left.
        reports.Clear();
        start();
        RunFor(0.2f);
        PressBack();
        // The second press comes while the first is already leaving, and must neither load the
        // lobby again nor log a warning.
        PressBack();
        RunFor(3);
        EXPECT_THAT(reports.Values("scene", "name"), ElementsAre("05.Lobby"));
        EXPECT_THAT(reports.Logged("warning"), testing::IsEmpty());
        EXPECT_FALSE(IsBlocked());
    }
}

TEST_F(StageManagerTest, AStageThatEndsAfterTheBackKeyLeavesNoVeilOverThePlayRoom) {
    Open();
    PressBack();
    // The reverse of the test above: the fade is asked for when the way out has already begun, so
    // nothing would be left in the stage to clear it.
    manager->SetStageWithFade(1);
    RunFor(3);
    EXPECT_EQ(Use<Scenes>().Current(), "05.Lobby");
    EXPECT_EQ(ScreenEffectManager::Instance()->Fade()->CurrentColor().a, 0);
}

TEST_F(StageManagerTest, TheBackKeyInAnActivitysFirstFramesLeavesNoLoadingScreenUp) {
    for (int frames = 0; frames < 3; ++frames) {
        SCOPED_TRACE(frames);
        Open();
        // The count tells the exact frame in which the new scene is in. A fixed time could not
        // place the back key 0, 1 or 2 frames after it.
        const int loads = Use<Scenes>().LoadCount();
        UISetter::OnMoveToScene("test", ScreenData::ScreenEffectType::LoadingAnimation);
        Input::QueueBack(true);
        while (Use<Scenes>().LoadCount() == loads) Step();
        Step(frames);
        Input::QueueBack(false);
        RunFor(3);
        EXPECT_EQ(Use<Scenes>().Current(), "05.Lobby");
        EXPECT_FALSE(FindFirst<Vorla::Module::ScreenEffect::LoadingSprite>());
    }
}

TEST_F(StageManagerTest, ASelectedBabyWearsTheChosenSkinAndIsHeardWalking) {
    Open();
    TendraGameData::Instance()->ChooseBaby(2);
    auto* select = Node::Create("seeker")->Add<SelectBaby>();
    select->baby = AddSkeleton(select->GetNode(), "cast/baby");
    select->InitBaby();
    EXPECT_EQ(select->baby->Skin(), "dano");

    // The common table has no row for the footsteps, so each one is reported as missing.
    select->baby->Play("toddle");
    // Gives the walk time to reach its footsteps.
    RunFor(2);
    const auto footstep = testing::HasSubstr("hide_1_baby_footstep");
    EXPECT_THAT(reports.Values("missing", "name"), testing::Contains(footstep));
}

TEST_F(StageManagerTest, AStartSettingBeginsWhereItSaysOrLogsThatThereIsNoSuchPlace) {
    struct Case {
        std::string setting;
        int stage;
        int step;
    };
    // Stage 0 has two steps, stage 1 one, and stage 2 runs its game itself. -1: no such place.
    for (const Case& start : std::vector<Case>{{"", 0, 0},
                                               {"1", 1, 0},
                                               {"0 1", 0, 1},
                                               {"2", 2, 0},
                                               {"2 0", 2, 0},
                                               {"3", -1, 0},
                                               {"0 2", -1, 0},
                                               {"2 1", -1, 0},
                                               {"one", -1, 0},
                                               {"0 1 1", -1, 0}}) {
        SCOPED_TRACE(start.setting);
        // Set before Open, since the setting is read while the stage is being built.
        Use<Settings>().Set("test_start", start.setting);
        int stage = -1;
        int step = -1;
        Open([&] {
            ApplyStartSetting(manager, "test_start");
            stage = manager->stage;
            // Read inside the callback, before the activity starts and could move on.
            step = manager->stages[stage]->Get<CommonStage>()->step;
        });
        // A place that does not exist leaves stage and step at 0 and logs one error; a place that
        // exists logs none.
        const bool known = start.stage >= 0;
        EXPECT_EQ(stage, known ? start.stage : 0);
        EXPECT_EQ(step, known ? start.step : 0);
        EXPECT_EQ(reports.Logged("error").size(), known ? 0 : 1);
        reports.Clear();
    }
}

}  // namespace
