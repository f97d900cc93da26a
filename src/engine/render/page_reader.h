#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/render/texture.h"

struct ZSTD_DCtx_s;

namespace Engine {

/// Unpacks a baked page a few rows at a time, so that loading never holds a second whole copy of it.
class PageReader {
public:
    explicit PageReader(const std::filesystem::path& file);

    /// 0 when the file could not be read.
    int Width() const { return _width; }
    int Height() const { return _height; }

    /// Fills `pixels` with the next ones, bottom row first. False when the file ends or is damaged.
    bool Read(std::span<Pixel> pixels);

private:
    std::string _content;
    size_t _position = 0;
    int _width = 0;
    int _height = 0;
    std::unique_ptr<ZSTD_DCtx_s, size_t (*)(ZSTD_DCtx_s*)> _stream;
};

}  // namespace Engine
