/*
 * Shapes and wraps text with Pango and paints it with Cairo. The constructor lays the text out
 * once and measures it last, when font, spans, text, width and alignment are all set; the other
 * methods only query that result. Pango measures from the corner of the wrapping width, so points
 * are shifted by the block's corner on their way in and out. Positions in the text are byte
 * indices.
 */
#include "engine/text/text_layout.h"

#include <array>

#include <pango/pangocairo.h>

#include "engine/core/report.h"
#include "engine/platform/system_language.h"
#include "engine/text/unicode.h"

namespace Engine {
namespace {

constexpr Color kLinkColor = Color::Hex(0x1f78c8);
// In pixels. Draw cuts a larger bitmap off at the right and bottom; it does not scale it down.
constexpr int kLargestBitmapSide = 4096;

struct Face {
    std::string_view name;
    // A comma-separated list, in order of preference; letters the first family lacks are looked
    // for in the next.
    const char* families;
    PangoWeight weight;
};

constexpr const char* kRounded = "Quicksand,Noto Sans,Noto Sans Arabic";
constexpr const char* kRoundedMedium = "Quicksand Medium,Noto Sans,Noto Sans Arabic";
constexpr const char* kPlain = "Noto Sans,Noto Sans Arabic";
constexpr std::array<Face, 5> kFaces{{{"nubariBold", kRounded, PANGO_WEIGHT_BOLD},
                                      {"nubariBlack", kRounded, PANGO_WEIGHT_HEAVY},
                                      {"nubariRegular", kRoundedMedium, PANGO_WEIGHT_NORMAL},
                                      {"NotoSans-Bold", kPlain, PANGO_WEIGHT_BOLD},
                                      {"NotoSans-Regular", kPlain, PANGO_WEIGHT_NORMAL}}};

// The function that frees the object is given along with the pointer, as g_object_unref is below.
template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

/// The letters that Chinese, Japanese and Korean share take the forms of the device's language.
const char* EastAsianFamily() {
    const std::string language = DeviceLanguage();
    if (language == "japanese") return "Noto Sans CJK JP";
    // The Korean family also serves every device language that is neither Japanese nor Chinese.
    return language.starts_with("chinese") ? "Noto Sans CJK SC" : "Noto Sans CJK KR";
}

// Pango counts in fractions of 1/PANGO_SCALE, which is 1024: 1536 becomes 1.5.
float ToUnits(int pangoUnits) {
    return static_cast<float>(pango_units_to_double(pangoUnits));
}

/// Measures are left unhinted, so that a block wraps alike at every screen size.
Owned<PangoContext> NewContext() {
    // The default font map belongs to Pango and must not be freed; only the new context is ours.
    Owned<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                g_object_unref);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context.get(), options);
    cairo_font_options_destroy(options);
    // Glyphs may sit at fractions of a unit; rounding them would change the widths, and with them
    // the line breaks.
    pango_context_set_round_glyph_positions(context.get(), FALSE);
    return context;
}

void SetFont(PangoLayout* layout, const TextStyle& style) {
    const auto* face = std::ranges::find(kFaces, style.font, &Face::name);
    if (face == kFaces.end()) {
        ReportMissing("font", style.font);
        // Layout goes on with the first face, so an unknown font still gives readable text.
        face = kFaces.begin();
    }
    const std::string families = std::string(face->families) + "," + EastAsianFamily();

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, face->weight);
    // An absolute size is not in points, so no screen resolution enters into it: 32 is passed as
    // 32 * 1024 = 32768.
    pango_font_description_set_absolute_size(font, style.size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    // The layout has made its own copy.
    pango_font_description_free(font);
}

void MarkSpans(PangoLayout* layout, const LinkedText& content) {
    const std::vector<TextLink>& links = content.links;
    // Pango's colour channels run to 65535: 0.5 becomes 32767.
    const auto channel = [](float value) { return static_cast<guint16>(value * G_MAXUINT16); };
    PangoAttrList* attributes = pango_attr_list_new();
    // Stops Pango from adding a hyphen where a line breaks inside a word.
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    for (const TextLink& link : links) {
        for (PangoAttribute* attribute :
             {pango_attr_underline_new(PANGO_UNDERLINE_SINGLE),
              pango_attr_foreground_new(channel(kLinkColor.r), channel(kLinkColor.g),
                                        channel(kLinkColor.b))}) {
            // Both ranges count bytes and leave out the byte at `end`, so they carry over
            // unchanged.
            attribute->start_index = link.begin;
            attribute->end_index = link.end;
            // The list takes ownership of the attribute, so it is not freed here.
            pango_attr_list_insert(attributes, attribute);
        }
    }
    for (const TextSize& sized : content.sizes) {
        PangoAttribute* attribute = pango_attr_size_new_absolute(static_cast<int>(sized.size * PANGO_SCALE));
        attribute->start_index = sized.begin;
        attribute->end_index = sized.end;
        pango_attr_list_insert(attributes, attribute);
    }
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
}

/// Clear pixels take the text's colour, so that filtering leaves no dark fringe.
void CopyPixels(cairo_surface_t* surface, Color color, TextBitmap& bitmap) {
    const std::array<float, 3> clear{color.r * 255, color.g * 255, color.b * 255};
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const std::ptrdiff_t stride = cairo_image_surface_get_stride(surface);
    bitmap.pixels.resize(std::size_t{4} * bitmap.width * bitmap.height);
    std::uint8_t* out = bitmap.pixels.data();
    // Cairo's top row comes first and the bitmap's comes last, so the rows are copied from the
    // bottom up.
    for (int y = bitmap.height - 1; y >= 0; --y) {
        // Cairo may pad its rows, so they are found by its stride and not by the width.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < bitmap.width; ++x) {
            // ARGB32 is a native-endian word with alpha in the top byte and the colours already
            // multiplied by it. The loop divides that out: a red of 64 under an alpha of 128 gives
            // 64 * 255 / 128 = 127.
            const std::uint32_t alpha = row[x] >> 24;
            // Shifts of 16, 8 and 0 pick red, green and blue.
            for (int i = 0; i < 3; ++i) {
                *out++ = alpha ? (row[x] >> (16 - 8 * i) & 255) * 255 / alpha
                               : static_cast<std::uint32_t>(clear[i]);
            }
            *out++ = alpha;
        }
    }
}

}  // namespace

// Defined here so that the header needs no Pango types. The layout keeps its own reference to the
// context, whose temporary owner lets go at once.
struct TextLayout::Shaped {
    Owned<PangoLayout> layout{pango_layout_new(NewContext().get()), g_object_unref};
    /// Pango measures from the corner of the wrapping width; the block and its ink lie somewhere inside.
    Rect block;
    // What is really painted. It can reach outside the block, as the overhang of a letter does.
    Rect ink;

    /// False when the point is beside the text; the index is then the nearest.
    bool Locate(Vec2 point, int& index, int& trailing) const {
        const Vec2 at = point + block.min;
        return pango_layout_xy_to_index(layout.get(), pango_units_from_double(at.x),
                                        pango_units_from_double(at.y), &index, &trailing);
    }
};

TextLayout::TextLayout(const LinkedText& content, const TextStyle& style, float wrapWidth)
    : _shaped(std::make_unique<Shaped>()), _links(content.links) {
    PangoLayout* layout = _shaped->layout.get();
    SetFont(layout, style);
    MarkSpans(layout, content);
    pango_layout_set_text(layout, ValidUtf8(content.text).c_str(), -1);
    // Breaks between words, and inside a word only when it does not fit on a line by itself.
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    // A width of -1 turns wrapping off.
    pango_layout_set_width(layout, wrapWidth > 0 ? pango_units_from_double(wrapWidth) : -1);
    // Pango swaps left and right for a paragraph that runs from the right.
    pango_layout_set_alignment(layout, style.align == TextAlign::Start    ? PANGO_ALIGN_LEFT
                                       : style.align == TextAlign::Center ? PANGO_ALIGN_CENTER
                                                                          : PANGO_ALIGN_RIGHT);
    const auto toRect = [](const PangoRectangle& r) {
        return Rect{{ToUnits(r.x), ToUnits(r.y)}, {ToUnits(r.x + r.width), ToUnits(r.y + r.height)}};
    };
    PangoRectangle ink;
    PangoRectangle block;
    // The ink comes first, then the logical extents, which include line height and spacing.
    pango_layout_get_extents(layout, &ink, &block);
    _shaped->ink = toRect(ink);
    _shaped->block = toRect(block);
}

// Must stand where Shaped is complete, since the unique_ptr deletes it here.
TextLayout::~TextLayout() = default;

Vec2 TextLayout::Size() const {
    return _shaped->block.Size();
}

bool TextLayout::IsRightToLeft() const {
    // Even an empty layout has one line. The first line decides for the whole block, though a
    // later paragraph may run the other way.
    const PangoLayoutLine* first = pango_layout_get_line_readonly(_shaped->layout.get(), 0);
    return first->resolved_dir == PANGO_DIRECTION_RTL;
}

int TextLayout::MissingGlyphCount() const {
    return pango_layout_get_unknown_glyphs_count(_shaped->layout.get());
}

std::optional<std::string> TextLayout::LinkAt(Vec2 point) const {
    int index = 0;
    int trailing = 0;
    // Locate fills in the nearest index even for a miss, which must not open a link.
    if (!_shaped->Locate(point, index, trailing)) return std::nullopt;
    for (const TextLink& link : _links) {
        if (index >= link.begin && index < link.end) return link.address;
    }
    return std::nullopt;
}

Rect TextLayout::CaretAt(int index) const {
    PangoRectangle caret;
    pango_layout_get_cursor_pos(_shaped->layout.get(), index, &caret, nullptr);
    const Vec2 top = Vec2(ToUnits(caret.x), ToUnits(caret.y)) - _shaped->block.min;
    return {top, top + Vec2(0, ToUnits(caret.height))};
}

int TextLayout::IndexAt(Vec2 point) const {
    int index = 0;
    int trailing = 0;
    // A miss is welcome here: a point beside the text puts the caret at the nearest place.
    _shaped->Locate(point, index, trailing);
    const char* text = pango_layout_get_text(_shaped->layout.get());
    // `trailing` counts characters, not bytes, and is above 0 when the point is in the later half
    // of a letter. On the later half of a two-byte letter at byte 0 it is 1, and the result is 2.
    return static_cast<int>(g_utf8_offset_to_pointer(text + index, trailing) - text);
}

int TextLayout::StepCaret(int index, int direction) const {
    const char* text = pango_layout_get_text(_shaped->layout.get());
    int count = 0;
    const PangoLogAttr* places = pango_layout_get_log_attrs_readonly(_shaped->layout.get(), &count);
    // The attributes go by character and number one more than the text has, so the end is a place
    // too. With a two-byte letter and then `a`, byte 2 is character 1; a step of +1 reaches
    // character 2, which is byte 3.
    for (long at = g_utf8_pointer_to_offset(text, text + index) + direction; at >= 0 && at < count;
         at += direction) {
        // Passes over places inside what reads as one letter, such as before a combining accent.
        if (places[at].is_cursor_position) return static_cast<int>(g_utf8_offset_to_pointer(text, at) - text);
    }
    // There is no further place that way, so the caret stays.
    return index;
}

TextBitmap TextLayout::Draw(float scale, Color color) const {
    if (_shaped->ink.Empty()) return {};
    const Vec2 corner = _shaped->block.min;
    // Rounds outwards to whole pixels and leaves a clear pixel on each side. Ink from 0.4 to 10.2
    // at scale 2 covers 0.8 to 20.4, so the bitmap runs from -1 to 22.
    const Vec2 min = glm::floor((_shaped->ink.min - corner) * scale) - 1.f;
    const Vec2 max = glm::ceil((_shaped->ink.max - corner) * scale) + 1.f;
    const Vec2 size = glm::min(max - min, Vec2(kLargestBitmapSide));
    TextBitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y), {}, min};

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    cairo_t* cairo = cairo_create(surface);
    // Cairo applies the latest transform first: a point is moved by -corner, scaled, then moved by
    // -min, as in the sums above. Translating after the scaling would scale `min` a second time.
    cairo_translate(cairo, -min.x, -min.y);
    cairo_scale(cairo, scale, scale);
    cairo_move_to(cairo, -corner.x, -corner.y);
    cairo_set_source_rgb(cairo, color.r, color.g, color.b);
    pango_cairo_show_layout(cairo, _shaped->layout.get());
    cairo_destroy(cairo);
    // Finishes any pending drawing before CopyPixels reads the memory directly.
    cairo_surface_flush(surface);
    CopyPixels(surface, color, bitmap);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace Engine
