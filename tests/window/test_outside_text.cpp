// Text from a server, a playlist or a guide is shown as the text it is at
// every door that shows it: labels, overlays, badges, tooltips, message boxes
// and the rich pages that wrap it in our own markup. One table over the doors;
// each door gets the same hostile text (tags that would colour, slant or pull
// in an image, a made-up tag that rich text would swallow, bare angle
// brackets and an ampersand) and hands back what a user reads there.
#include "window/main_window.h"
#include "core/plain_text.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "epg/sidebar_epg_widget.h"
#include "manager/account_info.h"
#include "multiview/multiview_cell.h"
#include "pip/pip.h"
#include "playlists/playlists.h"
#include "streaminfo/report.h"
#include "tvguide/guide_grid.h"
#include "area/ui.h"
#include "xtream/xtream.h"

#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/xtream_server.h"

#include <QLabel>
#include <QListWidget>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

#include <functional>
#include <map>
#include <memory>

using core::Json;

namespace {

const QString HOSTILE =
    QStringLiteral("<font color=red>Red</font> <i>Film</i> <Untitled> Movie <img src=\"x.png\"> 1 < 2 & 3");

// What a user reads of `text` shown in the given format: Qt's automatic
// format (also that of every tooltip) takes text that looks like markup for
// markup.
QString read_as(const QString& text, Qt::TextFormat format) {
    const bool rich = format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text));
    if (!rich) return text;
    QTextDocument doc;
    doc.setHtml(text);
    return doc.toPlainText();
}
QString read(const QLabel* label) { return label ? read_as(label->text(), label->textFormat()) : QString(); }
QString read_tooltip(const QString& tip) { return read_as(tip, Qt::AutoText); }

}  // namespace

class TestOutsideText : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::XtreamServer> server_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    // Each door takes the hostile text through the program's own path and
    // answers what is on screen there.
    std::map<QString, std::function<QString()>> doors_;

    QString detail_page(bool series) {
        w_->ui().detailTitle->clear();
        if (series) w_->xtream().show_series_detail_page({.id = QStringLiteral("55"), .name = HOSTILE, .channel = {}, .meta = Json::object()});
        else w_->xtream().show_movie_detail_page({.id = QStringLiteral("7"), .name = HOSTILE, .channel = {}, .meta = Json::object()});
        // The page is drawn once the server's answer arrived.
        if (!QTest::qWaitFor([&] { return !w_->ui().detailTitle->text().isEmpty(); }, 30000)) return {};
        return read(w_->ui().detailTitle);
    }

    // The title (0) or description (1) of the side panel's row of a short
    // guide the server sent.
    QString short_guide_row(int line) {
        QListWidget* list = w_->ui().epgList;
        if (list->count() != 1 || list->itemWidget(list->item(0)) == nullptr) {
            w_->guide()._set_current_live_epg(epg::read_live_context(
                Json{{"stream_id", 5}, {"account", {{"name", "TV"}}}, {"channel_name", "Five"}}));
            w_->guide()._open_epg_for_current();
            if (!QTest::qWaitFor([list] { return list->count() == 1 && list->itemWidget(list->item(0)) != nullptr; },
                                 30000))
                return {};
        }
        const QList<QLabel*> labels = list->itemWidget(list->item(0))->findChildren<QLabel*>();
        return labels.size() == 3 ? read(labels[1 + line]) : QString();
    }

    QString multiview_cell(bool badge) {
        multiview::MultiViewCell cell(0);
        cell.resize(400, 300);
        cell.show();
        cell.play_stream(server_->base_url() + QStringLiteral("/none.ts"), HOSTILE);
        if (!badge) return read(cell.placeholder);
        // The badge appears once the cell's player took the stream.
        if (!QTest::qWaitFor([&] { return !cell.name_label->text().isEmpty(); }, 30000)) return {};
        return read(cell.name_label);
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        server_ = std::make_unique<support::XtreamServer>();
        server_->set_info(QStringLiteral("get_vod_info"), QStringLiteral("7"),
                          Json{{"info", {{"name", core::ss(HOSTILE)}, {"genre", core::ss(HOSTILE)}}},
                               {"movie_data", {{"stream_id", 7}, {"container_extension", "mp4"}}}});
        server_->set_info(QStringLiteral("get_series_info"), QStringLiteral("55"),
                          Json{{"info", {{"name", core::ss(HOSTILE)}}}, {"episodes", Json::object()}});
        server_->set_short_epg(QStringLiteral("5"), {{HOSTILE, HOSTILE, 1746093600, 1746097200}});
        w_ = std::make_unique<MainWindow>();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        w_->xtream().load_xtream_account(QStringLiteral("TV"), server_->username(), server_->password(),
                                         server_->base_url() + QStringLiteral("/"));

        doors_[QStringLiteral("Xtream movie page title")] = [this] { return detail_page(false); };
        doors_[QStringLiteral("Xtream series page title")] = [this] { return detail_page(true); };
        doors_[QStringLiteral("Xtream movie page details")] = [this] {
            detail_page(false);
            return w_->ui().detailSummary->toPlainText();
        };
        doors_[QStringLiteral("multi-view cell overlay")] = [this] { return multiview_cell(false); };
        doors_[QStringLiteral("multi-view cell badge")] = [this] { return multiview_cell(true); };
        // Said to return a QString: a deduced return type would be the lazy
        // concatenation, reading the row's texts after they are gone.
        doors_[QStringLiteral("sidebar now-playing row")] = []() -> QString {
            epg::SidebarEpgWidget row;
            row.channelLabel->setText(HOSTILE);
            row.eventLabel->setText(HOSTILE);
            return read(row.channelLabel) + u'|' + read(row.eventLabel);
        };
        doors_[QStringLiteral("guide side panel title")] = [this] {
            w_->ui().epgTitle->setText(HOSTILE);
            return read(w_->ui().epgTitle);
        };
        doors_[QStringLiteral("guide side panel short-guide title")] = [this] { return short_guide_row(0); };
        doors_[QStringLiteral("guide side panel short-guide description")] = [this] { return short_guide_row(1); };
        doors_[QStringLiteral("TV guide cell tooltip")] = [] {
            const epg::EpgProgramme p{0, 1800, HOSTILE.toStdString(), HOSTILE.toStdString()};
            return read_tooltip(tvguide::cell_tooltip(p));
        };
        doors_[QStringLiteral("TV guide footer")] = [] {
            const epg::EpgProgramme p{0, 1800, HOSTILE.toStdString(), HOSTILE.toStdString()};
            // The footer label shows rich text: our bold around the escaped names.
            return read_as(tvguide::footer_html(HOSTILE, HOSTILE, p), Qt::RichText);
        };
        doors_[QStringLiteral("TV guide programme details box")] = [] {
            const epg::EpgProgramme p{0, 1800, HOSTILE.toStdString(), HOSTILE.toStdString()};
            const auto box = core::message_box(QMessageBox::Information, nullptr, {},
                                               tvguide::details_html(HOSTILE, p, HOSTILE, HOSTILE), QMessageBox::Ok,
                                               Qt::RichText);
            return read_as(box->text(), box->textFormat());
        };
        doors_[QStringLiteral("account info box")] = [] {
            const Json reply{{"user_info", {{"username", core::ss(HOSTILE)}, {"message", core::ss(HOSTILE)}}},
                             {"server_info", {{"url", core::ss(HOSTILE)}}}};
            const QString html = manager::account_info_lines(xtream::read_account_info(reply), HOSTILE, HOSTILE, {}).join(QStringLiteral("<br>"));
            const auto box = core::message_box(QMessageBox::Information, nullptr, {}, html, QMessageBox::Ok, Qt::RichText);
            return read_as(box->text(), box->textFormat());
        };
        doors_[QStringLiteral("stream information")] = [] {
            streaminfo::ReportContext c;
            c.has_player = true;
            c.current_url = QStringLiteral("http://h/1.ts");
            const QVariantList tracks{QVariantMap{{"type", "audio"}, {"id", 1}, {"title", HOSTILE}, {"selected", true}}};
            c.mpv_prop = [tracks](const QString& name, const QVariant& fallback) -> QVariant {
                return name == u"track-list" ? QVariant(tracks) : fallback;
            };
            c.track_ids = [] { return std::optional(std::array<QVariant, 3>{QVariant(), QVariant(1), QVariant()}); };
            c.track_label = [](const QString&, const QVariant&) { return QStringLiteral("Track"); };
            return read_as(streaminfo::build_html(c), Qt::RichText);
        };
        doors_[QStringLiteral("message boxes with names")] = [] {
            const auto box = core::message_box(QMessageBox::Question, nullptr, {},
                                               QStringLiteral("Remove account '") + HOSTILE + u'\'',
                                               QMessageBox::Yes | QMessageBox::No);
            return read_as(box->text(), box->textFormat());
        };
        doors_[QStringLiteral("sidebar and Xtream row tooltips")] = [] { return read_tooltip(core::plain_tooltip(HOSTILE)); };
        doors_[QStringLiteral("playlist header error tooltip")] = [this] {
            w_->playlists()._show_playlist_header_message(QStringLiteral("Failed"), 60000, HOSTILE);
            return read_tooltip(w_->ui().playlistAgeLabel->toolTip());
        };
        doors_[QStringLiteral("loading overlay")] = [this] {
            w_->pip().show_loading_overlay(HOSTILE);
            const QString shown = read(w_->ui().loadingLabel);
            w_->pip().hide_loading_overlay();
            return shown;
        };
    }
    void init() { prompts_ = std::make_unique<support::PromptRecorder>(); }
    void cleanup() { prompts_.reset(); }
    void cleanupTestCase() {
        w_.reset();
        server_.reset();
        home_.reset();
    }

    void outside_text_reads_as_written_data() {
        QTest::addColumn<QString>("door");
        for (const auto& [door, _] : doors_) QTest::newRow(qPrintable(door)) << door;
    }
    void outside_text_reads_as_written() {
        QFETCH(QString, door);
        const QString shown = doors_.at(door)();
        QVERIFY2(shown.contains(HOSTILE), qPrintable(shown));
    }
};

QTEST_MAIN(TestOutsideText)
#include "test_outside_text.moc"
