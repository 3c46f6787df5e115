#include "config/record_patch.h"

#include <iterator>

namespace config {

RecordPatch::RecordPatch(const Json& stored, Members members)
    : out_(stored.is_object() ? stored : Json::object()), members_(members) {}

void RecordPatch::put(const char* key, const QString& now, const QString& was, std::optional<Members> members) {
    if (writes(now != was, members)) out_[key] = core::ss(now);
}

void RecordPatch::put(const char* key, bool now, bool was, std::optional<Members> members) {
    if (writes(now != was, members)) out_[key] = now;
}

void RecordPatch::put(const char* key, const Json& now, const Json& was, std::optional<Members> members) {
    if (!writes(now != was, members)) return;
    if (now.is_null()) out_.erase(key);
    else out_[key] = now;
}

void RecordPatch::ensure(const char* key, const QString& now, const QString& was) {
    if (writes(!out_.contains(key) || now != was, members_)) out_[key] = core::ss(now);
}

void RecordPatch::ensure(const char* key, bool now, bool was) {
    if (writes(!out_.contains(key) || now != was, members_)) out_[key] = now;
}

void RecordPatch::put_set(const char* key, const std::optional<QString>& now, const std::optional<QString>& was) {
    if (now && now != was) out_[key] = core::ss(*now);
}

void RecordPatch::put_set(const char* key, const std::optional<qint64>& now, const std::optional<qint64>& was) {
    if (now && now != was) out_[key] = *now;
}

void RecordPatch::put_optional(const char* key, const std::optional<QString>& now,
                               const std::optional<QString>& was) {
    if (!now) {
        if (was) out_.erase(key);
    } else if (writes(!out_.contains(key) || now != was, members_)) {
        out_[key] = core::ss(*now);
    }
}

void RecordPatch::put_present(const char* key, const Json& now) {
    if (core::is_falsy(now)) out_.erase(key);
    else if (core::member(out_, key) != now) out_[key] = now;
}

RecordPatch RecordPatch::nested(const char* key) const { return RecordPatch(core::member(out_, key), members_); }

void RecordPatch::put(const char* key, RecordPatch&& nested) { out_[key] = std::move(nested).value(); }

void RecordPatch::keep_only(std::initializer_list<const char*> kept) {
    for (auto it = out_.begin(); it != out_.end();) {
        bool keep = false;
        for (const char* key : kept) keep = keep || it.key() == key;
        it = keep ? std::next(it) : out_.erase(it);
    }
}

}  // namespace config
