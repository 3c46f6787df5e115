#include "help/help.h"

#include "app_base/constants.h"
#include "app_base/text_ops.h"
#include "controls/controls.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "help/help_dot.h"
#include "help/keys.h"
#include "help/pages.h"
#include "lists/lists.h"
#include "multiview/multiview.h"
#include "pip/pip.h"
#include "pip/pip_window.h"
#include "playback/playback.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "updates/updates.h"
#include "area/ui.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDesktopServices>
#include <QFocusEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace help {

Help::Help(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services), open_url_([](const QUrl& url) { return QDesktopServices::openUrl(url); }) {}

KeyInput Help::key_input(const QKeyEvent* event) const {
    KeyInput in;
    in.modal_open = QApplication::activeModalWidget() != nullptr;
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) focus = window_widget()->focusWidget();
    in.typing = qobject_cast<QLineEdit*>(focus) != nullptr;
    in.key = event->key();
    in.text = event->text();
    in.modifiers = event->modifiers();
    in.is_fullscreen = view_mode_.fullscreen;
    in.in_pip = view_mode_.pip;
    return in;
}

bool Help::_handle_key_event(QKeyEvent* event) {
    const KeyPlan plan = plan_key(key_input(event));
    for (const QString& line : plan.lines) core::debug_print(line);
    return run_key_plan(plan);
}

bool Help::run_key_plan(const KeyPlan& plan) {
    if (plan.action == KeyAction::Decline) return false;
    if (plan.action == KeyAction::Forward) {
        player::MPVWidget* video = ui().videoWidget;
        if (video == nullptr || video->player == nullptr) {
            core::debug_print(QStringLiteral("mpv keypress failed: the player is not created"));
            return false;
        }
        if (const core::Result<void> sent = video->player->command({QStringLiteral("keypress"), plan.mpv_name}); !sent) {
            core::debug_print(QStringLiteral("mpv keypress failed: ") + sent.error().message);
            return false;
        }
        return true;
    }
    run_plan(plan);
    return true;
}

bool Help::is_player_window(const QWidget* window) const {
    if (window == nullptr) return false;
    if (window == window_widget()) return true;
    const QWidget* small = services().pip().pip_window();
    return small != nullptr && window == small;
}

bool Help::filter_event(QObject* obj, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::MouseButtonPress) return false;
    auto* widget = qobject_cast<QWidget*>(obj);
    if (widget == nullptr) return false;
    if (type == QEvent::FocusIn) {
        // A list reached with Tab is being navigated by keyboard; one that
        // took the focus from a click or from the program is not.
        if (qobject_cast<QAbstractItemView*>(widget) == nullptr) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) _keyboard_list = widget;
        else if (_keyboard_list == widget) _keyboard_list.clear();
        return false;
    }
    if (type == QEvent::MouseButtonPress) {
        if (_keyboard_list != nullptr && (widget == _keyboard_list || _keyboard_list->isAncestorOf(widget)))
            _keyboard_list.clear();
        return false;
    }
    // A key press, seen first at the focused widget (Qt hands a key its
    // widget leaves unused on to the parents, and this filter sees every
    // step; the window itself runs the dispatcher from its own handler).
    // With no focused widget the key goes to the active window itself.
    const QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = widget->window();
    if (widget != target || widget == window_widget() || !is_player_window(widget->window())) return false;
    auto* key_event = static_cast<QKeyEvent*>(event);
    const KeyInput in = key_input(key_event);
    FocusHolder focus = FocusHolder::Other;
    if (in.typing) focus = FocusHolder::TextField;
    else if (qobject_cast<QAbstractItemView*>(widget) != nullptr)
        focus = widget == _keyboard_list ? FocusHolder::KeyboardList : FocusHolder::PointerList;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const bool typeahead_running =
        focus == FocusHolder::KeyboardList && now - _last_typeahead_ms < QApplication::keyboardInputInterval();
    const KeyPlan plan = plan_key(in);
    if (!player_takes_key(plan, in, focus, typeahead_running)) {
        if (focus == FocusHolder::KeyboardList && is_typeahead_key(in)) _last_typeahead_ms = now;
        return false;
    }
    for (const QString& line : plan.lines) core::debug_print(line);
    return run_key_plan(plan);
}

void Help::run_plan(const KeyPlan& plan) {
    window::WindowServices& s = services();
    switch (plan.action) {
    case KeyAction::PlayPause: s.controls()._toolbar_toggle_play_pause(); break;
    case KeyAction::Screenshot: s.controls()._toolbar_screenshot(); break;
    case KeyAction::AdjustVolume: s.controls()._adjust_volume(plan.amount); break;
    case KeyAction::FrameStep: s.controls()._menu_frame_step(); break;
    case KeyAction::FrameBackStep: s.controls()._menu_frame_back_step(); break;
    case KeyAction::ToggleFullscreen: s.pip().toggle_fullscreen(); break;
    case KeyAction::TogglePip: s.pip().toggle_pip(); break;
    case KeyAction::ToggleMultiview: s.multiview().toggle_multiview(); break;
    case KeyAction::Seek: s.controls()._menu_seek(plan.amount); break;
    case KeyAction::NextChannel: s.playback().play_next_channel(); break;
    case KeyAction::PreviousChannel: s.playback().play_previous_channel(); break;
    case KeyAction::CycleSubtitles: s.controls()._cycle_subtitles(plan.amount); break;
    case KeyAction::ToggleRecording: s.playback().toggle_recording(); break;
    case KeyAction::Back: s.lists().on_back_clicked(); break;
    case KeyAction::Stop: s.controls()._toolbar_stop(); break;
    case KeyAction::CycleAudio:
    case KeyAction::CycleAspect:
    case KeyAction::ToggleStats: {
        // Like forwarded keys, these act on the main player.
        player::MPVWidget* video = ui().videoWidget;
        if (video == nullptr || video->player == nullptr) break;
        QStringList command;
        if (plan.action == KeyAction::CycleAudio)
            command = {QStringLiteral("cycle"), QStringLiteral("audio")};
        else if (plan.action == KeyAction::CycleAspect)
            command = {QStringLiteral("cycle-values"), QStringLiteral("video-aspect-override"), QStringLiteral("16:9"),
                       QStringLiteral("4:3"), QStringLiteral("2.35:1"), QStringLiteral("-1")};
        else
            command = {QStringLiteral("script-binding"), QStringLiteral("stats/display-stats-toggle")};
        if (const core::Result<void> r = video->player->command(command); !r) {
            core::debug_print(QStringLiteral("Key action failed: ") + r.error().message);
            break;
        }
        if (plan.action == KeyAction::CycleAudio) s.controls()._show_audio_osd(video->player);
        break;
    }
    case KeyAction::Decline:
    case KeyAction::Swallow:
    case KeyAction::Forward:
        break;
    }
}

namespace {

// A text page in a browser with a Close button below it.
QDialog* page_dialog(QWidget* parent, const QString& title, const QString& html, QSize minimum,
                     const QString& close_text) {
    auto* dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setMinimumSize(minimum);
    auto* layout = new QVBoxLayout(dialog);
    auto* browser = new QTextBrowser(dialog);
    browser->setOpenExternalLinks(false);
    browser->setHtml(html);
    layout->addWidget(browser);
    auto* close = new QPushButton(close_text, dialog);
    QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
    layout->addWidget(close);
    fit::fit_window(dialog);
    return dialog;
}

}  // namespace

void Help::show_help() {
    QDialog* dialog = page_dialog(window_widget(), tr("Help"), help_page(), QSize(750, 650), tr("Close"));
    dialog->setWindowModality(Qt::ApplicationModal);
    core::prompts().exec_dialog(*dialog);
    delete dialog;
}

void Help::show_keyboard_shortcuts() {
    QDialog* dialog =
        page_dialog(window_widget(), tr("Keyboard Shortcuts"), shortcuts_page(), QSize(500, 500), tr("Close"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
}

QString Help::site_address(const QString& address) const {
    return app::site_link(address, services().updates().is_store_build());
}

void Help::open_feedback_page() {
    open_site_page(QStringLiteral("/contact"), tr("Send Feedback"), QStringLiteral("[feedback] could not open or copy: "));
}

void Help::open_privacy_policy() {
    open_site_page(QStringLiteral("/privacy"), tr("Privacy Policy"), QStringLiteral("[privacy] could not open or copy: "));
}

void Help::open_site_page(const QString& path, const QString& title, const QString& log_prefix) {
    const QString address = site_address(QStringLiteral("https://" TAVRIN_SITE_HOST) + path);
    if (open_url_(QUrl(address))) return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard == nullptr) {
        core::debug_print(log_prefix + QStringLiteral("no clipboard"));
        return;
    }
    clipboard->setText(address);
    core::prompts().information(
        window_widget(), title,
        tr("We could not open your browser. The address has been copied to your clipboard:") + QStringLiteral("\n\n") + address);
}

QGroupBox* Help::_add_help_dot(QGroupBox* group, const QString& anchor) {
    const QString address = site_address(QString(app::MANUAL_URL) + QLatin1Char('#') + anchor);
    return add_help_dot(group, address, tr("Open the manual for this setting"));
}

}  // namespace help
