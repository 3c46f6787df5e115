#include "playlists/header_text.h"

#include "net/playlist_fetch.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace playlists {

namespace {

// Free functions here translate under the namespace's name: the catalogues
// file their texts under that context.
QString tr(const char* text) { return QCoreApplication::translate("playlists", text); }

QString with_count(const char* text, long long n) {
    return tr(text).replace(QStringLiteral("{n}"), QString::number(n));
}

}  // namespace

QString human_age(double seconds) {
    if (!(seconds >= 90.0)) return tr("Updated just now");  // negative and NaN included
    const long long minutes = static_cast<long long>(std::floor(seconds / 60.0));
    if (minutes < 60) return minutes == 1 ? tr("Updated 1 minute ago") : with_count(QT_TR_NOOP("Updated {n} minutes ago"), minutes);
    const long long hours = static_cast<long long>(std::floor(seconds / 3600.0));
    if (hours < 48) return hours == 1 ? tr("Updated 1 hour ago") : with_count(QT_TR_NOOP("Updated {n} hours ago"), hours);
    return with_count(QT_TR_NOOP("Updated {n} days ago"), static_cast<long long>(std::floor(seconds / 86400.0)));
}

QString playlist_error_summary(const QString& error) {
    // The words are looked for in the error's own text, never in the
    // addresses it names: a server on port 40193 or a stream numbered 14041
    // says nothing about what went wrong.
    // A missing file is told by its own error, whose path may hold any word.
    if (error.startsWith(net::missing_playlist_file_error(QString()))) return tr("The playlist file is missing");
    static const QRegularExpression address(QStringLiteral("[A-Za-z][A-Za-z0-9+.-]*://\\S*"));
    QString text = error;
    text.replace(address, QString());
    const QString low = text.toLower();
    const auto has = [&](const char* s) { return text.contains(QLatin1String(s)); };
    const auto low_has = [&](const char* s) { return low.contains(QLatin1String(s)); };
    if (has("404") || low_has("not found")) return tr("Playlist not found on the server");
    if (has("401") || has("403") || low_has("forbidden") || low_has("unauthorized"))
        return tr("The server rejected these credentials");
    if (low_has("timeout") || low_has("timed out")) return tr("The server did not respond");
    if (low_has("ca certificate file")) return tr("The system's CA certificates are missing");
    // The server was reached, but its certificate does not prove who it is.
    if (low_has("certificate has expired")) return tr("The server's certificate has expired");
    if (low_has("certificate")) return tr("The server's certificate is not trusted");
    // A body cut short: the server was reached, the transfer broke off.
    if (low_has("connection broken") || low_has("ended early") || low_has("ends too early"))
        return tr("The connection broke during the download");
    if (low_has("connection") || low_has("resolve") || low_has("name or service")) return tr("Could not reach the server");
    if (low_has("did not return a playlist")) return tr("The server did not return a playlist");
    return tr("Could not refresh");
}

HeaderLook header_look(const HeaderInputs& in) {
    HeaderLook look;
    const auto name_tip = [](const QString& name) -> QString {
        return name + QLatin1Char('\n') + tr("Open the playlist manager");
    };
    if (in.xtream_mode && in.has_account) {
        look.visible = true;
        look.name = in.account_name;
        look.name_tooltip = name_tip(in.account_name);
        look.age_text = QString();
        look.button_visible = false;
        return look;
    }
    if (in.playlist_name.isEmpty()) return look;  // hidden
    look.visible = true;
    look.name = in.playlist_name;
    look.name_tooltip = name_tip(in.playlist_name);
    look.clear_age_tooltip = !in.message_showing;
    look.button_enabled = true;
    if (in.refreshing) {
        if (!in.message_showing) look.age_text = tr("Refreshing...");
        look.button_visible = true;
        look.button_tooltip = tr("Stop refreshing");
        look.role = ReloadRole::Stop;
        return look;
    }
    look.button_tooltip = tr("Reload Playlist");
    look.role = ReloadRole::Reload;
    if (!in.age) {
        if (!in.message_showing) look.age_text = QString();
        look.button_visible = !in.source.isEmpty() && !in.source_is_local;
    } else {
        if (!in.message_showing) look.age_text = human_age(*in.age);
        look.button_visible = true;
    }
    return look;
}

}  // namespace playlists
