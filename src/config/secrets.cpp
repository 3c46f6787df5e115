#include "config/secrets.h"

#include "config/keys.h"
#include "config/sources.h"
#include "core/known_logins.h"
#include "config/parental_pin.h"

#include <QCryptographicHash>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace config {

namespace {

constexpr const char* PASSWORD = "password";

// Ranks: copies first, the records that own the secret last, so on save the
// owning record decides a key that several records share.
enum Rank { COPY = 0, OWNER = 1 };

// Fields as one compact JSON list text, the form the keys have always had.
QString compact(std::initializer_list<QString> fields) {
    Json parts = Json::array();
    for (const QString& field : fields) parts.push_back(core::ss(field));
    return core::qs(parts.dump(-1, ' ', false, Json::error_handler_t::replace));
}

// How secrets were filed before each record had an item of its own: records
// that agreed on these fields shared one secret. Read once and moved.
QString legacy_xtream_key(const AccountRecord& account) {
    return QStringLiteral("xtream:") + compact({account.server, account.username});
}

// Read from the stored proxy as those versions read it: any scalar as text,
// and the type, which the record leaves in `rest`.
QString legacy_proxy_key(const ProxyRecord& proxy) {
    const Json& p = proxy.rest;
    return QStringLiteral("proxy:") +
           compact({core::loose_text_member(p, "type"), core::loose_text_member(p, "host"),
                    core::loose_text_member(p, "port"), core::loose_text_member(p, "username")});
}

// One item per record; the prefixes differ from the legacy ones ("proxy:",
// "xtream:") so the two kinds of key can never meet.
QString account_key(const QString& id) { return QStringLiteral("xtream-account:") + id; }
const QString GLOBAL_PROXY_KEY = QStringLiteral("proxy-global");
QString saved_proxy_key(const QString& name) { return QStringLiteral("proxy-saved:") + name; }

// The identity an account without an id of its own takes: the same for the
// same record in every player reading the same file.
QString derived_account_id(const AccountRecord& account) {
    const QByteArray basis =
        compact({account.name, account.server, account.username}).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(basis, QCryptographicHash::Sha256).toHex().left(16));
}

QString own_account_id(const AccountRecord& account) {
    return account.id.is_string() ? core::qs(account.id.get<std::string>()) : QString();
}

const QString PIN_KEY = QStringLiteral("parentalPin");

// The PIN's Argon2id string cannot be turned back into the PIN, so when the
// credential store cannot take it, it stays in config.json rather than being
// lost at the next start (which would open every protected category).
bool file_may_keep(const QString& key, const QString& value) {
    return key == PIN_KEY && lists::is_protected_pin(value);
}

void add_account(std::vector<SecretSlot>& out, const AccountRecord& record, const Json::json_pointer& at,
                 const QString& id, int rank) {
    if (!record.rest.is_object()) return;
    out.push_back({account_key(id), at / PASSWORD, rank, true, legacy_xtream_key(record)});
}

void add_proxy(std::vector<SecretSlot>& out, const ProxyRecord& record, const Json::json_pointer& at,
               const QString& key) {
    if (!record.rest.is_object()) return;
    const bool expected = !record.username.isEmpty();
    out.push_back({key, at / PASSWORD, OWNER, expected, legacy_proxy_key(record)});
}

// A copy of an account (the last account, a watch-later entry) shares the
// item of the account it was copied from: by the id it carries, else by the
// account's name and login, else it stands alone.
QString copy_id(const AccountRecord& copy, const std::vector<AccountRecord>& accounts, const std::vector<QString>& ids) {
    if (const QString own = own_account_id(copy); !own.isEmpty()) return own;
    if (copy.rest.is_object()) {
        for (size_t i = 0; i < accounts.size() && i < ids.size(); ++i) {
            const AccountRecord& a = accounts[i];
            if (a.rest.is_object() && a.name == copy.name && a.server == copy.server && a.username == copy.username)
                return ids[i];
        }
    }
    return derived_account_id(copy);
}

const Json* value_at(const Json& settings, const Json::json_pointer& ptr) {
    try {
        if (!settings.contains(ptr)) return nullptr;
        return &settings.at(ptr);
    } catch (const Json::exception&) {
        return nullptr;
    }
}

void erase_at(Json& settings, const Json::json_pointer& ptr) {
    try {
        Json& parent = settings.at(ptr.parent_pointer());
        if (parent.is_object()) parent.erase(ptr.back());
    } catch (const Json::exception&) {
    }
}

void set_at(Json& settings, const Json::json_pointer& ptr, const QString& value) {
    try {
        Json& parent = settings.at(ptr.parent_pointer());
        if (parent.is_object()) parent[ptr.back()] = core::ss(value);
    } catch (const Json::exception&) {
    }
}

// The slots of a settings object the storage works on (the file's, an
// import's, the one to be written), read from it.
std::vector<SecretSlot> secret_slots(const Json& settings) {
    if (!settings.is_object()) return {};
    return secret_slots(read_sources(settings), read_account_copies(settings));
}

std::set<QString> keys_of(const std::vector<SecretSlot>& secrets) {
    std::set<QString> out;
    for (const auto& slot : secrets) out.insert(slot.key);
    return out;
}

}  // namespace

namespace {

std::vector<QString> ids_of(const std::vector<AccountRecord>& accounts) {
    std::vector<QString> out;
    std::set<QString> used;
    // Ids the records carry come first, so a derived one never takes a
    // carried one's place, whatever the order.
    for (const AccountRecord& a : accounts)
        if (const QString own = own_account_id(a); !own.isEmpty()) used.insert(own);
    std::set<QString> carried;
    for (const AccountRecord& a : accounts) {
        QString id = own_account_id(a);
        if (!id.isEmpty() && carried.insert(id).second) {
            out.push_back(id);
            continue;
        }
        // No id, or a second record with the same one (a hand-copied entry).
        const QString base = derived_account_id(a);
        id = base;
        for (int n = 2; used.contains(id); ++n) id = base + u'-' + QString::number(n);
        used.insert(id);
        out.push_back(id);
    }
    return out;
}

}  // namespace

std::vector<QString> account_ids(const std::vector<AccountRecord>& accounts) { return ids_of(accounts); }

std::vector<AccountRecord> with_account_ids(std::vector<AccountRecord> now, const std::vector<AccountRecord>& earlier) {
    std::set<QString> taken;
    for (const AccountRecord& a : now)
        if (const QString own = own_account_id(a); !own.isEmpty()) taken.insert(own);
    // A record rebuilt under the same name (edited, loaded again) keeps the
    // identity its predecessor had.
    if (!earlier.empty()) {
        const std::vector<QString> before = ids_of(earlier);
        for (size_t n = 0; n < now.size(); ++n) {
            AccountRecord& record = now[n];
            if (!record.rest.is_object() || !own_account_id(record).isEmpty()) continue;
            for (size_t i = 0; i < earlier.size(); ++i) {
                if (!earlier[i].rest.is_object() || earlier[i].name != record.name) continue;
                if (taken.insert(before[i]).second) record.id = core::ss(before[i]);
                break;
            }
        }
    }
    const std::vector<QString> ids = ids_of(now);
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i].rest.is_object() && own_account_id(now[i]).isEmpty()) now[i].id = core::ss(ids[i]);
    return now;
}

std::vector<SecretSlot> secret_slots(const Sources& sources, const std::vector<AccountCopy>& copies) {
    std::vector<SecretSlot> out;
    const Json::json_pointer root;

    const std::vector<QString> ids = ids_of(sources.accounts);
    for (const AccountCopy& copy : copies)
        add_account(out, copy.record, copy.at, copy_id(copy.record, sources.accounts, ids), COPY);
    for (size_t i = 0; i < sources.accounts.size(); ++i)
        add_account(out, sources.accounts[i], root / std::string(keys::XTREAM_ACCOUNTS) / i, ids[i], OWNER);

    add_proxy(out, sources.global_proxy, root / std::string(keys::PROXY_SETTINGS), GLOBAL_PROXY_KEY);
    for (const auto& [name, proxy] : sources.saved_proxies)
        add_proxy(out, proxy, root / std::string(keys::SAVED_PROXIES) / core::ss(name), saved_proxy_key(name));

    out.push_back({PIN_KEY, root / std::string(keys::PARENTAL_PIN), OWNER, false, {}});
    std::stable_sort(out.begin(), out.end(), [](const SecretSlot& a, const SecretSlot& b) { return a.rank < b.rank; });
    return out;
}

FillOutcome fill_secrets(Json& settings, SecretStore& store, const QHash<QString, QString>* session,
                         bool keep_empty) {
    FillOutcome outcome;
    StoreState legacy_state;
    // A PIN that was set, or one that guards categories, is never taken for
    // no PIN when the store cannot give it.
    const bool guards_categories = lists::pin_expected(settings);
    for (const auto& slot : secret_slots(settings)) {
        const Json* current = value_at(settings, slot.field);
        if (current && current->is_string() && !current->get_ref<const std::string&>().empty()) {
            // An older file kept it in clear: that value is the one in force.
            const QString plain = core::qs(current->get<std::string>());
            outcome.plain.insert(slot.key, plain);
            // A plain PIN of an older file leaves it only in its one-way form,
            // for the credential store as much as for the file.
            if (slot.key == PIN_KEY && !lists::is_protected_pin(plain)) {
                if (const std::optional<QString> protected_form = lists::protect_pin(plain))
                    set_at(settings, slot.field, *protected_form);
            }
            continue;
        }
        if (current && !current->is_string()) continue;  // not ours to interpret
        if (current && keep_empty) continue;
        if (!outcome.store_error) {
            auto known = outcome.store_state.find(slot.key);
            if (known == outcome.store_state.end()) {
                auto answer = store.read(slot.key);
                if (answer) {
                    known = outcome.store_state.emplace(slot.key, *answer).first;
                } else {
                    outcome.store_error = answer.error().message;
                }
            }
            if (!outcome.store_error && !known->second && !slot.legacy.isEmpty()) {
                // Not in its own item yet: an older version may have filed it.
                auto older = legacy_state.find(slot.legacy);
                if (older == legacy_state.end()) {
                    auto answer = store.read(slot.legacy);
                    if (answer) older = legacy_state.emplace(slot.legacy, *answer).first;
                    else outcome.store_error = answer.error().message;
                }
                if (!outcome.store_error && older->second) {
                    set_at(settings, slot.field, *older->second);
                    outcome.legacy_read.insert(slot.legacy);
                    continue;
                }
            }
            if (!outcome.store_error) {
                if (known->second) set_at(settings, slot.field, *known->second);
                continue;
            }
        }
        auto held = session ? session->constFind(slot.key) : QHash<QString, QString>::const_iterator();
        if (session && held != session->constEnd()) {
            set_at(settings, slot.field, *held);
        } else if (!current && slot.key == PIN_KEY && guards_categories) {
            // The PIN is in the store, which cannot be asked: the protected
            // categories stay locked rather than open without it.
            set_at(settings, slot.field, QString::fromLatin1(lists::UNREADABLE_PIN));
            outcome.secrets_missing = true;
        } else if (!current && slot.expected) {
            outcome.secrets_missing = true;
        }
    }
    return outcome;
}

QHash<QString, QString> collect_secrets(const Json& settings) {
    QHash<QString, QString> out;
    for (const auto& slot : secret_slots(settings)) {
        const Json* v = value_at(settings, slot.field);
        if (v && v->is_string() && !v->get_ref<const std::string&>().empty())
            out.insert(slot.key, core::qs(v->get<std::string>()));
    }
    return out;
}

StoreSecretsOutcome store_secrets(const Json& settings, SecretStore& store, const StoreSecretsOptions& options) {
    StoreSecretsOutcome outcome;
    outcome.file_object = settings;
    if (!settings.is_object()) return outcome;

    // What the store should hold per key; nullopt clears the entry.
    std::map<QString, std::optional<QString>> wanted;
    std::vector<std::pair<QString, Json::json_pointer>> stripped;
    for (const auto& slot : secret_slots(settings)) {
        const Json* v = value_at(settings, slot.field);
        if (!v || !v->is_string()) continue;
        const auto& text = v->get_ref<const std::string&>();
        if (text.empty()) {
            wanted[slot.key] = std::nullopt;
            continue;
        }
        erase_at(outcome.file_object, slot.field);
        // A PIN that could not be read stays locked and is never stored.
        if (slot.key == PIN_KEY && lists::is_unreadable_pin(core::qs(text))) continue;
        wanted[slot.key] = core::qs(text);
        stripped.emplace_back(slot.key, slot.field);
    }

    for (const auto& [key, want] : wanted) {
        std::optional<QString> held;
        if (options.known && options.known->contains(key)) {
            held = options.known->at(key);
        } else {
            auto answer = store.read(key);
            if (!answer) {
                outcome.store_error = answer.error().message;
                break;
            }
            held = *answer;
        }
        if (held == want) continue;
        auto done = want ? store.write(key, *want) : store.remove(key);
        if (!done) {
            outcome.store_error = done.error().message;
            break;
        }
    }
    if (outcome.store_error) {
        // Put back only what the file already showed in clear, unchanged.
        for (const auto& [key, field] : stripped) {
            const QString* plain = nullptr;
            if (options.plain_in_file) {
                auto it = options.plain_in_file->constFind(key);
                if (it != options.plain_in_file->constEnd()) plain = &*it;
            }
            const Json* v = value_at(settings, field);
            const QString value = v ? core::qs(v->get<std::string>()) : QString();
            if (plain && v && value == *plain)
                set_at(outcome.file_object, field, *plain);
            else if (v && file_may_keep(key, value))
                set_at(outcome.file_object, field, value);
            else
                outcome.secrets_unsaved = true;
        }
    }
    return outcome;
}

Json without_secrets(const Json& settings) {
    Json out = settings;
    for (const auto& slot : secret_slots(settings)) {
        const Json* v = value_at(settings, slot.field);
        if (v && v->is_string() && !v->get_ref<const std::string&>().empty()) erase_at(out, slot.field);
    }
    return out;
}

Json without_plain_pin(const Json& as_written, const Json& filled) {
    Json out = as_written;
    const Json::json_pointer field = Json::json_pointer() / std::string(keys::PARENTAL_PIN);
    const Json* v = value_at(as_written, field);
    if (!v || !v->is_string() || lists::is_protected_pin(core::qs(v->get<std::string>()))) return out;
    if (v->get_ref<const std::string&>().empty()) return out;
    const Json* one_way = value_at(filled, field);
    if (one_way && one_way->is_string() && lists::is_protected_pin(core::qs(one_way->get<std::string>())))
        set_at(out, field, core::qs(one_way->get<std::string>()));
    else
        erase_at(out, field);
    return out;
}

bool has_plain_pin(const QHash<QString, QString>& plain) {
    const auto it = plain.constFind(PIN_KEY);
    return it != plain.constEnd() && !lists::is_protected_pin(*it);
}

void remove_orphaned_secrets(const Json& before, const Json& after, SecretStore& store) {
    const auto kept = keys_of(secret_slots(after));
    for (const auto& key : keys_of(secret_slots(before))) {
        if (key == PIN_KEY || kept.contains(key)) continue;
        if (!store.remove(key)) return;  // unreachable: try again some other time
    }
}

void remove_legacy_secrets(const std::set<QString>& legacy, SecretStore& store) {
    for (const auto& key : legacy)
        if (!store.remove(key)) return;  // unreachable: the next save tries again
}

void publish_account_logins(const std::vector<AccountRecord>& accounts, const std::vector<AccountCopy>& copies) {
    QList<std::pair<QString, QString>> logins;
    const auto add = [&logins](const AccountRecord& record) {
        if (!record.rest.is_object()) return;
        const QString& user = record.username;
        const QString& pass = record.password;
        logins.append({user, pass});
        // Addresses are built from the trimmed login as well.
        if (user.trimmed() != user || pass.trimmed() != pass) logins.append({user.trimmed(), pass.trimmed()});
    };
    for (const AccountCopy& copy : copies) add(copy.record);
    for (const AccountRecord& account : accounts) add(account);
    core::set_known_logins(std::move(logins));
}

}  // namespace config
