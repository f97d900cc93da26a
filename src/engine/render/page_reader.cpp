/*
 * Loads a packed page whole, then unpacks its pixels in steps, each going on where the last ended.
 */
#include "engine/render/page_reader.h"

#include <cstring>

#include <zstd.h>

#include "engine/core/paths.h"
#include "engine/render/page_format.h"

namespace Engine {

PageReader::PageReader(const std::filesystem::path& file)
    : _content(ReadFile(file).value_or("")), _stream(ZSTD_createDCtx(), ZSTD_freeDCtx) {
    PageFormat::Header header = {};
    if (_content.size() < sizeof header) return;
    std::memcpy(&header, _content.data(), sizeof header);
    _position = sizeof header;
    const auto bytes = ZSTD_getFrameContentSize(_content.data() + _position, _content.size() - _position);
    // The size stays 0 unless both sizes agree: 4 by 2 pixels need 32 bytes. Zstandard's results
    // for an unknown size or an error are no multiple of 4, so they fail too.
    if (header.width <= 0 || bytes != sizeof(Pixel) * header.width * header.height) return;
    _width = header.width;
    _height = header.height;
}

bool PageReader::Read(std::span<Pixel> pixels) {
    ZSTD_inBuffer in = {_content.data(), _content.size(), _position};
    ZSTD_outBuffer out = {pixels.data(), pixels.size_bytes(), 0};
    while (out.pos < out.size) {
        const size_t before = in.pos + out.pos;
        if (ZSTD_isError(ZSTD_decompressStream(_stream.get(), &out, &in)) != 0) return false;
        // Nothing taken and nothing given means that the input has run out; without this the loop
        // would not end.
        if (in.pos + out.pos == before) return false;
    }
    _position = in.pos;
    return true;
}

}  // namespace Engine
