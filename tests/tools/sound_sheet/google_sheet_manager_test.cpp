/*
 * Exchanges sound tables between `GoogleSheetManager` and a local server that stands in for the
 * web service. `Finish` starts a download or an upload and steps the world until the request is
 * over. The tests then compare the table, the logged warnings and the request that the server
 * received. The table starts with one row, `old`, to show whether an exchange replaced it.
 */
#include "sound_sheet/google_sheet_manager.h"

#include "support/loopback_server.h"
#include "support/network.h"
#include "support/world_test.h"

using namespace Vorla::Module::Sound;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class SoundSheetToolTest : public WorldTest {
protected:
    SoundSheetToolTest() {
        tool->GOOGLE_SCRIPT_APP_URL = server.Url("/exec");
        tool->GOOGLE_SHEET_URL = "https://sheets.example/spreadsheets/d/abc123/edit#gid=0";
        // The space and the ampersand have to be escaped in the request's address.
        tool->sheetName = "milk & puree";
        AddRow("old", 1);
    }

    void AddRow(const std::string& key, int idx) {
        SoundSource row;
        row.key = key;
        row.idx = idx;
        tool->data->Add(row);
    }

    // Returns what the callback was told, or nothing if it was not called. The callback writes to
    // a local variable, so it has to run before this returns; the extra step after the last
    // request gives it the chance.
    std::optional<bool> Finish(void (GoogleSheetManager::*exchange)(Callback<bool>)) {
        std::optional<bool> result;
        (tool->*exchange)(Bind([&result](bool succeeded) { result = succeeded; }));
        StepUntil([this] { Step(); }, [] { return Use<Http>().InFlight() == 0; });
        Step();
        return result;
    }

    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const SoundSource& row : tool->data->soundSourceList) {
            rows.push_back(fmt::format("{} #{} {} clips", row.key, row.idx, row.clips.size()));
        }
        return rows;
    }

    LoopbackServer server;
    GoogleSheetManager* tool = Node::Create("tool")->Add<GoogleSheetManager>();
};

TEST_F(SoundSheetToolTest, DownloadReplacesTheRowsAndFindsTheirClips) {
    tool->EFFECT_PATH_ROOT = "common";
    server.Answer("/exec", R"({"datas": [
        {"key": "", "type": "Effect"},
        {"key": "tap", "type": "Effect", "file_name": "object_select_take1~2", "delay": "", "category1": 7},
        {"key": "lower", "type": "bgm"},
        {"key": "lost", "type": "0", "file_name": "nowhere"},
        {"key": "spoken", "type": "Narration", "file_name": "in_a_pack"}]})");

    EXPECT_EQ(Finish(&GoogleSheetManager::DownloadSheetData), true);
    // Rows with no key or an unknown type such as `bgm` in lower case are dropped, and the rest
    // are numbered from 0 without gaps. `take1~2` stands for two clips.
    EXPECT_THAT(Rows(), ElementsAre("tap #0 2 clips", "lost #1 0 clips", "spoken #2 0 clips"));
    // `spoken` has no clips either, but a narration without them draws no warning.
    EXPECT_THAT(reports.Logged("warning"), ElementsAre(HasSubstr("key: lost")));
    EXPECT_EQ(server.Requests("/exec").at(0).target,
              "/exec?sheetName=milk%20%26%20puree&category1=&category2=&sheetId=abc123");
}

TEST_F(SoundSheetToolTest, AnythingButASheetLeavesTheTableAlone) {
    for (const char* body :
         {"", "<html>", R"({"error": "denied"})", R"({"datas": 3})", R"({"datas": [3]})", "{oops}"}) {
        server.Answer("/exec", body);
        EXPECT_EQ(Finish(&GoogleSheetManager::DownloadSheetData), false) << body;
    }
    tool->GOOGLE_SCRIPT_APP_URL = LoopbackServer::RefusedUrl();
    // With the connection refused the callback is not called at all, unlike above, where an
    // unusable reply reports false.
    EXPECT_EQ(Finish(&GoogleSheetManager::DownloadSheetData), std::nullopt);
    EXPECT_THAT(Rows(), ElementsAre("old #1 0 clips"));
}

TEST_F(SoundSheetToolTest, UploadPostsTheRowsInSheetOrder) {
    // Added after `old` but with a lower index, so the expected order can only come from sorting
    // by `idx`.
    AddRow("added", 0);
    server.Answer("/exec", "{}");

    EXPECT_EQ(Finish(&GoogleSheetManager::UploadSheetData), true);
    const LoopbackServer::Request request = server.Requests("/exec").at(0);
    EXPECT_EQ(request.contentType, "application/json");
    const SoundSheet sent = SoundSheet::FromJson(request.body).value();
    EXPECT_THAT(sent.datas, ElementsAre(testing::Field(&SoundSheetRow::key, "added"),
                                        testing::Field(&SoundSheetRow::key, "old")));
}

}  // namespace
