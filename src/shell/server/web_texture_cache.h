#pragma once

#include "engine/render/sprite.h"
#include "module/core/singleton.h"

/// Pictures by web address. Each is downloaded once, and kept in memory and in the data folder.
class WebTextureCache : public Vorla::Module::Core::PersistentSingleton<WebTextureCache> {
public:
    /// Whether no download was needed, and the texture: null when there is none to be had.
    using OnTexture = Callback<bool, TexturePtr>;

    void GetTexture(const std::string& url, OnTexture callback);
    /// For callers that would rather run the request on their own object.
    Routine CGetTexture(std::string url, OnTexture callback);
    /// The sprite is empty when there is no texture.
    void GetSprite(const std::string& url, Callback<Sprite> callback);

    /// The name of the picture's file; empty for a picture that is kept in memory only.
    static std::string GetImageName(const std::string& url);
    /// Decodes a file of the data folder. One that is damaged is set aside.
    static TexturePtr GetLoadTexture(const std::string& name);

private:
    TexturePtr FindInMemory(const std::string& url) const;

    std::map<std::string, TexturePtr> _textureCacheDict;
};
