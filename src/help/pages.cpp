#include "help/pages.h"

#include <QCoreApplication>

#include <initializer_list>

namespace help {

namespace {

QString T(const char* text) { return QCoreApplication::translate("MainWindow", text); }

struct Item {
    const char* label;   // nullptr: a plain item
    const char* label2;  // second part of a menu path, or nullptr
    const char* text;
};

QString list(std::initializer_list<Item> items) {
    QString out = QStringLiteral("<ul>");
    for (const Item& i : items) {
        out += QStringLiteral("  ");
        if (i.label == nullptr) {
            out += QStringLiteral("<li>") + T(i.text) + QStringLiteral("</li>");
            continue;
        }
        QString label = T(i.label);
        if (i.label2 != nullptr) label += QStringLiteral(" &rarr; ") + T(i.label2);
        out += QStringLiteral("<li><b>") + label + QStringLiteral(":</b> ") + T(i.text) + QStringLiteral("</li>");
    }
    return out + QStringLiteral("</ul>");
}

QString section(int n, const char* title) {
    return QStringLiteral("<hr><h3>%1. ").arg(n) + T(title) + QStringLiteral("</h3>");
}
QString sub(const char* title) { return QStringLiteral("<h4>") + T(title) + QStringLiteral("</h4>"); }

const QString TABLE_OPEN = QStringLiteral("<table style=\"width:100%; border-collapse:collapse;\">");

}  // namespace

QString help_page() {
    QString h = QStringLiteral("<h2 style=\"text-align:center;\">") + T("Quarvo Player Help")
                + QStringLiteral("</h2><p style=\"text-align:center;\"><i>") + T("A comprehensive guide to all features")
                + QStringLiteral("</i></p>");
    h += section(1, "Getting Started") + sub("Adding Playlists")
         + list({{"File", "Playlists", "Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts."},
                 {"M3U Playlist", nullptr, "Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name."},
                 {"Xtream API", nullptr, "Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories."},
                 {"Drag & Drop", nullptr, "Drop .m3u files or URLs directly onto the window to load them instantly."}})
         + sub("Quick Play")
         + list({{"File", "Open Stream", "Play any URL or local media file immediately without saving to your playlist library."},
                 {"File", "History", "Quickly reopen recently loaded playlists and Xtream API accounts."}});
    h += section(2, "Navigation") + sub("Sidebar")
         + list({{"Categories", nullptr, "Click a category to see its channels/streams."},
                 {"Search", nullptr, "Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only."},
                 {"Sorting", nullptr, "Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly)."},
                 {"Back", nullptr, "Click the Back button or press Backspace to return to the previous view."}})
         + sub("Xtream API Navigation")
         + list({{"Root View", nullptr, "Shows Live TV, Movies, Series, plus any favorite categories you've starred."},
                 {"Live TV", nullptr, "Browse categories, then channels. EPG data shows current/next programs when available."},
                 {"Movies", nullptr, "Browse by category, click a movie to see details (poster, description, cast), then Watch."},
                 {"Series", nullptr, "Browse by category, select a series to see seasons, then episodes."}});
    h += section(3, "Playback Controls") + sub("Play Menu / Keyboard Shortcuts") + TABLE_OPEN;
    const std::pair<const char*, QString> keys[] = {
        {"Play / Pause", QStringLiteral("Space")},
        {"Stop", QStringLiteral("Ctrl+S")},
        {"Frame Step Forward", T(". (period)")},
        {"Frame Step Backward", T(", (comma)")},
        {"Seek -1 / +1 minute", QStringLiteral("Ctrl+Down / Ctrl+Up")},
        {"Seek -10 / +10 minutes", QStringLiteral("Page Down / Page Up")},
        {"Previous Channel", QStringLiteral("\u2191 / \u2190 / B")},
        {"Next Channel", QStringLiteral("\u2193 / \u2192 / N")},
    };
    for (const auto& [action, key] : keys)
        h += QStringLiteral("  <tr><td><b>") + T(action) + QStringLiteral("</b></td><td>") + key + QStringLiteral("</td></tr>");
    h += QStringLiteral("</table>") + sub("Speed Control")
         + list({{nullptr, nullptr, "Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds."}})
         + sub("Floating Toolbar")
         + list({{nullptr, nullptr, "Hover near the bottom of the video to reveal playback controls."},
                 {nullptr, nullptr, "Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel."}});
    h += section(4, "Video Settings") + sub("Video Menu")
         + list({{"Track", nullptr, "Select video track if multiple are available."},
                 {"Fullscreen", nullptr, "Toggle with F, F11, or ESC. Also via Video menu."},
                 {"Screenshot", nullptr, "Capture current frame (saved to Screenshots folder)."}})
         + sub("Video Filters")
         + list({{"Deinterlace", nullptr, "Removes interlacing artifacts (enabled by default for IPTV)."},
                 {"Postprocessing", nullptr, "General video quality enhancement."},
                 {"Deblock", nullptr, "Reduces blocking artifacts from compression."},
                 {"Dering", nullptr, "Reduces ringing artifacts around edges."},
                 {"Debanding (gradfun)", nullptr, "Smooths color banding in gradients."},
                 {"Add noise", nullptr, "Adds film grain effect."},
                 {"Add black borders", nullptr, "Adds padding around the video."},
                 {"Software scaling", nullptr, "Forces software-based scaling."},
                 {"Autodetect phase", nullptr, "Automatic phase detection for telecined content."}});
    h += section(5, "Audio Settings") + sub("Audio Menu")
         + list({{"Track", nullptr, "Select audio track (shortcut: # or Shift+3 to cycle)."},
                 {"Mute", nullptr, "Toggle mute via toolbar or context menu."},
                 {"Volume Up/Down", nullptr, "Adjust volume (shortcuts: 0 / 9)."},
                 {"Output Device", nullptr, "Select audio output device from available options."}})
         + sub("Audio Filters")
         + list({{"Extrastereo", nullptr, "Enhances stereo separation."},
                 {"Karaoke", nullptr, "Attempts to remove vocals from music."},
                 {"Headphone optimization", nullptr, "Crossfeed for better headphone listening."},
                 {"Volume normalization", nullptr, "Automatically levels audio volume."}});
    h += section(6, "Subtitles")
         + list({{"Subtitles", "Track", "Select subtitle track or disable subtitles."},
                 {"Cycle", nullptr, "Press J to cycle through available subtitles, Shift+J to cycle backward."}});
    h += section(7, "Library Features") + sub("Favorites")
         + list({{"Add to Favorites", nullptr, "Right-click any channel/stream and select Add to Favorites."},
                 {"View Favorites", nullptr, "View menu shows all starred items."},
                 {"Favorite Categories", nullptr, "Star entire categories in Xtream API mode; they appear on the root view for quick access."}})
         + sub("Watch Later")
         + list({{"Add", nullptr, "On Xtream API movie/series detail pages, click Watch Later to save for later."},
                 {"View", nullptr, "View menu Watch Later shows your saved movies and series."}})
         + sub("Recent Streams") + list({{"View", "Recent Streams", "Lists recently played channels for quick replay."}})
         + sub("Resume Playback")
         + list({{nullptr, nullptr, "VOD content (movies, series episodes) remembers your position."},
                 {nullptr, nullptr, "When reopening, you'll be prompted to resume from where you left off."}});
    h += section(8, "Recording") + sub("Recording Menu")
         + list({{"Record Streams Automatically", nullptr, "When enabled, recording starts automatically when playback begins."},
                 {"Stop Recording", nullptr, "Manually stop the current recording."},
                 {"Open Recordings Folder", nullptr, "Opens the recordings folder in your file manager."},
                 {"Open Screenshots Folder", nullptr, "Opens the screenshots directory."}})
         + sub("Recording Modes")
         + list({{"Low Latency Recording", nullptr, "Minimal buffering, immediate recording start. Best for stable connections."},
                 {"Buffered Recording", nullptr, "Extra cache for smoother recording on unstable connections."}});
    h += section(9, "View Options")
         + list({{"Toggle Fullscreen", nullptr, "F, F11, or ESC to enter/exit fullscreen."},
                 {"Stream Info", nullptr, "View menu Stream Info shows technical details about the current stream."},
                 {"TV Guide", nullptr, "View menu TV Guide opens EPG for the current live channel (when available)."},
                 {"Light/Dark Mode", nullptr, "Switch between light and dark themes."},
                 {"Preferences", nullptr, "Configure detailed player settings."}});
    h += section(10, "Options & Configuration") + sub("Options Menu")
         + list({{"Cleanup", nullptr, "Clear cached data including channel logos, EPG cache, history, favorites, and more."},
                 {"Startup Action", nullptr, "Choose what happens when the player starts."}})
         + sub("Configuration")
         + list({{"Import Config", nullptr, "Load settings from a backup file."},
                 {"Export Config", nullptr, "Save all settings to a file for backup or transfer."}});
    h += section(11, "Parental Controls")
         + list({{"Protect Categories", nullptr, "Right-click a category and select Set PIN Protection."},
                 {"Access", nullptr, "Protected categories show a lock icon and require PIN entry to view."},
                 {"Remove Protection", nullptr, "Right-click and select Remove PIN Protection."}});
    h += section(12, "Keyboard Shortcuts Reference") + TABLE_OPEN + QStringLiteral("  <tr>");
    for (const char* header : {"Action", "Shortcut"})
        h += QStringLiteral("<th style=\"text-align:left; padding:4px; border-bottom:2px solid currentColor;\"><b>")
             + T(header) + QStringLiteral("</b></th>");
    h += QStringLiteral("</tr>");
    const std::pair<QString, QString> reference[] = {
        {T("Play / Pause"), QStringLiteral("Space")},
        {T("Stop"), QStringLiteral("Ctrl+S")},
        {T("Fullscreen"), QStringLiteral("F / F11 / ESC")},
        {T("Volume Up") + QStringLiteral(" / ") + T("Volume Down"), QStringLiteral("0 / 9")},
        {T("Previous Channel") + QStringLiteral(" / ") + T("Next Channel"), T("\u2191/\u2190 or \u2193/\u2192 or B/N")},
        {T("Frame step") + QStringLiteral(" / ") + T("Frame back step"), QStringLiteral(". / ,")},
        {T("Cycle audio tracks"), QStringLiteral("# (Shift+3)")},
        {T("Cycle subtitles"), QStringLiteral("J / Shift+J")},
        {T("New Player"), QStringLiteral("Ctrl+N")},
        {T("Help"), QStringLiteral("F1")},
    };
    for (const auto& [action, key] : reference)
        h += QStringLiteral("  <tr><td>") + action + QStringLiteral("</td><td>") + key + QStringLiteral("</td></tr>");
    h += QStringLiteral("</table>");
    h += section(13, "Tips & Tricks")
         + list({{"Quick Category Access", nullptr, "Star frequently used Xtream API categories to show them on the root view."},
                 {"Natural Sorting", nullptr, "Use Natural A-Z sorting to properly order numbered channels."},
                 {"Context Menu", nullptr, "Right-click on the video for quick access to all menu options."},
                 {"EPG Updates", nullptr, "EPG data auto-updates periodically; manual refresh available in preferences."}});
    h += QStringLiteral("<hr><p style=\"text-align:center;\"><i>") + T("For keyboard shortcuts, see Help menu.")
         + QStringLiteral("</i></p>");
    return h;
}

QString shortcuts_page() {
    struct Row {
        const char* key;
        const char* description;
    };
    struct Group {
        const char* title;
        std::initializer_list<Row> rows;
    };
    const Group groups[] = {
        {"Application Shortcuts",
         {{"Ctrl+P", "Open Playlists"}, {"Ctrl+O", "Open Stream"}, {"Ctrl+G", "Global TV Guide"}, {"Ctrl+N", "New Player"},
          {"F / F11", "Toggle fullscreen"}, {"ESC", "Exit fullscreen"}, {"Backspace", "Back to categories"}}},
        {"Playback Shortcuts",
         {{"Space", "Play / Pause"}, {"Ctrl+S", "Stop"}, {"R", "Start/Stop Recording"}, {". (period)", "Frame step forward"},
          {", (comma)", "Frame step backward"}}},
        {"Channel Navigation",
         {{"\u2192 / \u2193 (Right/Down)", "Next channel"}, {"\u2190 / \u2191 (Left/Up)", "Previous channel"},
          {"N", "Next channel"}, {"B", "Previous channel"}}},
        {"Seeking Shortcuts",
         {{"Ctrl+Left / Ctrl+Right", "Seek -/+ 10 seconds"}, {"Ctrl+Down / Ctrl+Up", "Seek -/+ 1 minute"},
          {"PgDown / PgUp", "Seek -/+ 10 minutes"}}},
        {"Volume Shortcuts", {{"9 / 0", "Volume down / up"}, {nullptr, "Volume up / down"}}},
        {"Video Shortcuts",
         {{"S", "Screenshot"}, {"J / Shift+J", "Cycle subtitles"}, {"# (Shift+3)", "Cycle audio tracks"},
          {"A", "Cycle aspect ratio"}, {"I", "Show statistics (toggle)"}}},
    };
    QString h = QStringLiteral("<h2 style=\"text-align: center;\">") + T("Keyboard Shortcuts") + QStringLiteral("</h2>");
    for (const Group& g : groups) {
        h += QStringLiteral("<h3>") + T(g.title) + QStringLiteral("</h3><table width=\"100%\" cellpadding=\"5\">");
        for (const Row& r : g.rows) {
            // "Mouse Scroll" is the one key text that is translated.
            const QString key = r.key == nullptr ? T("Mouse Scroll") : QString::fromUtf8(r.key);
            h += QStringLiteral("<tr><td><b>") + key + QStringLiteral("</b></td><td>") + T(r.description)
                 + QStringLiteral("</td></tr>");
        }
        h += QStringLiteral("</table>");
    }
    return h;
}

}  // namespace help
