#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_message.h"
#include "engine/prelude.h"
#include "module/sound/sound_source_data.h"

namespace Vorla::Module::Sound {

/// Exchanges a sound table with one sheet of a spreadsheet, through the web app published with it.
class GoogleSheetManager : public Component {
public:
    void Download();
    /// `onEnded` tells whether the answer was a sheet; after a network error it is not called.
    void DownloadSheetData(Callback<bool> onEnded);
    /// Does nothing, so that a slip of the hand cannot overwrite the sheet: use `UploadSheetData`.
    void Upload() {}
    /// `onEnded` tells whether the answer was a JSON object; after a network error it is not called.
    void UploadSheetData(Callback<bool> onEnded);

    /// Looks every row's clips up again.
    void FindAudioFile();
    std::vector<AudioClipPtr> GetClipsByName(ESoundType type, const std::string& fileName) const;
    /// What goes before the file names of a channel's rows: empty, or a folder and a "/".
    std::string FolderOf(ESoundType type) const;

    std::string MakeURL() const;
    static bool ValidJson(const std::string& text);

    std::string GOOGLE_SHEET_URL;
    std::string GOOGLE_SCRIPT_APP_URL;
    std::string sheetName;
    std::string category1;
    std::string category2;
    std::shared_ptr<SoundSourceData> data = std::make_shared<SoundSourceData>();
    std::string BGM_PATH_ROOT;
    std::string EFFECT_PATH_ROOT;
    std::string NARRATION_PATH_ROOT;
    std::string UI_PATH_ROOT;

private:
    void Send(const HttpRequest& request, Callback<const std::string&> onAnswer);
    bool TakeSheet(const std::string& body);
};

}  // namespace Vorla::Module::Sound
