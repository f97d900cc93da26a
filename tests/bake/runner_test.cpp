/*
 * Runs the bake runner on temporary folders to see what it redoes, publishes, removes and reports.
 * A job has a name for messages, a key, a function that writes into a folder it is given, and the
 * results it needs. The cache and output folders outlast a Runner, so a second one on the same
 * folders acts as a later bake.
 */
#include "bake/runner.h"

#include <atomic>
#include <latch>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/data_jobs.h"
#include "driver/temp_folder.h"

namespace Bake {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

class BakeRunnerTest : public testing::Test {
protected:
    BakeRunnerTest() { std::filesystem::create_directories(source); }

    // The content is part of the key, so new content makes a new job. The strings are copied into
    // the function because it runs later, in Run.
    Job Writing(const std::string& file, const std::string& content) {
        return {file, file + content, [=, this](const Path& folder) {
                    ++runs;
                    WriteFile(folder / file, content);
                }};
    }

    // Must stay the first member, since the paths below are built from it.
    TempFolder temp;
    Path source = temp.Path() / "source";
    Path out = temp.Path() / "out";
    Path cache = temp.Path() / "cache";
    std::atomic<int> runs = 0;
};

TEST_F(BakeRunnerTest, RedoesOnlyWhatChangedAndWhatNeedsIt) {
    const auto bake = [&](const std::string& words) {
        Runner runner(source, out, cache);
        runner.Add(Writing("steady", "same"));
        Job clip = Writing("clip", words);
        clip.publish = false;
        // Add returns the path of the result before anything has run, so a later job can name it
        // as a need and read from it.
        const Path made = runner.Add(clip);
        // The key of pack never changes; it is made again only because the clip it needs has
        // changed. It does not add to `runs`.
        runner.Add({"pack",
                    "pack",
                    [&](const Path& to) { WriteFile(to / "pack", ReadFile(made / "clip")); },
                    {made}});
        EXPECT_THAT(runner.Run(), IsEmpty());
        EXPECT_EQ(ReadFile(out / "pack"), words);
        return runs.exchange(0);
    };
    // Two are steady and clip; "bye" then redoes clip alone. The last "hello" costs nothing, as
    // its first result is still in the cache.
    EXPECT_EQ(bake("hello"), 2);
    EXPECT_EQ(bake("hello"), 0);
    EXPECT_EQ(bake("bye"), 1);
    EXPECT_EQ(bake("hello"), 0);
    EXPECT_FALSE(exists(out / "clip"));
}

TEST_F(BakeRunnerTest, RemovesItsOwnStaleOutputsAndNothingElse) {
    const auto bake = [&] {
        Runner runner(source, out, cache);
        AddDataJobs(runner);
        EXPECT_THAT(runner.Run(), IsEmpty());
    };
    for (const char* file : {"a/old.toml", "a/kept.json", "a/notes.txt"}) WriteFile(source / file, "1");
    // Has an extension that the data jobs publish, but no job made it, so it must stay.
    WriteFile(out / "a/foreign.toml", "1");
    bake();
    ASSERT_TRUE(exists(out / "a/old.toml"));
    remove(source / "a/old.toml");
    bake();
    EXPECT_THAT(ListFiles(out / "a"), ElementsAre("foreign.toml", "kept.json"));
}

TEST_F(BakeRunnerTest, AFailedJobIsNamedLeavesNothingAndSparesTheRest) {
    Runner runner(source, out, cache);
    // Writes a file before failing, to show that half a result reaches neither the cache nor the
    // output.
    const Path bad = runner.Add({"bad.abc", "bad", [](const Path& folder) {
                                     WriteFile(folder / "half", "");
                                     throw Error("no tune");
                                 }});
    Job dependent = Writing("pack", "");
    // The dependent job is skipped without an error of its own: the two messages below are for
    // bad.abc and the second "good".
    dependent.needs = {bad};
    runner.Add(dependent);
    runner.Add(Writing("good", "1"));
    runner.Add(Writing("good", "2"));

    EXPECT_THAT(runner.Run(), ElementsAre(EndsWith("bad.abc: no tune"), EndsWith("is also made from good")));
    EXPECT_THAT(ListFiles(cache), testing::Each(testing::ResultOf(std::mem_fn(&Path::filename), "good")));
    EXPECT_THAT(ListFiles(out), ElementsAre(".baked", "good"));
}

TEST_F(BakeRunnerTest, TwoBakesMayMakeTheSameThingAtOnce) {
    // Neither job can finish until both have written their page, which forces the overlap.
    std::latch bothAtWork(2);
    const auto bake = [&](const char* name) {
        Runner runner(source, out / name, cache);
        runner.Add({"page", "page", [&](const Path& folder) {
                        WriteFile(folder / "page", "whole");
                        bothAtWork.arrive_and_wait();
                    }});
        EXPECT_THAT(runner.Run(), IsEmpty());
        EXPECT_EQ(ReadFile(out / name / "page"), "whole");
    };
    std::thread other(bake, "other");
    bake("own");
    other.join();
    // Both bakes share the cache, and just one copy may remain.
    EXPECT_EQ(ListFiles(cache).size(), 1U);
}

}  // namespace
}  // namespace Bake
