#include "module/core/back_key.h"

namespace Vorla::Module::Core {
namespace {

struct BackKeys : Service {
    std::vector<Ref<CustomUIButton>> buttons;
    /// A button that closes its popup hands the key on at once; the next must not take the same release.
    std::int64_t answeredFrame = -1;
};

}  // namespace

void BackKey::AddBackKey() {
    _backButton = GetNode()->Get<CustomUIButton>();
    if (_backButton) Use<BackKeys>().buttons.push_back(_backButton);
}

void BackKey::RemoveBackKey() {
    std::erase_if(Use<BackKeys>().buttons,
                  [this](const CustomUIButton* button) { return !button || button == _backButton; });
}

void BackKey::Update() {
    if (!Input::BackUp() || !_backButton) return;
    BackKeys& keys = Use<BackKeys>();
    if (keys.buttons.empty() || keys.buttons.back().Get() != _backButton) return;
    if (std::exchange(keys.answeredFrame, Time::Frame()) != Time::Frame()) _backButton->OnComplete();
}

}  // namespace Vorla::Module::Core
