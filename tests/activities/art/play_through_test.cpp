/*
 * Plays visits to the art activity and checks what was made, which steps ran and what was earned.
 * Dressed reads the attachments from the skeletons on screen, while Expected builds the same kind
 * of map, slot to attachment name, from the choices recorded in ArtData. The two are compared
 * while ArtStage06 runs, before the visit plays on to the lobby. The other tests stop at a chosen
 * step, mash the screen or leave early. Their loops clear the shared reports after each round, so
 * that one round's entries do not count in the next.
 */
#include "activities/art/art_stages.h"
#include "activities/art/art_test.h"
#include "support/visit.h"

namespace {

using Names = std::vector<std::string>;

const Names kWreathSteps{"ArtStage01",  "Art02Discriminate", "Art02Spray", "Art02Trimming", "Art03Wreath",
                         "Art03Shears", "Art03Tray",         "Art03Popup", "Art03Sticker",  "ArtStage06"};
const Names kDollSteps{"ArtStage01",  "Art04Popup", "Art04Fabric", "Art04Scissors", "Art04Cotton",
                       "Art04Needle", "Art05Eye",   "Art05Mouth",  "Art05Deco",     "ArtStage06"};

/// What the baby shows of what was made, slot by slot: on its head, and on the doll in its arms.
std::map<std::string, std::string> Dressed(const ArtStage06* result) {
    std::map<std::string, std::string> shown;
    for (const char* slot : {"wreath", "flower_c", "flower_r", "flower_l", "sticker_l", "sticker_r"}) {
        const std::string attachment = result->baby->AttachmentName(slot);
        // Empty slots stay out of the map. Because whole maps are compared, an ornament that is
        // missing and one that should not be there both make the test fail.
        if (!attachment.empty()) shown[slot] = attachment;
    }
    // Expected names no doll slots for a wreath, so a hidden doll must add nothing here, whatever
    // its skeleton still has attached.
    if (!result->dollSk->GetNode()->ActiveSelf()) return shown;
    for (const char* slot : {"doll", "eye", "mouth", "hat", "muffler", "ribbon"}) {
        const std::string attachment = result->dollSk->AttachmentName(slot);
        if (!attachment.empty()) shown[slot] = attachment;
    }
    return shown;
}

/// What the record says the baby should show.
std::map<std::string, std::string> Expected() {
    const ArtStageData& made = *ArtData();
    std::map<std::string, std::string> shown;
    if (made.gameId == ArtStageData::kWreath) {
        shown["wreath"] = "wreath";
        const std::array<const char*, 3> slots{"flower_c", "flower_r", "flower_l"};
        for (int flower = 0; flower < 5; ++flower) {
            // The array is indexed by flower and holds the spot: if entry 3 is 0, flower 3 sits on
            // spot 0 and flower_c shows "flower_3". Spots from 3 up are not worn and are skipped.
            // Entries must not be negative, since one would pass the check below and make slots.at
            // throw.
            const int spot = made.popupFlowerArray.at(flower);
            if (spot < 3) shown[slots.at(spot)] = fmt::format("flower_{}", flower);
        }
        shown["sticker_l"] = fmt::format("sticker_{}", made.stickerArray[0]);
        shown["sticker_r"] = fmt::format("sticker_{}", made.stickerArray[1]);
    } else {
        shown["doll"] = fmt::format("{}_{}", ArtStageData::kDollNames.at(made.dollId),
                                    ArtStageData::kColorNames.at(made.dollColor));
        shown["eye"] = fmt::format("eye_{}", made.decoArray[0]);
        shown["mouth"] = fmt::format("mouth_{}", made.decoArray[1]);
        // The number beside each slot is where its pieces begin in one shared numbering. A muffler
        // recorded as 5 becomes 5 - 4, so "muffler_1" is expected.
        const std::array<std::pair<const char*, int>, 3> finery{{{"hat", 0}, {"muffler", 4}, {"ribbon", 7}}};
        for (int i = 0; i < 3; ++i) {
            const auto [slot, first] = finery.at(i);
            // Entries 0 and 1 are the eye and the mouth, so the finery starts at 2. An entry of -1
            // means that the piece was not put on, and its slot stays out of the map.
            if (made.decoArray.at(i + 2) != -1)
                shown[slot] = fmt::format("{}_{}", slot, made.decoArray.at(i + 2) - first);
        }
    }
    return shown;
}

class ArtVisit : public ArtTest, public testing::WithParamInterface<Visit> {};

TEST_P(ArtVisit, MakesItDressesTheBabyInItAndEarnsOnePoint) {
    const Visit& visit = GetParam();
    visit.ApplyTo(options);
    Enter();
    // Stops at the result, since the baby and the doll have to be read before the visit plays on
    // and the scene changes.
    driver->PlayUntil([] { return RunningStepName() == "ArtStage06"; }, visit.route);
    driver->Wait(0.5f);
    EXPECT_EQ(Dressed(FindFirst<ArtStage06>()), Expected());
    driver->Play(visit.route);

    // Only the exact route "wreath" selects the wreath's expectations. "doll-rabbit-pink" and
    // "child:doll" both fall to the doll's, and so would any longer name for a wreath route.
    const bool wreath = visit.route == "wreath";
    const std::string baby = visit.Name();
    EXPECT_EQ(reports.Values("step", "name"), wreath ? kWreathSteps : kDollSteps);
    EXPECT_THAT(
        reports.Values("analytics", "name"),
        testing::Contains(fmt::format("contents_click_making_{}_{}", wreath ? "flower" : "doll", baby)));
    EXPECT_EQ(TimesHeard(fmt::format("art_{}_finish", baby)), 1);
    EXPECT_EQ(Scene(), TendraGameData::Lobby);
    EXPECT_EQ(Points(), 1);
}

// GoogleTest needs a distinct name for each case, so a new visit must differ in something that
// VisitName puts in the name.
INSTANTIATE_TEST_SUITE_P(, ArtVisit,
                         testing::Values(Visit{0, "wreath"}, Visit{3, "wreath", 1024, 768},
                                         Visit{1, "doll", 2340, 1080}, Visit{2, "doll-rabbit-pink"},
                                         Visit{3, "doll-dog-yellow", 1024, 768},
                                         Visit{2, "child:doll-rabbit-pink", 1024, 768},
                                         Visit{1, "child:doll", 2340, 1080}),
                         VisitName());

// The tallest view, of a 4:3 screen, reaches 4.8 below the middle.
TEST_F(ArtTest, TheBabyWaitsOutOfSightUntilSheRises) {
    Enter();
    driver->Wait(0.1f);
    const Skeleton* baby = FindFirst<ArtStage01>()->baby;
    // Tests the top edge of the baby's bounds in world space, not its position, so no part of
    // those bounds may reach into the view.
    EXPECT_LT(baby->GetNode()->WorldTransform().Bounds(baby->LocalBounds()).max.y, -4.8f);
}

TEST_F(ArtTest, TheChosenDollAndFabricAreTheOnesMade) {
    Enter();
    // Art04Scissors comes after the doll and fabric steps, so both choices are already in the
    // record when play stops here.
    driver->PlayUntil([] { return RunningStepName() == "Art04Scissors"; }, "doll-rabbit-pink");
    EXPECT_EQ(ArtData()->dollId, 2);
    EXPECT_EQ(ArtData()->dollColor, 2);
    EXPECT_EQ(ArtData()->gameId, ArtStageData::kDoll);
}

TEST_F(ArtTest, MashingStrandsNobodyInAnyStep) {
    const std::vector<std::pair<std::string, std::string>> places{
        {"Art02Discriminate", "1 0"}, {"Art02Spray", "1 1"},    {"Art02Trimming", "1 2"},
        {"Art03Wreath", "2 0"},       {"Art03Shears", "2 1"},   {"Art03Tray", "2 2"},
        {"Art03Popup", "2 3"},        {"Art03Sticker", "2 4"},  {"Art04Popup", "3 0"},
        {"Art04Fabric", "3 1"},       {"Art04Scissors", "3 2"}, {"Art04Cotton", "3 3"},
        {"Art04Needle", "3 4"},       {"Art05Eye", "4 0"},      {"Art05Mouth", "4 1"},
        {"Art05Deco", "4 2"}};
    for (const auto& [step, start] : places) {
        SCOPED_TRACE(step);
        ++options.seed;
        Enter(start);
        driver->PlayUntil([&] { return RunningStepName() == step; });
        // Up to four bursts of five seconds, at 0, 5, 10 and 15. The loop ends sooner if the
        // mashing itself finishes the activity.
        for (int seconds = 0; seconds < 20 && Scene() == SceneOf(GameId::Art); seconds += 5)
            driver->Monkey(5);
        // Compares the first character of the start value: "3 1" and "4 2" play on as a doll, "1
        // 0" and "2 4" as a wreath.
        if (Scene() == SceneOf(GameId::Art)) driver->Play(start[0] >= '3' ? "doll" : "wreath");
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_THAT(reports.Problems(), testing::IsEmpty());
        reports.Clear();
    }
}

TEST_F(ArtTest, LeavingInTheMiddleOfAStepEarnsNothing) {
    for (const std::string start : {"1 1", "2 3", "3 2", "4 2"}) {
        SCOPED_TRACE(start);
        Enter(start);
        driver->Wait(4);
        driver->Monkey(2);
        driver->Back();
        driver->Wait(3);
        EXPECT_EQ(Scene(), TendraGameData::Lobby);
        EXPECT_EQ(Points(), 0);
        reports.Clear();
    }
}

}  // namespace
