// The two colour themes of the window and every style text made from them:
// the seven-colour palette, the application style sheet, the progress-bar
// rules, the floating toolbar's, buffer bar's and buffer labels' own style
// sheets, and the guide panel's colour map and style sheets. Plain text
// building, no widgets; any thread.
#pragma once

#include <QColor>
#include <QEvent>
#include <QPalette>
#include <QString>

#include <array>
#include <initializer_list>
#include <map>

namespace theme {

// Colour name to six-digit lower-case hex text. Readers look names up with a
// default of their own: the window's palette is empty until the first theme.
using Palette = std::map<QString, QString>;

// "dark" stays dark, everything else (a capitalised form included) is light.
QString normalized_theme(const QString& theme);
bool is_dark(const QString& theme);

// The seven colours: bg, panel, text, subtext, accent, border, progress_track.
Palette palette_for(const QString& theme);

// The colour's value in `palette`, or `fallback` when it has none.
QString colour(const Palette& palette, const QString& key, const QString& fallback);

// "#4da3ff" -> "77, 163, 255"; leading "#" are dropped.
QString rgb_of(const QString& hex_colour);

// Red, green, blue of "#rrggbb" (any number of leading "#", hex digits in
// either case); (34, 34, 34) for anything else.
std::array<int, 3> hex_to_rgb(const QString& colour);

// The application style sheet of the theme, progress rules included.
// `marks_dir` is the folder holding check_mark.svg and radio_dot.svg, the
// marks of ticked check boxes and radio buttons (empty: the style's own).
QString application_stylesheet(const QString& theme, const Palette& palette, const QString& marks_dir = {});
// The two progress-bar rules alone (the channel list's guide bars use them).
QString progress_bar_stylesheet(const QString& theme, const Palette& palette);

// The same colours as a Qt palette, for what the style draws itself
// (scroll bars, check boxes, tabs, headers, disabled text). Its active and
// inactive colours are the same: a window looks alike focused or not.
QPalette application_palette(const Palette& palette);

// Whether `event` is its window's activation change (WindowActivate,
// WindowDeactivate) and leaves what is drawn with `palette` as it was: the
// palette's active and inactive colours are the same. Qt's item views repaint
// their whole viewport on every such change, for selection colours that may
// differ between the two; with this palette and no style rule for either
// state that repaint draws the same picture again.
bool activation_changes_nothing(const QPalette& palette, const QEvent& event);

// The floating toolbar's own style sheet; `radius` is its corner radius.
QString toolbar_stylesheet(const Palette& palette, int radius);
// The toolbar's volume label.
QString volume_label_stylesheet(const Palette& palette);

// The buffer bar and its two fills, for a bar `bar_height` px high.
struct BufferBarStyle {
    QString bar;
    QString progress_fill;
    QString cache_fill;
};
BufferBarStyle buffer_bar_style(const QString& theme, const Palette& palette, int bar_height);

// One buffer label with corner radius `radius`, and the colour of the drop
// shadow under the labels.
QString buffer_label_stylesheet(const QString& theme, int radius);
QColor buffer_label_shadow(const QString& theme);

// The guide colour map: 21 named colours per theme, a fresh copy each call.
using EpgColours = std::map<QString, QString>;
EpgColours epg_theme_colors(const QString& theme);

// The guide panel's style sheets.
struct EpgPanelStyle {
    QString panel;
    QString title;
    QString list;
    QString status;
    QString logo;
    QString close_button;
};
EpgPanelStyle epg_panel_style(const EpgColours& colours);

// A programme row of the guide panel: the row itself and its first three
// labels (time, title, description).
struct EpgRowStyle {
    QString row;
    std::array<QString, 3> labels;
};
EpgRowStyle epg_row_style(const EpgColours& colours, bool current);

// The contrast ratio of two opaque colours as WCAG counts it: 1 to 21.
double contrast_ratio(const QColor& a, const QColor& b);
// Texts that must be read need this much (WCAG AA).
inline constexpr double READABLE_CONTRAST = 4.5;

// A colour as the theme writes it: "#rrggbb", or with an opacity
// "#rrggbbaa", the alpha last as in CSS ("#4da3ff33" is the accent at
// 0x33 of full opacity). Qt reads eight hex digits alpha first
// (#aarrggbb) and would show another colour altogether. Any other text is
// read as Qt reads it.
QColor theme_colour(const QString& text);
// A colour for a style sheet as Qt reads it: "#rrggbb" when opaque, else
// Qt's "#aarrggbb".
QString sheet_colour(const QColor& colour);
// `colour` ("#rrggbb") at `alpha` of 255, for a style sheet.
QString at_opacity(const QString& colour, int alpha);
// What the screen shows of `top` laid once over the opaque `under`.
QColor over(const QColor& top, const QColor& under);
// The colour nearest `preferred`, on the straight way from it to `toward`,
// that reads on each of `grounds`; `toward` itself when none nearer does.
QColor readable_on(const QColor& preferred, std::initializer_list<QColor> grounds, const QColor& toward);

// Opacities of the accent where the theme lays it over a surface: a
// hovered menu entry or toolbar button, a selected row (and a pressed
// button), a selected row's edge.
inline constexpr int HOVER_ALPHA = 0x22;
inline constexpr int SELECTION_ALPHA = 0x33;
inline constexpr int SELECTION_EDGE_ALPHA = 0x66;

// The sidebar's rows as shown: the list's own ground, the ground of a
// selected (playing) row with the selection laid over it once, and the
// programme title of a now-playing line, the accent where it reads on both
// grounds, else the accent moved toward the text colour until it does.
struct ListRowColours {
    QColor ground;
    QColor selected;
    QColor title;
};
ListRowColours list_row_colours(const Palette& palette);

// A selected cell of the TV guide window: the translucent selection colour
// laid once over the list, an opaque colour (laid twice, it shows the
// same), and the colour of its text: the theme's text where that reads on
// it, else black or white, whichever reads better.
struct SelectedCell {
    QColor fill;
    QColor text;
};
SelectedCell guide_selected_cell(const EpgColours& colours);

}  // namespace theme
