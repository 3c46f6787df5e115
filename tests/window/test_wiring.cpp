// The areas' events and who follows them, in the real window: for each event
// the effects of its followers are recorded as they happen, and their order
// is the order the window promises.
#include "app_base/constants.h"
#include "config/sources.h"
#include "controls/controls.h"
#include "controls/filter_rules.h"
#include "epg/guide.h"
#include "help/help.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "manager/playlist_manager_dialog.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "pip/pip.h"
#include "pip/pip_window.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "preferences/preferences.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "theme/palette.h"
#include "theme/theme.h"
#include "tvguide/tv_guide_window.h"
#include "xtream/xtream.h"
#include "window/main_window.h"
#include "area/recording_indicator.h"
#include "area/ui.h"

#include "support/clips.h"
#include "support/http_server.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "support/xtream_items.h"
#include "support/xtream_server.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QCursor>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QLabel>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Calls `on_hide` when the watched widget is hidden (and `on_show`, when
// given, when it is shown).
class HideProbe : public QObject {
public:
    HideProbe(QWidget* widget, std::function<void()> on_hide, std::function<void()> on_show = {})
        : QObject(widget), on_hide_(std::move(on_hide)), on_show_(std::move(on_show)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) on_hide_();
        if (event->type() == QEvent::Show && on_show_) on_show_();
        return false;
    }

private:
    std::function<void()> on_hide_;
    std::function<void()> on_show_;
};

// Calls `on_event` for every event of `type` the watched object gets.
class EventProbe : public QObject {
public:
    EventProbe(QObject* watched, QEvent::Type type, std::function<void()> on_event)
        : QObject(watched), type_(type), on_event_(std::move(on_event)) {
        watched->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) on_event_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> on_event_;
};

}  // namespace

class TestWiring : public QObject {
    Q_OBJECT
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<MainWindow> w_;
    QStringList effects_;

    // Who keeps which view mode, as one text: fullscreen, picture-in-picture
    // and multi-view as each follower knows them.
    static QString kept_modes(MainWindow& w) {
        const auto text = [](const window::ViewMode& m) -> QString {
            return QString(QLatin1Char(m.fullscreen ? 'F' : '-')) + QLatin1Char(m.pip ? 'P' : '-') +
                   QLatin1Char(m.multiview ? 'M' : '-');
        };
        const auto grid_only = [](bool multiview) -> QString {
            return QStringLiteral("--") + QLatin1Char(multiview ? 'M' : '-');
        };
        return QStringList{text(w.pip().view_mode()), text(w.multiview().view_mode()), text(w.playback().view_mode_),
                           text(w.theme().view_mode_), text(w.controls().view_mode_), text(w.help().view_mode_),
                           text(w.menus().view_mode_)}
                   .join(QLatin1Char(' ')) +
               QStringLiteral(" / ") + grid_only(w.xtream().multiview_on_) + QLatin1Char(' ') +
               grid_only(w.streaminfo().multiview_on_);
    }

    // The open source as each follower keeps it: its key, or "none".
    static QString kept_sources(MainWindow& w) {
        const auto text = [](const std::optional<window::SourceRef>& s) { return s ? s->key.text() : QStringLiteral("none"); };
        return QStringList{text(w.sidebar().open_source_), text(w.lists().open_source_), text(w.guide().open_source_),
                           text(w.playback().open_source_), text(w.playlists().open_source_),
                           text(w.preferences().open_source_)}
            .join(QLatin1Char(' '));
    }
    // What the players were given for the open source, and whether its
    // downloaded guide is being read.
    static QString network_and_guide(MainWindow& w, const QString& key) {
        return QStringLiteral("agent %1, guide %2")
            .arg(w.preferences().network_entry().user_agent.value_or(QStringLiteral("default")),
                 w.guide().state().index_build_pending(key) ? QStringLiteral("reading") : QStringLiteral("idle"));
    }
    // A guide file on disk, for a saved source to name as its downloaded guide.
    QString guide_file() {
        const QString path = home_->file(QStringLiteral("guide.xml"));
        support::write_file(path, "<?xml version=\"1.0\"?>\n<tv><channel id=\"one\"><display-name>One</display-name>"
                                  "</channel></tv>\n");
        return path;
    }
    static QString header_text(MainWindow& w) {
        return w.ui().playlistHeader->isVisible() ? w.playlists()._playlist_full_name : QStringLiteral("hidden");
    }
    // A playlist of two categories, opened as the saved playlist `name`.
    void open_playlist(const QString& name) {
        const QString list = QStringLiteral("#EXTM3U\n#EXTINF:-1 group-title=\"A\",One\nhttp://example.invalid/1.ts\n"
                                            "#EXTINF:-1 group-title=\"B\",Two\nhttp://example.invalid/2.ts\n");
        w_->playlists()._load_playlist_data(list, QStringLiteral("http://example.invalid/list.m3u"), name);
    }
    // Notes the first time the sidebar lists rows from now on.
    void note_sidebar_filled() {
        auto noted = std::make_shared<bool>(false);
        connect(w_->ui().sidebar->model(), &QAbstractItemModel::rowsInserted, this, [this, noted] {
            if (!w_ || *noted) return;
            *noted = true;
            effects_ << QStringLiteral("sidebar filled, header ") + header_text(*w_);
        });
    }

private Q_SLOTS:
    void initTestCase() { support::quiet_players(); }

    // A playlist opened while an account was open: the account is left and
    // the playlist's fields are taken, then every follower keeps the new
    // source while the header still shows the account; the header names the
    // playlist next and only then is the sidebar filled.
    void source_opened_by_a_playlist() {
        support::XtreamServer server;
        support::PromptRecorder prompts;
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        QCOMPARE(kept_sources(*w_), QStringLiteral("xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc"));
        QCOMPARE(header_text(*w_), QStringLiteral("Acc"));

        // Saved with an agent of its own and a downloaded guide.
        w_->settings()._update_config_value(
            "savedPlaylists",
            Json{{"Fixture", Json{{"mode", "url"},
                                  {"value", "http://example.invalid/list.m3u"},
                                  {"epg_path", core::ss(guide_file())},
                                  {"userAgent", Json{{"enabled", true}, {"value", "FixtureAgent/1"}}}}}},
            true);
        connect(&w_->playlists(), &playlists::Playlists::sourceOpened, this, [this](const window::SourceRef& s) {
            effects_ << QStringLiteral("announced %1 (%2): %3, header %4, account %5, %6")
                            .arg(s.key.text(), s.name, kept_sources(*w_), header_text(*w_),
                                 w_->xtream().xtream_mode() ? QStringLiteral("open") : QStringLiteral("left"),
                                 network_and_guide(*w_, s.key.text()));
        });
        note_sidebar_filled();
        open_playlist(QStringLiteral("Fixture"));
        QCOMPARE(effects_,
                 (QStringList{"announced playlist::Fixture (Fixture): playlist::Fixture playlist::Fixture playlist::Fixture "
                              "playlist::Fixture playlist::Fixture playlist::Fixture, header Acc, account left, "
                              "agent FixtureAgent/1, guide reading",
                              "sidebar filled, header Fixture"}));
        QTRY_VERIFY_WITH_TIMEOUT(!w_->guide().state().index_build_pending(QStringLiteral("playlist::Fixture")), 20000);
        // Kept, the kinds answer as before: the search scope is a playlist's.
        QVERIFY(!w_->ui().searchScopeButton->isHidden());
        QVERIFY(prompts.calls.isEmpty());

        // Opened without a saved name, the playlist is keyed by its address.
        effects_.clear();
        w_->playlists()._load_playlist_data(QStringLiteral("#EXTM3U\n"), QStringLiteral("http://example.invalid/x.m3u"));
        QVERIFY2(effects_.value(0).startsWith(QStringLiteral("announced playlist::http://example.invalid/x.m3u (example.invalid): ")),
                 qPrintable(effects_.value(0)));
        // Unsaved, it has no agent of its own and no guide to read.
        QVERIFY2(effects_.value(0).endsWith(QStringLiteral(", agent default, guide idle")), qPrintable(effects_.value(0)));
    }

    // An account opened while a playlist was open: it is stored and its
    // guide asked for, then every follower keeps it and the header names it,
    // and only then is its root list shown.
    void source_opened_by_an_account() {
        support::XtreamServer server;
        support::PromptRecorder prompts;
        open_playlist(QStringLiteral("Fixture"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        // Saved before with an agent of its own and a downloaded guide.
        w_->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({Json{{"name", "Acc"},
                              {"server", core::ss(server.base_url())},
                              {"username", core::ss(server.username())},
                              {"password", core::ss(server.password())},
                              {"epg_auto", false},
                              {"epg_path", core::ss(guide_file())},
                              {"userAgent", Json{{"enabled", true}, {"value", "AccAgent/2"}}}}}),
            true);
        connect(&w_->xtream(), &xtream::Xtream::sourceOpened, this, [this](const window::SourceRef& s) {
            const Json last = core::member(w_->settings().config, "lastXtreamAccount");
            effects_ << QStringLiteral("announced %1 (%2): %3, header %4, stored %5, %6")
                            .arg(s.key.text(), s.name, kept_sources(*w_), header_text(*w_),
                                 core::to_qstring(core::member(last, "name")), network_and_guide(*w_, s.key.text()));
        });
        note_sidebar_filled();
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QCOMPARE(effects_, (QStringList{"announced xtream::Acc (Acc): xtream::Acc xtream::Acc xtream::Acc xtream::Acc "
                                        "xtream::Acc xtream::Acc, header Acc, stored Acc, agent AccAgent/2, guide reading",
                                        "sidebar filled, header Acc"}));
        QTRY_VERIFY_WITH_TIMEOUT(!w_->guide().state().index_build_pending(QStringLiteral("xtream::Acc")), 20000);

        // Its agent edited in place, its login unchanged: the players take
        // the new one by the time that is announced, and nothing is opened.
        connect(&w_->xtream(), &xtream::Xtream::networkChanged, this, [this](const config::NetworkIdentity& n) {
            effects_ << QStringLiteral("announced agent %1: players %2")
                            .arg(n.user_agent.value_or(QStringLiteral("default")),
                                 w_->preferences().network_entry().user_agent.value_or(QStringLiteral("default")));
        });
        effects_.clear();
        const config::AccountRecord open = *w_->xtream().xtream_account();
        config::AccountRecord edited = open;
        edited.network.user_agent = {true, QStringLiteral("AccAgent/3")};
        w_->xtream().on_account_edited(open, edited);
        QCOMPARE(effects_, QStringList{"announced agent AccAgent/3: players AccAgent/3"});
        QVERIFY(w_->ui().searchScopeButton->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        QVERIFY(prompts.calls.isEmpty());
    }

    // The guides due at start are swept once the source opened has settled:
    // the guide follows the opening itself, not at once, and only that once.
    void source_opened_starts_the_startup_guide_sweep() {
        w_->settings()._update_config_value("epgReloadPolicy", Json("12h"));
        w_->guide()._configure_epg_auto_reload({.reset_startup = true});
        QVERIFY(w_->guide().epg_startup_reload_pending());
        open_playlist(QStringLiteral("Fixture"));
        QVERIFY(w_->guide().epg_startup_reload_pending());
        QTRY_VERIFY_WITH_TIMEOUT(!w_->guide().epg_startup_reload_pending(), app::EPG_STARTUP_SWEEP_DELAY_MS + 20000);
    }

    // The open playlist unloaded: the sidebar is emptied and the title names
    // no source, then every follower keeps that nothing is open, then the
    // header goes. A playlist opened before the account that is open now
    // goes without a word: the account keeps its rows, its header and its
    // name in the title.
    void source_closed() {
        open_playlist(QStringLiteral("Fixture"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        QVERIFY(w_->windowTitle().contains(QStringLiteral("Fixture")));
        const auto emptied = [this] {
            if (w_ && w_->ui().sidebar->count() == 0 && !effects_.contains(QStringLiteral("sidebar emptied")))
                effects_ << QStringLiteral("sidebar emptied");
        };
        connect(w_->ui().sidebar->model(), &QAbstractItemModel::rowsRemoved, this, emptied);
        connect(w_->ui().sidebar->model(), &QAbstractItemModel::modelReset, this, emptied);
        new EventProbe(w_.get(), QEvent::WindowTitleChange, [this] {
            if (w_) effects_ << QStringLiteral("title ") + w_->windowTitle();
        });
        new HideProbe(w_->ui().playlistHeader, [this] { effects_ << QStringLiteral("header hidden"); });
        connect(&w_->playlists(), &playlists::Playlists::sourceClosed, this,
                [this] { effects_ << QStringLiteral("announced: ") + kept_sources(*w_); });
        w_->playlists().unload_playlist();
        QCOMPARE(effects_, (QStringList{"sidebar emptied", QStringLiteral("title ") + app::PLAYER_NAME,
                                        "announced: none none none none none none", "header hidden"}));

        support::XtreamServer server;
        support::PromptRecorder prompts;
        open_playlist(QStringLiteral("Fixture"));
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        const int rows = w_->ui().sidebar->count();
        effects_.clear();
        w_->playlists().unload_playlist();
        QCOMPARE(effects_, QStringList());
        w_->lists()._refresh_window_title();
        QCOMPARE(w_->windowTitle(), QStringLiteral("Acc"));
        QCOMPARE(w_->ui().sidebar->count(), rows);
        QCOMPARE(header_text(*w_), QStringLiteral("Acc"));
        QCOMPARE(kept_sources(*w_), QStringLiteral("xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc"));
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
    }

    // An account's list request goes out: the loading overlay shows its
    // message by the time that is announced. Its answer came: the overlay
    // goes, and only then are the rows drawn.
    void xtream_loading() {
        support::XtreamServer server;
        server.load_sample();
        support::PromptRecorder prompts;
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        window::Ui& u = w_->ui();
        const auto overlay = [&u] { return u.loadingOverlay->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"); };
        new HideProbe(u.loadingOverlay, [this] { effects_ << QStringLiteral("overlay hidden"); },
                      [this, &u] { effects_ << QStringLiteral("overlay shown:") + u.loadingLabel->text(); });
        connect(&w_->xtream(), &xtream::Xtream::loadingStarted, this, [this, overlay](const QString& message) {
            effects_ << QStringLiteral("announced start (%1), overlay %2").arg(message, overlay());
        });
        connect(&w_->xtream(), &xtream::Xtream::loadingFinished, this,
                [this, overlay] { effects_ << QStringLiteral("announced end, overlay ") + overlay(); });
        auto drawn = std::make_shared<bool>(false);
        connect(u.sidebar->model(), &QAbstractItemModel::rowsInserted, this, [this, drawn] {
            if (!w_ || *drawn) return;
            *drawn = true;
            effects_ << QStringLiteral("rows drawn");
        });
        // The answer waits until the start is announced: the overlay paints
        // the events that come meanwhile, and an early answer would land
        // inside the announcement.
        server.hold(QStringLiteral("get_live_categories"), QString());
        w_->xtream().load_xtream_categories(QStringLiteral("live"));
        QCOMPARE(effects_.size(), 2);
        server.release(QStringLiteral("get_live_categories"), QString());
        QTRY_VERIFY_WITH_TIMEOUT(*drawn, 20000);
        QCOMPARE(effects_, (QStringList{"overlay shown:  Loading LIVE TV categories...  ",
                                        "announced start (Loading LIVE TV categories...), overlay shown", "overlay hidden",
                                        "announced end, overlay hidden", "rows drawn"}));
        QVERIFY(prompts.calls.isEmpty());
    }

    // A list level of the account is shown while the offline clip stands in:
    // the clip goes (the placeholder is back) before the video page is
    // announced; the placeholder follows the page shown, and the window
    // title each name the side shows, before their announcements end.
    void xtream_pages() {
        support::XtreamServer server;
        server.load_sample();
        server.set_info(QStringLiteral("get_vod_info"), QStringLiteral("7"),
                        Json{{"info", {{"name", "Great Film"}}}, {"movie_data", {{"stream_id", 7}, {"container_extension", "mp4"}}}});
        support::PromptRecorder prompts;
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        window::Ui& u = w_->ui();
        const auto placeholder = [&u] {
            const bool shown = (u.videoPlaceholder != nullptr && u.videoPlaceholder->isVisible()) ||
                               (u.videoPlaceholderVideo != nullptr && u.videoPlaceholderVideo->isVisible());
            return shown ? QStringLiteral("shown") : QStringLiteral("hidden");
        };
        connect(&w_->xtream(), &xtream::Xtream::levelOpening, this, [this] {
            effects_ << QStringLiteral("announced level, offline ") +
                            (w_->playback()._offline_playback_active ? QStringLiteral("on") : QStringLiteral("off"));
        });
        connect(&w_->xtream(), &xtream::Xtream::pageShown, this, [this, placeholder](bool detail, bool idle) {
            effects_ << QStringLiteral("announced %1 page%2, placeholder %3")
                            .arg(detail ? QStringLiteral("detail") : QStringLiteral("video"),
                                 idle ? QStringLiteral(" (idle)") : QString(), placeholder());
        });
        connect(&w_->xtream(), &xtream::Xtream::shownTitleChanged, this, [this](const QString& title) {
            effects_ << QStringLiteral("announced title '%1', window names it: %2")
                            .arg(title, w_->windowTitle().contains(title) ? QStringLiteral("yes") : QStringLiteral("no"));
        });

        w_->xtream().show_movie_detail_page(
            {.id = QStringLiteral("7"), .name = QStringLiteral("Great Film"), .channel = {}, .meta = Json{{"stream_id", 7}}});
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().showing_detail, 20000);
        QCOMPARE(effects_, (QStringList{"announced detail page, placeholder hidden",
                                        "announced title 'Great Film', window names it: yes"}));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Great Film"));

        effects_.clear();
        w_->playback()._offline_playback_active = true;
        w_->xtream().show_xtream_root();
        QCOMPARE(effects_, (QStringList{"announced level, offline off", "announced video page (idle), placeholder shown",
                                        "announced title '', window names it: yes",
                                        "announced title 'Xtream API', window names it: yes"}));
        QCOMPARE(w_->ui().rightStack->currentIndex(), 0);
        QVERIFY(prompts.calls.isEmpty());
    }

    // A category's rows started to be drawn: the guide asks for the lines
    // of the rows in sight before that is announced.
    void xtream_items_shown() {
        support::XtreamServer server;
        server.load_sample();
        support::PromptRecorder prompts;
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        const auto generation = std::make_shared<quint64>(w_->guide()._epg_rows_generation);
        connect(&w_->xtream(), &xtream::Xtream::itemsShown, this, [this, generation] {
            effects_ << QStringLiteral("announced, guide lines asked: ") +
                            (w_->guide()._epg_rows_generation != *generation ? QStringLiteral("yes") : QStringLiteral("no"));
        });
        w_->xtream().load_xtream_items_for_category(QStringLiteral("vod"), core::ServerValue::read(Json("10")),
                                                    QStringLiteral("Films"));
        QTRY_VERIFY_WITH_TIMEOUT(!effects_.isEmpty(), 20000);
        QCOMPARE(effects_, QStringList{"announced, guide lines asked: yes"});
        QVERIFY(prompts.calls.isEmpty());
    }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        w_ = support::window_without_video();
        w_->resize(1200, 800);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        effects_.clear();
    }

    void cleanup() {
        if (w_) w_->close();
        w_.reset();
        home_.reset();
    }

    // The dark theme applied while the TV guide window shows: the palette,
    // the style sheet, the toolbar and the guide panel take it first (the
    // theme's own work), then the record button takes the toolbar's new
    // colours, then the reload button's icon is tinted, then the guide
    // window takes the new colours, all before the announcement ends.
    void palette_changed() {
        w_->theme().set_theme(QStringLiteral("light"));
        w_->menus()._show_global_tv_guide();
        tvguide::TVGuideWindow* guide = w_->menus().tv_guide_dialog();
        QVERIFY(guide != nullptr);
        QTRY_VERIFY(guide->isVisible());
        const theme::Palette dark = theme::palette_for(QStringLiteral("dark"));
        const QString dark_text = theme::colour(dark, QStringLiteral("text"), QString());
        const QString dark_button = QStringLiteral("background:") + theme::colour(dark, QStringLiteral("panel"), QString());
        const QString dark_panel = theme::epg_theme_colors(QStringLiteral("dark")).at(QStringLiteral("panel_bg"));
        QPushButton* record = w_->ui().toolbar_record_btn;
        QVERIFY(w_->playlists()._reload_icon_colour != dark_text);
        QVERIFY(!record->styleSheet().contains(dark_button));
        const auto look = [this, guide, record, dark_text, dark_button, dark_panel] {
            const auto is_dark = [](bool yes) { return yes ? QStringLiteral("dark") : QStringLiteral("light"); };
            return QStringLiteral("panel %1, record button %2, reload icon %3, guide window %4")
                .arg(is_dark(w_->ui().epgPanel->styleSheet().contains(dark_panel)),
                     is_dark(record->styleSheet().contains(dark_button)),
                     is_dark(w_->playlists()._reload_icon_colour == dark_text),
                     is_dark(guide->styleSheet().contains(dark_panel)));
        };
        // The toolbar's own restyling reaches the button too: the first
        // change that gives it the dark colours counts.
        auto record_noted = std::make_shared<bool>(false);
        new EventProbe(record, QEvent::StyleChange, [this, look, record, dark_button, record_noted] {
            if (*record_noted || !record->styleSheet().contains(dark_button)) return;
            *record_noted = true;
            effects_ << QStringLiteral("record button restyled: ") + look();
        });
        auto guide_noted = std::make_shared<bool>(false);
        new EventProbe(guide, QEvent::StyleChange, [this, look, guide_noted] {
            if (std::exchange(*guide_noted, true)) return;
            effects_ << QStringLiteral("guide window restyled: ") + look();
        });
        connect(&w_->theme(), &theme::Theme::paletteChanged, this, [this, look](const theme::Palette& p) {
            effects_ << QStringLiteral("announced %1: ").arg(theme::colour(p, QStringLiteral("text"), QString())) + look();
        });
        w_->theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(effects_,
                 (QStringList{"record button restyled: panel dark, record button dark, reload icon light, guide window light",
                              "guide window restyled: panel dark, record button dark, reload icon dark, guide window dark",
                              QStringLiteral("announced %1: panel dark, record button dark, reload icon dark, guide window dark")
                                  .arg(dark_text)}));
        guide->close();
    }

    // A theme switched while a category's channels are listed: the style
    // sheet changes in steps after the switch returns, and only once the new
    // sheet is on does the guide draw its visible rows again, before the
    // announcement is over.
    void style_sheet_applied() {
        w_->theme().set_theme(QStringLiteral("light"));
        open_playlist(QStringLiteral("Fixture"));
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        QTRY_VERIFY(!w_->theme()._sheet_switching);
        const QString light_sheet = qApp->styleSheet();
        const quint64 before = w_->guide()._epg_rows_generation;
        const auto look = [this, light_sheet, before] {
            return QStringLiteral("sheet %1, rows %2")
                .arg(qApp->styleSheet() == light_sheet ? QStringLiteral("light") : QStringLiteral("new"),
                     w_->guide()._epg_rows_generation == before ? QStringLiteral("as before") : QStringLiteral("drawn again"));
        };
        connect(&w_->theme(), &theme::Theme::styleSheetApplied, this,
                [this, look] { effects_ << QStringLiteral("announced: ") + look(); });
        w_->theme().set_theme(QStringLiteral("dark"));
        effects_ << QStringLiteral("switched: ") + look();
        QTRY_COMPARE(effects_, (QStringList{"switched: sheet light, rows as before", "announced: sheet new, rows drawn again"}));
    }

    // A context cleared while the side panel shows: the guide stores it and
    // closes its panel, then the View menu's entry follows.
    void live_context_changed() {
        epg::Guide& g = w_->guide();
        g._set_current_live_epg(epg::read_live_context(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}}));
        QVERIFY(w_->ui().tvGuideAction->isEnabled());
        w_->ui().epgPanel->show();
        QVERIFY(w_->ui().epgPanel->isVisible());
        new HideProbe(w_->ui().epgPanel, [this] { effects_ << QStringLiteral("panel hidden"); });
        connect(w_->ui().tvGuideAction, &QAction::changed, this, [this] {
            effects_ << (w_->ui().tvGuideAction->isEnabled() ? QStringLiteral("entry on") : QStringLiteral("entry off"));
        });
        connect(&g, &epg::Guide::liveContextChanged, this, [this](const epg::LiveContext& context) {
            effects_ << (context.present ? QStringLiteral("announced") : QStringLiteral("announced none"));
        });
        g._set_current_live_epg({});
        QCOMPARE(effects_, (QStringList{"panel hidden", "entry off", "announced none"}));
        effects_.clear();
        g._set_current_live_epg(epg::read_live_context(Json{{"stream_id", 8}, {"account", {{"name", "Acc"}}}, {"channel_name", "Sport"}}));
        QCOMPARE(effects_, (QStringList{"entry on", "announced"}));
        QCOMPARE(g.live_context().channel_name, QStringLiteral("Sport"));
        QVERIFY(g.live_context().xtream_live);
    }

    // The sidebar goes from its category list to a category's channels and
    // back: the guide, the lists and stepping keep the page before the first
    // row of the new page is drawn.
    void sidebar_page_changed() {
        open_playlist(QStringLiteral("Fixture"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        const auto kept = [this] {
            const auto page = [](bool categories) { return categories ? QStringLiteral("categories") : QStringLiteral("channels"); };
            return QStringList{page(w_->guide().sidebar_categories_), page(w_->lists().sidebar_categories_),
                               page(w_->playback().sidebar_categories_)}
                .join(QLatin1Char(' '));
        };
        auto drawn = std::make_shared<bool>(false);
        connect(w_->ui().sidebar->model(), &QAbstractItemModel::rowsInserted, this, [this, kept, drawn] {
            if (!w_ || *drawn) return;
            *drawn = true;
            effects_ << QStringLiteral("first row drawn: ") + kept();
        });
        connect(&w_->sidebar(), &sidebar::Sidebar::pageChanged, this, [this, kept, drawn](bool categories) {
            *drawn = false;
            effects_ << QStringLiteral("announced %1: ").arg(categories ? QStringLiteral("categories") : QStringLiteral("channels")) + kept();
        });
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        QTRY_COMPARE(effects_, (QStringList{"announced channels: channels channels channels",
                                            "first row drawn: channels channels channels"}));
        effects_.clear();
        w_->sidebar().show_categories();
        QTRY_COMPARE(effects_, (QStringList{"announced categories: categories categories categories",
                                            "first row drawn: categories categories categories"}));
        // The same page again is no change.
        effects_.clear();
        w_->sidebar().show_categories();
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        QVERIFY2(!effects_.join(QLatin1Char('|')).contains(QStringLiteral("announced")),
                 qPrintable(effects_.join(QLatin1Char('|'))));
    }

    // The sidebar turns to a category's channels: an offline clip that
    // played stops before the page is announced; once the rows are in, the
    // title names the category and then the rows in view get their guide
    // lines (a fill done at once has its rows lined as it ends, too).
    void sidebar_list_shown() {
        open_playlist(QStringLiteral("Fixture"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        auto base = std::make_shared<quint64>(w_->guide()._epg_rows_generation);
        const auto passes = [this, base] { return QString::number(w_->guide()._epg_rows_generation - *base); };
        const auto offline = [this] { return w_->playback().offline_clip_shown() ? QStringLiteral("on") : QStringLiteral("off"); };
        connect(&w_->sidebar(), &sidebar::Sidebar::pageChanged, this,
                [this, offline](bool) { effects_ << QStringLiteral("page announced, clip ") + offline(); });
        connect(w_.get(), &QWidget::windowTitleChanged, this,
                [this, passes](const QString& title) { effects_ << QStringLiteral("title ") + title + QStringLiteral(", guide passes ") + passes(); });
        connect(&w_->sidebar(), &sidebar::Sidebar::rowsShown, this,
                [this, passes] { effects_ << QStringLiteral("rows shown, guide passes ") + passes(); });
        w_->playback()._offline_playback_active = true;
        w_->sidebar().show_channels_for(QStringLiteral("A"));
        const QString title = w_->windowTitle();
        QVERIFY2(title.contains(QStringLiteral("A")), qPrintable(title));
        QCOMPARE(effects_, (QStringList{"page announced, clip off", "rows shown, guide passes 1",
                                        "title " + title + ", guide passes 1", "rows shown, guide passes 2"}));

        // A list view the lists enter stops the clip as well, and the recent
        // streams they put in get their guide lines.
        effects_.clear();
        *base = w_->guide()._epg_rows_generation;
        w_->playback()._offline_playback_active = true;
        connect(&w_->sidebar(), &sidebar::Sidebar::listChanging, this,
                [this, offline] { effects_ << QStringLiteral("list changing, clip ") + offline(); });
        connect(&w_->lists(), &lists::Lists::recentShown, this,
                [this, passes] { effects_ << QStringLiteral("recent shown, guide passes ") + passes(); });
        w_->lists().show_recent_channels();
        QVERIFY2(effects_.size() >= 2, qPrintable(effects_.join(QLatin1Char('|'))));
        QCOMPARE(effects_.first(), QStringLiteral("list changing, clip off"));
        QCOMPARE(effects_.last(), QStringLiteral("recent shown, guide passes 1"));
    }

    // A channel started from outside the sidebar (as the TV guide window
    // starts one): the last channel is stored and the recent list takes it,
    // then the title names it, then the sidebar's current row moves to it;
    // a single source moves the row but not where stepping goes on from.
    void channel_starting() {
        QByteArray list = "#EXTM3U\n";
        for (int c = 0; c < 3; ++c)
            list += "#EXTINF:-1 group-title=\"G\",Channel " + QByteArray::number(c) + "\nhttp://example.invalid/" +
                    QByteArray::number(c) + ".ts\n";
        w_->playlists()._load_playlist_data(QString::fromUtf8(list), QStringLiteral("http://example.invalid/list.m3u"),
                                            QStringLiteral("Fixture"));
        w_->sidebar().show_channels_for(QStringLiteral("G"));
        QListWidget* rows = w_->ui().sidebar;
        const auto row_of = [rows](int c) {
            const QString url = QStringLiteral("http://example.invalid/%1.ts").arg(c);
            for (int i = 0; i < rows->count(); ++i)
                if (rows->item(i)->data(sidebar::ROLE_URL).toString() == url) return i;
            return -1;
        };
        QTRY_VERIFY(row_of(2) >= 0);
        rows->setCurrentRow(row_of(0));

        const auto last_channel = [this] {
            return core::to_qstring(core::member(core::member(w_->settings().config, "lastChannel"), "name"));
        };
        bool recent_noted = false;
        new EventProbe(w_->ui().recentMenu, QEvent::ActionAdded, [&, this] {
            if (recent_noted) return;
            recent_noted = true;
            effects_ << QStringLiteral("recent listed, last channel ") + last_channel();
        });
        new EventProbe(w_.get(), QEvent::WindowTitleChange,
                       [this] { effects_ << QStringLiteral("title ") + w_->windowTitle(); });
        connect(rows, &QListWidget::currentRowChanged, this,
                [this](int row) { effects_ << QStringLiteral("current row %1").arg(row); });
        connect(&w_->playback(), &playback::Playback::channelStarting, this,
                [this](const playback::NowPlaying& now) { effects_ << QStringLiteral("announced ") + now.name; });

        w_->playback()._play_channel(QStringLiteral("http://example.invalid/2.ts"), QStringLiteral("Channel 2"));
        QCOMPARE(effects_, (QStringList{"recent listed, last channel Channel 2", "title Channel 2",
                                        QStringLiteral("current row %1").arg(row_of(2)), "announced Channel 2"}));
        QCOMPARE(w_->playback().current_channel_index(), row_of(2));

        effects_.clear();
        recent_noted = false;
        w_->playback()._play_single_source(QStringLiteral("http://example.invalid/1.ts"), QStringLiteral("One"));
        QCOMPARE(effects_, (QStringList{"recent listed, last channel One", "title One",
                                        QStringLiteral("current row %1").arg(row_of(1)), "announced One"}));
        QCOMPARE(w_->playback().current_channel_index(), -1);
    }

    // The main player confirms its stream: the loading overlay goes, then
    // the toolbar shows for a while (the pointer far from it), all before the
    // start is announced to anyone else.
    void playback_started() {
        cleanup();
        home_ = std::make_unique<support::TempHome>();
        support::LoopbackServer server;
        server.route(QStringLiteral("/live.ts"), support::live_clip_response());
        w_ = support::shown_window();
        window::Ui& u = w_->ui();
        QCursor::setPos(w_->mapToGlobal(QPoint(5, 5)));
        u.floatingToolbar->hide();
        new HideProbe(u.video_loading_overlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); },
                      [this] { effects_ << QStringLiteral("loading overlay shown"); });
        // The toolbar may hide and show again on its own (its rule runs on
        // every buffer report): the first showing counts.
        new HideProbe(u.floatingToolbar, [] {}, [this] {
            if (!effects_.contains(QStringLiteral("toolbar shown"))) effects_ << QStringLiteral("toolbar shown");
        });
        connect(&w_->playback(), &playback::Playback::playbackStarted, this,
                [this](const playback::NowPlaying& now) { effects_ << QStringLiteral("announced ") + now.name; });
        w_->playback()._play_channel(server.url(QStringLiteral("/live.ts")), QStringLiteral("Live"));
        QTRY_VERIFY_WITH_TIMEOUT(effects_.contains(QStringLiteral("announced Live")), 20000);
        effects_ = effects_.mid(0, effects_.indexOf(QStringLiteral("announced Live")) + 1);
        QCOMPARE(effects_, (QStringList{"loading overlay shown", "loading overlay hidden", "toolbar shown", "announced Live"}));
        QVERIFY(u.videoPlaceholder == nullptr || !u.videoPlaceholder->isVisible());
        QVERIFY(u.videoPlaceholderVideo == nullptr || !u.videoPlaceholderVideo->isVisible());
        w_->close();
        w_.reset();
    }

    // The main player's stream failed while loading a channel with a live
    // guide context: the loading overlay goes, then the View menu's guide
    // entry, both before the announcement is over; only then does the
    // offline clip stand in, with the status line saying so.
    void playback_failed() {
        window::Ui& u = w_->ui();
        w_->guide()._set_current_live_epg(epg::read_live_context(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}}));
        w_->pip()._show_video_loading_overlay(true);
        QVERIFY(u.tvGuideAction->isEnabled());
        new HideProbe(u.video_loading_overlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); });
        connect(u.tvGuideAction, &QAction::changed, this, [this, &u] {
            if (!u.tvGuideAction->isEnabled()) effects_ << QStringLiteral("entry off");
        });
        connect(&w_->playback(), &playback::Playback::playbackFailed, this, [this, &u] {
            effects_ << QStringLiteral("announced, status ") + (u.statusLabel->isVisible() ? u.statusLabel->text() : QStringLiteral("none"));
        });
        w_->playback()._on_playback_failed();
        QCOMPARE(effects_, (QStringList{"loading overlay hidden", "entry off", "announced, status none"}));
        QTRY_VERIFY(u.statusLabel->isVisible());
    }

    // Stopped by the user: the placeholder is back (the stop's own work),
    // then the loading overlay goes, before the announcement is over.
    void playback_stopped() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        w->pip()._show_video_loading_overlay(true);
        new HideProbe(u.video_loading_overlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); });
        connect(&w->playback(), &playback::Playback::playbackStopped, this, [this, &u] {
            const bool placeholder = (u.videoPlaceholder != nullptr && u.videoPlaceholder->isVisible()) ||
                                     (u.videoPlaceholderVideo != nullptr && u.videoPlaceholderVideo->isVisible());
            effects_ << QStringLiteral("announced, placeholder ") + (placeholder ? QStringLiteral("shown") : QStringLiteral("hidden"));
        });
        w->playback()._stop_playback();
        QCOMPARE(effects_, (QStringList{"loading overlay hidden", "announced, placeholder shown"}));
        w->close();
    }

    // The stream ended by itself while loading a channel with a live guide
    // context: the loading overlay goes, then the View menu's guide entry,
    // both before the end is announced.
    void playback_ended() {
        window::Ui& u = w_->ui();
        w_->guide()._set_current_live_epg(
            epg::read_live_context(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}}));
        w_->pip()._show_video_loading_overlay(true);
        QVERIFY(u.tvGuideAction->isEnabled());
        new HideProbe(u.video_loading_overlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); });
        connect(u.tvGuideAction, &QAction::changed, this, [this, &u] {
            if (!u.tvGuideAction->isEnabled()) effects_ << QStringLiteral("entry off");
        });
        connect(&w_->playback(), &playback::Playback::playbackEnded, this, [this] { effects_ << QStringLiteral("announced"); });
        w_->playback()._on_playback_ended(QStringLiteral("eof"));
        QCOMPARE(effects_, (QStringList{"loading overlay hidden", "entry off", "announced"}));
        QVERIFY(!w_->guide().live_context().present);
    }

    // A channel handed to the main player while the idle placeholder shows:
    // the placeholder goes, then the loading overlay shows; the stream ends
    // with the loading overlay gone. A stop brings the placeholder back.
    void loading_and_idle() {
        window::Ui& u = w_->ui();
        QWidget* placeholder = u.videoPlaceholderVideo != nullptr && w_->pip().use_video_placeholder()
                                   ? static_cast<QWidget*>(u.videoPlaceholderVideo)
                                   : static_cast<QWidget*>(u.videoPlaceholder);
        QVERIFY(placeholder != nullptr);
        w_->pip()._show_video_placeholder(true);
        QTRY_VERIFY(placeholder->isVisible());
        new HideProbe(placeholder, [this] { effects_ << QStringLiteral("placeholder hidden"); },
                      [this] { effects_ << QStringLiteral("placeholder shown"); });
        new HideProbe(u.video_loading_overlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); },
                      [this] { effects_ << QStringLiteral("loading overlay shown"); });
        connect(&w_->playback(), &playback::Playback::idleChanged, this,
                [this](bool idle) { effects_ << (idle ? QStringLiteral("announced idle") : QStringLiteral("announced busy")); });
        connect(&w_->playback(), &playback::Playback::loadingChanged, this, [this](bool loading) {
            effects_ << (loading ? QStringLiteral("announced loading") : QStringLiteral("announced loaded"));
        });
        w_->playback()._play_channel(QStringLiteral("http://example.invalid/1.ts"), QStringLiteral("One"));
        QCOMPARE(effects_, (QStringList{"placeholder hidden", "announced busy", "loading overlay shown", "announced loading"}));
        effects_.clear();
        w_->playback()._play_single_source(QStringLiteral("http://example.invalid/2.ts"), QStringLiteral("Two"));
        // Hidden and shown already: the followers change nothing visible.
        QCOMPARE(effects_, (QStringList{"announced busy", "announced loading"}));
    }

    // Paused and resumed: the play button follows before the change is
    // announced.
    void pause_state_changed() {
        window::Ui& u = w_->ui();
        w_->ui().videoWidget->playback_started = true;
        connect(&w_->playback(), &playback::Playback::pauseStateChanged, this, [this, &u](bool paused, bool) {
            effects_ << QStringLiteral("announced %1, button %2")
                            .arg(paused ? QStringLiteral("paused") : QStringLiteral("playing"), u.toolbar_play_btn->toolTip());
        });
        w_->playback()._on_pause_toggled(false, 1.0);
        w_->playback()._on_pause_toggled(true, 2.0);
        w_->ui().videoWidget->playback_started = false;
        QCOMPARE(effects_, (QStringList{"announced playing, button Pause", "announced paused, button Play / Resume"}));
    }

    // The player waits for its cache: the buffer bar takes the fill (capped)
    // and, outside fullscreen, the toolbar is held up as by a hover, before
    // the change is announced.
    void buffer_state_changed() {
        theme::Theme& t = w_->theme();
        t._toolbar_hover_active = false;
        connect(&w_->playback(), &playback::Playback::bufferStateChanged, this, [this, &t](double fill, bool waiting) {
            effects_ << QStringLiteral("announced %1%2, bar %3%4, toolbar %5")
                            .arg(fill)
                            .arg(waiting ? QStringLiteral(" waiting") : QString())
                            .arg(t._buffer_fill_percent)
                            .arg(t._toolbar_buffering ? QStringLiteral(" buffering") : QString())
                            .arg(t._toolbar_hover_active ? QStringLiteral("held") : QStringLiteral("free"));
        });
        w_->playback()._on_buffer_state_changed(140.0, true);
        QCOMPARE(effects_, (QStringList{"announced 100 waiting, bar 100 buffering, toolbar held"}));
    }

    // The volume and mute stored, and where the player is: the toolbar and
    // the buffer bar show each before it is announced.
    void volume_mute_and_position_changed() {
        window::Ui& u = w_->ui();
        playback::Playback& pb = w_->playback();
        connect(&pb, &playback::Playback::volumeChanged, this, [this, &u](double volume) {
            effects_ << QStringLiteral("announced volume %1, slider %2, label %3")
                            .arg(volume)
                            .arg(u.toolbar_volume_slider->value())
                            .arg(u.toolbar_volume_label->text());
        });
        connect(&pb, &playback::Playback::muteChanged, this, [this, &u](bool muted) {
            effects_ << QStringLiteral("announced mute %1, button %2")
                            .arg(muted ? QStringLiteral("on") : QStringLiteral("off"),
                                 u.toolbar_mute_btn->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        });
        connect(&pb, &playback::Playback::positionChanged, this, [this](double position, double duration) {
            effects_ << QStringLiteral("announced %1 of %2, bar at %3").arg(position).arg(duration).arg(w_->theme()._buffer_play_pos);
        });
        pb.save_volume(35.6);
        pb.save_mute(true);
        pb._on_playback_position(12.0, 100.0);
        QCOMPARE(effects_, (QStringList{"announced volume 35.6, slider 35, label 35%", "announced mute on, button checked",
                                        "announced 12 of 100, bar at 12"}));
        QCOMPARE(core::member(w_->settings().config, "muted"), Json(true));
    }

    // Recording switched off while a recording still runs: the toolbar's
    // button shows the recording until it ends, set before the switch is
    // announced.
    void record_enabled_changed() {
        window::Ui& u = w_->ui();
        playback::Playback& pb = w_->playback();
        pb.is_recording_active_ = true;
        u.toolbar_record_btn->setChecked(false);
        connect(&pb, &playback::Playback::recordEnabledChanged, this, [this, &u](bool enabled) {
            effects_ << QStringLiteral("announced %1, button %2")
                            .arg(enabled ? QStringLiteral("on") : QStringLiteral("off"),
                                 u.toolbar_record_btn->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        });
        pb.on_record_toggled(false);
        pb.is_recording_active_ = false;
        QCOMPARE(effects_, (QStringList{"announced off, button checked"}));
    }

    // A live channel of the open account started while another's guide
    // panel shows: the panel of the one before goes and the View menu's entry
    // follows the new context, all before the recent list keeps the channel
    // with its context, which is stored by the account's name only.
    void channel_starting_sets_the_live_context() {
        window::Ui& u = w_->ui();
        w_->xtream().xtream_account_ =
            config::read_account(Json{{"name", "Acc"}, {"server", "http://s"}, {"username", "u"}, {"password", "p"}});
        w_->guide()._set_current_live_epg(
            epg::read_live_context(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}}));
        u.epgPanel->show();
        new HideProbe(u.epgPanel, [this] { effects_ << QStringLiteral("panel hidden"); });
        connect(u.tvGuideAction, &QAction::changed, this, [this, &u] {
            effects_ << (u.tvGuideAction->isEnabled() ? QStringLiteral("entry on") : QStringLiteral("entry off"));
        });
        bool recent_noted = false;
        new EventProbe(u.recentMenu, QEvent::ActionAdded, [&, this] {
            if (recent_noted) return;
            recent_noted = true;
            const Json kept = w_->lists().recent_channels_.at(0).epg_ctx.stream_id.json();
            effects_ << QStringLiteral("recent listed with stream %1, guide has %2")
                            .arg(QString::fromStdString(kept.dump()),
                                 w_->guide().live_context().stream_id.text());
        });
        connect(&w_->playback(), &playback::Playback::channelStarting, this,
                [this](const playback::NowPlaying& now) { effects_ << QStringLiteral("announced ") + now.name; });
        const xtream::Item listed = support::live_item(QStringLiteral("Live 77"), Json(77),
                                                       QStringLiteral("http://s/live/u/p/77.ts"), QStringLiteral("chan.id"));
        w_->playback()._play_channel(listed.channel.url, QStringLiteral("Live 77"), &listed);
        QCOMPARE(effects_, (QStringList{"panel hidden", "entry off", "entry on", "recent listed with stream 77, guide has 77",
                                        "announced Live 77"}));
        QCOMPARE(QString::fromStdString(epg::live_context_json(w_->lists().recent_channels_.at(0).epg_ctx)["account"].dump()),
                 QStringLiteral(R"({"name":"Acc"})"));
        QVERIFY(!w_->settings().config.dump().contains("\"p\""));
    }

    // A playlist opened from its address: the loading overlay shows with its
    // text while it downloads and goes once it has come, before the sidebar is
    // filled; the window title names the playlist once its channels are listed.
    void playlist_loading() {
        support::LoopbackServer server;
        server.route(QStringLiteral("/list.m3u"),
                     support::Response::with_body("#EXTM3U\n#EXTINF:-1 group-title=\"A\",One\nhttp://example.invalid/1.ts\n",
                                                  "audio/x-mpegurl"));
        window::Ui& u = w_->ui();
        new HideProbe(u.loadingOverlay, [this] { effects_ << QStringLiteral("loading overlay hidden"); },
                      [this, &u] { effects_ << QStringLiteral("loading overlay shown: ") + u.loadingLabel->text().trimmed(); });
        new EventProbe(w_.get(), QEvent::WindowTitleChange, [this] {
            if (w_) effects_ << QStringLiteral("title ") + w_->windowTitle();
        });
        note_sidebar_filled();
        w_->playlists().load_playlist_from_url(server.url(QStringLiteral("/list.m3u")));
        QTRY_VERIFY_WITH_TIMEOUT(effects_.size() >= 4, 20000);
        const QString all = effects_.join(u'|');
        QCOMPARE(effects_.mid(0, 2), (QStringList{"loading overlay shown: Loading playlist...", "loading overlay hidden"}));
        QVERIFY2(effects_.at(2).startsWith(QStringLiteral("sidebar filled, header ")), qPrintable(all));
        const QString name = effects_.at(2).mid(QStringLiteral("sidebar filled, header ").size());
        QVERIFY2(effects_.at(3) == QStringLiteral("title ") + name, qPrintable(all));
    }

    // A live channel that ended is tried again after a wait: the loading
    // overlay shows, then the play button stops showing it as playing, by
    // the time the wait is announced.
    void live_reconnecting() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        playback::Playback& pb = w->playback();
        QCOMPARE(u.toolbar_play_btn->toolTip(), QStringLiteral("Pause"));
        new HideProbe(u.video_loading_overlay, [] {}, [this, &u] {
            effects_ << QStringLiteral("loading overlay shown, button ") + u.toolbar_play_btn->toolTip();
        });
        connect(&pb, &playback::Playback::liveReconnecting, this, [this, &u, &pb] {
            const bool waiting = pb.live_reconnect_timer() != nullptr && pb.live_reconnect_timer()->isActive();
            effects_ << QStringLiteral("announced, button ") + u.toolbar_play_btn->toolTip() +
                            (waiting ? QStringLiteral(", waiting") : QStringLiteral(", not waiting"));
        });
        pb._live_reconnect_url = u.videoWidget->current_url.value_or(QString());
        pb._schedule_live_reconnect();
        QCOMPARE(effects_, (QStringList{"loading overlay shown, button Pause", "announced, button Play / Resume, waiting"}));
        // Under the spinner: which try this is, of how many.
        QCOMPARE(w->pip().video_loading_note(), QStringLiteral("Reconnecting... (attempt 1 of 5)"));
        auto* note = u.video_loading_overlay->findChild<QLabel*>(QStringLiteral("videoLoadingNote"));
        QVERIFY(note != nullptr && note->isVisible() && !note->geometry().isEmpty());
        QVERIFY(u.video_loading_overlay->rect().contains(note->geometry()));
        pb._schedule_live_reconnect();
        QCOMPARE(w->pip().video_loading_note(), QStringLiteral("Reconnecting... (attempt 2 of 5)"));
        // Another load shows the spinner alone.
        w->pip().on_stream_restarting();
        QCOMPARE(w->pip().video_loading_note(), QString());
        pb._end_live_reconnect();
        w->close();
    }

    // A recording whose file has data becomes active: the menu entry and the
    // badge are the recording's own and follow first, then the toolbar's
    // button; its end takes all three back.
    void recording_changed() {
        window::Ui& u = w_->ui();
        playback::Playback& pb = w_->playback();
        const QString file = home_->file(QStringLiteral("rec.ts"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("data");
        out.close();
        connect(&pb, &playback::Playback::recordingChanged, this, [this, &u](bool active) {
            effects_ << QStringLiteral("announced %1: entry %2, badge %3, button %4")
                            .arg(active ? QStringLiteral("on") : QStringLiteral("off"),
                                 u.toggleRecordAction->text().section(QLatin1Char('\t'), 0, 0),
                                 u.recordIndicator->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden"),
                                 u.toolbar_record_btn->isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked"));
        });
        QVERIFY(!u.toolbar_record_btn->isChecked());
        pb._on_recording_started(file);
        QCOMPARE(effects_, (QStringList{"announced on: entry Stop Recording, badge shown, button checked"}));
        effects_.clear();
        pb._on_recording_stopped();
        QCOMPARE(effects_, (QStringList{"announced off: entry Start Recording, badge hidden, button unchecked"}));
    }

    // The toolbar pauses the playing channel, then resumes it: each time the
    // player has taken the state and the play button shows it by the time
    // the change is announced.
    void pause_toggled() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        player::MpvPlayer* mpv = u.videoWidget->player;
        QVERIFY(mpv != nullptr);
        const auto state = [](bool paused) { return paused ? QStringLiteral("paused") : QStringLiteral("playing"); };
        connect(&w->controls(), &controls::Controls::pauseToggled, this, [this, &u, mpv, state](bool paused) {
            effects_ << QStringLiteral("announced %1: player %2, button %3")
                            .arg(state(paused), state(mpv->get_flag(QStringLiteral("pause")).value_or(false)),
                                 u.toolbar_play_btn->toolTip());
        });
        w->controls()._toolbar_toggle_play_pause();
        w->controls()._toolbar_toggle_play_pause();
        QCOMPARE(effects_, (QStringList{"announced paused: player paused, button Play / Resume",
                                        "announced playing: player playing, button Pause"}));
        w->close();
    }

    // Muted, then louder from the controls (which unmutes): the player has
    // each change, and the toolbar's mute button and slider show it by the
    // time it is announced.
    void main_player_audio_changed() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        player::MpvPlayer* mpv = u.videoWidget->player;
        QVERIFY(mpv != nullptr);
        QVERIFY(!u.toolbar_mute_btn->isChecked());
        connect(&w->controls(), &controls::Controls::mainPlayerAudioChanged, this, [this, &u, mpv] {
            const bool muted = mpv->get_flag(QStringLiteral("mute")).value_or(false);
            const int volume = int(mpv->get_double(QStringLiteral("volume")).value_or(-1));
            effects_ << QStringLiteral("announced: player %1, button %2, slider %3")
                            .arg(muted ? QStringLiteral("muted") : QStringLiteral("heard"),
                                 u.toolbar_mute_btn->isChecked() ? QStringLiteral("muted") : QStringLiteral("heard"),
                                 u.toolbar_volume_slider->value() == volume ? QStringLiteral("at the volume")
                                                                             : QStringLiteral("elsewhere"));
        });
        w->controls()._set_muted(true);
        w->controls()._adjust_volume_direct(-5);
        w->controls()._adjust_volume_direct(5);
        QCOMPARE(effects_, (QStringList{"announced: player muted, button muted, slider at the volume",
                                        "announced: player heard, button heard, slider at the volume",
                                        "announced: player heard, button heard, slider at the volume"}));
        w->close();
    }

    // Two seeks from the buffer bar a fraction of a second apart, whose time
    // labels read the same (so the labels lay nothing out): the player is
    // sent there and the bar's position taken, then the overlays are laid
    // out again, and the progress fill has grown by the time the second seek
    // is announced.
    void buffer_seeked() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        controls::Controls& c = w->controls();
        window::Ui& u = w->ui();
        c.buffer_._buffer_duration = 30.0;
        c.buffer_._buffer_live = false;
        w->theme().set_buffer_hover_active(true);
        w->theme()._update_buffer_bar_visibility();
        QTRY_VERIFY(u.buffer_bar->isVisible() && u.buffer_progress_fill->isVisible());
        c._buffer_bar_seek_at_ratio(15.05 / 30.0);
        const int fill = u.buffer_progress_fill->width();
        const QStringList labels{u.buffer_time_left->text(), u.buffer_time_right->text()};
        connect(&c, &controls::Controls::bufferSeeked, this, [this, &c, &u, fill, labels] {
            const bool taken = qAbs(c.buffer_state()._buffer_play_pos - 15.95) < 1e-6;
            const bool same = QStringList{u.buffer_time_left->text(), u.buffer_time_right->text()} == labels;
            effects_ << QStringLiteral("announced: position %1, labels %2, fill %3")
                            .arg(taken ? QStringLiteral("taken") : QStringLiteral("not taken"),
                                 same ? QStringLiteral("as before") : QStringLiteral("changed"),
                                 u.buffer_progress_fill->width() > fill ? QStringLiteral("grown") : QStringLiteral("as before"));
        });
        c._buffer_bar_seek_at_ratio(15.95 / 30.0);
        QCOMPARE(effects_, (QStringList{"announced: position taken, labels as before, fill grown"}));
        w->close();
    }

    // The current stream played again from its address (no channel row to
    // replay): the loading overlay is up by the time the restart is
    // announced, before the player is asked.
    void stream_restarting() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        QVERIFY(!u.video_loading_overlay->isVisible());
        QVERIFY(w->playback().current_channel_index() < 0);
        new HideProbe(u.video_loading_overlay, [] {}, [this] { effects_ << QStringLiteral("loading overlay shown"); });
        connect(&w->controls(), &controls::Controls::streamRestarting, this, [this, &u] {
            effects_ << QStringLiteral("announced, playback started ") +
                            (u.videoWidget->playback_started ? QStringLiteral("still") : QStringLiteral("again"));
        });
        w->controls().restart_current_playback();
        QCOMPARE(effects_, (QStringList{"loading overlay shown", "announced, playback started still"}));
        w->close();
    }

    // Fullscreen entered while a recording runs: the window's chrome goes,
    // then the badge, then the toolbar (its hover dropped); by the time the
    // change is announced every area keeps the new mode. Leaving brings the
    // badge back and leaves the toolbar to its rule.
    void view_mode_changed_by_fullscreen() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        w->playback().is_recording_active_ = true;
        w->playback()._update_recording_indicator_visibility();
        QVERIFY(u.recordIndicator->isVisible());
        w->theme()._show_toolbar_for_interaction(false);
        QVERIFY(u.floatingToolbar->isVisible());

        new HideProbe(w->menuBar(), [this] { effects_ << QStringLiteral("menu bar hidden"); },
                      [this] { effects_ << QStringLiteral("menu bar shown"); });
        new HideProbe(u.recordIndicator, [this] { effects_ << QStringLiteral("badge hidden"); },
                      [this] { effects_ << QStringLiteral("badge shown"); });
        new HideProbe(u.floatingToolbar, [this] { effects_ << QStringLiteral("toolbar hidden"); },
                      [this] { effects_ << QStringLiteral("toolbar shown"); });
        MainWindow* win = w.get();
        connect(&w->pip(), &pip::Pip::viewModeChanged, this,
                [this, win](const window::ViewMode&) { effects_ << QStringLiteral("announced ") + kept_modes(*win); });

        w->pip().toggle_fullscreen();
        QCOMPARE(effects_, (QStringList{"menu bar hidden", "badge hidden", "toolbar hidden", "announced F-- F-- F-- F-- F-- F-- F-- / --- ---"}));
        effects_.clear();
        w->pip().toggle_fullscreen();
        QCOMPARE(effects_, (QStringList{"menu bar shown", "badge shown", "announced --- --- --- --- --- --- --- / --- ---"}));
        QVERIFY(!u.floatingToolbar->isVisible());
        w->playback().is_recording_active_ = false;
        w->playback()._update_recording_indicator_visibility();
        w->close();
    }

    // Picture-in-picture entered: the video moves to the small window and the
    // placeholder takes its place, then the toolbar stays up over it; leaving
    // is announced before the window's overlays are put back.
    void view_mode_changed_by_pip() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        u.floatingToolbar->hide();
        MainWindow* win = w.get();
        connect(&w->pip(), &pip::Pip::viewModeChanged, this, [this, win](const window::ViewMode&) {
            const bool in_small_window = win->pip().pip_window() != nullptr && win->pip().pip_window()->isVisible();
            effects_ << QStringLiteral("announced ") + kept_modes(*win) +
                            (in_small_window ? QStringLiteral(" small window") : QStringLiteral(" main window"));
        });
        new HideProbe(u.floatingToolbar, [this] { effects_ << QStringLiteral("toolbar hidden"); },
                      [this] { effects_ << QStringLiteral("toolbar shown"); });
        w->pip().toggle_pip();
        QVERIFY(w->pip().pip_active());
        QCOMPARE(effects_, (QStringList{"toolbar shown", "announced -P- -P- -P- -P- -P- -P- -P- / --- --- small window"}));
        effects_.clear();
        // A moment later the video is back: the placeholder is gone by the
        // time that is announced.
        connect(&w->pip(), &pip::Pip::videoRestored, this, [this, &u] {
            effects_ << (u.videoPlaceholder == nullptr || u.videoPlaceholder->isHidden()
                             ? QStringLiteral("video restored, placeholder hidden")
                             : QStringLiteral("video restored, placeholder shown"));
        });
        w->pip().toggle_pip();
        // The toolbar may be hidden and shown again meanwhile (and hides
        // itself a while later): only the order of the mode and the restored
        // video counts here.
        QTRY_VERIFY_WITH_TIMEOUT(effects_.contains(QStringLiteral("video restored, placeholder hidden")), 20000);
        effects_.removeAll(QStringLiteral("toolbar hidden"));
        effects_.removeAll(QStringLiteral("toolbar shown"));
        QCOMPARE(effects_, (QStringList{"announced --- --- --- --- --- --- --- / --- --- main window",
                                        "video restored, placeholder hidden"}));
        w->close();
    }

    // The grid counts as shown once its players have started and before the
    // first cell is given the stream that played; leaving, the mode is back
    // to single view before the main video shows again and the stream of the
    // cell is resumed there.
    void view_mode_changed_by_multiview() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        multiview::MultiView& mv = w->multiview();
        MainWindow* win = w.get();
        connect(&mv, &multiview::MultiView::viewModeChanged, this, [this, win](const window::ViewMode& mode) {
            multiview::MultiViewWidget* grid = win->multiview().multiview_widget();
            QString cell = QStringLiteral("no grid");
            if (grid != nullptr && !grid->cells.isEmpty())
                cell = grid->cells[0]->channel.url.isEmpty() ? QStringLiteral("cell empty") : QStringLiteral("cell playing");
            effects_ << QStringLiteral("announced ") + kept_modes(*win) + QLatin1Char(' ') + cell;
            if (mode.multiview)
                effects_ << QStringLiteral("placeholder wanted: ") +
                                (win->pip()._should_show_placeholder() ? QStringLiteral("yes") : QStringLiteral("no"));
        });
        new HideProbe(w->ui().videoWidget, [this] { effects_ << QStringLiteral("main video hidden"); },
                      [this] { effects_ << QStringLiteral("main video shown"); });
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        QCOMPARE(effects_, (QStringList{"main video hidden", "announced --M --M --M --M --M --M --M / --M --M cell empty",
                                        "placeholder wanted: no"}));
        QCOMPARE(mv.multiview_widget()->cells[0]->channel.url, server->url(QStringLiteral("/live.ts")));
        effects_.clear();
        mv._exit_multiview();
        QCOMPARE(effects_, (QStringList{"announced --- --- --- --- --- --- --- / --- --- no grid", "main video shown"}));
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(server->url(QStringLiteral("/live.ts"))));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
        w->close();
    }

    // The grid shown: the window's overlays are put away and the toolbar is
    // over the grid by the time that is announced. Left with its stream
    // resumed: the stream is handed to the main player, then the toolbar
    // shows over it a while before it takes its rule again. The saved grid
    // asked for again on an idle window: the placeholder goes before the
    // grid is built.
    void grid_shown_left_and_restored() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        multiview::MultiView& mv = w->multiview();
        MainWindow* win = w.get();
        window::Ui& u = w->ui();
        const auto shown = [](QWidget* widget) {
            return widget != nullptr && widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
        };
        const auto placeholder = [&u] {
            return (u.videoPlaceholder != nullptr && u.videoPlaceholder->isVisible()) ||
                           (u.videoPlaceholderVideo != nullptr && u.videoPlaceholderVideo->isVisible())
                       ? QStringLiteral("shown")
                       : QStringLiteral("hidden");
        };
        connect(&mv, &multiview::MultiView::gridShown, this, [this, &u, shown] {
            effects_ << QStringLiteral("announced shown: bar %1, guide panel %2, toolbar %3")
                            .arg(shown(u.buffer_bar), shown(u.epgPanel), shown(u.floatingToolbar));
        });
        connect(&mv, &multiview::MultiView::gridLeft, this, [this, win, &u, shown](bool playing) {
            effects_ << QStringLiteral("announced left %1: main player %2, toolbar %3, held %4")
                            .arg(playing ? QStringLiteral("playing") : QStringLiteral("idle"),
                                 u.videoWidget->current_url.value_or(QStringLiteral("none")), shown(u.floatingToolbar),
                                 win->theme().toolbar_hover_active() ? QStringLiteral("yes") : QStringLiteral("no"));
        });
        connect(&mv, &multiview::MultiView::gridRestoring, this, [this, win, placeholder] {
            effects_ << QStringLiteral("announced restoring: placeholder %1, grid %2")
                            .arg(placeholder(), win->multiview().multiview_widget() != nullptr ? QStringLiteral("built")
                                                                                               : QStringLiteral("none"));
        });
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QCOMPARE(effects_, QStringList{"announced shown: bar hidden, guide panel hidden, toolbar shown"});

        effects_.clear();
        const QString live = server->url(QStringLiteral("/live.ts"));
        mv._exit_multiview();
        QCOMPARE(effects_, QStringList{QStringLiteral("announced left playing: main player %1, toolbar shown, held yes").arg(live)});
        // Let go after a while: the pointer is not over the video.
        QTRY_VERIFY_WITH_TIMEOUT(!w->theme().toolbar_hover_active(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(u.videoWidget->playback_started, 20000);

        w->playback()._stop_playback();
        QCOMPARE(placeholder(), QStringLiteral("shown"));
        effects_.clear();
        mv._restore_last_multiview();
        QVERIFY(mv.multiview_active());
        QCOMPARE(effects_, (QStringList{"announced restoring: placeholder hidden, grid none",
                                        "announced shown: bar hidden, guide panel hidden, toolbar shown"}));
        mv._exit_multiview(false);
        QCOMPARE(effects_.size(), 3);
        QVERIFY2(effects_[2].startsWith(QStringLiteral("announced left idle: ")), qPrintable(effects_[2]));
        w->close();
    }

    // The open account's password corrected in the manager while the sidebar
    // shows Watch Later: the account's copy in the watch-later list follows
    // and the lists read the list again and show it again while the open
    // account still has the old password; then the open account takes the
    // edited record and is opened again with it.
    void account_edited_in_the_manager() {
        support::XtreamServer server(QStringLiteral("me"), QStringLiteral("right"));
        server.load_sample();
        support::PromptRecorder prompts;
        const Json account = {
            {"name", "Acc"}, {"server", core::ss(server.base_url())}, {"username", "me"}, {"password", "wrong"}};
        w_->settings()._update_config_value("xtreamAccounts", Json::array({account}));
        w_->settings()._update_config_value(
            "watchLater", Json::array({Json{{"key", "movie:1"}, {"type", "movie"}, {"stream_id", 1}, {"name", "Film"},
                                            {"account", account}}}));
        w_->lists().reapply_watch_later();
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), QStringLiteral("me"), QStringLiteral("wrong"),
                                         server.base_url());
        QTRY_VERIFY_WITH_TIMEOUT(!prompts.calls.isEmpty(), 20000);  // the login is refused
        w_->lists().show_watch_later();
        QVERIFY(w_->sidebar().is_showing_watch_later());
        QCOMPARE(w_->ui().sidebar->count(), 1);
        const auto open_password = [this] {
            return w_->xtream().xtream_account()->password;
        };
        const auto listed_password = [this] {
            const auto& later = w_->lists().watch_later();
            return later.empty() || !later[0].account ? QStringLiteral("none") : later[0].account->password;
        };
        // The sidebar lists the entry again; the rows of the account opened
        // again come later and are not counted.
        auto shown = std::make_shared<bool>(false);
        connect(w_->ui().sidebar->model(), &QAbstractItemModel::rowsInserted, this, [this, shown, listed_password] {
            if (!w_ || *shown) return;
            *shown = true;
            effects_ << QStringLiteral("watch later shown, entry ") + listed_password();
        });
        connect(&w_->manager(), &manager::Manager::watchLaterRewritten, this, [this, open_password, listed_password] {
            effects_ << QStringLiteral("announced watch later: entry ") + listed_password() +
                            QStringLiteral(", open account ") + open_password();
        });
        connect(&w_->manager(), &manager::Manager::accountEdited, this,
                [this, open_password](const config::AccountRecord& old_record, const config::AccountRecord& record) {
                    effects_ << QStringLiteral("announced edit %1 -> %2: open account ")
                                        .arg(old_record.password, record.password) +
                                    open_password();
                });
        prompts.on_dialog = [&prompts](QDialog& d) {
            if (auto* manager = qobject_cast<manager::PlaylistManagerDialog*>(&d)) {
                manager->findChild<QListWidget*>(QStringLiteral("xtream_list"))->setCurrentRow(0);
                manager->findChild<QPushButton*>(QStringLiteral("edit_xtream_button"))->click();
                return;
            }
            d.findChild<QLineEdit*>(QStringLiteral("pass_input"))->setText(QStringLiteral("right"));
            d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
            prompts.dialog_answers.enqueue(d.result());
        };
        w_->manager().show_playlist_manager();
        prompts.on_dialog = {};
        QCOMPARE(effects_, (QStringList{"watch later shown, entry right",
                                        "announced watch later: entry right, open account wrong",
                                        "announced edit wrong -> right: open account right"}));
        // Opened again with the new password: its lists load.
        w_->xtream().load_xtream_categories(QStringLiteral("live"));
        QTRY_COMPARE_WITH_TIMEOUT(w_->xtream().xtream_level(), QStringLiteral("category_list"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(w_->guide().state()._epg_inflight.isEmpty(), 20000);
    }

    // A guide update asked for by hand in the playlist manager, which fails:
    // at its start and at its end the manager's status line tells it by the
    // time each is announced, and the failure is told in full only after the
    // second announcement.
    void guide_status_changed() {
        support::LoopbackServer server;
        support::Response gone;
        gone.status = 404;
        server.route(QStringLiteral("/g.xml"), gone);
        w_->settings()._update_config_value(
            "savedPlaylists", Json{{"G", Json{{"mode", "url"},
                                              {"value", "http://example.invalid/list.m3u"},
                                              {"epg_url", core::ss(server.url(QStringLiteral("/g.xml")))}}}});
        support::PromptRecorder prompts;
        manager::Manager& m = w_->manager();
        connect(&w_->guide(), &epg::Guide::guideStatusChanged, this, [this, &m, &prompts](bool stored) {
            const QString line = m.playlist_manager() == nullptr
                                     ? QStringLiteral("no manager")
                                     : m.playlist_manager()->findChild<QLabel*>(QStringLiteral("playlist_epg_status"))->text();
            effects_ << QStringLiteral("announced%1: %2, warned %3")
                            .arg(stored ? QStringLiteral(" stored") : QString(), line.section(u':', 0, 0))
                            .arg(prompts.count(QStringLiteral("warning")));
        });
        prompts.on_dialog = [&prompts](QDialog& d) {
            auto* manager = qobject_cast<manager::PlaylistManagerDialog*>(&d);
            if (manager == nullptr) return;
            manager->findChild<QListWidget*>(QStringLiteral("playlist_list"))->setCurrentRow(0);
            manager->findChild<QPushButton*>(QStringLiteral("update_epg_button"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(prompts.count(QStringLiteral("warning")) == 1, 20000);
        };
        m.show_playlist_manager();
        prompts.on_dialog = {};
        QCOMPARE(effects_, (QStringList{"announced: Updating TV guide..., warned 0", "announced: Error, warned 0"}));
        QCOMPARE(server.hits(QStringLiteral("/g.xml")), 1);
    }

    // A saved playlist's cached copy stored while the manager shows it: the
    // status line names the copy's size by the time it is announced.
    void cache_status_changed() {
        const QString url = QStringLiteral("http://example.invalid/list.m3u");
        w_->settings()._update_config_value("savedPlaylists", Json{{"L", Json{{"mode", "url"}, {"value", core::ss(url)}}}});
        support::write_file(w_->playlists()._playlist_cache_path(url), QByteArray(2048, '#'));
        support::PromptRecorder prompts;
        manager::Manager& m = w_->manager();
        const auto line = [&m] {
            return m.playlist_manager()->findChild<QLabel*>(QStringLiteral("playlist_epg_status"))->text();
        };
        connect(&w_->playlists(), &playlists::Playlists::cacheStatusChanged, this,
                [this, line] { effects_ << QStringLiteral("announced: ") + line(); });
        prompts.on_dialog = [this, &prompts, line](QDialog& d) {
            auto* manager = qobject_cast<manager::PlaylistManagerDialog*>(&d);
            if (manager == nullptr) return;
            manager->findChild<QListWidget*>(QStringLiteral("playlist_list"))->setCurrentRow(0);
            effects_ << QStringLiteral("before: ") + line();
            w_->playlists()._record_playlist_cache_meta(QStringLiteral("L"), QStringLiteral("http://example.invalid/list.m3u"),
                                                        nullptr);
        };
        m.show_playlist_manager();
        prompts.on_dialog = {};
        QCOMPARE(effects_, (QStringList{"before: Playlist: Updated just now",
                                        u"announced: Playlist: Updated just now \u2022 2.0 KB"_qs}));
    }

    // The toolbar taken to the grid's active cell: the play button shows
    // that cell's pause before it is announced.
    void active_cell_pause_changed() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        window::Ui& u = w->ui();
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        multiview::MultiViewCell* cell = mv.multiview_widget()->cells[0];
        QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget != nullptr && !cell->player_widget->observed(u"pause").isNull(), 20000);
        u.toolbar_play_btn->setToolTip(QString());
        connect(&mv, &multiview::MultiView::activeCellPauseChanged, this, [this, &u](bool paused, bool playing) {
            effects_ << QStringLiteral("announced %1%2, button %3")
                            .arg(paused ? QStringLiteral("paused") : QStringLiteral("going"),
                                 playing ? QStringLiteral(" with a stream") : QString(), u.toolbar_play_btn->toolTip());
        });
        mv._sync_toolbar_to_active_cell(0);
        const bool paused = cell->player_widget->observed(u"pause").toBool();
        QCOMPARE(effects_, (QStringList{QStringLiteral("announced %1 with a stream, button %2")
                                            .arg(paused ? QStringLiteral("paused") : QStringLiteral("going"),
                                                 paused ? QStringLiteral("Play / Resume") : QStringLiteral("Pause"))}));
        mv._exit_multiview();
        w->close();
    }

    // Deinterlacing switched off in the preferences while a channel plays:
    // the setting is stored, and the playing player has it off by the time
    // the change is announced.
    void deinterlace_changed() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        MainWindow* win = w.get();
        QTRY_VERIFY_WITH_TIMEOUT(win->controls()._is_deinterlace_enabled(), 5000);
        connect(&win->preferences(), &preferences::Preferences::deinterlaceChanged, this, [this, win](bool on) {
            effects_ << QStringLiteral("announced %1: stored %2, player %3")
                            .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                 win->settings()._get_config_bool("deinterlaceEnabled", true) ? QStringLiteral("on")
                                                                                              : QStringLiteral("off"),
                                 win->controls()._is_deinterlace_enabled() ? QStringLiteral("on") : QStringLiteral("off"));
        });
        support::PromptRecorder prompts;
        prompts.on_dialog = [](QDialog& d) {
            if (d.windowTitle() != QLatin1String("Preferences")) return;
            d.findChild<QCheckBox*>(QStringLiteral("deinterlace_checkbox"))->setChecked(false);
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok)->click();
        };
        win->preferences().show_preferences();
        prompts.on_dialog = {};
        QCOMPARE(effects_, QStringList{"announced off: stored off, player off"});
        w->close();
    }

    // The grid's players started: every live player has the deinterlacing
    // as set by the time that is announced; then the cells are set up. Each
    // cell's player, made in the background after that, has the open
    // source's agent and then the deinterlacing by the time its arrival is
    // announced.
    void grid_players_started_and_cell_player_created() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        MainWindow* win = w.get();
        // The open source has an agent of its own.
        win->settings()._update_config_value(
            "savedPlaylists",
            Json{{"Fixture", Json{{"mode", "url"},
                                  {"value", "http://example.invalid/list.m3u"},
                                  {"userAgent", Json{{"enabled", true}, {"value", "FixtureAgent/1"}}}}}},
            true);
        win->playlists()._load_playlist_data(QStringLiteral("#EXTM3U\n"), QStringLiteral("http://example.invalid/list.m3u"),
                                             QStringLiteral("Fixture"));
        const QString agent = QStringLiteral("FixtureAgent/1");
        player::MpvPlayer* main = win->ui().videoWidget->player;
        QTRY_COMPARE(main->get_string(QStringLiteral("user-agent")).value_or(QString()), agent);
        QVERIFY(main->command({QStringLiteral("set"), QStringLiteral("deinterlace"), QStringLiteral("no")}));
        const auto deinterlace = [](player::MpvPlayer* p) {
            return controls::deinterlace_value_on(p->get_node(QStringLiteral("deinterlace"))) ? QStringLiteral("on")
                                                                                              : QStringLiteral("off");
        };
        multiview::MultiView& mv = win->multiview();
        connect(&mv, &multiview::MultiView::gridPlayersStarted, this, [this, main, deinterlace] {
            effects_ << QStringLiteral("grid started: main player ") + deinterlace(main);
        });
        connect(&mv, &multiview::MultiView::gridCellsSetUp, this, [this] { effects_ << QStringLiteral("cells set up"); });
        connect(&mv, &multiview::MultiView::cellPlayerCreated, this, [this, agent, deinterlace](player::MpvPlayer* p) {
            const QString own = p->get_string(QStringLiteral("user-agent")).value_or(QString());
            effects_ << QStringLiteral("cell player: agent %1, deinterlace %2")
                            .arg(own == agent ? QStringLiteral("the source's") : own, deinterlace(p));
        });
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        QTRY_COMPARE_WITH_TIMEOUT(effects_.size(), 4, 20000);
        QCOMPARE(effects_, (QStringList{"grid started: main player on", "cells set up",
                                        "cell player: agent the source's, deinterlace on",
                                        "cell player: agent the source's, deinterlace on"}));
        mv._exit_multiview();
        w->close();
    }

private:
    // A window of its own with the real video, playing a live clip.
    std::pair<std::unique_ptr<support::LoopbackServer>, std::unique_ptr<MainWindow>> playing_window() {
        cleanup();
        home_ = std::make_unique<support::TempHome>();
        auto server = std::make_unique<support::LoopbackServer>();
        server->route(QStringLiteral("/live.ts"), support::live_clip_response());
        auto w = support::shown_window();
        w->playback()._play_channel(server->url(QStringLiteral("/live.ts")), QStringLiteral("Live"));
        [&] { QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000); }();
        effects_.clear();
        return {std::move(server), std::move(w)};
    }
};

QTEST_MAIN(TestWiring)
#include "test_wiring.moc"
