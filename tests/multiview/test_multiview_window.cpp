// Multi-view in the whole window with real libmpv under Xvfb and loopback
// streams: the chooser enters, a switch keeps the streams, leaving resumes the
// active cell's stream under its own name and saves the grid at once, the
// saved grid comes back, only the active cell is heard, and the channel
// picker lists its sources, reopens the last category, filters and plays the
// choice in the cell.
#include "window/main_window.h"
#include "app_base/translations.h"
#include "app_base/constants.h"
#include "app_base/folders.h"
#include "controls/controls.h"
#include "lists/lists.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/layout_thumbnail.h"
#include "multiview/multiview.h"
#include "multiview/multiview_widget.h"
#include "pip/pip.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/video_options.h"

#include "fake_mpv.h"
#include "support/clips.h"
#include "support/http_server.h"
#include "support/mpv_command_log.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/xtream_server.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <cctype>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>

#include <dlfcn.h>

using multiview::MultiViewWidget;

namespace {

QAction* menu_action(MainWindow& w, const QString& text) {
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* a : menu->menu()->actions())
            if (a->text() == text) return a;
    }
    return nullptr;
}

// Which cells' players are audible: unmuted, in cell order; a cell without
// a player reads as muted.
QList<int> audible(MultiViewWidget* grid) {
    QList<int> out;
    if (grid == nullptr) return out;
    for (multiview::MultiViewCell* cell : grid->cells) {
        player::MpvPlayer* p = cell->player_widget->player;
        if (p != nullptr && !p->get_flag(QStringLiteral("mute")).value_or(true)) out.append(cell->cell_index);
    }
    return out;
}

QStringList urls(MultiViewWidget* grid) {
    QStringList out;
    for (const multiview::CellStream& s : grid->get_all_streams()) out.append(s.url);
    return out;
}

// Counts the players still alive each time one of the watched native windows
// is about to go (the players draw into them).
class WindowEndWatch : public QObject {
public:
    QList<int> alive_when_gone;
    void watch(QWidget* widget) {
        if (QWindow* handle = widget != nullptr ? widget->windowHandle() : nullptr) handle->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
            alive_when_gone.append(player::MpvPlayer::alive());
        return QObject::eventFilter(watched, event);
    }
};

// Every video output opens an X input method as it starts and closes it as it
// ends, on its own thread; libX11 changes the process's list of them without
// a lock, so no two may run at once. This executable's two definitions come
// before libX11's (it exports them), so libmpv's calls pass through here,
// each lingering a moment so that outputs let loose together are caught.
std::atomic<int> input_method_calls_inside{0};
std::atomic<int> input_method_calls_at_once{0};

template <typename Fn>
Fn libx11_function(const char* name) {
    static void* const lib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    return lib != nullptr ? reinterpret_cast<Fn>(dlsym(lib, name)) : nullptr;
}

class InputMethodCall {
public:
    InputMethodCall() {
        const int inside = ++input_method_calls_inside;
        int most = input_method_calls_at_once.load();
        while (inside > most && !input_method_calls_at_once.compare_exchange_weak(most, inside)) {}
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ~InputMethodCall() { --input_method_calls_inside; }
    InputMethodCall(const InputMethodCall&) = delete;
    InputMethodCall& operator=(const InputMethodCall&) = delete;
};

}  // namespace

extern "C" void* XOpenIM(void* display, void* database, char* res_name, char* res_class) {
    using Fn = void* (*)(void*, void*, char*, char*);
    static const Fn real = libx11_function<Fn>("XOpenIM");
    const InputMethodCall call;
    return real != nullptr ? real(display, database, res_name, res_class) : nullptr;
}

extern "C" int XCloseIM(void* method) {
    using Fn = int (*)(void*);
    static const Fn real = libx11_function<Fn>("XCloseIM");
    const InputMethodCall call;
    return real != nullptr ? real(method) : 0;
}

namespace {

// Puts `fake` in place of the cell's player (the real one is ended).
void swap_in_fake(multiview::MultiViewCell* cell, FakeMpv& fake) {
    player::MpvPlayer* real = std::exchange(cell->player_widget->player, fake.make_player());
    if (real == nullptr) return;
    real->api()->mpv_set_wakeup_callback(real->handle(), nullptr, nullptr);
    delete real;
}

Json saved_file(MainWindow& w) {
    QFile f(w.settings().config_path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    return core::parse_json(f.readAll()).value_or(Json());
}

}  // namespace

class TestMultiviewWindow : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::LoopbackServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    QString layout_to_pick_;

    // The chooser, when it opens, takes the layout named in layout_to_pick_.
    void answer_chooser() {
        prompts_->on_dialog = [this](QDialog& dialog) {
            for (auto* thumb : dialog.findChildren<multiview::LayoutThumbnailWidget*>())
                if (thumb->layout_id == layout_to_pick_) QTest::mouseClick(thumb, Qt::LeftButton);
        };
    }

    MultiViewWidget* grid(MainWindow& w) { return w.multiview().multiview_widget(); }

    // A shown window whose main view plays `url` as "Channel A" (once it
    // has started, or after 20 s).
    std::unique_ptr<MainWindow> window_playing(const QString& url) {
        auto w = support::shown_window();
        w->playback()._play_channel(url, QStringLiteral("Channel A"));
        support::wait_playback_started(*w, 20000);
        return w;
    }

private Q_SLOTS:
    void initTestCase() {
        if (QGuiApplication::platformName() != QLatin1String("xcb")) QSKIP("needs the X server of the test run");
        support::quiet_players();
    }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::LoopbackServer>();
        for (const char* path : {"/a.ts", "/b.ts", "/c.ts"}) server_->route(QString::fromLatin1(path), support::live_clip_response());
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void enter_switch_leave_and_restore() {
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        const QString a = server_->url(QStringLiteral("/a.ts"));
        const QString b = server_->url(QStringLiteral("/b.ts"));
        w->playback()._play_channel(a, QStringLiteral("Channel A"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);

        // View > Multi-View opens the chooser; 2x2 carries the stream into cell 1.
        QAction* toggle = menu_action(*w, QStringLiteral("Multi-View (M)"));
        QVERIFY(toggle != nullptr);
        layout_to_pick_ = QStringLiteral("2x2");
        answer_chooser();
        toggle->trigger();
        QVERIFY(mv.multiview_active());
        QCOMPARE(grid(*w)->get_layout_id(), QStringLiteral("2x2"));
        QCOMPARE(urls(grid(*w)), QStringList({a, QString(), QString(), QString()}));
        QCOMPARE(grid(*w)->cells[0]->channel.name, QStringLiteral("Channel A"));
        QVERIFY(!w->ui().videoWidget->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({0}), 20000);

        // A click makes cell 3 active; a channel played now goes there and is
        // the only one heard.
        QTest::mouseClick(grid(*w)->cells[2], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(grid(*w)->active_cell_index, 2);
        w->playback()._play_channel(b, QStringLiteral("Channel B"));
        QCOMPARE(urls(grid(*w)), QStringList({a, QString(), b, QString()}));
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({2}), 20000);

        // The buffer bar and its labels follow the active cell, as the
        // toolbar does, not the main player hidden behind the grid.
        player::MpvPlayer* active = grid(*w)->cells[2]->player_widget->player;
        const auto cell_pos = [active] { return active->get_double(QStringLiteral("time-pos")).value_or(-1.0); };
        QTRY_VERIFY_WITH_TIMEOUT(cell_pos() > 2.0, 20000);
        w->controls()._poll_buffer_info();
        QVERIFY(std::abs(w->controls().buffer_state()._buffer_play_pos - cell_pos()) < 1.0);
        if (QLabel* left = w->ui().buffer_time_left) QVERIFY2(left->text() != u"0:00", qPrintable(left->text()));

        // Changing the layout to 3x3 keeps both streams, closed up in order.
        prompts_->box_answers.enqueue(QStringLiteral("Change Layout"));
        layout_to_pick_ = QStringLiteral("3x3");
        toggle->trigger();
        QCOMPARE(grid(*w)->get_layout_id(), QStringLiteral("3x3"));
        const QStringList after = urls(grid(*w));
        QCOMPARE(after.mid(0, 2), QStringList({a, b}));
        QCOMPARE(after.size(), 9);
        QCOMPARE(grid(*w)->active_cell_index, 0);
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({0}), 20000);
        QTest::mouseClick(grid(*w)->cells[1], Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({1}), 20000);

        // Leaving resumes the active cell's stream under its own name and
        // starts writing the grid to the settings file at once, off the GUI
        // thread.
        prompts_->box_answers.enqueue(QStringLiteral("Exit Multi-View"));
        toggle->trigger();
        QVERIFY(!mv.multiview_active());
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(b));
        QCOMPARE(w->playback().current_channel_name(), std::optional<QString>(QStringLiteral("Channel B")));
        QTRY_VERIFY_WITH_TIMEOUT(!core::member(saved_file(*w), "lastMultiView").is_null(), 20000);
        const Json on_disk = core::member(saved_file(*w), "lastMultiView");
        QCOMPARE(core::to_qstring(core::member(on_disk, "layout_id")), QStringLiteral("3x3"));
        QCOMPARE(core::member(on_disk, "active_cell"), Json(1));
        QCOMPARE(core::member(on_disk, "streams").size(), size_t(9));
        QCOMPARE(core::to_qstring(core::member(core::member(on_disk, "streams")[1], "name")), QStringLiteral("Channel B"));
        QVERIFY(w->ui().restoreMultiviewAction->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);

        // "Restore Last Multi-View" rebuilds the grid with its active cell heard.
        menu_action(*w, QStringLiteral("Restore Last Multi-View"))->trigger();
        QVERIFY(mv.multiview_active());
        QCOMPARE(grid(*w)->get_layout_id(), QStringLiteral("3x3"));
        // Entering carried the main view's stream into cell 1; the saved one
        // replaces it once the old stream has stopped.
        QTRY_COMPARE_WITH_TIMEOUT(urls(grid(*w)).mid(0, 2), QStringList({a, b}), 20000);
        QCOMPARE(grid(*w)->active_cell_index, 1);
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({1}), 20000);

        // Stop leaves without resuming: the grid is saved, nothing plays.
        mv._exit_multiview(false);
        QVERIFY(!mv.multiview_active());
        QVERIFY(!w->ui().videoWidget->current_url.has_value());
        QVERIFY(w->ui().videoWidget->isVisible());
    }

    // A channel that gave up leaves the offline clip standing in for it, with
    // its error beside it. Entering the grid tries that channel once more in
    // cell 1 (where it is told unavailable), never the clip, and the error
    // goes with the main view.
    void entering_after_a_channel_gave_up_carries_the_channel_not_the_clip() {
        auto w = support::shown_window();
        const QString dead = server_->url(QStringLiteral("/dead.ts"));
        const QString clip = app::get_resource_path(QStringLiteral("offline.mp4"));
        w->playback()._play_channel(dead, QStringLiteral("Dead"));
        QTRY_COMPARE_WITH_TIMEOUT(w->ui().videoWidget->current_url, std::optional<QString>(clip), 20000);
        QVERIFY(w->playback().offline_clip_shown());
        QVERIFY(w->ui().statusLabel->isVisible());
        const int tried = server_->hits(QStringLiteral("/dead.ts"));

        w->multiview()._enter_multiview_layout(QStringLiteral("2x2"));
        QVERIFY(w->multiview().multiview_active());
        QCOMPARE(urls(grid(*w)), QStringList({dead, QString(), QString(), QString()}));
        QCOMPARE(grid(*w)->cells[0]->channel.name, QStringLiteral("Dead"));
        QVERIFY(!w->ui().statusLabel->isVisible());
        QVERIFY(!w->playback().offline_clip_shown());
        QTRY_VERIFY_WITH_TIMEOUT(server_->hits(QStringLiteral("/dead.ts")) > tried, 20000);
        QLabel* told = grid(*w)->cells[0]->placeholder;
        QTRY_VERIFY_WITH_TIMEOUT(told->isVisible() && told->text().contains(QStringLiteral("Stream unavailable")), 20000);
        QVERIFY(!w->ui().statusLabel->isVisible());
    }

    // Closing the window while the grid plays, just after choosing it (the
    // cells' players are still being made) or once every cell plays: the
    // grid is left and saved, and every player, the cells' ones that end on
    // a thread of their own included, has ended before the native windows
    // they draw into go with the close.
    void closing_in_multi_view_ends_every_player_before_the_windows_go_data() {
        QTest::addColumn<bool>("cells_playing");
        QTest::newRow("just after choosing the grid") << false;
        QTest::newRow("once every cell plays") << true;
    }
    void closing_in_multi_view_ends_every_player_before_the_windows_go() {
        QFETCH(bool, cells_playing);
        const int alive_before = player::MpvPlayer::alive();
        input_method_calls_at_once = 0;
        const QString a = server_->url(QStringLiteral("/a.ts"));
        auto w = window_playing(a);
        QVERIFY(w->ui().videoWidget->playback_started);
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("2x2"));
        QVERIFY(mv.multiview_active());
        const QStringList streams = {a, server_->url(QStringLiteral("/b.ts")), server_->url(QStringLiteral("/c.ts")),
                                     server_->url(QStringLiteral("/a.ts"))};
        for (int i = 1; i < 4; ++i) grid(*w)->play_in_cell(i, streams[i], QStringLiteral("Cell stream %1").arg(i));
        if (cells_playing) {
            for (multiview::MultiViewCell* cell : grid(*w)->cells)
                QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->playback_started, 30000);
        }
        WindowEndWatch watch;
        watch.watch(w.get());
        for (multiview::MultiViewCell* cell : grid(*w)->cells) watch.watch(cell->player_widget);

        QVERIFY(w->close());
        QVERIFY(!w->isVisible());
        QVERIFY(!mv.multiview_active());
        QCOMPARE(watch.alive_when_gone.size(), 5);
        for (int alive : std::as_const(watch.alive_when_gone)) QCOMPARE(alive, alive_before);
        QCOMPARE(player::MpvPlayer::alive(), alive_before);
        // The outputs started and ended one at a time, also those still
        // starting when the window closed.
        QCOMPARE(input_method_calls_at_once.load(), 1);
        // The grid was saved on the way out.
        const Json on_disk = core::member(saved_file(*w), "lastMultiView");
        QCOMPARE(core::to_qstring(core::member(on_disk, "layout_id")), QStringLiteral("2x2"));
        QCOMPARE(core::member(on_disk, "streams").size(), size_t(4));
        QCOMPARE(core::to_qstring(core::member(core::member(on_disk, "streams")[3], "url")), streams[3]);
    }

    // A screenshot in the grid is the active cell's: its player writes the
    // picture into the screenshots folder and says where, once it has.
    void a_screenshot_in_the_grid_is_the_active_cells() {
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        grid(*w)->play_in_cell(1, server_->url(QStringLiteral("/b.ts")), QStringLiteral("Channel B"));
        grid(*w)->set_active_cell(1);
        player::MPVWidget* video = grid(*w)->cells[1]->player_widget;
        QTRY_VERIFY_WITH_TIMEOUT(video->playback_started, 20000);
        const QString log = home_->file(QStringLiteral("cell.log"));
        for (const auto& [name, value] : support::log_options(log)) QVERIFY(video->player->set_property(name, value));
        const QDir folder(video->screenshot_dir);
        const qsizetype before = folder.entryList(QDir::Files).size();

        w->controls()._toolbar_screenshot();
        QTRY_COMPARE_WITH_TIMEOUT(folder.entryList(QDir::Files).size(), before + 1, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(support::shown_texts(log).size(), 1, 10000);
        const QString said = support::shown_texts(log).first();
        QVERIFY2(said.startsWith(QStringLiteral("Screenshot saved to ")) && said.endsWith(QStringLiteral("|2000")),
                 qPrintable(said));
        mv._exit_multiview(false);
    }

    // Leaving a grid whose nine cells all play: the channel played before the
    // grid plays again in the main view under its name, and every cell's
    // player ends, in the background and one at a time, the grid going once
    // they have.
    void leaving_a_full_grid_plays_the_previous_channel_and_ends_every_cell_player() {
        input_method_calls_at_once = 0;
        const QString a = server_->url(QStringLiteral("/a.ts"));
        auto w = window_playing(a);
        QVERIFY(w->ui().videoWidget->playback_started);
        multiview::MultiView& mv = w->multiview();
        const int alive_before = player::MpvPlayer::alive();
        mv._enter_multiview_layout(QStringLiteral("3x3"));
        QVERIFY(mv.multiview_active());
        for (int i = 1; i < 9; ++i)
            grid(*w)->play_in_cell(i, server_->url(i % 2 != 0 ? QStringLiteral("/b.ts") : QStringLiteral("/c.ts")),
                                   QStringLiteral("Cell stream %1").arg(i));
        for (multiview::MultiViewCell* cell : grid(*w)->cells)
            QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->playback_started, 60000);
        QCOMPARE(player::MpvPlayer::alive(), alive_before + 9);

        const QPointer<MultiViewWidget> left = grid(*w);
        mv._exit_multiview();
        QVERIFY(!mv.multiview_active());
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(a));
        QCOMPARE(w->playback().current_channel_name(), std::optional<QString>(QStringLiteral("Channel A")));
        QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), 60000);
        QCOMPARE(player::MpvPlayer::alive(), alive_before);
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
        QCOMPARE(input_method_calls_at_once.load(), 1);
    }

    // What the window does on its own while the grid plays (the buffer bar's
    // poll, the sound routed at every start, the toolbar following the
    // active cell), and a screenshot, never wait for a cell's player, which
    // may be busy opening its stream for long (or writing its first
    // picture): the reads are what the player last reported, the sets and
    // the screenshot are queued.
    void the_window_never_waits_for_a_cells_player() {
        std::deque<FakeMpv> fakes;
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        for (multiview::MultiViewCell* cell : grid(*w)->cells)
            QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player != nullptr, 20000);
        for (multiview::MultiViewCell* cell : grid(*w)->cells) swap_in_fake(cell, fakes.emplace_back());
        grid(*w)->set_active_cell(1);
        mv._apply_audio_to_active_cell();
        w->controls()._poll_buffer_info();
        w->controls()._toolbar_screenshot();
        for (const FakeMpv& fake : fakes) QCOMPARE(fake.waited, QStringList());
        QCOMPARE(fakes[1].commands_named(QStringLiteral("screenshot")), QList<QStringList>({{QStringLiteral("screenshot")}}));
        QVERIFY(fakes[0].commands_named(QStringLiteral("screenshot")).isEmpty());
        QVERIFY(fakes[0].properties.contains(QStringLiteral("mute=yes")));
        QVERIFY(fakes[1].properties.contains(QStringLiteral("mute=no")));
        QVERIFY(fakes[1].properties.contains(QStringLiteral("volume=100")));
        mv._exit_multiview(false);
    }

    // Nor do the window's follow-ups of a start, which come while a player
    // is at its busiest (opening its stream, setting up its video output): a
    // cell's player arriving takes the source's proxy and agent and the
    // deinterlacing, the main video's start puts the deinterlacing on every
    // player, the overlays moving (at every buffering change) place the
    // subtitles above them. All are queued, the cell's before its load.
    void the_window_never_waits_for_a_starting_player() {
        std::deque<FakeMpv> fakes;
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        for (multiview::MultiViewCell* cell : grid(*w)->cells)
            QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player != nullptr, 20000);
        for (multiview::MultiViewCell* cell : grid(*w)->cells) swap_in_fake(cell, fakes.emplace_back());
        FakeMpv& main = fakes.emplace_back();
        player::MPVWidget* video = w->ui().videoWidget;
        if (player::MpvPlayer* real = std::exchange(video->player, main.make_player())) {
            real->api()->mpv_set_wakeup_callback(real->handle(), nullptr, nullptr);
            delete real;
        }

        for (int i = 0; i < grid(*w)->cells.size(); ++i) Q_EMIT grid(*w)->cell_player_created(i);
        grid(*w)->play_in_cell(1, server_->url(QStringLiteral("/b.ts")), QStringLiteral("B"));
        w->controls().on_playback_started();
        w->theme()._layout_overlays();

        for (const FakeMpv& fake : fakes) QCOMPARE(fake.waited, QStringList());
        const QStringList deinterlace{QStringLiteral("set"), QStringLiteral("deinterlace"), QStringLiteral("yes")};
        for (int i = 0; i < 2; ++i) {
            QStringList names;
            for (const QStringList& c : fakes[i].commands) names << c.value(0) + u' ' + c.value(1);
            QVERIFY2(names.indexOf(QStringLiteral("set http-proxy")) >= 0 && names.indexOf(QStringLiteral("set user-agent")) >= 0,
                     qPrintable(names.join(u',')));
            QVERIFY(fakes[i].commands.contains(deinterlace));
        }
        // The stream is loaded after the cell's player took the network settings.
        QStringList cell;
        for (const QStringList& c : fakes[1].commands) cell << c.value(0) + u' ' + c.value(1);
        QVERIFY2(cell.lastIndexOf(QStringLiteral("set user-agent")) < cell.indexOf(QStringLiteral("loadfile ") + server_->url(QStringLiteral("/b.ts"))),
                 qPrintable(cell.join(u',')));
        QVERIFY(main.commands.contains(deinterlace));
        QVERIFY(!main.commands_named(QStringLiteral("set")).isEmpty());
        bool sub_pos = false;
        for (const QStringList& c : main.commands) sub_pos = sub_pos || c.value(1) == u"sub-pos";
        QVERIFY(sub_pos);
        mv._exit_multiview(false);
    }

    // A cell's player that hangs while it is ended (inside its audio output,
    // say) holds up neither leaving the grid nor closing the window: the
    // window leaves the screen with its native windows kept while the player
    // lives, and asks for the program to end without it.
    void a_player_that_never_ends_holds_up_neither_leaving_nor_closing() {
        const int alive_before = player::MpvPlayer::alive();
        FakeMpv fake;
        Gate hung;
        const auto open = qScopeGuard([&hung] { hung.open(); });
        fake.on_destroy = [&hung] { hung.wait(); };
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        multiview::MultiViewCell* cell = grid(*w)->cells[0];
        QTRY_VERIFY_WITH_TIMEOUT(cell->player_widget->player != nullptr, 20000);
        swap_in_fake(cell, fake);

        const QPointer<MultiViewWidget> left = grid(*w);
        mv._exit_multiview(false);
        QVERIFY(!mv.multiview_active());
        QTest::qWait(200);
        QVERIFY(left);  // its cell's window is the hung player's
        QVERIFY(w->isVisible());

        QSignalSpy unfinished(w.get(), &MainWindow::closeUnfinished);
        w->close();
        QCOMPARE(unfinished.count(), 1);
        QVERIFY(!w->isVisible());
        QVERIFY(w->windowHandle() != nullptr && w->windowHandle()->handle() != nullptr);
        QVERIFY(left);

        hung.open();
        QTRY_VERIFY_WITH_TIMEOUT(left.isNull(), 20000);
        QVERIFY(fake.destroyed);
        // The grid goes once its hung player has ended; the other players
        // end in the background on their own time.
        QTRY_COMPARE_WITH_TIMEOUT(player::MpvPlayer::alive(), alive_before, 20000);
    }

    void leaving_names_a_cell_stream_by_its_own_url() {
        input_method_calls_at_once = 0;
        const QString a = server_->url(QStringLiteral("/a.ts"));
        auto w = window_playing(a);
        QVERIFY(w->ui().videoWidget->playback_started);
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        // A second entry while the grid shows changes nothing.
        mv._enter_multiview_layout(QStringLiteral("3x3"));
        QCOMPARE(grid(*w)->get_layout_id(), QStringLiteral("1x2_horizontal"));
        // Cell 2 plays a stream without a name, and is made the active cell.
        grid(*w)->play_in_cell(1, server_->url(QStringLiteral("/c.ts")));
        grid(*w)->set_active_cell(1);
        mv._exit_multiview();
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(server_->url(QStringLiteral("/c.ts"))));
        QCOMPARE(w->playback().current_channel_name(), std::optional<QString>(QStringLiteral("c")));
        // The window goes while the left grid's players still end: its own
        // player's output ends after theirs, not among them.
        w.reset();
        QCOMPARE(input_method_calls_at_once.load(), 1);
    }

    // While the grid shows, the title names the channel heard, the active
    // cell's: a removed stream leaves it, and the stream the main player
    // played before the grid does not come back with the next refresh.
    void the_title_names_the_channel_heard() {
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        const QString b = server_->url(QStringLiteral("/b.ts"));
        w->playback()._play_channel(server_->url(QStringLiteral("/a.ts")), QStringLiteral("Channel A"));
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
        const QString idle = app::PLAYER_NAME;
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        QCOMPARE(w->windowTitle(), QStringLiteral("Channel A"));

        mv._remove_cell_stream(0);
        QCOMPARE(w->windowTitle(), idle);
        w->lists()._refresh_window_title();
        QCOMPARE(w->windowTitle(), idle);

        // A channel played into the active cell is heard, and named; another
        // cell made active names its own, or nothing.
        QTest::mouseClick(grid(*w)->cells[1], Qt::LeftButton, {}, QPoint(5, 5));
        w->playback()._play_channel(b, QStringLiteral("Channel B"));
        QCOMPARE(w->windowTitle(), QStringLiteral("Channel B"));
        QTest::mouseClick(grid(*w)->cells[0], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w->windowTitle(), idle);
        w->lists()._refresh_window_title(QStringLiteral("News"));
        QCOMPARE(w->windowTitle(), QStringLiteral("News"));
        QTest::mouseClick(grid(*w)->cells[1], Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w->windowTitle(), QStringLiteral("Channel B"));

        // Leaving resumes the heard stream in the main player, under its name.
        mv._exit_multiview();
        QCOMPARE(w->windowTitle(), QStringLiteral("Channel B"));
        w->lists()._refresh_window_title();
        QCOMPARE(w->windowTitle(), QStringLiteral("Channel B"));
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        mv._exit_multiview(false);
        w->lists()._refresh_window_title();
        QCOMPARE(w->windowTitle(), idle);
    }

    // Leaving resumes the active cell's channel in the main player: the
    // sidebar's current row is that channel's, and stepping goes on from it.
    void leaving_moves_the_sidebar_row_to_the_resumed_channel() {
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        QByteArray list = "#EXTM3U\n";
        for (const char* c : {"a", "b", "c"})
            list += QByteArray("#EXTINF:-1 group-title=\"G\",Channel ") + char(std::toupper(*c)) + "\n" +
                    server_->url(QStringLiteral("/%1.ts").arg(QLatin1String(c))).toUtf8() + "\n";
        w->playlists()._load_playlist_data(QString::fromUtf8(list), server_->url(QStringLiteral("/list.m3u")),
                                           QStringLiteral("Fixture"));
        w->sidebar().show_channels_for(QStringLiteral("G"));
        QListWidget* rows = w->ui().sidebar;
        const auto row_of = [&](const char* c) {
            const QString url = server_->url(QStringLiteral("/%1.ts").arg(QLatin1String(c)));
            for (int i = 0; i < rows->count(); ++i)
                if (rows->item(i)->data(sidebar::ROLE_URL).toString() == url) return i;
            return -1;
        };
        const auto click_row = [&](const char* c) {
            QListWidgetItem* item = rows->item(row_of(c));
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualItemRect(item).center());
        };
        QTRY_VERIFY(row_of("c") >= 0);
        click_row("a");
        QTRY_VERIFY_WITH_TIMEOUT(w->ui().videoWidget->playback_started, 20000);
        mv._enter_multiview_layout(QStringLiteral("1x2_horizontal"));
        QVERIFY(mv.multiview_active());
        // B goes into cell 2, the row clicked becomes current; then cell 1,
        // playing A, is made the one heard.
        QTest::mouseClick(grid(*w)->cells[1], Qt::LeftButton, {}, QPoint(5, 5));
        click_row("b");
        QCOMPARE(urls(grid(*w)).value(1), server_->url(QStringLiteral("/b.ts")));
        QCOMPARE(rows->currentRow(), row_of("b"));
        QTest::mouseClick(grid(*w)->cells[0], Qt::LeftButton, {}, QPoint(5, 5));

        mv._exit_multiview();
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(server_->url(QStringLiteral("/a.ts"))));
        QCOMPARE(rows->currentRow(), row_of("a"));
        w->playback().play_next_channel();
        QCOMPARE(w->ui().videoWidget->current_url, std::optional<QString>(server_->url(QStringLiteral("/b.ts"))));
        QCOMPARE(rows->currentRow(), row_of("b"));
    }

    void picker_lists_sources_reopens_the_category_and_plays_in_the_cell() {
        support::XtreamServer xt;
        xt.load_sample();
        xt.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("3"),
                       Json::array({{{"stream_id", 101}, {"name", "Sport One"}}, {{"stream_id", 102}, {"name", "Sport Two"}}}));
        xt.http().route(QStringLiteral("/user/pass/102"), support::live_clip_response());
        server_->route(QStringLiteral("/list.m3u"),
                       support::Response::with_body("#EXTM3U\n#EXTINF:-1 group-title=\"News\",Alpha\nhttp://x/1.ts\n"));
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        w->settings()._update_config_value(
            "savedPlaylists",
            Json{{"zeta", {{"mode", "url"}, {"value", core::ss(server_->url(QStringLiteral("/list.m3u")))}}},
                 {"Alpha", {{"mode", "url"}, {"value", core::ss(server_->url(QStringLiteral("/list.m3u")))}}}});
        w->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Acc"}, {"server", core::ss(xt.base_url())}, {"username", "user"}, {"password", "pass"}}}));
        w->settings()._update_config_value("channelPickerLastSource",
                                           Json{{"type", "xtream"}, {"name", "Acc"}, {"category_id", "3"}});
        mv._enter_multiview_layout(QStringLiteral("2x2"));
        QVERIFY(mv.multiview_active());

        QStringList sources;
        bool chose = false;
        prompts_->on_dialog = [&](QDialog& dialog) {
            auto* picker = qobject_cast<multiview::ChannelPickerDialog*>(&dialog);
            QVERIFY(picker != nullptr);
            auto* combo = picker->source_combo;
            for (int i = 0; i < combo->count(); ++i) sources.append(combo->itemText(i));
            // The stored account and category load on their own.
            QTRY_COMPARE_WITH_TIMEOUT(picker->tree->topLevelItemCount(), 2, 20000);
            QCOMPARE(combo->currentText(), QStringLiteral("Xtream API: Acc"));
            QCOMPARE(picker->category_combo->currentText(), QStringLiteral("Sports"));
            picker->search_input->setText(QStringLiteral("two"));
            QCOMPARE(picker->tree->topLevelItemCount(), 1);
            picker->tree->setCurrentItem(picker->tree->topLevelItem(0));
            QVERIFY(picker->select_btn->isEnabled());
            QTest::mouseClick(picker->select_btn, Qt::LeftButton);
            chose = true;
        };
        mv._pick_channel_for_cell(1);
        QVERIFY(chose);
        QCOMPARE(sources, QStringList({QStringLiteral("Playlist: Alpha"), QStringLiteral("Playlist: zeta"),
                                       QStringLiteral("Xtream API: Acc")}));
        QCOMPARE(grid(*w)->cells[1]->channel.url, xt.base_url() + QStringLiteral("/user/pass/102"));
        QCOMPARE(grid(*w)->cells[1]->channel.name, QStringLiteral("Sport Two"));
        QCOMPARE(core::member(w->settings().config, "channelPickerLastSource"),
                 Json({{"type", "xtream"}, {"name", "Acc"}, {"category_id", "3"}}));
        // The choice does not move the sound: cell 1 stays the heard one.
        QTRY_VERIFY_WITH_TIMEOUT(grid(*w)->cells[1]->player_widget->playback_started, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(audible(grid(*w)), QList<int>({0}), 20000);
        mv._exit_multiview(false);
        // The grid is saved with the cell's address, which keeps no password
        // in the settings file or its backup.
        QCOMPARE(core::to_qstring(w->settings().config["lastMultiView"]["streams"][1]["url"]),
                 xt.base_url() + QStringLiteral("/user/pass/102"));
        w->settings()._update_config_value("volume", 5);  // a second save writes the backup
        w->settings()._flush_config_now();
        const QDir folder(w->settings().config_dir);
        for (const char* name : {"config.json", "config.bak"}) {
            QTRY_VERIFY_WITH_TIMEOUT(support::read_file(folder.filePath(QString::fromLatin1(name))).contains("/user//102"), 20000);
            QVERIFY2(!support::read_file(folder.filePath(QString::fromLatin1(name))).contains("/user/pass/"), name);
        }
    }

    // The chooser offers the saved grid only when entering; the cell menu
    // lists its entries by the cell's state and lets one menu through per
    // 0.3 s; a double click maximises a cell to full screen and back.
    void chooser_cell_menu_and_double_click() {
        auto w = support::shown_window();
        multiview::MultiView& mv = w->multiview();
        w->settings()._update_config_value(
            "lastMultiView", Json{{"layout_id", "2x2"}, {"streams", Json::array({{{"url", "http://x/1.ts"}}})},
                                  {"active_cell", 0}});
        QList<bool> restore_offered;
        QStringList titles;
        prompts_->on_dialog = [&](QDialog& dialog) {
            restore_offered.append(dialog.findChild<QPushButton*>(QStringLiteral("restoreLastMultiviewButton")) != nullptr);
            titles.append(dialog.findChildren<multiview::LayoutThumbnailWidget*>().size() == 9 ? dialog.windowTitle() : QString());
        };
        mv.toggle_multiview();  // cancelled: nothing changes
        QVERIFY(!mv.multiview_active());
        mv._enter_multiview_layout(QStringLiteral("2x2"));
        QVERIFY(mv.multiview_active());
        mv._show_multiview_dialog(true);
        QCOMPARE(restore_offered, QList<bool>({true, false}));
        QCOMPARE(titles, QStringList({QStringLiteral("Multi-View"), QStringLiteral("Multi-View")}));
        QCOMPARE(multiview::MultiView::_multiview_layout_label(QStringLiteral("1x2_horizontal")), QStringLiteral("1+1 Horizontal"));
        QCOMPARE(multiview::MultiView::_multiview_layout_label(QStringLiteral("nope")), QStringLiteral("nope"));

        // The menu of an empty cell, then of a cell with a stream (0.3 s later).
        QList<QStringList> menus;
        const auto read_menu = [&menus] {
            QTimer::singleShot(50, [&menus] {
                if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                    QStringList texts;
                    for (QAction* a : menu->actions()) texts.append(a->isSeparator() ? QStringLiteral("-") : a->text());
                    menus.append(texts);
                    menu->close();
                }
            });
        };
        read_menu();
        mv._show_multiview_cell_menu(0, w->mapToGlobal(QPoint(100, 100)));
        // A second request at once is debounced and opens nothing.
        mv._show_multiview_cell_menu(1, w->mapToGlobal(QPoint(100, 100)));
        QCOMPARE(menus.size(), 1);
        QCOMPARE(menus[0], QStringList({QStringLiteral("Change Stream..."), QStringLiteral("-"),
                                        QStringLiteral("Set as Active (Audio)"), QStringLiteral("Maximize Cell"),
                                        QStringLiteral("-"), QStringLiteral("Exit Multi-View")}));
        grid(*w)->play_in_cell(1, server_->url(QStringLiteral("/a.ts")), QStringLiteral("A"));
        grid(*w)->maximize_cell(3);
        QTest::qWait(350);
        read_menu();
        mv._show_multiview_cell_menu(1, w->mapToGlobal(QPoint(100, 100)));
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[1], QStringList({QStringLiteral("Change Stream..."), QStringLiteral("Remove Stream"),
                                        QStringLiteral("-"), QStringLiteral("Set as Active (Audio)"),
                                        QStringLiteral("Restore Grid"), QStringLiteral("-"),
                                        QStringLiteral("Exit Multi-View")}));
        grid(*w)->restore_grid();

        // The hit test finds the cell under a point and none in the margin.
        multiview::MultiViewCell* cell2 = grid(*w)->cells[2];
        QCOMPARE(mv._get_multiview_cell_at_pos(cell2->mapToGlobal(QPoint(10, 10))), std::optional<int>(2));
        QCOMPARE(mv._get_multiview_cell_at_pos(grid(*w)->mapToGlobal(QPoint(0, 0))), std::nullopt);

        // Double click: full screen with the cell alone; again: back.
        mv._on_multiview_cell_double_click(2);
        QVERIFY(grid(*w)->is_cell_maximized());
        QVERIFY(grid(*w)->is_chrome_hidden());
        QCOMPARE(grid(*w)->active_cell_index, 2);
        QVERIFY(w->pip().is_fullscreen());
        QVERIFY(mv.multiview_cell_fullscreen());
        mv._on_multiview_cell_double_click(0);
        QVERIFY(!grid(*w)->is_cell_maximized());
        QVERIFY(!w->pip().is_fullscreen());
        QVERIFY(!mv.multiview_cell_fullscreen());

        // The toolbar sits at the bottom centre of the grid.
        QWidget* toolbar = w->ui().floatingToolbar;
        QVERIFY(toolbar != nullptr);
        grid(*w)->resize(500, 400);
        mv._layout_multiview_toolbar();
        const QSize hint = toolbar->sizeHint();
        const int width = std::min(hint.width(), 480);
        // (The toolbar's own maximum height may clip the height it is given.)
        QCOMPARE(toolbar->pos(), QPoint((500 - width) / 2, 400 - hint.height() - 10));
        QCOMPARE(toolbar->width(), width);
        mv._exit_multiview(false);
    }

    // The open playlist is the first source; its channels group by category
    // in code-point order, with "Uncategorized", counts and the expand rule,
    // and the filter matches names and category texts.
    void picker_tree_of_the_open_playlist() {
        auto w = support::shown_window();
        const auto ch = [](const char* name, const char* category) {
            return m3u::Channel(QString::fromLatin1(name), QStringLiteral("http://x/") + QString::fromLatin1(name),
                                category ? std::optional<QString>(QString::fromLatin1(category)) : std::nullopt);
        };
        w->playlists()._set_channels({ch("One", "news"), ch("Two", "Zoo"), ch("Three", nullptr), ch("Four", "News"),
                                      ch("Five", "news")});
        multiview::ChannelPickerDialog picker(*w, w.get());
        QCOMPARE(picker.source_combo->itemText(0).startsWith(QStringLiteral("Current: ")), true);
        QTRY_COMPARE_WITH_TIMEOUT(picker.tree->topLevelItemCount(), 4, 10000);
        QStringList groups;
        // The marks that keep a right-to-left name before its count are not read.
        const auto shown = [](QString text) {
            return text.remove(QChar(0x200E)).remove(QChar(0x200F)).remove(QChar(0x2068)).remove(QChar(0x2069));
        };
        for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) groups.append(shown(picker.tree->topLevelItem(i)->text(0)));
        QCOMPARE(groups, QStringList({QStringLiteral("News (1)"), QStringLiteral("Uncategorized (1)"),
                                      QStringLiteral("Zoo (1)"), QStringLiteral("news (2)")}));
        // Four groups: collapsed until a filter is typed.
        QVERIFY(!picker.tree->topLevelItem(0)->isExpanded());
        QCOMPARE(picker.status_label->text(), QStringLiteral("5 channels"));
        picker.search_input->setText(QStringLiteral("NEWS"));
        QCOMPARE(picker.tree->topLevelItemCount(), 2);
        QVERIFY(picker.tree->topLevelItem(0)->isExpanded());
        QCOMPARE(shown(picker.tree->topLevelItem(1)->text(0)), QStringLiteral("news (2)"));
        // The count line counts what is listed.
        QCOMPARE(picker.status_label->text(), QStringLiteral("3 channels"));
        picker.search_input->setText(QStringLiteral("thr"));
        QCOMPARE(picker.tree->topLevelItemCount(), 1);
        QCOMPARE(picker.status_label->text(), QStringLiteral("1 channel"));
        QTreeWidgetItem* group = picker.tree->topLevelItem(0);
        // A category row chooses nothing; a channel row enables Select.
        picker.tree->setCurrentItem(group);
        QVERIFY(!picker.select_btn->isEnabled());
        picker.tree->setCurrentItem(group->child(0));
        QVERIFY(picker.select_btn->isEnabled());
        QSignalSpy chosen(&picker, &multiview::ChannelPickerDialog::channel_selected);
        picker._on_item_double_clicked(group->child(0), 0);
        QCOMPARE(chosen.count(), 1);
        const core::ChannelRef picked = chosen.at(0).at(0).value<core::ChannelRef>();
        QCOMPARE(picked.url, QStringLiteral("http://x/Three"));
        QCOMPARE(picked.name, QStringLiteral("Three"));
        QCOMPARE(picked.category, std::optional<QString>(QString()));  // filed under none, which is known
        QCOMPARE(core::member(w->settings().config, "channelPickerLastSource"), Json({{"type", "current"}, {"name", nullptr}}));

        // A category the parental PIN keeps locked is neither listed nor counted.
        w->settings()._update_config_value("parentalPin", "$argon2id$stand-in");
        w->settings()._update_config_value("protectedCategories", Json::array({"news"}));
        picker.search_input->setText(QString());
        QCOMPARE(picker.tree->topLevelItemCount(), 3);
        QCOMPARE(picker.status_label->text(), QStringLiteral("3 channels"));
    }

    // An account's live categories are those the sidebar lists, under the
    // names it lists them by, counted in the language's plural; a category
    // chosen takes the channels of the one before away, also when its own
    // load fails; an answer over the cap shows the sidebar's message, whole.
    // The picker's three fields start at one edge, in every language.
    void picker_fields_line_up_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }
    void picker_fields_line_up() {
        QFETCH(QString, language);
        app::TranslationSources catalogues = app::TranslationSources::current();
        catalogues.folder = QStringLiteral(PROGRAM_CATALOGUES);
        QVERIFY(app::load_translation(QCoreApplication::instance(), language, catalogues));
        const auto english_again = qScopeGuard([] { app::load_translation(QCoreApplication::instance(), QStringLiteral("en")); });
        support::XtreamServer xt;
        xt.load_sample();
        auto w = support::shown_window();
        w->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Acc"}, {"server", core::ss(xt.base_url())}, {"username", "user"}, {"password", "pass"}}}));
        multiview::ChannelPickerDialog picker(*w, w.get());
        picker.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picker));
        QTRY_VERIFY_WITH_TIMEOUT(picker.category_combo->isVisible() && picker.category_combo->count() > 1, 20000);
        const auto left = [&](QWidget* field) { return field->mapTo(&picker, QPoint(0, 0)).x(); };
        QTRY_COMPARE(left(picker.category_combo), left(picker.source_combo));
        QCOMPARE(left(picker.search_input), left(picker.source_combo));
    }

    void picker_reads_an_account_as_the_sidebar_does() {
        support::XtreamServer xt;
        const Json categories = Json::array({Json{{"category_id", "1"}, {"category_name", " News "}},
                                             Json{{"category_id", Json::array({1})}, {"category_name", "A list"}},
                                             Json{{"category_id", Json{{"id", 2}}}, {"category_name", "A map"}},
                                             Json{{"category_id", nullptr}, {"category_name", "No id"}},
                                             Json{{"category_id", "4"}, {"category_name", ""}},
                                             Json{{"category_id", 5}}, Json("junk")});
        xt.set_answer(QStringLiteral("get_live_categories"), categories);
        xt.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("1"),
                       Json::array({{{"stream_id", 11}, {"name", "News One"}}}));
        xt.set_raw_info(QStringLiteral("get_live_streams"), QStringLiteral("4"), "<html>not an answer</html>");
        support::Response huge;
        huge.headers.append({QByteArray("Content-Type"), QByteArray("application/json")});
        huge.body = "[";
        huge.fill = "{\"category_id\": \"1\", \"category_name\": \"x\"},";
        huge.generated_size = xtream::XTREAM_MAX_ANSWER_BYTES + 1;
        server_->route(QStringLiteral("/player_api.php"), huge);
        auto w = support::shown_window();
        w->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Acc"}, {"server", core::ss(xt.base_url())}, {"username", "user"}, {"password", "pass"}},
                         {{"name", "Huge"}, {"server", core::ss(server_->base_url())}, {"username", "user"},
                          {"password", "secretpass"}}}));
        multiview::ChannelPickerDialog picker(*w, w.get());
        picker.show();
        QTRY_COMPARE_WITH_TIMEOUT(picker.category_combo->count(), 4, 20000);
        QStringList shown;
        for (int i = 1; i < picker.category_combo->count(); ++i) shown << picker.category_combo->itemText(i);
        QStringList sidebar;
        for (const xtream::ListedCategory& c : xtream::listed_categories(xtream::read_categories(categories))) sidebar << c.name;
        QCOMPARE(shown, sidebar);
        QCOMPARE(shown, QStringList({QStringLiteral("News"), QStringLiteral("Category 4"), QStringLiteral("Category 5")}));
        QCOMPARE(picker.status_label->text(), QStringLiteral("3 categories. Select one to see channels."));

        picker.category_combo->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(picker.tree->topLevelItemCount(), 1, 20000);
        QTRY_VERIFY(!picker._loading);
        QCOMPARE(picker.status_label->text(), QStringLiteral("1 channel"));
        // The count line follows the list: emptied by the placeholder or by a
        // PIN cancelled for a protected category, it counts the categories again.
        picker.category_combo->setCurrentIndex(0);
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.status_label->text(), QStringLiteral("3 categories. Select one to see channels."));
        picker.category_combo->setCurrentIndex(1);
        QTRY_COMPARE_WITH_TIMEOUT(picker.tree->topLevelItemCount(), 1, 20000);
        QTRY_VERIFY(!picker._loading);
        w->settings()._update_config_value("parentalPin", "$argon2id$stand-in");
        w->settings()._update_config_value("protectedCategories", Json::array({"Category 5"}));
        picker.category_combo->setCurrentIndex(3);
        QCOMPARE(prompts_->count(QStringLiteral("dialog")), 1);
        QCOMPARE(picker.category_combo->currentIndex(), 0);
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QCOMPARE(picker.status_label->text(), QStringLiteral("3 categories. Select one to see channels."));
        w->settings()._update_config_value("protectedCategories", Json::array());
        picker.category_combo->setCurrentIndex(2);
        QTRY_VERIFY_WITH_TIMEOUT(!picker._loading && picker.status_label->text().startsWith(QStringLiteral("Error:")), 20000);
        QCOMPARE(picker.tree->topLevelItemCount(), 0);
        QVERIFY(picker.current_channels.isEmpty());
        QVERIFY(!picker.xtream_streams);

        picker._on_categories_loaded(xtream::read_categories(Json::array({Json{{"category_id", "9"}, {"category_name", "Solo"}}})));
        QCOMPARE(picker.status_label->text(), QStringLiteral("1 category. Select it to see channels."));

        picker.source_combo->setCurrentIndex(picker.source_combo->findText(QStringLiteral("Xtream API: Huge")));
        QTRY_VERIFY_WITH_TIMEOUT(!picker._loading && picker.status_label->text().startsWith(QStringLiteral("Error:")), 60000);
        const QString text = picker.status_label->text().remove(QChar(0x200B));
        QCOMPARE(text, QStringLiteral("Error: The server's answer is larger than 256 MiB: ") + server_->base_url() +
                           QStringLiteral("/player_api.php?username=***&password=***&action=get_live_categories"));
        // Shown whole: wrapped within the dialog, upright.
        QVERIFY(picker.status_label->wordWrap());
        QVERIFY(!picker.status_label->styleSheet().contains(QStringLiteral("italic")));
        QTRY_VERIFY(picker.status_label->height() >= picker.status_label->heightForWidth(picker.status_label->width()));
        QVERIFY(picker.status_label->width() <= picker.width());
    }

    // A category of tens of thousands of streams goes into the list by
    // chunks, in the server's order, each row answering its stream's name
    // and, once chosen, the channel made from its id; a search matches them
    // the same way, and a category chosen while a fill is under way takes
    // the rest of it away.
    void picker_lists_a_long_category_by_chunks() {
        support::XtreamServer xt;
        xt.set_answer(QStringLiteral("get_live_categories"),
                      Json::array({Json{{"category_id", "1"}, {"category_name", "Big"}},
                                   Json{{"category_id", "2"}, {"category_name", "Small"}}}));
        constexpr int STREAMS = 50000;
        Json big = Json::array();
        for (int i = 0; i < STREAMS; ++i)
            big.push_back(Json{{"stream_id", 100000 + i},
                               {"name", core::ss(QStringLiteral("Channel %1").arg(i, 5, 10, QLatin1Char('0')))}});
        xt.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("1"), big);
        xt.set_streams(QStringLiteral("get_live_streams"), QStringLiteral("2"),
                       Json::array({{{"stream_id", 1}, {"name", "S1"}}, {{"stream_id", 2}, {"name", "S2"}},
                                    {{"stream_id", 3}, {"name", "S3"}}}));
        auto w = support::shown_window();
        w->settings()._update_config_value(
            "xtreamAccounts",
            Json::array({{{"name", "Acc"}, {"server", core::ss(xt.base_url())}, {"username", "user"}, {"password", "pass"}}}));
        multiview::ChannelPickerDialog picker(*w, w.get());
        picker.show();
        QTRY_COMPARE_WITH_TIMEOUT(picker.category_combo->count(), 3, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!picker._loading, 20000);
        const auto shown_in_full = [&] {
            return !picker._loading && picker.tree->topLevelItemCount() == STREAMS &&
                   !picker.stream_fill_timer->isActive();
        };
        picker.category_combo->setCurrentIndex(picker.category_combo->findText(QStringLiteral("Big")));
        QTRY_VERIFY_WITH_TIMEOUT(shown_in_full(), 60000);
        QCOMPARE(picker.status_label->text(), QStringLiteral("%1 channels").arg(STREAMS));
        for (const int i : {0, 1, 12345, STREAMS - 1})
            QCOMPARE(picker.tree->topLevelItem(i)->text(0), QStringLiteral("Channel %1").arg(i, 5, 10, QLatin1Char('0')));
        const std::optional<m3u::Channel> chosen = picker.channel_of(picker.tree->topLevelItem(12345));
        QVERIFY(chosen);
        QCOMPARE(chosen->url, xt.base_url() + QStringLiteral("/user/pass/112345"));
        QCOMPARE(chosen->name, std::optional<QString>(QStringLiteral("Channel 12345")));
        QCOMPARE(chosen->category, std::optional<QString>(QStringLiteral("Big")));

        // Listed again, the first chunk is far from all of them: the rest
        // come on later turns of the event loop.
        picker._filter_channels(QString());
        QVERIFY(picker.tree->topLevelItemCount() > 0);
        QVERIFY(picker.tree->topLevelItemCount() < STREAMS);
        QTRY_VERIFY_WITH_TIMEOUT(shown_in_full(), 60000);

        picker.search_input->setText(QStringLiteral("CHANNEL 4999"));
        QTRY_VERIFY_WITH_TIMEOUT(!picker.stream_fill_timer->isActive(), 60000);
        QStringList found;
        for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) found << picker.tree->topLevelItem(i)->text(0);
        QStringList expected;
        for (int i = 49990; i < 50000; ++i) expected << QStringLiteral("Channel %1").arg(i);
        QCOMPARE(found, expected);
        QCOMPARE(picker.status_label->text(), QStringLiteral("10 channels"));
        QCOMPARE(picker.channel_of(picker.tree->topLevelItem(0))->url, xt.base_url() + QStringLiteral("/user/pass/149990"));

        // Another category chosen mid-fill: none of the first one's rows
        // join its own.
        picker.search_input->clear();
        QVERIFY(picker.stream_fill_timer->isActive());
        picker.category_combo->setCurrentIndex(picker.category_combo->findText(QStringLiteral("Small")));
        QTRY_VERIFY_WITH_TIMEOUT(!picker._loading && picker.tree->topLevelItemCount() > 0, 20000);
        QVERIFY(!picker.stream_fill_timer->isActive());
        QStringList small;
        for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) small << picker.tree->topLevelItem(i)->text(0);
        QCOMPARE(small, QStringList({QStringLiteral("S1"), QStringLiteral("S2"), QStringLiteral("S3")}));
        QCOMPARE(picker.channel_of(picker.tree->topLevelItem(2))->category, std::optional<QString>(QStringLiteral("Small")));
    }

    void picker_cancel_mid_transfer_ends_the_load() {
        support::Response stall;
        stall.stall = true;
        server_->route(QStringLiteral("/slow.m3u"), stall);
        auto w = support::shown_window();
        w->settings()._update_config_value(
            "savedPlaylists", Json{{"Slow", {{"mode", "url"}, {"value", core::ss(server_->url(QStringLiteral("/slow.m3u")))}}}});
        auto* picker = new multiview::ChannelPickerDialog(*w, w.get());
        picker->show();
        QTRY_COMPARE_WITH_TIMEOUT(server_->hits(QStringLiteral("/slow.m3u")), 1, 20000);
        QPointer<multiview::ChannelPickerLoadThread> loader = picker->_load_thread;
        QVERIFY(loader);
        picker->reject();
        // The loader was cancelled and waited for: it ended within the wait.
        QVERIFY(picker->_load_thread.isNull());
        QVERIFY(!loader || !loader->isRunning());
        QVERIFY(!w->settings().config.contains("channelPickerLastSource"));
        delete picker;
    }
};

QTEST_MAIN(TestMultiviewWindow)
#include "test_multiview_window.moc"
