// Opening the preferences and the OK step, in the order the window relies
// on: every store goes through the debounced save, so the file gets them
// together; the restart question comes last, after the dialog has closed.
#include "preferences/preferences.h"

#include "app_base/constants.h"
#include "app_base/translations.h"
#include "config/keys.h"
#include "config/sources.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "fit/screen_fit.h"
#include "lists/lists.h"
#include "playlists/playlists.h"
#include "preferences/network_rules.h"
#include "preferences/preferences_dialog.h"
#include "area/ui.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace preferences {

QString Preferences::active_language() const {
    return app::active_language().value_or(QString());
}

void Preferences::show_preferences() {
    if (_preferences_dialog) {
        _preferences_dialog->raise();
        _preferences_dialog->activateWindow();
        return;
    }
    auto* dialog = new PreferencesDialog(*this, services(), window_widget());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    _preferences_dialog = dialog;
    fit::fit_window(dialog);
    core::prompts().exec_dialog(*dialog);
    // A dialog answered without being shown (tests) is not closed by itself.
    if (_preferences_dialog) _preferences_dialog->deleteLater();
}

void Preferences::_apply(PreferencesDialog& dialog) {
    const PreferencesDialog::Widgets& w = dialog.widgets();
    config::ConfigStore& store = settings();

    // 1. Startup action.
    QString mode = QStringLiteral("none");
    if (w.startup_channel_radio->isChecked()) mode = QStringLiteral("lastChannel");
    else if (w.startup_playlist_radio->isChecked()) mode = QStringLiteral("lastPlaylist");
    else if (w.startup_multiview_radio->isChecked()) mode = QStringLiteral("lastMultiView");
    store.set_startup_action(mode);

    // 2. Language (the question comes last).
    const QString new_language = w.language_combo->currentData().toString();
    QString running = active_language();
    if (running.isEmpty()) running = settings().general().language;
    const bool language_changed = !new_language.isEmpty() && new_language != running;
    if (language_changed) _update_config_value(config::keys::LANGUAGE, core::js(new_language));

    // 3.-6. Playlist defaults, reload policies and the speed cap.
    QString ua = w.user_agent_input->text().trimmed();
    if (ua.isEmpty()) ua = app::DEFAULT_PLAYLIST_USER_AGENT;
    _update_config_value(config::keys::DEFAULT_PLAYLIST_USER_AGENT, core::js(ua));
    _update_config_value(config::keys::DEFAULT_EPG_OFFSET, w.epg_offset_spin->value());
    _update_config_value(config::keys::EPG_RELOAD_POLICY, core::js(w.epg_reload_combo->currentData().toString()));
    _update_config_value(config::keys::PLAYLIST_RELOAD_POLICY,
                         core::js(w.playlist_reload_combo->currentData().toString()));
    _update_config_value(config::keys::BACKGROUND_RATE_BPS, w.rate_combo->currentData().toLongLong());
    // 7. Running background downloads take the new cap at once.
    services().playlists()._update_playlist_refresh_rate_limits();

    // 8. Sort orders, each only when it changed.
    lists::Lists& lists = services().lists();
    const QString category_order = w.category_sort_combo->currentData().toString();
    const QString channel_order = w.channel_sort_combo->currentData().toString();
    if (category_order != lists.category_sort_order()) lists._set_category_sort(category_order);
    if (channel_order != lists.channel_sort_order()) lists._set_channel_sort(channel_order);

    // 9. Deinterlacing, when the box was touched at all.
    if (dialog.deinterlace_changed()) {
        const bool on = w.deinterlace_checkbox->isChecked();
        _update_config_value(config::keys::DEINTERLACE_ENABLED, on);
        Q_EMIT deinterlaceChanged(on);
    }

    // 10. Recording indicator, through its action.
    QAction* indicator = ui().recordIndicatorAction;
    if (indicator != nullptr && w.record_indicator_checkbox->isChecked() != indicator->isChecked())
        indicator->setChecked(w.record_indicator_checkbox->isChecked());

    // 11.-14. The global proxy. The password rides in memory only: the
    // settings store's save files it in the credential store.
    // The stored record is patched: members this version does not know stay.
    const Json old = _get_proxy_settings().rest;
    Json base = old;
    if (!base.contains("enabled")) base["enabled"] = false;
    base["type"] = "http";
    config::ProxyRecord typed = config::read_proxy(base);
    typed.enabled = w.proxy_enabled_checkbox->isChecked();
    typed.host = w.proxy_host_input->text().trimmed();
    typed.port = clamped_port(w.proxy_port_input->text());
    typed.username = w.proxy_username_input->text().trimmed();
    typed.password = w.proxy_password_input->text();
    const Json proxy = config::write_proxy(typed, config::Members::All);
    bool proxy_changed = false;
    for (const char* field : {"enabled", "host", "port", "username", "password"}) {
        if (!old.contains(field) || old[field] != proxy[field]) {
            proxy_changed = true;
            break;
        }
    }
    _update_config_value(config::keys::PROXY_SETTINGS, proxy);
    if (proxy_changed) _apply_proxy_settings();

    // 15. The guide reload timer follows the policy; due guides load now.
    _configure_epg_auto_reload(true);
    services().guide()._maybe_run_startup_epg_reload();

    // 16. Close, then ask about the restart.
    dialog.accept();
    if (!language_changed) return;
    const QString text = tr("Language changed to {lang}.\n\nThe application needs to restart for the change to take "
                            "effect.\n\nRestart now?")
                             .replace(QStringLiteral("{lang}"), app::get_language_name(new_language));
    const auto answer = core::prompts().question(window_widget(), tr("Restart Required"), text,
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    if (answer == QMessageBox::Yes) store._request_restart_all_instances();
}

}  // namespace preferences
