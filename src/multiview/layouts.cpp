#include "multiview/layouts.h"

#include <algorithm>

namespace multiview {

namespace {

MultiViewLayout uniform(const char* id, const char* name, int rows, int cols) {
    MultiViewLayout layout{QString::fromLatin1(id), QString::fromLatin1(name), rows, cols, {}};
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) layout.cells.append({r, c, 1, 1});
    return layout;
}

std::vector<MultiViewLayout> build_layouts() {
    auto lit = [](const char* id, const char* name, int rows, int cols, QList<MultiViewCellSpan> cells) {
        return MultiViewLayout{QString::fromLatin1(id), QString::fromLatin1(name), rows, cols, std::move(cells)};
    };
    return {
        lit("1x2_horizontal", "1+1 Horizontal", 1, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}}),
        lit("1x2_vertical", "1+1 Vertical", 2, 1, {{0, 0, 1, 1}, {1, 0, 1, 1}}),
        lit("2x2", "2x2 Grid", 2, 2, {{0, 0, 1, 1}, {0, 1, 1, 1}, {1, 0, 1, 1}, {1, 1, 1, 1}}),
        lit("1+2_left", "1+2 Left", 2, 2, {{0, 0, 2, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}}),
        lit("1+2_top", "1+2 Top", 2, 2, {{0, 0, 1, 2}, {1, 0, 1, 1}, {1, 1, 1, 1}}),
        lit("1+3", "1+3", 3, 2, {{0, 0, 3, 1}, {0, 1, 1, 1}, {1, 1, 1, 1}, {2, 1, 1, 1}}),
        // The uniform grids name columns first: "3x2" is three columns by two rows.
        uniform("3x2", "3x2 Grid", 2, 3),
        uniform("3x3", "3x3 Grid", 3, 3),
        uniform("4x3", "4x3 Grid", 3, 4),
    };
}

}  // namespace

const LayoutTable MULTIVIEW_LAYOUTS{build_layouts()};

const QStringList MULTIVIEW_LAYOUT_ORDER{
    QStringLiteral("1x2_horizontal"), QStringLiteral("1x2_vertical"), QStringLiteral("2x2"),
    QStringLiteral("1+2_left"),       QStringLiteral("1+2_top"),      QStringLiteral("1+3"),
    QStringLiteral("3x2"),            QStringLiteral("3x3"),          QStringLiteral("4x3")};

const MultiViewLayout* LayoutTable::find(const QString& id) const {
    for (const MultiViewLayout& layout : layouts_)
        if (layout.id == id) return &layout;
    return nullptr;
}

QList<ThumbnailCell> thumbnail_cells(const MultiViewLayout& layout, int width, int height) {
    QList<ThumbnailCell> out;
    if (layout.cells.isEmpty() || layout.grid_rows <= 0 || layout.grid_cols <= 0) return out;
    constexpr double margin = 8, spacing = 4;
    const double available_w = width - 2 * margin;
    const double available_h = height - 2 * margin;
    const double cell_w = (available_w - (layout.grid_cols - 1) * spacing) / layout.grid_cols;
    const double cell_h = (available_h - (layout.grid_rows - 1) * spacing) / layout.grid_rows;

    int biggest = 0, smallest = 0;
    for (qsizetype i = 0; i < layout.cells.size(); ++i) {
        const int area = layout.cells[i].rowspan * layout.cells[i].colspan;
        biggest = i == 0 ? area : std::max(biggest, area);
        smallest = i == 0 ? area : std::min(smallest, area);
    }
    static const QColor green(QStringLiteral("#4a7c59")), grey(QStringLiteral("#3a3a3a"));
    for (qsizetype i = 0; i < layout.cells.size(); ++i) {
        const MultiViewCellSpan& s = layout.cells[i];
        const double x = margin + s.col * (cell_w + spacing);
        const double y = margin + s.row * (cell_h + spacing);
        const double w = s.colspan * cell_w + (s.colspan - 1) * spacing;
        const double h = s.rowspan * cell_h + (s.rowspan - 1) * spacing;
        const bool largest = biggest > smallest && s.rowspan * s.colspan == biggest;
        out.append({QRect(int(x), int(y), int(w), int(h)), largest ? green : grey, QString::number(i + 1)});
    }
    return out;
}

}  // namespace multiview
