// Renders the main window and every dialog it opens, in the light and the
// dark theme, to PNG files: `dialog_gallery OUT_DIR [WIDTHxHEIGHT]`. A dialog
// is shown as the user sees it, grabbed once painted, and each page of a tab
// widget is grabbed on its own; buttons that open further dialogs (Add, Edit,
// Clear PIN…) are clicked so those are grabbed too. It checks nothing: it is
// for looking at.
#include "window/main_window.h"

#include "cleanup/cleanup.h"
#include "config/config_store.h"
#include "core/prompt.h"
#include "help/help.h"
#include "lists/lists.h"
#include "manager/manager.h"
#include "multiview/multiview.h"
#include "playback/playback.h"
#include "preferences/preferences.h"
#include "streaminfo/streaminfo.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"
#include "theme/theme.h"
#include "window/ui.h"
#include "window/window_support.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QListWidget>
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
    // What to do inside a dialog once it is grabbed, by window title.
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
        if (const auto it = inside.constFind(dialog.windowTitle()); it != inside.cend()) (*it)(dialog);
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

    support::TempHome home;
    support::write_file(QDir(window::config_dir()).filePath(QStringLiteral("config.json")), SETTINGS);
    Gallery gallery(out);
    auto w = support::window_without_video();
    w->resize(size);

    gallery.inside[QObject::tr("Manage Playlists")] = [](QDialog& d) {
        select_first(d, "playlist_list");
        click(d, "add_button");
        click(d, "edit_button");
        if (auto* tabs = d.findChild<QTabWidget*>(QStringLiteral("tabs"))) tabs->setCurrentIndex(1);
        select_first(d, "xtream_list");
        click(d, "add_xtream_button");
        click(d, "edit_xtream_button");
    };
    gallery.inside[QObject::tr("Preferences")] = [](QDialog& d) {
        click(d, "clear_pin_btn");
    };

    for (const QString& theme : {QStringLiteral("light"), QStringLiteral("dark")}) {
        gallery.theme = theme;
        w->theme().set_theme(theme);
        gallery.grab(*w, QStringLiteral("main window"));
        w->manager().show_playlist_manager();
        w->preferences().show_preferences();
        w->cleanup().show_cleanup_dialog();
        w->playback().open_stream();
        w->multiview()._show_multiview_dialog();
        w->streaminfo()._show_stream_info_dialog();
        w->lists()._prompt_set_parental_pin(false);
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
    }
    w->close();
    return 0;
}
