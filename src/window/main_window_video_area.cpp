// The video area of the main window: the video widget and its connections,
// its container, the recording badge, the idle placeholder, the guide side
// panel, the video loading overlay, the buffer bar with its labels and the
// status line. Showing, placing and styling them belongs to the overlay,
// playback and guide areas.
#include "window/main_window.h"
#include "core/plain_text.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "menus/menus.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "preferences/preferences.h"
#include "theme/theme.h"
#include "updates/updates.h"

#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "area/recording_indicator.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "area/window_support.h"

#include <QApplication>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

void MainWindow::_build_video_area() {
    // The player reads its HTTP proxy from the environment when it is made.
    _preferences->_set_proxy_env_vars();

    ui_.videoWidget = _make_video_widget();
    _wire_video_widget(ui_.videoWidget);

    if (QCoreApplication* app = QApplication::instance()) {
        app->installEventFilter(this);
    }

    ui_.video_container = new QWidget();
    ui_.video_container->setObjectName(QStringLiteral("videoContainer"));
    ui_.video_container->setAttribute(Qt::WA_StyledBackground, true);
    ui_.video_layout = new QVBoxLayout(ui_.video_container);
    ui_.video_layout->setContentsMargins(0, 0, 0, 0);
    ui_.video_layout->setSpacing(0);
    ui_.video_layout->addWidget(ui_.videoWidget);
    ui_.video_container->setMouseTracking(true);
    ui_.videoWidget->setMouseTracking(true);
    ui_.video_container->installEventFilter(this);
    ui_.videoWidget->installEventFilter(this);

    _build_video_overlays();
    _build_epg_panel();
    _build_video_loading_overlay();

    if (!_updates->is_store_build()) {
        QTimer::singleShot(3000, _updates, &updates::Updates::_check_for_update);
    }
    _theme->_layout_epg_panel();
}

player::MPVWidget* MainWindow::_make_video_widget() {
    const QPointer<playback::Playback> self(_playback);
    player::MPVWidgetOptions options;
    options.debug_enabled = core::DEBUG;
    options.debug_cb = [](const QString& prefix, const QString& message) { core::debug_print(prefix, message); };
    options.owner.get_saved_volume = [self]() -> std::optional<double> {
        return self ? self->get_saved_volume() : std::nullopt;
    };
    options.owner.get_saved_mute = [self]() -> std::optional<bool> {
        return self ? std::optional<bool>(self->get_saved_mute()) : std::nullopt;
    };
    options.owner.save_volume = [self](double volume) {
        if (self) self->save_volume(volume);
    };
    options.owner.save_mute = [self](bool muted) {
        if (self) self->save_mute(muted);
    };
    options.owner.direct_local_playback = [self] { return self && self->direct_local_playback(); };
    options.defer_player = true;
    auto* widget = new player::MPVWidget(this, std::move(options));
    widget->setStyleSheet(QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    return widget;
}

void MainWindow::_wire_video_widget(player::MPVWidget* widget) {
    using player::MPVWidget;
    connect(widget, &MPVWidget::doubleClicked, _pip, &pip::Pip::toggle_fullscreen);
    connect(widget, &MPVWidget::fullscreenRequested, _pip, &pip::Pip::toggle_fullscreen);
    connect(widget, &MPVWidget::playbackFailed, _playback, &playback::Playback::_on_playback_failed);
    connect(widget, &MPVWidget::playbackEnded, _playback, &playback::Playback::_on_playback_ended);
    connect(widget, &MPVWidget::playbackStarted, _playback, &playback::Playback::_on_playback_started);
    connect(widget, &MPVWidget::recordingStarted, _playback, &playback::Playback::_on_recording_started);
    connect(widget, &MPVWidget::recordingStopped, _playback, &playback::Playback::_on_recording_stopped);
    connect(widget, &MPVWidget::positionUpdated, _playback, &playback::Playback::_on_playback_position);
    connect(widget, &MPVWidget::pauseToggled, _playback, &playback::Playback::_on_pause_toggled);
    connect(widget, &MPVWidget::bufferingChanged, _playback, &playback::Playback::_on_buffer_state_changed);
    connect(widget, &MPVWidget::rightClicked, _menus, &menus::Menus::_on_video_right_click);
}

void MainWindow::_build_video_overlays() {
    ui_.recordIndicator = new RecordingIndicator(ui_.video_container);
    ui_.recordIndicator->move(12, 12);
    ui_.recordIndicator->hide();
    ui_.recordIndicator->raise();
    ui_.recordIndicatorTimer = new QTimer(this);
    ui_.recordIndicatorTimer->setInterval(600);
    connect(ui_.recordIndicatorTimer, &QTimer::timeout, _playback, &playback::Playback::_blink_record_indicator);

    ui_.videoPlaceholderVideo = nullptr;
    ui_.videoPlaceholder = nullptr;
    if (_pip->use_video_placeholder()) {
        ui_.videoPlaceholderVideo = new player::PlaceholderVideoWidget(ui_.video_container, _pip->placeholder_video_path());
        ui_.videoPlaceholderVideo->setObjectName(QStringLiteral("videoPlaceholderVideo"));
        ui_.videoPlaceholderVideo->lower();
    } else {
        ui_.videoPlaceholder = new QLabel(ui_.video_container);
        ui_.videoPlaceholder->setObjectName(QStringLiteral("videoPlaceholder"));
        ui_.videoPlaceholder->setAlignment(Qt::AlignCenter);
        ui_.videoPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        ui_.videoPlaceholder->setStyleSheet(QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
        ui_.videoPlaceholder->setScaledContents(true);
        if (const auto& pixmap = _pip->placeholder_pixmap(); pixmap && !pixmap->isNull()) {
            ui_.videoPlaceholder->setPixmap(*pixmap);
        }
        ui_.videoPlaceholder->lower();
    }
    _pip->_update_placeholder_geometry();
    _pip->_show_video_placeholder(true);
}

void MainWindow::_build_epg_panel() {
    ui_.epgPanel = new QWidget(ui_.video_container);
    ui_.epgPanel->setObjectName(QStringLiteral("epgPanel"));
    ui_.epgPanel->hide();
    auto* epg_layout = new QVBoxLayout(ui_.epgPanel);
    epg_layout->setContentsMargins(10, 10, 10, 10);
    epg_layout->setSpacing(8);

    auto* epg_header = new QHBoxLayout();
    epg_header->setContentsMargins(0, 0, 0, 0);
    epg_header->setSpacing(8);

    ui_.epgLogo = new QLabel();
    ui_.epgLogo->setFixedSize(28, 28);
    ui_.epgLogo->setScaledContents(false);
    ui_.epgLogo->setAlignment(Qt::AlignCenter);
    ui_.epgLogo->hide();
    epg_header->addWidget(ui_.epgLogo, 0, Qt::AlignTop);

    ui_.epgTitle = core::plain_label(tr("TV Guide"));  // names the channel
    ui_.epgTitle->setWordWrap(true);
    ui_.epgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ui_.epgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    ui_.epgTitle->setMinimumWidth(0);
    epg_header->addWidget(ui_.epgTitle, 1, Qt::AlignTop);

    // A fixed "X" in every language: the theme finds the close button by it.
    ui_.epgCloseButton = new QPushButton(QStringLiteral("X"));
    ui_.epgCloseButton->setFixedSize(26, 26);
    connect(ui_.epgCloseButton, &QPushButton::clicked, this, [this] { _guide->_hide_epg_panel(); });
    epg_header->addWidget(ui_.epgCloseButton, 0, Qt::AlignTop);
    epg_layout->addLayout(epg_header);

    ui_.epgStatus = new QLabel(QString());
    ui_.epgStatus->setWordWrap(true);
    epg_layout->addWidget(ui_.epgStatus);

    ui_.epgList = new QListWidget();
    ui_.epgList->setWordWrap(true);
    ui_.epgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_.epgList->setTextElideMode(Qt::ElideNone);
    ui_.epgList->setItemDelegate(new EpgItemDelegate(ui_.epgList));
    ui_.epgList->viewport()->installEventFilter(this);
    epg_layout->addWidget(ui_.epgList);

    _theme->_apply_epg_theme();
}

void MainWindow::_build_video_loading_overlay() {
    ui_.video_loading_overlay = new QLabel(ui_.video_container);
    ui_.video_loading_overlay->setObjectName(QStringLiteral("videoLoadingOverlay"));
    ui_.video_loading_overlay->setAlignment(Qt::AlignCenter);
    ui_.video_loading_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ui_.video_loading_overlay->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 165);"));
    const QString gif = window::resource_path(QStringLiteral("loading.gif"));
    if (QFileInfo::exists(gif)) {
        ui_.video_loading_movie = new QMovie(gif, QByteArray(), this);
        ui_.video_loading_movie->setCacheMode(QMovie::CacheAll);
        ui_.video_loading_overlay->setMovie(ui_.video_loading_movie);
    } else {
        ui_.video_loading_overlay->setText(tr("Loading..."));
        ui_.video_loading_overlay->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 165); font-size: 15px;"));
    }
    ui_.video_loading_overlay->hide();
}

QLabel* MainWindow::_make_buffer_label() {
    auto* label = new QLabel(ui_.video_container);
    label->setAttribute(Qt::WA_StyledBackground, true);
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(8);
    shadow->setOffset(QPointF(0, 2));
    label->setGraphicsEffect(shadow);
    label->hide();
    return label;
}

void MainWindow::_build_buffer_bar_and_status() {
    ui_.buffer_bar = new QWidget(ui_.video_container);
    ui_.buffer_bar->setObjectName(QStringLiteral("bufferBar"));
    ui_.buffer_bar->setFixedHeight(24);
    ui_.buffer_bar->setAttribute(Qt::WA_StyledBackground, true);
    ui_.buffer_bar->setMouseTracking(true);
    ui_.buffer_bar->installEventFilter(this);

    auto* bar_shadow = new QGraphicsDropShadowEffect(ui_.buffer_bar);
    bar_shadow->setBlurRadius(16);
    bar_shadow->setOffset(QPointF(0, 3));
    bar_shadow->setColor(QColor(0, 0, 0, 100));
    ui_.buffer_bar->setGraphicsEffect(bar_shadow);
    ui_.buffer_bar->hide();

    ui_.buffer_progress_fill = new QWidget(ui_.buffer_bar);
    ui_.buffer_progress_fill->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.14);border-radius: 7px;"));
    const int inner_height = std::max(6, ui_.buffer_bar->height() - 6);
    ui_.buffer_progress_fill->setGeometry(3, 3, 0, inner_height);
    ui_.buffer_progress_fill->show();

    ui_.buffer_fill = new QWidget(ui_.buffer_bar);
    ui_.buffer_fill->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.6);border-radius: 9px;"));
    ui_.buffer_fill->setGeometry(3, 3, 0, inner_height);
    ui_.buffer_fill->show();

    ui_.buffer_time_left = _make_buffer_label();
    ui_.buffer_cache_label = _make_buffer_label();
    ui_.buffer_time_right = _make_buffer_label();

    ui_.statusLabel = core::plain_label();
    ui_.statusLabel->hide();
    ui_.statusLabel->setMaximumHeight(30);
    ui_.statusLabel->setObjectName(QStringLiteral("statusLabel"));
    ui_.statusLabel->setAlignment(Qt::AlignCenter);
    ui_.statusLabel->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 180); color: red; font-size: 14px; font-weight: bold; padding: 5px;"));

    ui_.statusHideTimer = new QTimer(this);
    ui_.statusHideTimer->setSingleShot(true);
    connect(ui_.statusHideTimer, &QTimer::timeout, _playback, &playback::Playback::clear_status);
    ui_.statusHideTimer->setInterval(3000);
}
