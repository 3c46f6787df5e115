// The floating toolbar's untinted icons: the Font Awesome files of the
// program's icons folder, each with a standard icon of the style to fall back
// on, and the red-dot record icon. GUI thread.
#pragma once

#include <QIcon>
#include <QString>

#include <functional>
#include <map>

class QStyle;

namespace theme {

// The icon file at `path`; `fallback`, with a debug line naming `filename`,
// when the file is missing or does not render.
QIcon load_icon(const QString& path, const QString& filename, const QIcon& fallback);

using PathLookup = std::function<QString(const QString& filename)>;
struct ToolbarIcons {
    // play, pause, stop, fullscreen, folder, audio, subtitle, volume, muted,
    // camera, shots_folder (the folder icon), info, prev, next, pip, multiview
    std::map<QString, QIcon> base;
    QIcon record;
};
// Loads in the toolbar's order (one debug line per missing file, in order).
ToolbarIcons load_toolbar_icons(const QStyle* style, const PathLookup& icon_path, const PathLookup& resource_path);

}  // namespace theme
