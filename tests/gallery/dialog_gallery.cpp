// Renders the main window and every dialog it opens, in the light and the
// dark theme, to PNG files: `dialog_gallery OUT_DIR [WIDTHxHEIGHT [LANGUAGE]]`
// (LANGUAGE: a code of the language list, English when left out). A dialog
// is shown as the user sees it, grabbed once painted, and each page of a tab
// widget is grabbed on its own; buttons that open further dialogs (Add, Edit,
// Clear PIN…) are clicked so those are grabbed too. It checks nothing: it is
// for looking at.
#include "window/main_window.h"

#include "app_base/translations.h"

#include "cleanup/cleanup.h"
#include "config/config_store.h"
#include "core/prompt.h"
#include "help/help.h"
#include "epg/guide.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "menus/menus.h"
#include "multiview/multiview.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "preferences/preferences.h"
#include "streaminfo/streaminfo.h"
#include "support/closing_listener.h"
#include "support/temp_home.h"
#include "support/xmltv_gen.h"
#include "support/xtream_server.h"
#include "multiview/channel_picker_dialog.h"
#include "tvguide/tv_guide_window.h"
#include "support/window_without_video.h"
#include "theme/theme.h"
#include "area/ui.h"
#include "area/window_support.h"

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QScrollBar>
#include <QTableWidget>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

const char* const SETTINGS = R"({
  "savedPlaylists": {"News and Sport": {"mode": "url", "value": "http://127.0.0.1:9/list.m3u",
                                        "epg_url": "http://127.0.0.1:9/guide.xml"}},
  "xtreamAccounts": [{"id": "a1", "name": "My Provider", "server": "http://127.0.0.1:9", "username": "me",
                      "password": "secret"}],
  "favorites": [{"url": "http://127.0.0.1:9/1.ts", "name": "One"}],
  "theme": "light"
})";

class Gallery final : public core::Prompter {
public:
    explicit Gallery(QString out) : out_(std::move(out)) { core::set_prompter(this); }
    ~Gallery() override { core::set_prompter(nullptr); }

    QString theme;
    // What to do inside a dialog once it is grabbed, by the dialog's class
    // (its title is in the language chosen).
    QMap<QString, std::function<void(QDialog&)>> inside;

    void grab(QWidget& w, const QString& name) {
        w.show();
        w.raise();
        w.activateWindow();
        (void)QTest::qWaitForWindowExposed(&w, 5000);
        QTest::qWait(150);  // a few frames: delayed layouts and fits settle
        const QString file = QStringLiteral("%1/%2-%3-%4.png").arg(out_, theme).arg(++count_, 2, 10, QLatin1Char('0')).arg(slug(name));
        w.grab().save(file);
        std::printf("%s\n", qPrintable(file));
    }

    void grab_with_tabs(QWidget& w, const QString& name) {
        QTabWidget* tabs = w.findChild<QTabWidget*>();
        if (tabs == nullptr) {
            grab(w, name);
            return;
        }
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            grab(w, name + QLatin1Char(' ') + tabs->tabText(i));
        }
        tabs->setCurrentIndex(0);
    }

    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons, QMessageBox::StandardButton def) override {
        QMessageBox box(QMessageBox::Question, title, text, buttons, parent);
        grab(box, title);
        return def == QMessageBox::NoButton ? QMessageBox::No : def;
    }
    void information(QWidget* parent, const QString& title, const QString& text) override {
        box(QMessageBox::Information, parent, title, text);
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        box(QMessageBox::Warning, parent, title, text);
    }
    void critical(QWidget* parent, const QString& title, const QString& text) override {
        box(QMessageBox::Critical, parent, title, text);
    }
    void information_rich(QWidget* parent, const QString& title, const QString& html) override {
        box(QMessageBox::Information, parent, title, html);
    }
    std::optional<QString> get_text(QWidget*, const QString&, const QString&, QLineEdit::EchoMode, const QString&) override {
        return std::nullopt;
    }
    std::optional<QString> get_item(QWidget*, const QString&, const QString&, const QStringList&, int, bool) override {
        return std::nullopt;
    }
    QAbstractButton* exec_box(QMessageBox& b) override {
        grab(b, b.windowTitle());
        return nullptr;
    }
    int exec_dialog(QDialog& dialog) override {
        grab_with_tabs(dialog, dialog.windowTitle());
        if (const auto it = inside.constFind(QString::fromLatin1(dialog.metaObject()->className())); it != inside.cend()) (*it)(dialog);
        dialog.hide();
        return QDialog::Rejected;
    }

private:
    void box(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text) {
        QMessageBox b(icon, title, text, QMessageBox::Ok, parent);
        grab(b, title);
    }
    static QString slug(QString name) {
        name = name.toLower();
        for (QChar& c : name)
            if (!c.isLetterOrNumber()) c = QLatin1Char('-');
        return name.left(40);
    }

    QString out_;
    int count_ = 0;
};

void click(QDialog& d, const char* name) {
    if (auto* b = d.findChild<QPushButton*>(QLatin1String(name)); b != nullptr && b->isEnabled()) b->click();
}

void select_first(QDialog& d, const char* list) {
    if (auto* l = d.findChild<QListWidget*>(QLatin1String(list)); l != nullptr && l->count() > 0) l->setCurrentRow(0);
}

// A local playlist of `channels` channels with a generated guide of today,
// saved as "Guide", with its index built.
bool add_guide_playlist(MainWindow& w, const QString& folder, int channels) {
    const QString guide_path = folder + QStringLiteral("/guide.xml");
    const QString list_path = folder + QStringLiteral("/list.m3u");
    QFile guide(guide_path);
    if (!guide.open(QIODevice::WriteOnly)) return false;
    support::GuideShape shape;
    shape.channels = channels;
    shape.days = 2;
    shape.first_start = QDateTime::currentDateTime().date().startOfDay().toSecsSinceEpoch();
    support::write_generated_guide(guide, shape);
    guide.close();
    QByteArray text = "#EXTM3U\n";
    for (int c = 0; c < channels; ++c) {
        // One long name, which wraps in a narrow sidebar.
        const QByteArray name = c == 8 ? QByteArray("Channel 8 Regional News, Weather and Traffic for the Northern Coast")
                                       : QByteArray("Channel " + QByteArray::number(c));
        text += "#EXTINF:-1 tvg-id=\"ch" + QByteArray::number(c) + ".example\" group-title=\"Guide\"," + name +
                "\nhttp://127.0.0.1:9/" + QByteArray::number(c) + ".ts\n";
        // A row without a guide among the rows with their lines.
        if (c == 6) text += "#EXTINF:-1 group-title=\"Guide\",Radio without a guide\nhttp://127.0.0.1:9/radio.ts\n";
    }
    support::write_file(list_path, text);
    Json saved = w.settings()._get_config_dict("savedPlaylists");
    saved["Guide"] = Json{{"mode", "file"}, {"value", core::ss(list_path)}, {"epg_url", ""}, {"epg_auto", false},
                          {"epg_path", core::ss(guide_path)}};
    w.settings()._update_config_value("epgReloadPolicy", Json("manual"));
    w.settings()._update_config_value("savedPlaylists", saved);
    const QString key = QStringLiteral("playlist::Guide");
    w.guide()._ensure_epg_index_loaded(key);
    return QTest::qWaitFor([&] { return w.guide().state()._epg_indices.contains(key); }, 60000);
}

// The top-level windows shown now that were not shown before.
QList<QWidget*> new_windows(const QSet<QWidget*>& before) {
    QList<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w)) out << w;
    return out;
}

QSet<QWidget*> shown_windows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) out.insert(w);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp/tavrin-gallery");
    QSize size(1000, 700);
    if (argc > 2) {
        const QStringList parts = QString::fromLocal8Bit(argv[2]).split(QLatin1Char('x'));
        if (parts.size() == 2) size = QSize(parts[0].toInt(), parts[1].toInt());
    }
    QDir().mkpath(out);
    if (argc > 3) {
        app::TranslationSources sources = app::TranslationSources::current();
        sources.folder = QStringLiteral(PROGRAM_CATALOGUES);
        if (!app::load_translation(&app, QString::fromLocal8Bit(argv[3]), sources))
            std::fprintf(stderr, "no catalogue for %s: English\n", argv[3]);
    }

    support::TempHome home;
    support::write_file(QDir(window::config_dir()).filePath(QStringLiteral("config.json")), SETTINGS);
    Gallery gallery(out);
    auto w = support::window_without_video();
    w->resize(size);

    gallery.inside[QStringLiteral("manager::PlaylistManagerDialog")] = [](QDialog& d) {
        select_first(d, "playlist_list");
        click(d, "add_button");
        click(d, "edit_button");
        if (auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabs"))) tabs->setCurrentIndex(1);
        select_first(d, "xtream_list");
        click(d, "add_xtream_button");
        click(d, "edit_xtream_button");
    };
    gallery.inside[QStringLiteral("preferences::PreferencesDialog")] = [&gallery](QDialog& d) {
        click(d, "clear_pin_btn");
        // A real proxy test against a listener that closes every connection
        // at once: the error as the user gets it.
        auto* result = d.findChild<QLabel*>(QStringLiteral("proxy_test_result"));
        auto* host = d.findChild<QLineEdit*>(QStringLiteral("proxy_host_input"));
        auto* port = d.findChild<QLineEdit*>(QStringLiteral("proxy_port_input"));
        auto* tabs = d.findChild<QTabWidget*>();
        if (result != nullptr && host != nullptr && port != nullptr && tabs != nullptr) {
            support::ClosingListener listener;
            host->setText(QStringLiteral("127.0.0.1"));
            port->setText(QString::number(listener.port));
            tabs->setCurrentIndex(tabs->count() - 1);
            click(d, "proxy_test_btn");
            QElapsedTimer waited;
            waited.start();
            while (result->text() == QCoreApplication::translate("preferences::PreferencesDialog", "Testing...") && waited.elapsed() < 30000) QTest::qWait(50);
            gallery.grab(d, d.windowTitle() + QStringLiteral(" proxy error"));
        }
    };

    const bool guide_ready = add_guide_playlist(*w, home.path(), 40);
    // An account the channel picker can read categories from.
    support::XtreamServer xtream;
    xtream.load_sample();
    w->settings()._update_config_value(
        "xtreamAccounts", Json::array({{{"id", "a1"}, {"name", "My Provider"}, {"server", core::ss(xtream.base_url())},
                                        {"username", "user"}, {"password", "pass"}}}));

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        gallery.theme = theme;
        w->theme().set_theme(theme);
        gallery.grab(*w, QStringLiteral("main window"));
        // The menus of the menu bar as they open, key column and all.
        for (QAction* top : w->menuBar()->actions()) {
            QMenu* menu = top->menu();
            if (menu == nullptr) continue;
            w->menuBar()->setActiveAction(top);
            (void)QTest::qWaitFor([&] { return menu->isVisible(); }, 5000);
            gallery.grab(*menu, QStringLiteral("menu ") + top->text().remove(u'&'));
            menu->hide();
        }
        // The channels of the guide's playlist with their now-playing lines
        // (channel 7's programmes are in a right-to-left script).
        if (guide_ready) {
            if (theme == QLatin1String("light")) {
                QFile list(home.path() + QStringLiteral("/list.m3u"));
                if (list.open(QIODevice::ReadOnly))
                    w->playlists()._load_playlist_data(QString::fromUtf8(list.readAll()), list.fileName(),
                                                       QStringLiteral("Guide"));
                w->sidebar().show_channels_for(QStringLiteral("Guide"));
            }
            QListWidget* rows = w->ui().sidebar;
            (void)QTest::qWaitFor([&] { return rows->count() > 8 && rows->itemWidget(rows->item(0)) != nullptr; }, 20000);
            rows->scrollToItem(rows->item(5), QAbstractItemView::PositionAtTop);
            (void)QTest::qWaitFor([&] { return rows->itemWidget(rows->item(7)) != nullptr; }, 20000);
            gallery.grab(*w, QStringLiteral("main window guide lines"));
            // The header as a refresh that found no CA certificates leaves it.
            const QString ca_error = QStringLiteral(
                "The system's CA certificate file /etc/ssl/certs/ca-certificates.crt is missing or unreadable "
                "for url: https://127.0.0.1:9/list.m3u");
            w->playlists()._show_playlist_header_message(w->playlists()._playlist_error_summary(ca_error), 60000, ca_error);
            gallery.grab(*w, QStringLiteral("main window ca message"));
            w->playlists()._refresh_playlist_header();
            // A playing row is highlighted: a plain one, then one with its line.
            w->sidebar()._highlight_row_of(QStringLiteral("http://127.0.0.1:9/radio.ts"));
            gallery.grab(*w, QStringLiteral("main window playing plain row"));
            w->sidebar()._highlight_row_of(QStringLiteral("http://127.0.0.1:9/6.ts"));
            gallery.grab(*w, QStringLiteral("main window playing guide row"));
            w->sidebar()._highlight_row_of(QString());
        }
        w->manager().show_playlist_manager();
        w->preferences().show_preferences();
        w->cleanup().show_cleanup_dialog();
        w->playback().open_stream();
        w->multiview()._show_multiview_dialog();
        w->streaminfo()._show_stream_info_dialog();
        w->lists()._prompt_set_parental_pin(false);
        {
            // The channel picker on the account, its category row shown.
            multiview::ChannelPickerDialog picker(*w, w.get());
            const QList<QComboBox*> combos = picker.findChildren<QComboBox*>(Qt::FindDirectChildrenOnly);
            if (combos.size() >= 2) {  // the source list, then the category list
                combos[0]->setCurrentIndex(combos[0]->findText(QStringLiteral("My Provider"), Qt::MatchContains));
                picker.show();
                (void)QTest::qWaitFor([&] { return combos[1]->isVisible() && combos[1]->count() > 1; }, 20000);
            }
            gallery.grab(picker, picker.windowTitle());
        }
        w->help().show_about();
        for (const auto& open : std::initializer_list<std::function<void()>>{
                 [&] { w->help().show_help(); }, [&] { w->help().show_keyboard_shortcuts(); }}) {
            const QSet<QWidget*> before = shown_windows();
            open();
            QApplication::processEvents();
            for (QWidget* shown : new_windows(before)) {
                gallery.grab(*shown, shown->windowTitle());
                shown->close();
            }
        }
        // The TV guide window, at the top and scrolled to the bottom, where
        // the channel column must still stand beside its row of the grid.
        if (guide_ready) {
            w->menus()._show_global_tv_guide();
            if (tvguide::TVGuideWindow* g = w->menus().tv_guide_dialog()) {
                g->showNormal();
                g->resize(size);
                // The grid is the table that scrolls; the channel column follows it.
                QTableWidget* grid = nullptr;
                for (QTableWidget* t : g->findChildren<QTableWidget*>())
                    if (t->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) grid = t;
                if (grid != nullptr) {
                    (void)QTest::qWaitFor([&] { return grid->rowCount() >= 40; }, 30000);
                    // A programme in view selected, as a click leaves it.
                    const auto in_view = [grid] {
                        return grid->itemAt(QPoint(grid->viewport()->width() / 2, grid->rowViewportPosition(2) + 2));
                    };
                    (void)QTest::qWaitFor([&] { return in_view() != nullptr; }, 5000);
                    if (QTableWidgetItem* cell = in_view()) grid->setCurrentItem(cell);
                    gallery.grab(*g, QStringLiteral("tv guide top"));
                    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
                    gallery.grab(*g, QStringLiteral("tv guide bottom"));
                }
                g->close();
            }
        }
    }
    w->close();
    return 0;
}
