// The widgets of the main window, as the window's construction steps build
// them: the sidebar column, the video area with its overlays, the detail
// page, the right-hand stack and the menu bar. The window owns them through
// Qt parents; areas read and style them through WindowServices::ui(). A null
// pointer is a widget the window has not built (yet). GUI thread only.
#pragma once

class QAction;
class QComboBox;
class QFrame;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMovie;
class QPushButton;
class QSlider;
class QSplitter;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QVBoxLayout;
class QWidget;
class RecordingIndicator;
class MacMenuRoleGuard;

namespace player {
class MPVWidget;
class PlaceholderVideoWidget;
}  // namespace player

namespace window {

struct Ui {
    // Sidebar column.
    QLineEdit* searchEdit = nullptr;
    QPushButton* searchScopeButton = nullptr;
    QMenu* searchScopeMenu = nullptr;
    QListWidget* sidebar = nullptr;
    QTimer* _epg_scroll_timer = nullptr;
    QWidget* _sidebar_viewport = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* sortButton = nullptr;
    QMenu* sortMenu = nullptr;
    QWidget* playlistHeader = nullptr;
    QPushButton* playlistNameLabel = nullptr;  // an eliding button
    QLabel* playlistAgeLabel = nullptr;
    QPushButton* reloadPlaylistButton = nullptr;
    QTimer* _playlist_header_msg_timer = nullptr;
    QTimer* _playlist_age_timer = nullptr;
    QWidget* sidebar_container = nullptr;

    // Video widget, its container and the overlays over it. The video
    // widget is replaced when the network settings change.
    player::MPVWidget* videoWidget = nullptr;
    QWidget* video_container = nullptr;
    QVBoxLayout* video_layout = nullptr;
    RecordingIndicator* recordIndicator = nullptr;
    QTimer* recordIndicatorTimer = nullptr;
    player::PlaceholderVideoWidget* videoPlaceholderVideo = nullptr;
    QLabel* videoPlaceholder = nullptr;
    QLabel* video_loading_overlay = nullptr;
    QMovie* video_loading_movie = nullptr;

    // Buffer bar, its labels and the status line.
    QWidget* buffer_bar = nullptr;
    QWidget* buffer_fill = nullptr;
    QWidget* buffer_progress_fill = nullptr;
    QLabel* buffer_time_left = nullptr;
    QLabel* buffer_cache_label = nullptr;
    QLabel* buffer_time_right = nullptr;
    QLabel* statusLabel = nullptr;
    QTimer* statusHideTimer = nullptr;

    // Floating toolbar over the video; the theme area builds it.
    QWidget* floatingToolbar = nullptr;
    QPushButton* toolbar_play_btn = nullptr;
    QPushButton* toolbar_stop_btn = nullptr;
    QPushButton* toolbar_fullscreen_btn = nullptr;
    QPushButton* toolbar_pip_btn = nullptr;
    QPushButton* toolbar_multiview_btn = nullptr;
    QPushButton* toolbar_record_btn = nullptr;
    QPushButton* toolbar_folder_btn = nullptr;
    QPushButton* toolbar_audio_btn = nullptr;
    QPushButton* toolbar_subtitle_btn = nullptr;
    QPushButton* toolbar_streaminfo_btn = nullptr;
    QPushButton* toolbar_mute_btn = nullptr;
    QSlider* toolbar_volume_slider = nullptr;
    QLabel* toolbar_volume_label = nullptr;
    QPushButton* toolbar_screenshot_btn = nullptr;
    QPushButton* toolbar_shots_folder_btn = nullptr;
    QPushButton* toolbar_prev_btn = nullptr;
    QPushButton* toolbar_next_btn = nullptr;
    // Shown only while the toolbar has given up controls for lack of width.
    QPushButton* toolbar_more_btn = nullptr;

    // Guide side panel.
    QWidget* epgPanel = nullptr;
    QLabel* epgLogo = nullptr;
    QLabel* epgTitle = nullptr;
    QPushButton* epgCloseButton = nullptr;
    QLabel* epgStatus = nullptr;
    QListWidget* epgList = nullptr;

    // Detail page.
    QWidget* detailContainer = nullptr;
    QLabel* detailTitle = nullptr;
    QPushButton* detailHeaderWatchLater = nullptr;
    QWidget* detailImagesWidget = nullptr;
    QHBoxLayout* detailImagesLayout = nullptr;
    QTextBrowser* detailSummary = nullptr;
    QFrame* detailMetaFrame = nullptr;
    QComboBox* detailSeasonsCombo = nullptr;
    QListWidget* detailEpisodesList = nullptr;
    QTextBrowser* detailEpisodeInfo = nullptr;
    QPushButton* detailBackToSeriesButton = nullptr;
    QPushButton* detailWatchLaterButton = nullptr;
    QPushButton* detailWatchButton = nullptr;

    // Right-hand stack, splitter and the window loading overlay.
    QStackedWidget* rightStack = nullptr;
    QVBoxLayout* right_layout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* loadingOverlay = nullptr;
    QLabel* loadingSpinner = nullptr;
    QMovie* loadingMovie = nullptr;
    QLabel* loadingLabel = nullptr;

    // Menu bar.
    MacMenuRoleGuard* _mac_menu_guard = nullptr;
    QMenu* historyMenu = nullptr;
    QMenu* recentMenu = nullptr;
    QAction* restoreMultiviewAction = nullptr;
    QAction* streamInfoAction = nullptr;
    QAction* tvGuideAction = nullptr;
    QAction* globalTvGuideAction = nullptr;
    QAction* lightModeAction = nullptr;
    QAction* darkModeAction = nullptr;
    QAction* recordIndicatorAction = nullptr;
    QAction* showFloatingToolbarAction = nullptr;
    QMenu* playMenu = nullptr;
    QMenu* videoMenu = nullptr;
    QMenu* audioMenu = nullptr;
    QAction* toggleRecordAction = nullptr;
    QAction* recordAction = nullptr;
    QAction* lowLatencyAction = nullptr;
    QAction* bufferedRecordingAction = nullptr;
};

}  // namespace window
