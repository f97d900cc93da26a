/*
 * Drives the loading of language packs from end to end, against a loopback server and the game's
 * data folder. The free helpers take the bytes of a shipped pack and damage them in one chosen
 * way, and Serve or the server's own Answer decides what a download gets. Load then plays one
 * whole run of the game on a fresh manager and hands back what the completion callback was told. A
 * test judges that run by this outcome, by the files left in the packs folder, by the requests the
 * server counted or by the text now shown for one key.
 */
#include <zip.h>

#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "engine/storage/zip_archive.h"
#include "module/localize/localize_resource_manager.h"
#include "support/loopback_server.h"
#include "support/world_test.h"

using namespace Vorla::Module::Localize;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
namespace fs = std::filesystem;

namespace {

// Reads below the assets folder of the moment, so a test that calls Paths::SetAssets has to fetch
// the bytes it needs first.
std::string ShippedPack(const std::string& language) {
    return ReadFile(Paths::Assets() / "packs" / (language + ".zip")).value();
}

constexpr char kClip[] = "sounds/eating/narr_babysitter_09.ogg";

std::string ClipOf(const std::string& language, const std::string& clip) {
    const std::string pack = ShippedPack(language);
    return ZipArchive::View(pack)->Read(clip).value();
}

// A zip keeps its directory at the end, so half a pack can no longer be opened as one. Half an Ogg
// clip still begins with its signature and takes a closer look to find out.
std::string Truncated(const std::string& pack) {
    return pack.substr(0, pack.size() / 2);
}

/// A whole zip file of these entries.
std::string Zipped(const std::map<std::string, std::string>& entries) {
    const TempFolder folder;
    const fs::path file = folder.Path() / "pack.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The last argument, 0, leaves the buffer with the caller, and libzip reads it only in
        // zip_close. The strings in entries must stay alive and unchanged until then.
        zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    // Nothing is written before this call, so the file can be read back only after it. An archive
    // without entries would leave no file at all.
    zip_close(archive);
    return ReadFile(file).value();
}

/// The entries of the shipped pack, with some changed: an empty text removes the entry.
std::string Altered(const std::string& language, const std::map<std::string, std::string>& changes) {
    const std::string bytes = ShippedPack(language);
    const auto pack = ZipArchive::View(bytes);
    std::map<std::string, std::string> entries;
    for (const std::string& name : pack->Names()) entries[name] = pack->Read(name).value();
    for (const auto& [name, bytes] : changes) {
        if (bytes.empty()) {
            entries.erase(name);
        } else {
            entries[name] = bytes;
        }
    }
    return Zipped(entries);
}

// Still a zip file, but with a clip that fails its checksum.
std::string Corrupted(std::string pack) {
    // OggS opens an Ogg page, and finding it in the raw zip bytes relies on a clip being stored
    // uncompressed. Flipping the lowest bit always changes the byte, so the CRC-32 kept in the zip
    // no longer fits, while the length and the directory stay as they were.
    pack[pack.find("OggS") + 100] ^= 1;
    return pack;
}

class PackDeliveryTest : public WorldTest {
protected:
    // The defaults are what Load returns if its wait ends without an answer: no pack, NoError and
    // an empty text.
    struct Outcome {
        bool hasPack = false;
        EDeliveryError code = EDeliveryError::NoError;
        std::string text;
    };

    // As a new run of the game would.
    Outcome Load(const std::string& language) {
        // The old manager has to be gone before Instance() is asked again, or the state of the
        // last load would carry over. The step in between lets the destruction take effect.
        LocalizeResourceManager::Instance()->GetNode()->Destroy();
        Step();
        Use<Settings>().Set("language", language);
        std::optional<Outcome> outcome;
        LocalizeResourceManager::Instance()->LoadBundleProcess(
            Bind([this](float value) { progress.push_back(value); }),
            Bind([&](bool hasPack, const bundleRequestError& error) {
                outcome = Outcome{hasPack, error.aosErrorInfo, error.GetErrorStringOrEmpty()};
            }));
        // The callback writes to a local through a reference, and waiting here keeps that local
        // alive for the answer.
        RunUntil([&] { return outcome.has_value(); });
        // Word reads the string table, so this has to follow the load. After a failed download it
        // brings in the English texts.
        LocalizeResourceManager::Instance()->LoadTextDataFromBundle(LocalizeResourceManager::kStringTable);
        return outcome.value_or(Outcome());
    }

    void Serve(const std::string& language) {
        Use<Settings>().Set("pack_url", server.Url("/packs"));
        server.Answer("/packs/" + language + ".zip", ShippedPack(language));
    }

    // Lists whatever lies in the folder, leftover temporary files included, so an empty result
    // means that nothing at all was left. With the error code passed in, a folder that does not
    // exist gives an empty range instead of an exception.
    std::vector<std::string> StoredPacks() const {
        std::vector<std::string> names;
        std::error_code noFolder;
        for (const auto& entry : fs::directory_iterator(dataFolder.Path() / "packs", noFolder)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }

    // The English text of this key is the key itself, so "yellow" as the result means that English
    // is in use.
    static std::string Word() { return LocalizeResourceManager::Instance()->GetStringByKey("yellow"); }

    LoopbackServer server;
    std::vector<float> progress;
};

TEST_F(PackDeliveryTest, TheDevicesLanguageChoosesAShippedPack) {
    const std::pair<const char*, const char*> cases[] = {{"chinesesimplified", "黄色"},
                                                         {"chinesetraditional", "yellow"},
                                                         {"italian", "yellow"},
                                                         {"arabic", "أصفر"}};
    // No pack address is set, so these packs come from the assets. Arabic has to stay last:
    // isUseArabic is read after the loop and tells of the last load.
    for (const auto& [language, word] : cases) {
        EXPECT_EQ(Load(language).text, "");
        EXPECT_EQ(Word(), word);
    }
    EXPECT_TRUE(LocalizeResourceManager::Instance()->isUseArabic);
    EXPECT_EQ(LocalizeResourceManager::GetPrevBundleName(), "");
    EXPECT_THAT(StoredPacks(), IsEmpty());
}

TEST_F(PackDeliveryTest, APackIsDownloadedOnceAndAgainOnlyWhenItIsDamaged) {
    Serve("korean");
    // What a download that was killed left is cleared away.
    const fs::path abandoned = dataFolder.Path() / "packs/korean.zip.99999999.tmp";
    ReplaceFile(abandoned, Truncated(ShippedPack("korean")));
    Load("korean");
    EXPECT_FALSE(fs::exists(abandoned));
    // Checked before the next Load, because progress gathers the values of every load in a test. A
    // value may repeat but must not fall.
    EXPECT_THAT(progress, testing::Not(IsEmpty()));
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    Load("korean");
    // The second load used the saved file, so the count stays at 1.
    EXPECT_THAT(server.Requests("/packs/korean.zip"), SizeIs(1));

    // This file has the size of the good one and opens as a zip; its clip has to be read against
    // the checksum to give it away.
    ReplaceFile(dataFolder.Path() / "packs/korean.zip", Corrupted(ShippedPack("korean")));
    Load("korean");
    EXPECT_THAT(server.Requests("/packs/korean.zip"), SizeIs(2));
    EXPECT_EQ(Word(), "노란색");
}

TEST_F(PackDeliveryTest, APacksFolderThatIsALinkNeitherTakesAPackNorLosesAFile) {
    const TempFolder outside;
    // The file bears the very name a download is saved under, so both a write through the link and
    // a removal would show.
    ReplaceFile(outside.Path() / "korean.zip", "theirs");
    fs::create_directory_symlink(outside.Path(), dataFolder.Path() / "packs");
    Serve("korean");
    EXPECT_EQ(Load("korean").code, EDeliveryError::InternalError);
    EXPECT_EQ(Word(), "yellow");
    EXPECT_EQ(ReadFile(outside.Path() / "korean.zip"), "theirs");
    EXPECT_THAT(reports.Logged("error"), testing::Contains(testing::HasSubstr("cannot save")));
    reports.Clear();
}

TEST_F(PackDeliveryTest, ANewLanguageRemovesTheSavedPack) {
    Serve("korean");
    Serve("japanese");
    Load("korean");
    // Marks Korean as the language of the last run, so that the next load sees a change and
    // removes korean.zip.
    LocalizeResourceManager::SaveBundleName("korean");
    Load("japanese");
    EXPECT_THAT(StoredPacks(), ElementsAre("japanese.zip"));
    EXPECT_EQ(LocalizeResourceManager::GetPrevBundleName(), "japanese");
}

TEST_F(PackDeliveryTest, AFailedDownloadGivesItsCodeAndEnglishAndLeavesNoFile) {
    Serve("korean");
    const std::string pack = ShippedPack("korean");
    // A body that arrives whole but is no usable pack, the empty one included, counts as a loading
    // error, while a transfer that breaks off or crawls counts as a network error. The 100 << 30
    // below is 107,374,182,400 bytes.
    const std::pair<LoopbackServer::Reply, EDeliveryError> cases[] = {
        {{"", 404}, EDeliveryError::BundleUnavailable},
        {{"", 403}, EDeliveryError::AccessDenied},
        {{.body = pack, .isCutOff = true}, EDeliveryError::NetworkError},
        {{Truncated(pack)}, EDeliveryError::AssetBundleLoadingError},
        {{Corrupted(pack)}, EDeliveryError::AssetBundleLoadingError},
        {{""}, EDeliveryError::AssetBundleLoadingError},
        // Slow on purpose: 64 bytes would take half a minute.
        {{.body = pack.substr(0, 64), .bytesPerSecond = 2}, EDeliveryError::NetworkError},
        // A byte a second of a size far beyond any pack, or of no size at all: the wait has its bounds.
        {{.body = pack, .bytesPerSecond = 1, .announcedSize = std::size_t{100} << 30},
         EDeliveryError::NetworkError},
        {{.body = pack, .bytesPerSecond = 1, .announcedSize = 0}, EDeliveryError::NetworkError},
    };
    for (const auto& failure : cases) {
        server.AnswerWith("/packs/korean.zip", [&](const auto&) { return failure.first; });
        const Outcome outcome = Load("korean");
        // A failed download still ends with a pack, since the English one steps in; the code is
        // what tells of the failure.
        EXPECT_TRUE(outcome.hasPack);
        EXPECT_EQ(outcome.code, failure.second);
        EXPECT_EQ(Word(), "yellow");
        EXPECT_THAT(StoredPacks(), IsEmpty());
    }
    // What is recorded is the language in use, not the one asked for.
    EXPECT_EQ(LocalizeResourceManager::GetPrevBundleName(), "english");
}

TEST_F(PackDeliveryTest, AWholeZipThatIsNoPackOfOursIsNeitherKeptNorUsed) {
    Serve("korean");
    std::map<std::string, std::string> emptyEntries;
    // Goes through Zipped and not Altered, which would take an empty text as an order to remove
    // the entry.
    for (int i = 0; i < 2000; ++i) emptyEntries[fmt::format("empty/{}", i)] = "";
    // The order matters: a loop further down picks index 2, a well-formed table with a single
    // text, and the last one, a clip cut in half.
    const std::string wrongPacks[] = {
        Altered("korean", {{"nubari_text.xml", ""}}),
        Altered("korean", {{"nubari_text.xml", "<data><yellow>노란"}}),
        Altered("korean", {{"nubari_text.xml", "<data><yellow>노란색</yellow></data>"}}),
        Altered("korean", {{"sounds/eating/narr_babysitter_09.ogg", ""}}),
        Zipped(emptyEntries),
        // The names are right, but a clip would not be heard.
        Altered("korean", {{kClip, "OggS, but no clip"}}),
        Altered("korean", {{kClip, Truncated(ClipOf("korean", kClip))}}),
    };
    for (const std::string& wrong : wrongPacks) {
        server.Answer("/packs/korean.zip", wrong);
        const Outcome outcome = Load("korean");
        EXPECT_EQ(outcome.code, EDeliveryError::AssetBundleLoadingError);
        EXPECT_EQ(Word(), "yellow");
        EXPECT_THAT(StoredPacks(), IsEmpty());
    }

    // One that was stored before these checks is fetched again, and the good one from the server is used.
    server.Answer("/packs/korean.zip", ShippedPack("korean"));
    for (const std::string& stored : {wrongPacks[2], wrongPacks[std::size(wrongPacks) - 1]}) {
        ReplaceFile(dataFolder.Path() / "packs/korean.zip", stored);
        Load("korean");
        EXPECT_EQ(Word(), "노란색");
    }
    // Seven wrong packs were fetched once each, then a good one for each of the two stored: 7 + 2
    // = 9. The count is needed as proof, since the table at index 2 also holds the right word for
    // yellow, and Word alone would not show that it was replaced.
    EXPECT_THAT(server.Requests("/packs/korean.zip"), SizeIs(std::size(wrongPacks) + 2));
    reports.Clear();
}

TEST_F(PackDeliveryTest, ADamagedInstallationSaysWhatIsWrong) {
    const TempFolder assets;
    ReplaceFile(assets.Path() / "packs/french.zip", Truncated(ShippedPack("french")));
    Paths::SetAssets(assets.Path());

    EXPECT_EQ(Load("german").code, EDeliveryError::BundleUnavailable);
    const Outcome outcome = Load("french");
    // The assets now hold nothing but the broken French pack, so there is no English one to fall
    // back on.
    EXPECT_FALSE(outcome.hasPack);
    EXPECT_EQ(outcome.text, "Failed to Load Bundle (AssetBundleLoadingError) : AssetBundle failed to load.");
}

TEST_F(PackDeliveryTest, ADebugRunReadsTheShippedPackDirectly) {
    Serve("german");
    Use<Settings>().Set("debug", "true");
    EXPECT_TRUE(Load("german").hasPack);
    EXPECT_EQ(LocalizeResourceManager::GetPrevBundleName(), "german");
    // The server has this pack ready, so an empty list shows that the debug run passed it by.
    EXPECT_THAT(server.Requests("/packs/german.zip"), IsEmpty());
}

TEST_F(PackDeliveryTest, TheDownloadSizeIsAskedOfTheServer) {
    Serve("korean");
    AssetBundleDownloader* downloader = LocalizeResourceManager::Instance()->BundleDownloader();
    std::vector<long> sizes;
    for (const char* name : {"korean", "french"}) {
        const RoutineHandle asking = downloader->StartRoutine(
            downloader->CGetDownloadSize(name, Bind([&](long size) { sizes.push_back(size); })));
        // Waiting for each routine in turn keeps the sizes in the order of the names. French is
        // not served, and its size comes back as -1.
        RunUntil([&] { return !asking.IsRunning(); });
    }
    EXPECT_THAT(sizes, ElementsAre(ShippedPack("korean").size(), -1));
}

TEST_F(PackDeliveryTest, RefusingMobileDataQuits) {
    struct MeteredDelivery : PackDelivery {
        // A request that stays at WaitingForWifi makes the load ask about mobile data, and
        // ConfirmMobileData below answers at once.
        std::shared_ptr<const PackRequest> Retrieve(const std::string&) override {
            return std::make_shared<PackRequest>(PackRequest{PackRequest::Status::WaitingForWifi});
        }
        void ConfirmMobileData(Callback<bool> onAnswer) override { onAnswer(isAccepted); }

        bool isAccepted = true;
    };
    auto& delivery = Provide<PackDelivery, MeteredDelivery>();
    // Accepting comes first, while nothing has yet asked the application to quit.
    for (const bool isAccepted : {true, false}) {
        delivery.isAccepted = isAccepted;
        LocalizeResourceManager::Instance()->LoadBundleProcess({}, {});
        Step();
        EXPECT_EQ(Application::IsQuitting(), !isAccepted);
    }
}

}  // namespace
