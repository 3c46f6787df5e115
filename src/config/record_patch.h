// Writes a stored record back by patching the value it was read from: a
// member goes in only when the record's value reads otherwise than the stored
// one (`was`), so an unchanged member keeps its stored form and place, a
// changed one is replaced where it stands and a new one goes to the end. With
// Members::All every member put is written (what an editor that rewrites the
// whole record stores). The saved sources and the settings lists (recent,
// favourites, history, watch later) are written with it.
//
// A plain value; any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <initializer_list>
#include <optional>

namespace config {

// How a record is written back onto what it keeps: only the members that
// changed (a record nobody changed comes back as it was stored), or every
// member it models, those not stored yet appended.
enum class Members { Changed, All };

class RecordPatch {
public:
    // Patches `stored` when it is an object, else a new empty object.
    explicit RecordPatch(const Json& stored, Members members = Members::Changed);

    Members members() const { return members_; }

    // Written when `now` differs from `was`, or always with Members::All;
    // `members` stands for the patch's own for this one member.
    void put(const char* key, const QString& now, const QString& was, std::optional<Members> members = {});
    void put(const char* key, bool now, bool was, std::optional<Members> members = {});
    // A JSON value as it is stored; a null one removes the member.
    void put(const char* key, const Json& now, const Json& was, std::optional<Members> members = {});
    // A member the record always holds: also written when it is not stored.
    void ensure(const char* key, const QString& now, const QString& was);
    void ensure(const char* key, bool now, bool was);
    // A member written only when it is set and differs from `was`; unset,
    // it is left as it is stored.
    void put_set(const char* key, const std::optional<QString>& now, const std::optional<QString>& was);
    void put_set(const char* key, const std::optional<qint64>& now, const std::optional<qint64>& was);
    // A member held only while it is set: written when it differs from
    // `was`, removed when it is no longer set.
    void put_optional(const char* key, const std::optional<QString>& now, const std::optional<QString>& was);
    // A member stored as `now` while `now` is set (not null, false, 0, an
    // empty text or an empty list), removed when it is not; compared with the
    // stored member itself.
    void put_present(const char* key, const Json& now);
    // A patch over the record nested under `key` as it stands here, with
    // the same members; put back with put(key, nested).
    RecordPatch nested(const char* key) const;
    void put(const char* key, RecordPatch&& nested);

    // Removes the members not named in `kept`; the others keep their order.
    void keep_only(std::initializer_list<const char*> kept);

    const Json& value() const& { return out_; }
    Json value() && { return std::move(out_); }

private:
    bool writes(bool changed, std::optional<Members> members) const {
        return changed || members.value_or(members_) == Members::All;
    }

    Json out_;
    Members members_;
};

}  // namespace config
