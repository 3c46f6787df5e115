// "Manage Playlists": the saved playlists and the Xtream accounts, with
// adding, editing, removal, reload, guide updates, account information and
// the guide and cache status lines. Made by the manager area each time it is
// opened, run modally, and reached by the window's guide and playlist
// handlers while it is open. Rows carry what they stand for (a playlist's
// key, an account's position and identity), so every action finds its entry
// again in the settings when it runs. GUI thread.
#pragma once

#include "core/json.h"
#include "core/source_key.h"
#include "manager/form_values.h"
#include "xtream/records.h"
#include "area/area.h"

#include <QDialog>
#include <QPointer>

#include <optional>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace manager {

class AccountInfoWorker;

class PlaylistManagerDialog : public QDialog, public window::Area {
    Q_OBJECT
public:
    PlaylistManagerDialog(window::WindowServices& services, QWidget* parent);
    ~PlaylistManagerDialog() override;

    void load_playlists();
    void load_xtream_accounts();

    // ---- saved playlists ----
    void add_playlist();
    void edit_playlist();
    void update_playlist_epg();
    void reload_selected_playlist();
    void remove_playlist();

    // ---- accounts ----
    // The form's values, or nothing when it was cancelled.
    std::optional<AccountForm> _prompt_xtream_fields(const AccountForm& initial = {});
    void add_xtream_account();
    void update_xtream_epg();
    void _update_playlist_epg_status_label();
    void _update_xtream_epg_status_label();
    void edit_xtream_account();
    void remove_xtream_account();
    void show_xtream_info();
    void load_selected_xtream(QListWidgetItem* item);
    void load_selected_playlist(QListWidgetItem* item);

Q_SIGNALS:
    // Announced by the manager area (Manager) while the dialog runs.
    void watchLaterRewritten();
    void accountEdited(const config::AccountRecord& old_record, const config::AccountRecord& record);
    void sourceRenamed(const core::SourceKey& was, const core::SourceKey& now);

private:
    TAVRIN_AREA_TESTS;

    // The playlist key of a row; empty for none.
    static QString playlist_key(const QListWidgetItem* item);
    // Every stored account element, and the stored position of a row's
    // account (-1: gone).
    Accounts accounts() const;
    int account_index(const QListWidgetItem* item, const Accounts& accounts) const;
    // The selected account row, or null after telling the user `no_selection`.
    const QListWidgetItem* selected_account_row(const QString& no_selection);
    // The row's account in `accounts`, or -1 after telling the user it is gone.
    int found_account(const QListWidgetItem* item, const Accounts& accounts);
    // Stores the account list and makes the account's copies follow `old` (now
    // `updated`, or removed when none); `old` none: a new account.
    void store_accounts(const Accounts& list, const config::AccountRecord* old, const config::AccountRecord* updated);
    // The account at `index` of `list` with its password: one this session
    // could not read is asked for as opening the account asks, and kept for
    // the session like one typed in the form. False when the question was
    // cancelled.
    bool ensure_password(Accounts& list, int index);
    // Asks before a name in use is taken over; true to go on.
    bool confirm_replace_account(const QString& name);
    std::optional<AccountForm> _prompt_complete_account(const AccountForm& initial);
    void on_info_ready(const xtream::AccountInfo& info, const QString& username, const QString& server);
    void on_info_error(const QString& message, int status);

    QListWidget* playlist_list = nullptr;
    QPushButton* add_button = nullptr;
    QPushButton* edit_button = nullptr;
    QPushButton* reload_button = nullptr;
    QPushButton* update_epg_button = nullptr;
    QPushButton* remove_button = nullptr;
    QLabel* playlist_epg_status = nullptr;
    QListWidget* xtream_list = nullptr;
    QPushButton* add_xtream_button = nullptr;
    QPushButton* edit_xtream_button = nullptr;
    QPushButton* update_xtream_epg_button = nullptr;
    QPushButton* info_xtream_button = nullptr;
    QPushButton* remove_xtream_button = nullptr;
    QLabel* xtream_epg_status = nullptr;
    QPointer<AccountInfoWorker> info_worker_;
};

}  // namespace manager
