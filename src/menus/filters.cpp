// The filter toggles of the Video and Audio menus: one checkable entry per
// filter, the ordered maps of the filters that are on, the whole chain sent
// in one command, and the undo when the player refuses a filter. libmpv takes
// a filter list it cannot build with success and tells of the refusal only
// in its log, so an accepted toggle stays under watch for a short while.
#include "menus/menus.h"

#include "core/diagnostics.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "area/ui.h"

#include <QAction>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

namespace menus {

void Menus::_show_text(player::MpvPlayer* player, const QString& text, int ms) {
    if (player == nullptr) return;
    _last_osd_text = text;
    _last_osd_ms = ms;
    // A message that cannot be shown is no failure of the action.
    (void)player->command({QStringLiteral("show-text"), text, QString::number(ms)});
}

std::optional<FilterFlags>& Menus::_flags(bool audio) {
    // The maps belong to one video widget: a re-created widget starts bare.
    if (_flags_widget != ui().videoWidget) {
        _flags_widget = ui().videoWidget;
        _vf_flags.reset();
        _af_flags.reset();
    }
    return audio ? _af_flags : _vf_flags;
}

QAction* Menus::_build_vf_toggle(const QString& label, const QString& vf_name, const QString& state_key,
                                 const QString& filter_string, QObject* owner) {
    auto* action = new QAction(label, owner != nullptr ? owner : window_widget());
    action->setCheckable(true);
    const std::optional<FilterFlags>& flags = _flags(false);
    action->setChecked(flags && flags->contains(state_key));
    QPointer<QAction> guarded(action);
    connect(action, &QAction::toggled, this, [this, guarded, label, vf_name, state_key, filter_string](bool on) {
        _toggle(false, label, vf_name, state_key, filter_string, guarded, on);
    });
    return action;
}

QAction* Menus::_build_af_toggle(const QString& label, const QString& state_key, const QString& filter_string,
                                 QObject* owner) {
    auto* action = new QAction(label, owner != nullptr ? owner : window_widget());
    action->setCheckable(true);
    const std::optional<FilterFlags>& flags = _flags(true);
    action->setChecked(flags && flags->contains(state_key));
    QPointer<QAction> guarded(action);
    connect(action, &QAction::toggled, this, [this, guarded, label, state_key, filter_string](bool on) {
        _toggle(true, label, state_key, state_key, filter_string, guarded, on);
    });
    return action;
}

QString Menus::_send_chain(player::MpvPlayer* player, bool audio, const FilterFlags& flags, core::Error* error) {
    QString chain;
    if (audio) {
        // Entries other features put into the audio chain (extrastereo) stay,
        // ahead of ours.
        QStringList entries = foreign_filter_entries(player->get_node(QStringLiteral("af")));
        entries << labelled_audio_entries(flags);
        chain = entries.join(QLatin1Char(','));
    } else {
        chain = flags.chain();
    }
    const core::Result<void> r =
        player->command({QStringLiteral("set"), audio ? QStringLiteral("af") : QStringLiteral("vf"), chain});
    if (!r && error != nullptr) *error = r.error();
    return r ? chain : QString();
}

void Menus::_toggle(bool audio, const QString& label, const QString& name, const QString& state_key,
                    const QString& filter_string, const QPointer<QAction>& action, bool on) {
    player::MPVWidget* widget = ui().videoWidget;
    player::MpvPlayer* player = widget != nullptr ? widget->player : nullptr;
    if (player == nullptr) return;
    std::optional<FilterFlags>& flags = _flags(audio);
    const FilterFlags previous = flags.value_or(FilterFlags{});
    FilterFlags next = previous;
    next.toggle(state_key, filter_string, on);
    flags = next;

    _pending_filter_check = PendingFilterCheck{audio, widget, previous, label, name, action, !on, {}};
    core::Error error;
    const QString sent = _send_chain(player, audio, next, &error);
    if (!error.message.isEmpty()) {
        _filter_failed(error.message);
        return;
    }
    const QString summary =
        filter_summary(audio, next, audio ? foreign_filter_entries(player->get_node(QStringLiteral("af"))) : QStringList());
    const QString shown = summary.isEmpty() ? tr("off") : summary;
    _show_text(player, (audio ? tr("Audio filters: %s") : tr("Filters: %s")).replace(QStringLiteral("%s"), shown), 1500);
    core::debug_print((audio ? QStringLiteral("Set af -> '") : QStringLiteral("Set vf -> '")) + sent + QLatin1Char('\''));

    // The player reports a filter it could not make in its log, right after
    // the command; until then the toggle may still be undone.
    connect(widget, &player::MPVWidget::logMessage, this, &Menus::_on_player_log, Qt::UniqueConnection);
    _filter_check_timer->start();
}

void Menus::_on_player_log(const QString& level, const QString& component, const QString& message) {
    if (!_pending_filter_check || sender() != _pending_filter_check->widget.data()) return;
    if (component == QLatin1String("ffmpeg") && _pending_filter_check->detail.isEmpty() &&
        (level == QLatin1String("error") || level == QLatin1String("fatal"))) {
        _pending_filter_check->detail = message;
        return;
    }
    if (!is_filter_failure(level, component)) return;
    const QString detail = _pending_filter_check->detail;
    _filter_failed(detail.isEmpty() ? component + QStringLiteral(": ") + message : detail);
}

void Menus::_filter_failed(const QString& error) {
    if (!_pending_filter_check) return;
    const PendingFilterCheck check = *_pending_filter_check;
    _pending_filter_check.reset();
    _filter_check_timer->stop();
    core::debug_print((check.audio ? QStringLiteral("Toggle audio filter ") : QStringLiteral("Toggle filter ")) +
                      check.name + QStringLiteral(" failed: ") + error);
    if (check.widget != ui().videoWidget || check.widget == nullptr) return;  // another widget: its maps are gone
    _flags(check.audio) = check.previous;
    player::MpvPlayer* player = check.widget->player;
    if (player != nullptr) {
        (void)_send_chain(player, check.audio, check.previous, nullptr);
        _show_text(player, (check.audio ? tr("Audio filter failed: %s") : tr("Filter failed: %s"))
                              .replace(QStringLiteral("%s"), check.label), 2000);
    }
    if (check.action != nullptr) {
        const QSignalBlocker block(check.action.data());
        check.action->setChecked(check.previous_checked);
    }
}

}  // namespace menus
