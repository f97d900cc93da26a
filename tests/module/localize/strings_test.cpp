/*
 * Checks the game's texts: that translations match the English in shape, that lookups work with
 * and without a pack, and that the XML reader and the formatter cope with faulty input. Skeleton
 * boils a table down to what a translator must not change, so that two languages can be compared
 * by plain equality. The reports the fixture gathers show what was logged on the way.
 */
#include <regex>

#include "module/localize/default_text.h"
#include "module/localize/localize_resource_manager.h"
#include "module/localize/xml_manager.h"
#include "support/world_test.h"

using namespace Vorla::Module::Localize;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;
using Table = std::map<std::string, std::string>;

namespace {

using StringsTest = WorldTest;

// What must be the same in every translation: the keys, and each text's placeholders and tags.
std::map<std::string, std::multiset<std::string>> Skeleton(const Table& table) {
    // Matches a whole {...} placeholder but just the start of a link tag, so what follows the
    // tag's name may differ between languages.
    static const std::regex part(R"(\{[^}]*\}|</?link)");
    std::map<std::string, std::multiset<std::string>> skeleton;
    for (const auto& [key, text] : table) {
        EXPECT_NE(text, "") << key;
        // The empty iterator marks the end of the matches. "{1} of {0}, {0}" gives {0}, {0}, {1}:
        // a translation may reorder placeholders, but not drop or add one.
        skeleton[key] = {std::sregex_token_iterator(text.begin(), text.end(), part), {}};
    }
    return skeleton;
}

Table StringsOf(const std::string& language) {
    Table table;
    XmlManager::ReadXmlToDicString(PackDelivery::OpenShipped(language)->Read("nubari_text.xml").value(),
                                   table);
    return table;
}

TEST_F(StringsTest, EveryLanguageHasEveryTextWithItsPlaceholders) {
    const auto defaults = DefaultText::Load().localDataList;
    ASSERT_THAT(defaults, SizeIs(11));
    for (const auto& [language, texts] : defaults) {
        SCOPED_TRACE(language);
        // The name must come back unchanged, as each language with default texts has a pack of its
        // own.
        EXPECT_EQ(LocalizeResourceManager::GetAssetBundleNameByLanguage(language), language);
        EXPECT_EQ(Skeleton(texts), Skeleton(defaults.at("english")));
        EXPECT_EQ(Skeleton(StringsOf(language)), Skeleton(StringsOf("english")));
    }
    EXPECT_THAT(reports.Problems(), IsEmpty());
}

TEST_F(StringsTest, DefaultTextsNeedNoPackAndTheTableIsReadOnce) {
    LocalizeResourceManager* texts = LocalizeResourceManager::Instance();
    Use<Settings>().Set("language", "chinesesimplified");
    // The setting is looked up at each call, so a change needs no new manager. Italian gets the
    // English text.
    EXPECT_EQ(texts->GetDefaultStringByKey("unknown_error"), "出了点问题。\n请稍后再试。");
    Use<Settings>().Set("language", "italian");
    EXPECT_EQ(texts->GetDefaultStringByKey("notice"), "Notice");

    // Asked for before there is a pack, a table is passed over without a problem being reported.
    // LoadShippedPack then brings in nubari_text, and the later name changes nothing.
    texts->LoadTextDataFromBundle("too_early");
    texts->LoadShippedPack();
    texts->LoadTextDataFromBundle("too_late");
    EXPECT_THAT(reports.Problems(), IsEmpty());
    // The verbose log names the table, and leaves its texts out.
    EXPECT_THAT(reports.Logged("info"),
                testing::Contains(testing::MatchesRegex("nubari_text: [0-9]+ texts in [0-9]+ bytes")));
    EXPECT_THAT(reports.Logged("info"), testing::Each(testing::Not(testing::HasSubstr("<data>"))));
    EXPECT_EQ(texts->GetStringByKey("update_latest"),
              "A new version is ready.\nPlease update to keep playing.");
    EXPECT_EQ(texts->GetStringByKey("nonsense"), "");
    EXPECT_THAT(reports.Values("missing", "name"), ElementsAre("nonsense"));

    EXPECT_TRUE(texts->GetAudioClipByName("title/narr_title")->ReadBytes().starts_with("OggS"));
    EXPECT_FALSE(texts->GetAudioClipByName("nonsense"));
    EXPECT_FALSE(texts->GetSpriteByName("nonsense"));
}

TEST_F(StringsTest, FaultyTablesAndPlaceholdersAreLoggedAndSurvived) {
    Table table;
    // The entity is decoded and the nested tag's text joined in, giving "x & y". Reading stops at
    // the second a, so the first value stays and c is not reached.
    XmlManager::ReadXmlToDicString("<data><a>x &amp; <b>y</b></a><!-- - --><a>again</a><c>late</c></data>",
                                   table);
    XmlManager::ReadXmlToDicString("<data><d>unclosed</data>", table);
    EXPECT_THAT(table, ElementsAre(Pair("a", "x & y")));
    // Text put in for a placeholder is not searched again, so {a} survives. An index beyond the
    // arguments stays as written.
    EXPECT_EQ(FormatText("{1}/{0}", {"{a}", "b"}), "b/{a}");
    EXPECT_EQ(FormatText("{7}", {"a"}), "{7}");
    // One each for the repeated key, the unclosed tag and the {7}.
    EXPECT_THAT(reports.Logged("error"), SizeIs(3));
}

TEST_F(StringsTest, RecordsAreFilledFromAttributes) {
    struct Toy {
        // The readers fill a record through this method. The list keeps the order of the document,
        // and the map takes the tag's name as its key.
        void Initialize(const XmlAttributes& attributes) { colour = attributes.at("colour"); }
        std::string colour;
    };
    const std::string xml = R"(<data><duck colour="yellow"/><ball colour="red"/></data>)";
    std::vector<Toy> list;
    std::map<std::string, Toy> byName;
    XmlManager::ReadXmlToList(xml, list);
    XmlManager::ReadXmlToDic(xml, byName);
    EXPECT_EQ(list.at(1).colour, "red");
    EXPECT_EQ(byName.at("duck").colour, "yellow");
}

}  // namespace
