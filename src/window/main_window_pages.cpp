// The right-hand side of the main window: the movie and series detail page,
// the stack of the video page and the detail page, the splitter that joins
// them to the sidebar column, and the window-wide loading overlay.
#include "window/main_window.h"

#include "player/mpv_widget.h"
#include "window/window_support.h"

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
    detailContainer = new QWidget();
    detailContainer->setContentsMargins(0, 0, 0, 0);
    auto* detail_outer = new QVBoxLayout(detailContainer);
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
    detailTitle = new QLabel(QString());
    detailTitle->setStyleSheet(QStringLiteral("font-size: 18px; font-weight: bold;"));
    header->addWidget(detailTitle, 1);
    detailHeaderWatchLater = new QPushButton(tr("Watch Later"));
    connect(detailHeaderWatchLater, &QPushButton::clicked, this, [this] { _on_detail_watch_later_clicked(); });
    detailHeaderWatchLater->hide();
    header->addWidget(detailHeaderWatchLater, 0);
    detail_layout->addLayout(header);

    detailImagesWidget = new QWidget();
    detailImagesLayout = new QHBoxLayout(detailImagesWidget);
    detailImagesLayout->setContentsMargins(0, 0, 0, 0);
    detailImagesLayout->setSpacing(8);
    detail_layout->addWidget(detailImagesWidget);

    const auto make_browser = [] {
        auto* browser = new QTextBrowser();
        browser->setOpenExternalLinks(false);
        browser->setFrameShape(QFrame::NoFrame);
        browser->setStyleSheet(QStringLiteral("background: transparent;"));
        return browser;
    };
    detailSummary = make_browser();
    detail_layout->addWidget(detailSummary);

    detailMetaFrame = new QFrame();
    auto* meta_layout = new QVBoxLayout(detailMetaFrame);
    meta_layout->setContentsMargins(0, 0, 0, 0);
    meta_layout->setSpacing(6);
    detail_layout->addWidget(detailMetaFrame);

    detailSeasonsCombo = new QComboBox();
    connect(detailSeasonsCombo, &QComboBox::currentIndexChanged, this, &MainWindow::_on_detail_season_changed);
    detail_layout->addWidget(detailSeasonsCombo);

    detailEpisodesList = new QListWidget();
    connect(detailEpisodesList, &QListWidget::itemClicked, this, &MainWindow::_on_detail_episode_clicked);
    detailEpisodesList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(detailEpisodesList, &QListWidget::customContextMenuRequested, this,
            &MainWindow::_show_episode_context_menu);
    detail_layout->addWidget(detailEpisodesList);

    detailEpisodeInfo = make_browser();
    detail_layout->addWidget(detailEpisodeInfo);

    auto* actions_row = new QHBoxLayout();
    detailBackToSeriesButton = new QPushButton(tr("View Series"));
    connect(detailBackToSeriesButton, &QPushButton::clicked, this, [this] { _on_detail_back_to_series(); });
    detailWatchLaterButton = new QPushButton(tr("Watch Later"));
    connect(detailWatchLaterButton, &QPushButton::clicked, this, [this] { _on_detail_watch_later_clicked(); });
    detailWatchButton = new QPushButton(tr("Watch"));
    connect(detailWatchButton, &QPushButton::clicked, this, [this] { _on_detail_watch_clicked(); });
    for (QPushButton* button : {detailBackToSeriesButton, detailWatchLaterButton, detailWatchButton}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        actions_row->addWidget(button);
    }
    detail_layout->addLayout(actions_row);

    detailWatchCallback = nullptr;
    detailWatchLaterCallback = nullptr;

    detailSeasonsCombo->hide();
    detailEpisodesList->hide();
    detailEpisodeInfo->hide();
    detailWatchButton->setEnabled(false);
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

void MainWindow::_build_right_stack_and_splitter() {
    rightStack = new QStackedWidget();
    rightStack->setObjectName(QStringLiteral("videoStack"));

    auto* video_page = new QWidget();
    video_page->setObjectName(QStringLiteral("videoPage"));
    auto* page_layout = new QVBoxLayout(video_page);
    page_layout->setContentsMargins(0, 0, 0, 0);
    page_layout->setSpacing(0);
    page_layout->addWidget(statusLabel);
    page_layout->addWidget(video_container);

    rightStack->addWidget(video_page);
    rightStack->addWidget(detailContainer);
    rightStack->setCurrentIndex(0);

    auto* right_container = new QWidget();
    right_container->setObjectName(QStringLiteral("rightContainer"));
    right_layout = new QVBoxLayout(right_container);
    right_layout->setContentsMargins(0, 0, 0, 0);
    right_layout->setSpacing(0);
    right_layout->addWidget(rightStack);

    auto* split = new QSplitter();
    split->setOrientation(Qt::Horizontal);
    split->setHandleWidth(0);
    split->setContentsMargins(0, 0, 0, 0);
    split->addWidget(_ctor_sidebar_column);
    split->addWidget(right_container);
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    setCentralWidget(split);
    _ctor_splitter = split;
    // The video widget has its final ancestors now; a player made earlier
    // would have embedded into a native window that reparenting destroyed.
    if (videoWidget->player == nullptr) {
        videoWidget->create_player();
    }

    _make_opaque(this);
    _make_opaque(centralWidget());
    _make_opaque(video_page);
    _make_opaque(right_container);

    loadingOverlay = new QWidget(this);
    loadingOverlay->hide();
    loadingOverlay->setAttribute(Qt::WA_StyledBackground, true);
    loadingOverlay->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    loadingOverlay->setStyleSheet(QStringLiteral("background-color: rgba(0, 0, 0, 140);"));

    auto* overlay_layout = new QVBoxLayout(loadingOverlay);
    overlay_layout->setContentsMargins(0, 0, 0, 0);
    overlay_layout->setAlignment(Qt::AlignCenter);

    loadingSpinner = new QLabel();
    loadingSpinner->setAlignment(Qt::AlignCenter);
    const QString gif_path = window::resource_path(QStringLiteral("loading.gif"));
    loadingMovie = nullptr;
    if (QFileInfo::exists(gif_path)) {
        loadingMovie = new QMovie(gif_path, QByteArray(), this);
        loadingMovie->setCacheMode(QMovie::CacheAll);
        loadingSpinner->setMovie(loadingMovie);
    } else {
        loadingSpinner->setText(QStringLiteral("\u23F3"));
        loadingSpinner->setStyleSheet(QStringLiteral("color: white; font-size: 32px;"));
    }

    loadingLabel = new QLabel(tr("Loading..."));
    loadingLabel->setStyleSheet(QStringLiteral("color: white; font-size: 16px; padding: 15px 30px;"));
    loadingLabel->setAlignment(Qt::AlignCenter);

    overlay_layout->addWidget(loadingSpinner);
    overlay_layout->addSpacing(10);
    overlay_layout->addWidget(loadingLabel);

    _update_loading_overlay_geometry();
}
