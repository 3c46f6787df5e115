// The manager window itself: its two tabs, the filling of both lists, the
// status lines and opening a source by double-click.
#include "manager/playlist_manager_dialog.h"

#include "config/keys.h"
#include "core/diagnostics.h"
#include "core/plain_text.h"
#include "epg/guide.h"
#include "fit/screen_fit.h"
#include "manager/account_info.h"
#include "manager/manager_rules.h"
#include "playlists/playlists.h"
#include "platform/fsutil.h"
#include "xtream/xtream.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace manager {

namespace {

// A playlist row holds its key; an account row its position and identity.
constexpr int ROLE_KEY = Qt::UserRole;
constexpr int ROLE_INDEX = Qt::UserRole;
constexpr int ROLE_NAME = Qt::UserRole + 1;
constexpr int ROLE_SERVER = Qt::UserRole + 2;
constexpr int ROLE_USERNAME = Qt::UserRole + 3;

AccountRef ref_of(const QListWidgetItem* item) {
    AccountRef ref;
    if (item == nullptr) return ref;
    ref.index = item->data(ROLE_INDEX).toInt();
    ref.name = item->data(ROLE_NAME).toString();
    ref.server = item->data(ROLE_SERVER).toString();
    ref.username = item->data(ROLE_USERNAME).toString();
    return ref;
}

QPushButton* button(const QString& text, const char* name) {
    auto* b = new QPushButton(text);
    b->setObjectName(QLatin1String(name));
    return b;
}

}  // namespace

PlaylistManagerDialog::PlaylistManagerDialog(window::WindowServices& services, QWidget* parent)
    : QDialog(parent), window::Area(services) {
    setWindowTitle(tr("Manage Playlists"));
    setMinimumSize(500, 400);
    auto* layout = new QVBoxLayout(this);
    auto* tabs = new QTabWidget();
    tabs->setObjectName(QStringLiteral("tabs"));
    layout->addWidget(tabs);
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(box);

    // Playlists
    auto* page = new QWidget();
    auto* v = new QVBoxLayout(page);
    v->addWidget(new QLabel(tr("Saved Playlists:")));
    playlist_list = new QListWidget();
    playlist_list->setObjectName(QStringLiteral("playlist_list"));
    connect(playlist_list, &QListWidget::itemDoubleClicked, this, &PlaylistManagerDialog::load_selected_playlist);
    connect(playlist_list, &QListWidget::currentItemChanged, this, [this] { _update_playlist_epg_status_label(); });
    v->addWidget(playlist_list);
    auto* row = new QHBoxLayout();
    add_button = button(tr("Add"), "add_button");
    edit_button = button(tr("Edit"), "edit_button");
    reload_button = button(tr("Reload Playlist"), "reload_button");
    reload_button->setToolTip(tr("Download this playlist again, ignoring the cache"));
    update_epg_button = button(tr("Update TV Guide"), "update_epg_button");
    remove_button = button(tr("Remove"), "remove_button");
    connect(add_button, &QPushButton::clicked, this, [this] { add_playlist(); });
    connect(edit_button, &QPushButton::clicked, this, [this] { edit_playlist(); });
    connect(reload_button, &QPushButton::clicked, this, [this] { reload_selected_playlist(); });
    connect(update_epg_button, &QPushButton::clicked, this, [this] { update_playlist_epg(); });
    connect(remove_button, &QPushButton::clicked, this, [this] { remove_playlist(); });
    for (QPushButton* b : {add_button, edit_button, reload_button, update_epg_button, remove_button}) row->addWidget(b);
    v->addLayout(row);
    playlist_epg_status = core::plain_label();  // guide errors are a server's texts
    playlist_epg_status->setObjectName(QStringLiteral("playlist_epg_status"));
    playlist_epg_status->setStyleSheet(QStringLiteral("color: gray;"));
    // A failure's text is long (it names the server): wrapped, never cut.
    playlist_epg_status->setWordWrap(true);
    playlist_epg_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(playlist_epg_status);
    tabs->addTab(page, tr("Playlists"));

    // Xtream API
    page = new QWidget();
    v = new QVBoxLayout(page);
    v->addWidget(new QLabel(tr("Xtream API Accounts:")));
    xtream_list = new QListWidget();
    xtream_list->setObjectName(QStringLiteral("xtream_list"));
    connect(xtream_list, &QListWidget::itemDoubleClicked, this, &PlaylistManagerDialog::load_selected_xtream);
    connect(xtream_list, &QListWidget::currentItemChanged, this, [this] { _update_xtream_epg_status_label(); });
    v->addWidget(xtream_list);
    row = new QHBoxLayout();
    add_xtream_button = button(tr("Add"), "add_xtream_button");
    edit_xtream_button = button(tr("Edit"), "edit_xtream_button");
    update_xtream_epg_button = button(tr("Update TV Guide"), "update_xtream_epg_button");
    info_xtream_button = button(tr("Info"), "info_xtream_button");
    remove_xtream_button = button(tr("Remove"), "remove_xtream_button");
    connect(add_xtream_button, &QPushButton::clicked, this, [this] { add_xtream_account(); });
    connect(edit_xtream_button, &QPushButton::clicked, this, [this] { edit_xtream_account(); });
    connect(update_xtream_epg_button, &QPushButton::clicked, this, [this] { update_xtream_epg(); });
    connect(info_xtream_button, &QPushButton::clicked, this, [this] { show_xtream_info(); });
    connect(remove_xtream_button, &QPushButton::clicked, this, [this] { remove_xtream_account(); });
    for (QPushButton* b : {add_xtream_button, edit_xtream_button, update_xtream_epg_button, info_xtream_button,
                           remove_xtream_button})
        row->addWidget(b);
    v->addLayout(row);
    xtream_epg_status = core::plain_label();
    xtream_epg_status->setObjectName(QStringLiteral("xtream_epg_status"));
    xtream_epg_status->setStyleSheet(QStringLiteral("color: gray;"));
    // A failure's text is long (it names the server): wrapped, never cut.
    xtream_epg_status->setWordWrap(true);
    xtream_epg_status->setTextInteractionFlags(Qt::TextSelectableByMouse);
    v->addWidget(xtream_epg_status);
    tabs->addTab(page, tr("Xtream API"));

    load_playlists();
    load_xtream_accounts();
    fit::fit_window(this);
}

PlaylistManagerDialog::~PlaylistManagerDialog() {
    // A query still running reports to nobody.
    if (info_worker_) info_worker_->terminate();
}

// ---- lists ------------------------------------------------------------------------

QString PlaylistManagerDialog::playlist_key(const QListWidgetItem* item) {
    return item ? item->data(ROLE_KEY).toString() : QString();
}

Accounts PlaylistManagerDialog::accounts() const {
    return settings().sources()->accounts;
}

int PlaylistManagerDialog::account_index(const QListWidgetItem* item, const Accounts& list) const {
    if (item == nullptr) return -1;
    return resolve_account(list, ref_of(item));
}

void PlaylistManagerDialog::load_playlists() {
    const QListWidgetItem* current = playlist_list->currentItem();
    const std::optional<QString> remembered = current ? std::optional(playlist_key(current)) : std::nullopt;
    playlist_list->clear();
    QListWidgetItem* again = nullptr;
    for (const QString& name : playlist_names_in_order(settings().sources()->playlists)) {
        auto* item = new QListWidgetItem(name);
        item->setData(ROLE_KEY, name);
        playlist_list->addItem(item);
        if (again == nullptr && remembered && *remembered == name) again = item;
    }
    if (again) playlist_list->setCurrentItem(again);
    _update_playlist_epg_status_label();
}

void PlaylistManagerDialog::load_xtream_accounts() {
    const QListWidgetItem* current = xtream_list->currentItem();
    const AccountRef remembered = ref_of(current);
    const bool had_current = current != nullptr;
    xtream_list->clear();
    const Accounts list = accounts();
    QListWidgetItem* again = nullptr;
    const int again_at = had_current ? resolve_account(list, remembered) : -1;
    for (const auto& [at, account] : config::listed_accounts(list)) {
        const int i = static_cast<int>(at);
        const AccountRef ref = account_ref(list, i);
        auto* item = new QListWidgetItem(account_row_text(*account, tr("Account")));
        item->setData(ROLE_INDEX, i);
        item->setData(ROLE_NAME, ref.name);
        item->setData(ROLE_SERVER, ref.server);
        item->setData(ROLE_USERNAME, ref.username);
        xtream_list->addItem(item);
        if (i == again_at) again = item;
    }
    if (again) xtream_list->setCurrentItem(again);
    _update_xtream_epg_status_label();
}

// ---- status lines -----------------------------------------------------------------

namespace {

StatusTexts status_texts() {
    StatusTexts t;
    t.updating = PlaylistManagerDialog::tr("Updating TV guide...");
    t.last_update = PlaylistManagerDialog::tr("Last TV guide update:");
    t.error = PlaylistManagerDialog::tr("Error:");
    t.playlist = PlaylistManagerDialog::tr("Playlist:");
    t.not_cached = PlaylistManagerDialog::tr("Not cached");
    t.not_updated = PlaylistManagerDialog::tr("TV guide not updated");
    return t;
}

// The whole text, and again as the tooltip for a line too long to show whole.
void show_status(QLabel* label, const QString& text) {
    label->setText(text);
    label->setToolTip(text);
}

}  // namespace

void PlaylistManagerDialog::_update_xtream_epg_status_label() {
    if (xtream_epg_status == nullptr || xtream_list == nullptr) return;
    const Accounts list = accounts();
    // With no row chosen there is nothing to tell of.
    if (xtream_list->currentItem() == nullptr) return show_status(xtream_epg_status, QString());
    const int index = account_index(xtream_list->currentItem(), list);
    const config::AccountRecord* account = nullptr;
    bool updating = false;
    if (index >= 0) {
        account = &list[static_cast<size_t>(index)];
        updating = services().guide().state()._epg_inflight.contains(config::source_key(*account));
    }
    show_status(xtream_epg_status, xtream_status_text(account, updating, status_texts()));
}

void PlaylistManagerDialog::_update_playlist_epg_status_label() {
    if (playlist_epg_status == nullptr || playlist_list == nullptr) return;
    const QListWidgetItem* item = playlist_list->currentItem();
    if (item == nullptr) return show_status(playlist_epg_status, QString());
    const std::shared_ptr<const config::Sources> sources = settings().sources();
    const QString name = playlist_key(item);
    std::optional<config::PlaylistRecord> entry;
    bool updating = false;
    std::optional<QString> age_text;
    bool local = false;
    if (const config::PlaylistRecord* saved = config::find_playlist(*sources, name); item != nullptr && saved) {
        entry = *saved;
        updating = services().guide().state()._epg_inflight.contains(core::SourceKey::playlist(name));
        const QString& source = entry->source;
        if (!updating && !source.isEmpty()) {
            if (const auto age = services().playlists()._playlist_cache_age(source))
                age_text = playlists::Playlists::_human_age(*age);
            else
                local = platform::is_local_file(source);
        }
    }
    show_status(playlist_epg_status,
                playlist_status_text(entry ? &*entry : nullptr, updating, age_text, local, status_texts()));
}

// ---- opening a source -----------------------------------------------------------

void PlaylistManagerDialog::load_selected_playlist(QListWidgetItem* item) {
    const QString name = playlist_key(item);
    const std::shared_ptr<const config::Sources> sources = settings().sources();
    const config::PlaylistRecord* saved = config::find_playlist(*sources, name);
    if (item == nullptr || saved == nullptr) return;
    const QString source = saved->source;
    core::debug_print(QStringLiteral("[PLAYLIST] Manager load: name=") + name + QStringLiteral(" source=") + source);
    playlists::Playlists& pl = services().playlists();
    switch (open_route(source, QFileInfo::exists(source))) {
    case OpenRoute::File:
        accept();
        pl.load_playlist_from_file(source, name);
        return;
    case OpenRoute::Url:
        accept();
        pl.load_playlist_from_url(source, name);
        return;
    case OpenRoute::Missing:
        // A stored copy that is gone is no address to download: the file
        // loader says it cannot read it, and the manager stays open.
        pl.load_playlist_from_file(source, name);
        return;
    }
}

void PlaylistManagerDialog::load_selected_xtream(QListWidgetItem* item) {
    const Accounts list = accounts();
    const int index = account_index(item, list);
    if (index < 0) return;
    const config::AccountRecord& account = list[static_cast<size_t>(index)];
    services().xtream().load_xtream_account(account.name, account.username, account.password, account.server);
    accept();
}

}  // namespace manager
