/*
 * Moves a sound table between memory and a web app, using one address for both directions.
 * Download sends a GET and, if the answer parses as a sheet, replaces the table, finds the clips
 * and saves; upload sorts the table and posts it as JSON. Both go through Send, which passes the
 * body on only when an answer came, so the caller's callback may never run.
 */
#include "sound_sheet/google_sheet_manager.h"

#include "engine/net/http.h"

namespace Vorla::Module::Sound {
namespace {

constexpr float kTimeoutSeconds = 60;
constexpr std::string_view kDocumentPath = "/spreadsheets/d/";

// Accepts a full address or a bare id: "/spreadsheets/d/abc/edit" is cut to "abc/edit" and then to
// "abc", while "abc" stays as it is.
std::string SheetIdOf(std::string address) {
    if (const std::size_t at = address.find(kDocumentPath); at != std::string::npos) {
        address.erase(0, at + kDocumentPath.size());
    }
    return address.substr(0, address.find('/'));
}

}  // namespace

void GoogleSheetManager::Download() {
    DownloadSheetData([](bool taken) { Log::Info("download result : {0}", taken ? "True" : "False"); });
}

void GoogleSheetManager::DownloadSheetData(Callback<bool> onEnded) {
    Log::Info("<color=blue>Downloading..</color> : {}", sheetName);
    // TakeSheet runs only if the body passes the first test, and both must succeed for the
    // callback to get true.
    Send(HttpRequest::Get(MakeURL(), kTimeoutSeconds),
         Bind([this, onEnded](const std::string& body) { onEnded(ValidJson(body) && TakeSheet(body)); }));
}

void GoogleSheetManager::UploadSheetData(Callback<bool> onEnded) {
    // Sorts the table itself rather than a copy, so the rows stay in order of idx after the
    // upload.
    data->soundSourceList.sort([](const SoundSource& a, const SoundSource& b) { return a.idx < b.idx; });
    Log::Info("<color=blue>Uploading..</color> : {}", sheetName);
    const std::string json = data->ToSoundSheet().ToJson();
    Log::Info(json);
    Send(HttpRequest::Post(MakeURL(), json, "application/json", kTimeoutSeconds),
         Bind([onEnded](const std::string& body) { onEnded(ValidJson(body)); }));
}

void GoogleSheetManager::Send(const HttpRequest& request, Callback<const std::string&> onAnswer) {
    Use<Http>().Send(request, Bind([this, onAnswer](const HttpResponse& response) {
                         // Status 0 means that no answer came. An HTTP error such as 404 does go
                         // on to the callback, where the body decides the outcome.
                         if (response.status == 0) {
                             Log::Error(response.error);
                             return;
                         }
                         Log::Info("<color=green>Response</color> : {}\n{}", sheetName, response.body);
                         onAnswer(response.body);
                     }));
}

// The web app's errors are JSON objects too: only one that holds rows may replace the table.
bool GoogleSheetManager::TakeSheet(const std::string& body) {
    const std::optional<SoundSheet> sheet = SoundSheet::FromJson(body);
    if (!sheet) return false;
    // Cleared only after the body has parsed, so a bad answer leaves the present table intact.
    data->Clear();
    for (SoundSource& row : sheet->ToSoundSources()) {
        row.clips = GetClipsByName(row.type, row.fileName);
        // A row without clips is kept all the same; the warning is left out for narration.
        if (!row.HasClip() && row.type != ESoundType::Narration) {
            Log::Warning("사운드 찾기 실패 fileName: {0}  key: {1}", row.fileName, row.key);
        }
        data->Add(std::move(row));
    }
    data->Save();
    return true;
}

void GoogleSheetManager::FindAudioFile() {
    // Needed after a folder or file name changes, since the rows hold the clips found earlier.
    for (SoundSource& row : data->soundSourceList) row.clips = GetClipsByName(row.type, row.fileName);
}

std::vector<AudioClipPtr> GoogleSheetManager::GetClipsByName(ESoundType type,
                                                             const std::string& fileName) const {
    return FindClips(fileName,
                     [&](const std::string& name) { return AudioClip::Load(FolderOf(type) + name); });
}

std::string GoogleSheetManager::FolderOf(ESoundType type) const {
    std::string folder;
    switch (type) {
        case ESoundType::Bgm: folder = BGM_PATH_ROOT; break;
        case ESoundType::Narration: folder = NARRATION_PATH_ROOT; break;
        case ESoundType::Effect: folder = EFFECT_PATH_ROOT; break;
        case ESoundType::UI: folder = UI_PATH_ROOT; break;
    }
    // "music" becomes "music/" and "music/" is left alone. An empty folder stays empty, so that no
    // file name gains a leading slash.
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

std::string GoogleSheetManager::MakeURL() const {
    HttpForm query;
    // These travel in the query for uploads too, which leaves the posted body to the table alone.
    query.Add("sheetName", sheetName).Add("category1", category1).Add("category2", category2);
    query.Add("sheetId", SheetIdOf(GOOGLE_SHEET_URL));
    return GOOGLE_SCRIPT_APP_URL + "?" + query.Encoded();
}

// Looks only at the first and last characters and does not parse. An HTML page fails, and so does
// an object followed by a newline.
bool GoogleSheetManager::ValidJson(const std::string& text) {
    return text.starts_with('{') && text.ends_with('}');
}

}  // namespace Vorla::Module::Sound
