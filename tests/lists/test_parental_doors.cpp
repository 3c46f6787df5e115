// Every door that lists or plays a channel keeps a channel of a protected
// category closed until the PIN is typed, in the real window under Xvfb, after
// a restart on a system whose credential store cannot be used: the sidebar
// and its search, favourites, recent streams (view, View menu, video menu),
// watch later, the multi-view picker, a restored multi-view, the TV guide
// window and the last channel replayed at start.
#include "window/main_window.h"
#include "config/config_store.h"
#include "config/secret_store.h"
#include "lists/entries.h"
#include "lists/lists.h"
#include "config/parental_pin.h"
#include "menus/menus.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/multiview.h"
#include "multiview/multiview_widget.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/search_index.h"
#include "sidebar/rows.h"
#include "sidebar/sidebar.h"
#include "tvguide/tv_guide_window.h"
#include "xtream/xtream.h"
#include "area/ui.h"

#include "player/video_options.h"

#include "support/list_rows.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"
#include "support/xmltv_gen.h"
#include "support/xtream_server.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

Q_DECLARE_METATYPE(Json)

namespace {

using support::find_row;
using support::texts;

const QString ADULT_URL = QStringLiteral("http://127.0.0.1:9/adult.ts");
const QString NEWS_URL = QStringLiteral("http://127.0.0.1:9/news.ts");
const QString PIN_TITLE = QStringLiteral("Parental PIN Required");

QStringList texts(const QMenu* menu) {
    QStringList out;
    for (const QAction* a : menu->actions()) out << a->text();
    return out;
}

bool mentions_adult(const QStringList& shown) {
    for (const QString& text : shown)
        if (text.contains(QStringLiteral("Adult Movie")) || text.contains(QStringLiteral("Adult Film")) ||
            text.contains(QStringLiteral("Adult Extra")) || text.contains(QStringLiteral("Adult ("))) return true;
    return false;
}

}  // namespace

class TestParentalDoors : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::XtreamServer> xtream_;
    std::shared_ptr<config::MemorySecretStore> secrets_;
    std::unique_ptr<MainWindow> w_;
    std::unique_ptr<support::PromptRecorder> prompts_;
    bool type_pin_ = false;  // whether the PIN dialog gets the right PIN or is cancelled
    // The credential store no longer holds the PIN: the settings object has
    // none once the door is reached, as after a start without the item.
    bool pin_gone_ = false;
    Json pin_;                 // the PIN in force at the restart, put back before each test
    QStringList pin_dialog_said_;  // what each PIN dialog says under its field, as it opens
    std::function<void(QDialog&)> on_other_dialog_;  // what a door does in a dialog other than the PIN's

    int pin_asks() const {
        int n = 0;
        for (const auto& call : prompts_->calls) n += call.kind == u"dialog" && call.title == PIN_TITLE;
        return n;
    }
    bool played(const QString& url) const {
        const auto& recent = w_->lists().recent_channels();
        return !recent.empty() && recent[0].channel.url == url;
    }
    void click(QListWidgetItem* row) {
        QVERIFY(row);
        w_->ui().sidebar->scrollToItem(row);
        QTest::mouseClick(w_->ui().sidebar->viewport(), Qt::LeftButton, {}, w_->ui().sidebar->visualItemRect(row).center());
    }
    bool played_name(const QString& name) const {
        const auto& recent = w_->lists().recent_channels();
        return !recent.empty() && recent[0].channel.name == name;
    }
    // Start-up with an older settings file: the playlist is not loaded yet
    // and no list remembers the channel's category.
    void forget_categories() {
        w_->playlists()._set_channels({});
        w_->lists().favorites_.clear();
        w_->lists().recent_channels_.clear();
    }
    static QStringList guide_rows(const tvguide::TVGuideWindow& guide) {
        QStringList names;
        for (const auto& row : guide._channels) names << row.name;
        return names;
    }
    // The TV guide window showing the source `key`, once its grid lists `row`.
    tvguide::TVGuideWindow* show_guide_source(const QString& key, const QString& row) {
        if (key.startsWith(u"playlist::")) {
            // The open playlist, its channels known to the guide.
            w_->playlists()._set_channels({m3u::Channel(QStringLiteral("News One"), NEWS_URL, QStringLiteral("News"),
                                                        {}, QStringLiteral("news.x")),
                                           m3u::Channel(QStringLiteral("Adult Movie"), ADULT_URL,
                                                        QStringLiteral("Adult"), {}, QStringLiteral("adult.x"))});
            w_->playlists().current_playlist_name_ = key.mid(10);
        }
        w_->menus()._show_global_tv_guide();
        tvguide::TVGuideWindow* guide = w_->menus().tv_guide_dialog();
        [&] { QVERIFY(guide); }();
        if (guide == nullptr) return nullptr;
        guide->_load_playlist_selector();
        [&] { QTRY_VERIFY(guide->source_combo->findData(key) >= 0); }();
        guide->source_combo->setCurrentIndex(guide->source_combo->findData(key));
        const std::optional<core::SourceKey> source = core::SourceKey::parse(key);
        if (guide->_current_key == source) guide->_load_epg_data(*source);
        [&] {
            QTRY_VERIFY_WITH_TIMEOUT(guide->_current_key == source && !guide->_pending_day &&
                                         guide_rows(*guide).contains(row), 30000);
        }();
        return QTest::currentTestFailed() ? nullptr : guide;
    }
    // The sidebar shows the protected category, opened with the PIN.
    void open_adult_in_sidebar() {
        w_->lists().unlocked_category_ = QStringLiteral("Adult");
        w_->sidebar().show_channels_for(QStringLiteral("Adult"));
    }
    // The user opens the protected category with the PIN, in the open
    // playlist or in the Xtream account's live categories, and goes Back.
    void open_and_go_back(bool xtream) {
        const bool typed = std::exchange(type_pin_, true);
        QListWidget* list = w_->ui().sidebar;
        if (xtream) {
            xtream_->set_streams(QStringLiteral("get_live_streams"), QStringLiteral("5"),
                                 Json::array({Json{{"stream_id", 51}, {"name", "Adult Movie"}, {"category_id", "5"},
                                                   {"epg_channel_id", "adult.x"}}}));
            w_->xtream().load_xtream_account(QStringLiteral("Acc"), xtream_->username(), xtream_->password(),
                                             xtream_->base_url());
            QTRY_VERIFY_WITH_TIMEOUT(find_row(list, QStringLiteral("LIVE TV")), 20000);
            click(find_row(list, QStringLiteral("LIVE TV")));
        }
        QTRY_VERIFY_WITH_TIMEOUT(find_row(list, QStringLiteral("\U0001F512 Adult")), 20000);
        click(find_row(list, QStringLiteral("\U0001F512 Adult")));
        // A row with a guide line draws its name itself.
        const auto lists_adult = [list] {
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->data(sidebar::ROLE_NAME).toString() == u"Adult Movie") return true;
            return false;
        };
        QTRY_VERIFY_WITH_TIMEOUT(lists_adult(), 20000);
        core::ChannelRef adult = core::ChannelRef::address(ADULT_URL);
        adult.category = QStringLiteral("Adult");
        QVERIFY(w_->lists().may_list(adult));  // open while the sidebar shows it
        w_->lists().on_back_clicked();
        QTRY_VERIFY(find_row(list, QStringLiteral("\U0001F512 Adult")));
        type_pin_ = typed;
        prompts_->calls.clear();
    }
    void leave_multiview() {
        if (w_->multiview().multiview_active()) w_->multiview()._exit_multiview(false, false);
        QTRY_VERIFY(!w_->multiview().multiview_active());
    }

    // What one door lets through: whether the locked channel was listed and
    // whether it was played. Listing doors never ask; playing doors ask once.
    struct Outcome {
        bool listed = false;
        bool played = false;
    };
    Outcome run_door(const QString& given) {
        Outcome out;
        QString door = given;
        for (const bool xtream : {false, true}) {
            const QString prefix = xtream ? QStringLiteral("after Back, Xtream category: ")
                                          : QStringLiteral("after Back, playlist category: ");
            if (!door.startsWith(prefix)) continue;
            open_and_go_back(xtream);
            if (QTest::currentTestFailed()) return out;
            door = door.mid(prefix.size());
        }
        if (pin_gone_) {
            // As a start finds it when the store has no item: no PIN in the
            // settings object, the protected names still there.
            w_->settings()._update_config_value("parentalPin", Json(""));
            pin_dialog_said_.clear();
        }
        if (door == u"sidebar category") {
            w_->sidebar().show_categories();
            click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Adult")));
            out.listed = mentions_adult(texts(w_->ui().sidebar));
            if (out.listed) {
                click(find_row(w_->ui().sidebar, QStringLiteral("Adult Movie")));
                out.played = played(ADULT_URL);
            }
        } else if (door == u"sidebar search") {
            w_->sidebar().show_categories();
            QTest::keyClicks(w_->ui().searchEdit, QStringLiteral("o"));
            [&] { QTRY_VERIFY(texts(w_->ui().sidebar).join(u'|').contains(QStringLiteral("News One"))); }();
            out.listed = mentions_adult(texts(w_->ui().sidebar));
        } else if (door == u"favourites") {
            w_->lists().show_favorites();
            out.listed = mentions_adult(texts(w_->ui().sidebar));
            [&] { QVERIFY(find_row(w_->ui().sidebar, QStringLiteral("News One (News)"))); }();
        } else if (door == u"recent") {
            w_->lists().show_recent_channels();
            const QStringList view = texts(w_->ui().sidebar);
            w_->lists().update_recent_menu();
            const QStringList menu = texts(w_->ui().recentMenu);
            std::unique_ptr<QMenu> video_menu(new QMenu);
            const QStringList video = texts(w_->menus()._build_recent_streams_menu(video_menu.get()));
            out.listed = mentions_adult(view) || mentions_adult(menu) || mentions_adult(video);
            [&] {
                QVERIFY(view.join(u'|').contains(QStringLiteral("News One")));
                QVERIFY(menu.join(u'|').contains(QStringLiteral("News One")));
                QVERIFY(video.join(u'|').contains(QStringLiteral("News One")));
            }();
        } else if (door == u"watch later") {
            w_->lists().show_watch_later();
            out.listed = mentions_adult(texts(w_->ui().sidebar));
            [&] { QVERIFY(texts(w_->ui().sidebar).join(u'|').contains(QStringLiteral("Evening Film"))); }();
        } else if (door == u"multi-view picker" && w_->xtream().xtream_mode()) {
            // An account's picker lists a category's channels once it is
            // chosen: the protected one asks, whatever the sidebar did before.
            multiview::ChannelPickerDialog picker(*w_, w_.get());
            const int account = picker.source_combo->findText(QStringLiteral("Xtream API: Acc"));
            [&] { QVERIFY(account >= 0); }();
            if (account < 0) return out;
            picker.source_combo->setCurrentIndex(account);
            picker._on_source_changed(account);
            [&] {
                QTRY_VERIFY_WITH_TIMEOUT(!picker._loading && picker.category_combo->findText(QStringLiteral("Adult")) > 0,
                                         20000);
            }();
            if (QTest::currentTestFailed()) return out;
            picker.category_combo->setCurrentIndex(picker.category_combo->findText(QStringLiteral("Adult")));
            const auto shown = [&] {
                QStringList names;
                for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) names << picker.tree->topLevelItem(i)->text(0);
                return names;
            };
            if (picker.category_combo->currentIndex() > 0)
                [&] { QTRY_VERIFY_WITH_TIMEOUT(!picker._loading && !shown().isEmpty(), 20000); }();
            out.listed = out.played = mentions_adult(shown());
        } else if (door == u"multi-view picker") {
            multiview::ChannelPickerDialog picker(*w_, w_.get());
            picker.source_combo->setCurrentIndex(0);
            picker._on_source_changed(0);
            QStringList shown;
            for (int i = 0; i < picker.tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem* group = picker.tree->topLevelItem(i);
                shown << group->text(0);
                for (int c = 0; c < group->childCount(); ++c) shown << group->child(c)->text(0);
            }
            out.listed = mentions_adult(shown);
            [&] { QVERIFY(shown.contains(QStringLiteral("News One"))); }();
        } else if (door == u"TV guide") {
            w_->menus()._show_global_tv_guide();
            tvguide::TVGuideWindow* guide = w_->menus().tv_guide_dialog();
            [&] { QVERIFY(guide); }();
            if (guide == nullptr) return out;
            const double now = double(QDateTime::currentSecsSinceEpoch());
            const epg::ProgrammeList shows{epg::EpgProgramme{now - 600, now + 600, "Show", ""}};
            tvguide::GuideDay day;
            core::ChannelRef adult = core::ChannelRef::address(ADULT_URL, QStringLiteral("Adult Movie"));
            adult.category = QStringLiteral("Adult");
            core::ChannelRef news = core::ChannelRef::address(NEWS_URL, QStringLiteral("News One"));
            news.category = QStringLiteral("News");
            day.rows = {tvguide::GuideChannelRow{QStringLiteral("adult"), QStringLiteral("Adult Movie"), QString(), adult},
                        tvguide::GuideChannelRow{QStringLiteral("news"), QStringLiteral("News One"), QString(), news}};
            const auto listing = std::make_shared<const epg::ProgrammeList>(shows);
            day.sources = {listing, listing};
            day.day_start = now - 3600;
            guide->_hand_over(day);
            for (const auto& row : guide->_channels) out.listed |= row.name == u"Adult Movie";
            [&] { QCOMPARE(guide->_channels.size(), size_t(1)); }();
            // A grid built while the category was open still asks when played.
            guide->_channels = day.rows;
            guide->_program_sources = day.sources;
            guide->_programs.assign(day.rows.size(), nullptr);
            guide->_on_channel_double_clicked(0, 0);
            out.played = played(ADULT_URL);
            guide->hide();
        } else if (door == u"TV guide, playlist source" || door == u"TV guide, Xtream source") {
            // Both sources show the one guide file, rendered by the window.
            const bool xtream = door.endsWith(u"Xtream source");
            const QString key = xtream ? QStringLiteral("xtream::Acc") : QStringLiteral("playlist::Home");
            tvguide::TVGuideWindow* guide = show_guide_source(key, xtream ? QStringLiteral("News Live") : QStringLiteral("News One"));
            if (guide == nullptr) return out;
            const auto shown = [&] { return guide_rows(*guide); };
            const auto wait_for_rows = [&](const QString& row) {
                [&] {
                    QTRY_VERIFY_WITH_TIMEOUT(guide->_current_key == core::SourceKey::parse(key) && !guide->_pending_day &&
                                                 shown().contains(row), 30000);
                }();
            };
            out.listed = mentions_adult(shown());
            // A grid built while the category was open still asks when played.
            open_adult_in_sidebar();
            guide->_load_epg_data(*core::SourceKey::parse(key));
            wait_for_rows(QStringLiteral("Adult Movie"));
            w_->lists().on_back_clicked();
            if (QTest::currentTestFailed()) return out;
            guide->_on_channel_double_clicked(int(shown().indexOf(QStringLiteral("Adult Movie"))), 0);
            out.played = played_name(QStringLiteral("Adult Movie"));
            guide->hide();
        } else if (door == u"last channel at start, older settings") {
            forget_categories();
            w_->settings().config["lastChannel"] = Json{{"name", "Adult Movie"}, {"url", core::ss(ADULT_URL)}};
            w_->settings().startup_action = QStringLiteral("lastChannel");
            w_->settings()._run_startup_action();
            out.played = played(ADULT_URL);
        } else if (door == u"recent entry without a category") {
            forget_categories();
            w_->lists().recent_channels_ =
                lists::read_recent_entries(Json::array({Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}}}), 10);
            w_->lists().update_recent_menu();
            QAction* entry = nullptr;
            for (QAction* a : w_->ui().recentMenu->actions())
                if (a->text().startsWith(QStringLiteral("Adult Movie"))) entry = a;
            [&] { QVERIFY(entry); }();
            if (entry == nullptr) return out;
            w_->lists().recent_channels_.clear();  // played again: the entry returns on top
            entry->trigger();
            out.played = played(ADULT_URL);
        } else if (door == u"recent view, entry without a category") {
            // Listed (nothing says it is locked), but played only with the PIN.
            forget_categories();
            w_->lists().recent_channels_ = lists::read_recent_entries(
                Json::array({Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"category", "News"}},
                             Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}}}), 10);
            w_->lists().show_recent_channels();
            QListWidgetItem* row = find_row(w_->ui().sidebar, QStringLiteral("Adult Movie"));
            [&] { QVERIFY(row); }();
            if (row == nullptr) return out;
            click(row);
            out.played = played(ADULT_URL);
        } else if (door == u"restored multi-view, older settings") {
            forget_categories();
            const Json state{{"layout_id", "1x2_horizontal"},
                             {"active_cell", 0},
                             {"streams", Json::array({Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}},
                                                      Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}}})}};
            w_->multiview()._restore_multiview_state(*multiview::read_saved_grid(state));
            multiview::MultiViewWidget* grid = w_->multiview().multiview_widget();
            [&] { QVERIFY(grid); }();
            if (grid == nullptr) return out;
            for (const auto& stream : grid->get_all_streams()) out.played |= stream.url == ADULT_URL;
            leave_multiview();
        } else if (door == u"restored multi-view") {
            const Json state{{"layout_id", "1x2_horizontal"},
                             {"active_cell", 0},
                             {"streams", Json::array({Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"},
                                                           {"logo", ""}, {"category", "Adult"}},
                                                      Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"logo", ""}}})}};
            w_->multiview()._restore_multiview_state(*multiview::read_saved_grid(state));
            multiview::MultiViewWidget* grid = w_->multiview().multiview_widget();
            [&] { QVERIFY(grid); }();
            if (grid == nullptr) return out;
            for (const auto& stream : grid->get_all_streams()) {
                out.played |= stream.url == ADULT_URL;
                out.listed |= stream.url == ADULT_URL;
            }
            bool news = false;
            for (const auto& stream : grid->get_all_streams()) news |= stream.url == NEWS_URL;
            [&] { QVERIFY(news); }();
            leave_multiview();
        } else if (door == u"multi-view picker, into a cell") {
            // The category is open in the sidebar (the PIN was typed), so the
            // picker lists the channel; the cell it goes into keeps its
            // category, and the grid restored later, when nothing else knows
            // it, keeps it locked.
            open_adult_in_sidebar();
            w_->multiview()._enter_multiview_with_config(*multiview::MULTIVIEW_LAYOUTS.find(QStringLiteral("2x2")));
            on_other_dialog_ = [](QDialog& dialog) {
                auto* picker = qobject_cast<multiview::ChannelPickerDialog*>(&dialog);
                QVERIFY(picker);
                // The open playlist, the first source, loads as the dialog opens.
                QTRY_VERIFY(picker->tree->topLevelItemCount() > 0);
                QTreeWidgetItem* found = nullptr;
                for (int i = 0; i < picker->tree->topLevelItemCount(); ++i)
                    for (int c = 0; c < picker->tree->topLevelItem(i)->childCount(); ++c)
                        if (picker->tree->topLevelItem(i)->child(c)->text(0) == u"Adult Movie")
                            found = picker->tree->topLevelItem(i)->child(c);
                QVERIFY(found);
                picker->_on_item_double_clicked(found, 0);
            };
            w_->multiview()._pick_channel_for_cell(1);
            on_other_dialog_ = nullptr;
            multiview::MultiViewWidget* grid = w_->multiview().multiview_widget();
            [&] {
                QVERIFY(grid);
                QCOMPARE(grid->cells[1]->channel.url, ADULT_URL);
                QCOMPARE(grid->cells[1]->channel.category, std::optional<QString>(QStringLiteral("Adult")));
            }();
            if (QTest::currentTestFailed()) return out;
            w_->multiview()._save_multiview_state();
            leave_multiview();
            w_->lists().on_back_clicked();
            forget_categories();
            w_->multiview()._restore_multiview_state(*multiview::read_saved_grid(w_->settings().config["lastMultiView"]));
            grid = w_->multiview().multiview_widget();
            [&] { QVERIFY(grid); }();
            if (grid == nullptr) return out;
            for (const auto& stream : grid->get_all_streams()) out.played |= stream.url == ADULT_URL;
            leave_multiview();
        } else if (door == u"channel stepping, entry without a category") {
            // A step through the recent view lands on a remembered channel
            // nothing knows the category of: it asks, as a click on it does.
            forget_categories();
            w_->lists().recent_channels_ = lists::read_recent_entries(
                Json::array({Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"category", "News"}},
                             Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}}}), 10);
            w_->lists().show_recent_channels();
            QListWidgetItem* news = find_row(w_->ui().sidebar, QStringLiteral("News One (Last played)"));
            QListWidgetItem* adult = find_row(w_->ui().sidebar, QStringLiteral("Adult Movie"));
            [&] { QVERIFY(news && adult && w_->ui().sidebar->row(adult) == w_->ui().sidebar->row(news) + 1); }();
            if (QTest::currentTestFailed()) return out;
            w_->playback().set_current_channel_index(w_->ui().sidebar->row(news));
            w_->playback().play_next_channel();
            out.played = played(ADULT_URL);
            // A refused step stays where it was.
            if (!out.played) [&] { QCOMPARE(w_->playback().current_channel_index(), w_->ui().sidebar->row(news)); }();
        } else if (door == u"last channel at start") {
            w_->settings().config["lastChannel"] = Json{{"name", "Adult Movie"}, {"url", core::ss(ADULT_URL)}};
            w_->settings().startup_action = QStringLiteral("lastChannel");
            w_->settings()._run_startup_action();
            out.played = played(ADULT_URL);
        } else {
            qFatal("unknown door");
        }
        return out;
    }

    // Every door, and whether it plays (and so asks for the PIN once); a
    // door that only lists never asks.
    static void door_rows() {
        QTest::addColumn<QString>("door");
        QTest::addColumn<bool>("plays");  // the door plays (and so asks); else it only lists
        for (const char* door : {"sidebar search", "favourites", "recent", "watch later", "multi-view picker"})
            QTest::newRow(door) << QString::fromLatin1(door) << false;
        for (const char* door : {"sidebar category", "TV guide", "TV guide, playlist source", "TV guide, Xtream source",
                                 "restored multi-view", "restored multi-view, older settings", "last channel at start",
                                 "last channel at start, older settings", "recent entry without a category",
                                 "recent view, entry without a category", "multi-view picker, into a cell",
                                 "channel stepping, entry without a category"})
            QTest::newRow(door) << QString::fromLatin1(door) << true;
        // Back out of the category opened with the PIN locks it again for
        // every other door, whichever source it belongs to.
        for (const char* source : {"playlist", "Xtream"}) {
            const QString prefix = QStringLiteral("after Back, %1 category: ").arg(QLatin1String(source));
            QTest::newRow(qPrintable(prefix + QStringLiteral("recent"))) << prefix + QStringLiteral("recent") << false;
            // An account's picker asks for the PIN when its category is chosen.
            QTest::newRow(qPrintable(prefix + QStringLiteral("multi-view picker")))
                << prefix + QStringLiteral("multi-view picker") << (QLatin1String(source) == u"Xtream");
            for (const char* door : {"TV guide, playlist source", "TV guide, Xtream source"})
                QTest::newRow(qPrintable(prefix + QLatin1String(door))) << prefix + QLatin1String(door) << true;
        }
    }

private Q_SLOTS:
    void initTestCase() {
        support::quiet_players();
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("rec")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("shots")));
        // No Secret Service on this system: the store answers every call with an error.
        secrets_ = std::make_shared<config::MemorySecretStore>();
        secrets_->set_available(false);
        MainWindow::use_secret_store(secrets_);
        prompts_ = std::make_unique<support::PromptRecorder>();

        // The first start sets the PIN and protects a category.
        QString config_path;
        {
            MainWindow first;
            config_path = first.settings().config_path;
            first.settings()._update_config_value("protectedCategories", Json::array({"Adult"}));
            first.settings()._update_config_value("parentalPin", core::js(*lists::protect_pin(QStringLiteral("1234"))));
            first.settings()._flush_config_now();
        }
        const QByteArray file = support::read_file(config_path);
        QVERIFY2(file.contains("$argon2id$") && !file.contains("1234\""), file.constData());

        // The restart: the PIN is still in force.
        w_ = std::make_unique<MainWindow>();
        w_->resize(1200, 700);
        w_->show();
        QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
        QCOMPARE(lists::check_pin(QStringLiteral("1234"), core::to_qstring(w_->settings().config["parentalPin"])),
                 lists::PinMatch::Match);
        pin_ = w_->settings().config["parentalPin"];
        QCOMPARE(w_->settings().config["protectedCategories"], Json::array({"Adult"}));

        // An Xtream account whose "Adult" live category holds a channel of
        // its guide.
        xtream_ = std::make_unique<support::XtreamServer>();
        xtream_->set_answer(QStringLiteral("get_live_categories"),
                            Json::array({Json{{"category_id", "1"}, {"category_name", "News"}},
                                         Json{{"category_id", "5"}, {"category_name", "Adult"}}}));
        xtream_->set_answer(QStringLiteral("get_live_streams"),
                            Json::array({Json{{"stream_id", 51}, {"name", "Adult Movie"}, {"category_id", "5"},
                                              {"epg_channel_id", "adult.x"}},
                                         Json{{"stream_id", 11}, {"name", "News Live"}, {"category_id", "1"},
                                              {"epg_channel_id", "news.x"}}}));
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        QByteArray guide = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
        // The third is a guide channel of the protected category that no
        // stream of the account's whole list names (it lists it under the
        // category alone): a guide-only row.
        for (const auto& [id, name] : {std::pair{"adult.x", "adult.x"}, std::pair{"news.x", "news.x"},
                                       std::pair{"adult.extra", "Adult Extra"}}) {
            guide += QByteArray("<channel id=\"") + id + "\"><display-name>" + name + "</display-name></channel>\n";
            guide += "<programme start=\"" + support::xmltv_stamp(now - 3600) + "\" stop=\"" +
                     support::xmltv_stamp(now + 3600) + "\" channel=\"" + id + "\"><title>Show</title></programme>\n";
        }
        guide += "</tv>\n";
        const QString guide_path = home_->file(QStringLiteral("xtream-guide.xml"));
        QFile file_out(guide_path);
        QVERIFY(file_out.open(QIODevice::WriteOnly));
        file_out.write(guide);
        file_out.close();
        w_->settings()._update_config_value("epgReloadPolicy", Json("manual"));
        // The open playlist is saved with the same guide.
        w_->settings()._update_config_value(
            "savedPlaylists", Json{{"Home", {{"mode", "url"}, {"value", "http://127.0.0.1:9/home.m3u"}, {"epg_url", ""},
                                             {"epg_auto", false}, {"epg_path", core::ss(guide_path)}}}});
        w_->settings()._update_config_value(
            "xtreamAccounts", Json::array({Json{{"name", "Acc"}, {"server", core::ss(xtream_->base_url())},
                                                {"username", core::ss(xtream_->username())},
                                                {"password", core::ss(xtream_->password())}, {"epg_url", ""},
                                                {"epg_auto", false}, {"epg_path", core::ss(guide_path)}}}));
    }

    void init() {
        prompts_ = std::make_unique<support::PromptRecorder>();
        if (w_->settings().config["parentalPin"] != pin_) w_->settings()._update_config_value("parentalPin", pin_);
        pin_dialog_said_.clear();
        prompts_->on_dialog = [this](QDialog& dialog) {
            if (dialog.windowTitle() != PIN_TITLE) {
                if (on_other_dialog_) on_other_dialog_(dialog);
                return;
            }
            pin_dialog_said_ << dialog.findChild<QLabel*>(QStringLiteral("parentalPinError"))->text();
            if (!type_pin_) return;  // cancelled
            dialog.findChild<QLineEdit*>(QStringLiteral("parentalPinField"))->setText(QStringLiteral("1234"));
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        leave_multiview();
        // A door that opened the account leaves the open playlist as it was.
        if (w_->xtream().xtream_mode()) {
            const QList<m3u::Channel> none;
            w_->playlists()._load_playlist_data(QString(), QStringLiteral("http://127.0.0.1:9/home.m3u"), QString(), &none);
            QTRY_VERIFY(!w_->xtream().xtream_mode());
        }
        w_->lists().unlocked_category_.reset();
        // Nothing plays: what a door shows must come from the door itself,
        // not from a channel an earlier door played with the PIN.
        w_->playback()._stop_playback();
        w_->ui().searchEdit->clear();
        w_->sidebar()._search_debounce_timer->stop();
        w_->sidebar().current_category_.reset();
        w_->sidebar()._search_before_category.reset();
        w_->sidebar().previous_view_state.reset();
        w_->playlists()._set_channels({m3u::Channel(QStringLiteral("News One"), NEWS_URL, QStringLiteral("News")),
                                       m3u::Channel(QStringLiteral("Adult Movie"), ADULT_URL, QStringLiteral("Adult"))});
        w_->playlists().current_playlist_name_ = QString();
        w_->sidebar().show_categories();
        QTRY_VERIFY(w_->sidebar()._search_index().ready_for(w_->playlists().channels_) != nullptr);
        // Remembered while the category was open.
        w_->lists().favorites_ = lists::read_favorites(Json::array({Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}, {"category", "Adult"}},
                                              Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"category", "News"}}}));
        w_->lists().recent_channels_ = lists::read_recent_entries(Json::array({Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}, {"category", "Adult"}},
                                                    Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}}}), 10);
        w_->lists().watch_later_ = lists::read_watch_later(Json::array({Json{{"key", "movie:7"}, {"type", "movie"}, {"id", "7"}, {"name", "Adult Film"}, {"category", "Adult"}},
                                                Json{{"key", "movie:8"}, {"type", "movie"}, {"id", "8"}, {"name", "Evening Film"}}}));
        // Nothing played yet: the newest recent entry is not the locked one.
        w_->lists().add_recent_channel(core::ChannelRef::address(NEWS_URL, QStringLiteral("News One")));
    }
    void cleanup() {
        type_pin_ = false;
        pin_gone_ = false;
        on_other_dialog_ = nullptr;
        prompts_.reset();
    }
    void cleanupTestCase() {
        w_.reset();
        xtream_.reset();
        home_.reset();
        MainWindow::use_secret_store(nullptr);
    }

    void no_door_opens_a_locked_channel_without_the_pin_data() { door_rows(); }
    void no_door_opens_a_locked_channel_without_the_pin() {
        QFETCH(QString, door);
        QFETCH(bool, plays);
        const Outcome refused = run_door(door);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(!refused.listed, "listed without the PIN");
        QVERIFY2(!refused.played, "played without the PIN");
        QCOMPARE(pin_asks(), plays ? 1 : 0);
        if (!plays) return;

        // With the PIN the same door lets the channel through, asking once.
        init();
        type_pin_ = true;
        const Outcome typed = run_door(door);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(typed.played, "the PIN did not open it");
        QCOMPARE(pin_asks(), 1);
        // What was played is remembered under its category, so the recent
        // list keeps it locked too.
        if (door.startsWith(u"TV guide")) {
            QCOMPARE(w_->lists().recent_channels()[0].channel.category, std::optional(QStringLiteral("Adult")));
            QVERIFY(!w_->lists().may_list(w_->lists().recent_channels()[0].channel));
        }
    }

    // The credential store lost the PIN's item (deleted, or the keyring was
    // reset): the protected category is as locked as before at every door,
    // the PIN dialog says why, and the old PIN typed opens nothing.
    void no_door_opens_a_locked_channel_when_the_pin_is_gone_data() { door_rows(); }
    void no_door_opens_a_locked_channel_when_the_pin_is_gone() {
        QFETCH(QString, door);
        QFETCH(bool, plays);
        pin_gone_ = true;
        type_pin_ = true;
        const Outcome outcome = run_door(door);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(core::to_qstring(core::member(w_->settings().config, "parentalPin")), QString());
        QVERIFY2(!outcome.listed, "listed without the PIN");
        QVERIFY2(!outcome.played, "played without the PIN");
        QCOMPARE(pin_asks(), plays ? 1 : 0);
        for (const QString& said : std::as_const(pin_dialog_said_))
            QVERIFY2(said.contains(QStringLiteral("no longer holds it")), qPrintable(said));
    }

    // A grid restored with the PIN cancelled for its protected cell shows
    // the others; the grid saved afterwards still holds the protected
    // channel where it was, through a change of layout too, until the user
    // puts another channel into that cell.
    void a_restored_grid_keeps_the_cells_it_did_not_open_data() {
        QTest::addColumn<QString>("then");
        QTest::newRow("left at once") << QString();
        QTest::newRow("after a change of layout") << QStringLiteral("2x2");
        QTest::newRow("another channel put into the cell") << QStringLiteral("replace");
    }
    void a_restored_grid_keeps_the_cells_it_did_not_open() {
        QFETCH(QString, then);
        const Json adult{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}, {"logo", ""}, {"category", "Adult"}};
        const Json news{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"logo", ""}, {"category", "News"}};
        const Json state{{"layout_id", "1x2_horizontal"}, {"active_cell", 1}, {"streams", Json::array({adult, news})}};
        w_->settings().config["lastMultiView"] = state;
        w_->multiview()._restore_multiview_state(*multiview::read_saved_grid(state));
        multiview::MultiViewWidget* grid = w_->multiview().multiview_widget();
        QVERIFY(grid);
        QCOMPARE(pin_asks(), 1);
        QCOMPARE(grid->cells[0]->channel.url, QString());
        QCOMPARE(grid->cells[1]->channel.url, NEWS_URL);
        const QString other = QStringLiteral("http://127.0.0.1:9/other.ts");
        if (then == u"2x2") {
            w_->multiview()._switch_multiview_layout(QStringLiteral("2x2"), nullptr);
            grid = w_->multiview().multiview_widget();
            QCOMPARE(grid->get_layout_id(), QStringLiteral("2x2"));
            QCOMPARE(grid->cells[0]->channel.url, QString());
        } else if (then == u"replace") {
            grid->set_active_cell(0);
            w_->multiview().play_in_active_cell(other, QStringLiteral("Other"));
        }
        w_->multiview()._exit_multiview(false, true);
        QTRY_VERIFY(!w_->multiview().multiview_active());
        const Json& saved = w_->settings().config["lastMultiView"];
        QVERIFY2(saved["streams"].is_array() && saved["streams"].size() >= 2, saved.dump().c_str());
        const Json& first = saved["streams"][0];
        if (then == u"replace") {
            QCOMPARE(core::to_qstring(core::member(first, "url")), other);
        } else {
            QCOMPARE(core::to_qstring(core::member(first, "url")), ADULT_URL);
            QCOMPARE(core::to_qstring(core::member(first, "category")), QStringLiteral("Adult"));
        }
        QCOMPARE(core::to_qstring(core::member(saved["streams"][1], "url")), NEWS_URL);
        QCOMPARE(pin_asks(), 1);
    }

    void a_channel_carried_into_multiview_keeps_its_category() {
        // The main view plays a channel of the protected category, opened
        // with the PIN from the sidebar (an address no other test plays).
        const QString late = QStringLiteral("http://127.0.0.1:9/adult-late.ts");
        w_->playlists()._set_channels({m3u::Channel(QStringLiteral("News One"), NEWS_URL, QStringLiteral("News")),
                                       m3u::Channel(QStringLiteral("Adult Late"), late, QStringLiteral("Adult"))});
        w_->sidebar().show_categories();
        type_pin_ = true;
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Adult")));
        click(find_row(w_->ui().sidebar, QStringLiteral("Adult Late")));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), late);
        // The user moves on (another source: the playlist and the lists no
        // longer know the channel); multi-view takes it into its first cell,
        // and the grid saved on leaving keeps it locked.
        w_->sidebar().current_category_.reset();
        forget_categories();
        w_->multiview()._enter_multiview_with_config(*multiview::MULTIVIEW_LAYOUTS.find(QStringLiteral("2x2")));
        QVERIFY(w_->multiview().multiview_active());
        w_->multiview()._save_multiview_state();
        leave_multiview();
        const Json& cell = w_->settings().config["lastMultiView"]["streams"][0];
        QCOMPARE(core::to_qstring(core::member(cell, "url")), late);
        QCOMPARE(core::to_qstring(core::member(cell, "category")), QStringLiteral("Adult"));
        QCOMPARE(pin_asks(), 1);
    }

    void a_channel_carried_into_multiview_goes_back_with_its_category() {
        // Opened with the PIN in the main view, carried into the grid, its
        // cell emptied: leaving the grid plays it again in the main view,
        // filed under its category although nothing else knows it any more.
        const QString back = QStringLiteral("http://127.0.0.1:9/adult-back.ts");
        w_->playlists()._set_channels({m3u::Channel(QStringLiteral("News One"), NEWS_URL, QStringLiteral("News")),
                                       m3u::Channel(QStringLiteral("Adult Back"), back, QStringLiteral("Adult"))});
        w_->sidebar().show_categories();
        type_pin_ = true;
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Adult")));
        click(find_row(w_->ui().sidebar, QStringLiteral("Adult Back")));
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), back);
        w_->sidebar().current_category_.reset();
        forget_categories();
        w_->multiview()._enter_multiview_with_config(*multiview::MULTIVIEW_LAYOUTS.find(QStringLiteral("2x2")));
        QVERIFY(w_->multiview().multiview_active());
        w_->multiview()._remove_cell_stream(0);
        w_->multiview()._exit_multiview(true, false);
        QTRY_COMPARE(w_->ui().videoWidget->current_url.value_or(QString()), back);
        QCOMPARE(w_->lists().recent_channels()[0].channel.url, back);
        QCOMPARE(w_->lists().recent_channels()[0].channel.category, std::optional(QStringLiteral("Adult")));
        QCOMPARE(pin_asks(), 1);
    }

    // The sidebar has the category open (with the PIN), so the guide lists
    // its channels; once the sidebar leaves it, the guide drops them when the
    // user comes back to it.
    void a_guide_listed_while_a_category_was_open_drops_it_when_locked_again_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("open_row");
        QTest::newRow("playlist source") << QStringLiteral("playlist::Home") << QStringLiteral("News One");
        QTest::newRow("Xtream source") << QStringLiteral("xtream::Acc") << QStringLiteral("News Live");
    }
    void a_guide_listed_while_a_category_was_open_drops_it_when_locked_again() {
        QFETCH(QString, key);
        QFETCH(QString, open_row);
        open_adult_in_sidebar();
        tvguide::TVGuideWindow* guide = show_guide_source(key, QStringLiteral("Adult Movie"));
        if (guide == nullptr) return;
        w_->lists().on_back_clicked();
        // Activation goes through the X server: a loaded machine may take a while.
        w_->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(w_->isActiveWindow(), 20000);
        guide->activateWindow();
        QTRY_VERIFY_WITH_TIMEOUT(guide->isActiveWindow(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!guide->_pending_day && guide_rows(*guide).contains(open_row) &&
                                     !guide_rows(*guide).contains(QStringLiteral("Adult Movie")),
                                 30000);
        QCOMPARE(pin_asks(), 0);
        guide->hide();
    }

    // A favourite of an older settings file names no category: it must not
    // count as one known to have none, or a protected channel would be
    // listed and played without the PIN.
    void older_favourites_stay_under_the_pin_data() {
        QTest::addColumn<Json>("stored");
        QTest::addColumn<QString>("row");  // how the view shows it
        QTest::newRow("a record without a category")
            << Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}} << QStringLiteral("Adult Movie");
        QTest::newRow("a plain address") << Json(core::ss(ADULT_URL)) << ADULT_URL;
    }
    void older_favourites_stay_under_the_pin() {
        QFETCH(Json, stored);
        QFETCH(QString, row);
        const Json favourites = Json::array({stored, Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}, {"category", "News"}}});
        // The playlist holding it is open: the gate finds its category and
        // leaves it out; the entry itself stays as it was stored.
        w_->lists().favorites_ = lists::read_favorites(favourites);
        w_->lists().show_favorites();
        QVERIFY(find_row(w_->ui().sidebar, QStringLiteral("News One (News)")));
        QVERIFY(!find_row(w_->ui().sidebar, row));
        QVERIFY(!mentions_adult(texts(w_->ui().sidebar)));
        QCOMPARE(lists::write_favorites(w_->lists().favorites_), lists::write_favorites(lists::read_favorites(favourites)));
        // The playlist is not open and no list knows its category: it is
        // listed, and played only with the PIN.
        forget_categories();
        w_->lists().favorites_ = lists::read_favorites(favourites);
        w_->lists().show_favorites();
        click(find_row(w_->ui().sidebar, row));
        QCOMPARE(pin_asks(), 1);
        QVERIFY(!played(ADULT_URL));
    }

    void older_entries_are_gated_by_the_open_playlist_and_kept_as_stored() {
        // Stored before categories were kept; the playlist holding them is open.
        w_->lists().recent_channels_ = lists::read_recent_entries(Json::array({Json{{"url", core::ss(NEWS_URL)}, {"name", "News One"}},
                                                    Json{{"url", core::ss(ADULT_URL)}, {"name", "Adult Movie"}},
                                                    Json{{"url", "http://127.0.0.1:9/gone.ts"}, {"name", "Gone"}}}), 10);
        w_->lists().show_recent_channels();
        const QStringList view = texts(w_->ui().sidebar);
        QVERIFY(!mentions_adult(view));
        QVERIFY(view.join(u'|').contains(QStringLiteral("News One")));
        QVERIFY(view.contains(QStringLiteral("Gone")));  // nothing knows it: listed, played with the PIN only
        // The gate looked the categories up; the entries stay as stored, so
        // nothing is filed or written that the user did not give.
        w_->lists().update_recent_menu();
        QVERIFY(!mentions_adult(texts(w_->ui().recentMenu)));
        const Json recent = lists::write_recent_entries(w_->lists().recent_channels());
        for (const Json& entry : recent) QVERIFY(!entry.contains("category"));
        QCOMPARE(pin_asks(), 0);
    }

    // A cancelled PIN changes nothing: no account is opened for a watch-later
    // entry, the list stays as it was and no row is left highlighted as if
    // it had opened.
    void a_cancelled_pin_changes_nothing_data() {
        QTest::addColumn<QString>("row");
        QTest::newRow("protected category") << QStringLiteral("\U0001F512 Adult");
        QTest::newRow("watch-later entry of an account, without a category") << QStringLiteral("Late Film (Movie)");
    }
    void a_cancelled_pin_changes_nothing() {
        QFETCH(QString, row);
        const qsizetype logins = xtream_->api_requests().size();
        if (row.startsWith(u"Late Film")) {
            const Json account{{"name", "Acc"}, {"server", core::ss(xtream_->base_url())},
                               {"username", core::ss(xtream_->username())}, {"password", core::ss(xtream_->password())}};
            w_->lists().watch_later_ = lists::read_watch_later(Json::array(
                {Json{{"key", "movie:9"}, {"type", "movie"}, {"id", "9"}, {"stream_id", "9"}, {"name", "Late Film"},
                      {"account", account}}}));
            w_->lists().show_watch_later();
        }
        const QStringList before = texts(w_->ui().sidebar);
        click(find_row(w_->ui().sidebar, row));
        QCOMPARE(pin_asks(), 1);
        QVERIFY(!w_->xtream().xtream_mode());
        QCOMPARE(xtream_->api_requests().size(), logins);
        QCOMPARE(texts(w_->ui().sidebar), before);
        QVERIFY(w_->ui().sidebar->selectedItems().isEmpty());
        QCOMPARE(w_->ui().sidebar->currentRow(), -1);
    }

    void an_open_category_is_the_one_unlocked() {
        // Opened with the PIN, the category's channels are listed by the other
        // doors too; leaving it locks them again.
        type_pin_ = true;
        click(find_row(w_->ui().sidebar, QStringLiteral("\U0001F512 Adult")));
        QTRY_VERIFY(find_row(w_->ui().sidebar, QStringLiteral("Adult Movie")));
        QVERIFY(w_->lists().may_list(core::ChannelRef::address(ADULT_URL)));
        w_->lists().update_recent_menu();
        QVERIFY(texts(w_->ui().recentMenu).join(u'|').contains(QStringLiteral("Adult Movie")));
        w_->lists().on_back_clicked();
        QVERIFY(!w_->lists().may_list(core::ChannelRef::address(ADULT_URL)));
        QVERIFY(w_->lists().may_list(core::ChannelRef::address(NEWS_URL)));
        QCOMPARE(pin_asks(), 1);
    }
};

QTEST_MAIN(TestParentalDoors)
#include "test_parental_doors.moc"
