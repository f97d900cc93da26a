#include "engine/audio/clip_check.h"

#include <cmath>
#include <memory>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace Engine {
namespace {

/// How far the decoded length may stray from the one that the bake measured.
constexpr double kLengthTolerance = 0.05;

}  // namespace

bool DecodesWhole(std::string_view bytes, float seconds) {
    int error = 0;
    const std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> clip(
        stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<int>(bytes.size()), &error, nullptr),
        stb_vorbis_close);
    if (!clip) return false;
    const stb_vorbis_info info = stb_vorbis_get_info(clip.get());
    if (info.sample_rate == 0) return false;
    long frames = 0;
    int channels = 0;
    float** samples = nullptr;
    while (const int decoded = stb_vorbis_get_frame_float(clip.get(), &channels, &samples)) frames += decoded;
    if (stb_vorbis_get_error(clip.get()) != VORBIS__no_error) return false;
    return std::abs(static_cast<double>(frames) / info.sample_rate - seconds) <= kLengthTolerance;
}

}  // namespace Engine
