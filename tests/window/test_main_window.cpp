// The main window as built by its constructor: settings-driven defaults,
// timers, the menu tree, the widget tree, the chunked sidebar fill and the
// settings write on close. Runs under Xvfb against a private home.
#include "window/main_window.h"
#include "config/config_store.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "xtream/xtream.h"
#include "area/ui.h"
#include "config/secret_store.h"
#include "player/mpv_widget.h"
#include "area/recording_indicator.h"
#include "area/window_support.h"
#include "window/menu_bar_menu.h"

#include "support/temp_home.h"

#include <QAction>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QString config_file() { return QDir(window::config_dir()).filePath(QStringLiteral("config.json")); }

QMenu* top_menu(MainWindow& w, const QString& title) {
    for (QAction* action : w.menuBar()->actions()) {
        if (action->text() == title) {
            return action->menu();
        }
    }
    return nullptr;
}

QAction* entry(QMenu* menu, const QString& text) {
    if (menu == nullptr) {
        return nullptr;
    }
    for (QAction* action : menu->actions()) {
        if (action->text() == text) {
            return action;
        }
    }
    return nullptr;
}

}  // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;

    std::unique_ptr<MainWindow> make_window(const std::optional<QByteArray>& config = std::nullopt) {
        if (config) {
            support::write_file(config_file(), *config);
        }
        return std::make_unique<MainWindow>();
    }

private Q_SLOTS:
    void initTestCase() { MainWindow::use_secret_store(std::make_shared<config::MemorySecretStore>()); }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
    }
    void cleanup() { home_.reset(); }

    void defaults_without_usable_settings_data() {
        QTest::addColumn<std::optional<QByteArray>>("file");
        QTest::newRow("missing") << std::optional<QByteArray>();
        QTest::newRow("list") << std::optional<QByteArray>("[1, 2, 3]");
        QTest::newRow("text") << std::optional<QByteArray>("\"hello\"");
        QTest::newRow("garbage") << std::optional<QByteArray>("no json here");
        QTest::newRow("empty object") << std::optional<QByteArray>("{}");
    }
    void defaults_without_usable_settings() {
        QFETCH(std::optional<QByteArray>, file);
        auto w = make_window(file);
        QVERIFY(w->settings().config.is_object());
        QVERIFY(!w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Quarvo Player"));
        QVERIFY(w->acceptDrops());
        QVERIFY(!w->playback().last_volume_.has_value());
        QCOMPARE(w->playback().show_record_indicator_, true);
        QCOMPARE(w->theme().current_theme_, QStringLiteral("light"));
        QCOMPARE(w->xtream().xtream_live_extension, QStringLiteral("ts"));
        QCOMPARE(w->playback().record_enabled_, false);
        QCOMPARE(w->playback().low_latency_recording_, true);
        QCOMPARE(w->lists().category_sort_order_, QStringLiteral("playlist"));
        QCOMPARE(w->lists().channel_sort_order_, QStringLiteral("playlist"));
        QCOMPARE(w->settings().startup_action, QStringLiteral("lastPlaylist"));
        QCOMPARE((&w->settings())->_seen_restart_request, 0.0);
        QVERIFY(w->playback().resume_positions_.stored().is_object() && w->playback().resume_positions_.empty());
        QVERIFY(w->lists().favorites_.empty());
        QVERIFY(w->lists().favorite_categories_.empty());
        QCOMPARE(w->playback().current_channel_index_, -1);
        QCOMPARE(w->sidebar().search_scope_, QStringLiteral("all"));
        QCOMPARE(w->ui().searchScopeButton->text(), QStringLiteral("All"));
        QCOMPARE(w->sidebar().showing_categories_, true);
        QCOMPARE(w->xtream().xtream_level_, QStringLiteral("root"));
        QCOMPARE(w->sidebar()._search_chunk_size, 100);
        QCOMPARE(w->theme().toolbar_icon_size(), QSize(26, 26));  // the toolbar is built
        QCOMPARE(w->theme().hover_band_.threshold, 220);
        QCOMPARE(w->theme().hover_band_.windowed_extra, 60);
        QCOMPARE(w->pip().is_fullscreen_, false);
        QVERIFY(!w->guide()._live.present);
        QCOMPARE(w->playback().record_dir_, home_->file(QStringLiteral("rec")));
        QCOMPARE(w->playback().screenshot_dir_, home_->file(QStringLiteral("shots")));
        // Recording is off: its folder is not made at start.
        QVERIFY(!QFileInfo::exists(w->playback().record_dir_));
        QVERIFY(QFileInfo(w->sidebar().icon_cache_dir).isDir());
    }

    void filled_settings_are_read() {
        auto w = make_window("{\"volume\": \"55.5\", \"showRecordIndicator\": \"0\", \"theme\": \"dark\", "
            "\"xtreamLiveExtension\": \"m3u8\", \"recordEnabled\": \"yes\", \"lowLatencyRecording\": false, "
            "\"categorySortOrder\": \"asc\", \"channelSortOrder\": \"weird\", \"startupAction\": \"none\", "
            "\"restartRequest\": 1700000000123, \"resumePositions\": {\"movie:1\": {\"position\": 12.5}}, "
            "\"favoriteCategories\": [\"News\"], \"favorites\": [{\"url\": \"http://x/1\", \"name\": \"One\"}], "
            "\"lastMultiView\": {\"layout_id\": \"2x2\", \"streams\": [{\"url\": \"http://x/2\"}]}} ");
        QCOMPARE(w->playback().last_volume_, std::optional<double>(55.5));
        QCOMPARE(w->playback().show_record_indicator_, false);
        QCOMPARE(w->theme().current_theme_, QStringLiteral("dark"));
        QCOMPARE(w->xtream().xtream_live_extension, QStringLiteral("m3u8"));
        QCOMPARE(w->playback().record_enabled_, true);
        QCOMPARE(w->playback().low_latency_recording_, false);
        QCOMPARE(w->lists().category_sort_order_, QStringLiteral("asc"));
        QCOMPARE(w->lists().channel_sort_order_, QStringLiteral("weird"));  // taken as stored
        QCOMPARE(w->settings().startup_action, QStringLiteral("none"));
        QCOMPARE((&w->settings())->_seen_restart_request, 1700000000123.0);
        QCOMPARE(core::loose_double(w->playback().resume_positions_.stored()["movie:1"]["position"]).value_or(0.0), 12.5);
        QCOMPARE(w->lists().favorite_categories_.size(), size_t(1));
        QCOMPARE(w->lists().favorites_.size(), size_t(1));
        // Recording on: the folder is made at start.
        QVERIFY(QFileInfo(w->playback().record_dir_).isDir());
        // The menus follow the settings.
        QVERIFY(w->ui().darkModeAction->isChecked());
        QVERIFY(!w->ui().lightModeAction->isChecked());
        QVERIFY(w->ui().recordAction->isChecked());
        QVERIFY(!w->ui().lowLatencyAction->isChecked());
        QVERIFY(w->ui().bufferedRecordingAction->isChecked());
        QVERIFY(!w->ui().recordIndicatorAction->isChecked());
        QVERIFY(w->ui().restoreMultiviewAction->isEnabled());
    }

    void loose_setting_values_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("has_volume");
        QTest::addColumn<bool>("indicator");
        QTest::addColumn<QString>("extension");
        QTest::newRow("text volume, yes") << QByteArray("{\"volume\": \"loud\", \"showRecordIndicator\": \"yes\"} ")
                                          << false << true << "ts";
        QTest::newRow("empty extension") << QByteArray("{\"xtreamLiveExtension\": \"\", \"showRecordIndicator\": 0} ")
                                         << false << false << "ts";
        QTest::newRow("false extension") << QByteArray("{\"xtreamLiveExtension\": false, \"volume\": 0} ") << true
                                         << true << "ts";
    }
    void loose_setting_values() {
        QFETCH(QByteArray, file);
        QFETCH(bool, has_volume);
        QFETCH(bool, indicator);
        QFETCH(QString, extension);
        auto w = make_window(file);
        QCOMPARE(w->playback().last_volume_.has_value(), has_volume);
        QCOMPARE(w->playback().show_record_indicator_, indicator);
        QCOMPARE(w->xtream().xtream_live_extension, extension);
    }

    void closing_writes_a_change_made_just_before() {
        auto w = make_window("{\"volume\": 10, \"theme\": \"light\"}");
        QTest::qWait(2500);  // let the start-up write of the theme settle
        w->settings()._update_config_value("volume", 42);
        w->settings()._update_config_value("favoriteCategories", Json::array({"News"}));
        QTest::qWait(1000);
        // Still inside the 2000 ms debounce: nothing written yet.
        auto before = core::parse_json(support::read_file(config_file()));
        QVERIFY(before.has_value());
        QCOMPARE((*before)["volume"], Json(10));
        QVERIFY(w->close());
        auto after = core::parse_json(support::read_file(config_file()));
        QVERIFY(after.has_value());
        QCOMPARE((*after)["volume"], Json(42));
        QCOMPARE((*after)["favoriteCategories"], Json::array({"News"}));
    }

    void configure_signal_drives_the_save_timer() {
        auto w = make_window();
        QSignalSpy requests(w.get(), &MainWindow::configSaveRequested);
        w->settings()._update_config_value("volume", 55);
        w->settings()._update_config_value("volume", 56);
        QTRY_VERIFY(requests.count() >= 1);
        QVERIFY((&w->settings())->_config_save_timer != nullptr);
        QCOMPARE((&w->settings())->_config_save_timer->interval(), config::ConfigStore::CONFIG_WRITE_DEBOUNCE_MS);
        QVERIFY((&w->settings())->_config_save_timer->isActive());
    }

    void timers_have_their_intervals_and_run_state_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("interval");
        QTest::addColumn<bool>("single_shot");
        QTest::addColumn<bool>("active");
        QTest::newRow("display sleep") << "display_sleep" << 15000 << false << true;
        QTest::newRow("buffer poll") << "buffer_info" << 500 << false << true;
        QTest::newRow("hover poll") << "hover_poll" << 120 << false << true;
        QTest::newRow("toolbar autohide") << "toolbar_autohide" << -1 << true << false;
        QTest::newRow("visible guide refresh") << "visible_epg" << 60000 << false << true;
        QTest::newRow("logo queue") << "icon_queue" << 50 << false << false;
        QTest::newRow("search debounce") << "search_debounce" << sidebar::Sidebar::SEARCH_DEBOUNCE_MS << true << false;
        QTest::newRow("search chunk") << "search_chunk" << -1 << true << false;
        QTest::newRow("guide scroll") << "epg_scroll" << 120 << true << false;
        QTest::newRow("header message") << "header_msg" << -1 << true << false;
        QTest::newRow("playlist age") << "playlist_age" << 60000 << false << true;
        QTest::newRow("badge blink") << "badge_blink" << 600 << false << false;
        QTest::newRow("status hide") << "status_hide" << 3000 << true << false;
    }
    void timers_have_their_intervals_and_run_state() {
        QFETCH(QString, name);
        QFETCH(int, interval);
        QFETCH(bool, single_shot);
        QFETCH(bool, active);
        auto w = make_window();
        const std::map<QString, QTimer*> timers{
            {"display_sleep", w->pip()._display_sleep_timer},
            {"buffer_info", w->controls()._buffer_info_timer},
            {"hover_poll", w->theme()._hover_poll_timer},
            {"toolbar_autohide", w->theme()._toolbar_autohide_timer},
            {"visible_epg", w->guide()._visible_epg_refresh_timer},
            {"icon_queue", w->sidebar().icon_queue_timer},
            {"search_debounce", w->sidebar()._search_debounce_timer},
            {"search_chunk", w->sidebar()._search_chunk_timer},
            {"epg_scroll", w->ui()._epg_scroll_timer},
            {"header_msg", w->ui()._playlist_header_msg_timer},
            {"playlist_age", w->ui()._playlist_age_timer},
            {"badge_blink", w->ui().recordIndicatorTimer},
            {"status_hide", w->ui().statusHideTimer},
        };
        QTimer* timer = timers.at(name);
        QVERIFY(timer != nullptr);
        if (interval >= 0) {
            QCOMPARE(timer->interval(), interval);
        }
        QCOMPARE(timer->isSingleShot(), single_shot);
        QCOMPARE(timer->isActive(), active);
        // Every timer goes with the window: it is the window's child or an area's.
        QVERIFY(timer->parent() == w.get() || (timer->parent() != nullptr && timer->parent()->parent() == w.get()));
    }

    void menu_bar_has_seven_menus_in_order() {
        auto w = make_window();
        QStringList titles;
        for (QAction* action : w->menuBar()->actions()) {
            titles << action->text();
        }
        QCOMPARE(titles, (QStringList{"File", "View", "Play", "Video", "Audio", "Recording", "Help"}));
        QCOMPARE(w->ui().playMenu, top_menu(*w, "Play"));
        QCOMPARE(w->ui().videoMenu, top_menu(*w, "Video"));
        QCOMPARE(w->ui().audioMenu, top_menu(*w, "Audio"));
    }

    void menu_entries_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("visible");
        const QString none;
        QTest::newRow("playlists") << "File" << "Playlists" << "Ctrl+P" << false << false << true << true;
        QTest::newRow("open stream") << "File" << "Open Stream" << "Ctrl+O" << false << false << true << true;
        QTest::newRow("history") << "File" << "History" << none << false << false << true << true;
        QTest::newRow("config") << "File" << "Config" << none << false << false << true << true;
        QTest::newRow("new player") << "File" << "New Player" << "Ctrl+N" << false << false << true << true;
        QTest::newRow("fullscreen") << "View" << "Toggle Fullscreen (F11/F)"
                                    << QKeySequence(QKeySequence::FullScreen).toString() << false << false << true
                                    << true;
        QTest::newRow("pip") << "View" << "Picture-in-Picture (P)" << none << false << false << true << true;
        QTest::newRow("multiview") << "View" << "Multi-View (M)" << none << false << false << true << true;
        QTest::newRow("restore multiview")
            << "View" << "Restore Last Multi-View" << none << false << false << false << true;
        QTest::newRow("favorites") << "View" << "View Favorites" << none << false << false << true << true;
        QTest::newRow("stream info") << "View" << "Stream Info" << none << false << false << true << true;
        QTest::newRow("tv guide") << "View" << "TV Guide" << none << false << false << false << true;
        QTest::newRow("global guide") << "View" << "Global TV Guide" << "Ctrl+G" << false << false << true << true;
        QTest::newRow("light") << "View" << "Light Mode" << none << true << true << true << true;
        QTest::newRow("dark") << "View" << "Dark Mode" << none << true << false << true << true;
        QTest::newRow("floating toolbar")
            << "View" << "Show Floating Player Toolbar" << none << true << true << false << false;
        QTest::newRow("preferences") << "View" << "Preferences"
                                     << QKeySequence(QKeySequence::Preferences).toString() << false << false << true
                                     << true;
        QTest::newRow("start recording") << "Recording" << "Start Recording\tR" << none << false << false << false
                                         << true;
        QTest::newRow("auto record") << "Recording" << "Record Streams Automatically" << none << true << false
                                     << true << true;
        QTest::newRow("low latency") << "Recording" << "Low Latency Recording" << none << true << true << true
                                     << true;
        QTest::newRow("buffered") << "Recording" << "Buffered Recording" << none << true << false << true << true;
        QTest::newRow("help") << "Help" << "View Help (F1)" << "F1" << false << false << true << true;
        QTest::newRow("about") << "Help" << "About" << none << false << false << true << true;
    }
    void menu_entries() {
        QFETCH(QString, menu);
        QFETCH(QString, text);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(bool, enabled);
        QFETCH(bool, visible);
        auto w = make_window();
        QAction* action = entry(top_menu(*w, menu), text);
        QVERIFY2(action != nullptr, qPrintable(text));
        QCOMPARE(action->shortcut().toString(), shortcut);
        QCOMPARE(action->isCheckable(), checkable);
        QCOMPARE(action->isChecked(), checked);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(action->isVisible(), visible);
        QCOMPARE(action->parent() == w.get() || action->menu() != nullptr, true);
    }

    void menu_order_and_separators() {
        auto w = make_window();
        const auto layout = [](QMenu* menu) {
            QStringList out;
            for (QAction* action : menu->actions()) {
                out << (action->isSeparator() ? QStringLiteral("-") : action->text());
            }
            return out;
        };
        QCOMPARE(layout(top_menu(*w, "File")),
                 (QStringList{"Playlists", "Open Stream", "History", "-", "Config", "-", "New Player"}));
        QCOMPARE(layout(entry(top_menu(*w, "File"), "Config")->menu()), (QStringList{"Import Config", "Export Config"}));
        QCOMPARE(layout(top_menu(*w, "View")),
                 (QStringList{"Toggle Fullscreen (F11/F)", "Picture-in-Picture (P)", "Multi-View (M)",
                              "Restore Last Multi-View", "-", "View Playlists", "View Favorites", "View Watch Later",
                              "-", "Recent Streams", "-", "Stream Info", "TV Guide", "Global TV Guide", "-",
                              "Light Mode", "Dark Mode", "-", "-", "Show Floating Player Toolbar", "-",
                              "Preferences"}));
        QCOMPARE(layout(top_menu(*w, "Recording")),
                 (QStringList{"Start Recording\tR", "-", "Record Streams Automatically", "-", "Open Recordings Folder",
                              "Open Screenshots Folder", "-", "Low Latency Recording", "Buffered Recording"}));
        QCOMPARE(layout(top_menu(*w, "Help")), (QStringList{"View Help (F1)", "Keyboard Shortcuts", "-",
                                                            "Send Feedback", "Privacy Policy", "-", "About"}));
        // The show-recording-indicator carrier sits in no menu.
        QVERIFY(w->ui().recordIndicatorAction->associatedObjects().isEmpty());
        QCOMPARE(entry(top_menu(*w, "File"), "New Player")->toolTip(),
                 QStringLiteral("Open another independent player window"));
    }

    // Every entry of the menu bar tells its key once: in its own text
    // ("View Help (F1)") or in the key column beside it, never in both.
    void every_menu_entry_tells_its_key_once() {
        auto w = make_window();
        int keyed = 0;
        for (QAction* top : w->menuBar()->actions()) {
            auto* menu = qobject_cast<MenuBarMenu*>(top->menu());
            QVERIFY2(menu != nullptr, qPrintable(top->text()));
            for (QAction* action : menu->actions()) {
                if (action->isSeparator() || action->shortcut().isEmpty()) continue;
                ++keyed;
                const QString key = action->shortcut().toString(QKeySequence::NativeText);
                const QString shown = menu->shown_text(action);
                const qsizetype tab = shown.indexOf(u'\t');
                const QString label = tab < 0 ? shown : shown.left(tab);
                const QString column = tab < 0 ? QString() : shown.mid(tab + 1);
                const QRegularExpression word(QStringLiteral("(^|\\W)") + QRegularExpression::escape(key) +
                                              QStringLiteral("($|\\W)"));
                const bool in_label = word.match(label).hasMatch();
                QVERIFY2(in_label != (column == key), qPrintable(shown));
            }
        }
        QVERIFY(keyed > 0);
    }

    void menu_roles_only_for_preferences_and_about() {
        auto w = make_window();
        const auto menus = w->menuBar()->findChildren<QMenu*>();
        for (QMenu* menu : menus) {
            for (QAction* action : menu->actions()) {
                if (action->isSeparator()) {
                    continue;
                }
                const QAction::MenuRole expected = action->text() == QStringLiteral("Preferences") ? QAction::PreferencesRole
                                                   : action->text() == QStringLiteral("About")     ? QAction::AboutRole
                                                                                                    : QAction::NoRole;
                QCOMPARE(action->menuRole(), expected);
            }
        }
    }

    void exclusive_pairs_stay_exclusive() {
        auto w = make_window();
        w->ui().bufferedRecordingAction->trigger();
        QVERIFY(w->ui().bufferedRecordingAction->isChecked());
        QVERIFY(!w->ui().lowLatencyAction->isChecked());
        QCOMPARE(w->playback().low_latency_recording_, false);
        QCOMPARE(w->settings().config["lowLatencyRecording"], Json(false));
        w->ui().bufferedRecordingAction->trigger();  // already checked: stays checked
        QVERIFY(w->ui().bufferedRecordingAction->isChecked());
        QVERIFY(!w->ui().lowLatencyAction->isChecked());
        w->ui().lightModeAction->trigger();
        QVERIFY(w->ui().lightModeAction->isChecked());
        QVERIFY(!w->ui().darkModeAction->isChecked());
    }

    void tv_guide_follows_live_guide_context() {
        auto w = make_window();
        QVERIFY(!w->ui().tvGuideAction->isEnabled());
        w->guide()._set_current_live_epg(epg::read_live_context(Json{{"stream_id", 7}, {"name", "News"}}));
        QVERIFY(w->ui().tvGuideAction->isEnabled());
        w->guide()._set_current_live_epg({});
        QVERIFY(!w->ui().tvGuideAction->isEnabled());
    }

    void widget_tree_after_construction() {
        auto w = make_window();
        auto* split = qobject_cast<QSplitter*>(w->centralWidget());
        QVERIFY(split != nullptr);
        QCOMPARE(split, w->ui().splitter);
        QCOMPARE(split->count(), 2);
        QCOMPARE(split->widget(0), w->ui().sidebar_container);
        QCOMPARE(split->widget(1)->objectName(), QStringLiteral("rightContainer"));
        QCOMPARE(split->handleWidth(), 0);
        QCOMPARE(w->ui().rightStack->objectName(), QStringLiteral("videoStack"));
        QCOMPARE(w->ui().rightStack->count(), 2);
        QCOMPARE(w->ui().rightStack->currentIndex(), 0);
        QCOMPARE(w->ui().rightStack->widget(1), w->ui().detailContainer);
        QCOMPARE(w->ui().video_container->objectName(), QStringLiteral("videoContainer"));
        QCOMPARE(w->ui().video_layout->count(), 1);
        QCOMPARE(w->ui().video_layout->itemAt(0)->widget(), w->ui().videoWidget);
        QVERIFY(w->ui().videoWidget->player != nullptr);
        // The column from top to bottom: header, search row, back/sort row, list.
        auto* column = w->ui().sidebar_container->layout();
        QCOMPARE(column->count(), 4);
        QCOMPARE(column->itemAt(0)->widget(), w->ui().playlistHeader);
        QCOMPARE(column->itemAt(1)->widget(), w->ui().searchEdit->parentWidget());
        QCOMPARE(column->itemAt(2)->widget(), w->ui().backButton->parentWidget());
        QCOMPARE(column->itemAt(3)->widget(), w->ui().sidebar);
        QVERIFY(w->ui().playlistHeader->isHidden());
        QCOMPARE(w->ui().sidebar->iconSize(), QSize(48, 28));
        QCOMPARE(w->ui().sidebar->minimumWidth(), 360);
        QCOMPARE(w->ui().sortButton->width(), 120);
        QCOMPARE(w->ui().reloadPlaylistButton->size(), QSize(28, 28));
        // Overlays over the video, all hidden but the placeholder.
        QVERIFY(w->ui().recordIndicator->isHidden());
        QCOMPARE(w->ui().recordIndicator->pos(), QPoint(12, 12));
        QVERIFY(w->ui().epgPanel->isHidden());
        QCOMPARE(w->ui().epgTitle->text(), QStringLiteral("TV Guide"));
        QCOMPARE(w->ui().epgCloseButton->text(), QStringLiteral("X"));
        QVERIFY(w->ui().video_loading_overlay->isHidden());
        QVERIFY(w->ui().loadingOverlay->isHidden());
        QVERIFY(w->ui().loadingOverlay->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(w->ui().buffer_bar->isHidden());
        QCOMPARE(w->ui().buffer_bar->height(), 24);
        QCOMPARE(w->ui().buffer_fill->geometry(), QRect(3, 3, 0, 18));
        QCOMPARE(w->ui().buffer_progress_fill->geometry(), QRect(3, 3, 0, 18));
        for (QLabel* label : {w->ui().buffer_time_left, w->ui().buffer_cache_label, w->ui().buffer_time_right}) {
            QCOMPARE(label->parentWidget(), w->ui().video_container);
            QVERIFY(label->isHidden());
            auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(label->graphicsEffect());
            QVERIFY(shadow != nullptr);
            QCOMPARE(shadow->blurRadius(), 10.0);  // the theme's label shadow
            QCOMPARE(shadow->offset(), QPointF(0, 2));
        }
        QVERIFY(w->ui().buffer_time_left->graphicsEffect() != w->ui().buffer_cache_label->graphicsEffect());
        QVERIFY(w->ui().statusLabel->isHidden());
        QCOMPARE(w->ui().statusLabel->maximumHeight(), 30);
        // Detail page: series widgets hidden, Watch disabled.
        QVERIFY(w->ui().detailSeasonsCombo->isHidden());
        QVERIFY(w->ui().detailEpisodesList->isHidden());
        QVERIFY(w->ui().detailEpisodeInfo->isHidden());
        QVERIFY(w->ui().detailHeaderWatchLater->isHidden());
        QVERIFY(!w->ui().detailWatchButton->isEnabled());
        QVERIFY(w->ui().detailBackToSeriesButton->isEnabled());
    }

    void opaque_panels_are_black() {
        auto w = make_window();
        // The window and its central widget stay opaque; the theme's style
        // sheet, which paints their background from then on, gives them the
        // window background of the theme.
        for (QWidget* widget : {static_cast<QWidget*>(w.get()), w->centralWidget()}) {
            QCOMPARE(widget->palette().color(widget->backgroundRole()),
                     QColor(w->theme().palette().at(QStringLiteral("bg"))));
            QVERIFY(widget->testAttribute(Qt::WA_OpaquePaintEvent));
        }
        QWidget plain;
        const QPalette before = plain.palette();
        MainWindow::_make_opaque(&plain);
        MainWindow::_make_opaque(nullptr);  // nothing happens
        QCOMPARE(plain.palette().color(plain.backgroundRole()), QColor(0, 0, 0));
        QCOMPARE(plain.palette().color(QPalette::WindowText), before.color(QPalette::WindowText));
        QCOMPARE(plain.palette().color(QPalette::Base), before.color(QPalette::Base));
    }

    void chunked_fill_adds_rows_in_later_turns_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("budget_ms");
        QTest::addColumn<QList<int>>("counts");
        // Time to spare: every later chunk puts in its 400 rows.
        constexpr int plenty = 600'000;
        QTest::newRow("1200") << 1200 << plenty << QList<int>{500, 900, 1200};
        QTest::newRow("300") << 300 << plenty << QList<int>{300};
        QTest::newRow("500") << 500 << plenty << QList<int>{500};
        QTest::newRow("501") << 501 << plenty << QList<int>{500, 501};
        // No time at all: the first chunk is whole, each later one stops
        // at its first look at the clock.
        QTest::newRow("1200, time spent") << 1200 << 0 << QList<int>{500, 508, 516, 524, 532, 540};
        QTest::newRow("505, time spent") << 505 << 0 << QList<int>{500, 505};
    }
    void chunked_fill_adds_rows_in_later_turns() {
        QFETCH(int, total);
        QFETCH(int, budget_ms);
        QFETCH(QList<int>, counts);
        QCOMPARE(sidebar::Sidebar::SIDEBAR_FILL_FIRST, 500);
        QCOMPARE(sidebar::Sidebar::SIDEBAR_FILL_CHUNK, 400);
        QCOMPARE(sidebar::Sidebar::SIDEBAR_FILL_CLOCK_ROWS, 8);
        auto w = make_window();
        w->sidebar()._fill_chunk_budget_ms = budget_ms;
        w->ui().sidebar->clear();
        QList<m3u::Channel> list;
        for (int i = 0; i < total; ++i) {
            list.append(m3u::Channel(QStringLiteral("Channel %1").arg(i), QStringLiteral("http://h/%1").arg(i),
                                     QStringLiteral("News")));
        }
        w->sidebar()._start_sidebar_fill(list);
        QList<int> seen{int(w->ui().sidebar->count())};
        // One event-loop turn at a time: a probe timer started behind the
        // pending chunk reports the count after that chunk alone.
        for (int turn = 0; turn < 5 && seen.last() < total; ++turn) {
            bool probed = false;
            QTimer probe;  // a real 0 ms timer, queued behind the pending chunk
            probe.setSingleShot(true);
            probe.setInterval(0);
            connect(&probe, &QTimer::timeout, this, [&] {
                probed = true;
                seen << int(w->ui().sidebar->count());
            });
            probe.start();
            QElapsedTimer clock;
            clock.start();
            while (!probed && clock.elapsed() < 5000) {
                QCoreApplication::processEvents();
            }
            QVERIFY(probed);
        }
        QCOMPARE(seen, counts);
        // However the chunks were cut, every row comes, in order.
        QTRY_COMPARE_WITH_TIMEOUT(w->ui().sidebar->count(), total, 60000);
        for (int row = 0; row < total; ++row)
            QCOMPARE(w->ui().sidebar->item(row)->text(), QStringLiteral("Channel %1").arg(row));
        // A new fill cancels the running one.
        w->ui().sidebar->clear();
        w->sidebar()._start_sidebar_fill(list);
        w->sidebar()._start_sidebar_fill({});
        QTest::qWait(20);
        QCOMPARE(w->ui().sidebar->count(), std::min(total, 500));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
