// The floating toolbar: built once over the video, themed from the palette
// with icons tinted afresh from their untinted artwork, and mirroring the
// player's volume, mute and pause state. The window connects its buttons to
// the areas they command.
#include "theme/theme.h"
#include "theme/toolbar_icons.h"

#include "app_base/folders.h"
#include "core/diagnostics.h"
#include "playback/playback.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/ui.h"

#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace theme {

QIcon load_icon(const QString& path, const QString& filename, const QIcon& fallback) {
    if (QFileInfo::exists(path)) {
        const QIcon icon(path);
        // A file that renders to nothing counts as invalid, like a missing one.
        if (!icon.isNull() && !icon.pixmap(QSize(26, 26)).isNull()) return icon;
    }
    core::debug_print(QStringLiteral("Icon '") + filename + QStringLiteral("' missing or invalid, using fallback."));
    return fallback;
}

ToolbarIcons load_toolbar_icons(const QStyle* style, const PathLookup& icon_path, const PathLookup& resource_path) {
    const auto load = [&](const char* file, QStyle::StandardPixmap fallback) {
        const QString name = QLatin1String(file);
        return load_icon(icon_path(name), name, style->standardIcon(fallback));
    };
    ToolbarIcons out;
    const QIcon play = load("fa_play.svg", QStyle::SP_MediaPlay);
    const QIcon pause = load("fa_pause.svg", QStyle::SP_MediaPause);
    const QIcon stop = load("fa_stop.svg", QStyle::SP_MediaStop);
    const QIcon fullscreen = load("fa_expand.svg", QStyle::SP_TitleBarMaxButton);
    // The record icon keeps its own colours and is never tinted.
    const QString red_dot = resource_path(QStringLiteral("red_dot.png"));
    out.record = QFileInfo::exists(red_dot) ? QIcon(QPixmap(red_dot)) : style->standardIcon(QStyle::SP_DialogYesButton);
    const QIcon folder = load("fa_folder.svg", QStyle::SP_DirOpenIcon);
    const QIcon audio = load("fa_audio.svg", QStyle::SP_DialogOpenButton);
    const QIcon subtitle = load("fa_subtitle.svg", QStyle::SP_FileDialogContentsView);
    const QIcon volume = load("fa_volume.svg", QStyle::SP_MediaVolume);
    const QIcon muted = load("fa_muted.svg", QStyle::SP_MediaVolumeMuted);
    const QIcon camera = load("fa_camera.svg", QStyle::SP_DesktopIcon);
    const QIcon info = load("fa_info.svg", QStyle::SP_MessageBoxInformation);
    const QIcon prev = load("fa_prev.svg", QStyle::SP_ArrowBack);
    const QIcon next = load("fa_next.svg", QStyle::SP_ArrowForward);
    const QIcon pip = load("fa_pip.svg", QStyle::SP_TitleBarNormalButton);
    const QIcon multiview = load("fa_multiview.svg", QStyle::SP_TitleBarMaxButton);
    out.base = {{QStringLiteral("play"), play},
                {QStringLiteral("pause"), pause},
                {QStringLiteral("stop"), stop},
                {QStringLiteral("fullscreen"), fullscreen},
                {QStringLiteral("folder"), folder},
                {QStringLiteral("audio"), audio},
                {QStringLiteral("subtitle"), subtitle},
                {QStringLiteral("volume"), volume},
                {QStringLiteral("muted"), muted},
                {QStringLiteral("camera"), camera},
                {QStringLiteral("shots_folder"), folder},
                {QStringLiteral("info"), info},
                {QStringLiteral("prev"), prev},
                {QStringLiteral("next"), next},
                {QStringLiteral("pip"), pip},
                {QStringLiteral("multiview"), multiview}};
    return out;
}

void Theme::_init_floating_toolbar() {
    window::Ui& u = ui();
    if (u.floatingToolbar != nullptr) return;
    QWidget* parent = u.video_container != nullptr ? u.video_container : window_widget();
    auto* bar = new QWidget(parent, Qt::FramelessWindowHint | Qt::Widget);
    u.floatingToolbar = bar;
    bar->setObjectName(QStringLiteral("floatingToolbar"));
    bar->setAttribute(Qt::WA_TranslucentBackground, false);
    bar->setAttribute(Qt::WA_StyledBackground, true);
    auto* layout = new QHBoxLayout(bar);
    layout->setContentsMargins(14, 6, 14, 6);
    layout->setSpacing(8);

    constexpr int control_size = 32;
    toolbar_icon_size_ = QSize(control_size - 6, control_size - 6);
    bar->setFixedHeight(control_size + 12);

    ToolbarIcons icons = load_toolbar_icons(window_widget()->style(), app::get_icon_path, app::get_resource_path);
    _toolbar_base_icons = std::move(icons.base);
    toolbar_record_icon_ = icons.record;
    const auto base = [this](const char* key) { return _toolbar_base_icons[QLatin1String(key)]; };
    toolbar_stop_icon_ = base("stop");
    toolbar_play_icon_ = base("play");
    toolbar_pause_icon_ = base("pause");

    const auto make_btn = [this](const QIcon& icon, const QString& tooltip) {
        auto* button = new QPushButton();
        button->setIcon(icon);
        button->setToolTip(tooltip);
        button->setCheckable(false);
        button->setFixedSize(control_size, control_size);
        button->setIconSize(toolbar_icon_size_);
        return button;
    };
    u.toolbar_play_btn = make_btn(base("play"), tr("Play / Resume"));
    layout->addWidget(u.toolbar_play_btn);
    u.toolbar_stop_btn = make_btn(base("stop"), tr("Stop"));
    layout->addWidget(u.toolbar_stop_btn);
    u.toolbar_fullscreen_btn = make_btn(base("fullscreen"), tr("Fullscreen"));
    layout->addWidget(u.toolbar_fullscreen_btn);
    u.toolbar_pip_btn = make_btn(base("pip"), tr("Picture-in-Picture (P)"));
    layout->addWidget(u.toolbar_pip_btn);
    u.toolbar_multiview_btn = make_btn(base("multiview"), tr("Multi-View (M)"));
    layout->addWidget(u.toolbar_multiview_btn);

    u.toolbar_record_btn = new QPushButton();
    u.toolbar_record_btn->setCheckable(true);
    u.toolbar_record_btn->setToolTip(tr("Start/Stop Recording"));
    u.toolbar_record_btn->setFixedSize(control_size, control_size);
    u.toolbar_record_btn->setIconSize(toolbar_icon_size_);
    layout->addWidget(u.toolbar_record_btn);

    u.toolbar_folder_btn = make_btn(base("folder"), tr("Open Recordings Folder"));
    layout->addWidget(u.toolbar_folder_btn);
    u.toolbar_audio_btn = make_btn(base("audio"), tr("Select Audio Track"));
    layout->addWidget(u.toolbar_audio_btn);
    u.toolbar_subtitle_btn = make_btn(base("subtitle"), tr("Select Subtitle Track"));
    layout->addWidget(u.toolbar_subtitle_btn);
    u.toolbar_streaminfo_btn = make_btn(base("info"), tr("Stream Info"));
    layout->addWidget(u.toolbar_streaminfo_btn);

    u.toolbar_mute_btn = new QPushButton();
    u.toolbar_mute_btn->setCheckable(true);
    toolbar_mute_icons_ = {{QStringLiteral("muted"), base("muted")}, {QStringLiteral("normal"), base("volume")}};
    u.toolbar_mute_btn->setIcon(base("volume"));
    u.toolbar_mute_btn->setToolTip(tr("Mute / Unmute"));
    u.toolbar_mute_btn->setFixedSize(control_size, control_size);
    layout->addWidget(u.toolbar_mute_btn);

    u.toolbar_volume_slider = new QSlider(Qt::Horizontal);
    u.toolbar_volume_slider->setRange(0, 200);
    u.toolbar_volume_slider->setFixedWidth(140);
    u.toolbar_volume_slider->setFixedHeight(18);
    layout->addWidget(u.toolbar_volume_slider);
    u.toolbar_volume_label = new QLabel(QStringLiteral("100%"));
    u.toolbar_volume_label->setAlignment(Qt::AlignCenter);
    u.toolbar_volume_label->setMinimumWidth(44);
    layout->addWidget(u.toolbar_volume_label);

    u.toolbar_screenshot_btn = make_btn(base("camera"), tr("Screenshot"));
    layout->addWidget(u.toolbar_screenshot_btn);
    u.toolbar_shots_folder_btn = make_btn(base("shots_folder"), tr("Open Screenshots Folder"));
    layout->addWidget(u.toolbar_shots_folder_btn);
    layout->addStretch();
    u.toolbar_prev_btn = make_btn(base("prev"), tr("Previous Channel"));
    u.toolbar_next_btn = make_btn(base("next"), tr("Next Channel"));
    layout->addWidget(u.toolbar_prev_btn);
    layout->addWidget(u.toolbar_next_btn);

    _apply_toolbar_theme();
    _sync_toolbar_state_from_player();
    bar->adjustSize();
    _update_toolbar_mask();
    bar->raise();
    if (u.buffer_bar != nullptr) u.buffer_bar->raise();
    _layout_overlays();
    _update_floating_toolbar_visibility();
}

void Theme::_update_play_button_icon(std::optional<bool> paused, std::optional<bool> playing) {
    window::Ui& u = ui();
    if (u.toolbar_play_btn == nullptr) return;
    QStyle* style = window_widget()->style();
    if (toolbar_play_icon_.isNull()) toolbar_play_icon_ = style->standardIcon(QStyle::SP_MediaPlay);
    if (toolbar_pause_icon_.isNull()) toolbar_pause_icon_ = style->standardIcon(QStyle::SP_MediaPause);
    // The offline clip plays only to say that a channel does not: it never
    // shows as playing.
    const bool is_playing = playing.value_or(u.videoWidget != nullptr && u.videoWidget->playback_started) &&
                            !services().playback().offline_clip_shown();
    const bool is_paused = paused.value_or(false);
    if (is_playing && !is_paused) {
        u.toolbar_play_btn->setIcon(toolbar_pause_icon_);
        u.toolbar_play_btn->setToolTip(tr("Pause"));
    } else {
        u.toolbar_play_btn->setIcon(toolbar_play_icon_);
        u.toolbar_play_btn->setToolTip(tr("Play / Resume"));
    }
}

void Theme::_sync_toolbar_state_from_player() {
    window::Ui& u = ui();
    player::MpvPlayer* mpv = u.videoWidget != nullptr ? u.videoWidget->player : nullptr;
    if (mpv == nullptr) return;
    if (const std::optional<double> volume = mpv->get_double(QStringLiteral("volume"))) _update_toolbar_volume(*volume);
    if (const std::optional<bool> muted = mpv->get_flag(QStringLiteral("mute"))) {
        _update_mute_button(*muted);
        _update_config_value("muted", *muted);
    }
    if (const std::optional<bool> paused = mpv->get_flag(QStringLiteral("pause"))) {
        _update_play_button_icon(*paused, u.videoWidget->playback_started);
    }
}

void Theme::_update_toolbar_volume(double value) {
    window::Ui& u = ui();
    if (u.toolbar_volume_slider == nullptr || u.toolbar_volume_label == nullptr || !std::isfinite(value)) return;
    const auto whole = qint64(std::trunc(value));
    {
        const QSignalBlocker block(u.toolbar_volume_slider);
        u.toolbar_volume_slider->setValue(int(std::clamp<qint64>(whole, INT_MIN, INT_MAX)));
    }
    u.toolbar_volume_label->setText(QString::number(whole) + QLatin1Char('%'));
}

void Theme::_update_mute_button(bool muted) {
    QPushButton* button = ui().toolbar_mute_btn;
    if (button == nullptr) return;
    const QSignalBlocker block(button);
    button->setChecked(muted);
    button->setIcon(toolbar_mute_icon(muted));
}

QIcon Theme::toolbar_mute_icon(bool muted) const {
    const auto it = toolbar_mute_icons_.find(muted ? QStringLiteral("muted") : QStringLiteral("normal"));
    return it == toolbar_mute_icons_.end() ? QIcon() : it->second;
}

void Theme::_apply_toolbar_theme() {
    window::Ui& u = ui();
    if (u.floatingToolbar == nullptr) return;
    const QString icon_color = colour(_palette, QStringLiteral("text"), QStringLiteral("#f2f4f8"));
    const QSize icon_size = toolbar_icon_size_;
    u.floatingToolbar->setStyleSheet(toolbar_stylesheet(_palette, _toolbar_radius()));
    _update_toolbar_mask();
    if (u.toolbar_volume_label != nullptr) u.toolbar_volume_label->setStyleSheet(volume_label_stylesheet(_palette));
    for (QPushButton* button : {u.toolbar_play_btn, u.toolbar_stop_btn, u.toolbar_fullscreen_btn, u.toolbar_record_btn,
                                u.toolbar_folder_btn, u.toolbar_audio_btn, u.toolbar_subtitle_btn, u.toolbar_mute_btn,
                                u.toolbar_screenshot_btn, u.toolbar_shots_folder_btn, u.toolbar_streaminfo_btn,
                                u.toolbar_prev_btn, u.toolbar_next_btn}) {
        if (button != nullptr) button->setIconSize(icon_size);
    }
    // Always from the untinted artwork, so nothing builds up across runs.
    const auto themed_icon = [&](const char* key) {
        const auto it = _toolbar_base_icons.find(QLatin1String(key));
        if (it == _toolbar_base_icons.end() || it->second.isNull()) return QIcon();
        return tint_icon(it->second, icon_color, icon_size);
    };
    if (u.toolbar_play_btn != nullptr) {
        toolbar_play_icon_ = themed_icon("play");
        toolbar_pause_icon_ = themed_icon("pause");
        _update_play_button_icon();
    }
    if (u.toolbar_stop_btn != nullptr) {
        toolbar_stop_icon_ = themed_icon("stop");
        u.toolbar_stop_btn->setIcon(toolbar_stop_icon_);
    }
    const auto set = [&](QPushButton* button, const char* key) {
        if (button != nullptr) button->setIcon(themed_icon(key));
    };
    set(u.toolbar_fullscreen_btn, "fullscreen");
    set(u.toolbar_folder_btn, "folder");
    set(u.toolbar_audio_btn, "audio");
    set(u.toolbar_subtitle_btn, "subtitle");
    if (u.toolbar_mute_btn != nullptr) {
        toolbar_mute_icons_ = {{QStringLiteral("muted"), themed_icon("muted")}, {QStringLiteral("normal"), themed_icon("volume")}};
        u.toolbar_mute_btn->setIcon(toolbar_mute_icon(u.toolbar_mute_btn->isChecked()));
    }
    set(u.toolbar_screenshot_btn, "camera");
    set(u.toolbar_shots_folder_btn, "shots_folder");
    set(u.toolbar_streaminfo_btn, "info");
    set(u.toolbar_prev_btn, "prev");
    set(u.toolbar_next_btn, "next");
    set(u.toolbar_pip_btn, "pip");
    set(u.toolbar_multiview_btn, "multiview");
    _tint_more_button();
}

void Theme::_apply_buffer_bar_theme() {
    window::Ui& u = ui();
    if (u.buffer_bar == nullptr) return;
    const BufferBarStyle style = buffer_bar_style(current_theme_, _palette, u.buffer_bar->height());
    u.buffer_bar->setStyleSheet(style.bar);
    if (u.buffer_progress_fill != nullptr) u.buffer_progress_fill->setStyleSheet(style.progress_fill);
    if (u.buffer_fill != nullptr) u.buffer_fill->setStyleSheet(style.cache_fill);
    _update_buffer_bar_mask();
}

void Theme::_apply_buffer_label_theme() {
    window::Ui& u = ui();
    const std::array<QLabel*, 3> labels{u.buffer_time_left, u.buffer_cache_label, u.buffer_time_right};
    if (std::all_of(labels.begin(), labels.end(), [](QLabel* l) { return l == nullptr; })) return;
    const QColor shadow = buffer_label_shadow(current_theme_);
    for (QLabel* label : labels) {
        if (label == nullptr) continue;
        label->setStyleSheet(buffer_label_stylesheet(current_theme_, _buffer_label_radius(label)));
        if (auto* effect = qobject_cast<QGraphicsDropShadowEffect*>(label->graphicsEffect())) {
            effect->setColor(shadow);
            effect->setBlurRadius(10);
            effect->setOffset(QPointF(0, 2));
        }
    }
    _update_buffer_label_masks();
}

}  // namespace theme
