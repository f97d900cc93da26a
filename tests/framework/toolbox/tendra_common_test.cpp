/*
 * Checks the shared helpers for sounds, skeleton animation, touch guides, tweens, angles, random
 * draws and textures. Most tests start a helper on the fixture's node or on a skeleton below it,
 * run time forward to a chosen moment and read the pose, the sounds and the notes left by
 * callbacks. The moments matter: many of these tweens are read in mid course, so a changed
 * duration or delay shows as a wrong pose.
 */
#include "framework/toolbox/textures.h"
#include "framework/toolbox/ui_shortcuts.h"
#include "framework/toolbox/util.h"
#include "module/sound/sound_manager.h"
#include "support/stage_test.h"

using testing::ElementsAre;
using testing::UnorderedElementsAre;

namespace {

class TendraCommonTest : public StageTest {
protected:
    TendraCommonTest() { UseCommonSounds(); }

    Node* node = Node::Create("prop");
};

TEST_F(TendraCommonTest, ASoundCallsBackWhenItsClipIsOverOrAtOnceWithoutOne) {
    // With game time standing still, the sound's delay and the end of its clip must still come, so
    // neither may depend on the time scale.
    Time::SetScale(0);
    const auto* row = Vorla::Module::Sound::SoundManager::Instance()->GetSoundSourceByKey("object_appear");
    PlaySound("object_appear", 0.5f, Note("over"));
    PlaySound("no_such_key", 0, Note("nothing"));
    // Stops 0.05 seconds before the delay and the clip are over, and the next run ends 0.05 after.
    // The unknown key has no clip to wait for and has called back by now.
    RunFor(0.5f + row->clips.front()->Length() - 0.05f);
    EXPECT_THAT(notes, ElementsAre("nothing"));
    RunFor(0.1f);
    EXPECT_THAT(notes, ElementsAre("nothing", "over"));
}

TEST_F(TendraCommonTest, AChainCallsBackAtTheStartOrTheEndOfItsLastLink) {
    Skeleton* baby = AddSkeleton(node, "cast/baby");
    for (const bool first : {true, false}) {
        notes.clear();
        SetSkeletonAnimation(baby, "land-surprise-yawn", false, first, Note("called"));
        // Just into the last link: with first set the callback has been made as yawn began,
        // otherwise it is still to come.
        RunFor(baby->Duration("land") + baby->Duration("surprise") + 0.1f);
        EXPECT_EQ(baby->AnimationName(), "yawn");
        EXPECT_EQ(notes.size(), first ? 1 : 0);
        // Runs well past the end of the last link, so a second call would show.
        RunFor(2 * baby->Duration("yawn"));
        EXPECT_EQ(notes.size(), 1);
    }
}

TEST_F(TendraCommonTest, AnIdleRoundRestsAndStirsWithItsSoundRoundAfterRoundUntilAnotherAnimationTakesOver) {
    Skeleton* baby = AddSkeleton(node, "cast/baby");
    const float rest = baby->Duration("land");
    const float stir = baby->Duration("surprise");
    struct Case {
        IdleRound round;
        /// What begins, and when, in the first two rounds.
        std::vector<std::pair<std::string, float>> starts;
        /// When the sound is heard.
        std::vector<float> sounds;
    };
    const IdleRound restFirst{.rest = "land", .rests = 2, .stir = "surprise", .sound = "object_appear"};
    IdleRound stirFirst = restFirst;
    stirFirst.stirFirst = true;
    IdleRound quiet = restFirst;
    quiet.sound.clear();
    // One round is two rests and one stir.
    const float round = 2 * rest + stir;
    const float frame = 1.f / Time::kFramesPerSecond;
    for (const Case& idle : std::vector<Case>{
             {restFirst, {{"land", 0}, {"surprise", 2 * rest}, {"land", round}}, {2 * rest}},
             {stirFirst,
              {{"surprise", 0}, {"land", stir}, {"surprise", round}, {"land", round + stir}},
              {0, round}},
             {quiet, {{"land", 0}, {"surprise", 2 * rest}, {"land", round}}, {}},
         }) {
        SCOPED_TRACE(idle.round.stirFirst ? "the stir first" : idle.round.sound);
        // Takes away the animation left by the case before, so that the first one of this round is
        // seen as a start.
        baby->PlayEmpty();
        reports.Clear();
        LoopIdleRound(baby, idle.round);
        std::vector<std::pair<std::string, float>> starts;
        std::vector<float> sounds;
        // Runs to a tenth of a second after the first stir's length into the second round. The
        // time is worked out from the frame number, so no rounding error adds up.
        for (int at = 0; at < std::lround((round + stir + 0.1f) / frame); ++at) {
            const float now = static_cast<float>(at) * frame;
            if (baby->AnimationName() != (starts.empty() ? "" : starts.back().first)) {
                starts.emplace_back(baby->AnimationName(), now);
            }
            // The list grows with the reported sounds, and each new entry is filled with the time
            // of the frame in which it was first seen.
            sounds.resize(Sounds().size(), now);
            Step();
        }
        ASSERT_EQ(starts.size(), idle.starts.size());
        for (std::size_t i = 0; i < starts.size(); ++i) {
            EXPECT_EQ(starts[i].first, idle.starts[i].first) << i;
            EXPECT_NEAR(starts[i].second, idle.starts[i].second, 2 * frame) << i;
        }
        ASSERT_EQ(sounds.size(), idle.sounds.size());
        for (std::size_t i = 0; i < sounds.size(); ++i)
            EXPECT_NEAR(sounds[i], idle.sounds[i], 2 * frame) << i;

        // An animation played from outside ends the round for good: two more round lengths bring
        // back neither its animations nor its sound.
        baby->Play("yawn", true);
        RunFor(2 * round);
        EXPECT_EQ(baby->AnimationName(), "yawn") << "the round has ended";
        EXPECT_EQ(Sounds().size(), sounds.size());
    }
}

TEST_F(TendraCommonTest, AGroupGuidePulsesTheActiveChildrenInTurnAfterEveryDelay) {
    // The middle child is inactive. It must keep its size and take no turn, so object_put is heard
    // twice and not three times.
    for (const bool active : {true, false, true}) node->AddChild("child")->SetActive(active);
    const Sequence guide = ObjectTouchGuideWaitScaleWave(node, "object_guide,object_put", 0.3f, true, 4,
                                                         kForever, Note("start"), Note("end"));
    RunFor(4.5f);
    EXPECT_THAT(node->Child(2)->LocalScale(), IsAt(1.1f, 1.1f));
    EXPECT_THAT(node->Child(1)->LocalScale(), IsAt(1, 1));
    EXPECT_EQ(std::ranges::count(Sounds(), "object_put"), 2);
    RunFor(4.5f);
    EXPECT_THAT(notes, ElementsAre("start", "end"));

    // The second wave is now in the middle of its first pulse, so the rewind has a changed size to
    // undo.
    RunFor(0.3f);
    EXPECT_GT(node->Child(0)->LocalScale().x, 1.05f);
    guide.RewindAndKill();
    EXPECT_THAT(node->Child(0)->LocalScale(), IsAt(1, 1));
}

TEST_F(TendraCommonTest, ARandomGuidePicksAnActiveChildWhosePulseOutlivesIt) {
    // With child 4 the only active one, the random choice has one possible result.
    for (int i = 0; i < 6; ++i) node->AddChild("child")->SetActive(i == 4);
    const Sequence guide = ObjectTouchGuideRandom(node);
    RunFor(kGuideDelay + 0.1f);
    // Ends the guide a tenth of a second into the pulse. Unlike the group guide, this leaves the
    // child's pulse to finish by itself, and no further pulse or sound follows.
    guide.RewindAndKill();
    RunFor(0.1f);
    EXPECT_GT(node->Child(4)->LocalScale().x, 1.05f);
    RunFor(10);
    EXPECT_THAT(node->Child(4)->LocalScale(), IsAt(1, 1));
    EXPECT_THAT(Sounds(), ElementsAre("object_guide"));
}

TEST_F(TendraCommonTest, MovesCurveAndEndExactly) {
    DoMoveVertical(node, {4, 4}, 1);
    RunFor(0.5f);
    // Halfway through the time x has covered a quarter of its way and y three quarters, which
    // bends the path.
    EXPECT_THAT(node->Position(), IsAt(1, 3));
    RunFor(0.5f);
    ScreenShake(node);
    RunFor(1.2f);
    // Compared exactly, since a shake that left a small offset would shift the node a little more
    // each time.
    EXPECT_EQ(node->Position(), Vec2(4, 4));
    GoToOutSide(node, Side::Bottom, 9);
    RunFor(0.8f);
    EXPECT_EQ(node->Position(), Vec2(4, -9));
}

TEST_F(TendraCommonTest, ShortcutsSettleWhereTheyShould) {
    node->SetLocalScale(2);
    UISetter::Tween_Jelly(node, false);
    RunFor(0.1f);
    // The squash is a tenth of the node's own size, 2, so it gives 2.2 and 1.8 and not 1.1 and
    // 0.9.
    EXPECT_THAT(node->LocalScale(), IsAt(2.2f, 1.8f));
    RunFor(0.2f);
    UISetter::StarGetEffect(node, {3, 1}, 1, false, false, Note("arrived"));
    RunFor(1);
    // 1.6 is 0.8 of the size 2 that the node was given at the start.
    EXPECT_THAT(node->LocalScale(), IsAt(1.6f, 1.6f));
    EXPECT_THAT(node->Position(), IsAt(3, 1));
    EXPECT_THAT(notes, ElementsAre("arrived"));
}

TEST_F(TendraCommonTest, AnglesCountFromUp) {
    EXPECT_NEAR(GetAngle({1, 1}, {1, 5}), 0, 1e-3);
    // Angles grow anticlockwise: left of the first point is 90, right of it 270.
    EXPECT_NEAR(GetAngle({1, 1}, {0, 1}), 90, 1e-3);
    EXPECT_NEAR(GetAngle({1, 1}, {3, 1}), 270, 1e-3);
}

TEST_F(TendraCommonTest, DrawsWithoutRepeats) {
    RandArr order;
    order.Init(5);
    EXPECT_THAT(order.index, UnorderedElementsAre(0, 1, 2, 3, 4));
    // The inverse of index: it gives the position at which a value stands, or -1 for a value that
    // was not drawn.
    EXPECT_EQ(order.index[order.GetItemIndex(3)], 3);
    EXPECT_EQ(order.GetItemIndex(7), -1);
    // Five are asked for, but 0 to 2 holds three different numbers as the upper end is left out,
    // so three come back.
    EXPECT_THAT(Util::GetRandomArray(5, 0, 3), UnorderedElementsAre(0, 1, 2));
}

TEST_F(TendraCommonTest, ResizingAveragesAndCloningClearsUnseenColour) {
    const TexturePtr source = Texture::Create(4, 4);
    // Red is ten times the pixel's number and alpha the number itself, so the first pixel is the
    // one that is fully clear, though it has a colour.
    for (std::uint8_t i = 0; i < 16; ++i) source->Pixels()[i] = {static_cast<std::uint8_t>(10 * i), 9, 0, i};
    const TexturePtr half = ResizeTexture(*source, {2, 2});
    EXPECT_EQ(half->At(0, 0), source->At(0, 0));
    // Averages source pixels 5, 6, 9 and 10, the four in the middle, to 75. The first pixel of the
    // result is a plain copy of the source's first.
    EXPECT_EQ(half->At(1, 1).r, (50 + 60 + 90 + 100) / 4);
    // The clear pixel loses its green of 9, while its neighbour with alpha 1 keeps its colour.
    EXPECT_EQ(GetClone(*source)->At(0, 0), Pixel());
    EXPECT_EQ(GetClone(*source)->At(1, 0), source->At(1, 0));
}

TEST_F(TendraCommonTest, TheShortcutsReachTheirPosesOnTime) {
    using namespace UISetter;
    struct Case {
        std::function<void(Node*)> start;
        float seconds;
        float scale;
        float degrees = 0;
    };
    // Each case names a moment and the pose at that moment. The wave helpers are started on the
    // parent, and as the second child is the one read, its later turn is part of the time.
    const Case cases[] = {
        {[](Node* n) { Tween_CreateStar(n); }, 0.32f, 1.1f},
        {[](Node* n) { Tween_CreateStar_1(n); }, 0.32f, 1},
        {[](Node* n) { Tween_Scale(n); }, 0.3f, 1.2f},
        {[](Node* n) { Tween_Timer_Warning(n); }, 0.4f, 1, -20},
        {[](Node* n) { Tween_Timer_Normal(n); }, 0.25f, 1, 5},
        {[](Node* n) { Tween_TouchGuide_Scale(n); }, 0.6f, 1.1f},
        {[](Node* n) { Tween_TouchGuide_Wait_Scale(n); }, 6.6f, 1.1f},
        {[](Node* n) { Tween_TouchGuide_Wait_Rotate(n); }, 3.8f, 1, -15},
        {[](Node* n) { Tween_TouchGuide_Wait_Scale_Wave(n->Parent()); }, 3.3f, 1.1f},
        {[](Node* n) { ObjectWave(n->Parent(), 0.5f, 2); }, 0.7f, 2.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(&c - cases);
        // A row of its own for each case keeps tweens that are still running from an earlier case
        // off the nodes measured here.
        Node* row = node->AddChild("row");
        row->AddChild("first");
        Node* second = row->AddChild("second");
        c.start(second);
        RunFor(c.seconds);
        EXPECT_NEAR(second->LocalScale().x, c.scale, 0.01f);
        EXPECT_NEAR(second->LocalRotation(), c.degrees, 0.1f);
    }
}

}  // namespace
