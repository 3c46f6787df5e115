#include "theme/palette.h"

#include <QStringList>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace theme {

namespace {

const QString DARK = QStringLiteral("dark");

// One style rule: the selector and its declarations in the given order.
using Declarations = std::vector<std::pair<QString, QString>>;

QString rule(const QString& selector, const Declarations& declarations) {
    QString out = selector + QStringLiteral(" { ");
    for (const auto& [property, value] : declarations) out += property + QStringLiteral(": ") + value + QStringLiteral("; ");
    return out + QStringLiteral("}\n");
}

// A bare declaration list, for a style sheet set on one widget.
QString bare(const Declarations& declarations) {
    QString out;
    for (const auto& [property, value] : declarations) out += property + QStringLiteral(": ") + value + QLatin1Char(';');
    return out;
}

QString px(int value) { return QString::number(value) + QStringLiteral("px"); }

QString solid(const QString& colour) { return QStringLiteral("1px solid ") + colour; }

QString rgba(const QString& rgb, const char* alpha) {
    return QStringLiteral("rgba(") + rgb + QStringLiteral(", ") + QLatin1String(alpha) + QLatin1Char(')');
}

int hex_pair(QStringView pair, bool* ok) {
    // A sign or blank is no hex digit: such a pair makes the colour unreadable.
    for (QChar c : pair) {
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'))) {
            *ok = false;
            return 0;
        }
    }
    return pair.toInt(ok, 16);
}

QString strip_hashes(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'#') ++i;
    return text.mid(i);
}

}  // namespace

QString normalized_theme(const QString& theme) { return theme == DARK ? DARK : QStringLiteral("light"); }

bool is_dark(const QString& theme) { return theme == DARK; }

Palette palette_for(const QString& theme) {
    if (is_dark(theme)) {
        return {{QStringLiteral("bg"), QStringLiteral("#1e1f23")},      {QStringLiteral("panel"), QStringLiteral("#2b2d33")},
                {QStringLiteral("text"), QStringLiteral("#f2f4f8")},    {QStringLiteral("subtext"), QStringLiteral("#c7c9cf")},
                {QStringLiteral("accent"), QStringLiteral("#4da3ff")},  {QStringLiteral("border"), QStringLiteral("#3a3c44")},
                {QStringLiteral("progress_track"), QStringLiteral("#2f3340")}};
    }
    return {{QStringLiteral("bg"), QStringLiteral("#f5f7fb")},      {QStringLiteral("panel"), QStringLiteral("#ffffff")},
            {QStringLiteral("text"), QStringLiteral("#1a1c1f")},    {QStringLiteral("subtext"), QStringLiteral("#5a5d66")},
            {QStringLiteral("accent"), QStringLiteral("#2b7cff")},  {QStringLiteral("border"), QStringLiteral("#d9dce3")},
            {QStringLiteral("progress_track"), QStringLiteral("#dfe7f6")}};
}

QString colour(const Palette& palette, const QString& key, const QString& fallback) {
    const auto it = palette.find(key);
    return it == palette.end() ? fallback : it->second;
}

std::array<int, 3> hex_to_rgb(const QString& text) {
    const QString digits = strip_hashes(text);
    constexpr std::array<int, 3> unreadable{34, 34, 34};
    if (digits.size() != 6) return unreadable;
    std::array<int, 3> out{};
    for (int i = 0; i < 3; ++i) {
        bool ok = true;
        out[std::size_t(i)] = hex_pair(QStringView(digits).mid(i * 2, 2), &ok);
        if (!ok) return unreadable;
    }
    return out;
}

QString rgb_of(const QString& hex_colour) {
    const std::array<int, 3> c = hex_to_rgb(hex_colour);
    return QStringLiteral("%1, %2, %3").arg(c[0]).arg(c[1]).arg(c[2]);
}

QString progress_bar_stylesheet(const QString& theme, const Palette& palette) {
    const QString chunk = colour(palette, QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    QString border = colour(palette, QStringLiteral("border"), QStringLiteral("#d9dce3"));
    QString track;
    if (is_dark(theme)) {
        track = colour(palette, QStringLiteral("progress_track"), QStringLiteral("#2f3340"));
        border = colour(palette, QStringLiteral("border"), QStringLiteral("#3a3c44"));
    } else {
        track = colour(palette, QStringLiteral("progress_track"), QStringLiteral("#dfe7f6"));
    }
    return rule(QStringLiteral("QProgressBar"), {{QStringLiteral("background-color"), track},
                                                 {QStringLiteral("border"), solid(border)},
                                                 {QStringLiteral("border-radius"), QStringLiteral("6px")},
                                                 {QStringLiteral("text-align"), QStringLiteral("center")},
                                                 {QStringLiteral("height"), QStringLiteral("10px")}}) +
           rule(QStringLiteral("QProgressBar::chunk"),
                {{QStringLiteral("background-color"), chunk}, {QStringLiteral("border-radius"), QStringLiteral("6px")}});
}

QString application_stylesheet(const QString& theme, const Palette& p, const QString& marks_dir) {
    const auto c = [&p](const char* key) { return colour(p, QLatin1String(key), QString()); };
    const QString bg = c("bg"), panel = c("panel"), text = c("text"), subtext = c("subtext"), accent = c("accent"),
                  border = c("border");
    const QString radius = px(8);
    const QString accent_rgb = rgb_of(accent);
    const QString accent_soft = rgba(accent_rgb, "0.15");
    const QString accent_medium = rgba(accent_rgb, "0.30");
    const QString accent_ring = rgba(accent_rgb, "0.45");
    const QString stop_rgb = is_dark(theme) ? QStringLiteral("255, 107, 107") : QStringLiteral("229, 72, 77");
    const QString stop_soft = rgba(stop_rgb, "0.16");
    const QString stop_ring = rgba(stop_rgb, "0.32");
    const QString stop_edge = rgba(stop_rgb, "0.60");
    const QString transparent = QStringLiteral("transparent");
    const QString black = QStringLiteral("black");
    const QString none = QStringLiteral("none");
    const Declarations black_frameless = {{QStringLiteral("background-color"), black},
                                          {QStringLiteral("border"), none},
                                          {QStringLiteral("margin"), QStringLiteral("0")},
                                          {QStringLiteral("padding"), QStringLiteral("0")}};

    QString css;
    css += rule(QStringLiteral("QWidget"), {{QStringLiteral("background-color"), bg},
                                            {QStringLiteral("color"), text},
                                            {QStringLiteral("font-size"), QStringLiteral("14px")}});
    css += rule(QStringLiteral("QMenuBar"), {{QStringLiteral("background-color"), panel}, {QStringLiteral("border"), solid(border)}});
    css += rule(QStringLiteral("QMenuBar::item"),
                {{QStringLiteral("padding"), QStringLiteral("6px 12px")}, {QStringLiteral("background"), transparent}});
    css += rule(QStringLiteral("QMenuBar::item:selected"),
                {{QStringLiteral("background"), at_opacity(accent, HOVER_ALPHA)}, {QStringLiteral("border-radius"), radius}});
    css += rule(QStringLiteral("QMenu"), {{QStringLiteral("background-color"), panel}, {QStringLiteral("border"), solid(border)}});
    css += rule(QStringLiteral("QMenu::item"),
                {{QStringLiteral("padding"), QStringLiteral("6px 14px")}, {QStringLiteral("background"), transparent}});
    css += rule(QStringLiteral("QMenu::item:selected"),
                {{QStringLiteral("background"), at_opacity(accent, HOVER_ALPHA)}, {QStringLiteral("border-radius"), radius}});
    css += rule(QStringLiteral("QPushButton, QLineEdit, QListWidget, QDialog, QComboBox, QTextBrowser, QFrame"),
                {{QStringLiteral("background-color"), panel},
                 {QStringLiteral("border"), solid(border)},
                 {QStringLiteral("border-radius"), radius}});
    // Containers, check boxes and radio buttons in a dialog take the dialog's
    // own colour: on the window colour they would sit on bands of another
    // shade. ".QWidget" is a plain container only, not every widget.
    css += rule(QStringLiteral("QDialog .QWidget, QDialog QCheckBox, QDialog QRadioButton"),
                {{QStringLiteral("background-color"), transparent}});
    css += rule(QStringLiteral("QMainWindow[fullscreenMode=\"true\"]"), black_frameless);
    css += rule(QStringLiteral("#videoContainer, #videoPage, #rightContainer, #videoStack, QMainWindow[fullscreenMode=\"true\"]"),
                black_frameless);
    css += rule(QStringLiteral("QSplitter, QSplitter::handle"), {{QStringLiteral("background"), black}, {QStringLiteral("border"), none}});
    css += rule(QStringLiteral("QSplitter"), {{QStringLiteral("border"), none},
                                              {QStringLiteral("background"), bg},
                                              {QStringLiteral("border-radius"), QStringLiteral("0")}});
    css += rule(QStringLiteral("QPushButton"), {{QStringLiteral("padding"), QStringLiteral("6px 12px")}});
    css += rule(QStringLiteral("QPushButton:hover"), {{QStringLiteral("border-color"), accent}});
    css += rule(QStringLiteral("QLineEdit"), {{QStringLiteral("padding"), QStringLiteral("6px 10px")}});
    // The arrow of a bordered combo box is drawn wider than the room the
    // sheet keeps for it; without this the arrow covered a text's last letters.
    css += rule(QStringLiteral("QComboBox"), {{QStringLiteral("padding-right"), QStringLiteral("8px")}});
    css += rule(QStringLiteral("QListWidget::item"), {{QStringLiteral("padding"), QStringLiteral("6px")}});
    css += rule(QStringLiteral("QListWidget::item:selected"), {{QStringLiteral("background"), at_opacity(accent, SELECTION_ALPHA)},
                                                               {QStringLiteral("color"), text},
                                                               {QStringLiteral("border-radius"), radius},
                                                               {QStringLiteral("border"), solid(at_opacity(accent, SELECTION_EDGE_ALPHA))}});
    // QLabel is a QFrame: without this the frame rule above draws every
    // label as a boxed field. Labels that want a frame name themselves.
    css += rule(QStringLiteral("QLabel"), {{QStringLiteral("color"), text},
                                           {QStringLiteral("background"), transparent},
                                           {QStringLiteral("border"), none}});
    // Secondary notes under a control: readable in both themes.
    css += rule(QStringLiteral("QLabel[role=\"hint\"]"),
                {{QStringLiteral("color"), subtext}, {QStringLiteral("font-size"), QStringLiteral("12px")}});
    // Standard dialog buttons carry the style's icons, drawn dark whatever
    // the theme; the program's other buttons have none either.
    css += rule(QStringLiteral("QDialogButtonBox"), {{QStringLiteral("dialogbuttonbox-buttons-have-icons"), QStringLiteral("0")}});
    if (!marks_dir.isEmpty()) {
        // The style draws unticked boxes in the window colour darkened, which
        // vanishes on the dark theme: both themes draw their own.
        const auto mark = [&marks_dir](const char* file) {
            return QStringLiteral("url(\"%1/%2\")").arg(marks_dir, QLatin1String(file));
        };
        css += rule(QStringLiteral("QCheckBox::indicator, QRadioButton::indicator"),
                    {{QStringLiteral("width"), QStringLiteral("14px")},
                     {QStringLiteral("height"), QStringLiteral("14px")},
                     {QStringLiteral("background-color"), panel},
                     {QStringLiteral("border"), solid(subtext)}});
        css += rule(QStringLiteral("QCheckBox::indicator"), {{QStringLiteral("border-radius"), QStringLiteral("3px")}});
        css += rule(QStringLiteral("QRadioButton::indicator"), {{QStringLiteral("border-radius"), QStringLiteral("8px")}});
        css += rule(QStringLiteral("QCheckBox::indicator:hover, QRadioButton::indicator:hover"),
                    {{QStringLiteral("border-color"), accent}});
        css += rule(QStringLiteral("QCheckBox::indicator:checked, QCheckBox::indicator:indeterminate"),
                    {{QStringLiteral("background-color"), accent},
                     {QStringLiteral("border-color"), accent},
                     {QStringLiteral("image"), mark("check_mark.svg")}});
        css += rule(QStringLiteral("QRadioButton::indicator:checked"),
                    {{QStringLiteral("background-color"), accent},
                     {QStringLiteral("border-color"), accent},
                     {QStringLiteral("image"), mark("radio_dot.svg")}});
        css += rule(QStringLiteral("QCheckBox::indicator:disabled, QRadioButton::indicator:disabled"),
                    {{QStringLiteral("background-color"), bg}, {QStringLiteral("border-color"), border}});
    }
    css += rule(QStringLiteral("#statusLabel"), {{QStringLiteral("background"), transparent},
                                                 {QStringLiteral("color"), accent},
                                                 {QStringLiteral("padding"), QStringLiteral("4px 8px")},
                                                 {QStringLiteral("border-radius"), radius}});
    css += rule(QStringLiteral("#playlistNameLabel"), {{QStringLiteral("color"), text},
                                                       {QStringLiteral("font-weight"), QStringLiteral("bold")},
                                                       {QStringLiteral("background"), panel},
                                                       {QStringLiteral("border"), solid(border)},
                                                       {QStringLiteral("padding"), QStringLiteral("5px 10px")},
                                                       {QStringLiteral("text-align"), QStringLiteral("left")},
                                                       {QStringLiteral("border-radius"), radius}});
    css += rule(QStringLiteral("#playlistNameLabel:hover"),
                {{QStringLiteral("background"), accent_soft}, {QStringLiteral("border"), solid(accent_ring)}});
    css += rule(QStringLiteral("#playlistNameLabel:pressed"),
                {{QStringLiteral("background"), accent_medium}, {QStringLiteral("border"), solid(accent_ring)}});
    css += rule(QStringLiteral("#playlistAgeLabel"), {{QStringLiteral("color"), subtext}});
    css += rule(QStringLiteral("#reloadPlaylistButton"), {{QStringLiteral("background"), transparent},
                                                          {QStringLiteral("border"), QStringLiteral("1px solid transparent")},
                                                          {QStringLiteral("padding"), QStringLiteral("0px")},
                                                          {QStringLiteral("border-radius"), QStringLiteral("14px")}});
    css += rule(QStringLiteral("#reloadPlaylistButton:hover"),
                {{QStringLiteral("background"), accent_soft}, {QStringLiteral("border"), solid(accent_ring)}});
    css += rule(QStringLiteral("#reloadPlaylistButton:pressed"),
                {{QStringLiteral("background"), accent_medium}, {QStringLiteral("border"), solid(accent_ring)}});
    css += rule(QStringLiteral("#reloadPlaylistButton[busy=\"true\"]"),
                {{QStringLiteral("background"), stop_soft}, {QStringLiteral("border"), solid(stop_ring)}});
    css += rule(QStringLiteral("#reloadPlaylistButton[busy=\"true\"]:hover"),
                {{QStringLiteral("background"), stop_ring}, {QStringLiteral("border"), solid(stop_edge)}});
    // Disabled entries and controls read as disabled in both themes. Actions
    // are no widgets and take no style: their menu items and buttons do.
    css += rule(QStringLiteral("QMenu::item:disabled, QMenuBar::item:disabled, QPushButton:disabled"),
                {{QStringLiteral("color"), subtext}, {QStringLiteral("background"), transparent}});
    css += rule(QStringLiteral("QLineEdit:disabled, QComboBox:disabled, QListWidget:disabled, QTextBrowser:disabled, "
                               "QLabel:disabled, QCheckBox:disabled, QRadioButton:disabled, QSpinBox:disabled, "
                               "QToolButton:disabled, QGroupBox:disabled"),
                {{QStringLiteral("color"), subtext}});
    // A disabled field must not look like one that takes typing: the window
    // colour behind it and a dashed edge instead of the panel's field look.
    css += rule(QStringLiteral("QLineEdit:disabled, QSpinBox:disabled, QComboBox:disabled"),
                {{QStringLiteral("background-color"), bg}, {QStringLiteral("border-style"), QStringLiteral("dashed")}});
    css += progress_bar_stylesheet(theme, p);
    return css;
}

QPalette application_palette(const Palette& p) {
    const auto c = [&p](const char* key) { return QColor(colour(p, QLatin1String(key), QStringLiteral("#808080"))); };
    QPalette out;
    out.setColor(QPalette::Window, c("bg"));
    out.setColor(QPalette::WindowText, c("text"));
    out.setColor(QPalette::Base, c("panel"));
    out.setColor(QPalette::AlternateBase, c("bg"));
    out.setColor(QPalette::Text, c("text"));
    out.setColor(QPalette::Button, c("panel"));
    out.setColor(QPalette::ButtonText, c("text"));
    out.setColor(QPalette::ToolTipBase, c("panel"));
    out.setColor(QPalette::ToolTipText, c("text"));
    out.setColor(QPalette::PlaceholderText, c("subtext"));
    out.setColor(QPalette::Highlight, c("accent"));
    out.setColor(QPalette::HighlightedText, QColor(Qt::white));
    out.setColor(QPalette::Mid, c("border"));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        out.setColor(QPalette::Disabled, role, c("subtext"));
    }
    return out;
}

bool activation_changes_nothing(const QPalette& palette, const QEvent& event) {
    const QEvent::Type type = event.type();
    return (type == QEvent::WindowActivate || type == QEvent::WindowDeactivate) &&
           palette.isEqual(QPalette::Active, QPalette::Inactive);
}

QString toolbar_stylesheet(const Palette& palette, int radius) {
    const QString bg = colour(palette, QStringLiteral("bg"), QStringLiteral("#1e1f23"));
    const QString panel = colour(palette, QStringLiteral("panel"), QStringLiteral("#2b2d33"));
    const QString text = colour(palette, QStringLiteral("text"), QStringLiteral("#f2f4f8"));
    const QString border = colour(palette, QStringLiteral("border"), QStringLiteral("#3a3c44"));
    const QString accent = colour(palette, QStringLiteral("accent"), QStringLiteral("#4da3ff"));
    const auto components = [](const QString& hex, const char* alpha) {
        const std::array<int, 3> c = hex_to_rgb(hex);
        return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c[0]).arg(c[1]).arg(c[2]).arg(QLatin1String(alpha));
    };
    const QString toolbar_bg = components(panel, "0.92");
    const QString control_bg = components(bg, "0.9");
    const QString three = QStringLiteral("3px");

    QString css;
    css += rule(QStringLiteral("#floatingToolbar"), {{QStringLiteral("background"), toolbar_bg},
                                                     {QStringLiteral("border"), solid(border)},
                                                     {QStringLiteral("border-radius"), px(radius)}});
    css += rule(QStringLiteral("#floatingToolbar QPushButton"), {{QStringLiteral("min-width"), QStringLiteral("26px")},
                                                                 {QStringLiteral("min-height"), QStringLiteral("26px")},
                                                                 {QStringLiteral("max-width"), QStringLiteral("32px")},
                                                                 {QStringLiteral("max-height"), QStringLiteral("32px")},
                                                                 {QStringLiteral("padding"), three},
                                                                 {QStringLiteral("border"), solid(border)},
                                                                 {QStringLiteral("border-radius"), QStringLiteral("8px")},
                                                                 {QStringLiteral("background"), control_bg},
                                                                 {QStringLiteral("color"), text}});
    css += rule(QStringLiteral("#floatingToolbar QPushButton:hover"),
                {{QStringLiteral("background"), at_opacity(accent, HOVER_ALPHA)}, {QStringLiteral("border-color"), accent}});
    css += rule(QStringLiteral("#floatingToolbar QPushButton:pressed"), {{QStringLiteral("background"), at_opacity(accent, SELECTION_ALPHA)}});
    css += rule(QStringLiteral("#floatingToolbar QLabel"),
                {{QStringLiteral("color"), text}, {QStringLiteral("font-weight"), QStringLiteral("600")}});
    css += rule(QStringLiteral("#floatingToolbar QSlider::groove:horizontal"), {{QStringLiteral("height"), QStringLiteral("6px")},
                                                                                {QStringLiteral("border-radius"), three},
                                                                                {QStringLiteral("background"), border}});
    css += rule(QStringLiteral("#floatingToolbar QSlider::sub-page:horizontal"),
                {{QStringLiteral("background"), accent}, {QStringLiteral("border-radius"), three}});
    css += rule(QStringLiteral("#floatingToolbar QSlider::add-page:horizontal"),
                {{QStringLiteral("background"), control_bg}, {QStringLiteral("border-radius"), three}});
    css += rule(QStringLiteral("#floatingToolbar QSlider::handle:horizontal"), {{QStringLiteral("background"), text},
                                                                                {QStringLiteral("border"), solid(border)},
                                                                                {QStringLiteral("width"), QStringLiteral("12px")},
                                                                                {QStringLiteral("height"), QStringLiteral("12px")},
                                                                                {QStringLiteral("margin"), QStringLiteral("-4px 0")},
                                                                                {QStringLiteral("border-radius"), QStringLiteral("6px")}});
    return css;
}

QString volume_label_stylesheet(const Palette& palette) {
    return QStringLiteral("color: ") + colour(palette, QStringLiteral("text"), QStringLiteral("#f2f4f8")) +
           QStringLiteral("; padding-left: 4px;");
}

BufferBarStyle buffer_bar_style(const QString& theme, const Palette& palette, int bar_height) {
    const int h = std::max(1, bar_height);
    const int bar_radius = std::max(3, std::min(h / 6, 4));
    const int fill_radius = std::max(2, bar_radius - 1);
    const bool dark = is_dark(theme);
    const QString bar_bg = dark ? QStringLiteral("rgba(255,255,255,0.05)") : QStringLiteral("rgba(0,0,0,0.05)");
    const QString border = dark ? QStringLiteral("rgba(255,255,255,0.75)")
                                : colour(palette, QStringLiteral("border"), QStringLiteral("#d9dce3"));
    const QString prog_bg = dark ? QStringLiteral("rgba(255,255,255,0.16)") : QStringLiteral("rgba(0,0,0,0.08)");
    const QString fill_bg = dark ? QStringLiteral("rgba(255,255,255,0.55)") : QStringLiteral("rgba(255,255,255,0.85)");
    const auto fill = [fill_radius](const QString& bg) -> QString {
        return QStringLiteral("background: ") + bg + QStringLiteral(";border-radius: ") + QString::number(fill_radius) +
               QStringLiteral("px;");
    };
    return {QStringLiteral("background: ") + bar_bg + QStringLiteral(";border: 2px solid ") + border +
                QStringLiteral(";border-radius: ") + QString::number(bar_radius) + QStringLiteral("px;"),
            fill(prog_bg), fill(fill_bg)};
}

QString buffer_label_stylesheet(const QString& theme, int radius) {
    const bool dark = is_dark(theme);
    return QStringLiteral("color: ") + (dark ? QStringLiteral("#f8f9fb") : QStringLiteral("#0d1117")) +
           QStringLiteral(";background: ") + (dark ? QStringLiteral("rgba(0,0,0,0.55)") : QStringLiteral("rgba(255,255,255,0.92)")) +
           QStringLiteral(";border-radius: ") + QString::number(radius) +
           QStringLiteral("px;padding: 4px 8px;font-size: 13px;font-weight: 600;");
}

QColor buffer_label_shadow(const QString& theme) { return QColor(0, 0, 0, is_dark(theme) ? 220 : 120); }

EpgColours epg_theme_colors(const QString& theme) {
    static const char* const keys[] = {"panel_bg",   "panel_border", "list_bg",       "list_border",    "text",
                                       "subtext",    "title_bg",     "title_text",    "title_border",   "status_text",
                                       "logo_bg",    "logo_border",  "close_bg",      "close_hover",    "close_text",
                                       "current_bg", "current_border", "current_text", "current_subtext", "selected_bg",
                                       "selected_border"};
    static const char* const dark[] = {"#1e1f23", "#3a3c44", "#2b2d33", "#3a3c44", "#f2f4f8", "#a0a4ab", "#2b2d33",
                                       "#f2f4f8", "#3a3c44", "#8a8e96", "#2b2d33", "#3a3c44", "#dc3545", "#ff4d5a",
                                       "#ffffff", "#3d5a80", "#5a7da8", "#ffffff", "#d0d4db", "#4da3ff33", "#4da3ff66"};
    static const char* const light[] = {"#f5f7fb", "#d9dce3", "#ffffff", "#d9dce3", "#1a1c1f", "#5a5d66", "#e8eaef",
                                        "#1a1c1f", "#d9dce3", "#6b6e75", "#ffffff", "#d9dce3", "#dc3545", "#ff4d5a",
                                        "#ffffff", "#cce5ff", "#99caff", "#1a1c1f", "#4a4d54", "#2b7cff33", "#2b7cff66"};
    const char* const* values = is_dark(theme) ? dark : light;
    EpgColours out;
    for (std::size_t i = 0; i < std::size(keys); ++i) out.emplace(QLatin1String(keys[i]), QLatin1String(values[i]));
    return out;
}

EpgPanelStyle epg_panel_style(const EpgColours& c) {
    const auto at = [&c](const char* key) { return colour(c, QLatin1String(key), QString()); };
    const QString radius = px(8);
    EpgPanelStyle s;
    s.panel = rule(QStringLiteral("#epgPanel"), {{QStringLiteral("background"), at("panel_bg")},
                                                 {QStringLiteral("border"), solid(at("panel_border"))},
                                                 {QStringLiteral("border-radius"), radius}});
    s.title = bare({{QStringLiteral("color"), at("title_text")},
                    {QStringLiteral("font-weight"), QStringLiteral("700")},
                    {QStringLiteral("padding"), QStringLiteral("4px 8px")},
                    {QStringLiteral("border-radius"), radius},
                    {QStringLiteral("background"), at("title_bg")},
                    {QStringLiteral("border"), solid(at("title_border"))}});
    s.list = rule(QStringLiteral("QListWidget"), {{QStringLiteral("background-color"), at("list_bg")},
                                                  {QStringLiteral("color"), at("text")},
                                                  {QStringLiteral("border"), solid(at("list_border"))},
                                                  {QStringLiteral("border-radius"), radius}}) +
             rule(QStringLiteral("QListWidget::item"), {{QStringLiteral("padding"), QStringLiteral("6px")}}) +
             rule(QStringLiteral("QListWidget::item:selected"), {{QStringLiteral("background"), sheet_colour(theme_colour(at("selected_bg")))},
                                                                 {QStringLiteral("color"), at("text")},
                                                                 {QStringLiteral("border-radius"), radius},
                                                                 {QStringLiteral("border"), solid(sheet_colour(theme_colour(at("selected_border"))))}});
    s.status = bare({{QStringLiteral("color"), at("status_text")}});
    s.logo = bare({{QStringLiteral("border"), solid(at("logo_border"))},
                   {QStringLiteral("border-radius"), radius},
                   {QStringLiteral("background"), at("logo_bg")}});
    s.close_button = rule(QStringLiteral("QPushButton"), {{QStringLiteral("background"), at("close_bg")},
                                                          {QStringLiteral("color"), at("close_text")},
                                                          {QStringLiteral("border"), QStringLiteral("none")},
                                                          {QStringLiteral("border-radius"), QStringLiteral("4px")},
                                                          {QStringLiteral("padding"), QStringLiteral("4px 6px")}}) +
                     rule(QStringLiteral("QPushButton:hover"), {{QStringLiteral("background"), at("close_hover")}});
    return s;
}

EpgRowStyle epg_row_style(const EpgColours& c, bool current) {
    const auto at = [&c](const char* key) { return colour(c, QLatin1String(key), QString()); };
    const QString text = current ? at("current_text") : at("text");
    const QString subtext = current ? at("current_subtext") : at("subtext");
    const QString transparent = QStringLiteral("transparent");
    const QString none = QStringLiteral("none");
    const QString padding = QStringLiteral("2px 4px");
    EpgRowStyle s;
    s.row = current ? bare({{QStringLiteral("background"), at("current_bg")},
                            {QStringLiteral("border"), solid(at("current_border"))},
                            {QStringLiteral("border-radius"), QStringLiteral("6px")}})
                    : bare({{QStringLiteral("background"), transparent}});
    s.labels[0] = bare({{QStringLiteral("font-weight"), QStringLiteral("600")},
                        {QStringLiteral("padding"), padding},
                        {QStringLiteral("color"), text},
                        {QStringLiteral("background"), transparent},
                        {QStringLiteral("border"), none}});
    s.labels[1] = bare({{QStringLiteral("font-size"), QStringLiteral("13px")},
                        {QStringLiteral("padding"), padding},
                        {QStringLiteral("color"), text},
                        {QStringLiteral("background"), transparent},
                        {QStringLiteral("border"), none}});
    s.labels[2] = bare({{QStringLiteral("color"), subtext},
                        {QStringLiteral("font-size"), QStringLiteral("12px")},
                        {QStringLiteral("padding"), QStringLiteral("3px 4px")},
                        {QStringLiteral("background"), transparent},
                        {QStringLiteral("border"), none}});
    return s;
}

double contrast_ratio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double x = luminance(a), y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor theme_colour(const QString& text) {
    if (text.size() == 9 && text.startsWith(u'#')) {
        const QColor rgb(QStringView(text).first(7));
        bool ok = true;
        const int alpha = hex_pair(QStringView(text).sliced(7), &ok);
        if (rgb.isValid() && ok) {
            QColor out(rgb);
            out.setAlpha(alpha);
            return out;
        }
    }
    return QColor(text);
}

QString sheet_colour(const QColor& colour) {
    return colour.alpha() == 255 ? colour.name(QColor::HexRgb) : colour.name(QColor::HexArgb);
}

QString at_opacity(const QString& colour, int alpha) {
    QColor c(colour);
    c.setAlpha(std::clamp(alpha, 0, 255));
    return sheet_colour(c);
}

QColor over(const QColor& top, const QColor& under) {
    const double a = top.alphaF();
    const auto mix = [a](double t, double u) { return float(t * a + u * (1 - a)); };
    return QColor::fromRgbF(mix(top.redF(), under.redF()), mix(top.greenF(), under.greenF()),
                            mix(top.blueF(), under.blueF()));
}

QColor readable_on(const QColor& preferred, std::initializer_list<QColor> grounds, const QColor& toward) {
    const auto reads = [&grounds](const QColor& c) {
        return std::all_of(grounds.begin(), grounds.end(),
                           [&c](const QColor& g) { return contrast_ratio(c, g) >= READABLE_CONTRAST; });
    };
    // In steps of a fiftieth of the way: finer than the eye tells apart.
    constexpr int STEPS = 50;
    for (int i = 0; i <= STEPS; ++i) {
        const double t = double(i) / STEPS;
        const auto mix = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
        const QColor c(mix(preferred.red(), toward.red()), mix(preferred.green(), toward.green()),
                       mix(preferred.blue(), toward.blue()));
        if (reads(c)) return c;
    }
    return toward;
}

ListRowColours list_row_colours(const Palette& palette) {
    const QColor ground(colour(palette, QStringLiteral("panel"), QStringLiteral("#ffffff")));
    const QString accent = colour(palette, QStringLiteral("accent"), QStringLiteral("#2b7cff"));
    const QColor text(colour(palette, QStringLiteral("text"), QStringLiteral("#1a1c1f")));
    ListRowColours out;
    out.ground = ground;
    QColor selection(accent);
    selection.setAlpha(SELECTION_ALPHA);
    out.selected = over(selection, ground);
    out.title = readable_on(QColor(accent), {ground, out.selected}, text);
    return out;
}

SelectedCell guide_selected_cell(const EpgColours& colours) {
    const auto at = [&colours](const char* key, const char* fallback) {
        const auto it = colours.find(QString::fromLatin1(key));
        return theme_colour(it != colours.end() ? it->second : QString::fromLatin1(fallback));
    };
    SelectedCell cell;
    cell.fill = over(at("selected_bg", "#2b7cff33"), at("list_bg", "#ffffff"));
    cell.text = at("text", "#1a1c1f");
    if (contrast_ratio(cell.text, cell.fill) < READABLE_CONTRAST) {
        const QColor black(Qt::black), white(Qt::white);
        cell.text = contrast_ratio(black, cell.fill) >= contrast_ratio(white, cell.fill) ? black : white;
    }
    return cell;
}

}  // namespace theme
