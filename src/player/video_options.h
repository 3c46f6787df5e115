// Platform rules of the video layer: the embedding mode, the window id handed
// to libmpv, the per-system option map and after-create properties, filter
// path escaping and the local-path test. Pure functions of their inputs (the
// platform name included), so every system's rules are tested here.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace player {

class MpvPlayer;

// "darwin", "win32", or anything else for the rest; empty: the running system.
QString platform_name(const QString& os_name = {});

// "render" on macOS, "wid" everywhere else.
QString embed_mode(const QString& os_name = {});

// Whether this process renders through the OpenGL render API. Fixed by the
// platform; tests on Linux may choose the render API before any widget exists.
bool render_api();
void set_render_api_for_tests(std::optional<bool> forced);

// Decimal window id for libmpv's `wid`; only the low 32 bits on Windows.
QString wid_value(quint64 winid, const QString& os_name = {});

// Whether the widgets of a Qt windowing platform (QGuiApplication's
// platformName) have window ids that are windows of the system, which libmpv
// can draw into through `wid`: X11 ("xcb"), Windows and macOS. The ids of the
// offscreen, minimal or Wayland platforms are no such window.
bool embeddable_window_ids(const QString& qpa_platform);

// libmpv options before initialisation, in insertion order. Keys use the
// program's underscore form; a null value means "not given" and is skipped.
class OptionMap {
public:
    using Entry = std::pair<QString, QVariant>;
    void set(const QString& key, const QVariant& value);  // replaces in place or appends
    void remove(const QString& key);
    bool contains(const QString& key) const;
    QVariant value(const QString& key) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const OptionMap&) const = default;

private:
    std::vector<Entry> entries_;
};

// Options added to every player of this process after the platform step;
// tests use it to silence audio output ("ao" = "null").
void set_extra_player_options(const OptionMap& options);
OptionMap extra_player_options();

// libmpv's spelling of an option: hyphens for underscores.
QString mpv_option_name(const QString& key);
// libmpv's text for a value: yes/no, decimal numbers, text unchanged.
QString mpv_option_text(const QVariant& value);

inline constexpr const char* DARWIN_DEBUG_MSG_LEVEL = "vo/libmpv=v,vo/gpu=v";
inline constexpr const char* WINDOWS_DEBUG_MSG_LEVEL = "vo/gpu/win32=v,vo/gpu/d3d11=v,vo/gpu=v";
inline constexpr const char* LINUX_DEBUG_MSG_LEVEL = "vo/gpu/x11=v,vo/gpu=v";

// The base map adapted to the platform; `base` is not changed.
OptionMap mpv_ctor_options(const OptionMap& base, bool debug = false, bool placeholder = false,
                           const QString& os_name = {});

// What the render API needs on any platform: no window options, the libmpv
// video output. Applied by mpv_ctor_options on macOS, and by the widgets when
// the render API was chosen elsewhere.
void apply_render_api_options(OptionMap& options);

// For a player whose widget has no embeddable window: no `wid` and the null
// video output, so libmpv neither draws into an id that names no window nor
// opens a window of its own. Decoding, events and audio go on as usual.
void apply_windowless_options(OptionMap& options);

// Property rows set by `set` once a player exists (empty outside macOS/Windows).
std::vector<std::pair<QString, QString>> after_create_properties(const QString& os_name = {});

// Sends the after-create rows through `send` (a `set` command each); answers
// the names the player refused, in table order.
using SetCommand = std::function<bool(const QString& name, const QString& value)>;
QStringList mpv_after_create(const SetCommand& send, const QString& os_name = {});
QStringList mpv_after_create(MpvPlayer& player, const QString& os_name = {});

// Child windows of a Windows host window (handle, enabled), at most 64; none
// outside Windows or on any failure.
std::optional<std::vector<std::pair<quint64, bool>>> check_embedded_child(quint64 wid,
                                                                         const QString& os_name = {});

// A path quoted for a libmpv filter-graph description.
QString lavfi_escape_path(const QString& path, const QString& os_name = {});

// Whether an address names an existing local file or folder. `exists`
// replaces the file-system test of the Windows rules only.
using ExistsTest = std::function<bool(const QString&)>;
bool is_local_path(const QString& url, const QString& os_name = {}, const ExistsTest& exists = {});

}  // namespace player
