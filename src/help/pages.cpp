#include "help/pages.h"

#include <QCoreApplication>

#include <initializer_list>

namespace help {

namespace {

// The pages are free functions: they translate under the namespace's name,
// the context the catalogues file their texts (marked QT_TR_NOOP) under.
QString tr(const char* text) { return QCoreApplication::translate("help", text); }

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
            out += QStringLiteral("<li>") + tr(i.text) + QStringLiteral("</li>");
            continue;
        }
        QString label = tr(i.label);
        if (i.label2 != nullptr) label += QStringLiteral(" &rarr; ") + tr(i.label2);
        out += QStringLiteral("<li><b>") + label + QStringLiteral(":</b> ") + tr(i.text) + QStringLiteral("</li>");
    }
    return out + QStringLiteral("</ul>");
}

QString section(int n, const char* title) {
    return QStringLiteral("<hr><h3>%1. ").arg(n) + tr(title) + QStringLiteral("</h3>");
}
QString sub(const char* title) { return QStringLiteral("<h4>") + tr(title) + QStringLiteral("</h4>"); }

const QString TABLE_OPEN = QStringLiteral("<table style=\"width:100%; border-collapse:collapse;\">");

}  // namespace

QString help_page() {
    QString h = QStringLiteral("<h2 style=\"text-align:center;\">") + tr("Quarvo Player Help")
                + QStringLiteral("</h2><p style=\"text-align:center;\"><i>") + tr("A comprehensive guide to all features")
                + QStringLiteral("</i></p>");
    h += section(1, QT_TR_NOOP("Getting Started")) + sub(QT_TR_NOOP("Adding Playlists"))
         + list({{QT_TR_NOOP("File"), QT_TR_NOOP("Playlists"), QT_TR_NOOP("Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.")},
                 {QT_TR_NOOP("M3U Playlist"), nullptr, QT_TR_NOOP("Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.")},
                 {QT_TR_NOOP("Xtream API"), nullptr, QT_TR_NOOP("Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.")},
                 {QT_TR_NOOP("Drag & Drop"), nullptr, QT_TR_NOOP("Drop .m3u files or URLs directly onto the window to load them instantly.")}})
         + sub(QT_TR_NOOP("Quick Play"))
         + list({{QT_TR_NOOP("File"), QT_TR_NOOP("Open Stream"), QT_TR_NOOP("Play any URL or local media file immediately without saving to your playlist library.")},
                 {QT_TR_NOOP("File"), QT_TR_NOOP("History"), QT_TR_NOOP("Quickly reopen recently loaded playlists and Xtream API accounts.")}});
    h += section(2, QT_TR_NOOP("Navigation")) + sub(QT_TR_NOOP("Sidebar"))
         + list({{QT_TR_NOOP("Categories"), nullptr, QT_TR_NOOP("Click a category to see its channels/streams.")},
                 {QT_TR_NOOP("Search"), nullptr, QT_TR_NOOP("Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.")},
                 {QT_TR_NOOP("Sorting"), nullptr, QT_TR_NOOP("Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).")},
                 {QT_TR_NOOP("Back"), nullptr, QT_TR_NOOP("Click the Back button or press Backspace to return to the previous view.")}})
         + sub(QT_TR_NOOP("Xtream API Navigation"))
         + list({{QT_TR_NOOP("Root View"), nullptr, QT_TR_NOOP("Shows Live TV, Movies, Series, plus any favorite categories you've starred.")},
                 {QT_TR_NOOP("Live TV"), nullptr, QT_TR_NOOP("Browse categories, then channels. EPG data shows current/next programs when available.")},
                 {QT_TR_NOOP("Movies"), nullptr, QT_TR_NOOP("Browse by category, click a movie to see details (poster, description, cast), then Watch.")},
                 {QT_TR_NOOP("Series"), nullptr, QT_TR_NOOP("Browse by category, select a series to see seasons, then episodes.")}});
    h += section(3, QT_TR_NOOP("Playback Controls")) + sub(QT_TR_NOOP("Play Menu / Keyboard Shortcuts")) + TABLE_OPEN;
    const std::pair<const char*, QString> keys[] = {
        {QT_TR_NOOP("Play / Pause"), QStringLiteral("Space")},
        {QT_TR_NOOP("Stop"), QStringLiteral("Ctrl+S")},
        {QT_TR_NOOP("Frame Step Forward"), tr(". (period)")},
        {QT_TR_NOOP("Frame Step Backward"), tr(", (comma)")},
        {QT_TR_NOOP("Seek -1 / +1 minute"), QStringLiteral("Ctrl+Down / Ctrl+Up")},
        {QT_TR_NOOP("Seek -10 / +10 minutes"), QStringLiteral("Page Down / Page Up")},
        {QT_TR_NOOP("Previous Channel"), QStringLiteral("\u2191 / \u2190 / B")},
        {QT_TR_NOOP("Next Channel"), QStringLiteral("\u2193 / \u2192 / N")},
    };
    for (const auto& [action, key] : keys)
        h += QStringLiteral("  <tr><td><b>") + tr(action) + QStringLiteral("</b></td><td>") + key + QStringLiteral("</td></tr>");
    h += QStringLiteral("</table>") + sub(QT_TR_NOOP("Speed Control"))
         + list({{nullptr, nullptr, QT_TR_NOOP("Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.")}})
         + sub(QT_TR_NOOP("Floating Toolbar"))
         + list({{nullptr, nullptr, QT_TR_NOOP("Hover near the bottom of the video to reveal playback controls.")},
                 {nullptr, nullptr, QT_TR_NOOP("Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.")}});
    h += section(4, QT_TR_NOOP("Video Settings")) + sub(QT_TR_NOOP("Video Menu"))
         + list({{QT_TR_NOOP("Track"), nullptr, QT_TR_NOOP("Select video track if multiple are available.")},
                 {QT_TR_NOOP("Fullscreen"), nullptr, QT_TR_NOOP("Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.")},
                 {QT_TR_NOOP("Screenshot"), nullptr, QT_TR_NOOP("Capture current frame (saved to Screenshots folder).")}})
         + sub(QT_TR_NOOP("Video Filters"))
         + list({{QT_TR_NOOP("Deinterlace"), nullptr, QT_TR_NOOP("Removes interlacing artifacts (enabled by default for IPTV).")},
                 {QT_TR_NOOP("Postprocessing"), nullptr, QT_TR_NOOP("General video quality enhancement.")},
                 {QT_TR_NOOP("Deblock"), nullptr, QT_TR_NOOP("Reduces blocking artifacts from compression.")},
                 {QT_TR_NOOP("Dering"), nullptr, QT_TR_NOOP("Reduces ringing artifacts around edges.")},
                 {QT_TR_NOOP("Debanding (gradfun)"), nullptr, QT_TR_NOOP("Smooths color banding in gradients.")},
                 {QT_TR_NOOP("Add noise"), nullptr, QT_TR_NOOP("Adds film grain effect.")},
                 {QT_TR_NOOP("Add black borders"), nullptr, QT_TR_NOOP("Adds padding around the video.")},
                 {QT_TR_NOOP("Software scaling"), nullptr, QT_TR_NOOP("Forces software-based scaling.")},
                 {QT_TR_NOOP("Autodetect phase"), nullptr, QT_TR_NOOP("Automatic phase detection for telecined content.")}});
    h += section(5, QT_TR_NOOP("Audio Settings")) + sub(QT_TR_NOOP("Audio Menu"))
         + list({{QT_TR_NOOP("Track"), nullptr, QT_TR_NOOP("Select audio track (shortcut: # or Shift+3 to cycle).")},
                 {QT_TR_NOOP("Mute"), nullptr, QT_TR_NOOP("Toggle mute via the toolbar or the context menu.")},
                 {QT_TR_NOOP("Volume Up/Down"), nullptr, QT_TR_NOOP("Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).")},
                 {QT_TR_NOOP("Output Device"), nullptr, QT_TR_NOOP("Select audio output device from available options.")}})
         + sub(QT_TR_NOOP("Audio Filters"))
         + list({{QT_TR_NOOP("Extrastereo"), nullptr, QT_TR_NOOP("Enhances stereo separation.")},
                 {QT_TR_NOOP("Karaoke"), nullptr, QT_TR_NOOP("Attempts to remove vocals from music.")},
                 {QT_TR_NOOP("Headphone optimization"), nullptr, QT_TR_NOOP("Crossfeed for better headphone listening.")},
                 {QT_TR_NOOP("Volume normalization"), nullptr, QT_TR_NOOP("Automatically levels audio volume.")}});
    h += section(6, QT_TR_NOOP("Subtitles"))
         + list({{QT_TR_NOOP("Track"), nullptr, QT_TR_NOOP("Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.")},
                 {QT_TR_NOOP("Cycle"), nullptr, QT_TR_NOOP("Press J to cycle through available subtitles, Shift+J to cycle backward.")}});
    h += section(7, QT_TR_NOOP("Library Features")) + sub(QT_TR_NOOP("Favorites"))
         + list({{QT_TR_NOOP("Add to Favorites"), nullptr, QT_TR_NOOP("Right-click any channel/stream and select Add to Favorites.")},
                 {QT_TR_NOOP("View Favorites"), nullptr, QT_TR_NOOP("View menu shows all starred items.")},
                 {QT_TR_NOOP("Favorite Categories"), nullptr, QT_TR_NOOP("Star entire categories in Xtream API mode; they appear on the root view for quick access.")}})
         + sub(QT_TR_NOOP("Watch Later"))
         + list({{QT_TR_NOOP("Add"), nullptr, QT_TR_NOOP("On Xtream API movie/series detail pages, click Watch Later to save for later.")},
                 {QT_TR_NOOP("View"), nullptr, QT_TR_NOOP("View menu Watch Later shows your saved movies and series.")}})
         + sub(QT_TR_NOOP("Recent Streams")) + list({{QT_TR_NOOP("View"), QT_TR_NOOP("Recent Streams"), QT_TR_NOOP("Lists recently played channels for quick replay.")}})
         + sub(QT_TR_NOOP("Resume Playback"))
         + list({{nullptr, nullptr, QT_TR_NOOP("Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.")},
                 {nullptr, nullptr, QT_TR_NOOP("When reopening, you'll be prompted to resume from where you left off.")}});
    h += section(8, QT_TR_NOOP("Recording")) + sub(QT_TR_NOOP("Recording Menu"))
         + list({{QT_TR_NOOP("Record Streams Automatically"), nullptr, QT_TR_NOOP("When enabled, recording starts automatically when playback begins.")},
                 {QT_TR_NOOP("Stop Recording"), nullptr, QT_TR_NOOP("Manually stop the current recording.")},
                 {QT_TR_NOOP("Open Recordings Folder"), nullptr, QT_TR_NOOP("Opens the recordings folder in your file manager.")},
                 {QT_TR_NOOP("Open Screenshots Folder"), nullptr, QT_TR_NOOP("Opens the screenshots directory.")}})
         + sub(QT_TR_NOOP("Recording Modes"))
         + list({{QT_TR_NOOP("Low Latency Recording"), nullptr, QT_TR_NOOP("Minimal buffering, immediate recording start. Best for stable connections.")},
                 {QT_TR_NOOP("Buffered Recording"), nullptr, QT_TR_NOOP("Extra cache for smoother recording on unstable connections.")}});
    h += section(9, QT_TR_NOOP("View Options"))
         + list({{QT_TR_NOOP("Toggle Fullscreen"), nullptr, QT_TR_NOOP("F or F11 to enter or leave fullscreen; ESC leaves it.")},
                 {QT_TR_NOOP("Stream Info"), nullptr, QT_TR_NOOP("View menu Stream Info shows technical details about the current stream.")},
                 {QT_TR_NOOP("TV Guide"), nullptr, QT_TR_NOOP("View menu TV Guide opens EPG for the current live channel (when available).")},
                 {QT_TR_NOOP("Light/Dark Mode"), nullptr, QT_TR_NOOP("Switch between light and dark themes.")},
                 {QT_TR_NOOP("Preferences"), nullptr, QT_TR_NOOP("Configure detailed player settings.")}});
    h += section(10, QT_TR_NOOP("Options & Configuration")) + sub(QT_TR_NOOP("Preferences (View menu)"))
         + list({{QT_TR_NOOP("Cleanup"), nullptr, QT_TR_NOOP("The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.")},
                 {QT_TR_NOOP("Startup Action"), nullptr, QT_TR_NOOP("Choose what happens when the player starts.")}})
         + sub(QT_TR_NOOP("Configuration (File menu, Config)"))
         + list({{QT_TR_NOOP("Import Config"), nullptr, QT_TR_NOOP("Load settings from a backup file.")},
                 {QT_TR_NOOP("Export Config"), nullptr, QT_TR_NOOP("Save all settings to a file for backup or transfer.")}});
    h += section(11, QT_TR_NOOP("Parental Controls"))
         + list({{QT_TR_NOOP("Protect Categories"), nullptr, QT_TR_NOOP("Right-click a category and select Add Parental Protection.")},
                 {QT_TR_NOOP("Access"), nullptr, QT_TR_NOOP("Protected categories show a lock icon and require PIN entry to view.")},
                 {QT_TR_NOOP("Remove Protection"), nullptr, QT_TR_NOOP("Right-click and select Remove Parental Protection.")}});
    h += section(12, QT_TR_NOOP("Keyboard Shortcuts Reference")) + TABLE_OPEN + QStringLiteral("  <tr>");
    for (const char* header : {QT_TR_NOOP("Action"), QT_TR_NOOP("Shortcut")})
        h += QStringLiteral("<th style=\"text-align:left; padding:4px; border-bottom:2px solid currentColor;\"><b>")
             + tr(header) + QStringLiteral("</b></th>");
    h += QStringLiteral("</tr>");
    const std::pair<QString, QString> reference[] = {
        {tr("Play / Pause"), QStringLiteral("Space")},
        {tr("Stop"), QStringLiteral("Ctrl+S")},
        {tr("Fullscreen"), QStringLiteral("F / F11")},
        {tr("Exit fullscreen or Picture-in-Picture"), QStringLiteral("ESC")},
        {tr("Picture-in-Picture"), QStringLiteral("P")},
        {tr("Multi-View"), QStringLiteral("M")},
        {tr("Volume Up") + QStringLiteral(" / ") + tr("Volume Down"), QStringLiteral("0 / 9")},
        {tr("Screenshot"), QStringLiteral("S")},
        {tr("Start/Stop Recording"), QStringLiteral("R")},
        {tr("Previous Channel") + QStringLiteral(" / ") + tr("Next Channel"), tr("\u2191/\u2190 or \u2193/\u2192 or B/N")},
        {tr("Frame step") + QStringLiteral(" / ") + tr("Frame back step"), QStringLiteral(". / ,")},
        {tr("Cycle audio tracks"), QStringLiteral("# (Shift+3)")},
        {tr("Cycle subtitles"), QStringLiteral("J / Shift+J")},
        {tr("New Player"), QStringLiteral("Ctrl+N")},
        {tr("Help"), QStringLiteral("F1")},
    };
    for (const auto& [action, key] : reference)
        h += QStringLiteral("  <tr><td>") + action + QStringLiteral("</td><td>") + key + QStringLiteral("</td></tr>");
    h += QStringLiteral("</table>");
    h += section(13, QT_TR_NOOP("Tips & Tricks"))
         + list({{QT_TR_NOOP("Quick Category Access"), nullptr, QT_TR_NOOP("Star frequently used Xtream API categories to show them on the root view.")},
                 {QT_TR_NOOP("Natural Sorting"), nullptr, QT_TR_NOOP("Use Natural A-Z sorting to properly order numbered channels.")},
                 {QT_TR_NOOP("Context Menu"), nullptr, QT_TR_NOOP("Right-click on the video for quick access to all menu options.")},
                 {QT_TR_NOOP("EPG Updates"), nullptr, QT_TR_NOOP("EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.")}});
    h += QStringLiteral("<hr><p style=\"text-align:center;\"><i>") + tr("For keyboard shortcuts, see Help menu.")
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
        {QT_TR_NOOP("Application Shortcuts"),
         {{"Ctrl+P", QT_TR_NOOP("Open Playlists")}, {"Ctrl+O", QT_TR_NOOP("Open Stream")}, {"Ctrl+G", QT_TR_NOOP("Global TV Guide")}, {"Ctrl+N", QT_TR_NOOP("New Player")},
          {"F / F11", QT_TR_NOOP("Toggle fullscreen")}, {"ESC", QT_TR_NOOP("Exit fullscreen or Picture-in-Picture")}, {"P", QT_TR_NOOP("Toggle Picture-in-Picture")},
          {"M", QT_TR_NOOP("Toggle Multi-View")}, {"Backspace", QT_TR_NOOP("Back to categories")}}},
        {QT_TR_NOOP("Playback Shortcuts"),
         {{"Space", QT_TR_NOOP("Play / Pause")}, {"Ctrl+S", QT_TR_NOOP("Stop")}, {"R", QT_TR_NOOP("Start/Stop Recording")}, {". (period)", QT_TR_NOOP("Frame step forward")},
          {", (comma)", QT_TR_NOOP("Frame step backward")}}},
        {QT_TR_NOOP("Channel Navigation"),
         {{"\u2192 / \u2193 (Right/Down)", QT_TR_NOOP("Next channel")}, {"\u2190 / \u2191 (Left/Up)", QT_TR_NOOP("Previous channel")},
          {"N", QT_TR_NOOP("Next channel")}, {"B", QT_TR_NOOP("Previous channel")}}},
        {QT_TR_NOOP("Seeking Shortcuts"),
         {{"Ctrl+Left / Ctrl+Right", QT_TR_NOOP("Seek -/+ 10 seconds")}, {"Ctrl+Down / Ctrl+Up", QT_TR_NOOP("Seek -/+ 1 minute")},
          {"PgDown / PgUp", QT_TR_NOOP("Seek -/+ 10 minutes")}}},
        {QT_TR_NOOP("Volume Shortcuts"), {{"9 / 0", QT_TR_NOOP("Volume down / up")}, {nullptr, QT_TR_NOOP("Volume up / down")}}},
        {QT_TR_NOOP("Video Shortcuts"),
         {{"S", QT_TR_NOOP("Screenshot")}, {"J / Shift+J", QT_TR_NOOP("Cycle subtitles")}, {"# (Shift+3)", QT_TR_NOOP("Cycle audio tracks")},
          {"A", QT_TR_NOOP("Cycle aspect ratio")}, {"I", QT_TR_NOOP("Show statistics (toggle)")}}},
    };
    QString h = QStringLiteral("<h2 style=\"text-align: center;\">") + tr("Keyboard Shortcuts") + QStringLiteral("</h2>");
    for (const Group& g : groups) {
        h += QStringLiteral("<h3>") + tr(g.title) + QStringLiteral("</h3><table width=\"100%\" cellpadding=\"5\">");
        for (const Row& r : g.rows) {
            // "Mouse Scroll" is the one key text that is translated.
            const QString key = r.key == nullptr ? tr("Mouse Scroll") : QString::fromUtf8(r.key);
            // The same key column width in every group keeps the descriptions in one line.
            h += QStringLiteral("<tr><td width=\"40%\"><b>") + key + QStringLiteral("</b></td><td>") + tr(r.description)
                 + QStringLiteral("</td></tr>");
        }
        h += QStringLiteral("</table>");
    }
    return h;
}

}  // namespace help
