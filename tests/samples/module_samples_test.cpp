/*
 * Runs the sample scenes of the language, input, back key and sound modules as a user would, by
 * tapping named buttons, typing and dragging. Results are read from the scene's component, from
 * the module's manager or from the log and the sound reports. Log lines are taken as they are
 * checked, so a later check sees just what came after. The sound test depends on short waits,
 * because its checks need sounds that are still playing.
 */
#include "samples/module_samples.h"

#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "module/input/input_manager.h"
#include "module/sound/sound_manager.h"
#include "sample_test.h"

namespace {

using namespace Vorla::Module;
namespace Touch = Vorla::Module::Input;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Lines = std::vector<std::string>;

using ModuleSampleTest = SampleSceneTest;

TEST_F(ModuleSampleTest, TheLanguageSampleLooksUpTheTypedKeyInThePackOfTheDevicesLanguage) {
    // The language has to be set before the scene opens, since the pack is chosen from the
    // device's settings.
    options.game.settings = {"language=korean"};
    Open("SampleLocalize");
    const auto* scene = FindFirst<Localize::SampleScene>();
    EXPECT_TRUE(scene->tempNextScene->ActiveInHierarchy());

    Tap("TextField");
    Type("bath_time");
    Tap("Text");
    EXPECT_EQ(scene->resultText->GetText(), "목욕할 시간이에요.");
    // An unknown key must empty the result and not leave the earlier answer standing.
    Tap("TextField");
    Type("!");
    Tap("Text");
    EXPECT_EQ(scene->resultText->GetText(), "") << "no such key";

    Tap("PictureField");
    Type("sample_picture");
    Tap("Picture");
    EXPECT_TRUE(scene->resultImage->Enabled());
    const TexturePtr& picture = scene->resultImage->sprite.GetTexture();
    // The distance between the two sizes compares width and height in one check, with room for
    // rounding.
    EXPECT_LT(glm::distance(RectOf(scene->resultImage)->Size(), Vec2(picture->Width(), picture->Height())),
              0.01f)
        << "at the picture's own size";
    // A picture that is not found switches the image off, so the previous one does not stay on
    // show.
    Tap("PictureField");
    Type("!");
    Tap("Picture");
    EXPECT_FALSE(scene->resultImage->Enabled());
}

TEST_F(ModuleSampleTest, TheInputSampleColoursAndLogsPressDragAndReleaseOfBothShapes) {
    Open("SampleInput");
    const auto* scene = FindFirst<Touch::SampleScene>();
    const BoxCollider* tray = scene->movableInput;
    // The same steps run on the rectangle and on the polygon, which must not differ in colours or
    // log.
    for (const Touch::UserInput* shape : {scene->rectInput.Get(), scene->polygonInput.Get()}) {
        Node* node = shape->GetNode();
        SCOPED_TRACE(node->Name());
        // Taken before the press, because the node moves with the finger and its position would no
        // longer be the starting point.
        const Vec2 from = ToPixel(node->Position());
        driver->Press(from);
        // Green while pressed, blue once released.
        EXPECT_EQ(node->Get<SpriteRenderer>()->color, (Color{0, 1, 0, 1}));
        // Far out of the tray: the shape stays inside it, and the finger is lifted beside it.
        driver->Move(from + Vec2(0, -400), 0.5f);
        driver->Release();
        EXPECT_EQ(node->Get<SpriteRenderer>()->color, (Color{0, 0, 1, 1}));
        // The drag goes straight down, so the lower edge of the tray is the one that could be
        // crossed.
        EXPECT_GT(node->Position().y, tray->GetNode()->Position().y - tray->size.y / 2);
        EXPECT_THAT(TakeLog(), LogsInOrder(Lines{"Press. IsEnter : true", "Drag. : " + node->Name(),
                                                 "Release. IsEnter : false"}));
    }

    // Between the star's arms lies no star.
    const Vec2 star = scene->polygonInput->GetNode()->Position();
    driver->Tap(ToPixel(star + Vec2(0.75f, 0.75f)));
    // The loop above has already taken its own lines, so a press found here could come from this
    // tap alone.
    EXPECT_THAT(TakeLog(), Not(Contains(testing::StartsWith("Press."))));

    // Another scene replaces this one while the input manager lives on, so the manager must not
    // keep pointing at the old tray.
    Use<Scenes>().Load("SampleBackKey");
    driver->Wait(0.1f);
    EXPECT_EQ(Touch::InputManager::Instance()->MovableBoundary(), nullptr)
        << "the boundary goes with the scene";
}

TEST_F(ModuleSampleTest, TheBackKeyClosesTheNewestPanelAndACloseButtonItsOwn) {
    Open("SampleBackKey");
    // Lists the open panels in the order of the scene's array, Red, Green, Blue, whatever order
    // they were opened in.
    const auto open = [] {
        std::vector<std::string> names;
        for (const auto& panel : FindFirst<Core::BackKeySampleScene>()->testPopups) {
            if (panel->ActiveSelf()) names.push_back(panel->Name());
        }
        return names;
    };
    EXPECT_THAT(open(), ElementsAre());
    // Opened as Red, Blue, Green, so the newest is neither first nor last in the array. The back
    // key has to close Green, which leaves Red and Blue.
    for (const char* colour : {"Red", "Blue", "Green"}) Tap(std::string("Open") + colour);
    EXPECT_THAT(open(), ElementsAre("PanelRed", "PanelGreen", "PanelBlue"));
    driver->Back();
    EXPECT_THAT(open(), ElementsAre("PanelRed", "PanelBlue"));
    Tap("CloseBlue");
    EXPECT_THAT(open(), ElementsAre("PanelRed"));
    // Red goes next, which also shows that the panel closed by its own button no longer waits for
    // the back key.
    driver->Back();
    EXPECT_THAT(open(), ElementsAre());

    // A panel in front takes the press meant for the button that it hides, and so shows which is newest.
    Tap("OpenRed");
    Tap("OpenGreen");
    // Taps the bare point where the button lies, since the panel opened last covers it. Both
    // panels stay open because the front one takes the tap.
    driver->Tap(ScreenRect(Node::Top()->Find("CloseRed")).Center());
    driver->Wait(kSettle);
    EXPECT_THAT(open(), ElementsAre("PanelRed", "PanelGreen"));
    const auto tintOf = [](const char* name) { return Node::Top()->Find(name)->Get<Image>()->color; };
    // Green is the newest and must differ in tint from the older open panel as well as from the
    // closed one.
    EXPECT_NE(tintOf("PanelRed"), tintOf("PanelGreen"));
    EXPECT_NE(tintOf("PanelGreen"), tintOf("PanelBlue"));
}

TEST_F(ModuleSampleTest, TheSoundSampleDrivesEachChannel) {
    Open("SampleSound");
    Sound::SoundManager* sounds = Sound::SoundManager::Instance();
    Tap("PlayMusic");
    // The second tap must not start the music again: one report is expected for two taps.
    Tap("PlayMusic");
    EXPECT_THAT(reports.Values("sound", "key"), ElementsAre("bgm_sample")) << "one music source";

    // A channel muted before a play starts the new sound muted, and unmuting reaches it.
    constexpr float kMoment = 0.1f;
    // The mute comes first, when no speech source is playing yet, so the channel itself has to
    // remember it. The short waits keep the speech alive until it is unmuted.
    Tap("MuteSpeech", kMoment);
    Tap("PlaySpeech", kMoment);
    const Sound::SourceObject* speech = sounds->GetNarrationByKey("narr_sample");
    ASSERT_TRUE(speech && speech->audioSource);
    EXPECT_TRUE(speech->audioSource->Mute());
    Tap("UnmuteSpeech", kMoment);
    EXPECT_FALSE(speech->audioSource->Mute());

    // Leaves both channels silent, so the rows below start from sounds of their own.
    Tap("StopMusic", kMoment);
    Tap("StopSpeech", kMoment);

    // Each channel's row works on that channel alone, while its sound is still playing.
    const std::pair<const char*, Sound::ESoundType> rows[] = {{"Music", Sound::ESoundType::Bgm},
                                                              {"Speech", Sound::ESoundType::Narration},
                                                              {"Effect", Sound::ESoundType::Effect},
                                                              {"Button", Sound::ESoundType::UI}};
    const std::map<Sound::ESoundType, std::string> keys = {{Sound::ESoundType::Bgm, "bgm_sample"},
                                                           {Sound::ESoundType::Narration, "narr_sample"},
                                                           {Sound::ESoundType::Effect, "sample_effect"},
                                                           {Sound::ESoundType::UI, "sample_ui"}};
    for (const auto& [row, type] : rows) {
        SCOPED_TRACE(row);
        // Asks the manager anew each time, because a source disappears when its sound stops. The
        // type is copied by name, as a structured binding is not an ordinary variable and some
        // compilers refuse to capture it.
        const auto source = [&, type = type] { return sounds->GetSourceByKey(type, keys.at(type)); };
        // No waiting after the taps of a row: the effect and the click are short and could end
        // before they are paused.
        Tap(std::string("Play") + row, 0);
        ASSERT_TRUE(source());
        Tap(std::string("Pause") + row, 0);
        ASSERT_TRUE(source());
        // A paused sound keeps its source, which is why it can still be looked up and muted here.
        EXPECT_EQ(source()->sourceData.eState, Sound::EAudioState::Pause);
        Tap(std::string("Mute") + row, 0);
        EXPECT_TRUE(source()->audioSource->Mute());
        for (const auto& [other, otherType] : rows) {
            // Channels with no source at this moment have nothing to compare and are passed over.
            if (otherType != type && sounds->GetSourceByKey(otherType, keys.at(otherType))) {
                EXPECT_FALSE(sounds->GetSourceByKey(otherType, keys.at(otherType))->audioSource->Mute())
                    << other;
            }
        }
        Tap(std::string("Unmute") + row, 0);
        Tap(std::string("Resume") + row, 0);
        // The button's click is over within a few frames of being resumed.
        if (type != Sound::ESoundType::UI) {
            ASSERT_TRUE(source());
            EXPECT_EQ(source()->sourceData.eState, Sound::EAudioState::Playing);
            EXPECT_FALSE(source()->audioSource->Mute());
        }
        Tap(std::string("Stop") + row, 0);
        // Stopping removes the source altogether, unlike pausing.
        EXPECT_FALSE(source());
    }

    // Drops the sounds of the rows above, so that the count covers the repeats alone.
    reports.Clear();
    Tap("PlayRepeat");
    driver->Wait(2);
    Tap("StopRepeat");
    const auto repeats = std::ranges::count(reports.Values("sound", "key"), "sample_interval");
    EXPECT_GE(repeats, 2);
    // Longer than the two seconds that brought at least two repeats, so one still running would
    // raise the count.
    driver->Wait(3);
    EXPECT_EQ(std::ranges::count(reports.Values("sound", "key"), "sample_interval"), repeats)
        << "it has stopped";
}

}  // namespace
