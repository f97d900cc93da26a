#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

/// A baked sound. Its length comes from the bake, so nothing is read or decoded until a device plays it.
class AudioClip {
public:
    using Reader = std::function<std::string()>;

    /// One of the game's own clips, such as "common/object_stick"; null when there is none.
    static AudioClipPtr Load(const std::string& name);
    /// A clip whose Ogg bytes `read` fetches, on the main thread, when it is played.
    static AudioClipPtr FromBytes(std::string name, float seconds, Reader read);

    const std::string& Name() const { return _name; }
    float Length() const { return _length; }

    /// A clip has either a file or bytes; the other is empty.
    const std::filesystem::path& File() const { return _file; }
    std::string ReadBytes() const { return _read ? _read() : std::string(); }

private:
    std::string _name;
    float _length = 0;
    std::filesystem::path _file;
    Reader _read;
};

/// Where the assets, and each language pack, list their clips and keep them.
inline constexpr const char* kClipIndexPath = "sounds/index.json";
std::string ClipPath(const std::string& name);

/// The seconds of each clip, by name.
using ClipIndex = std::map<std::string, float>;

/// Empty when the text is not an index.
ClipIndex ParseClipIndex(std::string_view json);

}  // namespace Engine
