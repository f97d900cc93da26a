#include "engine/audio/audio_clip.h"

#include <nlohmann/json.hpp>

#include "engine/core/paths.h"
#include "engine/core/service.h"

namespace Engine {
namespace {

struct BakedClips : Service {
    ClipIndex lengths = ParseClipIndex(ReadFile(Paths::Assets() / kClipIndexPath).value_or(""));
};

}  // namespace

AudioClipPtr AudioClip::Load(const std::string& name) {
    const ClipIndex& lengths = Use<BakedClips>().lengths;
    const auto found = lengths.find(name);
    if (found == lengths.end()) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->_name = name;
    clip->_length = found->second;
    clip->_file = Paths::Assets() / ClipPath(name);
    return clip;
}

AudioClipPtr AudioClip::FromBytes(std::string name, float seconds, Reader read) {
    auto clip = std::make_shared<AudioClip>();
    clip->_name = std::move(name);
    clip->_length = seconds;
    clip->_read = std::move(read);
    return clip;
}

std::string ClipPath(const std::string& name) {
    return "sounds/" + name + ".ogg";
}

ClipIndex ParseClipIndex(std::string_view json) {
    try {
        return nlohmann::json::parse(json).get<ClipIndex>();
    } catch (const nlohmann::json::exception&) {
        return {};
    }
}

}  // namespace Engine
