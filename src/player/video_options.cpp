#include "player/video_options.h"

#include "platform/paths.h"
#include "player/mpv_player.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

#include <atomic>
#include <mutex>

namespace player {

QString platform_name(const QString& os_name) { return platform::_platform(os_name); }

QString embed_mode(const QString& os_name) {
    return platform_name(os_name) == QLatin1String("darwin") ? QStringLiteral("render") : QStringLiteral("wid");
}

namespace {
// -1: follow the platform; 0/1: chosen by a test.
std::atomic<int> forced_render_api{-1};
}  // namespace

bool render_api() {
    const int forced = forced_render_api.load();
    if (forced >= 0) return forced == 1;
    return embed_mode() == QLatin1String("render");
}

void set_render_api_for_tests(std::optional<bool> forced) {
    forced_render_api.store(forced ? int(*forced) : -1);
}

QString wid_value(quint64 winid, const QString& os_name) {
    if (platform_name(os_name) == QLatin1String("win32")) winid &= 0xFFFFFFFFull;
    return QString::number(winid);
}

bool embeddable_window_ids(const QString& qpa_platform) {
    return qpa_platform == QLatin1String("xcb") || qpa_platform == QLatin1String("windows")
           || qpa_platform == QLatin1String("cocoa");
}

void apply_windowless_options(OptionMap& options) {
    options.remove(QStringLiteral("wid"));
    options.set(QStringLiteral("vo"), QStringLiteral("null"));
}

void OptionMap::set(const QString& key, const QVariant& value) {
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = value;
            return;
        }
    }
    entries_.emplace_back(key, value);
}

void OptionMap::remove(const QString& key) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

bool OptionMap::contains(const QString& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
}

QVariant OptionMap::value(const QString& key) const {
    for (const auto& [k, v] : entries_)
        if (k == key) return v;
    return {};
}

namespace {
std::mutex& extra_mutex() {
    static std::mutex m;
    return m;
}
OptionMap& extra_options() {
    static OptionMap o;
    return o;
}
}  // namespace

void set_extra_player_options(const OptionMap& options) {
    std::lock_guard lock(extra_mutex());
    extra_options() = options;
}

OptionMap extra_player_options() {
    std::lock_guard lock(extra_mutex());
    return extra_options();
}

QString mpv_option_name(const QString& key) {
    QString name = key;
    return name.replace(QLatin1Char('_'), QLatin1Char('-'));
}

QString mpv_option_text(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'g', 17);
    default:
        return value.toString();
    }
}

namespace {

constexpr const char* DARWIN_REMOVED_OPTIONS[] = {"wid", "osc", "player_operation_mode", "force_window"};
constexpr const char* WINDOWS_NO_BUILTIN_SCRIPTS[] = {
    "osc", "ytdl", "load_stats_overlay", "load_console", "load_commands",
    "load_auto_profiles", "load_select", "load_context_menu", "load_positioning"};

void rename_screenshot_directory(OptionMap& map) {
    if (!map.contains(QStringLiteral("screenshot_directory"))) return;
    const QVariant dir = map.value(QStringLiteral("screenshot_directory"));
    map.remove(QStringLiteral("screenshot_directory"));
    map.set(QStringLiteral("screenshot_dir"), dir);
}

void hwdec_auto_safe(OptionMap& map) {
    if (map.contains(QStringLiteral("hwdec"))) map.set(QStringLiteral("hwdec"), QStringLiteral("auto-safe"));
}

}  // namespace

void apply_render_api_options(OptionMap& options) {
    for (const char* key : DARWIN_REMOVED_OPTIONS) options.remove(QString::fromLatin1(key));
    options.set(QStringLiteral("vo"), QStringLiteral("libmpv"));
}

OptionMap mpv_ctor_options(const OptionMap& base, bool debug, bool placeholder, const QString& os_name) {
    OptionMap map = base;
    const QString os = platform_name(os_name);
    if (os == QLatin1String("darwin")) {
        apply_render_api_options(map);
        map.set(QStringLiteral("video_timing_offset"), 0);
        hwdec_auto_safe(map);
        rename_screenshot_directory(map);
        if (debug) map.set(QStringLiteral("msg_level"), QString::fromLatin1(DARWIN_DEBUG_MSG_LEVEL));
    } else if (os == QLatin1String("win32")) {
        for (const char* key : WINDOWS_NO_BUILTIN_SCRIPTS) map.set(QString::fromLatin1(key), false);
        hwdec_auto_safe(map);
        rename_screenshot_directory(map);
        map.set(QStringLiteral("gpu_api"), QStringLiteral("d3d11"));
        if (placeholder) map.set(QStringLiteral("stop_screensaver"), QStringLiteral("no"));
        if (debug) map.set(QStringLiteral("msg_level"), QString::fromLatin1(WINDOWS_DEBUG_MSG_LEVEL));
    } else {
        // The idle clip must not keep the display awake here either.
        if (placeholder) map.set(QStringLiteral("stop_screensaver"), QStringLiteral("no"));
        // Virtual machines and remote desktops often offer only a software
        // OpenGL; without this the player refuses it and shows no picture.
        map.set(QStringLiteral("gpu_sw"), true);
        if (debug) map.set(QStringLiteral("msg_level"), QString::fromLatin1(LINUX_DEBUG_MSG_LEVEL));
    }
    // Certificates are checked and no site-extraction script runs, on every system.
    map.set(QStringLiteral("tls_verify"), true);
    map.set(QStringLiteral("ytdl"), false);
    return map;
}

std::vector<std::pair<QString, QString>> after_create_properties(const QString& os_name) {
    const QString os = platform_name(os_name);
    if (os != QLatin1String("win32") && os != QLatin1String("darwin")) return {};
    return {{QStringLiteral("osd-bar"), QStringLiteral("no")},
            {QStringLiteral("input-cursor"), QStringLiteral("no")},
            {QStringLiteral("cursor-autohide"), QStringLiteral("no")},
            {QStringLiteral("tls-verify"), QStringLiteral("yes")}};
}

QStringList mpv_after_create(const SetCommand& send, const QString& os_name) {
    QStringList refused;
    for (const auto& [name, value] : after_create_properties(os_name)) {
        bool ok = false;
        try {
            ok = send(name, value);
        } catch (...) {
            ok = false;
        }
        if (!ok) refused << name;
    }
    return refused;
}

QStringList mpv_after_create(MpvPlayer& player, const QString& os_name) {
    return mpv_after_create(
        [&](const QString& name, const QString& value) {
            return player.command({QStringLiteral("set"), name, value}).has_value();
        },
        os_name);
}

std::optional<std::vector<std::pair<quint64, bool>>> check_embedded_child(quint64 wid, const QString& os_name) {
    if (platform_name(os_name) != QLatin1String("win32")) return std::nullopt;
#ifdef Q_OS_WIN
    // The walk itself is the Windows platform module's; this diagnostic
    // probe is not wired on other systems.
    Q_UNUSED(wid);
    return std::nullopt;
#else
    Q_UNUSED(wid);
    return std::nullopt;  // no Windows user-interface library here
#endif
}

QString lavfi_escape_path(const QString& path, const QString& os_name) {
    QString s = path;
    if (platform_name(os_name) == QLatin1String("win32")) {
        s.replace(QLatin1Char('\\'), QLatin1Char('/'));
        s.replace(QLatin1String("'"), QLatin1String("\\'"));
        s.replace(QLatin1String(":"), QLatin1String("\\:"));
        s.replace(QLatin1String("'"), QLatin1String("'\\''"));
    } else {
        s.replace(QLatin1String("\\"), QLatin1String("\\\\"));
        s.replace(QLatin1String("'"), QLatin1String("\\\\'"));
    }
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

namespace {

struct SplitUrl {
    QString scheme;  // lower case
    QString authority;
    QString path;
};

// The generic split of RFC 3986, as far as the local-path test needs it.
SplitUrl split_url(const QString& text) {
    SplitUrl out;
    QString rest = text;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon > 0) {
        static const QRegularExpression scheme_re(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*$"));
        const QString candidate = text.left(colon);
        if (scheme_re.match(candidate).hasMatch()) {
            out.scheme = candidate.toLower();
            rest = text.mid(colon + 1);
        }
    }
    if (rest.startsWith(QLatin1String("//"))) {
        qsizetype end = rest.size();
        for (QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
            const qsizetype at = rest.indexOf(stop, 2);
            if (at >= 0) end = std::min(end, at);
        }
        out.authority = rest.mid(2, end - 2);
        rest = rest.mid(end);
    }
    qsizetype end = rest.size();
    for (QChar stop : {QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = rest.indexOf(stop);
        if (at >= 0) end = std::min(end, at);
    }
    out.path = rest.left(end);
    return out;
}

QString expand_home(const QString& path) {
    if (!path.startsWith(QLatin1Char('~'))) return path;
    if (path.size() == 1 || path.at(1) == QLatin1Char('/') || path.at(1) == QLatin1Char('\\'))
        return QDir::homePath() + path.mid(1);
    return path;  // "~user" forms are left to the file system
}

bool file_system_exists(const QString& path) {
    return QFileInfo::exists(path.isEmpty() ? QStringLiteral(".") : path);
}

}  // namespace

bool is_local_path(const QString& url, const QString& os_name, const ExistsTest& exists) {
    try {
        if (platform_name(os_name) == QLatin1String("win32")) {
            const ExistsTest test = exists ? exists : ExistsTest(&file_system_exists);
            static const QRegularExpression drive(QStringLiteral("^[A-Za-z]:[\\\\/]"));
            if (drive.match(url).hasMatch() || url.startsWith(QLatin1String("\\\\"))) return test(url);
            const SplitUrl parts = split_url(url);
            if (parts.scheme == QLatin1String("file")) {
                QString path = QUrl::fromPercentEncoding(parts.path.toUtf8());
                static const QRegularExpression file_drive(QStringLiteral("^/[A-Za-z]:"));
                if (file_drive.match(path).hasMatch()) {
                    path = path.mid(1);
                } else if (!parts.authority.isEmpty()
                           && parts.authority.compare(QLatin1String("localhost"), Qt::CaseInsensitive) != 0) {
                    path = QStringLiteral("//") + parts.authority + path;
                }
                return test(path);
            }
            if (parts.scheme.isEmpty()) {
                QString path = expand_home(url);
                if (path.isEmpty()) path = QStringLiteral(".");
                return test(path);
            }
            return false;
        }
        const SplitUrl parts = split_url(url);
        if (!parts.scheme.isEmpty() && parts.scheme != QLatin1String("file")) return false;
        const QString path = parts.path.isEmpty() ? url : parts.path;
        return file_system_exists(expand_home(path));
    } catch (...) {
        return false;
    }
}

}  // namespace player
