// The keys of the shortcuts page in the whole window with real libmpv under
// Xvfb, wherever the focus is: after the pointer browsed the sidebar, on a
// header button, in a list the user navigates by keyboard (which keeps its
// arrows and type-ahead), in a text field (which keeps every key), and in
// the picture-in-picture window.
#include "window/main_window.h"
#include "pip/pip.h"
#include "pip/pip_window.h"
#include "playback/playback.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include "player/mpv_player.h"
#include "player/mpv_widget.h"

#include "support/clips.h"
#include "support/prompt_recorder.h"
#include "support/shown_window.h"
#include "support/temp_home.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

player::MpvPlayer* mpv(MainWindow& w) { return w.ui().videoWidget->player; }

bool paused(MainWindow& w) { return mpv(w)->get_flag(QStringLiteral("pause")).value_or(false); }

double volume(MainWindow& w) { return mpv(w)->get_double(QStringLiteral("volume")).value_or(-1.0); }

// A key pressed on whatever has the keyboard focus, as the keyboard sends it.
void press(Qt::Key key, const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = QApplication::activeWindow();
    QVERIFY(target != nullptr);
    QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &up);
}

QListWidgetItem* channel_row(const QString& name, const QString& url) {
    auto* row = new QListWidgetItem(name);
    row->setData(Qt::UserRole, url);
    row->setData(Qt::UserRole + 1, name);
    return row;
}

}  // namespace

class TestKeysWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

    std::unique_ptr<MainWindow> playing_window() {
        auto w = support::shown_window();
        w->activateWindow();
        w->ui().videoWidget->play(support::clip("long.ts"));
        if (!support::wait_playback_started(*w, 20000)) qWarning("clip did not start");
        return w;
    }

    QString shots() const { return home_->file(QStringLiteral("shots")); }

private Q_SLOTS:
    void initTestCase() { support::quiet_players(); }
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", shots());
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        prompts_.reset();
        home_.reset();
    }

    void page_keys_work_after_the_pointer_browsed_data() {
        QTest::addColumn<QString>("holder");
        QTest::newRow("sidebar clicked on an empty part") << "sidebar";
        QTest::newRow("Back button") << "back";
        QTest::newRow("playlist header button") << "header";
        QTest::newRow("the video") << "video";
    }
    void page_keys_work_after_the_pointer_browsed() {
        QFETCH(QString, holder);
        auto w = playing_window();
        QVERIFY(mpv(*w));
        window::Ui& ui = w->ui();
        if (holder == u"sidebar") {
            QWidget* viewport = ui.sidebar->viewport();
            QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(viewport->width() / 2, viewport->height() - 4));
            QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(ui.sidebar));
        } else {
            QWidget* target = ui.videoWidget;
            if (holder == u"back") {
                target = ui.backButton;
                target->show();
            } else if (holder == u"header") {
                target = nullptr;
                for (QPushButton* b : {ui.playlistNameLabel, ui.reloadPlaylistButton, ui.sortButton, ui.searchScopeButton})
                    if (target == nullptr && b != nullptr && b->isVisible()) target = b;
            }
            QVERIFY(target != nullptr);
            target->setFocus(Qt::MouseFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), target);
        }

        const bool was_paused = paused(*w);
        press(Qt::Key_Space, QStringLiteral(" "));
        QTRY_COMPARE(paused(*w), !was_paused);
        press(Qt::Key_Space, QStringLiteral(" "));
        QTRY_COMPARE(paused(*w), was_paused);
        QVERIFY(QApplication::activeModalWidget() == nullptr);  // no dialog opened by a button

        const double before = volume(*w);
        press(Qt::Key_9, QStringLiteral("9"));
        QTRY_COMPARE(volume(*w), before - 5);
        press(Qt::Key_0, QStringLiteral("0"));
        QTRY_COMPARE(volume(*w), before);

        press(Qt::Key_S, QStringLiteral("s"));
        QTRY_COMPARE_WITH_TIMEOUT(QDir(shots()).entryList(QDir::Files).size(), 1, 10000);

        press(Qt::Key_F, QStringLiteral("f"));
        QVERIFY(w->pip().is_fullscreen());
        // Fullscreen may move the focus; the key is taken wherever it is.
        press(Qt::Key_F, QStringLiteral("f"));
        QVERIFY(!w->pip().is_fullscreen());
    }

    // A list the user moved into with Tab keeps its arrows and type-ahead;
    // the other keys of the page still reach the player.
    void keyboard_navigated_list_keeps_arrows_and_type_ahead() {
        auto w = playing_window();
        QListWidget* list = w->ui().sidebar;
        w->sidebar().set_showing_categories(false);
        list->clear();
        for (const char* name : {"Alpha", "Bravo", "Charlie", "Chess"})
            list->addItem(channel_row(QString::fromLatin1(name), support::clip("clip.ts")));
        list->setCurrentRow(0);
        list->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(list));
        const QString playing = w->ui().videoWidget->current_url.value_or(QString());

        press(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        press(Qt::Key_C, QStringLiteral("c"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Charlie"));
        // The run goes on through a letter of the page: "ches" finds Chess,
        // and no screenshot is taken.
        press(Qt::Key_H, QStringLiteral("h"));
        press(Qt::Key_E, QStringLiteral("e"));
        press(Qt::Key_S, QStringLiteral("s"));
        QCOMPARE(list->currentItem()->text(), QStringLiteral("Chess"));
        QTest::qWait(QApplication::keyboardInputInterval() + 200);
        QVERIFY(QDir(shots()).entryList(QDir::Files).isEmpty());
        // No channel was played by the list's own keys.
        QCOMPARE(w->ui().videoWidget->current_url.value_or(QString()), playing);

        // Once the run is over, the page's keys reach the player again.
        const bool was_paused = paused(*w);
        press(Qt::Key_Space, QStringLiteral(" "));
        QTRY_COMPARE(paused(*w), !was_paused);
        press(Qt::Key_F, QStringLiteral("f"));
        QVERIFY(w->pip().is_fullscreen());
        press(Qt::Key_Escape, QStringLiteral("\x1b"));
        QVERIFY(!w->pip().is_fullscreen());

        // A click on the list ends the keyboard navigation: Down steps the channel.
        list->setFocus(Qt::MouseFocusReason);
        press(Qt::Key_Down);
        QCOMPARE(list->currentRow(), 0);  // the next channel after none: the first row
        QTRY_COMPARE(w->ui().videoWidget->current_url.value_or(QString()), support::clip("clip.ts"));
    }

    void text_field_keeps_every_key() {
        auto w = playing_window();
        QLineEdit* search = w->ui().searchEdit;
        search->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(search));
        const bool was_paused = paused(*w);
        press(Qt::Key_F, QStringLiteral("f"));
        press(Qt::Key_Space, QStringLiteral(" "));
        press(Qt::Key_S, QStringLiteral("s"));
        QCOMPARE(search->text(), QStringLiteral("f s"));
        QTest::qWait(300);
        QCOMPARE(paused(*w), was_paused);
        QVERIFY(!w->pip().is_fullscreen());
    }

    void picture_in_picture_window_takes_the_keys() {
        auto w = playing_window();
        pip::Pip& pip = w->pip();
        press(Qt::Key_P, QStringLiteral("p"));
        QVERIFY(pip.pip_active());
        PiPWindow* small = pip.pip_window();
        QVERIFY(small != nullptr);
        small->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(small));

        const bool was_paused = paused(*w);
        press(Qt::Key_Space, QStringLiteral(" "));
        QTRY_COMPARE(paused(*w), !was_paused);
        press(Qt::Key_Escape, QStringLiteral("\x1b"));
        QVERIFY(!pip.pip_active());

        w->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(w.get()));
        press(Qt::Key_P, QStringLiteral("p"));
        QVERIFY(pip.pip_active());
        small->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(small));
        press(Qt::Key_P, QStringLiteral("p"));
        QVERIFY(!pip.pip_active());
    }
};

QTEST_MAIN(TestKeysWindow)
#include "test_keys_window.moc"
