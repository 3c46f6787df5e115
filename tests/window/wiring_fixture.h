// What the tests of the areas' events share: the real window in a home of
// its own for each test, the record of the followers' effects, and the
// helpers that read what each follower keeps.
#pragma once

#include "app_base/constants.h"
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

namespace wiring {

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

}  // namespace wiring

using wiring::EventProbe;
using wiring::HideProbe;

class WiringFixture : public QObject {
    Q_OBJECT

protected:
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

protected Q_SLOTS:
    void initTestCase() { support::quiet_players(); }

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
};
