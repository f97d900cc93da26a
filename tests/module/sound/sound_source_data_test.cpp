/*
 * Checks how sound rows behave from sheet text to playable clips: lookup by key, expansion of a
 * numbered file name, writing back to JSON, and the tables among the assets. Table() feeds row
 * literals through SoundSheet into a SoundSourceData, so the lookup and round-trip tests take the
 * same parsing path. The range test needs no table and hands FindClips a loader of its own.
 * Complaints are read back from `reports`, where both their number and their order count.
 */
#include "module/sound/sound_source_data.h"

#include "module/localize/localize_resource_manager.h"
#include "support/world_test.h"

using namespace Vorla::Module::Sound;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class SoundTableTest : public WorldTest {
protected:
    // `rows` is the inside of a JSON array, objects parted by commas without the brackets. They
    // are added in the order written, which the test of repeated keys relies on.
    static std::shared_ptr<SoundSourceData> Table(const std::string& rows) {
        auto table = std::make_shared<SoundSourceData>();
        for (SoundSource& row : SoundSheet::FromJson(R"({"datas": [)" + rows + "]}").value().ToSoundSources())
            table->Add(row);
        return table;
    }
};

TEST_F(SoundTableTest, TheFirstRowOfAKeyWinsAndTwoTablesMayNotShareOne) {
    const auto first =
        Table(R"({"key": "a", "type": "Bgm"}, {"key": "a", "type": "Effect"}, {"key": "b", "type": "UI"})");
    const auto second = Table(R"({"key": "b", "type": "UI"})");
    EXPECT_EQ(Util::GetSoundSourceNull({first, second}, "a")->type, ESoundType::Bgm);
    EXPECT_FALSE(Util::GetSoundSourceNull({first, second}, "b"));
    EXPECT_FALSE(Util::GetSoundSourceNull({first, second}, "c"));
    // One error for each irregular key, in this order: a repeated within one table, b present in
    // two tables, c present in none.
    EXPECT_THAT(reports.Logged("error"), ElementsAre("중복키가 사용되었습니다. a",
                                                     HasSubstr("2 key count :: 2"), "c :: not exist key"));

    first->PlayStateForEditor(*first->GetSoundSourceByKey("b"));
    // Row a stood in front before. Comparing addresses shows that the lookup by key still reaches
    // b's row at its new place in the list.
    EXPECT_EQ(&first->soundSourceList.front(), first->GetSoundSourceByKey("b"));
}

TEST_F(SoundTableTest, ARangeNamesTheNumberedClipsThatExist) {
    const auto found = [](const std::string& fileName) {
        std::vector<std::string> names;
        // Stands in for the real loader: any name gives a clip except n_2, so a gap inside a range
        // can be seen.
        const auto allButTwo = [](const std::string& name) {
            return name == "n_2" ? nullptr : AudioClip::FromBytes(name, 1, {});
        };
        for (const AudioClipPtr& clip : FindClips(fileName, allButTwo)) names.push_back(clip->Name());
        return names;
    };
    EXPECT_THAT(found("n_1~3"), ElementsAre("n_1", "n_3"));
    // Just the one digit before the tilde is the start: n_19~10 keeps the prefix n_1 and counts 9,
    // 10, giving n_19 and n_110.
    EXPECT_THAT(found("n_19~10"), ElementsAre("n_19", "n_110"));
    // In turn: a plain name whose clip is missing, no start, a start that is no digit, no end, and
    // an end that is no number.
    for (const char* nothing : {"n_2", "~3", "n_a~3", "n_1~", "n_1~x"})
        EXPECT_THAT(found(nothing), IsEmpty()) << nothing;
}

TEST_F(SoundTableTest, TheSheetFormSurvivesARoundTrip) {
    const std::string row =
        R"({"category1":"c","category2":"d","type":"UI","localize":false,"file_name":"f","ext":"ogg",)"
        R"("delay":0.1,"loop":true,"interval":1.5,"volume":0.8,"overlap":-1,"key":"k"})";
    std::string written = Table(row)->ToSoundSheet().ToJson();
    // Layout is dropped before comparing, while field order and number format still count: 0.1
    // must come back as 0.1. No value in the row holds a space, so nothing else is lost.
    std::erase_if(written, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(written, R"({"datas":[)" + row + "]}");
}

TEST_F(SoundTableTest, EveryBakedRowHasItsClipsOnceAPackIsLoaded) {
    ASSERT_TRUE(Vorla::Module::Localize::LocalizeResourceManager::Instance()->LoadStreamingAssetDefault());
    const std::filesystem::path tables = Paths::Assets() / "sounds/tables";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(tables)) {
        if (entry.is_directory()) continue;
        // A table is named by its path below the tables folder without extension, so a file
        // x/y.json is loaded as x/y.
        const auto table = SoundSourceData::Load(entry.path().lexically_relative(tables).replace_extension());
        EXPECT_TRUE(table->GetSoundSourceByKey("object_select")) << entry.path();
        for (const SoundSource& row : table->soundSourceList) EXPECT_TRUE(row.HasClip()) << row.fileName;
    }
    // Has to come before the load of a table that does not exist, which files a report itself.
    EXPECT_THAT(reports.Problems(), IsEmpty());
    SoundSourceData::Load("nowhere");
    EXPECT_THAT(reports.Values("missing", "name"), ElementsAre("nowhere"));
}

}  // namespace
