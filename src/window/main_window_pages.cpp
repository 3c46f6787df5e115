// The right-hand side of the main window: the movie and series detail page,
// the stack of the video page and the detail page, the splitter that joins
// them to the sidebar column, and the window-wide loading overlay.
#include "window/main_window.h"
#include "core/plain_text.h"
#include "pip/pip.h"
#include "xtream/xtream.h"

#include "player/mpv_widget.h"
#include "area/window_support.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMovie>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

void MainWindow::_build_detail_page() {
    ui_.detailContainer = new QWidget();
    ui_.detailContainer->setContentsMargins(0, 0, 0, 0);
    auto* detail_outer = new QVBoxLayout(ui_.detailContainer);
    detail_outer->setContentsMargins(0, 0, 0, 0);
    detail_outer->setSpacing(0);

    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    detail_outer->addWidget(scroll);

    auto* detail_widget = new QWidget();
    scroll->setWidget(detail_widget);
    auto* detail_layout = new QVBoxLayout(detail_widget);
    detail_layout->setContentsMargins(12, 12, 12, 12);
    detail_layout->setSpacing(10);

    auto* header = new QHBoxLayout();
    ui_.detailTitle = core::plain_label();  // a title from the server
    ui_.detailTitle->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    header->addWidget(ui_.detailTitle, 1);
    ui_.detailHeaderWatchLater = new QPushButton(tr("Watch Later"));
    connect(ui_.detailHeaderWatchLater, &QPushButton::clicked, this, [this] { _xtream->_on_detail_watch_later_clicked(); });
    ui_.detailHeaderWatchLater->hide();
    header->addWidget(ui_.detailHeaderWatchLater, 0);
    detail_layout->addLayout(header);

    ui_.detailImagesWidget = new QWidget();
    ui_.detailImagesLayout = new QHBoxLayout(ui_.detailImagesWidget);
    ui_.detailImagesLayout->setContentsMargins(0, 0, 0, 0);
    ui_.detailImagesLayout->setSpacing(8);
    detail_layout->addWidget(ui_.detailImagesWidget);

    const auto make_browser = [] {
        auto* browser = new QTextBrowser();
        browser->setOpenExternalLinks(false);
        browser->setFrameShape(QFrame::NoFrame);
        browser->setStyleSheet(QStringLiteral("background: transparent;"));
        return browser;
    };
    ui_.detailSummary = make_browser();
    detail_layout->addWidget(ui_.detailSummary);

    ui_.detailMetaFrame = new QFrame();
    auto* meta_layout = new QVBoxLayout(ui_.detailMetaFrame);
    meta_layout->setContentsMargins(0, 0, 0, 0);
    meta_layout->setSpacing(6);
    detail_layout->addWidget(ui_.detailMetaFrame);

    ui_.detailSeasonsCombo = new QComboBox();
    connect(ui_.detailSeasonsCombo, &QComboBox::currentIndexChanged, _xtream, &xtream::Xtream::_on_detail_season_changed);
    detail_layout->addWidget(ui_.detailSeasonsCombo);

    ui_.detailEpisodesList = new QListWidget();
    connect(ui_.detailEpisodesList, &QListWidget::itemClicked, _xtream, &xtream::Xtream::_on_detail_episode_clicked);
    ui_.detailEpisodesList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.detailEpisodesList, &QListWidget::customContextMenuRequested, _xtream, &xtream::Xtream::_show_episode_context_menu);
    detail_layout->addWidget(ui_.detailEpisodesList);

    ui_.detailEpisodeInfo = make_browser();
    detail_layout->addWidget(ui_.detailEpisodeInfo);

    auto* actions_row = new QHBoxLayout();
    ui_.detailBackToSeriesButton = new QPushButton(tr("View Series"));
    connect(ui_.detailBackToSeriesButton, &QPushButton::clicked, this, [this] { _xtream->_on_detail_back_to_series(); });
    ui_.detailWatchLaterButton = new QPushButton(tr("Watch Later"));
    connect(ui_.detailWatchLaterButton, &QPushButton::clicked, this, [this] { _xtream->_on_detail_watch_later_clicked(); });
    ui_.detailWatchButton = new QPushButton(tr("Watch"));
    connect(ui_.detailWatchButton, &QPushButton::clicked, this, [this] { _xtream->_on_detail_watch_clicked(); });
    for (QPushButton* button : {ui_.detailBackToSeriesButton, ui_.detailWatchLaterButton, ui_.detailWatchButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        actions_row->addWidget(button);
    }
    detail_layout->addLayout(actions_row);


    ui_.detailSeasonsCombo->hide();
    ui_.detailEpisodesList->hide();
    ui_.detailEpisodeInfo->hide();
    ui_.detailWatchButton->setEnabled(false);
}

void MainWindow::_make_opaque(QWidget* widget) {
    if (widget == nullptr) {
        return;
    }
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), QColor(0, 0, 0));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
    widget->setAttribute(Qt::WA_OpaquePaintEvent, true);
    widget->setAttribute(Qt::WA_NoSystemBackground, false);
}

void MainWindow::_build_right_stack_and_splitter(QWidget* sidebar_column) {
    ui_.rightStack = new QStackedWidget();
    ui_.rightStack->setObjectName(QStringLiteral("videoStack"));

    auto* video_page = new QWidget();
    video_page->setObjectName(QStringLiteral("videoPage"));
    auto* page_layout = new QVBoxLayout(video_page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->setSpacing(0);
    page_layout->addWidget(ui_.statusLabel);
    page_layout->addWidget(ui_.video_container);

    ui_.rightStack->addWidget(video_page);
    ui_.rightStack->addWidget(ui_.detailContainer);
    ui_.rightStack->setCurrentIndex(0);

    auto* right_container = new QWidget();
    right_container->setObjectName(QStringLiteral("rightContainer"));
    ui_.right_layout = new QVBoxLayout(right_container);
    ui_.right_layout->setContentsMargins(0, 0, 0, 0);
    ui_.right_layout->setSpacing(0);
    ui_.right_layout->addWidget(ui_.rightStack);

    auto* split = new QSplitter();
    split->setOrientation(Qt::Horizontal);
    split->setHandleWidth(0);
    split->setContentsMargins(0, 0, 0, 0);
    split->addWidget(sidebar_column);
    split->addWidget(right_container);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    ui_.splitter = split;
    // The video widget has its final ancestors now; a player made earlier
    // would have embedded into a native window that reparenting destroyed.
    if (ui_.videoWidget->player == nullptr) {
        ui_.videoWidget->create_player();
    }

    _make_opaque(this);
    _make_opaque(centralWidget());
    _make_opaque(video_page);
    _make_opaque(right_container);

    ui_.loadingOverlay = new QWidget(this);
    ui_.loadingOverlay->hide();
    ui_.loadingOverlay->setAttribute(Qt::WA_StyledBackground, true);
    ui_.loadingOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    ui_.loadingOverlay->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 140);"));

    auto* overlay_layout = new QVBoxLayout(ui_.loadingOverlay);
    overlay_layout->setContentsMargins(0, 0, 0, 0);
    overlay_layout->setAlignment(Qt::AlignCenter);

    ui_.loadingSpinner = new QLabel();
    ui_.loadingSpinner->setAlignment(Qt::AlignCenter);
    const QString gif_path = window::resource_path(QStringLiteral("loading.gif"));
    ui_.loadingMovie = nullptr;
    if (QFileInfo::exists(gif_path)) {
        ui_.loadingMovie = new QMovie(gif_path, QByteArray(), this);
        ui_.loadingMovie->setCacheMode(QMovie::CacheAll);
        ui_.loadingSpinner->setMovie(ui_.loadingMovie);
    } else {
        ui_.loadingSpinner->setText(QStringLiteral("\u23F3"));
        ui_.loadingSpinner->setStyleSheet(QStringLiteral("color: white; font-size: 32px;"));
    }

    ui_.loadingLabel = core::plain_label(tr("Loading..."));
    ui_.loadingLabel->setStyleSheet(QStringLiteral("color: white; font-size: 16px; padding: 15px 30px;"));
    ui_.loadingLabel->setAlignment(Qt::AlignCenter);

    overlay_layout->addWidget(ui_.loadingSpinner);
    overlay_layout->addSpacing(10);
    overlay_layout->addWidget(ui_.loadingLabel);

    _pip->_update_loading_overlay_geometry();
}
