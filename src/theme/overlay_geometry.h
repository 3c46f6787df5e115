// The arithmetic of the overlays over the video: corner radii and rounded
// masks, where the floating toolbar, the buffer bar with its fills and labels
// and the guide panel go, the hover band at the bottom of the video, which
// way the buffer bar's visibility goes, the buffer labels' texts, and icon
// tinting. No widgets; GUI thread (pixmaps).
#pragma once

#include <QIcon>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>

#include <optional>

namespace theme {

// Corner radii by height: toolbar and labels 4..6 (h / 8), the bar 3..4 (h / 6).
int toolbar_radius(int height);
// A label of height 0 or less takes the height of its size hint, 18 when the
// hint is invalid.
int buffer_label_radius(int height, const QSize& size_hint);
int buffer_bar_radius(int height);

// The rounded rectangle over `rect` less its last row and column, as the
// integer polygon Qt fills with the odd-even rule.
QRegion rounded_mask(const QRect& rect, int radius);

// What one layout pass knows of the widgets.
struct OverlayInput {
    QRect container;
    std::optional<QSize> toolbar_hint;  // set when there is a toolbar
    int toolbar_height = 0;             // its current height
    bool has_bar = false;
    int bar_height = 24;
    bool bar_visible = false;
    double progress_percent = 0.0;
    double fill_percent = 0.0;
    bool cache_fill_enabled = true;
    std::optional<QSize> left_hint, cache_hint, right_hint;  // set for labels that exist
};

// Where one layout pass puts them; unset for what is not there or not moved.
struct OverlayPlacement {
    std::optional<QPoint> toolbar;
    std::optional<QRect> bar;
    std::optional<QRect> progress_fill;  // only while the bar is visible
    std::optional<QRect> cache_fill;
    bool cache_fill_visible = false;
    std::optional<QPoint> left, cache, right;
};
OverlayPlacement place_overlays(const OverlayInput& in);

// Where subtitles go ("sub-pos", percent of the video's height, 100 being
// their own place at the bottom) so that they sit above the overlays whose
// highest edge is `overlay_top` pixels from the top of a video area
// `height` pixels high; 100 when no overlay is up (nullopt).
int subtitle_position(int height, std::optional<int> overlay_top);

// The guide panel at the top right of `container`, and its title's maximum
// width; a logo or close button that is not counted is nullopt.
QRect epg_panel_geometry(const QRect& container);
int epg_title_max_width(int panel_width, std::optional<int> visible_logo_width, std::optional<int> close_button_width);

// The hover band: the bottom strip of the video container, at least
// `threshold` high and `margin_above_toolbar` over the toolbar, taller by
// `windowed_extra` outside fullscreen.
struct HoverBand {
    int threshold = 220;
    int margin_above_toolbar = 220;
    int windowed_extra = 60;
};
bool hover_band_contains(const QRect& container, const QPoint& local_point, int toolbar_height, bool fullscreen,
                         const HoverBand& band);

// The buffer bar's visibility, for the bar and its three labels alike: the
// first rule that holds decides. Every door (pointer hover, leaving the
// video, buffering, the mode changes) goes through it. Picture-in-picture
// keeps them shown whatever the pointer does; in multi-view they show the
// active cell and come and go with the pointer as in single view.
enum class BarVisibility {
    Untouched,        // no buffer bar
    HiddenMultiview,  // multi-view flagged together with picture-in-picture: hidden, no layout pass
    ShownPip,         // shown and raised, layout and label texts
    HiddenIdle,       // idle placeholder: hidden, no layout pass
    Shown,            // buffering or hovering: shown and raised, layout
    Hidden,           // hidden, layout
};
struct BarState {
    bool has_bar = true;
    bool multiview = false;
    bool pip = false;
    bool placeholder = false;
    bool buffering = false;
    bool hover = false;
};
BarVisibility buffer_bar_visibility(const BarState& state);

// The three label texts; `cache_seconds` is nullopt while the player gives no
// figure. The translated templates come from the caller: "Cache: {n}s",
// "Cache: --" and "Live". A `live` stream reads "Live" on the right: the
// length the player reports for one is only what has arrived so far, and
// its remaining time or cache would read like a countdown.
struct BufferLabelTexts {
    QString left, cache, right;
};
struct BufferLabelTemplates {
    QString cache = QStringLiteral("Cache: {n}s");
    QString no_cache = QStringLiteral("Cache: --");
    QString live = QStringLiteral("Live");
};
BufferLabelTexts buffer_label_texts(double position, double duration, std::optional<double> cache_seconds,
                                    const BufferLabelTemplates& templates = {}, bool live = false);

// `icon` rendered at `size`, every pixel recoloured to `colour` keeping its
// opacity; the icon itself when it is null or renders to nothing.
QIcon tint_icon(const QIcon& icon, const QString& colour, const QSize& size);

}  // namespace theme
