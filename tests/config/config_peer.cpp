// A second (or third) player for the store's process tests. Modes:
//   player <dir> <key> <json-value> <start-at-ms> <run-ms> <out-file> [<json-awaited>]
//       waits until the wall clock reaches start-at, writes the key through
//       the debounced path, runs the event loop for run-ms (saving, following
//       other players) and writes its settings object to out-file. With
//       json-awaited it ends as soon as it has saved and its list under the
//       key holds that element too (run-ms is then the time-out).
//   append <dir> <key> <json-element> <json-awaited> <timeout-ms> <out-file>
//       what a player does adding to a list: appends the element to the list
//       it loaded under the key (debounced), then follows the other players
//       until its list also holds the awaited element (or the time-out),
//       and writes its settings object to out-file.
//   hold <dir> <hold-ms> <key> <json-value> <ready-file>
//       takes config.lock, writes ready-file, keeps the lock for hold-ms, then
//       writes the key into config.json and lets go.
//   dump <dir> <keychain-service>
//       loads the settings with the real credential store and prints them.
//   probe <out-file>
//       writes what a started player would see of its start: ids, descriptors.
//   churn <dir> <blob-bytes>
//       saves over and over, each save a little different, until it is killed.
//   stall <dir> <ready-file>
//       starts a save whose write stops halfway for good, writes ready-file
//       and waits there to be killed.
#include "config/config_store.h"
#include "config/json_text.h"
#include "config/secret_store.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <dirent.h>
#include <unistd.h>

namespace {

void write_text(const QString& path, const QByteArray& data) {
    QFile f(path + QStringLiteral(".part"));
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(3);
    f.write(data);
    f.close();
    QFile::remove(path);
    QFile::rename(path + QStringLiteral(".part"), path);
}

Json parse_value(const QString& text) {
    auto parsed = config::parse_json_text(text.toUtf8());
    if (!parsed.value) std::exit(4);
    return *parsed.value;
}

int run_player(const QStringList& a) {
    const QString dir = a[2];
    const std::string key = a[3].toStdString();
    const Json value = parse_value(a[4]);
    const qint64 start_at = a[5].toLongLong();
    const int run_ms = a[6].toInt();
    const QString out = a[7];

    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    config::ConfigStore store(dir, options);
    const qint64 wait = start_at - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0) QThread::msleep(static_cast<unsigned long>(wait));
    store._update_config_value(key, value);
    QTimer poll;
    if (a.size() == 9) {
        const Json awaited = parse_value(a[8]);
        QObject::connect(&poll, &QTimer::timeout, qApp, [&store, key, awaited] {
            const Json now = store._get_config_list(key);
            if (store._config_dirty_keys.empty() && std::find(now.begin(), now.end(), awaited) != now.end())
                qApp->quit();
        });
        poll.start(50);
    }
    QTimer::singleShot(run_ms, qApp, &QCoreApplication::quit);
    qApp->exec();
    write_text(out, QByteArray::fromStdString(store.snapshot().dump()));
    return 0;
}

int run_append(const QStringList& a) {
    const std::string key = a[3].toStdString();
    const Json element = parse_value(a[4]);
    const Json awaited = parse_value(a[5]);
    const int timeout_ms = a[6].toInt();
    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    config::ConfigStore store(a[2], options);
    Json list = store._get_config_list(key);
    list.push_back(element);
    store._update_config_value(key, list);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, qApp, [&] {
        const Json now = store._get_config_list(key);
        if (store._config_dirty_keys.empty() && std::find(now.begin(), now.end(), awaited) != now.end()) qApp->quit();
    });
    poll.start(50);
    QTimer::singleShot(timeout_ms, qApp, &QCoreApplication::quit);
    qApp->exec();
    write_text(a[7], QByteArray::fromStdString(store.snapshot().dump()));
    return 0;
}

int run_holder(const QStringList& a) {
    const QString dir = a[2];
    const int hold_ms = a[3].toInt();
    const std::string key = a[4].toStdString();
    const Json value = parse_value(a[5]);
    QLockFile lock(QDir(dir).filePath(QStringLiteral("config.lock")));
    lock.setStaleLockTime(15000);
    if (!lock.lock()) return 5;
    write_text(a[6], "locked");
    QThread::msleep(static_cast<unsigned long>(hold_ms));
    // Like any well-behaved writer: read the file under the lock, change one key.
    const QString path = QDir(dir).filePath(QStringLiteral("config.json"));
    QFile in(path);
    Json current = Json::object();
    if (in.open(QIODevice::ReadOnly)) {
        auto parsed = config::parse_json_text(in.readAll());
        if (parsed.value && parsed.value->is_object()) current = *parsed.value;
    }
    current[key] = value;
    write_text(path, QByteArray::fromStdString(config::write_json_text(current)));
    lock.unlock();
    return 0;
}

int run_churn(const QStringList& a) {
    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    options.watch = false;
    config::ConfigStore store(a[2], options);
    // A large value makes every write of the files take a while, as a kill
    // is most likely to land in one.
    store._update_config_value("blob", std::string(static_cast<size_t>(a[3].toLongLong()), 'x'));
    for (qint64 n = 0;; ++n) {
        store._update_config_value("n", n, true);
        if (n == 0) {
            std::fputs("saving\n", stdout);  // the kills may begin
            std::fflush(stdout);
        }
    }
}

int run_stall(const QStringList& a) {
    const QString ready = a[3];
    config::StoreOptions options;
    options.secrets = std::make_shared<config::MemorySecretStore>();
    options.watch = false;
    options.write_data = [ready](QFileDevice& out, QByteArrayView data) -> platform::OsResult {
        out.write(data.first(data.size() / 2).constData(), data.size() / 2);
        out.flush();
        write_text(ready, "stalled");
        for (;;) QThread::sleep(60);
    };
    config::ConfigStore store(a[2], options);
    store._update_config_value("k", 1, true);
    return 7;  // never reached
}

int run_dump(const QStringList& a) {
    config::StoreOptions options;
    options.secrets = std::make_shared<config::KeychainSecretStore>(a[3]);
    options.watch = false;
    config::ConfigStore store(a[2], options);
    const std::string text = store.snapshot().dump();
    std::fwrite(text.data(), 1, text.size(), stdout);
    return 0;
}

int run_probe(const QStringList& a) {
    QByteArray report;
    report += "pid " + QByteArray::number(qint64(::getpid())) + "\n";
    report += "sid " + QByteArray::number(qint64(::getsid(0))) + "\n";
    report += "ppid " + QByteArray::number(qint64(::getppid())) + "\n";
    report += "env " + qgetenv("TAVRIN_PROBE") + "\n";
    report += "cwd " + QDir::currentPath().toUtf8() + "\n";
    DIR* fds = ::opendir("/proc/self/fd");
    if (!fds) return 6;
    QList<QByteArray> lines;
    while (dirent* entry = ::readdir(fds)) {
        const QByteArray name(entry->d_name);
        // The listing itself holds one descriptor.
        if (name.startsWith('.') || name.toInt() == ::dirfd(fds)) continue;
        char target[4096];
        const ssize_t n = ::readlink(QByteArray("/proc/self/fd/" + name).constData(), target, sizeof target - 1);
        lines << "fd " + name + " " + QByteArray(target, n > 0 ? n : 0) + "\n";
    }
    ::closedir(fds);
    std::sort(lines.begin(), lines.end());
    for (const QByteArray& line : lines) report += line;
    write_text(a[2], report);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStringList a;
    for (int i = 0; i < argc; ++i) a << QString::fromLocal8Bit(argv[i]);
    if (a.size() >= 3 && a[1] == u"probe") return run_probe(a);
    QApplication app(argc, argv);
    if ((a.size() == 8 || a.size() == 9) && a[1] == u"player") return run_player(a);
    if (a.size() == 7 && a[1] == u"hold") return run_holder(a);
    if (a.size() == 8 && a[1] == u"append") return run_append(a);
    if (a.size() == 4 && a[1] == u"dump") return run_dump(a);
    if (a.size() == 4 && a[1] == u"churn") return run_churn(a);
    if (a.size() == 4 && a[1] == u"stall") return run_stall(a);
    std::fprintf(stderr, "usage: config_peer player|append|hold|dump|probe|churn|stall ...\n");
    return 2;
}
