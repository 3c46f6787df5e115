// The events of the window's look and views and who follows them: the theme's
// palette and style sheet, fullscreen, picture-in-picture and multi-view, the
// grid shown, left and restored, its cells' players. For each event the
// effects of its followers are recorded as they happen, and their order is the
// order the window promises.
#include "wiring_fixture.h"

class TestWiring : public WiringFixture {
    Q_OBJECT

private Q_SLOTS:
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
        // The pointer away from the video (a test before may have left it
        // anywhere): the toolbar is let go once it has shown a while.
        QCursor::setPos(w->mapToGlobal(QPoint(5, 5)));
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
    // the setting is stored by the time the change is announced, and the
    // playing player, told without being waited for, has it off soon after.
    void deinterlace_changed() {
        auto [server, w] = playing_window();
        if (QTest::currentTestFailed()) return;
        MainWindow* win = w.get();
        QTRY_VERIFY_WITH_TIMEOUT(win->controls()._is_deinterlace_enabled(), 5000);
        connect(&win->preferences(), &preferences::Preferences::deinterlaceChanged, this, [this, win](bool on) {
            effects_ << QStringLiteral("announced %1: stored %2")
                            .arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                 win->settings()._get_config_bool("deinterlaceEnabled", true) ? QStringLiteral("on")
                                                                                              : QStringLiteral("off"));
        });
        support::PromptRecorder prompts;
        prompts.on_dialog = [](QDialog& d) {
            if (d.windowTitle() != QLatin1String("Preferences")) return;
            d.findChild<QCheckBox*>(QStringLiteral("deinterlace_checkbox"))->setChecked(false);
            d.findChild<QDialogButtonBox*>(QStringLiteral("buttons"))->button(QDialogButtonBox::Ok)->click();
        };
        win->preferences().show_preferences();
        prompts.on_dialog = {};
        QCOMPARE(effects_, QStringList{"announced off: stored off"});
        QTRY_VERIFY_WITH_TIMEOUT(!win->controls()._is_deinterlace_enabled(), 10000);
        w->close();
    }

    // The grid's players started, then the cells are set up; each cell's
    // player, made in the background after that, is announced. Every live
    // player is told the deinterlacing as set and each cell's player the open
    // source's agent, queued rather than waited for (a starting player is
    // busy with its stream and video output), so they have them soon after.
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
        connect(&mv, &multiview::MultiView::gridPlayersStarted, this, [this] { effects_ << QStringLiteral("grid started"); });
        connect(&mv, &multiview::MultiView::gridCellsSetUp, this, [this] { effects_ << QStringLiteral("cells set up"); });
        connect(&mv, &multiview::MultiView::cellPlayerCreated, this,
                [this](player::MpvPlayer*) { effects_ << QStringLiteral("cell player"); });
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        QTRY_COMPARE_WITH_TIMEOUT(effects_.size(), 4, 20000);
        QCOMPARE(effects_, (QStringList{"grid started", "cells set up", "cell player", "cell player"}));
        // The cells' players as the grid holds them now, never a pointer kept.
        const auto told = [&] {
            QStringList out{QStringLiteral("main player: deinterlace ") + deinterlace(main)};
            for (player::MpvPlayer* p : mv.cell_players()) {
                const QString own = p->get_string(QStringLiteral("user-agent")).value_or(QString());
                out << QStringLiteral("cell player: agent %1, deinterlace %2")
                           .arg(own == agent ? QStringLiteral("the source's") : own, deinterlace(p));
            }
            return out;
        };
        QTRY_COMPARE_WITH_TIMEOUT(told(), (QStringList{"main player: deinterlace on",
                                                       "cell player: agent the source's, deinterlace on",
                                                       "cell player: agent the source's, deinterlace on"}),
                                  20000);
        mv._exit_multiview();
        w->close();
    }
};

QTEST_MAIN(TestWiring)
#include "test_wiring_views.moc"
