#include "config/secrets.h"

#include "config/keys.h"
#include "lists/parental_pin.h"

#include <algorithm>
#include <set>

namespace config {

namespace {

constexpr const char* PASSWORD = "password";

// Ranks: copies first, the records that own the secret last, so on save the
// owning record decides a key that several records share.
enum Rank { COPY = 0, OWNER = 1 };

QString compact(const Json& parts) { return core::qs(parts.dump(-1, ' ', false, Json::error_handler_t::replace)); }

QString text_field(const Json& record, const char* name) { return core::to_qstring(core::member(record, name)); }

QString xtream_key(const Json& account) {
    return QStringLiteral("xtream:") + compact(Json::array({core::ss(text_field(account, "server")),
                                                            core::ss(text_field(account, "username"))}));
}

QString proxy_key(const Json& proxy) {
    return QStringLiteral("proxy:") +
           compact(Json::array({core::ss(text_field(proxy, "type")), core::ss(text_field(proxy, "host")),
                                core::ss(text_field(proxy, "port")), core::ss(text_field(proxy, "username"))}));
}

const QString PIN_KEY = QStringLiteral("parentalPin");

// The PIN's Argon2id string cannot be turned back into the PIN, so when the
// credential store cannot take it, it stays in config.json rather than being
// lost at the next start (which would open every protected category).
bool file_may_keep(const QString& key, const QString& value) {
    return key == PIN_KEY && lists::is_protected_pin(value);
}

void add_record(std::vector<SecretSlot>& out, const Json& record, const Json::json_pointer& at, bool xtream,
                int rank) {
    if (!record.is_object()) return;
    const bool expected = xtream || !text_field(record, "username").isEmpty();
    out.push_back({xtream ? xtream_key(record) : proxy_key(record), at / PASSWORD, rank, expected});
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

bool guards_categories(const Json& settings) {
    const Json& names = core::member(settings, keys::PROTECTED_CATEGORIES);
    return names.is_array() && !names.empty();
}

std::set<QString> slot_keys(const Json& settings) {
    std::set<QString> out;
    for (const auto& slot : secret_slots(settings)) out.insert(slot.key);
    return out;
}

}  // namespace

std::vector<SecretSlot> secret_slots(const Json& settings) {
    std::vector<SecretSlot> out;
    if (!settings.is_object()) return out;
    const Json::json_pointer root;

    add_record(out, core::member(settings, keys::LAST_XTREAM_ACCOUNT), root / std::string(keys::LAST_XTREAM_ACCOUNT),
               true, COPY);
    const Json& later = core::member(settings, keys::WATCH_LATER);
    if (later.is_array()) {
        for (size_t i = 0; i < later.size(); ++i)
            add_record(out, core::member(later[i], "account"),
                       root / std::string(keys::WATCH_LATER) / i / "account", true, COPY);
    }
    const Json& accounts = core::member(settings, keys::XTREAM_ACCOUNTS);
    if (accounts.is_array()) {
        for (size_t i = 0; i < accounts.size(); ++i)
            add_record(out, accounts[i], root / std::string(keys::XTREAM_ACCOUNTS) / i, true, OWNER);
    }

    add_record(out, core::member(settings, keys::PROXY_SETTINGS), root / std::string(keys::PROXY_SETTINGS), false,
               COPY);
    const Json& proxies = core::member(settings, keys::SAVED_PROXIES);
    if (proxies.is_object()) {
        for (auto it = proxies.begin(); it != proxies.end(); ++it)
            add_record(out, it.value(), root / std::string(keys::SAVED_PROXIES) / it.key(), false, OWNER);
    }

    out.push_back({PIN_KEY, root / std::string(keys::PARENTAL_PIN), OWNER, false});
    std::stable_sort(out.begin(), out.end(), [](const SecretSlot& a, const SecretSlot& b) { return a.rank < b.rank; });
    return out;
}

FillOutcome fill_secrets(Json& settings, SecretStore& store, const QHash<QString, QString>* session,
                         bool keep_empty) {
    FillOutcome outcome;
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
            if (!outcome.store_error) {
                if (known->second) set_at(settings, slot.field, *known->second);
                continue;
            }
        }
        auto held = session ? session->constFind(slot.key) : QHash<QString, QString>::const_iterator();
        if (session && held != session->constEnd()) {
            set_at(settings, slot.field, *held);
        } else if (!current && slot.key == PIN_KEY && guards_categories(settings)) {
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

void remove_orphaned_secrets(const Json& before, const Json& after, SecretStore& store) {
    const auto kept = slot_keys(after);
    for (const auto& key : slot_keys(before)) {
        if (key == PIN_KEY || kept.contains(key)) continue;
        if (!store.remove(key)) return;  // unreachable: try again some other time
    }
}

}  // namespace config
