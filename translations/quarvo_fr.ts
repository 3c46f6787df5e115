<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account and proxy passwords and the parental PIN stay available until the player closes, but they are not saved. They are never written to the settings file in clear text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>Parental PIN Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::PlaylistManagerDialog</name>
    <message>
        <source>Xtream API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>History</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F/ESC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1+3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Security</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No limit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Username:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Live</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Try refreshing the EPG for this source.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No EPG data available.
The EPG source may be unavailable.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>xtream::Xtream</name>
    <message>
        <source>Xtream API</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N/A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Director:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
