// The key dispatcher and the help dialogs in the whole window (no video):
// declines while typing or under a modal dialog, the Help menu's dialogs with
// their sections, and About's notices opening a licence text.
#include "window/main_window.h"
#include "help/help.h"
#include "help/help_dot.h"
#include "help/pages.h"
#include "platform/site.h"
#include "window/ui.h"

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
