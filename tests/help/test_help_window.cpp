// The key dispatcher and the help dialogs in the whole window (no video):
// declines while typing or under a modal dialog, the Help menu's dialogs with
// their sections, and About's notices opening a licence text.
#include "window/main_window.h"
#include "help/help.h"
#include "help/help_dot.h"
#include "help/pages.h"
#include "menus/menus.h"
#include "sidebar/context_menu.h"

#include "named_keys.h"
#include "platform/site.h"
#include "area/ui.h"

#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QAction>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QtTest>

namespace {

QAction* menu_action(MainWindow& w, const QString& text) {
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->menu() == nullptr) continue;
        for (QAction* a : menu->menu()->actions())
            if (a->text() == text) return a;
    }
    return nullptr;
}

int count(const QString& html, const QString& what) { return int(html.count(what)); }

// What a key named beside a text is to do: one of the dispatcher's actions
// (with its amount), the shortcut of the menu-bar entry titled `entry`, or
// leaving fullscreen and picture-in-picture (and entering neither).
struct Does {
    help::KeyAction action = help::KeyAction::Decline;
    int amount = 0;
    QString entry{};
    bool leave = false;
};
Does act(help::KeyAction a, int amount = 0) { return {a, amount, {}, false}; }
Does entry(const char* title) { return {help::KeyAction::Decline, 0, QString::fromUtf8(title), false}; }
const Does LEAVE{help::KeyAction::Decline, 0, {}, true};

// The texts beside keys, in the help page, the shortcuts page and the menu
// labels, and what each names. A text that shows keys and is missing here
// fails the check, so a new one is looked at.
const QHash<QString, std::vector<Does>>& meanings() {
    using K = help::KeyAction;
    static const QHash<QString, std::vector<Does>> m{
        {"Open Playlists", {entry("Playlists")}},
        {"Open Stream", {entry("Open Stream")}},
        {"Global TV Guide", {entry("Global TV Guide")}},
        {"New Player", {entry("New Player")}},
        {"Help", {entry("View Help")}},
        {"View Help", {entry("View Help")}},
        {"Toggle fullscreen", {act(K::ToggleFullscreen)}},
        {"Fullscreen", {act(K::ToggleFullscreen)}},
        {"Toggle Fullscreen", {act(K::ToggleFullscreen)}},
        {"Exit fullscreen or Picture-in-Picture", {LEAVE}},
        {"Toggle Picture-in-Picture", {act(K::TogglePip)}},
        {"Picture-in-Picture", {act(K::TogglePip)}},
        {"Toggle Multi-View", {act(K::ToggleMultiview)}},
        {"Multi-View", {act(K::ToggleMultiview)}},
        {"Back to categories", {act(K::Back)}},
        {"Play / Pause", {act(K::PlayPause)}},
        {"Stop", {act(K::Stop)}},
        {"Start/Stop Recording", {act(K::ToggleRecording)}},
        {"Start Recording", {act(K::ToggleRecording)}},
        {"Frame step forward", {act(K::FrameStep)}},
        {"Frame Step Forward", {act(K::FrameStep)}},
        {"Frame step", {act(K::FrameStep)}},
        {"Frame step backward", {act(K::FrameBackStep)}},
        {"Frame Step Backward", {act(K::FrameBackStep)}},
        {"Frame back step", {act(K::FrameBackStep)}},
        {"Frame step / Frame back step", {act(K::FrameStep), act(K::FrameBackStep)}},
        {"Next channel", {act(K::NextChannel)}},
        {"Next Channel", {act(K::NextChannel)}},
        {"Next", {act(K::NextChannel)}},
        {"Previous channel", {act(K::PreviousChannel)}},
        {"Previous Channel", {act(K::PreviousChannel)}},
        {"Previous", {act(K::PreviousChannel)}},
        {"Previous Channel / Next Channel", {act(K::PreviousChannel), act(K::NextChannel)}},
        {"Seek -/+ 10 seconds", {act(K::Seek, -10), act(K::Seek, 10)}},
        {"-10 seconds", {act(K::Seek, -10)}},
        {"+10 seconds", {act(K::Seek, 10)}},
        {"Seek -/+ 1 minute", {act(K::Seek, -60), act(K::Seek, 60)}},
        {"Seek -1 / +1 minute", {act(K::Seek, -60), act(K::Seek, 60)}},
        {"-1 minute", {act(K::Seek, -60)}},
        {"+1 minute", {act(K::Seek, 60)}},
        {"Seek -/+ 10 minutes", {act(K::Seek, -600), act(K::Seek, 600)}},
        {"Seek -10 / +10 minutes", {act(K::Seek, -600), act(K::Seek, 600)}},
        {"-10 minutes", {act(K::Seek, -600)}},
        {"+10 minutes", {act(K::Seek, 600)}},
        {"Volume down / up", {act(K::AdjustVolume, -5), act(K::AdjustVolume, 5)}},
        {"Volume Up / Volume Down", {act(K::AdjustVolume, 5), act(K::AdjustVolume, -5)}},
        {"Volume Up", {act(K::AdjustVolume, 5)}},
        {"Volume Down", {act(K::AdjustVolume, -5)}},
        {"Screenshot", {act(K::Screenshot)}},
        {"Cycle subtitles", {act(K::CycleSubtitles, 1), act(K::CycleSubtitles, -1)}},
        {"Cycle audio tracks", {act(K::CycleAudio)}},
        {"Cycle aspect ratio", {act(K::CycleAspect)}},
        {"Show statistics (toggle)", {act(K::ToggleStats)}},
    };
    return m;
}

// Why the keys of `keys` do not do what `text` names, or "" when they do.
// Paired actions ("Volume down / up") take the keys in order when there are
// as many; otherwise every key does one of them and each is done by one.
QString check_keys(const QString& text, const QString& keys, const std::vector<named_keys::Entry>& menu_bar) {
    const auto known = meanings().constFind(text);
    if (known == meanings().constEnd()) return QStringLiteral("no meaning known for '%1' (%2)").arg(text, keys);
    QStringList unread;
    const std::vector<named_keys::Press> presses = named_keys::presses(keys, &unread);
    if (!unread.isEmpty() || presses.empty())
        return QStringLiteral("'%1' names keys that cannot be read: %2").arg(text, keys);
    const std::vector<Does>& wanted = *known;
    auto does = [&](const named_keys::Press& p, const Does& d) -> bool {
        if (d.leave) {
            help::KeyInput in = p.input;
            const help::KeyAction normal = help::plan_key(in).action;
            in.is_fullscreen = true;
            const bool leaves_full = help::plan_key(in).action == help::KeyAction::ToggleFullscreen;
            in.is_fullscreen = false;
            in.in_pip = true;
            const bool leaves_pip = help::plan_key(in).action == help::KeyAction::TogglePip;
            return leaves_full && leaves_pip && normal != help::KeyAction::ToggleFullscreen &&
                   normal != help::KeyAction::TogglePip;
        }
        if (!d.entry.isEmpty()) {
            for (const named_keys::Entry& e : menu_bar)
                if (e.path.last() == d.entry && e.action->shortcut() == p.sequence) return true;
            return false;
        }
        const help::KeyPlan plan = help::plan_key(p.input);
        return plan.action == d.action && plan.amount == d.amount;
    };
    if (presses.size() == wanted.size()) {
        for (size_t i = 0; i < presses.size(); ++i)
            if (!does(presses[i], wanted[i])) return QStringLiteral("'%1' for '%2' does something else").arg(presses[i].written, text);
        return {};
    }
    for (const named_keys::Press& p : presses) {
        if (std::ranges::none_of(wanted, [&](const Does& d) { return does(p, d); }))
            return QStringLiteral("'%1' for '%2' does something else").arg(p.written, text);
    }
    for (const Does& d : wanted) {
        if (std::ranges::none_of(presses, [&](const named_keys::Press& p) { return does(p, d); }))
            return QStringLiteral("no key of '%1' for '%2' does all it names").arg(keys, text);
    }
    return {};
}

}  // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        prompts_.reset();
        home_.reset();
    }

    void keys_declined_while_typing_or_modal() {
        auto w = support::window_without_video();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        help::Help& h = w->help();

        // A backtick is used up; Q goes to the player, which is not there.
        QKeyEvent backtick(QEvent::KeyPress, Qt::Key_QuoteLeft, Qt::NoModifier, QStringLiteral("`"));
        QVERIFY(h._handle_key_event(&backtick));
        QKeyEvent q(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
        QVERIFY(!h._handle_key_event(&q));

        w->activateWindow();
        w->ui().searchEdit->setFocus();
        QTRY_VERIFY(w->focusWidget() == w->ui().searchEdit);
        QVERIFY(!h._handle_key_event(&backtick));

        w->ui().searchEdit->clearFocus();
        QDialog modal(w.get());
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        QVERIFY(!h._handle_key_event(&backtick));
    }

    void help_guide_from_f1() {
        auto w = support::window_without_video();
        QAction* f1 = menu_action(*w, QStringLiteral("View Help (F1)"));
        QVERIFY(f1 != nullptr);
        QCOMPARE(f1->shortcut(), QKeySequence(Qt::Key_F1));
        QString html;
        prompts_->on_dialog = [&html](QDialog& d) {
            if (auto* b = d.findChild<QTextBrowser*>()) html = b->toHtml();
            QVERIFY(d.minimumSize() == QSize(750, 650));
        };
        f1->trigger();
        QCOMPARE(prompts_->count(QStringLiteral("dialog")), 1);
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Help"));
        QVERIFY(html.contains(QStringLiteral("Keyboard Shortcuts Reference")));

        const QString page = help::help_page();
        for (int n = 1; n <= 13; ++n) QVERIFY(page.contains(QStringLiteral("<hr><h3>%1. ").arg(n)));
        QCOMPARE(count(page, QStringLiteral("<hr>")), 14);
        QCOMPARE(count(page, QStringLiteral("<table")), 2);
        QCOMPARE(count(page, QStringLiteral("<tr><td><b>")), 8);
        QCOMPARE(count(page, QStringLiteral("<tr><td>")) - 8, 15);
        QCOMPARE(count(page, QStringLiteral("<th ")), 2);
        QVERIFY(page.indexOf(QStringLiteral("1. ")) < page.indexOf(QStringLiteral("13. ")));
    }

    // Every key the help page, the shortcuts page and the menu labels name
    // does what the text beside it says, and every menu entry and menu path
    // the help page sends the user to is there, as built.
    void texts_name_the_keys_and_entries_as_built() {
        auto w = support::window_without_video();
        std::vector<named_keys::Entry> menu_bar;
        for (QAction* top : w->menuBar()->actions())
            if (top->menu() != nullptr) named_keys::walk(top->menu(), {top->text()}, menu_bar);
        QMenu context;
        w->menus()._build_context_sections(&context);
        std::vector<named_keys::Entry> context_entries;
        named_keys::walk(&context, {}, context_entries);
        QVERIFY(menu_bar.size() > 40);
        QVERIFY(context_entries.size() > 40);

        QStringList faults;
        for (const auto* entries : {&menu_bar, &context_entries}) {
            for (const named_keys::Entry& e : *entries) {
                const named_keys::Label l = named_keys::label(e.action->text());
                if (l.keys.isEmpty()) continue;
                // Both "Track" entries show keys: the one over subtitles cycles those.
                QString meaning = l.title;
                if (meaning == u"Track")
                    meaning = e.path.contains(QStringLiteral("Subtitles")) ? QStringLiteral("Cycle subtitles")
                                                                           : QStringLiteral("Cycle audio tracks");
                if (const QString why = check_keys(meaning, l.keys, menu_bar); !why.isEmpty())
                    faults << e.path.join(QStringLiteral(" > ")) + QStringLiteral(": ") + why;
            }
        }
        // Shortcuts page: key, then what it does; help page: what, then key.
        for (const QStringList& row : named_keys::table_rows(help::shortcuts_page())) {
            if (row.size() != 2 || row[0] == u"Mouse Scroll") continue;
            if (const QString why = check_keys(row[1], row[0], menu_bar); !why.isEmpty()) faults << QStringLiteral("shortcuts page: ") + why;
        }
        for (const QStringList& row : named_keys::table_rows(help::help_page())) {
            if (row.size() != 2) continue;
            if (const QString why = check_keys(row[0], row[1], menu_bar); !why.isEmpty()) faults << QStringLiteral("help page: ") + why;
        }

        // Menu paths ("File → Open Stream") lead to an entry of the menu bar:
        // the video's right-click menu has menus the bar has not (Subtitles),
        // so a path into it would send the user looking in vain.
        const QString page = help::help_page();
        static const QRegularExpression path(QStringLiteral("<b>([^<:]+) &rarr; ([^<:]+):</b>"));
        for (auto it = path.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            const QStringList wanted{m.captured(1), m.captured(2)};
            if (!std::ranges::any_of(menu_bar, [&](const named_keys::Entry& e) { return e.path == wanted; }))
                faults << QStringLiteral("help page: no menu path ") + wanted.join(u'>');
        }
        // A menu named by name ("the Video menu", "Recording Menu") is one of
        // the menu bar's; the right-click menus are named as such.
        QStringList bar_menus;
        for (QAction* top : w->menuBar()->actions())
            if (top->menu() != nullptr) bar_menus << top->text();
        static const QRegularExpression named_menu(QStringLiteral("\\b([A-Z]\\w*)(?: and ([A-Z]\\w*))? [Mm]enus?\\b"));
        int menus_named = 0;
        for (auto it = named_menu.globalMatch(page); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            for (const QString& name : {m.captured(1), m.captured(2)}) {
                if (name.isEmpty() || name == u"Context") continue;
                ++menus_named;
                if (!bar_menus.contains(name)) faults << QStringLiteral("help page: no menu '%1' in the menu bar").arg(name);
            }
        }
        QVERIFY(menus_named >= 8);
        // "select <entry>" names an entry of a right-click menu: the video
        // menu's or the sidebar's, for a category with and without a lock
        // and for a channel in and out of the favourites.
        QStringList right_click;
        for (const named_keys::Entry& e : context_entries) right_click << e.path.last();
        for (const bool flag : {false, true}) {
            sidebar::ContextMenuInputs category;
            category.showing_categories = true;
            category.target.node = sidebar::category_node(QStringLiteral("News"));
            category.is_category_protected = [flag](const QString&) { return flag; };
            sidebar::ContextMenuInputs channel;
            channel.target.url = QStringLiteral("http://example.invalid/a");
            channel.name = QStringLiteral("A");
            channel.is_favorite = [flag](const QString&) { return flag; };
            for (const auto& in : {category, channel})
                for (const sidebar::MenuEntry& e : sidebar::plan_context_menu(in).entries) right_click << e.text;
        }
        static const QRegularExpression select(QStringLiteral("select ([A-Z][^.,<]*?)(?: for [^.<]*)?[.<]"));
        int selects = 0;
        for (auto it = select.globalMatch(page); it.hasNext();) {
            const QString name = it.next().captured(1).trimmed();
            ++selects;
            if (!right_click.contains(name)) faults << QStringLiteral("help page: no right-click entry '%1'").arg(name);
        }
        QVERIFY(selects >= 3);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void shortcuts_open_beside_each_other() {
        auto w = support::window_without_video();
        QAction* action = menu_action(*w, QStringLiteral("Keyboard Shortcuts"));
        QVERIFY(action != nullptr);
        action->trigger();
        action->trigger();
        QList<QDialog*> open;
        for (QDialog* d : w->findChildren<QDialog*>())
            if (d->isVisible() && d->windowTitle() == QStringLiteral("Keyboard Shortcuts")) open << d;
        QCOMPARE(open.size(), 2);
        QVERIFY(!open[0]->isModal());
        // Closing deletes the window.
        const QPointer<QDialog> first(open[0]);
        first->findChild<QPushButton*>()->click();
        QTRY_VERIFY(first.isNull());

        const QString page = help::shortcuts_page();
        QCOMPARE(count(page, QStringLiteral("<h3>")), 6);
        QList<int> rows;
        for (const QString& table : page.split(QStringLiteral("<table")).mid(1))
            rows << count(table, QStringLiteral("<tr>"));
        QCOMPARE(rows, QList<int>({9, 5, 4, 3, 2, 5}));
        QVERIFY(page.contains(QStringLiteral("<tr><td width=\"40%\"><b># (Shift+3)</b></td><td>Cycle audio tracks</td></tr>")));
        QVERIFY(page.contains(QStringLiteral("<b>P</b></td><td>Toggle Picture-in-Picture</td>")));
        QVERIFY(page.contains(QStringLiteral("<b>M</b></td><td>Toggle Multi-View</td>")));
        // Esc leaves the small window too (it has no title bar to close it by).
        QVERIFY(page.contains(QStringLiteral("<b>ESC</b></td><td>Exit fullscreen or Picture-in-Picture</td>")));
        QVERIFY(help::help_page().contains(QStringLiteral("<td>Exit fullscreen or Picture-in-Picture</td><td>ESC</td>")));
    }

    void about_opens_licence_text() {
        auto w = support::window_without_video();
        QString version, licence_text;
        bool read_only = false;
        prompts_->on_dialog = [&](QDialog& d) {
            if (d.windowTitle() == QStringLiteral("About Quarvo Player")) {
                version = d.findChild<QLabel*>(QStringLiteral("aboutVersion"))->text();
                d.findChild<QPushButton*>(QStringLiteral("aboutLicenses"))->click();
            } else if (d.windowTitle() == QStringLiteral("Third-Party Licenses")) {
                auto* browser = d.findChild<QTextBrowser*>(QStringLiteral("noticesBrowser"));
                QVERIFY(browser->toPlainText().contains(QStringLiteral("libsodium")));
                // Only keys of the table open anything.
                Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("license:../../etc/passwd")));
                Q_EMIT browser->anchorClicked(QUrl(QStringLiteral("license:LGPL-2.1")));
            } else if (auto* text = d.findChild<QPlainTextEdit*>(QStringLiteral("licenseText"))) {
                licence_text = text->toPlainText();
                read_only = text->isReadOnly();
            }
        };
        w->help().show_about();
        QStringList titles;
        for (const support::PromptCall& c : prompts_->calls) titles << c.title;
        QCOMPARE(titles, QStringList({QStringLiteral("About Quarvo Player"), QStringLiteral("Third-Party Licenses"),
                                      QStringLiteral("LGPL-2.1")}));
        QCOMPARE(version, QStringLiteral("Version 1.31.1"));
        QVERIFY(licence_text.contains(QStringLiteral("GNU LESSER GENERAL PUBLIC LICENSE")));
        QVERIFY(read_only);
    }

    void help_dot_link_and_place() {
        auto w = support::window_without_video();
        QGroupBox box(QStringLiteral("Language"));
        QCOMPARE(w->help()._add_help_dot(&box, QStringLiteral("preferences-general-language")), &box);
        auto* dot = box.findChild<QLabel*>();
        QVERIFY(dot != nullptr);
        QVERIFY(dot->text().contains(QStringLiteral("href=\"https://" TAVRIN_SITE_HOST
                                                    "/manual#preferences-general-language\"")));
        QCOMPARE(dot->size(), QSize(16, 16));
        QCOMPARE(help::help_dot_position(80, 7, 50, 0, 13), QPoint(86, 0));
        QCOMPARE(help::help_dot_position(0, 0, 0, 100, 13), QPoint(115, 0));
        QCOMPARE(help::help_dot_position(0, 0, 0, 100, 20), QPoint(115, 2));
    }

    void feedback_copies_address_when_browser_fails() {
        auto w = support::window_without_video();
        QUrl opened;
        w->help().open_url_ = [&opened](const QUrl& url) {
            opened = url;
            return false;
        };
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        w->help().open_privacy_policy();
        const QString address = QStringLiteral("https://" TAVRIN_SITE_HOST "/privacy");
        QCOMPARE(opened, QUrl(address));
        QCOMPARE(QGuiApplication::clipboard()->text(), address);
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Privacy Policy"));
        QCOMPARE(prompts_->calls.last().text,
                 QStringLiteral("We could not open your browser. The address has been copied to your clipboard:\n\n")
                     + address);
        w->help().open_url_ = [](const QUrl&) { return true; };
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        w->help().open_feedback_page();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
