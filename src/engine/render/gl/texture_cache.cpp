#include "engine/render/gl/texture_cache.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/core/report.h"
#include "engine/render/page_format.h"
#include "engine/render/page_reader.h"

namespace Engine {

namespace {

/// Before a page is loaded, the textures that the frame does not show are cut down to this. That is
/// what clears out a scene's pictures when the next scene comes.
constexpr size_t kSpareBytes = 12 << 20;
constexpr std::chrono::seconds kIdleLife(20);
constexpr int kRowsPerUpload = 64;
/// The smaller copies go down to an eighth. Sprites on a page lie only a few pixels apart, and smaller still
/// they would bleed into each other.
constexpr int kSmallerCopies = 3;

/// Whether the design area is shown so little enlarged that the small copies of large pages will do.
bool IsSmall(Vec2 screen) {
    return std::min(screen.x / 1280, screen.y / 720) <= PageFormat::kSmallDensity * 1.1;
}

size_t ExpectedBytes(const Texture& texture, bool small) {
    const double ratio = small ? PageFormat::kSmallDensity / PageFormat::kDensity : 1;
    return static_cast<size_t>(ratio * ratio * texture.Width() * texture.Height() * sizeof(Pixel));
}

unsigned CreateTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

void Allocate(int width, int height, const Pixel* pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadPage(std::filesystem::path file, bool small) {
    if (small) file += PageFormat::kSmallCopySuffix;
    PageReader page(file);
    bool whole = page.Width() > 0;
    if (whole) Allocate(page.Width(), page.Height(), nullptr);
    std::vector<Pixel> strip;
    for (int y = 0; whole && y < page.Height(); y += kRowsPerUpload) {
        const int rows = std::min(kRowsPerUpload, page.Height() - y);
        strip.resize(static_cast<size_t>(rows) * page.Width());
        whole = page.Read(strip);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, y, page.Width(), rows, GL_RGBA, GL_UNSIGNED_BYTE, strip.data());
    }
    if (whole) return;
    ReportMissing("picture", file.string());
    const Pixel clear;
    Allocate(1, 1, &clear);
}

/// Of the bound texture.
void MakeSmallerCopies() {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallerCopies);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glGenerateMipmap(GL_TEXTURE_2D);
}

Pixel Premultiplied(Pixel pixel) {
    const auto times = [alpha = pixel.a](uint8_t value) { return static_cast<uint8_t>(value * alpha / 255); };
    return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

/// Brings up only the pixels within `area`, straight from the texture when they need no change.
void UploadPixels(const Texture& texture, const PixelRect& area, std::vector<Pixel>& straightened) {
    if (area.Empty()) return;
    const Pixel* first = &texture.At(area.x, area.y);
    if (!texture.IsPremultiplied()) {
        straightened.clear();
        for (int y = area.y; y < area.y + area.height; ++y) {
            for (int x = area.x; x < area.x + area.width; ++x)
                straightened.push_back(Premultiplied(texture.At(x, y)));
        }
        first = straightened.data();
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, texture.IsPremultiplied() ? texture.Width() : 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    first);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

}  // namespace

unsigned TextureCache::CreateClearWithSmallerCopies() {
    const unsigned name = CreateTexture();
    // Of an odd size, as pages are.
    constexpr int kSize = 6;
    const std::vector<Pixel> clear(kSize * kSize);
    Allocate(kSize, kSize, clear.data());
    MakeSmallerCopies();
    return name;
}

TextureCache::~TextureCache() {
    for (const auto& [texture, entry] : _entries) glDeleteTextures(1, &entry.name);
}

void TextureCache::Prepare(const DrawList& frame) {
    const Clock::time_point now = Clock::now();
    bool loadsPage = false;
    for (const Batch& batch : frame.Batches()) {
        if (!batch.texture) continue;
        Entry& entry = _entries[batch.texture];
        const bool small = batch.texture->BakedPage().hasSmallCopy && IsSmall(frame.ScreenSize());
        if (small != entry.small) entry.revision = -1;
        entry.small = small;
        entry.reduced = entry.reduced || batch.reduced;
        entry.bytes = ExpectedBytes(*batch.texture, small) * (entry.reduced ? 4 : 3) / 3;
        entry.lastUse = now;
        loadsPage = loadsPage || (entry.revision < 0 && batch.texture->IsBaked());
    }
    Evict(now, loadsPage ? kSpareBytes : SIZE_MAX);
    for (const Batch& batch : frame.Batches()) {
        if (!batch.texture) continue;
        Entry& entry = _entries[batch.texture];
        if (entry.revision != batch.texture->Revision()) Upload(batch.texture, entry);
        if (entry.reduced && !std::exchange(entry.hasSmallerCopies, true)) {
            glBindTexture(GL_TEXTURE_2D, entry.name);
            MakeSmallerCopies();
        }
    }
}

void TextureCache::Upload(const TexturePtr& texture, Entry& entry) {
    const bool fresh = entry.name == 0 || entry.revision < 0;
    if (entry.name == 0) entry.name = CreateTexture();
    glBindTexture(GL_TEXTURE_2D, entry.name);
    if (texture->IsBaked()) {
        UploadPage(texture->BakedPage().file, entry.small);
    } else {
        if (fresh) Allocate(texture->Width(), texture->Height(), nullptr);
        UploadPixels(*texture, fresh ? texture->Whole() : texture->ChangedSince(entry.revision),
                     _straightened);
        texture->ForgetChanges();
    }
    entry.revision = texture->Revision();
    entry.hasSmallerCopies = false;
}

void TextureCache::Bind(const TexturePtr& texture) const {
    glBindTexture(GL_TEXTURE_2D, _entries.find(texture)->second.name);
}

void TextureCache::Evict(Clock::time_point now, size_t spareBytes) {
    size_t total = 0;
    std::vector<decltype(_entries)::iterator> unused;
    for (auto entry = _entries.begin(); entry != _entries.end(); ++entry) {
        if (entry->second.lastUse == now) continue;
        total += entry->second.bytes;
        unused.push_back(entry);
    }
    std::sort(unused.begin(), unused.end(),
              [](auto a, auto b) { return a->second.lastUse < b->second.lastUse; });
    for (const auto entry : unused) {
        if (total <= spareBytes && !entry->first.expired() && now - entry->second.lastUse < kIdleLife)
            continue;
        total -= entry->second.bytes;
        glDeleteTextures(1, &entry->second.name);
        _entries.erase(entry);
    }
}

}  // namespace Engine
