#pragma once

#include <string_view>

namespace Engine {

/// Whether these bytes are an Ogg Vorbis clip that decodes from end to end, to within a frame or two of
/// `seconds`. A clip that is cut short or garbled inside would otherwise be heard as a gap, or not at all.
bool DecodesWhole(std::string_view bytes, float seconds);

}  // namespace Engine
