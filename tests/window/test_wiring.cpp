// The areas' events and who follows them, in the real window: for each event
// the effects of its followers are recorded as they happen, and their order
// is the order the window promises.
#include "app_base/constants.h"
#include "controls/controls.h"
#include "epg/guide.h"
#include "help/help.h"
#include "lists/lists.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "multiview/multiview_cell.h"
#include "multiview/multiview_widget.h"
#include "pip/pip.h"
#include "pip/pip_window.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "streaminfo/streaminfo.h"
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
#include "support/xtream_server.h"

#include <QAction>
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
                           text(w.theme().view_mode_), text(w.controls().view_mode_), text(w.help().view_mode_)}
                   .join(QLatin1Char(' ')) +
               QStringLiteral(" / ") + grid_only(w.xtream().multiview_on_) + QLatin1Char(' ') +
               grid_only(w.streaminfo().multiview_on_);
    }

    // The open source as each follower keeps it: its key, or "none".
    static QString kept_sources(MainWindow& w) {
        const auto text = [](const std::optional<window::SourceRef>& s) { return s ? s->key : QStringLiteral("none"); };
        return QStringList{text(w.sidebar().open_source_), text(w.lists().open_source_), text(w.guide().open_source_),
                           text(w.playback().open_source_), text(w.playlists().open_source_)}
            .join(QLatin1Char(' '));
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
        QCOMPARE(kept_sources(*w_), QStringLiteral("xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc"));
        QCOMPARE(header_text(*w_), QStringLiteral("Acc"));

        connect(&w_->playlists(), &playlists::Playlists::sourceOpened, this, [this](const window::SourceRef& s) {
            effects_ << QStringLiteral("announced %1 (%2): %3, header %4, account %5")
                            .arg(s.key, s.name, kept_sources(*w_), header_text(*w_),
                                 w_->xtream().xtream_mode() ? QStringLiteral("open") : QStringLiteral("left"));
        });
        note_sidebar_filled();
        open_playlist(QStringLiteral("Fixture"));
        QCOMPARE(effects_,
                 (QStringList{"announced playlist::Fixture (Fixture): playlist::Fixture playlist::Fixture playlist::Fixture "
                              "playlist::Fixture playlist::Fixture, header Acc, account left",
                              "sidebar filled, header Fixture"}));
        // Kept, the kinds answer as before: the search scope is a playlist's.
        QVERIFY(!w_->ui().searchScopeButton->isHidden());
        QVERIFY(prompts.calls.isEmpty());

        // Opened without a saved name, the playlist is keyed by its address.
        effects_.clear();
        w_->playlists()._load_playlist_data(QStringLiteral("#EXTM3U\n"), QStringLiteral("http://example.invalid/x.m3u"));
        QVERIFY2(effects_.value(0).startsWith(QStringLiteral("announced playlist::http://example.invalid/x.m3u (example.invalid): ")),
                 qPrintable(effects_.value(0)));
    }

    // An account opened while a playlist was open: it is stored and its
    // guide asked for, then every follower keeps it and the header names it,
    // and only then is its root list shown.
    void source_opened_by_an_account() {
        support::XtreamServer server;
        support::PromptRecorder prompts;
        open_playlist(QStringLiteral("Fixture"));
        QTRY_VERIFY(w_->ui().sidebar->count() > 0);
        connect(&w_->xtream(), &xtream::Xtream::sourceOpened, this, [this](const window::SourceRef& s) {
            const Json last = core::member(w_->settings().config, "lastXtreamAccount");
            effects_ << QStringLiteral("announced %1 (%2): %3, header %4, stored %5")
                            .arg(s.key, s.name, kept_sources(*w_), header_text(*w_),
                                 core::to_qstring(core::member(last, "name")));
        });
        note_sidebar_filled();
        w_->xtream().load_xtream_account(QStringLiteral("Acc"), server.username(), server.password(), server.base_url());
        QCOMPARE(effects_, (QStringList{"announced xtream::Acc (Acc): xtream::Acc xtream::Acc xtream::Acc xtream::Acc "
                                        "xtream::Acc, header Acc, stored Acc",
                                        "sidebar filled, header Acc"}));
        QVERIFY(w_->ui().searchScopeButton->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(w_->xtream().detail_workers.isEmpty(), 20000);
        QVERIFY(prompts.calls.isEmpty());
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
                                        "announced: none none none none none", "header hidden"}));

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
        QCOMPARE(kept_sources(*w_), QStringLiteral("xtream::Acc xtream::Acc xtream::Acc xtream::Acc xtream::Acc"));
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
        w_->xtream().load_xtream_items_for_category(QStringLiteral("vod"), Json("10"), QStringLiteral("Films"));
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
    // theme's own work), then the reload button's icon is tinted, then the
    // guide window takes the new colours, all before the announcement ends.
    void palette_changed() {
        w_->theme().set_theme(QStringLiteral("light"));
        w_->menus()._show_global_tv_guide();
        tvguide::TVGuideWindow* guide = w_->menus().tv_guide_dialog();
        QVERIFY(guide != nullptr);
        QTRY_VERIFY(guide->isVisible());
        const theme::Palette dark = theme::palette_for(QStringLiteral("dark"));
        const QString dark_text = theme::colour(dark, QStringLiteral("text"), QString());
        const QString dark_panel = theme::epg_theme_colors(QStringLiteral("dark")).at(QStringLiteral("panel_bg"));
        QVERIFY(w_->playlists()._reload_icon_colour != dark_text);
        const auto look = [this, guide, dark_text, dark_panel] {
            const auto is_dark = [](bool yes) { return yes ? QStringLiteral("dark") : QStringLiteral("light"); };
            return QStringLiteral("panel %1, reload icon %2, guide window %3")
                .arg(is_dark(w_->ui().epgPanel->styleSheet().contains(dark_panel)),
                     is_dark(w_->playlists()._reload_icon_colour == dark_text),
                     is_dark(guide->styleSheet().contains(dark_panel)));
        };
        new EventProbe(guide, QEvent::StyleChange, [this, look] {
            if (effects_.isEmpty()) effects_ << QStringLiteral("guide window restyled: ") + look();
        });
        connect(&w_->theme(), &theme::Theme::paletteChanged, this, [this, look](const theme::Palette& p) {
            effects_ << QStringLiteral("announced %1: ").arg(theme::colour(p, QStringLiteral("text"), QString())) + look();
        });
        w_->theme().set_theme(QStringLiteral("dark"));
        QCOMPARE(effects_, (QStringList{"guide window restyled: panel dark, reload icon dark, guide window dark",
                                        QStringLiteral("announced %1: panel dark, reload icon dark, guide window dark")
                                            .arg(dark_text)}));
        guide->close();
    }

    // A context cleared while the side panel shows: the guide stores it and
    // closes its panel, then the View menu's entry follows.
    void live_context_changed() {
        epg::Guide& g = w_->guide();
        g._set_current_live_epg(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}});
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
        g._set_current_live_epg(nullptr);
        QCOMPARE(effects_, (QStringList{"panel hidden", "entry off", "announced none"}));
        effects_.clear();
        g._set_current_live_epg(Json{{"stream_id", 8}, {"account", {{"name", "Acc"}}}, {"channel_name", "Sport"}});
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
        w_->guide()._set_current_live_epg(Json{{"stream_id", 7}, {"account", {{"name", "Acc"}}}, {"channel_name", "News"}});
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
        QCOMPARE(effects_, (QStringList{"menu bar hidden", "badge hidden", "toolbar hidden", "announced F-- F-- F-- F-- F-- F-- / --- ---"}));
        effects_.clear();
        w->pip().toggle_fullscreen();
        QCOMPARE(effects_, (QStringList{"menu bar shown", "badge shown", "announced --- --- --- --- --- --- / --- ---"}));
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
        QCOMPARE(effects_, (QStringList{"toolbar shown", "announced -P- -P- -P- -P- -P- -P- / --- --- small window"}));
        effects_.clear();
        w->pip().toggle_pip();
        QCOMPARE(effects_, (QStringList{"announced --- --- --- --- --- --- / --- --- main window"}));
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
        QCOMPARE(effects_, (QStringList{"main video hidden", "announced --M --M --M --M --M --M / --M --M cell empty",
                                        "placeholder wanted: no"}));
        QCOMPARE(mv.multiview_widget()->cells[0]->channel.url, server->url(QStringLiteral("/live.ts")));
        effects_.clear();
        mv._exit_multiview();
        QCOMPARE(effects_, (QStringList{"announced --- --- --- --- --- --- / --- --- no grid", "main video shown"}));
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(server->url(QStringLiteral("/live.ts"))));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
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
