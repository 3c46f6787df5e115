// The commands a real libmpv player ran, read back from the player's own log
// file: what the program asked of the player (on-screen texts included) is
// checked against the player itself, with no stand-in wrapper. The test
// points the player at the file with `log_options` (as properties, after the
// player exists); the player writes it from its own thread, so callers wait
// for the lines they expect. Header-only.
#pragma once

#include <QFile>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace support {

struct LoggedCommand {
    QString name;
    QStringList args;  // the values, in order
    int flags = 0;     // the player's own flags for the command
};

// The player's flag for a command whose texts it expands ("${…}", "$$"):
// set for command strings, never for argument arrays.
inline constexpr int EXPANDS_PROPERTIES = 8;

// The properties that make a player log every command it runs (on-screen
// texts are logged only at trace level) into `path`.
inline QList<QPair<QString, QString>> log_options(const QString& path) {
    return {{QStringLiteral("msg-level"), QStringLiteral("cplayer=trace")}, {QStringLiteral("log-file"), path}};
}

// Every "Run command" line of the log for the command `name`, in order.
inline QList<LoggedCommand> logged_commands(const QString& log_path, const QString& name) {
    QList<LoggedCommand> out;
    QFile file(log_path);
    if (!file.open(QIODevice::ReadOnly)) return out;
    static const QRegularExpression line(QStringLiteral("Run command: ([\\w-]+), flags=(\\d+), args=\\[(.*)\\]$"));
    static const QRegularExpression arg(QStringLiteral("[\\w-]+=\"([^\"]*)\""));
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromUtf8(raw).trimmed());
        if (!m.hasMatch() || m.captured(1) != name) continue;
        LoggedCommand command{name, {}, m.captured(2).toInt()};
        for (auto it = arg.globalMatch(m.captured(3)); it.hasNext();) command.args << it.next().captured(1);
        out << command;
    }
    return out;
}

// The on-screen texts the player was asked to show, each as "text|ms", as
// the user sees them: a text the player expands has its "$$" read back as
// the "$" it stands for; any other text shows exactly as sent.
inline QStringList shown_texts(const QString& log_path) {
    QStringList out;
    for (const LoggedCommand& c : logged_commands(log_path, QStringLiteral("show-text"))) {
        QString text = c.args.value(0);
        if (c.flags & EXPANDS_PROPERTIES) text.replace(QStringLiteral("$$"), QStringLiteral("$"));
        out << text + u'|' + c.args.value(1);
    }
    return out;
}

}  // namespace support
