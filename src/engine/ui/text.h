#pragma once

#include <memory>

#include "engine/text/text_layout.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// Words in the rectangle, drawn at the screen's own resolution. Text that is too long for its room is set
/// smaller until it fits.
class Text : public Graphic, public Arranger {
public:
    enum class Fit {
        Shrink,  ///< The rectangle is the room; the text is centred in its height.
        Size,    ///< `maxSize` is the room, and the rectangle takes the text's size.
        Height,  ///< The text wraps at the rectangle's width and sets its height. It never shrinks.
    };

    TextStyle style;
    Fit fit = Fit::Shrink;
    Vec2 maxSize{900, 400};
    /// Whether links are read from the text (engine/text/markup.h). Otherwise it is shown as it stands.
    bool richText = false;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    /// The text without its markup.
    std::string ShownText() const { return Content().text; }

    const std::string& Font() const { return style.font; }
    void SetFont(std::string font) { style.font = std::move(font); }

    /// The width that the text would like to have.
    float PreferredWidth() const;
    /// True when some is cut off even at the smallest size.
    bool Overflows() { return Layout().Size().y > Room().y; }

    const TextLayout& Layout();
    /// Between the node's space and that of `Layout()`.
    Vec2 ToLayout(Vec2 localPoint) { return (localPoint - BlockCorner()) * Vec2(1, -1); }
    Vec2 FromLayout(Vec2 layoutPoint) { return layoutPoint * Vec2(1, -1) + BlockCorner(); }

    /// The address of the link at that point of the screen, if there is one.
    std::optional<std::string> LinkAt(Vec2 screenPoint);

    void Arrange() override;
    void Draw(DrawList& list) override;

private:
    /// All that a layout depends on.
    struct Recipe {
        std::string text;
        TextStyle style;
        Vec2 room{0};
        bool richText = false;

        bool operator==(const Recipe&) const = default;
    };

    /// The text as last drawn.
    struct Picture {
        Sprite sprite;
        /// In pixels from the block's top left corner, with y up.
        Rect pixels;
        float scale = 0;
        Color color;
    };

    LinkedText Content() const { return richText ? ParseMarkup(_text) : LinkedText{_text}; }
    Vec2 Room() const;
    Vec2 BlockCorner();
    void Paint(float scale);

    std::string _text;
    Recipe _recipe;
    std::unique_ptr<TextLayout> _layout;
    Picture _picture;
};

}  // namespace Engine
