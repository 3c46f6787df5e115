#include "manager/manager_rules.h"

#include "core/server_address.h"
#include "epg/autodetect.h"
#include "playlists/guide_sources.h"
#include "playlists/cache_folder.h"

#include <QDateTime>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>

namespace manager {

namespace {

const QString SEP = QStringLiteral(" \u2022 ");

}  // namespace

// ---- saved playlists ------------------------------------------------------------

bool code_point_less(const QString& a, const QString& b) {
    const QList<uint> ua = a.toUcs4();
    const QList<uint> ub = b.toUcs4();
    return std::lexicographical_compare(ua.begin(), ua.end(), ub.begin(), ub.end());
}

QStringList playlist_names_in_order(const std::vector<config::PlaylistRecord>& saved) {
    QStringList names;
    for (const config::PlaylistRecord& playlist : saved) names << playlist.name;
    std::stable_sort(names.begin(), names.end(), code_point_less);
    return names;
}

bool is_web_address(const QString& source) {
    return source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
           source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

OpenRoute open_route(const QString& source, bool is_existing_file) {
    if (!source.isEmpty() && is_existing_file) return OpenRoute::File;
    if (is_web_address(source)) return OpenRoute::Url;
    return OpenRoute::Missing;
}

bool removal_unloads(const QString& name, const QString& source, const QString& last_playlist_url,
                     const std::optional<QString>& current_key) {
    // Two empty texts name no playlist at all.
    if (!source.isEmpty() && last_playlist_url == source) return true;
    return current_key.has_value() && *current_key == name;
}

namespace {

// The guide of a record: where it is downloaded from, and whether one was kept.
template <typename Record>
std::pair<QString, bool> guide_of(const Record& record) {
    const playlists::GuideSource source = playlists::guide_source(record);
    return {epg::guide_url(source), !source.path.isEmpty()};
}

template <typename Record>
bool same_guide(const Record& old_record, const Record& record) {
    const auto [old_url, downloaded] = guide_of(old_record);
    return downloaded && !old_url.isEmpty() && guide_of(record).first == old_url;
}

}  // namespace

bool guide_kept(const config::PlaylistRecord& old_entry, const config::PlaylistRecord& entry) {
    return old_entry.rest.is_object() && same_guide(old_entry, entry);
}

bool guide_kept(const config::AccountRecord& old_account, const config::AccountRecord& account) {
    return same_guide(old_account, account);
}

config::PlaylistRecord edited_playlist_entry(const config::PlaylistRecord& old_entry, const PlaylistEdit& edit) {
    Json kept = old_entry.rest.is_object() ? old_entry.rest : Json::object();
    for (const auto members : {config::GUIDE_STATUS_MEMBERS, config::CACHE_STATUS_MEMBERS, config::OLDER_SOURCE_MEMBERS})
        kept = config::without_members(kept, members);
    config::PlaylistRecord entry = config::read_playlist(old_entry.name, kept);
    // The cached copy still belongs to the same address: the status line
    // keeps its size until the next download writes it again.
    if (edit.source == old_entry.source) entry.cache = old_entry.cache;
    entry.mode = old_entry.mode.isEmpty() ? QStringLiteral("url") : old_entry.mode;
    entry.source = edit.source;
    entry.epg_url = edit.epg_url;
    entry.epg_auto = edit.epg_auto;
    entry.epg_offset = edit.epg_offset;
    entry.network = edit.network;
    // The downloaded guide still is this playlist's when it comes from the
    // same address: its status goes with it, as it did with the cached copy.
    if (guide_kept(old_entry, entry)) entry.guide = old_entry.guide;
    // Written whole now: the map writes back what changed, and this is what
    // the playlist is from here on.
    return config::read_playlist(edit.name, config::write_playlist(entry, config::Members::All));
}

std::vector<config::PlaylistRecord> saved_with(const std::vector<config::PlaylistRecord>& saved,
                                               const config::PlaylistRecord& entry) {
    std::vector<config::PlaylistRecord> out = saved;
    const auto at = std::ranges::find(out, entry.name, &config::PlaylistRecord::name);
    if (at != out.end()) *at = entry;
    else out.push_back(entry);
    return out;
}

std::vector<config::PlaylistRecord> saved_after_edit(const std::vector<config::PlaylistRecord>& saved,
                                                     const QString& old_name, const QString& new_name,
                                                     const config::PlaylistRecord& entry) {
    std::vector<config::PlaylistRecord> kept;
    for (const config::PlaylistRecord& playlist : saved)
        if (playlist.name != old_name) kept.push_back(playlist);
    config::PlaylistRecord renamed = entry;
    renamed.name = new_name;
    return saved_with(kept, renamed);
}

// ---- accounts -------------------------------------------------------------------

AccountRef account_ref(const Accounts& accounts, int index) {
    AccountRef ref;
    if (index < 0 || static_cast<size_t>(index) >= accounts.size()) return ref;
    const config::AccountRecord& a = accounts[static_cast<size_t>(index)];
    if (!a.listed) return ref;
    ref.index = index;
    ref.name = a.name;
    ref.server = a.server;
    ref.username = a.username;
    return ref;
}

QString account_row_text(const config::AccountRecord& account, const QString& fallback) {
    if (!account.name.isEmpty()) return account.name;
    return account.server.isEmpty() ? fallback : account.server;
}

int resolve_account(const Accounts& accounts, const AccountRef& ref) {
    if (ref.index < 0) return -1;
    const auto same = [&](int i) {
        const AccountRef here = account_ref(accounts, i);
        return here.index >= 0 && here.name == ref.name && here.server == ref.server && here.username == ref.username;
    };
    if (same(ref.index)) return ref.index;
    for (int i = 0; i < static_cast<int>(accounts.size()); ++i)
        if (same(i)) return i;
    return -1;
}

bool account_form_complete(const AccountForm& form) {
    return !form.username.isEmpty() && !form.password.isEmpty() && !form.server.isEmpty();
}

QString account_name_of(const AccountForm& form) {
    return form.name.isEmpty() ? core::server_address(form.server) : form.name;
}

config::AccountRecord account_record(const AccountForm& form, const config::AccountRecord& base) {
    config::AccountRecord record = config::read_account(
        config::without_members(base.rest.is_object() ? base.rest : Json::object(), config::GUIDE_STATUS_MEMBERS));
    record.name = account_name_of(form);
    record.username = form.username;
    record.password = form.password;
    record.server = core::server_address(form.server);
    record.epg_url = form.epg_url;
    record.epg_auto = form.epg_auto;
    record.epg_offset = form.epg_offset;
    record.network = form.network;
    if (base.rest.is_object() && guide_kept(base, record)) record.guide = base.guide;
    // Written whole now: the list writes back what changed, and this is what
    // the account is from here on.
    return config::read_account(config::write_account(record, config::Members::All));
}

bool account_name_taken(const Accounts& accounts, const QString& name, int except) {
    for (int i = 0; i < static_cast<int>(accounts.size()); ++i) {
        const config::AccountRecord& a = accounts[static_cast<size_t>(i)];
        if (i != except && a.listed && a.name == name) return true;
    }
    return false;
}

Accounts accounts_after_add(const Accounts& accounts, const config::AccountRecord& record) {
    return config::accounts_with_last(accounts, std::nullopt, record);
}

Accounts accounts_after_edit(const Accounts& accounts, int index, const config::AccountRecord& record) {
    std::optional<std::size_t> at;
    if (index >= 0 && static_cast<size_t>(index) < accounts.size()) at = static_cast<size_t>(index);
    return config::accounts_with_last(accounts, at, record);
}

Accounts accounts_after_remove(const Accounts& accounts, int index) {
    if (index < 0 || static_cast<size_t>(index) >= accounts.size()) return accounts;
    return config::accounts_without(accounts, static_cast<size_t>(index));
}

AccountCopies follow_account_copies(const config::AccountRecord& last_account,
                                    const std::vector<lists::WatchLaterEntry>& watch_later,
                                    const config::AccountRecord& old, const config::AccountRecord* updated,
                                    const Accounts& remaining, const ServerNormalizer& normalize) {
    const auto login = [&](const config::AccountRecord& a) {
        return std::pair(normalize(a.server.trimmed()), a.username.trimmed());
    };
    AccountCopies out;
    out.last_account = last_account;
    // A removal leaves the copies as they are: a watch-later entry still
    // opens its title later, and they keep sharing the account's credential
    // item, so no password of theirs reaches the settings file.
    if (updated == nullptr) {
        out.watch_later = watch_later;
        return out;
    }
    const auto old_login = login(old);
    bool shared = false;
    for (const config::AccountRecord& r : remaining) shared = shared || (r.listed && login(r) == old_login);
    const auto belongs = [&](const config::AccountRecord& copy) {
        if (!copy.rest.is_object()) return false;
        if (login(copy) != old_login) return false;
        return !shared || copy.name == old.name;
    };
    // The copy as the updated record, its own other members kept.
    const auto follow = [&](const config::AccountRecord& copy) {
        config::AccountRecord c = *updated;
        c.rest = copy.rest;
        if (c.id.is_null()) c.id = copy.id;
        return config::write_account(c, config::Members::All);
    };

    if (belongs(last_account)) {
        const Json now = follow(last_account);
        out.last_account_changed = now != last_account.rest;
        out.last_account = config::read_account(now);
    }
    for (const lists::WatchLaterEntry& entry : watch_later) {
        if (!entry.account || !belongs(*entry.account)) {
            out.watch_later.push_back(entry);
            continue;
        }
        // The entry is read again from its stored form with the new copy, so
        // it is written back with the copy in the copy's stored place.
        Json changed = entry.rest;
        changed["account"] = follow(*entry.account);
        out.watch_later_changed = out.watch_later_changed || changed != entry.rest;
        out.watch_later.push_back(lists::read_watch_later_entry(changed));
    }
    return out;
}

// ---- status lines ---------------------------------------------------------------

QString guide_status_part(const config::GuideStatus& guide, const StatusTexts& texts) {
    QString text;
    const QString last_update = guide.last_update.value_or(QString());
    const QString last_error = guide.last_error.value_or(QString());
    if (!last_update.isEmpty()) {
        text = texts.last_update + QLatin1Char(' ') + last_update;
        if (guide.size.value_or(0) != 0) text += SEP + playlists::human_size(*guide.size);
    }
    if (!last_error.isEmpty()) {
        if (!text.isEmpty()) text += SEP;
        text += texts.error + QLatin1Char(' ') + last_error;
    }
    return text;
}

QString xtream_status_text(const config::AccountRecord* account, bool updating, const StatusTexts& texts) {
    if (account == nullptr) return texts.not_updated;
    if (updating) return texts.updating;
    const QString text = guide_status_part(account->guide, texts);
    return text.isEmpty() ? texts.not_updated : text;
}

QString playlist_status_text(const config::PlaylistRecord* entry, bool updating,
                             const std::optional<QString>& age_text, bool is_local, const StatusTexts& texts) {
    if (entry == nullptr) return texts.not_updated;
    if (updating) return texts.updating;
    QString text = guide_status_part(entry->guide, texts);
    QString cache_line;
    if (age_text) {
        cache_line = *age_text;
        if (entry->cache.size.value_or(0) != 0) cache_line += SEP + playlists::human_size(*entry->cache.size);
        if (const QString error = entry->cache.last_error.value_or(QString()); !error.isEmpty())
            cache_line += SEP + texts.error + QLatin1Char(' ') + error;
    } else if (!entry->source.isEmpty() && !is_local) {
        cache_line = texts.not_cached;
    }
    if (!cache_line.isEmpty()) {
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += texts.playlist + QLatin1Char(' ') + cache_line;
    }
    return text.isEmpty() ? texts.not_updated : text;
}

}  // namespace manager
