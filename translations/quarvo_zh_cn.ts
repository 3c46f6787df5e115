<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>安装问题</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>无法加载视频组件（libmpv），Quarvo Player 无法启动。</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>请重新安装 Quarvo Player。</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索流...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开流</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新建播放器</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>打开另一个独立的播放器窗口</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>切换全屏（F11/F）</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>画中画（P）</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>多画面（M）</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>恢复上次的多画面</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>查看播放列表</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>查看收藏</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>查看稍后观看</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近播放的流</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>全局节目指南</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>显示录制指示器</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>显示浮动播放器工具栏</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>自动录制流</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录制文件夹</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>低延迟录制</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>缓冲录制</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>查看帮助（F1）</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>查看剧集</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>重新加载播放列表</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON 文件 (*.json);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>无法导出配置：</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>配置已导出到：</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>无法导入配置：</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>配置文件必须包含一个 JSON 对象。</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>配置导入成功。</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>配置保存失败</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>无法将设置保存到：</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>原因：</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>在此问题修复之前，收藏和最近播放记录可能无法保留。</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>密码仅在本次会话中保留</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>无法使用系统凭据存储：</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>账户和代理密码在播放器关闭前仍可使用，但不会被保存。它们绝不会以明文形式写入设置文件。家长控制 PIN 仅以单向形式保存在设置文件中；由凭据存储保存的 PIN 在该存储恢复之前无法读取，在此期间受保护的分类保持锁定。</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>它是指向 %1 的链接，而该目标不存在。</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>其中不包含设置对象。</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>无法读取设置文件：</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>损坏的文件已保留为：</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>无法另外复制损坏的文件，因此它将保留在原位置，在能够复制之前不会被覆盖：</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>该文件保留在原位置，不会被覆盖。</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>播放器已使用可恢复的设置启动，其余设置使用默认值。</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>无法读取设置</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>无法打开新的播放器窗口：</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>未找到播放列表</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>上次加载的播放列表已被删除。请在“管理播放列表”中选择新的播放列表。</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>所选单元格中没有正在播放的流。</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>没有正在播放的流。</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>有新版本可用：{v}。当前版本为 {c}。</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>它不是普通文件（而是设备、管道或文件夹）。</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>它大于 %1 MiB，远超任何设置文件的大小。</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>关闭画中画（返回主窗口）</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>画中画</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>这将永久删除您的 Quarvo 截图和视频录制文件。</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>此操作无法撤销。</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>清除图标缓存</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>这将删除所有已缓存的频道台标。是否继续？</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>图标缓存已成功清除。</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>播放列表历史记录</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>最近播放的频道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>收藏的分类</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>继续播放位置</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>查看各部分占用的存储空间，并有选择地清除。</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>频道台标缓存</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>节目指南缓存</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>播放列表缓存</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>录制文件</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>全部清理</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>确定要清理列出的所有项目吗？</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>这将删除您的 Quarvo 截图和视频录制文件。</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>这不会删除您已保存的播放列表。</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>截图失败</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>截图已保存到 %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>去隔行：开</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>去隔行：关</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>立体声增强：开</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>立体声增强：关</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>禁用字幕</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>无视频轨道</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>无音轨</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>无字幕轨道</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>没有可用的字幕轨道</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>没有可用的音轨</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>音频：无</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>视频：无</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>视频轨道 {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>音轨 {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>视频：%s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>音频：%s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>字幕：无</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>字幕：%s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>音量：%d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>未找到播放列表。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>此播放列表未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>此账户未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG 仅适用于 Xtream API 直播流。</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>此频道没有已缓存的节目指南条目。请在“管理播放列表”中更新节目指南以刷新缓存。</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>（无标题）</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 个节目（已缓存）</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} 个节目（已缓存）</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 个节目（来自服务器）</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>{n} 个节目（来自服务器）</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>节目指南 - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>无法更新账户“%1”的节目指南。

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>无法更新播放列表“%1”的节目指南。

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Quarvo Player 帮助</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>全部功能的完整指南</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>入门</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>添加播放列表</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>打开播放列表管理器，您可以在其中添加 M3U 播放列表（URL 或本地文件）和 Xtream API 账户。</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U 播放列表</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>输入 URL，或浏览选择本地 .m3u/.m3u8 文件，并为其指定一个易记的名称。</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>输入服务器 URL、用户名和密码。播放器将自动检测电视直播、电影和剧集分类。</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>拖放</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>将 .m3u 文件或 URL 直接拖放到窗口上，即可立即加载。</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>快速播放</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开流</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>立即播放任意 URL 或本地媒体文件，无需保存到播放列表库。</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>快速重新打开最近加载的播放列表和 Xtream API 账户。</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>侧边栏</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>单击分类即可查看其中的频道/流。</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>在搜索框中输入内容进行筛选。对于普通播放列表，可选择搜索“全部”、仅搜索“分类”或仅搜索“频道”。</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>排序</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>单击“排序”按钮，可按“播放列表排序”、“A - Z”、“Z - A”或自然排序（可正确处理数字）进行排列。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>单击“返回”按钮或按 Backspace 键返回上一视图。</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API 导航</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>主视图</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>显示电视直播、电影、剧集，以及您收藏的所有分类。</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>电视直播</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>先浏览分类，再浏览频道。如有 EPG 数据，将显示当前和下一个节目。</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>按分类浏览，单击电影可查看详情（海报、简介、演员），然后单击“观看”。</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>按分类浏览，选择一部剧集可查看其各季，然后查看各集。</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>播放控制</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>“播放”菜单/键盘快捷键</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>.（句点）</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>,（逗号）</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>快退/快进 1 分钟</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>快退/快进 10 分钟</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>速度控制</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>“播放”菜单的“速度”子菜单提供 0.25x、0.5x、0.75x、1x（正常）、1.25x、1.5x、1.75x 几种速度。</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>浮动工具栏</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>将鼠标悬停在视频底部附近即可显示播放控件。</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>包括：播放/暂停、停止、录制开关、静音、音量滑块、全屏、截图、音轨、字幕轨道、上一个/下一个频道。</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>视频设置</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>“视频”菜单</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>如有多个视频轨道，可从中选择。</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>截取当前画面（保存到截图文件夹）。</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>视频滤镜</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>去除隔行扫描伪影（IPTV 默认启用）。</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>后期处理</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>通用视频画质增强。</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>去块</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>减少压缩产生的块状伪影。</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>去振铃</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>减少边缘周围的振铃伪影。</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>去色带（gradfun）</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>平滑渐变中的色带。</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>添加噪点</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>添加胶片颗粒效果。</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>添加黑边</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>在视频四周添加留白。</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>软件缩放</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>强制使用软件缩放。</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>自动检测相位</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>自动检测经过 telecine 处理的内容的场相位。</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>音频设置</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>“音频”菜单</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>选择音轨（快捷键：按 # 或 Shift+3 循环切换）。</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>增大/减小音量</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>输出设备</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>从可用选项中选择音频输出设备。</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>音频滤镜</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>立体声增强</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>增强立体声分离度。</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>卡拉 OK</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>尝试去除音乐中的人声。</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>耳机优化</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>交叉馈送，改善耳机聆听效果。</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>音量标准化</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>自动均衡音量。</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>循环切换</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>按 J 循环切换可用字幕，按 Shift+J 反向循环切换。</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>媒体库功能</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>右键单击任意频道/流，然后选择“添加到收藏”。</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>查看收藏</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>“视图”菜单中的“查看收藏”会显示所有收藏的项目。</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>收藏的分类</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>在 Xtream API 模式下可收藏整个分类；这些分类会显示在主视图中，便于快速访问。</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>在 Xtream API 电影/剧集详情页中，单击“稍后观看”即可将其保存，留待以后观看。</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>“视图”菜单中的“查看稍后观看”会显示您保存的电影和剧集。</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近播放的流</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>列出最近播放的频道，便于快速再次播放。</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>重新打开时，系统会提示您从上次中断的位置继续播放。</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>“录制”菜单</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>自动录制流</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>启用后，开始播放时将自动开始录制。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>手动停止当前录制。</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录制文件夹</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>在文件管理器中打开录制文件夹。</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>打开截图文件夹。</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>录制模式</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>低延迟录制</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>缓冲最少，立即开始录制。最适合稳定的连接。</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>缓冲录制</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>使用额外缓存，在不稳定的连接上录制更流畅。</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>视图选项</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>“视图”菜单中的“流信息”会显示当前流的技术详情。</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>“视图”菜单中的“节目指南”会打开当前直播频道的 EPG（如有）。</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>浅色/深色模式</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>在浅色和深色主题之间切换。</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>配置详细的播放器设置。</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>选项与配置</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>启动操作</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>选择播放器启动时执行的操作。</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>从备份文件加载设置。</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>将所有设置保存到文件，以便备份或迁移。</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>家长控制</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>保护分类</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>右键单击分类，然后选择“添加家长控制保护”。</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>访问</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>受保护的分类会显示锁形图标，需要输入 PIN 才能查看。</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>取消保护</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>右键单击并选择“取消家长控制保护”。</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>键盘快捷键参考</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>操作</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← 或 ↓/→ 或 B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>循环切换音轨</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>循环切换字幕</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>新建播放器</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>提示与技巧</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>快速访问分类</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>收藏常用的 Xtream API 分类，使其显示在主视图中。</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>自然排序</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>使用“自然排序 A - Z”可正确排列带编号的频道。</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>右键菜单</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>在视频上单击右键，即可快速访问所有菜单选项。</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG 更新</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>有关键盘快捷键，请参阅“帮助”菜单。</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>应用程序快捷键</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>打开播放列表</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>全局节目指南</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>切换全屏</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>返回分类</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>播放快捷键</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>频道导航</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>跳转快捷键</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>快退/快进 10 秒</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>快退/快进 1 分钟</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>快退/快进 10 分钟</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>音量快捷键</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>减小/增大音量</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>增大/减小音量</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>视频快捷键</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>循环切换宽高比</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>显示统计信息（切换）</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>鼠标滚轮</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>按 F 或 F11 切换；按 ESC 退出全屏。也可通过“视频”和“视图”菜单，或双击视频。</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>通过工具栏或右键菜单切换静音。</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>调节音量（快捷键：0 / 9，或在视频上滚动鼠标滚轮）。</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Xtream API 账户的电影和剧集会记住播放位置；M3U 播放列表的流从头开始播放。</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>按 F 或 F11 进入或退出全屏；按 ESC 退出全屏。</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>首选项（“视图”菜单）</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>“清理...”按钮会清除缓存数据，包括频道标志、EPG 缓存、历史记录、收藏夹等。</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>配置（“文件”菜单，“配置”）</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>退出全屏或画中画</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>多画面</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>EPG 数据按首选项中设置的计划更新；在播放列表管理器中点“更新节目指南”或在全局节目指南中点“刷新 EPG”可立即更新。</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>切换画中画</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>切换多画面</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>右键单击视频，然后选择 字幕 和 轨道：选择字幕轨道或禁用字幕。</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>选择字幕轨道或禁用字幕。</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>关于 %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>功能丰富的 Tavrin，用于观看电视直播流。</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s 是一款媒体播放器，不提供、托管或包含任何频道或内容。</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>第三方许可证</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>全文：</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s 使用以下开源软件构建。每个组件均按其各自的许可证使用，完整的许可证文本随应用程序一同提供。</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>C++ 标准库和编译器的运行时支持库按其各自的开源许可证使用，许可证列表见 https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>找不到许可证文本。</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>无法打开您的浏览器。地址已复制到剪贴板：</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>打开此设置的使用手册</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>分类</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>搜索频道...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>搜索电影...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>搜索剧集...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索流...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>电视直播</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>已添加到收藏：</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>（暂无收藏）</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>输入 PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>输入当前 PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>请先设置 PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>尚未设置家长控制 PIN。是否现在设置？</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>输入 PIN 以添加保护</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>输入 PIN 以取消保护</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>（无最近播放的流）</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>上次播放</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name}（上次播放）</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>（暂无最近播放的频道）</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>分类排序</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>频道排序</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>缺少项目 ID，无法添加。</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>已添加到稍后观看。</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>未找到条目，未删除任何内容。</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name}（{type}）</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>（无稍后观看项目）</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>播放列表排序</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>自然排序 A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>自然排序 Z - A</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>输入 PIN 以访问此分类</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>重置家长控制 PIN</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>无法从系统凭据存储中读取家长控制 PIN，因此无法验证。

重置会取消所有分类的保护。现在重置 PIN 吗？</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>无法读取已保存的 PIN：保存它的系统凭据存储无法访问。在其恢复之前，受保护的分类保持锁定。</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>需要家长控制 PIN</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>输入 4 位数字 PIN</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN 不正确</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>无法读取已保存的 PIN：系统凭据存储中已不再有它。受保护的分类保持锁定。可以在“首选项 &gt; 安全”中设置新的 PIN，这会取消所有分类的保护。</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>设置家长控制 PIN</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>输入新 PIN（4 位数字）：</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>确认 PIN：</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN 必须为 4 位数字</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>两次输入的 PIN 不一致</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>无法保护 PIN，未存储任何内容。请重试。</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>播放列表名称：</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL：</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>节目指南 URL：</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>自动检测节目指南 URL</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>节目指南时间偏移：</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistManagerDialog</name>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>用户名、密码和服务器为必填项。</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>名为“%1”的账户已存在。是否替换？</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>未选择</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>请选择要编辑的账户。</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>请选择要删除的账户。</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>是否删除账户“%1”？</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>请选择要更新的账户。</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>请选择要查看信息的账户。</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API 信息</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>获取信息失败：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>状态：</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>消息：</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>认证：</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>到期时间：</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>创建时间：</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>活动连接数：</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>最大连接数：</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>试用：</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>允许的格式：</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL：</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS 端口：</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>RTMP 端口：</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>协议：</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>服务器时间：</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API 账户信息</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>管理播放列表</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>已保存的播放列表：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>重新加载播放列表</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>忽略缓存，重新下载此播放列表</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>更新节目指南</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API 账户：</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>正在更新节目指南...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>节目指南上次更新：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>播放列表：</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>未缓存</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>节目指南未更新</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>请选择要编辑的播放列表。</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>输入无效</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>名称和 URL 不能为空。</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>编辑播放列表</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>名为“%1”的播放列表已存在。是否替换？</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>请选择要更新的播放列表。</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>此播放列表是本地文件，无需下载。</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>读取播放列表文件失败：</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>请选择要删除的播放列表。</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>是否删除播放列表“%1”？</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>播放列表已删除</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>该播放列表已删除，并已从播放器中卸载。</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API 账户</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>显示密码</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>服务器（含端口）：</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>留空则自动检测</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>自动检测节目指南 URL</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>节目指南 URL：</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>节目指南时间偏移：</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>隐藏密码</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>播放</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开流</translation>
    </message>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>（空）</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>导入配置</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>导出配置</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>切换全屏（F11/F）</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>画中画（P）</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>多画面（M）</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>查看播放列表</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>查看收藏</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>查看稍后观看</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>浅色模式</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>深色模式</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>自动录制流</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录制文件夹</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>低延迟录制</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>缓冲录制</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>查看帮助（F1）</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>键盘快捷键</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近播放的流</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>无最近播放的流</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>音频滤镜：%s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>滤镜：%s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>音频滤镜失败：%s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>滤镜失败：%s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>下一帧</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>上一帧</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>正常速度</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>上一个</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一个</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>滤镜</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>去隔行</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>立体声增强</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>增大音量</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>减小音量</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>输出设备</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>（无播放器）</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>（无设备）</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 秒</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 秒</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 分钟</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 分钟</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 分钟</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 分钟</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>后期处理</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>去块</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>去振铃</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>去色带（gradfun）</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>添加噪点</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>添加黑边</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>软件缩放</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>自动检测相位</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>卡拉 OK</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>耳机优化</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>音量标准化</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>选择频道</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>选择一个频道</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>分类：</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>输入以筛选频道...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>当前播放列表</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>当前：{name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>播放列表：{name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API：{name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>选择一个来源以加载频道...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>未配置任何播放列表或账户。</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>正在加载频道...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>未找到播放列表。</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>播放列表没有来源 URL。</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>正在加载播放列表：</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>账户凭据无效。</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>正在加载分类：</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- 选择分类 --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d 个分类。选择一个分类以查看频道。</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>在分类中搜索...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>正在加载频道：</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>未分类</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 个分类。选择它以查看频道。</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n 个分类。选择一个分类以查看频道。</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 个频道</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n 个频道</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>多画面</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>多画面已打开。您想执行什么操作？</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>更改布局</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>退出多画面</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>流 {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>更换流...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>移除流</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>设为活动画面（音频）</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>恢复网格</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>最大化单元格</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>没有来源</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>未配置任何播放列表或 Xtream API 账户。
请先添加播放列表或 Xtream API 账户。</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 水平</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 垂直</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2 网格</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 左侧</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 顶部</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2 网格</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3 网格</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3 网格</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>更改多画面布局</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>选择多画面布局</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>恢复上次的多画面</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>或选择新的布局</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>单元格 {num}

右键单击以添加流</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>单元格 {num}

加载失败
右键单击以重试</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>正在重新连接...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>单元格 {num}

流不可用
右键单击以更换</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>画中画</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>多画面模式下无法使用画中画。
请退出多画面以使用画中画。</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>正在重新连接...（第 %1 次，共 %2 次）</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>选择文件夹</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>流</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>打开流</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>流 URL：</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>本地文件：</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>选择媒体文件</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>媒体文件 (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>请输入流 URL。</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>请选择本地文件。</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>频道错误</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>是否从 {position} 继续播放？（总时长 {duration}）</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>继续播放</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>播放器</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>录制</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>无法创建录制文件夹：</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>多画面模式下无法录制。</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>请退出多画面以进行录制。</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>未能录制任何内容：该流不再发送数据。</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>请在频道直播时开始录制。</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>未能录制任何内容：播放器已加载完整个视频。</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>电影或剧集只能在仍在加载时录制。</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>无法启动视频播放器：%1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>无法开始录制：%1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>刚刚更新</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 分钟前更新</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 小时前更新</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>服务器上未找到播放列表</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>服务器拒绝了这些凭据</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>服务器无响应</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>无法连接到服务器</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>服务器未返回播放列表</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>无法刷新</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>打开播放列表管理器</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>停止刷新</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>重新加载播放列表</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>请输入播放列表名称。</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>请选择播放列表文件。</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>请输入 M3U URL。</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} 分钟前更新</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} 小时前更新</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} 天前更新</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>下载过程中连接中断</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>系统缺少 CA 证书</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>播放列表文件不存在</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>服务器的证书已过期</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>服务器的证书不受信任</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>已停止刷新</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>添加播放列表</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>播放列表名称：</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL：</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>从文件导入</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>浏览...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>文件：</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>节目指南 URL：</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>自动检测节目指南 URL</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>节目指南时间偏移：</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>选择播放列表文件</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U 文件 (*.m3u *.m3u8);;所有文件 (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>名为“%1”的播放列表已存在。是否替换？</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>正在加载播放列表...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>读取播放列表文件失败：</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>下载播放列表失败：</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索流...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>无法使用为此来源选择的代理“%1”：该代理已不存在或没有主机。此来源将改为通过全局代理设置连接。请在播放列表管理器中重新为其选择代理。</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>代理</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>启动时</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>每 6 小时</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>每 12 小时</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>每 24 小时</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>仅手动</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>导入播放列表</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>未找到文件：</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>导入播放列表文件失败：</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS 仅允许 Quarvo Player 在您重新选择后打开之前会话中的文件。请将文件拖到窗口上，或从“文件”菜单中再次打开。</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>语言已更改为 {lang}。

需要重新启动应用程序才能使更改生效。

是否立即重新启动？</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>需要重新启动</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>自定义 User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>使用代理</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>选择已保存的代理...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>安全</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>网络</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>启动操作</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>不执行任何操作</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>加载上次的播放列表</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>播放上次的流</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>恢复上次的多画面</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>（需要重新启动）</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>维护</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>清理...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>删除未使用的缓存文件和数据</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>您在首选项中所做的更改尚未保存，打开清理时将会丢失。是否继续？</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>默认 User-Agent：</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>默认节目指南时间偏移：</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>已缓存播放列表的重新下载频率。两次刷新之间，播放列表会直接从缓存中快速打开。</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>节目指南重新加载：</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>播放列表重新加载：</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>不限制</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>观看内容时，播放列表和节目指南在后台下载的速度上限。它不会影响流的画质，手动点击“重新加载”时也不受此限制。</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>后台下载速度：</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>仅在频道播放时生效，以免后台下载导致播放卡顿。值越低影响越小；“不限制”速度最快。</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>播放列表排序</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Z - A</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>自然排序 A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>自然排序 Z - A</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>分类默认排序：</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>频道默认排序：</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>默认启用去隔行滤镜</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>启用后，开始播放时将自动应用去隔行</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>显示录制指示器</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>录制时显示闪烁的指示器</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>已设置家长控制 PIN</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>未设置家长控制 PIN</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>更改 PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>设置 PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>清除 PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>受保护的分类：</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>取消所选分类的保护</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>输入当前 PIN 以清除</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN 已清除</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>家长控制 PIN 及所有分类保护均已移除。</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>输入 PIN 以取消保护</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP 代理</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>为所有连接启用 HTTP 代理</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>例如 127.0.0.1、proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>主机：</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>例如 8080、3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>可选</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>密码：</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>已保存的代理：</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>选择已保存的代理...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>已保存的代理</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>保存代理需要填写主机。</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>端口无效。</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>保存代理</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>代理名称：</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>是否覆盖？</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>名为“%1”的代理已存在。是否覆盖？</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>请选择要删除的已保存代理。</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>删除代理</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>是否删除已保存的代理“%1”？</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>正在测试...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>端口无效</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>需要填写主机</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>成功 - IP：%1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>错误：HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>连接超时</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>连接被拒绝</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>错误：</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>已设置家长控制 PIN，但无法从系统凭据存储中读取</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>重置 PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>找不到主机</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>无法建立连接</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>代理未转发该请求</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>安全连接失败</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>连接过早结束</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>无法读取响应</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>重定向次数过多</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>代理地址无效</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>请求失败</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>取消收藏分类</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>收藏分类</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>取消家长控制保护</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>添加家长控制保护</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>从稍后观看中移除</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>从收藏中移除</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>添加到收藏</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>节目指南</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>收藏的流</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近播放的流</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name}（受保护）</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>复制流 URL</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>复制流标题</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>无法复制到剪贴板。</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>已复制流 URL</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>已复制流标题</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>分类：{name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>显示 {total} 个匹配项中的前 {shown} 个。请输入更多内容以缩小范围。</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>缺少项目 ID，正在移除条目。</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>所有频道</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>没有正在播放的流</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>请选择一个正在播放流的单元格。</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>宽高比</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>编解码器</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>平均码率</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色彩</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>像素格式</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>伽马</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>每像素位数</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>采样率</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>声道布局</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>音频声道</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>声道数</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>所有音轨</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>轨道</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>已复制到剪贴板</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>缓存：{n}s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>缓存：--</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>直播</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>播放/继续</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>画中画（P）</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>多画面（M）</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>开始/停止录制</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>打开录制文件夹</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>选择音轨</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>选择字幕轨道</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>流信息</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>静音/取消静音</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>截图</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>打开截图文件夹</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>上一个频道</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>下一个频道</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>更多控件</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>无法加载播放列表中的频道。</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>未找到包含 EPG 数据的频道。</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>当天没有节目。</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>EPG 中没有频道。</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>正在加载...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>无标题</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>频道：{name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>频道</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>时间：{start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>节目详情</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>正在加载节目指南...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>全局节目指南</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>来源：</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>刷新 EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>重新下载并刷新此来源的 EPG 数据</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>节目标题...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>查找</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; 前一天</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>后一天 &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>现在</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>选择节目以查看详情</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>播放列表：{name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API：{name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>没有可用的播放列表。

请先添加播放列表或 Xtream API 账户，
然后重新打开节目指南。</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>正在加载 EPG 数据...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>正在更新 EPG，请稍候...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>正在下载 EPG 数据...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>没有可用的 EPG 数据。</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>EPG 更新超时。</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>EPG 来源可能不可用。</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>正在刷新...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>EPG 刷新超时。
请稍后重试。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>此播放列表未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>此账户未配置节目指南 URL。</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>未找到播放列表。</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>未找到账户。</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>无法下载节目指南：</translation>
    </message>
</context>
<context>
    <name>xtream::Xtream</name>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>名称、用户名、密码和服务器为必填项。</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>加载详情失败：</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>缺少电影 ID。</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>加载电影信息失败：</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>正在加载电影详情...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>不适用</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>类型：</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>上映日期：</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>评分：</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>添加时间：</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>扩展名：</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>演员：</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>导演：</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>电影详情</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>观看</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>缺少剧集 ID。</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>加载剧集信息失败：</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>正在加载剧集详情...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>剧集</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>剧集详情</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>第 {n} 季</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>第 {n} 集</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>集数：</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>时长：</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>播出日期：</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>单集详情</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>复制流 URL</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>搜索流...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>请先选择分类再搜索。</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>收藏的流</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>最近播放的流</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>稍后观看</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>收藏的分类</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>正在加载{kind}分类...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>加载分类失败：</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>搜索分类...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>此分类中没有项目。</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name}（受保护）</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>正在加载 {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>加载项目失败：</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>未提供</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>服务器拒绝了登录，或账户未激活（状态：%1）。</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>临时文件夹 %1 中可用空间不足：剩余 %2 MiB</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>账户“%1”的密码不可用。请输入密码以打开该账户：</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>服务器的响应大于 %1 MiB：</translation>
    </message>
</context>
</TS>
