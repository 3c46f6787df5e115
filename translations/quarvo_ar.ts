<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA" sourcelanguage="en">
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
        <source>Channel error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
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
        <source>Refresh stopped</source>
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
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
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
</TS>
