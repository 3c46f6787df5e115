// Where a film was left, end to end: a two-minute MP4 film of a loopback
// Xtream account played with real libmpv under Xvfb from its detail page,
// left at a place (after a seek and a pause, after a seek while it plays on,
// or resumed from a saved place and played on) and then ended by each road a
// user takes: Stop, another film's page, another channel, closing the
// window, or the film's own end. What reaches config.json, and what the next
// "Resume from …?" offers, is where the user was. The window's position
// reports come seconds apart; here none comes after the first, so the end
// of every playback falls between two of them. A film taken into multi-view
// keeps its place through the grid.
#include "window/main_window.h"
#include "app_base/folders.h"
#include "config/config_store.h"
#include "controls/controls.h"
#include "multiview/multiview.h"
#include "multiview/multiview_widget.h"
#include "playback/playback.h"
#include "playback/resume_store.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include "multiview/fake_mpv.h"
#include "support/clips.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/xtream_server.h"

#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <memory>

using core::Json;

namespace {

enum class Before { SeekPaused, SeekPlaying, Resumed };
enum class Road { Stop, OtherFilmPage, OtherChannel, CloseWindow };

constexpr double FILM_SECONDS = 120.0;
constexpr double SAVED_PLACE = 30.0;

}  // namespace

Q_DECLARE_METATYPE(Before)
Q_DECLARE_METATYPE(Road)

class TestResumeE2E : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::XtreamServer> server_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    QString film_key() const {
        return server_->base_url() + QLatin1Char('|') + server_->username() + QStringLiteral("|movie|7");
    }
    QString config_file() const { return app::get_config_dir() + QStringLiteral("/config.json"); }
    // The film's record as config.json holds it now; null when it has none.
    Json saved_record() const {
        const Json config = core::parse_json(support::read_file(config_file())).value_or(Json::object());
        const Json& store = core::member(config, "resumePositions");
        return core::member(store, film_key().toStdString());
    }

    static std::optional<double> time_pos(MainWindow& w) {
        player::MpvPlayer* mpv = w.ui().videoWidget->player;
        return mpv ? mpv->get_double(QStringLiteral("time-pos")) : std::nullopt;
    }

    // Opens the account and the film's page and presses Watch; true once the film plays.
    bool watch_film(MainWindow& w) {
        w.xtream().load_xtream_account(QStringLiteral("Films TV"), server_->username(), server_->password(),
                                       server_->base_url() + QStringLiteral("/"));
        w.xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = QStringLiteral("Film"), .channel = {}, .meta = Json::object()});
        if (!QTest::qWaitFor([&] { return w.xtream().showing_detail_page() && w.ui().detailTitle->text() == u"Film"; },
                             20000))
            return false;
        w.ui().detailWatchButton->click();
        return support::wait_playback_started(w, 20000);
    }

    // Seeks from the buffer bar as a user drags it, to `seconds` into the film.
    static bool seek_to(MainWindow& w, double seconds) {
        if (!QTest::qWaitFor([&] { return w.controls()._buffer_bar_can_seek(); }, 10000)) return false;
        w.controls()._buffer_bar_seek_at_ratio(seconds / FILM_SECONDS);
        return QTest::qWaitFor([&] { return time_pos(w).value_or(0) >= seconds - 0.5; }, 10000);
    }

    // Starts the film from its page: from its beginning, or resumed from a
    // place saved before the window was made ("Yes" to the question).
    std::unique_ptr<MainWindow> start_film(bool resumed) {
        if (resumed) {
            const Json saved{{"position", SAVED_PLACE}, {"duration", FILM_SECONDS}, {"updated", 1000.0}};
            support::write_file(config_file(), QByteArray::fromStdString(
                                                   Json{{"resumePositions", {{film_key().toStdString(), saved}}}}.dump()));
            prompts_->question_answers.enqueue(QMessageBox::Yes);
        }
        auto w = support::shown_window();
        // No report comes after the first: every end falls between two.
        w->ui().videoWidget->position_emit_interval = 3600;
        if (!watch_film(*w)) return nullptr;
        const QString asked = resumed ? QStringLiteral("Resume from 0:30? (Total 2:00)") : QString();
        if (prompts_->count(QStringLiteral("question")) != (resumed ? 1 : 0) ||
            (resumed && prompts_->calls.last().text != asked))
            return nullptr;
        return w;
    }

    // The film's record in config.json after the window wrote its settings:
    // checks its length and gives its position.
    std::optional<double> stored_position() const {
        const Json record = saved_record();
        if (!record.is_object()) {
            qWarning("no record: %s", record.dump().c_str());
            return std::nullopt;
        }
        const double length = core::loose_double(core::member(record, "duration")).value_or(0.0);
        if (std::abs(length - FILM_SECONDS) >= 1) {
            qWarning("stored length %f", length);
            return std::nullopt;
        }
        return core::loose_double(core::member(record, "position")).value_or(0.0);
    }

private Q_SLOTS:
    void initTestCase() { support::quiet_players(); }

    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
        server_ = std::make_unique<support::XtreamServer>();
        server_->load_sample();
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("7"),
                          Json{{"info", {{"name", "Film"}, {"container_extension", "mp4"}}}});
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("8"),
                          Json{{"info", {{"name", "Other Film"}, {"container_extension", "mp4"}}}});
        server_->http().route(server_->stream_path(QStringLiteral("movie"), QStringLiteral("7.mp4")),
                              support::seekable_clip_handler(QStringLiteral("film.mp4"), "video/mp4"));
        server_->serve_stream(QStringLiteral("live"), QStringLiteral("42.ts"), support::clip("clip.ts"));
    }
    void cleanup() {
        server_.reset();
        prompts_.reset();
        home_.reset();
    }

    void every_road_keeps_where_the_film_was_left_data() {
        QTest::addColumn<Before>("before");
        QTest::addColumn<Road>("road");
        QTest::newRow("seek, pause, Stop") << Before::SeekPaused << Road::Stop;
        QTest::newRow("seek, play on, Stop") << Before::SeekPlaying << Road::Stop;
        QTest::newRow("resumed, play on, Stop") << Before::Resumed << Road::Stop;
        QTest::newRow("seek, pause, another film's page") << Before::SeekPaused << Road::OtherFilmPage;
        QTest::newRow("resumed, play on, another film's page") << Before::Resumed << Road::OtherFilmPage;
        QTest::newRow("seek, play on, another channel") << Before::SeekPlaying << Road::OtherChannel;
        QTest::newRow("resumed, play on, another channel") << Before::Resumed << Road::OtherChannel;
        QTest::newRow("seek, pause, window closed") << Before::SeekPaused << Road::CloseWindow;
        QTest::newRow("resumed, play on, window closed") << Before::Resumed << Road::CloseWindow;
    }

    void every_road_keeps_where_the_film_was_left() {
        QFETCH(Before, before);
        QFETCH(Road, road);
        std::unique_ptr<MainWindow> w = start_film(before == Before::Resumed);
        QVERIFY(w);

        // The user gets to a place in the film.
        if (before == Before::Resumed) {
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w).value_or(0) >= SAVED_PLACE + 2, 10000);
        } else if (before == Before::SeekPlaying) {
            QVERIFY(seek_to(*w, 80));
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w).value_or(0) >= 81, 10000);
        } else {
            QVERIFY(seek_to(*w, 60));
            w->ui().toolbar_play_btn->click();  // pause
            QTRY_COMPARE(w->ui().videoWidget->player->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
        }
        const double there = time_pos(*w).value_or(-1);

        // The playback ends by the row's road.
        switch (road) {
        case Road::Stop:
            w->ui().toolbar_stop_btn->click();
            break;
        case Road::OtherFilmPage:
            w->xtream().show_movie_detail_page({.id = QStringLiteral("8"), .name = QStringLiteral("Other Film"), .channel = {}, .meta = Json::object()});
            QTRY_COMPARE_WITH_TIMEOUT(w->ui().detailTitle->text(), QStringLiteral("Other Film"), 20000);
            break;
        case Road::OtherChannel:
            w->playback()._play_channel(server_->base_url() + server_->stream_path(QStringLiteral("live"), QStringLiteral("42.ts")),
                                        QStringLiteral("News"));
            QVERIFY(support::wait_playback_started(*w, 20000));
            break;
        case Road::CloseWindow:
            QVERIFY(w->close());
            break;
        }
        if (road != Road::CloseWindow) w->settings()._flush_config_now();

        const std::optional<double> stored = stored_position();
        QVERIFY(stored);
        QVERIFY2(*stored >= there - 0.5 && *stored <= there + 3,
                 qPrintable(QStringLiteral("stored %1, the user was at %2").arg(*stored).arg(there)));
        w.reset();

        // The next start, in a window that reads config.json anew, offers that place.
        prompts_->calls.clear();
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        auto next = support::shown_window();
        QCOMPARE(next->playback()._maybe_prompt_resume(film_key()), *stored);
        QCOMPARE(prompts_->calls.last().text,
                 QStringLiteral("Resume from %1? (Total 2:00)").arg(playback::format_timecode(*stored)));
    }

    // A player that does not answer (busy with its audio output, say, or
    // stuck there) holds up neither Stop nor the window's close: the place
    // kept is the one it last told. The player that stands in for the real
    // one here answers a position read only after a minute.
    void a_player_that_does_not_answer_holds_up_no_end_data() {
        QTest::addColumn<Road>("road");
        QTest::newRow("Stop") << Road::Stop;
        QTest::newRow("window closed") << Road::CloseWindow;
    }

    void a_player_that_does_not_answer_holds_up_no_end() {
        QFETCH(Road, road);
        FakeMpv busy;  // outlives the window, which ends the player it holds
        Gate answer;
        std::atomic<bool> answered{false};
        busy.on_get = [&answer, &answered](const QString& name) {
            if (name != u"time-pos") return;
            answer.wait_for(std::chrono::minutes(1));
            answered = true;
        };
        std::unique_ptr<MainWindow> w = start_film(false);
        // The window ends the player only once its read is answered.
        const auto open = qScopeGuard([&answer] { answer.open(); });
        QVERIFY(w);
        QVERIFY(seek_to(*w, 60));
        w->ui().toolbar_play_btn->click();  // pause
        QTRY_COMPARE(w->ui().videoWidget->player->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
        const double there = time_pos(*w).value_or(-1);
        // What the player told has reached the window.
        QTRY_VERIFY(std::abs(w->ui().videoWidget->observed(u"time-pos").toDouble() - there) < 0.1);

        player::MpvPlayer* real = std::exchange(w->ui().videoWidget->player, busy.make_player());
        real->api()->mpv_set_wakeup_callback(real->handle(), nullptr, nullptr);
        delete real;
        // The window closes without the player, which ends once it answers.
        if (road == Road::Stop) w->ui().toolbar_stop_btn->click();
        else w->close();
        QVERIFY2(!answered, "the window waited for the player's answer");
        if (road == Road::CloseWindow) QVERIFY(!w->isVisible());
        if (road != Road::CloseWindow) w->settings()._flush_config_now();

        const std::optional<double> stored = stored_position();
        QVERIFY(stored);
        QVERIFY2(std::abs(*stored - there) < 0.5,
                 qPrintable(QStringLiteral("stored %1, the user was at %2").arg(*stored).arg(there)));
    }

    // A film taken into multi-view keeps its place: it is stored on the way
    // in, the grid's first cell plays the film from there, and where the
    // cell got to is where the film plays on when the grid is left (under
    // its key, so what is watched after is stored too), or what is kept
    // when the window closes in the grid.
    void a_film_keeps_its_place_through_multi_view_data() {
        QTest::addColumn<bool>("close_in_grid");
        QTest::newRow("the grid left") << false;
        QTest::newRow("the window closed in the grid") << true;
    }

    void a_film_keeps_its_place_through_multi_view() {
        QFETCH(bool, close_in_grid);
        std::unique_ptr<MainWindow> w = start_film(false);
        QVERIFY(w);
        QVERIFY(seek_to(*w, 60));
        const double there = time_pos(*w).value_or(-1);
        multiview::MultiView& mv = w->multiview();
        mv._enter_multiview_layout(QStringLiteral("2x2"));
        QVERIFY(mv.multiview_active());
        w->settings()._flush_config_now();
        std::optional<double> stored = stored_position();
        QVERIFY(stored);
        QVERIFY2(*stored >= there - 0.5 && *stored <= there + 3,
                 qPrintable(QStringLiteral("stored %1 on entering, the film was at %2").arg(*stored).arg(there)));

        // From its beginning the cell would need a minute to get there.
        multiview::MultiViewCell* cell = mv.multiview_widget()->cells[0];
        const auto cell_pos = [cell]() -> std::optional<double> {
            player::MpvPlayer* p = cell->player_widget->player;
            return p ? p->get_double(QStringLiteral("time-pos")) : std::nullopt;
        };
        QTRY_VERIFY_WITH_TIMEOUT(cell_pos().value_or(0) >= there + 2, 30000);
        double left_at = cell_pos().value_or(-1);

        if (close_in_grid) {
            QVERIFY(w->close());
        } else {
            mv._exit_multiview();
            QVERIFY(!mv.multiview_active());
            QVERIFY(support::wait_playback_started(*w, 20000));
            QTRY_VERIFY_WITH_TIMEOUT(time_pos(*w).value_or(0) >= left_at + 2, 20000);
            QCOMPARE(prompts_->count(QStringLiteral("question")), 0);
            left_at = time_pos(*w).value_or(-1);
            w->ui().toolbar_stop_btn->click();
            w->settings()._flush_config_now();
        }
        stored = stored_position();
        QVERIFY(stored);
        QVERIFY2(*stored >= left_at - 0.5 && *stored <= left_at + 3,
                 qPrintable(QStringLiteral("stored %1, the film was left at %2").arg(*stored).arg(left_at)));
    }

    // A film that plays out keeps its place at the end: it stays there,
    // paused, and its next start begins anew without a question.
    void a_film_watched_to_its_end_begins_anew_data() {
        QTest::addColumn<bool>("resumed");
        QTest::newRow("from its beginning") << false;
        QTest::newRow("resumed") << true;
    }

    void a_film_watched_to_its_end_begins_anew() {
        QFETCH(bool, resumed);
        std::unique_ptr<MainWindow> w = start_film(resumed);
        QVERIFY(w);
        QVERIFY(seek_to(*w, FILM_SECONDS - 3));
        const std::string key = film_key().toStdString();
        QTRY_VERIFY_WITH_TIMEOUT(
            core::loose_double(core::member(core::member(core::member(w->settings().config, "resumePositions"), key),
                                            "position"))
                    .value_or(0.0) >= FILM_SECONDS - 5,
            20000);
        QTRY_COMPARE(w->ui().videoWidget->player->get_flag(QStringLiteral("pause")), std::optional<bool>(true));
        w->settings()._flush_config_now();
        const std::optional<double> stored = stored_position();
        QVERIFY(stored);
        QVERIFY2(*stored >= FILM_SECONDS - 5, qPrintable(QString::number(*stored)));
        w.reset();

        prompts_->calls.clear();
        auto next = support::shown_window();
        QCOMPARE(next->playback()._maybe_prompt_resume(film_key()), 0.0);
        QCOMPARE(prompts_->count(QStringLiteral("question")), 0);
    }
};

QTEST_MAIN(TestResumeE2E)
#include "test_resume_e2e.moc"
