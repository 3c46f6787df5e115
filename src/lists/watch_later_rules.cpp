#include "lists/watch_later_rules.h"

namespace lists {

namespace {

QString first_id(std::initializer_list<const core::ServerValue*> values) {
    for (const core::ServerValue* value : values)
        if (!value->is_missing()) return value->stored_text();
    return {};
}

}  // namespace

QString watch_later_add_id(const WatchLaterEntry& entry) {
    if (entry.type == u"series") return first_id({&entry.series_id, &entry.id});
    if (entry.type == u"movie") return first_id({&entry.stream_id, &entry.id});
    return first_id({&entry.id, &entry.stream_id, &entry.series_id});
}

QString watch_later_made_key(const WatchLaterEntry& entry) {
    const QString type = entry.type.isEmpty() ? QStringLiteral("item") : entry.type;
    return type + QLatin1Char(':') + entry.any_id();
}

std::optional<std::vector<WatchLaterEntry>> watch_later_with(const std::vector<WatchLaterEntry>& list,
                                                             WatchLaterEntry entry) {
    if (!entry.is_record()) return std::nullopt;
    const QString id = watch_later_add_id(entry);
    if (id.isEmpty()) return std::nullopt;
    entry.id = core::ServerValue::from_text(id);
    if (entry.key.isEmpty()) entry.key = (entry.type.isEmpty() ? QStringLiteral("item") : entry.type) + QLatin1Char(':') + id;
    if (entry.type.isEmpty()) {
        entry.type = QStringLiteral("movie");
        entry.has_type = true;
    }
    std::vector<WatchLaterEntry> out;
    const QString key = entry.key;
    out.push_back(std::move(entry));
    for (const WatchLaterEntry& old : list) {
        if (std::ssize(out) >= WATCH_LATER_LIMIT) break;
        if (old.key != key) out.push_back(old);
    }
    return out;
}

std::vector<WatchLaterEntry> watch_later_without(const std::vector<WatchLaterEntry>& list, const QString& key) {
    std::vector<WatchLaterEntry> out;
    for (const WatchLaterEntry& entry : list)
        if (entry.key != key) out.push_back(entry);
    return out;
}

AccountLogin watch_later_account(const AccountLogin& copy, const std::vector<AccountLogin>& saved_accounts,
                                 bool* saved) {
    if (saved != nullptr) *saved = true;
    if (!copy.name.isEmpty()) {
        for (const AccountLogin& account : saved_accounts)
            if (account.name == copy.name) return account;
    }
    for (const AccountLogin& account : saved_accounts)
        if (account.server == copy.server && account.username == copy.username) return account;
    if (saved != nullptr) *saved = false;
    return copy;
}

QString watch_later_row_text(const WatchLaterEntry& entry, const WatchLaterTexts& texts) {
    QString name;
    for (const QString* field : {&entry.name, &entry.title, &entry.url, &entry.key}) {
        if (!field->isEmpty()) {
            name = *field;
            break;
        }
    }
    const QString& type = entry.type;
    const QString type_label = type == u"movie" ? texts.movie : type == u"series" ? texts.series : type;
    if (!name.isEmpty()) {
        // One pass, so a name that holds "{type}" is shown as it is.
        QString text;
        const QString& pattern = texts.pattern;
        for (qsizetype i = 0; i < pattern.size();) {
            if (pattern.mid(i, 6) == u"{name}") {
                text += name;
                i += 6;
            } else if (pattern.mid(i, 6) == u"{type}") {
                text += type_label;
                i += 6;
            } else {
                text += pattern[i++];
            }
        }
        return text;
    }
    return entry.has_type ? type_label : texts.item;
}

}  // namespace lists
