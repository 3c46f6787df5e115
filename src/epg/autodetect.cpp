#include "epg/autodetect.h"

#include "playlists/entries.h"

#include <QRegularExpression>
#include <QUrl>

namespace epg {

namespace {

QString text_member(const Json& map, const char* key) {
    const Json& v = core::member(map, key);
    return v.is_string() ? core::qs(v.get<std::string>()) : QString();
}

QString decode_component(QString s) {
    s.replace(u'+', u' ');
    return QUrl::fromPercentEncoding(s.toUtf8());
}

}  // namespace

QString compute_autodetect_epg_url(const QString& source_url, const QString& username, const QString& password) {
    if (source_url.isEmpty()) return {};
    // The generic split of RFC 3986, appendix B.
    static const QRegularExpression split(
        QStringLiteral("^(?:([A-Za-z][A-Za-z0-9+.-]*):)?(?://([^/?#]*))?([^?#]*)(?:\\?([^#]*))?(?:#(.*))?$"),
        QRegularExpression::DotMatchesEverythingOption);
    const auto m = split.match(source_url);
    if (!m.hasMatch()) return {};
    const QString scheme = m.captured(1).toLower();
    const QString netloc = m.captured(2);
    if (netloc.isEmpty()) return {};
    if (netloc.count(u'[') != netloc.count(u']')) return {};
    QString user = username, pwd = password;
    bool user_found = false, pwd_found = false;
    for (const QString& pair : m.captured(4).split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (eq < 0 || eq == pair.size() - 1) continue;
        const QString name = decode_component(pair.left(eq));
        if (name == u"username" && !user_found) {
            user_found = true;
            if (user.isEmpty()) user = decode_component(pair.mid(eq + 1));
        } else if (name == u"password" && !pwd_found) {
            pwd_found = true;
            if (pwd.isEmpty()) pwd = decode_component(pair.mid(eq + 1));
        }
    }
    if (user.isEmpty() || pwd.isEmpty()) return {};
    return scheme + QStringLiteral("://") + netloc + QStringLiteral("/xmltv.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(user)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(pwd));
}

QString playlist_guide_url(const Json& entry) {
    const playlists::EpgSettings s = playlists::entry_epg_settings(entry);
    if (!s.epg_url.isEmpty()) return s.epg_url;
    if (!s.epg_auto) return {};
    return compute_autodetect_epg_url(playlists::entry_source(entry));
}

QString xtream_guide_url(const Json& account) {
    const auto it = account.is_object() ? account.find("epg_auto") : account.end();
    const bool automatic = !account.is_object() || it == account.end() || core::is_truthy(*it);
    const QString own = text_member(account, "epg_url");
    if (!automatic && !own.isEmpty()) return own;
    return compute_autodetect_epg_url(text_member(account, "server"), text_member(account, "username"),
                                      text_member(account, "password"));
}

int guide_offset_hours(const Json& entry) {
    const std::optional<long long> v = core::loose_int(core::member(entry, "epg_offset"));
    if (!v) return 0;
    return int(std::clamp<long long>(*v, -1000000, 1000000));
}

}  // namespace epg
