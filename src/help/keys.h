// The main window's keyboard rules as pure functions: which action a key
// press asks for, the libmpv name of a key that the window passes on, and the
// readable names of the modifiers held. The help area runs the plan; nothing
// here touches a widget or the player. Any thread.
#pragma once

#include <QString>
#include <QStringList>
#include <Qt>

#include <optional>

namespace help {

// Command (reported as Control on macOS), macOS Control (Meta) and Option
// (Alt): a key press holding any of them goes to the chord table.
inline constexpr Qt::KeyboardModifiers MAC_CHORD_MODIFIERS =
    Qt::KeyboardModifiers(Qt::ControlModifier | Qt::MetaModifier | Qt::AltModifier);

// "Shift", "Ctrl", "Alt", "Meta" for the flags held, in that order; ["None"]
// when none of the four is held (the keypad flag is never named).
QStringList _format_modifiers(Qt::KeyboardModifiers mods);
// The list as the diagnostic line writes it: ['Shift', 'Ctrl'].
QString format_modifier_list(const QStringList& names);

// The text in single quotes with control and quote characters escaped, as
// the diagnostic lines show key texts ('\r', '').
QString quoted_text(const QString& text);

// The player's name of a key ("a", "#", "ENTER", "shift+HOME"), or nothing
// for a key without one. The steps it took are appended to `log` when given.
std::optional<QString> _qt_key_to_mpv(int key, const QString& text, Qt::KeyboardModifiers mods,
                                      QStringList* log = nullptr);

enum class KeyAction {
    Decline,          // the key goes on to the window's base class
    Swallow,          // used up, nothing runs (the backtick and tilde)
    PlayPause,
    Screenshot,
    AdjustVolume,     // by `amount`
    FrameStep,
    FrameBackStep,
    ToggleFullscreen,
    TogglePip,
    ToggleMultiview,
    Seek,             // by `amount` seconds
    NextChannel,
    PreviousChannel,
    CycleSubtitles,   // in `amount` direction (1 or -1)
    ToggleRecording,
    Back,
    Stop,
    // The three keys the help texts name that the player, running without
    // its default bindings, would otherwise ignore.
    CycleAudio,
    CycleAspect,
    ToggleStats,
    Forward,          // "keypress" `mpv_name` to the main player
};

struct KeyInput {
    int key = 0;
    QString text;
    Qt::KeyboardModifiers modifiers;
    bool modal_open = false;   // an application-modal widget is active
    bool typing = false;       // the focus is in a line edit
    bool is_fullscreen = false;
    bool in_pip = false;       // picture-in-picture is on
};

struct KeyPlan {
    KeyAction action = KeyAction::Decline;
    int amount = 0;
    QString mpv_name;   // for Forward
    QStringList lines;  // diagnostic lines, in order, written before the action runs
};

// The whole decision of the key dispatcher for one key press.
KeyPlan plan_key(const KeyInput& in);

// What has the keyboard focus when a key is pressed in the player's windows.
enum class FocusHolder {
    Other,         // the video, a button, a slider, the window itself, ...
    TextField,     // a line edit: the user is typing
    PointerList,   // a list that took the focus from the pointer (browsing by mouse)
    KeyboardList,  // a list the user moved into with the keyboard (Tab)
};

// The keys a list moves its current row with.
bool is_list_navigation_key(int key);

// Whether the player takes a key before the focused widget sees it. Every
// key the plan uses works whatever has the focus, except that a text field
// keeps all its keys, and a list the user navigates by keyboard keeps its
// navigation keys and, while a type-ahead run is going (`typeahead_running`:
// the last letter typed into it came within the keyboard input interval),
// the letters that continue it. Keys the plan only forwards to the player
// stay with the widget: one it leaves unused still reaches the window.
bool player_takes_key(const KeyPlan& plan, const KeyInput& in, FocusHolder focus, bool typeahead_running);

// Whether a key typed into a list the user navigates by keyboard searches it
// (type-ahead): a printable text without Control, Alt or Meta; not Space.
bool is_typeahead_key(const KeyInput& in);

}  // namespace help
