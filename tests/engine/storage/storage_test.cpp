/*
 * Checks saving and loading of preferences and plain files against real files in the fixture's
 * data folder, with disks that fail or stall on demand. A test changes values through Preferences,
 * lets the FileStore write them, and reads them back through a new Preferences object, as the next
 * run would. Writing goes on apart from the frames, so a test flushes the store before it inspects
 * or replaces a file by hand. The remaining tests damage, delete or link files to pin down what is
 * recovered, what is left alone and what is reported.
 */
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
    // Each of the four overrides spends one call of the budget before it touches the real disk, so
    // a failed call has no effect on the folder.
    int Open(int folder, const char* name, int flags) const override {
        return Fails() ? -1 : Disk::Open(folder, name, flags);
    }
    long Write(int file, std::string_view bytes) const override {
        // At most 16 bytes go out per call and the shorter count is returned, so the writer has to
        // carry on from there. A longer text takes several calls, which gives more points at which
        // a save can break off.
        return Fails() ? -1 : Disk::Write(file, bytes.substr(0, 16));
    }
    int Sync(int file) const override { return Fails() ? -1 : Disk::Sync(file); }
    int Rename(int folder, const char* from, const char* to) const override {
        return Fails() ? -1 : Disk::Rename(folder, from, to);
    }

    // Mutable because the overridden methods are const, and atomic because the store may call the
    // disk from another thread while the test reads or sets the count.
    mutable std::atomic<int> callsLeft = 1000;

private:
    bool Fails() const {
        // Set even when the call is let through; it has meaning only beside a result of -1.
        errno = ENOSPC;
        // Tests the value before the decrement: with 2 left, two calls pass and the third sees 0,
        // fails and leaves -1. A negative count afterwards therefore means that at least one call
        // has failed.
        return callsLeft-- <= 0;
    }
};

// Stalls a save at its sync until the test fulfils the promise, which shows what is visible while
// a write is under way. Once released, later syncs pass without waiting.
class HeldDisk : public Disk {
public:
    int Sync(int file) const override {
        _released.wait();
        return Disk::Sync(file);
    }

    std::promise<void> release;

private:
    // Taken from the promise above, so it must stay declared after it. A shared future can be
    // waited on from a const method and more than once.
    std::shared_future<void> _released = release.get_future();
};

class StorageTest : public WorldTest {
protected:
    fs::path File(const std::string& name) const { return dataFolder.Path() / name; }

    // What the next run of the game would find.
    std::unique_ptr<Preferences> Reopen() {
        // The store answers reads from bytes it has yet to write, so without the flush the new
        // object could be served from memory instead of from the file.
        Use<FileStore>().Flush();
        return std::make_unique<Preferences>();
    }

    // Writes the same number under two keys, so that a file mixing two saves would show as a
    // mismatch. No frame ends here: the values are handed over by the time the temporary object is
    // gone.
    void Save(int experience) {
        const auto preferences = Reopen();
        preferences->SetInt("exp", experience);
        preferences->SetString("baby", "tumo " + std::to_string(experience));
    }
};

TEST_F(StorageTest, PreferencesAreSavedAsTheFrameEnds) {
    Preferences& preferences = Use<Preferences>();
    preferences.SetInt("exp", -3);
    // Quotes, a line break and letters outside ASCII have to survive the escaping of the file
    // format.
    preferences.SetString("name", "\"아기\"\n");
    preferences.SetInt("gone", 1);
    preferences.DeleteKey("gone");
    Step();

    const auto next = Reopen();
    EXPECT_EQ(next->GetInt("exp"), -3);
    EXPECT_EQ(next->GetString("name"), "\"아기\"\n");
    EXPECT_FALSE(next->HasKey("gone"));
    // A key that holds the other type answers with the caller's default instead of a converted
    // value.
    EXPECT_EQ(next->GetInt("name", 7), 7);
    EXPECT_EQ(next->GetString("exp", "none"), "none");
}

TEST_F(StorageTest, PreferencesSurviveAFailureAtEachStepOfASave) {
    // Static, so that it outlives the provided store, which this body does not take down.
    static FailingDisk disk;
    Provide<FileStore>(disk);
    bool hasFailed = true;
    int step = 0;
    // Round 0 fails the first disk call of the save, round 1 the second, and so on. The loop ends
    // with the first round in which the whole save fits into the budget.
    for (; hasFailed; ++step) {
        SCOPED_TRACE(step);
        disk.callsLeft = 1000;
        // Complete saves with a full budget bring the files back to 1, whatever the round before
        // left behind.
        Save(0);
        Save(1);
        Use<FileStore>().Flush();
        reports.Clear();

        disk.callsLeft = step;
        Save(2);
        const auto next = Reopen();
        // Must come after Reopen, whose flush lets the save run to its end; earlier the count
        // could still be falling.
        hasFailed = disk.callsLeft < 0;

        const int experience = next->GetInt("exp");
        // A failure late in the save may come when the new file is already in place, so both 1 and
        // 2 are whole states then. Without a failure only 2 will do.
        EXPECT_THAT(experience, AnyOf(hasFailed ? 1 : 2, 2));
        EXPECT_EQ(next->GetString("baby"), "tumo " + std::to_string(experience));
        EXPECT_EQ(reports.Logged("error").empty(), !hasFailed);
        EXPECT_EQ(std::distance(fs::directory_iterator(dataFolder.Path()), {}), 2)
            << "a draft was left behind";
    }
    // Guards the loop itself: if the store bypassed this disk, nothing would fail and the loop
    // would stop after one round with step at 1.
    EXPECT_GT(step, 10);
}

TEST_F(StorageTest, ANewRunClearsAwayOnlyTheDraftsOfGamesThatAreGone) {
    const std::string abandoned[] = {"preferences.json.99999999.tmp", "server_data_init.json.99999999.tmp"};
    // The parent process is still running, so its draft may be in use; the other two names carry
    // no process number at all.
    const std::string others[] = {"preferences.json." + std::to_string(::getppid()) + ".tmp",
                                  "preferences.json.mine.tmp", "letter.tmp"};
    for (const std::string& name : abandoned) ReplaceFile(File(name), "{");
    for (const std::string& name : others) ReplaceFile(File(name), "{");
    // Building a new store is what does the clearing, so the files have to be there before it.
    Provide<FileStore>();
    for (const std::string& name : abandoned) EXPECT_FALSE(fs::exists(File(name))) << name;
    for (const std::string& name : others) EXPECT_TRUE(fs::exists(File(name))) << name;
}

TEST_F(StorageTest, ASaveNeitherFollowsNorReusesWhatWasPlantedAtItsDraftsName) {
    const TempFolder outside;
    const fs::path target = outside.Path() / "letter";
    // Carries this process's own number, the name its next save will want for the draft.
    const fs::path draft = File("preferences.json." + std::to_string(::getpid()) + ".tmp");
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(target, draft); },
        [&] { fs::create_hard_link(target, draft); },
    };
    int experience = 0;
    for (const auto& plant : plants) {
        // ReplaceFile returns an error, so false means success. The target is written afresh for
        // each plant, as a hard link shares its contents and writing in place would change it.
        ASSERT_FALSE(ReplaceFile(target, "keep me"));
        plant();
        Save(++experience);
        EXPECT_EQ(Reopen()->GetInt("exp"), experience);
        EXPECT_EQ(ReadFile(target), "keep me");
        // symlink_status looks at the link itself; plain exists would follow it and overlook a
        // dangling one.
        EXPECT_FALSE(fs::exists(fs::symlink_status(draft)));
    }
}

TEST_F(StorageTest, NothingIsWrittenOrRemovedThroughALinkBelowTheFolder) {
    const TempFolder outside;
    ASSERT_FALSE(ReplaceFile(outside.Path() / "pack.zip", "theirs"));
    fs::create_directory_symlink(outside.Path(), File("packs"));
    // True stands for an error here: the path passes through a link below the base folder and must
    // be refused.
    EXPECT_TRUE(ReplaceFileBelow(dataFolder.Path(), "packs/pack.zip", "ours"));
    EXPECT_TRUE(ReplaceFileBelow(dataFolder.Path(), "packs/new.zip", "ours"));
    EXPECT_TRUE(RemoveFileBelow(dataFolder.Path(), "packs/pack.zip"));
    EXPECT_THAT(ReadFile(outside.Path() / "pack.zip"), Optional(std::string("theirs")));
    EXPECT_FALSE(fs::exists(outside.Path() / "new.zip"));

    // The folder itself may be a link: that is the player's own choice.
    const fs::path linked = File("linked");
    fs::create_directory_symlink(outside.Path(), linked);
    EXPECT_FALSE(ReplaceFileBelow(linked, "letter", "ours"));
    EXPECT_EQ(ReadFile(outside.Path() / "letter"), "ours");
}

TEST_F(StorageTest, ADamagedFileIsSetAsideAndTheLastGoodCopyUsed) {
    // Whole, but far too large for a save of ours: what unknown keys were piled into it is no save.
    const std::string bloated = R"({"exp": 1, "junk": ")" + std::string(std::size_t{2} << 20, 'x') + "\"}";
    // Empty, cut short, the wrong kind of root, zero bytes and oversized: each must be rejected as
    // a whole, not read in part.
    for (const std::string& damage :
         {std::string(), std::string("{\"exp\": 1"), std::string("[1]"), std::string(64, '\0'), bloated}) {
        Save(5);
        Use<FileStore>().Flush();
        reports.Clear();
        ReplaceFile(File("preferences.json"), damage);

        EXPECT_EQ(Reopen()->GetInt("exp"), 5);
        EXPECT_EQ(ReadFile(File("preferences.json.damaged")), damage);
        // The second reopening finds a sound file again, so the list below holds one warning and
        // not two.
        EXPECT_EQ(Reopen()->GetInt("exp"), 5);
        EXPECT_THAT(reports.Logged("warning"), ElementsAre(HasSubstr("preferences.json is damaged")));
    }
}

TEST_F(StorageTest, AFileThatCannotBeReadCountsAsDamagedNotAsDeleted) {
    Save(5);
    Use<FileStore>().Flush();
    fs::remove(File("preferences.json"));
    // A folder under the file's name exists but cannot be read as a file. The good copy is used,
    // whereas a missing file, as in the next test, means a fresh start.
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

    // Lets any write still under way finish, so that it cannot land on top of the file placed
    // next.
    Use<FileStore>().Flush();
    // 4294967296 is 2 to the power of 32 and does not fit an int, so that entry is dropped while
    // the sound one beside it is kept.
    ReplaceFile(File("preferences.json"), R"({"exp": 4, "huge": 4294967296, "list": []})");
    EXPECT_EQ(Reopen()->GetInt("exp"), 4);
    EXPECT_FALSE(Reopen()->HasKey("huge"));
}

TEST_F(StorageTest, AFolderThatCannotBeWrittenIsReportedOnceAndPlayGoesOn) {
    ReplaceFile(File("plain"), "");
    // A path below a plain file can never be created, so every save in the loop fails, yet just
    // one error may be logged.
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
    // Declared outside the block so that it outlives the store using it.
    HeldDisk disk;
    {
        FileStore files(disk);
        files.Write("note", "old");
        files.EndFrame();
        files.Write("note", "new");
        EXPECT_EQ(files.Read("note"), "new");
        EXPECT_FALSE(fs::exists(File("note")));
        // Must happen inside the block: the store finishes its writing as it is destroyed and
        // would wait forever on a held sync.
        disk.release.set_value();
    }
    EXPECT_EQ(ReadFile(File("note")), "new");
}

}  // namespace
