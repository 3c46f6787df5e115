#include "net/playlist_cache.h"

#include <QCryptographicHash>

namespace net {

namespace {

bool starts_with_ci(QStringView text, QStringView lower_prefix) {
    return text.startsWith(lower_prefix, Qt::CaseInsensitive);
}

}  // namespace

bool looks_like_playlist(QStringView text, const QList<m3u::Channel>& channels) {
    QStringView head = text.first(std::min<qsizetype>(text.size(), 2048));
    qsizetype skip = 0;
    while (skip < head.size()) {
        const char16_t c = head[skip].unicode();
        if (c != 0xfeff && c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') break;
        ++skip;
    }
    head = head.sliced(skip);
    // Lower-casing the head and comparing equals a case-insensitive prefix
    // test for these ASCII markers.
    for (QStringView refused : {QStringView(u"<!doctype"), QStringView(u"<html"), QStringView(u"<?xml"),
                                QStringView(u"{"), QStringView(u"[")}) {
        if (starts_with_ci(head, refused)) return false;
    }
    if (starts_with_ci(head, u"#extm3u")) return true;
    if (text.first(std::min<qsizetype>(text.size(), 8192)).contains(u"#extinf", Qt::CaseInsensitive)) return true;
    return !channels.isEmpty();
}

bool head_may_be_playlist(QByteArrayView head) {
    if (head.startsWith("\xef\xbb\xbf")) head = head.sliced(3);
    const QString text = QString::fromLatin1(head);
    return looks_like_playlist(text, m3u::parse_m3u(text));
}

QString playlist_cache_key(const QString& url) {
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Sha1);
    return QString::fromLatin1(digest.toHex().left(16));
}

}  // namespace net
