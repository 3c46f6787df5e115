#include "xtream/guide_url.h"

#include <QRegularExpression>
#include <QUrl>

namespace xtream {

namespace {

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

}  // namespace xtream
