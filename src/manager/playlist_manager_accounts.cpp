// The Xtream-account operations of the manager: the account form, adding,
// editing, removal (with the account's copies elsewhere in the settings),
// guide update and the account information box.
#include "manager/manager_rules.h"
#include "manager/playlist_manager_dialog.h"

#include "config/keys.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "epg/guide.h"
#include "manager/account_form.h"
#include "manager/account_info.h"
#include "preferences/preferences.h"
#include "xtream/api.h"
#include "xtream/xtream.h"

#include <QListWidget>
#include <QPushButton>

namespace manager {

std::optional<AccountForm> PlaylistManagerDialog::_prompt_xtream_fields(const AccountForm& initial) {
    XtreamAccountForm form(services(), initial, this);
    if (core::prompts().exec_dialog(form) != QDialog::Accepted) return std::nullopt;
    return form.values();
}

// The form's answer, or nothing when cancelled or (after saying so) incomplete.
std::optional<AccountForm> PlaylistManagerDialog::_prompt_complete_account(const AccountForm& initial) {
    std::optional<AccountForm> form = _prompt_xtream_fields(initial);
    if (form && !account_form_complete(*form)) {
        core::prompts().warning(this, tr("Xtream API"), tr("Username, password, and server are required."));
        return std::nullopt;
    }
    return form;
}

bool PlaylistManagerDialog::confirm_replace_account(const QString& name) {
    const auto answer = core::prompts().question(
        this, tr("Xtream API"), tr("An account named \"%1\" already exists. Replace it?").arg(name),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return answer == QMessageBox::Yes;
}

void PlaylistManagerDialog::store_accounts(const Accounts& list, const config::AccountRecord* old,
                                           const config::AccountRecord* updated) {
    _update_config_value(config::keys::XTREAM_ACCOUNTS, config::write_accounts(list));
    if (old == nullptr) return;
    // The copies of the account (the last account, watch-later entries) carry
    // its credentials: they follow an edit, so no old password comes back
    // through them and the credential store drops what no record names any
    // more. A removal leaves them as they are (see follow_account_copies).
    Accounts others = list;
    if (updated != nullptr && !others.empty()) others.pop_back();
    const AccountCopies copies = follow_account_copies(
        settings().last_source().account, lists::read_watch_later(_get_config_list(config::keys::WATCH_LATER)), *old,
        updated, others,
        [](const QString& server) { return xtream::_normalize_xtream_server(server); });
    if (copies.last_account_changed)
        _update_config_value(config::keys::LAST_XTREAM_ACCOUNT, config::write_account(copies.last_account));
    if (copies.watch_later_changed) {
        _update_config_value(config::keys::WATCH_LATER, lists::write_watch_later(copies.watch_later));
        Q_EMIT watchLaterRewritten();
    }
}

void PlaylistManagerDialog::add_xtream_account() {
    AccountForm initial;
    initial.epg_offset = settings()._get_default_epg_offset();
    const std::optional<AccountForm> form = _prompt_complete_account(initial);
    if (!form) return;
    const QString name = account_name_of(*form);
    const Accounts list = accounts();
    const bool taken = account_name_taken(list, name);
    if (taken && !confirm_replace_account(name)) return;
    const config::AccountRecord record = account_record(*form);
    // The account the new one takes over, whose copies follow it.
    const config::AccountRecord* replaced = nullptr;
    for (const auto& [at, a] : config::listed_accounts(list))
        if (taken && replaced == nullptr && a->name == name) replaced = a;
    store_accounts(accounts_after_add(list, record), replaced, &record);
    load_xtream_accounts();
    services().guide()._trigger_xtream_epg_background(name);
}

const QListWidgetItem* PlaylistManagerDialog::selected_account_row(const QString& no_selection) {
    const QListWidgetItem* item = xtream_list->currentItem();
    if (item == nullptr) core::prompts().warning(this, tr("No Selection"), no_selection);
    return item;
}

int PlaylistManagerDialog::found_account(const QListWidgetItem* item, const Accounts& accounts) {
    const int index = account_index(item, accounts);
    if (index < 0) core::prompts().warning(this, tr("Not Found"), tr("Account not found."));
    return index;
}

void PlaylistManagerDialog::edit_xtream_account() {
    const QListWidgetItem* item = selected_account_row(tr("Please select an account to edit."));
    if (item == nullptr) return;
    const Accounts list = accounts();
    const int index = found_account(item, list);
    if (index < 0) return;
    const config::AccountRecord existing = list[static_cast<size_t>(index)];
    AccountForm initial;
    initial.name = existing.name;
    initial.username = existing.username;
    initial.password = existing.password;
    initial.server = existing.server;
    initial.epg_url = existing.epg_url;
    initial.epg_auto = existing.epg_auto;
    initial.epg_offset = static_cast<int>(core::loose_int(existing.epg_offset).value_or(0));
    initial.network = existing.network;
    const std::optional<AccountForm> form = _prompt_complete_account(initial);
    if (!form) return;
    const QString name = account_name_of(*form);
    // The list may have changed while the form was open.
    const Accounts now = accounts();
    const int at = resolve_account(now, account_ref(list, index));
    if (at < 0) {
        core::prompts().warning(this, tr("Not Found"), tr("Account not found."));
        return;
    }
    if (account_name_taken(now, name, at) && !confirm_replace_account(name)) return;
    const config::AccountRecord old = now[static_cast<size_t>(at)];
    const config::AccountRecord record = account_record(*form, old);
    store_accounts(accounts_after_edit(now, at, record), &old, &record);
    load_xtream_accounts();
    const core::SourceKey key = config::source_key(record);
    if (config::source_key(old) != key) Q_EMIT sourceRenamed(config::source_key(old), key);
    const bool kept = guide_kept(old, record);
    if (core::loose_int(old.epg_offset).value_or(0) != form->epg_offset)
        services().guide().reread_offset(key.text());
    if (!kept) services().guide()._trigger_xtream_epg_background(name);
    Q_EMIT accountEdited(old, record);
}

void PlaylistManagerDialog::remove_xtream_account() {
    const QListWidgetItem* item = selected_account_row(tr("Please select an account to remove."));
    if (item == nullptr) return;
    const auto answer = core::prompts().question(this, tr("Confirm Remove"), tr("Remove account '%1'?").arg(item->text()),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    const Accounts list = accounts();
    const int index = found_account(item, list);
    if (index < 0) return;
    const config::AccountRecord old = list[static_cast<size_t>(index)];
    store_accounts(accounts_after_remove(list, index), &old, nullptr);
    load_xtream_accounts();
}

bool PlaylistManagerDialog::ensure_password(Accounts& list, int index) {
    config::AccountRecord& account = list[static_cast<size_t>(index)];
    if (!account.password.isEmpty() || account.server.isEmpty() || account.username.isEmpty()) return true;
    const std::optional<QString> typed = xtream::Xtream::ask_missing_password(this, config::offered_name(account));
    if (!typed) return false;
    if (typed->isEmpty()) return true;  // still none: the caller says what is missing
    account.password = *typed;
    _update_config_value(config::keys::XTREAM_ACCOUNTS, config::write_accounts(list));
    return true;
}

void PlaylistManagerDialog::update_xtream_epg() {
    const QListWidgetItem* item = selected_account_row(tr("Please select an account to update."));
    if (item == nullptr) return;
    Accounts list = accounts();
    const int index = account_index(item, list);
    if (index < 0) {
        // Gone since the list was filled: the guide says it finds no such account.
        services().guide().trigger_xtream_epg_update(item->text());
        return;
    }
    if (!ensure_password(list, index)) return;
    // The guide finds the account by the name it is offered under: its name,
    // or its server when it has none.
    services().guide().trigger_xtream_epg_update(config::offered_name(list[static_cast<size_t>(index)]));
}

// ---- account information ----------------------------------------------------------

void PlaylistManagerDialog::show_xtream_info() {
    const QListWidgetItem* item = selected_account_row(tr("Please select an account to view info."));
    if (item == nullptr) return;
    Accounts list = accounts();
    const int index = found_account(item, list);
    if (index < 0) return;
    if (!ensure_password(list, index)) return;
    const config::AccountRecord& account = list[static_cast<size_t>(index)];
    AccountInfoQuery query;
    query.server = xtream::_normalize_xtream_server(account.server);
    query.username = account.username.trimmed();
    query.password = account.password.trimmed();
    if (query.server.isEmpty() || query.username.isEmpty() || query.password.isEmpty()) {
        core::prompts().warning(this, tr("Xtream API"), tr("Username, password, and server are required."));
        return;
    }
    if (info_worker_) return;  // the answer to the running query is on its way
    query.identity = services().settings().request_identity(config::network_identity(account));
    const QString username = query.username;
    const QString server = query.server;

    auto* worker = new AccountInfoWorker(std::move(query));
    info_worker_ = worker;
    info_xtream_button->setEnabled(false);
    connect(worker, &AccountInfoWorker::resultReady, this,
            [this, username, server](const xtream::AccountInfo& info) { on_info_ready(info, username, server); });
    connect(worker, &AccountInfoWorker::error, this,
            [this](const QString& message, int status) { on_info_error(message, status); });
    worker->start();
}

void PlaylistManagerDialog::on_info_error(const QString& message, int status) {
    info_worker_ = nullptr;
    info_xtream_button->setEnabled(true);
    QString text = tr("Failed to fetch info:") + QLatin1Char('\n');
    if (xtream::is_refusal_status(status))
        text += xtream::login_refused_text(QStringLiteral("HTTP %1").arg(status)) + QLatin1Char('\n');
    core::prompts().warning(this, tr("Xtream API Info"), text + core::redact(message));
}

void PlaylistManagerDialog::on_info_ready(const xtream::AccountInfo& info, const QString& username, const QString& server) {
    info_worker_ = nullptr;
    info_xtream_button->setEnabled(true);
    InfoLabels labels;
    labels.username = tr("Username:");
    labels.password = tr("Password:");
    labels.status = tr("Status:");
    labels.message = tr("Message:");
    labels.auth = tr("Auth:");
    labels.expires = tr("Expires:");
    labels.created = tr("Created:");
    labels.active = tr("Active Connections:");
    labels.max = tr("Max Connections:");
    labels.trial = tr("Trial:");
    labels.formats = tr("Allowed Formats:");
    labels.url = tr("URL:");
    labels.port = tr("Port:");
    labels.https_port = tr("HTTPS Port:");
    labels.rtmp_port = tr("RTMP Port:");
    labels.protocol = tr("Protocol:");
    labels.server_time = tr("Server Time:");
    labels.unknown = tr("Unknown");
    QStringList lines = account_info_lines(info, username, server, labels);
    // A refused login is said first, in words, not left to "Auth: -".
    if (info.refusal)
        lines.prepend(QStringLiteral("<b>") + xtream::login_refused_text(*info.refusal).toHtmlEscaped() + QStringLiteral("</b>"));
    core::prompts().information_rich(this, tr("Xtream API Account Info"), lines.join(QStringLiteral("<br>")));
}

}  // namespace manager
