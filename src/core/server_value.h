// One value as a server sent it: an id (stream, series, episode, category)
// or an account detail. Its JSON kind matters where it goes (a resume key, an
// address, a stored list), so it is kept as sent and only its readers here
// turn it into text. Plain data, any thread.
#pragma once

#include "core/json.h"

#include <QString>

#include <optional>

namespace core {

class ServerValue {
public:
    // None: nothing was sent.
    ServerValue() = default;
    // A scalar as sent (null, text, integer, float, bool); a list or a map
    // is no value at all.
    static ServerValue read(const Json& sent);
    // A value our own code holds as text (an id typed in, or kept as text).
    static ServerValue from_text(const QString& text);

    // Nothing was sent (absent, null, a list or a map).
    bool is_null() const { return value_.is_null(); }
    // What server answers count as not sent: none, false, 0 and the empty
    // text; "0" and a text of blanks are values.
    bool is_missing() const { return core::is_falsy(value_); }
    // What the guide and the rows count as no id: as is_missing, and a text
    // of blanks too.
    bool empty() const { return core::is_empty_value(value_); }

    // The value as sent, as addresses, requests and logs write it: a text
    // unchanged, an integer in decimal, a fraction in its shortest form with
    // a digit after the point (4.0, 7.25), a bool as "true"/"false"; none as "".
    QString text() const;
    // The text the settings readers give a stored value (core::to_qstring):
    // as text(), but a whole fraction without its point (4.0 reads "4").
    QString stored_text() const { return core::to_qstring(value_); }
    // The value spelled out as an information page shows it: as text(), but
    // a bool as "True"/"False" and none as "None".
    QString spelled_text() const;
    // The form a resume key holds: none for a missing, empty or zero id (and
    // for a bool); a whole fraction as its integer ("12" for 12.0).
    std::optional<QString> key_text() const;

    // The value to write back, of the kind it was sent in.
    const Json& json() const { return value_; }

    // Equal as stored values: the text "12" is not the number 12 (the
    // numbers 12 and 12.0 are one number, as JSON compares them).
    friend bool operator==(const ServerValue& a, const ServerValue& b) { return a.value_ == b.value_; }

private:
    Json value_;
};

}  // namespace core
