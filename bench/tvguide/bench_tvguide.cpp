// The TV guide window on a generated 1,000-channel guide in the real main
// window: a saved local playlist whose channels all have programmes, its
// index loaded first, then the window is opened. Prints the time until the
// first screen of cells is built, the time until the whole grid is built,
// and the longest gap of the GUI thread's event loop (a 5 ms watchdog timer)
// while the grid is built and during a step to the next day; then the guide
// side panel of a channel with four weeks of half-hour programmes: the time
// until all its rows are built and the longest gap meanwhile.
// Usage (under Xvfb): bench_tvguide [channels]   (1,000 without an argument)
#include "platform/runtime.h"
#include "window/main_window.h"

#include "common/bench_common.h"
#include "common/timed_application.h"
#include "config/config_store.h"
#include "epg/guide.h"
#include "playlists/playlists.h"
#include "menus/menus.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "support/xmltv_gen.h"
#include "tvguide/tv_guide_window.h"
#include "area/ui.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>

#include <cstdio>

struct TvGuideBench {
    static int run(int channels, bench::TimedApplication& app) {
        QTemporaryDir home;
        const QString guide_path = home.filePath(QStringLiteral("guide.xml"));
        const QString list_path = home.filePath(QStringLiteral("list.m3u"));
        {
            QFile guide(guide_path);
            if (!guide.open(QIODevice::WriteOnly)) return 1;
            support::GuideShape shape;
            shape.channels = channels;
            shape.days = 3;
            shape.first_start = QDateTime::currentDateTime().date().addDays(-1).startOfDay().toSecsSinceEpoch();
            shape.desc_chars = 200;
            support::write_generated_guide(guide, shape);
            QFile list(list_path);
            if (!list.open(QIODevice::WriteOnly)) return 1;
            QByteArray text = "#EXTM3U\n";
            for (int c = 0; c < channels; ++c)
                text += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(c) + ".example\",Channel " +
                        QByteArray::number(c) + "\nhttp://127.0.0.1:9/" + QByteArray::number(c) + ".ts\n";
            list.write(text);
        }

        MainWindow window;
        if (window.ui().videoPlaceholderVideo != nullptr) window.ui().videoPlaceholderVideo->cleanup();
        window.ui().videoWidget->cleanup();
        window.settings()._update_config_value("epgReloadPolicy", Json("manual"));
        window.settings()._update_config_value(
            "savedPlaylists", Json{{"Bench",
                                    {{"mode", "file"}, {"value", core::ss(list_path)}, {"epg_url", ""},
                                     {"epg_auto", false}, {"epg_path", core::ss(guide_path)}}}});
        window.resize(1400, 900);
        window.show();
        const QString key = QStringLiteral("playlist::Bench");
        window.guide()._ensure_epg_index_loaded(key);
        if (!bench::wait_until([&] { return window.guide().state()._epg_indices.contains(key); }, 600000, 20)) {
            std::fprintf(stderr, "the guide index was not built\n");
            return 1;
        }

        // The settings written above are saved now, not by the save timer
        // in the middle of a measured phase: the save reads the credential
        // store, which can hold the GUI thread for hundreds of milliseconds.
        window.settings()._flush_config_now();
        bench::StallWatchdog watchdog;
        watchdog.start();
        app.take_slowest();
        QElapsedTimer clock;
        clock.start();
        window.menus()._show_global_tv_guide();
        const qint64 open_call_ms = clock.elapsed();
        tvguide::TVGuideWindow* g = window.menus().tv_guide_dialog();
        const auto all_built = [&] {
            return g->_channels.size() == size_t(channels) && g->_built_rows.size() == channels &&
                   !g->_fill_timer->isActive();
        };
        if (!bench::wait_until([&] { return !g->_built_rows.isEmpty(); }, 120000, 1)) return 1;
        const qint64 first_ms = clock.elapsed();
        if (!bench::wait_until(all_built, 120000, 5)) return 1;
        const qint64 all_ms = clock.elapsed();
        const double build_worst = watchdog.take_worst_ms();
        const QString build_events = app.take_slowest(&watchdog);

        const double first_day = g->_pop_day_start.value_or(0);
        clock.restart();
        g->_next_day();
        if (!bench::wait_until([&] { return g->_pop_day_start.value_or(0) != first_day && all_built(); }, 120000, 5))
            return 1;
        const qint64 step_ms = clock.elapsed();
        const double step_worst = watchdog.take_worst_ms();
        const QString step_events = app.take_slowest(&watchdog);

        g->close();

        // The side panel: one channel of 28 days of half-hour programmes,
        // opened as the main window's playlist.
        const QString panel_guide = home.filePath(QStringLiteral("panel.xml"));
        {
            QFile out(panel_guide);
            if (!out.open(QIODevice::WriteOnly)) return 1;
            QByteArray x = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n<channel id=\"p.example\">"
                           "<display-name>Panel</display-name></channel>\n";
            const qint64 start = QDateTime::currentDateTime().date().addDays(-7).startOfDay().toSecsSinceEpoch();
            for (int n = 0; n < 28 * 48; ++n) {
                const qint64 t = start + qint64(n) * 1800;
                x += "<programme start=\"" + support::xmltv_stamp(t) + "\" stop=\"" + support::xmltv_stamp(t + 1800) +
                     "\" channel=\"p.example\"><title>Programme number " + QByteArray::number(n) +
                     "</title><desc>" + QByteArray(120 + (n % 5) * 60, 'd') + " " + QByteArray::number(n) +
                     "</desc></programme>\n";
            }
            out.write(x + "</tv>\n");
        }
        Json saved = window.settings()._get_config_dict("savedPlaylists");
        saved["Panel"] = Json{{"mode", "url"}, {"value", "http://127.0.0.1:9/panel.m3u"}, {"epg_url", ""},
                              {"epg_auto", false}, {"epg_path", core::ss(panel_guide)}};
        window.settings()._update_config_value("savedPlaylists", saved);
        window.playlists()._load_playlist_data(
            QStringLiteral("#EXTM3U\n#EXTINF:-1 tvg-id=\"p.example\" group-title=\"G\",Panel\nhttp://127.0.0.1:9/p.ts\n"),
            QStringLiteral("http://127.0.0.1:9/panel.m3u"), QStringLiteral("Panel"));
        const QString panel_key = QStringLiteral("playlist::Panel");
        window.guide()._ensure_epg_index_loaded(panel_key);
        if (!bench::wait_until([&] { return window.guide().state()._epg_indices.contains(panel_key); }, 600000, 20)) {
            std::fprintf(stderr, "the panel's guide index was not built\n");
            return 1;
        }
        window.guide()._set_current_live_epg(
            epg::playlist_live_context(QStringLiteral("p.example"), QStringLiteral("Panel"), {}));
        QListWidget* panel = window.ui().epgList;
        const auto panel_built = [&] {
            for (int i = 0; i < panel->count(); ++i)
                if (panel->itemWidget(panel->item(i)) == nullptr) return false;
            return panel->count() > 0;
        };
        window.settings()._flush_config_now();
        bench::spin(200);
        watchdog.take_worst_ms();
        app.take_slowest();
        clock.restart();
        window.guide()._open_epg_for_current();
        const qint64 panel_first_ms = clock.elapsed();
        if (!bench::wait_until(panel_built, 120000, 5)) return 1;
        const qint64 panel_ms = clock.elapsed();
        const double panel_worst = watchdog.take_worst_ms();
        const QString panel_events = app.take_slowest(&watchdog);

        // Opened again (another channel, or the same one later): the rows of
        // the first fill go and the list is filled anew.
        bench::spin(200);
        watchdog.take_worst_ms();
        app.take_slowest();
        clock.restart();
        window.guide()._open_epg_for_current();
        if (!bench::wait_until(panel_built, 120000, 5)) return 1;
        bench::spin(300);
        const qint64 again_ms = clock.elapsed() - 300;
        const double again_worst = watchdog.take_worst_ms();
        const QString again_events = app.take_slowest(&watchdog);

        std::printf("TV guide, %d channels\n", channels);
        std::printf("  first screen of cells   %6lld ms   (budget 200 ms; the call that opens the window: %lld ms)\n",
                    static_cast<long long>(first_ms), static_cast<long long>(open_call_ms));
        std::printf("  whole grid built        %6lld ms\n", static_cast<long long>(all_ms));
        std::printf("  worst gap, grid build   %6.1f ms   (budget 50 ms)\n", build_worst);
        std::printf("    slowest: %s\n", qPrintable(build_events));
        std::printf("  next day, grid built    %6lld ms\n", static_cast<long long>(step_ms));
        std::printf("  worst gap, day step     %6.1f ms   (budget 50 ms)\n", step_worst);
        std::printf("    slowest: %s\n", qPrintable(step_events));
        std::printf("Side panel, %d programmes\n", panel->count());
        std::printf("  rows in view shown      %6lld ms\n", static_cast<long long>(panel_first_ms));
        std::printf("  all rows built          %6lld ms\n", static_cast<long long>(panel_ms));
        std::printf("  worst gap, side panel   %6.1f ms   (budget 50 ms)\n", panel_worst);
        std::printf("    slowest: %s\n", qPrintable(panel_events));
        std::printf("  opened again, all built %6lld ms\n", static_cast<long long>(again_ms));
        std::printf("  worst gap, opened again %6.1f ms   (budget 50 ms)\n", again_worst);
        std::printf("    slowest: %s\n", qPrintable(again_events));
        return 0;
    }
};

int main(int argc, char** argv) {
    platform::limit_allocator_arenas();  // as the program starts
    QTemporaryDir home;
    bench::use_home(home.path());
    bench::TimedApplication app(argc, argv);
    const int channels = argc > 1 ? QByteArray(argv[1]).toInt() : 1000;
    return TvGuideBench::run(channels > 0 ? channels : 1000, app);
}
