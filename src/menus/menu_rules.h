// The window-free rules of the player menus: the tables of seeks, speeds and
// filters, the texts numbers are sent and shown as, the ordered map of the
// filters that are on and the chain made from it, the filter-list entries
// read back from the player, how a refused filter shows in the player's log,
// and the entries of the output-device and recent-streams submenus.
#pragma once

#include "core/json.h"
#include "lists/entries.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace menus {

struct SeekStep {
    const char* title;
    const char* hint;
    int seconds;
};
inline constexpr std::array<SeekStep, 6> MENU_SEEK_STEPS{{
    {QT_TRANSLATE_NOOP("menus::Menus", "-10 seconds"), "Ctrl+Left", -10},
    {QT_TRANSLATE_NOOP("menus::Menus", "+10 seconds"), "Ctrl+Right", 10},
    {QT_TRANSLATE_NOOP("menus::Menus", "-1 minute"), "Ctrl+Down", -60},
    {QT_TRANSLATE_NOOP("menus::Menus", "+1 minute"), "Ctrl+Up", 60},
    {QT_TRANSLATE_NOOP("menus::Menus", "-10 minutes"), "PgDown", -600},
    {QT_TRANSLATE_NOOP("menus::Menus", "+10 minutes"), "PgUp", 600},
}};

inline constexpr std::array<double, 6> MENU_SPEED_STEPS{0.25, 0.5, 0.75, 1.25, 1.5, 1.75};

struct VideoFilterToggle {
    const char* title;
    const char* vf_name;
    const char* state_key;
    const char* filter_string;
};
// FFmpeg has no "dering" filter; the postprocessing filter's deringing mode
// does that work.
inline constexpr std::array<VideoFilterToggle, 8> VIDEO_FILTER_TOGGLES{{
    {QT_TRANSLATE_NOOP("menus::Menus", "Postprocessing"), "pp", "postprocessing", "lavfi=[pp]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Deblock"), "deblock", "deblock", "lavfi=[deblock]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Dering"), "dering", "dering", "lavfi=[pp=dr]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Debanding (gradfun)"), "gradfun", "debanding", "lavfi=[gradfun]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Add noise"), "noise", "add_noise", "lavfi=[noise=alls=20:allf=t]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Add black borders"), "addborders", "add_borders", "lavfi=[pad=ceil(iw/2)*2+40:ceil(ih/2)*2+40:20:20:black]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Software scaling"), "swscale", "software_scaling", "lavfi=[scale]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Autodetect phase"), "phase", "autodetect_phase", "lavfi=[phase]"},
}};

struct AudioFilterToggle {
    const char* title;
    const char* state_key;
    const char* filter_string;
};
// stereotools has no karaoke switch; its mono-level option at a 1/64 mix
// cancels what is mixed to the centre.
inline constexpr std::array<AudioFilterToggle, 3> AUDIO_FILTER_TOGGLES{{
    {QT_TRANSLATE_NOOP("menus::Menus", "Karaoke"), "karaoke", "lavfi=[stereotools=mlev=0.015625]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Headphone optimization"), "headphone", "lavfi=[bs2b]"},
    {QT_TRANSLATE_NOOP("menus::Menus", "Volume normalization"), "volnorm", "lavfi=[dynaudnorm]"},
}};

// A speed entry's text: the shortest decimal form and "x" ("0.5x", "1.75x").
QString speed_label(double speed);

// The filters that are on, in the order they were switched on: state key to
// filter string (never empty).
class FilterFlags {
public:
    bool contains(const QString& key) const;
    // On: a present key keeps its place, a new one goes last. Off: removed.
    void toggle(const QString& key, const QString& filter_string, bool on);
    // The filter strings joined by "," without blanks; empty when none.
    QString chain() const;
    QStringList filter_strings() const;
    const std::vector<std::pair<QString, QString>>& entries() const { return entries_; }
    bool operator==(const FilterFlags&) const = default;

private:
    std::vector<std::pair<QString, QString>> entries_;
};

// The label our audio filters carry in the player's chain, so the entries
// other features put there (extrastereo) are told apart and kept.
QString own_audio_label(const QString& state_key);
// Our audio entries as sent: "@<label>:<filter string>" in map order.
QStringList labelled_audio_entries(const FilterFlags& flags);

// One entry of a filter-list property read back as a node ({name, label,
// enabled, params}) in filter syntax, every parameter value length-quoted;
// empty for a value that is no such map.
QString filter_entry_text(const QVariant& entry);
// The entries of a filter list that our toggles do not own (no label of
// ours), in filter syntax and in their order.
QStringList foreign_filter_entries(const QVariant& filter_list);

// The on-screen summary of a filter chain: the menu titles (translated) of
// the filters that are on, those other features put into the chain
// (`foreign_entries`, e.g. extrastereo) first, at most three a line so the
// message fits the video; empty when none is on. Raw filter strings such as
// "lavfi=[pad=...]" never show: they ran off the video and told the user
// nothing.
QString filter_summary(bool audio, const FilterFlags& flags, const QStringList& foreign_entries = {});

// Whether a player log line tells that a filter could not be made: an error
// or fatal line of the filter graph or of the filter wrapper.
bool is_filter_failure(const QString& level, const QString& component);

// One output-device entry: the name the player takes, the text shown and
// whether it is the current device.
struct DeviceEntry {
    QString name;
    QString text;
    bool checked = false;
};
inline constexpr int MAX_AUDIO_DEVICES = 30;
// The first 30 devices of `audio-device-list` in order; `current` empty
// counts as "auto".
std::vector<DeviceEntry> device_entries(const QVariant& device_list, const QString& current);

// One entry of the "Recent Streams" submenu and what choosing it plays.
struct RecentStreamEntry {
    QString name;  // the name, else the URL, else the caller's fallback
    QString url;
    QString entry_type;
    epg::LiveContext epg_ctx;  // not present when the entry has none
};
inline constexpr int MAX_RECENT_STREAMS = 10;
std::vector<RecentStreamEntry> recent_stream_entries(const std::vector<lists::RecentEntry>& recent_channels,
                                                     const QString& fallback_name);

// One entry of the context menu's History submenu: the text with every "&"
// doubled, and the record handed to the history handler. Records without a
// URL are left out.
struct HistoryEntry {
    QString text;
    QString url;
    QString name;
};
std::vector<HistoryEntry> history_entries(const std::vector<lists::HistoryEntry>& history);

}  // namespace menus
