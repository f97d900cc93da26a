/*
 * Looks a picture up in the data folder, then in memory, and goes to the network when neither has
 * it. GetSprite wraps GetTexture, which starts CGetTexture as a routine on this object. A decoded
 * download is stored in the map under its full address, and on disk under the name that
 * GetImageName cuts from it.
 */
#include "shell/server/web_texture_cache.h"

#include "engine/net/http.h"
#include "engine/storage/file_store.h"

namespace {

constexpr float kTimeout = 5;

}  // namespace

void WebTextureCache::GetTexture(const std::string& url, OnTexture callback) {
    StartRoutine(CGetTexture(url, std::move(callback)));
}

Routine WebTextureCache::CGetTexture(std::string url, OnTexture callback) {
    const std::string name = GetImageName(url);
    TexturePtr texture = GetLoadTexture(name);
    if (!texture) texture = FindInMemory(url);
    // An empty address ends here as well, with true and a null texture, so no request is sent for
    // it.
    if (texture || url.empty()) {
        callback(true, texture);
        co_return;
    }

    // Another request for the same address may finish during this frame, so memory is searched
    // again before anything is sent.
    co_await NextFrame();
    if (const TexturePtr arrived = FindInMemory(url)) {
        callback(false, arrived);
        co_return;
    }

    Signal answered;
    const auto transfer = Use<Http>().Send(HttpRequest::Get(url, kTimeout), answered);
    co_await answered;
    const HttpResponse& response = transfer->response;
    if (response.Ok()) texture = Texture::Decode(response.body);
    if (texture) {
        _textureCacheDict[url] = texture;
        // The bytes are written as they were received, so that GetLoadTexture can decode them in a
        // later run.
        if (!name.empty()) Use<FileStore>().Write(name, response.body);
    } else {
        Log::Warning("{} : {}", url, response.Ok() ? "The picture cannot be decoded" : response.error);
    }
    callback(false, texture);
}

void WebTextureCache::GetSprite(const std::string& url, Callback<Sprite> callback) {
    GetTexture(url, Bind([callback](bool, const TexturePtr& texture) {
                   callback(texture ? Sprite::FromTexture(texture) : Sprite());
               }));
}

// The name runs to the end of the address: "a/cat.png?v=2" gives "cat.png?v=2", while
// "a/cat.png?u=x/y" gives an empty name because of the later slash.
std::string WebTextureCache::GetImageName(const std::string& url) {
    const std::size_t extension = url.find(".png");
    if (extension == std::string::npos) return "";
    const std::size_t slash = url.rfind('/', extension);
    if (slash == std::string::npos) return "";
    // An address must not be able to name a file outside the data folder.
    const std::string name = url.substr(slash + 1);
    return name.find('/') == std::string::npos && name.find("..") == std::string::npos ? name : "";
}

TexturePtr WebTextureCache::GetLoadTexture(const std::string& name) {
    const std::optional<std::string> bytes = name.empty() ? std::nullopt : Use<FileStore>().Read(name);
    if (!bytes) return nullptr;
    TexturePtr texture = Texture::Decode(*bytes);
    if (!texture) Use<FileStore>().SetAside(name);
    return texture;
}

TexturePtr WebTextureCache::FindInMemory(const std::string& url) const {
    const auto found = _textureCacheDict.find(url);
    return found == _textureCacheDict.end() ? nullptr : found->second;
}
