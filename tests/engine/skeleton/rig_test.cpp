/*
 * Checks how rig sources in TOML become poses, events and pictures, and how faults in them are
 * reported. The fixture registers a small doll rig, and tests extend it with a few lines as
 * "toy/test" or place it as a guest inside another rig. ValueAt then samples one channel of one
 * part at a given time, so expected numbers can be worked out from the sources. The last tests use
 * the game's own pictures and rigs.
 */
#include "engine/skeleton/rig.h"

#include "engine/skeleton/posing.h"
#include "engine/skeleton/rig_library.h"
#include "rig_preview/rig_check.h"
#include "support/world_test.h"

namespace {

using testing::HasSubstr;

// The numbers are picked up by the tests: both arms rest at 10 when sitting and 50 when lying,
// tick adds 1 to body.y in every animation, and wave turns arm_r by 20 over one second. A name
// such as "arm" reaches both arm_l and arm_r.
constexpr std::string_view kDoll = R"(
skins = ["tumo", "dano"]
pose = "sitting"
always = "tick"
[parts]
body = {}
arm_l = { parent = "body", flip = true }
arm_r = { parent = "body" }
[poses.sitting]
arm.rot = 10
[poses.lying]
arm.rot = 50
[motions.tick]
body.y = 1
[motions.wave]
arm_r.rot = "0: 0, 1: 20 linear"
body.x = 4
events = { top = 1 }
[animations.wave]
motions = "wave"
)";

class RigTest : public WorldTest {
protected:
    RigTest() { Use<RigLibrary>().Add("toy/doll", kDoll); }

    static std::shared_ptr<const Rig> Extend(const std::string& source) {
        return Use<RigLibrary>().Add("toy/test", "extend = 'toy/doll'\n" + source);
    }
    static float ValueAt(const Rig& rig, const std::string& animation, float time, const std::string& part,
                         Channel channel) {
        return PoseAt(rig, rig.animations.at(animation), time, 0).at(rig.FindPart(part))[channel];
    }
};

TEST_F(RigTest, LayersCombine) {
    struct Case {
        std::string fields;
        float time;
        std::string part;
        Channel channel;
        float expected;
    };
    // Motions add to the pose: 10 from sitting, 10 from wave at half time and 1 from the field
    // make 21. Poses used as layers blend instead: halfway through its fade, lying takes 10 to 30.
    // A motion is stretched to fit a whole number of rounds: in 2.2 seconds wave runs twice at 1.1
    // each, so 1.65 is the middle of the second round and gives 10 + 10. Keys in a list are spread
    // evenly, so the middle of three falls at 2 of 4 seconds.
    const std::vector<Case> cases{
        {"like = 'wave'\narm.rot = 1", 0.5f, "arm_r", Channel::Rotation, 21},
        {"like = 'wave'\npose = 'lying'", 1, "arm_r", Channel::Rotation, 70},
        {"motions = 'wave amount=0.5'", 1, "arm_r", Channel::Rotation, 20},
        {"motions = 'wave mirror'", 1, "arm_l", Channel::Rotation, 30},
        {"motions = 'wave mirror'", 1, "body", Channel::X, -4},
        {"length = 2.2\nmotions = 'wave'", 1.65f, "arm_r", Channel::Rotation, 20},
        {"motions = 'lying from=0.2 to=0.8'", 0.1f, "arm_l", Channel::Rotation, 10},
        {"motions = 'lying from=0.2 fade=0.2'\nlength = 1", 0.3f, "arm_l", Channel::Rotation, 30},
        {"play = ['wave to=1', 'wave from=1']", 1.5f, "arm_r", Channel::Rotation, 20},
        {"length = 4\nbody.x = [0, 8, 0]", 2, "body", Channel::X, 8},
        {"body.sx = 'wave 0.5'", 0.25f, "body", Channel::ScaleX, 1.5f},
        {"body.y = 2", 0, "body", Channel::Y, 3},
        {"body.y = 2\nmute = 'tick'", 0, "body", Channel::Y, 2},
    };
    for (const Case& c : cases) {
        // Registers "toy/test" anew for each case, so no case sees the fields of another.
        const auto rig = Extend("[animations.a]\n" + c.fields);
        EXPECT_NEAR(ValueAt(*rig, "a", c.time, c.part, c.channel), c.expected, 1e-3) << c.fields;
    }
}

TEST_F(RigTest, InheritedAnimationsTakeTheNewDefaultPoseAndLayersRepeatTheirEvents) {
    const auto rig = Extend("pose = 'lying'\n[animations.a]\nmotions = 'wave from=1 times=2 speed=2'");
    // The new default pose also reaches wave, which is inherited from the doll; wave leaves arm_l
    // alone, so the bare 50 shows.
    EXPECT_EQ(ValueAt(*rig, "wave", 0, "arm_l", Channel::Rotation), 50);
    // At double speed a round lasts 0.5 seconds and its event, at 1 in the motion, falls at the
    // round's end: 1 + 0.5 and 1 + 1.
    EXPECT_THAT(rig->animations.at("a").events, testing::ElementsAre(testing::Field(&ClipEvent::time, 1.5f),
                                                                     testing::Field(&ClipEvent::time, 2.f)));
}

TEST_F(RigTest, AGuestShowsOnlyInAnimationsThatUseIt) {
    // The {skin} in the name yields an animation for a skin of the guest, with that skin set on
    // it.
    const auto rig = Use<RigLibrary>().Add("toy/horse", R"(
        [parts]
        rider = { rig = "toy/doll" }
        [animations.idle]
        [animations."ride_{skin}"]
        play = "rider.wave"
        rider.arm.rot = 1)");
    EXPECT_EQ(ValueAt(*rig, "idle", 0, "rider", Channel::Alpha), 0);
    EXPECT_EQ(ValueAt(*rig, "ride_dano", 1, "rider", Channel::Alpha), 1);
    // The guest's pose gives 10, its wave 20 at one second, and the host's own field adds 1.
    EXPECT_EQ(ValueAt(*rig, "ride_dano", 1, "rider.arm_r", Channel::Rotation), 31);
    EXPECT_EQ(rig->animations.at("ride_dano").skin, "dano");
}

TEST_F(RigTest, ABadSourceTellsItsFileAndFault) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[parts", "line 2"},
        {"[parts]\nhat = { parent = 'head' }", "line 3: parent: no such part"},
        {"[parts]\nhat = { rig = 'toy/test' }", "includes itself"},
        {"[animations.a]\nleg.rot = 1", "no part \"leg\""},
        {"[animations.a]\nbody.turn = 1", "turn: unknown channel"},
        {"[animations.a]\nbody.x = '1: 0, 0: 1'", "must rise"},
        {"[animations.a]\nbody.x = '0: far'", "\"far\" is not a number"},
        {"[animations.a]\nmotions = 'jig'", "unknown pose, face or motion \"jig\""},
        {"[animations.a]\nlength = 1\nevents = { late = 2 }", "ends before its event"},
        {"[motions.a]\nmotions = 'a'", "uses itself"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { Extend(c.first); }, testing::ThrowsMessage<RigError>(AllOf(
                                                  HasSubstr("toy/test.rig.toml"), HasSubstr(c.second))));
    }
    // A missing picture does not stop a rig from loading; it takes FaultsOfRig to find it.
    Extend("[parts]\nbody = { show = 'coat' }");
    EXPECT_THAT(FaultsOfRig("toy/test"), testing::Contains(HasSubstr("toy/coat")));
}

TEST_F(RigTest, ASkinInClothesWearsTheirPicturesAndOtherwiseItsOwn) {
    const Part part{.name = "hand"};
    const auto picture = [&](const std::string& name, const std::string& skin) {
        return FindPicture(part, {"shown", name}, skin);
    };
    // In "tumo+vovud" the second name is the clothes. Their picture wins where they have one, as
    // for the hand; the skull falls back to the first name. With "nobody" neither has a skull, so
    // nothing is found.
    EXPECT_EQ(picture("cast/hand_open", "tumo+vovud"), picture("cast/hand_open", "vovud"));
    EXPECT_EQ(picture("cast/skull", "tumo+vovud"), picture("cast/skull", "tumo"));
    EXPECT_NE(picture("cast/skull", "tumo+vovud"), picture("cast/skull", "dano"));
    EXPECT_FALSE(picture("cast/skull", "nobody+vovud"));
}

TEST_F(RigTest, EveryRigOfTheGameLoadsWithAllItsPictures) {
    const std::vector<std::string> rigs = AllRigs();
    // Without this, an empty list would let the loop below pass with nothing checked.
    EXPECT_THAT(rigs, testing::Contains("cast/baby"));
    for (const std::string& rig : rigs) EXPECT_THAT(FaultsOfRig(rig), testing::IsEmpty());
}

}  // namespace
