#include <atomic>
#include <future>

#include <unistd.h>

#include "engine/storage/file_store.h"
#include "engine/storage/preferences.h"
#include "support/world_test.h"

using namespace testing;
namespace fs = std::filesystem;

namespace {

// Lets a number of calls through and fails all the rest, as a full disk or a power cut would.
class FailingDisk : public Disk {
public:
    int Open(const char* path, int flags) const override { return Fails() ? -1 : Disk::Open(path, flags); }
    long Write(int file, std::string_view bytes) const override {
        return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 16));
    }
    int Sync(int file) const override { return Fails() ? -1 : Disk::Sync(file); }
    int Rename(const char* from, const char* to) const override {
        return Fails() ? -1 : Disk::Rename(from, to);
    }

    mutable std::atomic<int> callsLeft = 1000;

private:
    bool Fails() const {
        errno = ENOSPC;
        return callsLeft-- <= 0;
    }
};

class HeldDisk : public Disk {
public:
    int Sync(int file) const override {
        _released.wait();
        return Disk::Sync(file);
    }

    std::promise<void> release;

private:
    std::shared_future<void> _released = release.get_future();
};

class StorageTest : public WorldTest {
protected:
    fs::path File(const std::string& name) const { return dataFolder.Path() / name; }

    // What the next run of the game would find.
    std::unique_ptr<Preferences> Reopen() {
        Use<FileStore>().Flush();
        return std::make_unique<Preferences>();
    }

    void Save(int experience) {
        const auto preferences = Reopen();
        preferences->SetInt("exp", experience);
        preferences->SetString("baby", "tumo " + std::to_string(experience));
    }
};

TEST_F(StorageTest, PreferencesAreSavedAsTheFrameEnds) {
    Preferences& preferences = Use<Preferences>();
    preferences.SetInt("exp", -3);
    preferences.SetString("name", "\"아기\"\n");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
    Step();

    const auto next = Reopen();
    EXPECT_EQ(next->GetInt("exp"), -3);
    EXPECT_EQ(next->GetString("name"), "\"아기\"\n");
    EXPECT_FALSE(next->HasKey("gone"));
    EXPECT_EQ(next->GetInt("name", 7), 7);
    EXPECT_EQ(next->GetString("exp", "none"), "none");
}

TEST_F(StorageTest, PreferencesSurviveAFailureAtEachStepOfASave) {
    static FailingDisk disk;
    Provide<FileStore>(disk);
    bool hasFailed = true;
    int step = 0;
    for (; hasFailed; ++step) {
        SCOPED_TRACE(step);
        disk.callsLeft = 1000;
        Save(0);
        Save(1);
        Use<FileStore>().Flush();
        reports.Clear();

        disk.callsLeft = step;
        Save(2);
        const auto next = Reopen();
        hasFailed = disk.callsLeft < 0;

        const int experience = next->GetInt("exp");
        EXPECT_THAT(experience, AnyOf(hasFailed ? 1 : 2, 2));
        EXPECT_EQ(next->GetString("baby"), "tumo " + std::to_string(experience));
        EXPECT_EQ(reports.Logged("error").empty(), !hasFailed);
        EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.Path()), {}), 2)
            << "a draft was left behind";
    }
    EXPECT_GT(step, 10);
}

TEST_F(StorageTest, ASaveClearsAwayOnlyTheDraftsOfGamesThatAreGone) {
    const std::string abandoned = "preferences.json.99999999.tmp";
    const std::string others[] = {"preferences.json." + std::to_string(::getppid()) + ".tmp",
                                  "preferences.json.mine.tmp", "letter.99999999.tmp"};
    ReplaceFile(File(abandoned), "{");
    for (const std::string& name : others) ReplaceFile(File(name), "{");
    Save(1);
    Use<FileStore>().Flush();
    EXPECT_FALSE(fs::exists(File(abandoned)));
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(File(name))) << name;
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    for (const std::string& damage :
         {std::string(), std::string("{\"exp\": 1"), std::string("[1]"), std::string(64, '\0')}) {
        Save(5);
        Use<FileStore>().Flush();
        reports.Clear();
        ReplaceFile(File("preferences.json"), damage);

        EXPECT_EQ(Reopen()->GetInt("exp"), 5);
        EXPECT_EQ(ReadFile(File("preferences.json.damaged")), damage);
        EXPECT_EQ(Reopen()->GetInt("exp"), 5);
        EXPECT_THAT(reports.Logged("warning"), ElementsAre(HasSubstr("preferences.json is damaged")));
    }
}

TEST_F(StorageTest, AFileThatCannotBeReadCountsAsDamagedNotAsDeleted) {
    Save(5);
    Use<FileStore>().Flush();
    fs::remove(File("preferences.json"));
    fs::create_directory(File("preferences.json"));
    EXPECT_EQ(Reopen()->GetInt("exp"), 5);
}

TEST_F(StorageTest, WithNoGoodCopyOrAfterADeletionTheGameStartsAfresh) {
    Save(5);
    Use<FileStore>().Flush();
    fs::remove(File("preferences.json"));
    EXPECT_FALSE(Reopen()->HasKey("exp"));

    ReplaceFile(File("preferences.json"), "?");
    ReplaceFile(File("preferences.json.bak"), "?");
    EXPECT_FALSE(Reopen()->HasKey("exp"));

    Use<FileStore>().Flush();
    ReplaceFile(File("preferences.json"), R"({"exp": 4, "huge": 4294967296, "list": []})");
    EXPECT_EQ(Reopen()->GetInt("exp"), 4);
    EXPECT_FALSE(Reopen()->HasKey("huge"));
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    ReplaceFile(File("plain"), "");
    Paths::SetData(File("plain/data"));
    for (int experience = 1; experience <= 3; ++experience) {
        Use<Preferences>().SetInt("exp", experience);
        Step();
        Use<FileStore>().Flush();
    }
    EXPECT_EQ(Use<Preferences>().GetInt("exp"), 3);
    EXPECT_THAT(reports.Logged("error"), Contains(HasSubstr("preferences.json:")).Times(1));
}

TEST_F(StorageTest, FramesDoNotWaitForTheDiskAndTheNewestBytesWin) {
    HeldDisk disk;
    {
        FileStore files(disk);
        files.Write("note", "old");
        files.EndFrame();
        files.Write("note", "new");
        EXPECT_EQ(files.Read("note"), "new");
        EXPECT_FALSE(fs::exists(File("note")));
        disk.release.set_value();
    }
    EXPECT_EQ(ReadFile(File("note")), "new");
}

}  // namespace
