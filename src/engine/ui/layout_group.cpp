/*
 * Sorts the active children that have a rectangle into rows and measures them, then places them in
 * a second pass, since centring needs the final width and row heights. Its own size is set last.
 */
#include "engine/ui/layout_group.h"

namespace Engine {
namespace {

struct Row {
    std::vector<RectTransform*> cells;
    Vec2 size{0};
};

}  // namespace

void LayoutGroup::Arrange() {
    std::vector<Row> rows;
    for (const Node* child : GetNode()->Children()) {
        auto* cell = child->ActiveSelf() ? child->Get<RectTransform>() : nullptr;
        if (!cell) continue;
        // A row gets a cell as soon as it is made, so its count is not 0 here and kOneRow never
        // starts a second row.
        if (rows.empty() || std::ssize(rows.back().cells) == columns) rows.emplace_back();
        Row& row = rows.back();
        row.size.x += cell->Width() + (row.cells.empty() ? 0 : spacing.x);
        row.size.y = std::max(row.size.y, cell->Height());
        row.cells.push_back(cell);
    }
    float width = 0;
    for (const Row& row : rows) width = std::max(width, row.size.x);

    float depth = 0;
    for (const Row& row : rows) {
        if (&row != rows.data()) depth += spacing.y;
        float left = columns == 1 ? (width - row.size.x) / 2 : 0;
        for (RectTransform* cell : row.cells) {
            // Read before the anchors change, because the size depends on them; once they
            // coincide, sizeDelta is the whole size.
            const Vec2 size = cell->Size();
            const Vec2 lowerLeft(padding.x + left, -padding.y - depth - (row.size.y + size.y) / 2);
            cell->anchorMin = cell->anchorMax = {0, 1};
            cell->sizeDelta = size;
            cell->anchoredPosition = lowerLeft + cell->pivot * size;
            left += size.x + spacing.x;
        }
        depth += row.size.y;
    }
    RectOf(this)->SetSize(Vec2(width, depth) + padding * 2.f);
}

}  // namespace Engine
