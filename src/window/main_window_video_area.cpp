// The video area of the main window: the video widget and its connections,
// its container, the recording badge, the idle placeholder, the guide side
// panel, the video loading overlay, the buffer bar with its labels and the
// status line. Showing, placing and styling them belongs to the overlay,
// playback and guide areas.
#include "window/main_window.h"

#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "window/recording_indicator.h"
#include "window/stand_ins.h"
#include "window/window_support.h"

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
    _set_proxy_env_vars();

    videoWidget = _make_video_widget();
    _wire_video_widget(videoWidget);

    if (QCoreApplication* app = QApplication::instance()) {
        app->installEventFilter(this);
    }

    video_container = new QWidget();
    video_container->setObjectName(QStringLiteral("videoContainer"));
    video_container->setAttribute(Qt::WA_StyledBackground, true);
    video_layout = new QVBoxLayout(video_container);
    video_layout->setContentsMargins(0, 0, 0, 0);
    video_layout->setSpacing(0);
    video_layout->addWidget(videoWidget);
    video_container->setMouseTracking(true);
    videoWidget->setMouseTracking(true);
    video_container->installEventFilter(this);
    videoWidget->installEventFilter(this);

    _build_video_overlays();
    _build_epg_panel();
    _build_video_loading_overlay();

    if (!_store_build) {
        QTimer::singleShot(3000, this, &MainWindow::_check_for_update);
    }
    _layout_epg_panel();
}

player::MPVWidget* MainWindow::_make_video_widget() {
    const QPointer<MainWindow> self(this);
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
    options.owner.direct_local_playback = [self] { return self && self->direct_local_playback; };
    options.defer_player = true;
    auto* widget = new player::MPVWidget(this, std::move(options));
    widget->setStyleSheet(QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
    widget->setAttribute(Qt::WA_StyledBackground, true);
    return widget;
}

void MainWindow::_wire_video_widget(player::MPVWidget* widget) {
    using player::MPVWidget;
    connect(widget, &MPVWidget::doubleClicked, this, &MainWindow::toggle_fullscreen);
    connect(widget, &MPVWidget::fullscreenRequested, this, &MainWindow::toggle_fullscreen);
    connect(widget, &MPVWidget::playbackFailed, this, &MainWindow::_on_playback_failed);
    connect(widget, &MPVWidget::playbackEnded, this, &MainWindow::_on_playback_ended);
    connect(widget, &MPVWidget::playbackStarted, this, &MainWindow::_on_playback_started);
    connect(widget, &MPVWidget::recordingStarted, this, &MainWindow::_on_recording_started);
    connect(widget, &MPVWidget::recordingStopped, this, &MainWindow::_on_recording_stopped);
    connect(widget, &MPVWidget::positionUpdated, this, &MainWindow::_on_playback_position);
    connect(widget, &MPVWidget::pauseToggled, this, &MainWindow::_on_pause_toggled);
    connect(widget, &MPVWidget::bufferingChanged, this, &MainWindow::_on_buffer_state_changed);
    connect(widget, &MPVWidget::rightClicked, this, &MainWindow::_on_video_right_click);
}

void MainWindow::_build_video_overlays() {
    recordIndicator = new RecordingIndicator(video_container);
    recordIndicator->move(12, 12);
    recordIndicator->hide();
    recordIndicator->raise();
    _record_indicator_on = true;
    recordIndicatorTimer = std::make_unique<QTimer>();
    recordIndicatorTimer->setInterval(600);
    connect(recordIndicatorTimer.get(), &QTimer::timeout, this, &MainWindow::_blink_record_indicator);
    is_recording_active = false;

    videoPlaceholderVideo = nullptr;
    videoPlaceholder = nullptr;
    if (_use_video_placeholder) {
        videoPlaceholderVideo = new player::PlaceholderVideoWidget(video_container, base_placeholder_video_path);
        videoPlaceholderVideo->setObjectName(QStringLiteral("videoPlaceholderVideo"));
        videoPlaceholderVideo->lower();
    } else {
        videoPlaceholder = new QLabel(video_container);
        videoPlaceholder->setObjectName(QStringLiteral("videoPlaceholder"));
        videoPlaceholder->setAlignment(Qt::AlignCenter);
        videoPlaceholder->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        videoPlaceholder->setStyleSheet(QStringLiteral("background: black; border: none; margin: 0; padding: 0;"));
        videoPlaceholder->setScaledContents(true);
        if (base_placeholder_pixmap && !base_placeholder_pixmap->isNull()) {
            videoPlaceholder->setPixmap(*base_placeholder_pixmap);
        }
        videoPlaceholder->lower();
    }
    _update_placeholder_geometry();
    _show_video_placeholder(true);
}

void MainWindow::_build_epg_panel() {
    epgPanel = new QWidget(video_container);
    epgPanel->setObjectName(QStringLiteral("epgPanel"));
    epgPanel->hide();
    auto* epg_layout = new QVBoxLayout(epgPanel);
    epg_layout->setContentsMargins(10, 10, 10, 10);
    epg_layout->setSpacing(8);

    auto* epg_header = new QHBoxLayout();
    epg_header->setContentsMargins(0, 0, 0, 0);
    epg_header->setSpacing(8);

    epgLogo = new QLabel();
    epgLogo->setFixedSize(28, 28);
    epgLogo->setScaledContents(false);
    epgLogo->setAlignment(Qt::AlignCenter);
    epgLogo->hide();
    epg_header->addWidget(epgLogo, 0, Qt::AlignTop);

    epgTitle = new QLabel(tr("TV Guide"));
    epgTitle->setWordWrap(true);
    epgTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    epgTitle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    epgTitle->setMinimumWidth(0);
    epg_header->addWidget(epgTitle, 1, Qt::AlignTop);

    // A fixed "X" in every language: the theme finds the close button by it.
    epgCloseButton = new QPushButton(QStringLiteral("X"));
    epgCloseButton->setFixedSize(26, 26);
    connect(epgCloseButton, &QPushButton::clicked, this, [this] { _hide_epg_panel(); });
    epg_header->addWidget(epgCloseButton, 0, Qt::AlignTop);
    epg_layout->addLayout(epg_header);

    epgStatus = new QLabel(QString());
    epgStatus->setWordWrap(true);
    epg_layout->addWidget(epgStatus);

    epgList = new QListWidget();
    epgList->setWordWrap(true);
    epgList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    epgList->setTextElideMode(Qt::ElideNone);
    epgList->setItemDelegate(window::make_epg_item_delegate(epgList));
    epgList->viewport()->installEventFilter(this);
    epg_layout->addWidget(epgList);

    _apply_epg_theme();
}

void MainWindow::_build_video_loading_overlay() {
    video_loading_overlay = new QLabel(video_container);
    video_loading_overlay->setObjectName(QStringLiteral("videoLoadingOverlay"));
    video_loading_overlay->setAlignment(Qt::AlignCenter);
    video_loading_overlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    video_loading_overlay->setStyleSheet(QStringLiteral("background: rgba(0, 0, 0, 165);"));
    const QString gif = window::resource_path(QStringLiteral("loading.gif"));
    if (QFileInfo::exists(gif)) {
        video_loading_movie = new QMovie(gif, QByteArray(), this);
        video_loading_movie->setCacheMode(QMovie::CacheAll);
        video_loading_overlay->setMovie(video_loading_movie);
    } else {
        video_loading_overlay->setText(tr("Loading..."));
        video_loading_overlay->setStyleSheet(
            QStringLiteral("color: white; background: rgba(0, 0, 0, 165); font-size: 15px;"));
    }
    video_loading_overlay->hide();
}

QLabel* MainWindow::_make_buffer_label() {
    auto* label = new QLabel(video_container);
    label->setAttribute(Qt::WA_StyledBackground, true);
    auto* shadow = new QGraphicsDropShadowEffect(label);
    shadow->setBlurRadius(8);
    shadow->setOffset(QPointF(0, 2));
    label->setGraphicsEffect(shadow);
    label->hide();
    return label;
}

void MainWindow::_build_buffer_bar_and_status() {
    buffer_bar = new QWidget(video_container);
    buffer_bar->setObjectName(QStringLiteral("bufferBar"));
    buffer_bar->setFixedHeight(24);
    buffer_bar->setAttribute(Qt::WA_StyledBackground, true);
    buffer_bar->setMouseTracking(true);
    buffer_bar->installEventFilter(this);

    auto* bar_shadow = new QGraphicsDropShadowEffect(buffer_bar);
    bar_shadow->setBlurRadius(16);
    bar_shadow->setOffset(QPointF(0, 3));
    bar_shadow->setColor(QColor(0, 0, 0, 100));
    buffer_bar->setGraphicsEffect(bar_shadow);
    buffer_bar->hide();

    buffer_progress_fill = new QWidget(buffer_bar);
    buffer_progress_fill->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.14);border-radius: 7px;"));
    const int inner_height = std::max(6, buffer_bar->height() - 6);
    buffer_progress_fill->setGeometry(3, 3, 0, inner_height);
    buffer_progress_fill->show();

    buffer_fill = new QWidget(buffer_bar);
    buffer_fill->setStyleSheet(QStringLiteral("background: rgba(255,255,255,0.6);border-radius: 9px;"));
    buffer_fill->setGeometry(3, 3, 0, inner_height);
    buffer_fill->show();

    buffer_time_left = _make_buffer_label();
    buffer_cache_label = _make_buffer_label();
    buffer_time_right = _make_buffer_label();

    statusLabel = new QLabel(QString());
    statusLabel->hide();
    statusLabel->setMaximumHeight(30);
    statusLabel->setObjectName(QStringLiteral("statusLabel"));
    statusLabel->setAlignment(Qt::AlignCenter);
    statusLabel->setStyleSheet(QStringLiteral(
        "background-color: rgba(0, 0, 0, 180); color: red; font-size: 14px; font-weight: bold; padding: 5px;"));

    statusHideTimer = std::make_unique<QTimer>();
    statusHideTimer->setSingleShot(true);
    connect(statusHideTimer.get(), &QTimer::timeout, this, &MainWindow::clear_status);
    statusHideTimer->setInterval(3000);
}
