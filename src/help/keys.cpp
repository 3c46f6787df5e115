#include "help/keys.h"

#include <algorithm>
#include <array>
#include <utility>

namespace help {

namespace {

constexpr std::array<std::pair<int, const char*>, 24> KEY_MAP{{
    {Qt::Key_Space, "SPACE"},     {Qt::Key_Enter, "ENTER"},       {Qt::Key_Return, "ENTER"},
    {Qt::Key_Tab, "TAB"},         {Qt::Key_Up, "UP"},             {Qt::Key_Down, "DOWN"},
    {Qt::Key_Home, "HOME"},       {Qt::Key_End, "END"},           {Qt::Key_PageUp, "PGUP"},
    {Qt::Key_PageDown, "PGDWN"},  {Qt::Key_Delete, "DEL"},        {Qt::Key_Insert, "INS"},
    {Qt::Key_Minus, "-"},         {Qt::Key_Plus, "+"},            {Qt::Key_Equal, "="},
    {Qt::Key_Slash, "/"},         {Qt::Key_Asterisk, "*"},        {Qt::Key_Backslash, "\\"},
    {Qt::Key_BracketLeft, "["},   {Qt::Key_BracketRight, "]"},    {Qt::Key_Semicolon, ";"},
    {Qt::Key_Apostrophe, "'"},    {Qt::Key_Comma, ","},           {Qt::Key_Period, "."},
}};

bool printable(char32_t c) {
    if (c == U' ') return true;
    switch (QChar::category(c)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Other_Surrogate:
    case QChar::Other_PrivateUse:
    case QChar::Other_NotAssigned:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Separator_Space:
        return false;
    default:
        return true;
    }
}

bool all_printable(const QString& text) {
    for (const char32_t c : text.toUcs4())
        if (!printable(c)) return false;
    return true;
}

void add(QStringList* log, const QString& line) {
    if (log != nullptr) log->append(line);
}

}  // namespace

QStringList _format_modifiers(Qt::KeyboardModifiers mods) {
    QStringList names;
    if (mods & Qt::ShiftModifier) names << QStringLiteral("Shift");
    if (mods & Qt::ControlModifier) names << QStringLiteral("Ctrl");
    if (mods & Qt::AltModifier) names << QStringLiteral("Alt");
    if (mods & Qt::MetaModifier) names << QStringLiteral("Meta");
    if (names.isEmpty()) names << QStringLiteral("None");
    return names;
}

QString format_modifier_list(const QStringList& names) {
    QStringList quoted;
    for (const QString& n : names) quoted << QLatin1Char('\'') + n + QLatin1Char('\'');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QString quoted_text(const QString& text) {
    QString out = QStringLiteral("'");
    for (const char32_t c : text.toUcs4()) {
        switch (c) {
        case U'\\': out += QStringLiteral("\\\\"); break;
        case U'\'': out += QStringLiteral("\\'"); break;
        case U'\n': out += QStringLiteral("\\n"); break;
        case U'\r': out += QStringLiteral("\\r"); break;
        case U'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c < 0x20 || c == 0x7f) {
                out += QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'));
            } else if (!printable(c) && c != U' ') {
                out += c > 0xffff ? QStringLiteral("\\U%1").arg(uint(c), 8, 16, QLatin1Char('0'))
                                  : QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0'));
            } else {
                out += QString::fromUcs4(&c, 1);
            }
        }
    }
    return out + QLatin1Char('\'');
}

std::optional<QString> _qt_key_to_mpv(int key, const QString& text, Qt::KeyboardModifiers mods, QStringList* log) {
    QString name;
    bool from_text = false;
    if (!text.isEmpty() && all_printable(text)) {
        name = text;
        from_text = true;
        add(log, QStringLiteral("Using printable text for mpv: ") + quoted_text(text));
    }
    if (name.isEmpty()) {
        for (const auto& [code, mpv] : KEY_MAP) {
            if (code != key) continue;
            name = QString::fromLatin1(mpv);
            add(log, QStringLiteral("Mapped Qt key %1 -> mpv '%2'").arg(key).arg(name));
            break;
        }
    }
    if (name.isEmpty() && key >= Qt::Key_A && key <= Qt::Key_Z) {
        name = QChar(char16_t(u'a' + (key - Qt::Key_A)));
        add(log, QStringLiteral("Mapped letter key %1 -> mpv '%2'").arg(key).arg(name));
    }
    if (name.isEmpty()) {
        add(log, QStringLiteral("No mpv mapping for key"));
        return std::nullopt;
    }
    QString prefix;
    if (mods & Qt::ControlModifier) prefix += QStringLiteral("ctrl+");
    if (mods & Qt::AltModifier) prefix += QStringLiteral("alt+");
    if (mods & Qt::MetaModifier) prefix += QStringLiteral("meta+");
    if ((mods & Qt::ShiftModifier) && !from_text) prefix = QStringLiteral("shift+") + prefix;
    const QString full = prefix + name;
    add(log, QStringLiteral("mpv key used: ") + full);
    return full;
}

namespace {

KeyPlan use(KeyPlan plan, KeyAction action, const QString& line, int amount = 0) {
    plan.action = action;
    plan.amount = amount;
    plan.lines << line;
    return plan;
}

// Control (Command on macOS), with or without Shift: stop and the seek arrows.
KeyPlan chord(KeyPlan plan, const KeyInput& in) {
    if (in.modifiers & (Qt::MetaModifier | Qt::AltModifier)) return plan;
    if (in.key == Qt::Key_S) return use(std::move(plan), KeyAction::Stop, QStringLiteral("Action: stop (Command-S)"));
    int seconds = 0;
    switch (in.key) {
    case Qt::Key_Right: seconds = 10; break;
    case Qt::Key_Left: seconds = -10; break;
    case Qt::Key_Up: seconds = 60; break;
    case Qt::Key_Down: seconds = -60; break;
    default: return plan;
    }
    return use(std::move(plan), KeyAction::Seek,
               QStringLiteral("Action: seek %1 seconds (Command-arrow)").arg(seconds), seconds);
}

}  // namespace

KeyPlan plan_key(const KeyInput& in) {
    KeyPlan plan;
    if (in.modal_open) return plan;
    plan.lines << QStringLiteral("Qt key press: code=%1 text=%2 modifiers=%3")
                      .arg(in.key)
                      .arg(quoted_text(in.text), format_modifier_list(_format_modifiers(in.modifiers)));
    if (in.typing) {
        plan.lines << QStringLiteral("Focus is in a text field; ignoring player shortcuts");
        return plan;
    }
    if (in.modifiers & MAC_CHORD_MODIFIERS) return chord(std::move(plan), in);

    const QString t = in.text.toLower();
    const int k = in.key;
    auto is = [&](int code, const char* text = nullptr) {
        return k == code || (text != nullptr && t == QLatin1String(text));
    };
    if (is(Qt::Key_Space)) return use(std::move(plan), KeyAction::PlayPause, QStringLiteral("Action: toggle play/pause (Space)"));
    if (is(Qt::Key_S, "s")) return use(std::move(plan), KeyAction::Screenshot, QStringLiteral("Action: screenshot (S)"));
    if (is(Qt::Key_9, "9")) return use(std::move(plan), KeyAction::AdjustVolume, QStringLiteral("Action: volume down (9)"), -5);
    if (is(Qt::Key_0, "0")) return use(std::move(plan), KeyAction::AdjustVolume, QStringLiteral("Action: volume up (0)"), 5);
    if (is(Qt::Key_Period, ".")) return use(std::move(plan), KeyAction::FrameStep, QStringLiteral("Action: frame step (.)"));
    if (is(Qt::Key_Comma, ",")) return use(std::move(plan), KeyAction::FrameBackStep, QStringLiteral("Action: frame back step (,)"));
    if (is(Qt::Key_F, "f") || k == Qt::Key_F11)
        return use(std::move(plan), KeyAction::ToggleFullscreen, QStringLiteral("Action: toggle fullscreen"));
    if (is(Qt::Key_P, "p")) return use(std::move(plan), KeyAction::TogglePip, QStringLiteral("Action: toggle PiP (P)"));
    if (is(Qt::Key_M, "m")) return use(std::move(plan), KeyAction::ToggleMultiview, QStringLiteral("Action: toggle Multi-View (M)"));
    if (k == Qt::Key_Escape && in.is_fullscreen)
        return use(std::move(plan), KeyAction::ToggleFullscreen, QStringLiteral("Action: exit fullscreen (ESC)"));
    // The small window has no title bar to close it by.
    if (k == Qt::Key_Escape && in.in_pip)
        return use(std::move(plan), KeyAction::TogglePip, QStringLiteral("Action: exit PiP (ESC)"));
    if (k == Qt::Key_PageUp) return use(std::move(plan), KeyAction::Seek, QStringLiteral("Action: seek +10 minutes (PgUp)"), 600);
    if (k == Qt::Key_PageDown) return use(std::move(plan), KeyAction::Seek, QStringLiteral("Action: seek -10 minutes (PgDown)"), -600);
    if (k == Qt::Key_Right || k == Qt::Key_Down)
        return use(std::move(plan), KeyAction::NextChannel,
                   QStringLiteral("Action: next channel (%1 Arrow)").arg(k == Qt::Key_Down ? QStringLiteral("Down") : QStringLiteral("Right")));
    if (k == Qt::Key_Left || k == Qt::Key_Up)
        return use(std::move(plan), KeyAction::PreviousChannel,
                   QStringLiteral("Action: previous channel (%1 Arrow)").arg(k == Qt::Key_Up ? QStringLiteral("Up") : QStringLiteral("Left")));
    if (k == Qt::Key_J) {
        const int direction = (in.modifiers & Qt::ShiftModifier) ? -1 : 1;
        return use(std::move(plan), KeyAction::CycleSubtitles,
                   QStringLiteral("Action: cycle subtitles dir=%1").arg(direction), direction);
    }
    if (is(Qt::Key_B, "b")) return use(std::move(plan), KeyAction::PreviousChannel, QStringLiteral("Action: previous channel (B)"));
    if (is(Qt::Key_N, "n")) return use(std::move(plan), KeyAction::NextChannel, QStringLiteral("Action: next channel (N)"));
    if (is(Qt::Key_R, "r")) return use(std::move(plan), KeyAction::ToggleRecording, QStringLiteral("Action: toggle recording (R)"));
    if (k == Qt::Key_Backspace) return use(std::move(plan), KeyAction::Back, QStringLiteral("Action: back (Backspace)"));
    if (k == Qt::Key_QuoteLeft || in.text == QStringLiteral("~") || in.text == QStringLiteral("`"))
        return use(std::move(plan), KeyAction::Swallow, QStringLiteral("Swallowing backtick/tilde to block mpv console"));
    // The keys the help and shortcut texts promise; the player has no
    // default bindings to act on them.
    if (in.text == QStringLiteral("#") || k == Qt::Key_NumberSign)
        return use(std::move(plan), KeyAction::CycleAudio, QStringLiteral("Action: cycle audio track (#)"));
    if (is(Qt::Key_A, "a")) return use(std::move(plan), KeyAction::CycleAspect, QStringLiteral("Action: cycle aspect ratio (A)"));
    if (is(Qt::Key_I, "i")) return use(std::move(plan), KeyAction::ToggleStats, QStringLiteral("Action: toggle statistics (I)"));

    const std::optional<QString> name = _qt_key_to_mpv(in.key, in.text, in.modifiers, &plan.lines);
    if (!name) return plan;
    plan.action = KeyAction::Forward;
    plan.mpv_name = *name;
    plan.lines << QStringLiteral("Forwarding to mpv as keypress: ") + *name;
    return plan;
}

bool is_list_navigation_key(int key) {
    switch (key) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

bool is_typeahead_key(const KeyInput& in) {
    if (in.modifiers & MAC_CHORD_MODIFIERS) return false;
    if (in.text.isEmpty() || in.text == QStringLiteral(" ")) return false;
    return std::all_of(in.text.begin(), in.text.end(), [](QChar c) { return c.isPrint() && !c.isSpace(); });
}

bool player_takes_key(const KeyPlan& plan, const KeyInput& in, FocusHolder focus, bool typeahead_running) {
    if (focus == FocusHolder::TextField) return false;
    if (plan.action == KeyAction::Decline || plan.action == KeyAction::Forward) return false;
    if (focus == FocusHolder::KeyboardList) {
        const bool chord = in.modifiers & MAC_CHORD_MODIFIERS;
        if (!chord && is_list_navigation_key(in.key)) return false;
        if (typeahead_running && is_typeahead_key(in)) return false;
    }
    return true;
}

}  // namespace help
