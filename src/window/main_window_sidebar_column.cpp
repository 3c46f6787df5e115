// The sidebar column of the main window: search row with its scope menu, the
// channel list, the back/sort row and the playlist header, stacked in one
// column. Filling and behaviour belong to the sidebar, lists and playlist
// areas; this builds the widgets and connects them.
#include "window/main_window.h"

#include "window/stand_ins.h"
#include "window/window_support.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

void MainWindow::_build_search_row_and_list() {
    searchEdit = new QLineEdit();
    searchEdit->setPlaceholderText(tr("Search streams..."));
    connect(searchEdit, &QLineEdit::textChanged, this, &MainWindow::on_search_text_changed);
    searchEdit->setToolTip(QString());

    searchScopeButton = new QPushButton(tr("All"));
    searchScopeButton->setFixedWidth(120);
    searchScopeButton->setMinimumHeight(searchEdit->sizeHint().height());

    searchScopeMenu = new QMenu(this);
    connect(searchScopeMenu, &QMenu::aboutToShow, this, &MainWindow::_build_search_scope_menu);
    searchScopeButton->setMenu(searchScopeMenu);

    search_scope = QStringLiteral("all");

    _ctor_search_row = new QWidget();
    auto* search_row_layout = new QHBoxLayout(_ctor_search_row);
    search_row_layout->setContentsMargins(0, 0, 6, 0);
    search_row_layout->setSpacing(6);
    search_row_layout->addWidget(searchEdit);
    search_row_layout->addWidget(searchScopeButton);

    sidebar = new QListWidget();
    sidebar->setMinimumWidth(360);
    sidebar->setIconSize(QSize(window::CHANNEL_ICON_W, window::CHANNEL_ICON_H));
    sidebar->setItemDelegate(window::make_epg_item_delegate(sidebar));

    connect(sidebar, &QListWidget::itemClicked, this, &MainWindow::on_sidebar_clicked);
    sidebar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(sidebar, &QListWidget::customContextMenuRequested, this, &MainWindow::show_context_menu);

    // The scroll memory runs before the guide refresh is scheduled.
    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this, &MainWindow::_on_sidebar_scroll_changed);

    _epg_scroll_timer = new QTimer(this);
    _epg_scroll_timer->setSingleShot(true);
    _epg_scroll_timer->setInterval(120);
    connect(_epg_scroll_timer, &QTimer::timeout, this, &MainWindow::_refresh_visible_epg);

    connect(sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { _on_sidebar_scroll_epg(value); });

    _sidebar_viewport = sidebar->viewport();
    _sidebar_viewport->installEventFilter(this);
}

void MainWindow::_build_sidebar_column() {
    backButton = new QPushButton(tr("Back"));
    connect(backButton, &QPushButton::clicked, this, [this] { on_back_clicked(); });

    sortButton = new QPushButton(tr("Sort"));
    sortButton->setFixedWidth(120);

    sortMenu = new QMenu(this);
    connect(sortMenu, &QMenu::aboutToShow, this, &MainWindow::_build_sort_menu);
    sortButton->setMenu(sortMenu);

    auto* back_row = new QWidget();
    auto* back_row_layout = new QHBoxLayout(back_row);
    back_row_layout->setContentsMargins(0, 0, 6, 0);
    back_row_layout->setSpacing(6);
    back_row_layout->addWidget(backButton, 1);
    back_row_layout->addWidget(sortButton);

    playlistHeader = new QWidget();
    playlistHeader->setObjectName(QStringLiteral("playlistHeader"));
    auto* header_layout = new QHBoxLayout(playlistHeader);
    header_layout->setContentsMargins(0, 0, 6, 6);
    header_layout->setSpacing(6);

    playlistNameLabel = window::make_eliding_button();
    playlistNameLabel->setObjectName(QStringLiteral("playlistNameLabel"));
    playlistNameLabel->setFlat(true);
    playlistNameLabel->setCursor(Qt::PointingHandCursor);
    connect(playlistNameLabel, &QPushButton::clicked, this, [this] { show_playlist_manager(); });

    _playlist_full_name.clear();

    playlistAgeLabel = new QLabel(QString());
    playlistAgeLabel->setObjectName(QStringLiteral("playlistAgeLabel"));

    reloadPlaylistButton = new QPushButton();
    reloadPlaylistButton->setObjectName(QStringLiteral("reloadPlaylistButton"));
    reloadPlaylistButton->setFlat(true);
    reloadPlaylistButton->setFixedSize(28, 28);
    reloadPlaylistButton->setCursor(Qt::PointingHandCursor);
    reloadPlaylistButton->setToolTip(tr("Reload Playlist"));
    connect(reloadPlaylistButton, &QPushButton::clicked, this, [this] { _on_reload_button_clicked(); });

    header_layout->addWidget(playlistNameLabel, 1);
    header_layout->addWidget(playlistAgeLabel);
    header_layout->addWidget(reloadPlaylistButton);
    playlistHeader->hide();

    _playlist_header_msg_timer = new QTimer(this);
    _playlist_header_msg_timer->setSingleShot(true);
    connect(_playlist_header_msg_timer, &QTimer::timeout, this, &MainWindow::_refresh_playlist_header);

    _playlist_age_timer = new QTimer(this);
    _playlist_age_timer->setInterval(60000);
    connect(_playlist_age_timer, &QTimer::timeout, this, &MainWindow::_tick_playlist_age);
    _playlist_age_timer->start();

    auto* column = new QWidget();
    // The splitter around it paints opaquely and draws nothing here, so the
    // column fills its own background; otherwise rows moving when the
    // playlist header appears leave stale pixels behind.
    column->setAutoFillBackground(true);
    auto* sidebar_layout = new QVBoxLayout(column);
    sidebar_layout->setContentsMargins(0, 0, 0, 0);
    sidebar_layout->addWidget(playlistHeader);
    sidebar_layout->addWidget(_ctor_search_row);
    sidebar_layout->addWidget(back_row);
    sidebar_layout->addWidget(sidebar);
    // Kept in the field at the end of construction; the splitter takes it first.
    _ctor_sidebar_column = column;
}
