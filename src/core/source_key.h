// Which source a thing belongs to: a saved playlist (by its key: its name,
// else its address) or an Xtream account (by its name). Its text,
// "playlist::<name>" / "xtream::<name>", is how the settings, the guide
// caches and the lists spell it, so `text` and `parse` are the only places
// that text is made or read. Plain value; any thread.
#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>

namespace core {

struct SourceKey {
    enum class Kind { Playlist, Xtream };
    Kind kind = Kind::Playlist;
    QString name;  // may be empty (an account without a name) and may hold "::"

    static SourceKey playlist(QString name_) { return {Kind::Playlist, std::move(name_)}; }
    static SourceKey xtream(QString name_) { return {Kind::Xtream, std::move(name_)}; }

    bool is_xtream() const { return kind == Kind::Xtream; }
    // "playlist" or "xtream": the kind as the log and the status texts name it.
    QString kind_text() const { return is_xtream() ? QStringLiteral("xtream") : QStringLiteral("playlist"); }
    QString text() const { return kind_text() + QStringLiteral("::") + name; }
    // The key `text` gave; nullopt for any other text. The name is all that
    // follows the first "::", so a name holding "::" reads back whole.
    static std::optional<SourceKey> parse(QStringView text_) {
        const qsizetype sep = text_.indexOf(u"::");
        if (sep < 0) return std::nullopt;
        const QStringView kind_ = text_.left(sep);
        const QString name_ = text_.mid(sep + 2).toString();
        if (kind_ == u"playlist") return playlist(name_);
        if (kind_ == u"xtream") return xtream(name_);
        return std::nullopt;
    }

    friend bool operator==(const SourceKey&, const SourceKey&) = default;
    friend size_t qHash(const SourceKey& key, size_t seed = 0) noexcept {
        return qHashMulti(seed, int(key.kind), key.name);
    }
};

}  // namespace core

namespace config {
// The settings name it so too: a saved source's key.
using SourceKey = core::SourceKey;
}  // namespace config
