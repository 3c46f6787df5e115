// The sidebar column of the main window: search row with its scope menu, the
// channel list, the back/sort row and the playlist header, stacked in one
// column. Filling and behaviour belong to the sidebar, lists and playlist
// areas; this builds the widgets and connects them.
#include "window/main_window.h"
#include "core/plain_text.h"
#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "sidebar/channel_list.h"

#include "sidebar/eliding_button.h"
#include "sidebar/epg_item_delegate.h"
#include "area/window_support.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

QWidget* MainWindow::_build_search_row_and_list() {
    ui_.searchEdit = new QLineEdit();
    ui_.searchEdit->setPlaceholderText(tr("Search streams..."));
    connect(ui_.searchEdit, &QLineEdit::textChanged, _sidebar, &sidebar::Sidebar::on_search_text_changed);
    ui_.searchEdit->setToolTip(QString());

    ui_.searchScopeButton = new QPushButton(tr("All"));
    ui_.searchScopeButton->setFixedWidth(120);
    ui_.searchScopeButton->setMinimumHeight(ui_.searchEdit->sizeHint().height());

    ui_.searchScopeMenu = new QMenu(this);
    connect(ui_.searchScopeMenu, &QMenu::aboutToShow, _lists, &lists::Lists::_build_search_scope_menu);
    ui_.searchScopeButton->setMenu(ui_.searchScopeMenu);

    auto* search_row = new QWidget();
    auto* search_row_layout = new QHBoxLayout(search_row);
    search_row_layout->setContentsMargins(0, 0, 6, 0);
    search_row_layout->setSpacing(6);
    search_row_layout->addWidget(ui_.searchEdit);
    search_row_layout->addWidget(ui_.searchScopeButton);

    ui_.sidebar = new sidebar::ChannelList();
    ui_.sidebar->setMinimumWidth(360);
    ui_.sidebar->setIconSize(QSize(window::CHANNEL_ICON_W, window::CHANNEL_ICON_H));
    ui_.sidebar->setItemDelegate(new EpgItemDelegate(ui_.sidebar));

    connect(ui_.sidebar, &QListWidget::itemClicked, _sidebar, &sidebar::Sidebar::on_sidebar_clicked);
    ui_.sidebar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ui_.sidebar, &QListWidget::customContextMenuRequested, _sidebar, &sidebar::Sidebar::show_context_menu);

    // The scroll memory runs before the guide refresh is scheduled.
    connect(ui_.sidebar->verticalScrollBar(), &QScrollBar::valueChanged, _sidebar, &sidebar::Sidebar::_on_sidebar_scroll_changed);

    ui_._epg_scroll_timer = new QTimer(this);
    ui_._epg_scroll_timer->setSingleShot(true);
    ui_._epg_scroll_timer->setInterval(120);
    connect(ui_._epg_scroll_timer, &QTimer::timeout, _guide, &epg::Guide::_refresh_visible_epg);

    connect(ui_.sidebar->verticalScrollBar(), &QScrollBar::valueChanged, this,
            [this](int value) { _guide->_on_sidebar_scroll_epg(value); });

    ui_._sidebar_viewport = ui_.sidebar->viewport();
    ui_._sidebar_viewport->installEventFilter(this);
    return search_row;
}

QWidget* MainWindow::_build_sidebar_column(QWidget* search_row) {
    ui_.backButton = new QPushButton(tr("Back"));
    connect(ui_.backButton, &QPushButton::clicked, this, [this] { _lists->on_back_clicked(); });

    ui_.sortButton = new QPushButton(tr("Sort"));
    ui_.sortButton->setFixedWidth(120);

    ui_.sortMenu = new QMenu(this);
    connect(ui_.sortMenu, &QMenu::aboutToShow, _lists, &lists::Lists::_build_sort_menu);
    ui_.sortButton->setMenu(ui_.sortMenu);

    auto* back_row = new QWidget();
    auto* back_row_layout = new QHBoxLayout(back_row);
    back_row_layout->setContentsMargins(0, 0, 6, 0);
    back_row_layout->setSpacing(6);
    back_row_layout->addWidget(ui_.backButton, 1);
    back_row_layout->addWidget(ui_.sortButton);

    ui_.playlistHeader = new QWidget();
    ui_.playlistHeader->setObjectName(QStringLiteral("playlistHeader"));
    auto* header_layout = new QHBoxLayout(ui_.playlistHeader);
    header_layout->setContentsMargins(0, 0, 6, 6);
    header_layout->setSpacing(6);

    ui_.playlistNameLabel = new ElidingButton();
    ui_.playlistNameLabel->setObjectName(QStringLiteral("playlistNameLabel"));
    ui_.playlistNameLabel->setFlat(true);
    ui_.playlistNameLabel->setCursor(Qt::PointingHandCursor);
    connect(ui_.playlistNameLabel, &QPushButton::clicked, this, [this] { _manager->show_playlist_manager(); });

    ui_.playlistAgeLabel = core::plain_label();  // may show a summary of a server's error
    ui_.playlistAgeLabel->setObjectName(QStringLiteral("playlistAgeLabel"));
    // A long message takes a second line rather than the name's room or a
    // wider column.
    ui_.playlistAgeLabel->setWordWrap(true);

    ui_.reloadPlaylistButton = new QPushButton();
    ui_.reloadPlaylistButton->setObjectName(QStringLiteral("reloadPlaylistButton"));
    ui_.reloadPlaylistButton->setFlat(true);
    ui_.reloadPlaylistButton->setFixedSize(28, 28);
    ui_.reloadPlaylistButton->setCursor(Qt::PointingHandCursor);
    ui_.reloadPlaylistButton->setToolTip(tr("Reload Playlist"));
    connect(ui_.reloadPlaylistButton, &QPushButton::clicked, this, [this] { _playlists->_on_reload_button_clicked(); });

    header_layout->addWidget(ui_.playlistNameLabel, 1);
    header_layout->addWidget(ui_.playlistAgeLabel);
    header_layout->addWidget(ui_.reloadPlaylistButton);
    ui_.playlistHeader->hide();

    ui_._playlist_header_msg_timer = new QTimer(this);
    ui_._playlist_header_msg_timer->setSingleShot(true);
    connect(ui_._playlist_header_msg_timer, &QTimer::timeout, _playlists, &playlists::Playlists::_refresh_playlist_header);

    ui_._playlist_age_timer = new QTimer(this);
    ui_._playlist_age_timer->setInterval(60000);
    connect(ui_._playlist_age_timer, &QTimer::timeout, _playlists, &playlists::Playlists::_tick_playlist_age);
    ui_._playlist_age_timer->start();

    auto* column = new QWidget();
    // The splitter around it paints opaquely and draws nothing here, so the
    // column fills its own background; otherwise rows moving when the
    // playlist header appears leave stale pixels behind.
    column->setAutoFillBackground(true);
    auto* sidebar_layout = new QVBoxLayout(column);
    sidebar_layout->setContentsMargins(0, 0, 0, 0);
    sidebar_layout->addWidget(ui_.playlistHeader);
    sidebar_layout->addWidget(search_row);
    sidebar_layout->addWidget(back_row);
    sidebar_layout->addWidget(ui_.sidebar);
    ui_.sidebar_container = column;
    return column;
}
