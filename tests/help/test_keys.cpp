// The key dispatcher's decision for synthetic key presses: which action runs,
// which name reaches the player, and which keys are declined.
#include "help/keys.h"

#include <QTest>

#include <utility>

using help::KeyAction;

Q_DECLARE_METATYPE(help::KeyAction)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)
Q_DECLARE_METATYPE(help::FocusHolder)

class TestKeys : public QObject {
    Q_OBJECT

private slots:
    void plan_data();
    void plan();
    void mpv_names_data();
    void mpv_names();
    void diagnostic_lines();
    void routing_data();
    void routing();
    void modifier_names();
};

void TestKeys::plan_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("state");  // 1: modal open, 2: typing, 4: full screen, 8: picture-in-picture
    QTest::addColumn<KeyAction>("action");
    QTest::addColumn<int>("amount");
    QTest::addColumn<QString>("forwarded");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    const Qt::KeyboardModifiers kp = Qt::KeypadModifier;
    QTest::newRow("space") << int(Qt::Key_Space) << " " << none << 0 << KeyAction::PlayPause << 0 << "";
    QTest::newRow("space while modal") << int(Qt::Key_Space) << " " << none << 1 << KeyAction::Decline << 0 << "";
    QTest::newRow("down while typing") << int(Qt::Key_Down) << "" << none << 2 << KeyAction::Decline << 0 << "";
    QTest::newRow("s") << int(Qt::Key_S) << "s" << none << 0 << KeyAction::Screenshot << 0 << "";
    QTest::newRow("shift s") << int(Qt::Key_S) << "S" << shift << 0 << KeyAction::Screenshot << 0 << "";
    QTest::newRow("ctrl s") << int(Qt::Key_S) << "\x13" << ctrl << 0 << KeyAction::Stop << 0 << "";
    QTest::newRow("ctrl shift s") << int(Qt::Key_S) << "" << (ctrl | shift) << 0 << KeyAction::Stop << 0 << "";
    QTest::newRow("alt s") << int(Qt::Key_S) << "s" << Qt::KeyboardModifiers(Qt::AltModifier) << 0
                           << KeyAction::Decline << 0 << "";
    QTest::newRow("meta right") << int(Qt::Key_Right) << "" << Qt::KeyboardModifiers(Qt::MetaModifier) << 0
                                << KeyAction::Decline << 0 << "";
    QTest::newRow("ctrl alt right") << int(Qt::Key_Right) << "" << (ctrl | Qt::AltModifier) << 0
                                    << KeyAction::Decline << 0 << "";
    QTest::newRow("ctrl space") << int(Qt::Key_Space) << " " << ctrl << 0 << KeyAction::Decline << 0 << "";
    QTest::newRow("ctrl right") << int(Qt::Key_Right) << "" << ctrl << 0 << KeyAction::Seek << 10 << "";
    QTest::newRow("ctrl left") << int(Qt::Key_Left) << "" << ctrl << 0 << KeyAction::Seek << -10 << "";
    QTest::newRow("ctrl up") << int(Qt::Key_Up) << "" << ctrl << 0 << KeyAction::Seek << 60 << "";
    QTest::newRow("ctrl down") << int(Qt::Key_Down) << "" << ctrl << 0 << KeyAction::Seek << -60 << "";
    QTest::newRow("right") << int(Qt::Key_Right) << "" << none << 0 << KeyAction::NextChannel << 0 << "";
    QTest::newRow("shift right") << int(Qt::Key_Right) << "" << shift << 0 << KeyAction::NextChannel << 0 << "";
    QTest::newRow("up") << int(Qt::Key_Up) << "" << none << 0 << KeyAction::PreviousChannel << 0 << "";
    QTest::newRow("b") << int(Qt::Key_B) << "b" << none << 0 << KeyAction::PreviousChannel << 0 << "";
    QTest::newRow("n") << int(Qt::Key_N) << "n" << none << 0 << KeyAction::NextChannel << 0 << "";
    QTest::newRow("page up") << int(Qt::Key_PageUp) << "" << none << 0 << KeyAction::Seek << 600 << "";
    QTest::newRow("shift page up") << int(Qt::Key_PageUp) << "" << shift << 0 << KeyAction::Seek << 600 << "";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "" << none << 0 << KeyAction::Seek << -600 << "";
    QTest::newRow("keypad 9") << int(Qt::Key_9) << "9" << kp << 0 << KeyAction::AdjustVolume << -5 << "";
    QTest::newRow("keypad 0") << int(Qt::Key_0) << "0" << kp << 0 << KeyAction::AdjustVolume << 5 << "";
    QTest::newRow("keypad period") << int(Qt::Key_Period) << "." << kp << 0 << KeyAction::FrameStep << 0 << "";
    QTest::newRow("comma") << int(Qt::Key_Comma) << "," << none << 0 << KeyAction::FrameBackStep << 0 << "";
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "\r" << kp << 0 << KeyAction::Forward << 0 << "ENTER";
    QTest::newRow("f") << int(Qt::Key_F) << "f" << none << 0 << KeyAction::ToggleFullscreen << 0 << "";
    QTest::newRow("f11") << int(Qt::Key_F11) << "" << none << 0 << KeyAction::ToggleFullscreen << 0 << "";
    QTest::newRow("escape in full screen") << int(Qt::Key_Escape) << "\x1b" << none << 4
                                           << KeyAction::ToggleFullscreen << 0 << "";
    QTest::newRow("escape in window") << int(Qt::Key_Escape) << "\x1b" << none << 0 << KeyAction::Decline << 0 << "";
    QTest::newRow("escape in picture-in-picture") << int(Qt::Key_Escape) << "\x1b" << none << 8 << KeyAction::TogglePip
                                                  << 0 << "";
    QTest::newRow("escape in full screen and picture-in-picture")
        << int(Qt::Key_Escape) << "\x1b" << none << 12 << KeyAction::ToggleFullscreen << 0 << "";
    QTest::newRow("p") << int(Qt::Key_P) << "p" << none << 0 << KeyAction::TogglePip << 0 << "";
    QTest::newRow("m") << int(Qt::Key_M) << "m" << none << 0 << KeyAction::ToggleMultiview << 0 << "";
    QTest::newRow("j") << int(Qt::Key_J) << "j" << none << 0 << KeyAction::CycleSubtitles << 1 << "";
    QTest::newRow("shift j") << int(Qt::Key_J) << "J" << shift << 0 << KeyAction::CycleSubtitles << -1 << "";
    // Row 15 matches on the key code alone.
    QTest::newRow("j text on another key") << int(Qt::Key_unknown) << "j" << none << 0 << KeyAction::Forward << 0 << "j";
    QTest::newRow("r") << int(Qt::Key_R) << "r" << none << 0 << KeyAction::ToggleRecording << 0 << "";
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << none << 0 << KeyAction::Back << 0 << "";
    QTest::newRow("backtick") << int(Qt::Key_QuoteLeft) << "`" << none << 0 << KeyAction::Swallow << 0 << "";
    QTest::newRow("tilde") << int(Qt::Key_AsciiTilde) << "~" << shift << 0 << KeyAction::Swallow << 0 << "";
    QTest::newRow("hash") << int(Qt::Key_NumberSign) << "#" << shift << 0 << KeyAction::CycleAudio << 0 << "";
    QTest::newRow("a") << int(Qt::Key_A) << "a" << none << 0 << KeyAction::CycleAspect << 0 << "";
    QTest::newRow("i") << int(Qt::Key_I) << "i" << none << 0 << KeyAction::ToggleStats << 0 << "";
    QTest::newRow("q") << int(Qt::Key_Q) << "q" << none << 0 << KeyAction::Forward << 0 << "q";
    QTest::newRow("shift q") << int(Qt::Key_Q) << "Q" << shift << 0 << KeyAction::Forward << 0 << "Q";
    QTest::newRow("shift home") << int(Qt::Key_Home) << "" << shift << 0 << KeyAction::Forward << 0 << "shift+HOME";
    QTest::newRow("shift return") << int(Qt::Key_Return) << "\r" << shift << 0 << KeyAction::Forward << 0
                                  << "shift+ENTER";
    QTest::newRow("f5") << int(Qt::Key_F5) << "" << none << 0 << KeyAction::Decline << 0 << "";
}

void TestKeys::plan() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, state);
    QFETCH(KeyAction, action);
    QFETCH(int, amount);
    QFETCH(QString, forwarded);
    help::KeyInput in;
    in.key = key;
    in.text = text;
    in.modifiers = mods;
    in.modal_open = state & 1;
    in.typing = state & 2;
    in.is_fullscreen = state & 4;
    in.in_pip = state & 8;
    const help::KeyPlan p = help::plan_key(in);
    QCOMPARE(p.action, action);
    QCOMPARE(p.amount, amount);
    QCOMPARE(p.mpv_name, forwarded);
    if (state & 1) QVERIFY(p.lines.isEmpty());
}

void TestKeys::routing_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<help::FocusHolder>("focus");
    QTest::addColumn<bool>("typeahead_running");
    QTest::addColumn<bool>("player");
    using F = help::FocusHolder;
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    // A list that took the focus from the pointer (Back, a category, an
    // empty part of it) and a header button give up every key of the page.
    for (const auto& [name, focus] : {std::pair{"pointer list", F::PointerList}, std::pair{"button", F::Other}}) {
        const QByteArray prefix(name);
        const auto n = [&prefix](const char* key) { return QByteArray(prefix + ": " + key); };
        QTest::newRow(n("f").constData()) << int(Qt::Key_F) << "f" << none << focus << false << true;
        QTest::newRow(n("space").constData()) << int(Qt::Key_Space) << " " << none << focus << false << true;
        QTest::newRow(n("m").constData()) << int(Qt::Key_M) << "m" << none << focus << false << true;
        QTest::newRow(n("s").constData()) << int(Qt::Key_S) << "s" << none << focus << false << true;
        QTest::newRow(n("9").constData()) << int(Qt::Key_9) << "9" << none << focus << false << true;
        QTest::newRow(n("0").constData()) << int(Qt::Key_0) << "0" << none << focus << false << true;
        QTest::newRow(n("down").constData()) << int(Qt::Key_Down) << "" << none << focus << false << true;
        QTest::newRow(n("backspace").constData()) << int(Qt::Key_Backspace) << "\b" << none << focus << false << true;
        // Keys the page does not name stay with the widget (a list's own
        // type-ahead, Return, Tab); unused, they reach the window later.
        QTest::newRow(n("c").constData()) << int(Qt::Key_C) << "c" << none << focus << false << false;
        QTest::newRow(n("return").constData()) << int(Qt::Key_Return) << "\r" << none << focus << false << false;
        QTest::newRow(n("tab").constData()) << int(Qt::Key_Tab) << "\t" << none << focus << false << false;
    }
    // A list the user moved into by keyboard keeps its navigation keys...
    QTest::newRow("keyboard list: down") << int(Qt::Key_Down) << "" << none << F::KeyboardList << false << false;
    QTest::newRow("keyboard list: up") << int(Qt::Key_Up) << "" << none << F::KeyboardList << false << false;
    QTest::newRow("keyboard list: page up") << int(Qt::Key_PageUp) << "" << none << F::KeyboardList << false << false;
    // ...but not the chords, which seek, nor the other keys of the page.
    QTest::newRow("keyboard list: ctrl right") << int(Qt::Key_Right) << "" << ctrl << F::KeyboardList << false << true;
    QTest::newRow("keyboard list: ctrl s") << int(Qt::Key_S) << "\x13" << ctrl << F::KeyboardList << true << true;
    QTest::newRow("keyboard list: space") << int(Qt::Key_Space) << " " << none << F::KeyboardList << true << true;
    QTest::newRow("keyboard list: f") << int(Qt::Key_F) << "f" << none << F::KeyboardList << false << true;
    QTest::newRow("keyboard list: backspace") << int(Qt::Key_Backspace) << "\b" << none << F::KeyboardList << true
                                              << true;
    // A type-ahead run started with a free letter goes on through letters
    // and digits the page names.
    QTest::newRow("keyboard list: c starts type-ahead") << int(Qt::Key_C) << "c" << none << F::KeyboardList << false
                                                        << false;
    QTest::newRow("keyboard list: s continues it") << int(Qt::Key_S) << "s" << none << F::KeyboardList << true << false;
    QTest::newRow("keyboard list: 9 continues it") << int(Qt::Key_9) << "9" << none << F::KeyboardList << true << false;
    // A text field keeps every key.
    QTest::newRow("text field: space") << int(Qt::Key_Space) << " " << none << F::TextField << false << false;
    QTest::newRow("text field: ctrl s") << int(Qt::Key_S) << "\x13" << ctrl << F::TextField << false << false;
    QTest::newRow("text field: down") << int(Qt::Key_Down) << "" << none << F::TextField << false << false;
}

void TestKeys::routing() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(help::FocusHolder, focus);
    QFETCH(bool, typeahead_running);
    QFETCH(bool, player);
    help::KeyInput in;
    in.key = key;
    in.text = text;
    in.modifiers = mods;
    in.typing = focus == help::FocusHolder::TextField;
    QCOMPARE(help::player_takes_key(help::plan_key(in), in, focus, typeahead_running), player);
}

void TestKeys::mpv_names_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<QString>("name");  // "-" for none

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    QTest::newRow("a") << int(Qt::Key_A) << "a" << none << "a";
    QTest::newRow("shift a from text") << int(Qt::Key_A) << "A" << shift << "A";
    QTest::newRow("shift 3") << int(Qt::Key_NumberSign) << "#" << shift << "#";
    QTest::newRow("space text") << int(Qt::Key_Space) << " " << none << " ";
    QTest::newRow("space without text") << int(Qt::Key_Space) << "" << none << "SPACE";
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << none << "ENTER";
    QTest::newRow("page down") << int(Qt::Key_PageDown) << "" << none << "PGDWN";
    QTest::newRow("delete ctl text") << int(Qt::Key_Delete) << "\x7f" << none << "DEL";
    QTest::newRow("up") << int(Qt::Key_Up) << "" << none << "UP";
    QTest::newRow("left") << int(Qt::Key_Left) << "" << none << "-";
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << none << "-";
    QTest::newRow("f5") << int(Qt::Key_F5) << "" << none << "-";
    QTest::newRow("letter without text") << int(Qt::Key_A) << "" << shift << "shift+a";
    QTest::newRow("ctrl shift up") << int(Qt::Key_Up) << "" << (Qt::ControlModifier | Qt::ShiftModifier)
                                   << "shift+ctrl+UP";
    QTest::newRow("ctrl alt a") << int(Qt::Key_A) << "\x01" << (Qt::ControlModifier | Qt::AltModifier)
                                << "ctrl+alt+a";
    QTest::newRow("accented") << int(Qt::Key_Eacute) << QStringLiteral("\u00e9") << none << QStringLiteral("\u00e9");
    QTest::newRow("zero width text") << int(Qt::Key_unknown) << QStringLiteral("\u200b") << none << "-";
    QTest::newRow("input method text") << int(Qt::Key_unknown) << QStringLiteral("\u65e5\u672c") << none
                                       << QStringLiteral("\u65e5\u672c");
}

void TestKeys::mpv_names() {
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(QString, name);
    const std::optional<QString> got = help::_qt_key_to_mpv(key, text, mods);
    QCOMPARE(got.value_or(QStringLiteral("-")), name);
}

void TestKeys::diagnostic_lines() {
    help::KeyInput in;
    in.key = Qt::Key_Return;
    in.text = QStringLiteral("\r");
    in.modifiers = Qt::ShiftModifier | Qt::ControlModifier;
    QCOMPARE(help::plan_key(in).lines.value(0),
             QStringLiteral("Qt key press: code=%1 text='\\r' modifiers=['Shift', 'Ctrl']").arg(int(Qt::Key_Return)));
    in.modifiers = Qt::NoModifier;
    in.key = Qt::Key_Down;
    in.text.clear();
    const help::KeyPlan down = help::plan_key(in);
    QCOMPARE(down.lines, QStringList({QStringLiteral("Qt key press: code=%1 text='' modifiers=['None']").arg(int(Qt::Key_Down)),
                                      QStringLiteral("Action: next channel (Down Arrow)")}));
    in.typing = true;
    QCOMPARE(help::plan_key(in).lines.value(1), QStringLiteral("Focus is in a text field; ignoring player shortcuts"));
    in.typing = false;
    in.key = Qt::Key_Left;
    in.modifiers = Qt::ControlModifier;
    QCOMPARE(help::plan_key(in).lines.value(1), QStringLiteral("Action: seek -10 seconds (Command-arrow)"));
    in.key = Qt::Key_Q;
    in.text = QStringLiteral("q");
    in.modifiers = Qt::NoModifier;
    QCOMPARE(help::plan_key(in).lines.last(), QStringLiteral("Forwarding to mpv as keypress: q"));
}

void TestKeys::modifier_names() {
    QCOMPARE(help::_format_modifiers(Qt::NoModifier), QStringList{QStringLiteral("None")});
    QCOMPARE(help::_format_modifiers(Qt::KeypadModifier), QStringList{QStringLiteral("None")});
    QCOMPARE(help::_format_modifiers(Qt::ControlModifier | Qt::ShiftModifier),
             QStringList({QStringLiteral("Shift"), QStringLiteral("Ctrl")}));
    QCOMPARE(help::_format_modifiers(Qt::MetaModifier | Qt::AltModifier),
             QStringList({QStringLiteral("Alt"), QStringLiteral("Meta")}));
    // Alt alone or Meta alone is a chord; Shift alone is not.
    QVERIFY(Qt::KeyboardModifiers(Qt::AltModifier) & help::MAC_CHORD_MODIFIERS);
    QVERIFY(Qt::KeyboardModifiers(Qt::MetaModifier) & help::MAC_CHORD_MODIFIERS);
    QVERIFY(!(Qt::KeyboardModifiers(Qt::ShiftModifier) & help::MAC_CHORD_MODIFIERS));
}

QTEST_GUILESS_MAIN(TestKeys)
#include "test_keys.moc"
