// The events of playback and who follows them: a channel starting, started,
// failing, stopped and ended, loading and idle, pause, buffer, volume and
// position, recording, reconnecting and restarting, audio. For each event the
// effects of its followers are recorded as they happen, and their order is the
// order the window promises.
#include "wiring_fixture.h"
#include "config/sources.h"

class TestWiring : public WiringFixture {
    Q_OBJECT

private Q_SLOTS:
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
};

QTEST_MAIN(TestWiring)
#include "test_wiring_playback.moc"
