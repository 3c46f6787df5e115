// One-colour artwork on a themed background: the icon is drawn in the text
// colour of the palette its button is painted with, and drawn again whenever
// that palette changes (a theme switch), so it never stays black on dark
// grey. GUI thread.
#pragma once

#include <QString>

class QAbstractButton;

namespace theme {

// Gives `button` the artwork at `path` in its palette's button-text colour,
// now and after every palette or style change. Called again with another
// path (a toggled state), the button follows the new artwork.
void set_themed_icon(QAbstractButton* button, const QString& path);

}  // namespace theme
