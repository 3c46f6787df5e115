// The events of the open source and of what it lists, and who follows them:
// a playlist or an account opened and closed, its pages and items shown, the
// sidebar's pages, the live guide context, and an account edited or a guide
// or cache status written. For each event the effects of its followers are
// recorded as they happen, and their order is the order the window promises.
#include "wiring_fixture.h"
#include "config/sources.h"

class TestWiring : public WiringFixture {
    Q_OBJECT

private Q_SLOTS:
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
};

QTEST_MAIN(TestWiring)
#include "test_wiring_sources.moc"
