<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Kurulum Sorunu</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Quarvo Player başlatılamıyor, çünkü video bileşeni (libmpv) yüklenemedi.</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Lütfen Quarvo Player&apos;ı yeniden yükleyin.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Yeni Oynatıcı</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Bağımsız yeni bir oynatıcı penceresi aç</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Tam Ekranı Aç/Kapat (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Resim İçinde Resim (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Çoklu Görünüm (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Son Çoklu Görünümü Geri Yükle</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Oynatma Listelerini Göster</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorileri Göster</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Sonra İzle Listesini Göster</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Açık Mod</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Kayıt Göstergesini Göster</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Kayan Oynatıcı Araç Çubuğunu Göster</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Yayınları Otomatik Kaydet</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıtlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran Görüntüleri Klasörünü Aç</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Düşük Gecikmeli Kayıt</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Arabellekli Kayıt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Yardımı Göster (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Diziyi Göster</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>JSON Dosyaları (*.json);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Dışa Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Yapılandırma dışa aktarılamadı:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Yapılandırma şu konuma dışa aktarıldı:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>İçe Aktarma Başarısız</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Yapılandırma içe aktarılamadı:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Yapılandırma dosyası bir JSON nesnesi içermelidir.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Yapılandırma başarıyla içe aktarıldı.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Yapılandırma Kaydedilemedi</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Ayarlar şu konuma kaydedilemedi:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Neden:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Bu sorun giderilene kadar favoriler ve son kullanılanlar kalıcı olarak saklanmayabilir.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>Parolalar Yalnızca Bu Oturum İçin Saklanıyor</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>Sistemin kimlik bilgisi deposu kullanılamadı:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>Hesap ve proxy parolaları oynatıcı kapanana kadar kullanılabilir, ancak kaydedilmez. Ayarlar dosyasına hiçbir zaman düz metin olarak yazılmazlar. Ebeveyn PIN&apos;i ayarlar dosyasında yalnızca tek yönlü bir biçimde tutulur; kimlik bilgisi deposunun tuttuğu bir PIN, depo geri gelene kadar okunamaz ve korunan kategoriler o zamana kadar kilitli kalır.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>Bu, var olmayan %1 hedefine bir bağlantıdır.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>Bir ayarlar nesnesi içermiyor.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>Ayarlar dosyası okunamadı:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>Hasarlı dosya şu adla saklandı:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>Hasarlı dosyanın bir kopyası alınamadı; bu nedenle dosya yerinde kalıyor ve bir kopya alınabilene kadar üzerine yazılmayacak:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>Dosya yerinde kalıyor ve üzerine yazılmayacak.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>Oynatıcı, kurtarılabilen ayarlarla ve geri kalanlar için varsayılan değerlerle başlatıldı.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>Ayarlar Okunamadı</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Yeni bir oynatıcı penceresi açılamadı:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Oynatma Listesi Bulunamadı</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Son yüklenen oynatma listesi kaldırılmış. Lütfen Oynatma Listelerini Yönet penceresinden yeni bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Seçili hücrede etkin yayın yok.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Etkin yayın yok.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Yeni bir sürüm mevcut: {v}. Kullandığınız sürüm: {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>İndir</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>Normal bir dosya değil (bir aygıt, bir boru ya da bir klasör).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>%1 MiB boyutundan büyük; bir ayar dosyasının içerebileceğinden çok daha fazla.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Resim içinde resim modunu kapat (ana pencereye dön)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim İçinde Resim</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>Bu işlem Quarvo ekran görüntülerinizi ve video kayıtlarınızı kalıcı olarak silecektir.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Bu işlem geri alınamaz.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Simge Önbelleğini Temizle</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Bu işlem önbelleğe alınmış tüm kanal logolarını silecektir. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Başarılı</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Simge önbelleği başarıyla temizlendi.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Oynatma Listesi Geçmişi</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Son Kanallar</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favori Kategoriler</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Sürdürme Konumları</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizleme</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Bölüm başına kullanılan depolama alanını görüntüleyin ve seçerek temizleyin.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Temizle</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Kanal Logosu Önbelleği</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>TV Rehberi Önbelleği</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Oynatma Listesi Önbelleği</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Kayıtlar</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Ekran Görüntüleri</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Tümünü Temizle</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Listelenen tüm öğeleri temizlemek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>Bu işlem Quarvo ekran görüntülerinizi ve video kayıtlarınızı silecektir.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Bu işlem kayıtlı oynatma listelerinizi silmez.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>Ekran görüntüsü alınamadı</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Ekran görüntüsü kaydedildi: %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Geçmeli Tarama Giderme: Açık</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Geçmeli Tarama Giderme: Kapalı</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extrastereo: Açık</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extrastereo: Kapalı</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Altyazıları Kapat</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Video parçası yok</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Ses parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Altyazı parçası yok</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Kullanılabilir altyazı parçası yok</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Kullanılabilir ses parçası yok</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Ses: Yok</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>Video: Yok</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Video parçası {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Ses parçası {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Ses: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Altyazı: Yok</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Altyazı: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Hiçbiri</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Ses düzeyi: %%%d</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Bu oynatma listesi için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Bu hesap için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG yalnızca canlı Xtream API yayınları için kullanılabilir.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Bu kanal için önbellekte TV rehberi kaydı yok. Önbelleği yenilemek için TV rehberini Oynatma Listelerini Yönet penceresinden güncelleyin.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Başlık yok)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 program (önbellekte)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} program (önbellekte)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 program (sunucudan)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>{n} program (sunucudan)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>TV Rehberi - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Şu an yayında</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>&quot;%1&quot; hesabının TV rehberi güncellenemedi.

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>&quot;%1&quot; oynatma listesinin TV rehberi güncellenemedi.

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Quarvo Player Yardımı</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Tüm özellikler için kapsamlı kılavuz</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Başlarken</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Oynatma Listesi Ekleme</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>M3U oynatma listeleri (URL veya yerel dosya) ve Xtream API hesapları ekleyebileceğiniz oynatma listesi yöneticisini açar.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>M3U Oynatma Listesi</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Bir URL girin veya yerel bir .m3u/.m3u8 dosyası seçin. Listeye kolay anlaşılır bir ad verin.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Sunucu URL&apos;sini, kullanıcı adını ve parolayı girin. Oynatıcı Canlı TV, Film ve Dizi kategorilerini otomatik olarak algılar.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Sürükle ve Bırak</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>.m3u dosyalarını veya URL&apos;leri anında yüklemek için doğrudan pencereye bırakın.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Hızlı Oynatma</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Herhangi bir URL&apos;yi veya yerel medya dosyasını oynatma listesi kitaplığınıza kaydetmeden hemen oynatın.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Son yüklenen oynatma listelerini ve Xtream API hesaplarını hızla yeniden açın.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Gezinme</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Kenar Çubuğu</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Kanallarını/yayınlarını görmek için bir kategoriye tıklayın.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Arama</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Filtrelemek için arama kutusuna yazın. Normal oynatma listelerinde Tümü, yalnızca Kategoriler veya yalnızca Kanallar içinde aramayı seçebilirsiniz.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sıralama</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Oynatma Listesi Sıralaması, A-Z, Z-A veya Doğal sıralamaya (sayıları doğru işler) göre dizmek için Sırala düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Geri</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Önceki görünüme dönmek için Geri düğmesine tıklayın veya Backspace tuşuna basın.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Xtream API ile Gezinme</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Ana Görünüm</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Canlı TV, Filmler, Diziler ve yıldızladığınız favori kategoriler gösterilir.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Canlı TV</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Önce kategorilere, ardından kanallara göz atın. EPG verileri varsa geçerli/sonraki programlar gösterilir.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmler</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Kategoriye göre göz atın, ayrıntıları (afiş, açıklama, oyuncular) görmek için bir filme tıklayın, ardından İzle düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Diziler</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Kategoriye göre göz atın, sezonları görmek için bir dizi seçin, ardından bölümlere geçin.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Oynatma Denetimleri</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Oynat Menüsü / Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Bir Kare İleri</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (nokta)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Bir Kare Geri</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (virgül)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>-1 / +1 Dakika Atla</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>-10 / +10 Dakika Atla</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Önceki Kanal</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Sonraki Kanal</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Hız Denetimi</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Oynat menüsündeki Hız alt menüsü 0,25x, 0,5x, 0,75x, 1x (normal), 1,25x, 1,5x ve 1,75x hızlarını sunar.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Kayan Araç Çubuğu</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Oynatma denetimlerini göstermek için fareyi videonun alt kısmına getirin.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>İçerik: Oynat/Duraklat, Durdur, Kaydı aç/kapat, Sesi Kapat, ses düzeyi kaydırıcısı, Tam Ekran, Ekran Görüntüsü, ses parçası, altyazı parçası, önceki/sonraki kanal.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Video Ayarları</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Video Menüsü</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Birden fazla video parçası varsa birini seçin.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Geçerli kareyi yakalayın (Ekran Görüntüleri klasörüne kaydedilir).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Video Filtreleri</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Geçmeli Tarama Giderme</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Geçmeli tarama bozulmalarını giderir (IPTV için varsayılan olarak etkindir).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Son işleme</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Genel video kalitesi iyileştirmesi.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Blok giderme</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Sıkıştırmadan kaynaklanan bloklanma bozulmalarını azaltır.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Halka giderme</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Kenarlar çevresindeki halkalanma bozulmalarını azaltır.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Bant giderme (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Renk geçişlerindeki bantlanmayı yumuşatır.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Gürültü ekle</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Film greni efekti ekler.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Siyah kenarlık ekle</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Videonun çevresine dolgu ekler.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Yazılımsal ölçekleme</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Ölçeklemeyi yazılımla yapmaya zorlar.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fazı otomatik algıla</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Telesine uygulanmış içerik için otomatik faz algılama.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ses Ayarları</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Ses Menüsü</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Ses parçasını seçin (sırayla geçmek için kısayol: # veya Shift+3).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi Kapat</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Sesi Artır/Azalt</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Çıkış Aygıtı</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Kullanılabilir seçenekler arasından ses çıkış aygıtını seçin.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Ses Filtreleri</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Stereo ayrımını güçlendirir.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Müzikteki vokalleri kaldırmaya çalışır.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kulaklık iyileştirmesi</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Kulaklıkla daha iyi dinleme için çapraz besleme (crossfeed).</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Ses düzeyi normalleştirme</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Ses düzeyini otomatik olarak dengeler.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Sırayla Geçiş</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Kullanılabilir altyazılar arasında geçiş yapmak için J tuşuna, geri yönde geçiş için Shift+J tuşlarına basın.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Kitaplık Özellikleri</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Herhangi bir kanala/yayına sağ tıklayıp Favorilere Ekle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorileri Göster</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Görünüm menüsü yıldızlanan tüm öğeleri gösterir.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favori Kategoriler</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Xtream API modunda kategorilerin tamamını yıldızlayın; hızlı erişim için ana görünümde gösterilirler.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Xtream API film/dizi ayrıntı sayfalarında, daha sonra izlemek üzere kaydetmek için Sonra İzle düğmesine tıklayın.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Görünüm menüsündeki Sonra İzle, kaydettiğiniz filmleri ve dizileri gösterir.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Hızlıca yeniden oynatmak için son oynatılan kanalları listeler.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Oynatmayı Sürdür</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Yeniden açtığınızda kaldığınız yerden devam etmek isteyip istemediğiniz sorulur.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Kayıt Menüsü</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Yayınları Otomatik Kaydet</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Etkinleştirildiğinde, oynatma başlayınca kayıt otomatik olarak başlar.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Geçerli kaydı elle durdurun.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıtlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Kayıtlar klasörünü dosya yöneticinizde açar.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran Görüntüleri Klasörünü Aç</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Ekran görüntüleri klasörünü açar.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Kayıt Modları</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Düşük Gecikmeli Kayıt</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>En az arabelleğe alma, kayıt hemen başlar. Kararlı bağlantılar için en iyisi.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Arabellekli Kayıt</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Kararsız bağlantılarda daha akıcı kayıt için ek önbellek.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Görünüm Seçenekleri</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Tam Ekranı Aç/Kapat</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Görünüm menüsündeki Yayın Bilgileri, geçerli yayınla ilgili teknik ayrıntıları gösterir.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Görünüm menüsündeki TV Rehberi, geçerli canlı kanalın EPG verilerini açar (varsa).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Açık/Koyu Mod</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Açık ve koyu tema arasında geçiş yapın.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Ayrıntılı oynatıcı ayarlarını yapılandırın.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Seçenekler ve Yapılandırma</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizleme</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Başlangıç Eylemi</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Oynatıcı başladığında ne olacağını seçin.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Ayarları bir yedek dosyasından yükleyin.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Yedekleme veya aktarım için tüm ayarları bir dosyaya kaydedin.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Ebeveyn Denetimi</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Kategorileri Koruma</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Bir kategoriye sağ tıklayıp Ebeveyn Koruması Ekle&apos;yi seçin.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Erişim</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Korumalı kategoriler kilit simgesiyle gösterilir ve görüntülenmeleri için PIN girilmesi gerekir.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Korumayı Kaldırma</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Sağ tıklayıp Ebeveyn Korumasını Kaldır&apos;ı seçin.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Klavye Kısayolları Başvurusu</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Eylem</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Kısayol</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Sesi Artır</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Sesi Azalt</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← veya ↓/→ veya B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Ses parçaları arasında geçiş</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Altyazılar arasında geçiş</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Yeni Oynatıcı</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>İpuçları ve Püf Noktaları</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Hızlı Kategori Erişimi</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Sık kullandığınız Xtream API kategorilerini ana görünümde göstermek için yıldızlayın.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Doğal Sıralama</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Numaralı kanalları doğru sıralamak için Doğal A - Z sıralamasını kullanın.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Bağlam Menüsü</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Tüm menü seçeneklerine hızlıca erişmek için videoya sağ tıklayın.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>EPG Güncellemeleri</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Klavye kısayolları için Yardım menüsüne bakın.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Uygulama Kısayolları</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Oynatma Listelerini Aç</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Tam ekranı aç/kapat</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Kategorilere dön</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Oynatma Kısayolları</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Kaydı Başlat/Durdur</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Kanallar Arasında Gezinme</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Sonraki kanal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Önceki kanal</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atlama Kısayolları</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>-/+ 10 saniye atla</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>-/+ 1 dakika atla</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>-/+ 10 dakika atla</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Ses Düzeyi Kısayolları</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Sesi azalt / artır</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Sesi artır / azalt</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Video Kısayolları</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>En-boy oranları arasında geçiş</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>İstatistikleri göster (aç/kapat)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Fare Tekerleği</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>F veya F11 ile açıp kapatın; ESC tam ekrandan çıkar. Ayrıca Video ve Görünüm menülerinden ya da videoya çift tıklayarak.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>Sesi araç çubuğundan veya bağlam menüsünden kapatıp açın.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>Sesi ayarlayın (kısayollar: 0 / 9 ya da video üzerinde fare tekerleği).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Xtream API hesaplarının filmleri ve dizi bölümleri konumunuzu hatırlar; M3U oynatma listelerinin yayınları baştan başlar.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>Tam ekrana girmek ya da çıkmak için F veya F11; ESC çıkar.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>Tercihler (Görünüm menüsü)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>&quot;Temizle...&quot; düğmesi kanal logoları, EPG önbelleği, geçmiş, favoriler ve daha fazlası dahil önbellekteki verileri siler.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>Yapılandırma (Dosya menüsü, Yapılandırma)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>Tam ekrandan veya Resim İçinde Resim&apos;den çık</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim İçinde Resim</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Çoklu Görünüm</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>EPG verileri Tercihler&apos;de belirlenen zamanlamaya göre güncellenir; Oynatma Listesi Yöneticisi&apos;ndeki &quot;TV Rehberini Güncelle&quot; ya da Genel TV Rehberi&apos;ndeki &quot;EPG&apos;yi Yenile&quot; onları hemen günceller.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Resim İçinde Resim&apos;i Aç/Kapat</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Çoklu Görünümü Aç/Kapat</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>Videoya sağ tıklayın, ardından Altyazı ve Parça: altyazı parçasını seçin veya altyazıları kapatın.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Altyazı parçasını seçin veya altyazıları kapatın.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>%s Hakkında</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Canlı TV yayınları için zengin özellikli bir Tavrin.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s bir medya oynatıcısıdır. Herhangi bir kanal veya içerik sağlamaz, barındırmaz ya da içermez.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Üçüncü Taraf Lisansları</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Tam metin:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s aşağıdaki açık kaynak yazılımlar kullanılarak geliştirilmiştir. Her bileşen kendi lisansı altında kullanılır ve lisans metinlerinin tamamı uygulamayla birlikte sunulur.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>C++ standart kitaplığı ve derleyicinin çalışma zamanı destek kitaplıkları kendi açık kaynak lisansları altında kullanılır; bu lisanslar https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html adresinde listelenmiştir.</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Lisans metni bulunamadı.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Geri Bildirim Gönder</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Gizlilik Politikası</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Tarayıcınız açılamadı. Adres panoya kopyalandı:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Bu ayarın kılavuzunu aç</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>Tümü</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategoriler</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanallar</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Kanallarda ara...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Filmlerde ara...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Dizilerde ara...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>CANLI TV</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FİLMLER</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>DİZİLER</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Favorilere eklendi:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Henüz favori yok)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Geçerli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Önce PIN Belirleyin</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Ebeveyn PIN&apos;i belirlenmemiş. Şimdi belirlemek ister misiniz?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Koruma eklemek için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Korumayı kaldırmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(son yayın yok)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Son oynatılan</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (Son oynatılan)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Henüz son izlenen kanal yok)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Kategorileri Sırala</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Öğe kimliği eksik; eklenemiyor.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Sonra İzle listesine eklendi.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Öğe bulunamadı; hiçbir şey kaldırılmadı.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Öğe</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Sonra İzle listesinde öğe yok)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Oynatma Listesi Sıralaması</translation>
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
        <translation>Doğal A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Doğal Z - A</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Bu kategoriye erişmek için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>Ebeveyn PIN&apos;ini Sıfırla</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>Ebeveyn PIN&apos;i sistem kimlik bilgisi deposundan okunamıyor, bu yüzden doğrulanamıyor.

Sıfırlamak tüm kategorilerin korumasını kaldırır. PIN şimdi sıfırlansın mı?</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>Kayıtlı PIN okunamıyor: onu tutan sistem kimlik bilgisi deposuna ulaşılamıyor. Korunan kategoriler depo geri gelene kadar kilitli kalır.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Ebeveyn PIN&apos;i Gerekli</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>4 haneli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Yanlış PIN</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>Kayıtlı PIN okunamıyor: sistem kimlik bilgisi deposunda artık yok. Korunan kategoriler kilitli kalır. Tercihler &gt; Güvenlik bölümünden yeni bir PIN belirlenebilir; bu, tüm kategorilerin korumasını kaldırır.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ebeveyn PIN&apos;ini Belirle</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Yeni PIN&apos;i girin (4 hane):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>PIN&apos;i onaylayın:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN tam olarak 4 haneli olmalıdır</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>PIN&apos;ler eşleşmiyor</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>PIN güvenli biçimde saklanamadı; hiçbir şey kaydedilmedi. Lütfen tekrar deneyin.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini Otomatik Algıla</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Zaman Farkı:</translation>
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
        <translation>Kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>&quot;%1&quot; adlı bir hesap zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Seçim Yok</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Lütfen düzenlemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Bulunamadı</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Lütfen kaldırmak için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Kaldırmayı Onayla</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; hesabı kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Lütfen güncellemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Lütfen bilgilerini görüntülemek için bir hesap seçin.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Xtream API Bilgisi</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Bilgiler alınamadı:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Durum:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mesaj:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Kimlik doğrulama:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Bitiş tarihi:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Oluşturulma tarihi:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Etkin bağlantılar:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>En fazla bağlantı:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Deneme:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>İzin verilen biçimler:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>HTTPS bağlantı noktası:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>RTMP bağlantı noktası:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokol:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Sunucu saati:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Xtream API Hesap Bilgisi</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Oynatma Listelerini Yönet</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Kayıtlı oynatma listeleri:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Önbelleği yok sayarak bu oynatma listesini yeniden indir</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>TV Rehberini Güncelle</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Kaldır</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Xtream API hesapları:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>TV rehberi güncelleniyor...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Son TV rehberi güncellemesi:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Oynatma listesi:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Önbellekte değil</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>TV rehberi güncellenmedi</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Lütfen düzenlemek için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Geçersiz Giriş</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Ad ve URL boş olamaz.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Oynatma Listesini Düzenle</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>&quot;%1&quot; adlı bir oynatma listesi zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Lütfen güncellemek için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Bu oynatma listesi yerel bir dosya; indirilecek bir şey yok.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Oynatma listesi dosyası okunamadı:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Lütfen kaldırmak için bir oynatma listesi seçin.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>&apos;%1&apos; oynatma listesi kaldırılsın mı?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Oynatma Listesi Kaldırıldı</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Oynatma listesi kaldırıldı ve oynatıcıdan çıkarıldı.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Xtream API Hesabı</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Ad:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Parolayı göster</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Sunucu (bağlantı noktasıyla):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Otomatik algılama için boş bırakın</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini Otomatik Algıla</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Zaman Farkı:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Parolayı gizle</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Görünüm</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Oynat</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazı</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Parça</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Yardım</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Geçmiş</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(boş)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Yapılandırma</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Yapılandırmayı İçe Aktar</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Yapılandırmayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Tam Ekranı Aç/Kapat (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Resim İçinde Resim (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Çoklu Görünüm (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Oynatma Listelerini Göster</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Favorileri Göster</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Sonra İzle Listesini Göster</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Açık Mod</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Koyu Mod</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Yayınları Otomatik Kaydet</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıtlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran Görüntüleri Klasörünü Aç</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Düşük Gecikmeli Kayıt</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Arabellekli Kayıt</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Yardımı Göster (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Klavye Kısayolları</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Son yayın yok</translation>
    </message>
    <message>
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Ses filtreleri: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtreler: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Ses filtresi uygulanamadı: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Filtre uygulanamadı: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Oynat / Duraklat</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Bir kare ileri</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Bir kare geri</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Hız</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normal hız</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Önceki</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Sonraki</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtreler</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Geçmeli Tarama Giderme</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extrastereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Sesi Kapat</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Sesi Artır</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Sesi Azalt</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Çıkış Aygıtı</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(oynatıcı yok)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(aygıt yok)</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 saniye</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 saniye</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 dakika</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 dakika</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 dakika</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 dakika</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Son işleme</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Blok giderme</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Halka giderme</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Bant giderme (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Gürültü ekle</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Siyah kenarlık ekle</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Yazılımsal ölçekleme</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Fazı otomatik algıla</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Kulaklık iyileştirmesi</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Ses düzeyi normalleştirme</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Kanal Seç</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Bir kanal seçin</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategori:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Kanalları filtrelemek için yazın...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seç</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Geçerli Oynatma Listesi</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Geçerli: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Hesap</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Kanalları yüklemek için bir kaynak seçin...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Yapılandırılmış oynatma listesi veya hesap yok.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Kanallar yükleniyor...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Oynatma listesinin kaynak URL&apos;si yok.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Oynatma listesi yükleniyor:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Geçersiz hesap kimlik bilgileri.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Kategoriler yükleniyor:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Bir kategori seçin --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Bilinmiyor</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d kategori. Kanalları görmek için birini seçin.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Kategoride ara...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Kanallar yükleniyor:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Kategorisiz</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 kategori. Kanalları görmek için seçin.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n kategori. Kanalları görmek için birini seçin.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>Çoklu Görünüm</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Çoklu Görünüm açık. Ne yapmak istersiniz?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Düzeni Değiştir</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Çoklu Görünümden Çık</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Yayın {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Yayını Değiştir...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Yayını Kaldır</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Etkin Yap (Ses)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Izgarayı Geri Yükle</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Hücreyi Büyüt</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Kaynak Yok</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Yapılandırılmış oynatma listesi veya Xtream API hesabı yok.
Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin.</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 Yatay</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 Dikey</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>2x2 Izgara</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 Sol</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 Üst</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>3x2 Izgara</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>3x3 Izgara</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>4x3 Izgara</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzenini Değiştir</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Çoklu Görünüm Düzenini Seçin</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Son Çoklu Görünümü Geri Yükle</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>veya yeni bir düzen seçin</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Hücre {num}

Yayın eklemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Hücre {num}

Yüklenemedi
Yeniden denemek için sağ tıklayın</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Yeniden bağlanılıyor...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Hücre {num}

Yayın kullanılamıyor
Değiştirmek için sağ tıklayın</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Resim İçinde Resim</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>Resim içinde resim, Çoklu Görünüm modunda kullanılamaz.
Kullanmak için Çoklu Görünümden çıkın.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>Yeniden bağlanılıyor... (deneme %1 / %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>Bir klasör seçin</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Yayın</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Yayın Aç</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>Yayın URL&apos;si:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Yerel dosya:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Medya Dosyası Seç</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Medya Dosyaları (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Lütfen bir yayın URL&apos;si girin.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Lütfen yerel bir dosya seçin.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Kanal hatası</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>{position} konumundan devam edilsin mi? (Toplam {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Oynatmayı Sürdür</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Oynatıcı</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Kayıt</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>Kayıtlar klasörü oluşturulamadı:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Kayıt, Çoklu Görünüm modunda kullanılamaz.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Kayıt yapmak için Çoklu Görünümden çıkın.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Kaydı Durdur</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Kaydı Başlat</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>Hiçbir şey kaydedilemedi: yayın artık veri göndermiyor.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>Kaydı, kanal canlı oynatılırken başlatın.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>Hiçbir şey kaydedilemedi: oynatıcı videonun tamamını zaten yükledi.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>Bir film veya bölüm yalnızca hâlâ yüklenirken kaydedilebilir.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Video oynatıcı başlatılamadı: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>Kayıt başlatılamadı: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>Az önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>1 dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>1 saat önce güncellendi</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Oynatma listesi sunucuda bulunamadı</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Sunucu bu kimlik bilgilerini reddetti</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Sunucu yanıt vermedi</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Sunucuya ulaşılamadı</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Sunucu bir oynatma listesi döndürmedi</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Yenilenemedi</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Oynatma listesi yöneticisini aç</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Yenilemeyi durdur</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Oynatma Listesini Yeniden Yükle</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Lütfen bir oynatma listesi adı girin.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Lütfen bir oynatma listesi dosyası seçin.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Lütfen bir M3U URL&apos;si girin.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>{n} dakika önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>{n} saat önce güncellendi</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>{n} gün önce güncellendi</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>İndirme sırasında bağlantı koptu</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>Sistemin CA sertifikaları eksik</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>Oynatma listesi dosyası eksik</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Sunucunun sertifikasının süresi dolmuş</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Sunucunun sertifikası güvenilir değil</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>Yenileme durduruldu</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Oynatma Listesi Ekle</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Oynatma Listesi Adı:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>M3U URL&apos;si:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Dosyadan içe aktar</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Gözat...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Dosya:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>TV Rehberi URL&apos;si:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>TV Rehberi URL&apos;sini Otomatik Algıla</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>TV Rehberi Zaman Farkı:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Oynatma Listesi Dosyası Seç</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>M3U Dosyaları (*.m3u *.m3u8);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Oynatma Listesi</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>&quot;%1&quot; adlı bir oynatma listesi zaten var. Değiştirilsin mi?</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Oynatma listesi yükleniyor...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Oynatma listesi dosyası okunamadı:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Oynatma listesi indirilemedi:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>Bu kaynak için seçilen &quot;%1&quot; proxy&apos;si kullanılamıyor: artık kayıtlı değil ya da ana bilgisayarı yok. Kaynak bunun yerine genel proxy ayarı üzerinden bağlanıyor. Kaynağın proxy&apos;sini oynatma listesi yöneticisinde yeniden seçin.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Başlangıçta</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>6 Saatte Bir</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>12 Saatte Bir</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>24 Saatte Bir</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Yalnızca Elle</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Oynatma Listesi İçe Aktarma</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Dosya bulunamadı:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Oynatma listesi dosyası içe aktarılamadı:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Dosya</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS, Quarvo Player&apos;ın önceki bir oturumdaki bir dosyayı ancak siz onu yeniden seçtikten sonra açmasına izin verir. Dosyayı pencerenin üzerine sürükleyin veya Dosya menüsünden yeniden açın.</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Dil değiştirildi: {lang}.

Değişikliğin geçerli olması için uygulamanın yeniden başlatılması gerekiyor.

Şimdi yeniden başlatılsın mı?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Yeniden Başlatma Gerekli</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Özel User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Proxy kullan</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Kayıtlı proxy seçin...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Tercihler</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Oynatma Listeleri</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Güvenlik</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Ağ</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Başlangıç Eylemi</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Hiçbir şey yapma</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Son oynatma listesini yükle</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Son yayını oynat</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Son Çoklu Görünümü geri yükle</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Yeniden başlatma gerekir)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Bakım</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Temizle...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Kullanılmayan önbellek dosyalarını ve verileri kaldır</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Temizleme</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>Tercihlerde yaptığınız değişiklikler kaydedilmedi ve Temizleme açıldığında kaybolacak. Devam edilsin mi?</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Varsayılan User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Varsayılan TV Rehberi Zaman Farkı:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Önbellekteki bir oynatma listesinin ne sıklıkla yeniden indirileceği. Yenilemeler arasında liste önbellekten anında açılır.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>TV Rehberini Yeniden Yükleme:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Oynatma Listesini Yeniden Yükleme:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sınır yok</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Siz bir şey izlerken oynatma listelerinin ve TV rehberlerinin arka planda ne kadar hızlı indirilebileceği. Yayının görüntü kalitesini etkilemez ve yeniden yüklemeyi kendiniz başlattığınızda hiçbir zaman uygulanmaz.</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Arka Plan İndirme Hızı:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Yalnızca bir kanal oynatılırken uygulanır; böylece arka plandaki bir indirme kanalın takılmasına yol açmaz. Düşük değer daha az yük bindirir; Sınır yok en hızlısıdır.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Oynatma Listesi Sıralaması</translation>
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
        <translation>Doğal A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Doğal Z - A</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Varsayılan Kategori Sıralaması:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Varsayılan Kanal Sıralaması:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Geçmeli tarama giderme filtresini varsayılan olarak etkinleştir</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Etkinleştirildiğinde, oynatma başlarken geçmeli tarama giderme otomatik olarak uygulanır</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Kayıt göstergesini göster</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Kayıt sürerken yanıp sönen bir gösterge göster</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Ebeveyn PIN&apos;i belirlendi</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Ebeveyn PIN&apos;i belirlenmedi</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>PIN&apos;i Değiştir</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>PIN Belirle</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>PIN&apos;i Kaldır</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Korumalı kategoriler:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Seçilenlerin korumasını kaldır</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Kaldırmak için geçerli PIN&apos;i girin</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN Kaldırıldı</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Ebeveyn PIN&apos;i ve tüm kategori korumaları kaldırıldı.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Korumayı kaldırmak için PIN&apos;i girin</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP Proxy</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Tüm bağlantılar için HTTP proxy&apos;sini etkinleştir</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>örn. 127.0.0.1, proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Ana bilgisayar:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>örn. 8080, 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Bağlantı noktası:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>İsteğe bağlı</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Kullanıcı adı:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Parola:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Bağlantıyı Sına</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Kayıtlı proxy&apos;ler:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Kayıtlı proxy seçin...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Kayıtlı Proxy&apos;ler</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Bir proxy&apos;yi kaydetmek için ana bilgisayar gereklidir.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Geçersiz bağlantı noktası.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Proxy&apos;yi Kaydet</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Proxy adı:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>&quot;%1&quot; adlı bir proxy zaten var. Üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Silmek için kayıtlı bir proxy seçin.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Proxy&apos;yi Sil</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Kayıtlı &quot;%1&quot; proxy&apos;si silinsin mi?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Sınanıyor...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Geçersiz bağlantı noktası</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Ana bilgisayar gerekli</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>Tamam - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Hata: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Bağlantı zaman aşımına uğradı</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Bağlantı reddedildi</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Hata:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>Ebeveyn PIN&apos;i belirlendi ancak sistem kimlik bilgisi deposundan okunamıyor</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>PIN&apos;i Sıfırla</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Sunucu bulunamadı</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>Bağlantı kurulamadı</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>Proxy isteği iletmedi</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>Güvenli bağlantı başarısız oldu</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>Bağlantı erken sona erdi</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>Yanıt okunamadı</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Çok fazla yönlendirme</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>Geçersiz proxy adresi</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>İstek başarısız oldu</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>Kategorinin Yıldızını Kaldır</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Kategoriyi Yıldızla</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Ebeveyn Korumasını Kaldır</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Ebeveyn Koruması Ekle</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Sonra İzle Listesinden Kaldır</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Favorilerden Kaldır</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Favorilere Ekle</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>TV Rehberi</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>Favori Yayınlar</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Korumalı)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Yayın URL&apos;sini Kopyala</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Yayın Başlığını Kopyala</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Panoya kopyalanamadı.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Yayın URL&apos;si kopyalandı</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Yayın başlığı kopyalandı</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategori: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Toplam {total} eşleşmenin ilk {shown} tanesi gösteriliyor. Daraltmak için yazmaya devam edin.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Öğe kimliği eksik; öğe kaldırılıyor.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Tüm Kanallar</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Etkin yayın yok</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Etkin yayını olan bir hücre seçin.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Genel</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Boyutlar</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>En-boy oranı</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Ortalama bit hızı</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Renk</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Piksel biçimi</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Piksel başına bit</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Ses</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Örnekleme hızı</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Biçim</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Düzen</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Ses kanalları</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Kanal sayısı</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Tüm ses parçaları</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Altyazılar</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Parçalar</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Evet</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Hayır</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Panoya kopyalandı</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>Önbellek: {n} sn</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Önbellek: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Canlı</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Oynat / Sürdür</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Durdur</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tam Ekran</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Resim İçinde Resim (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Çoklu Görünüm (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Kaydı Başlat/Durdur</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Kayıtlar Klasörünü Aç</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Ses Parçası Seç</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Altyazı Parçası Seç</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Yayın Bilgileri</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Sesi Kapat / Aç</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Ekran Görüntüsü</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Ekran Görüntüleri Klasörünü Aç</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Önceki Kanal</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Sonraki Kanal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Duraklat</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>Daha Fazla Denetim</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Oynatma listesi kanalları yüklenemedi.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>EPG verisi olan kanal bulunamadı.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Bu gün için program yok.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>EPG&apos;de kanal yok.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Yükleniyor...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Başlık yok</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Kanal: {name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanal</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Saat: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Program Ayrıntıları</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>TV Rehberi yükleniyor...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Genel TV Rehberi</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Kaynak:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>EPG&apos;yi Yenile</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Bu kaynağın EPG verilerini yeniden indir ve yenile</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Ara:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Program başlığı...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Bul</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Önceki Gün</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Sonraki Gün &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Şimdi</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Ayrıntıları görmek için bir program seçin</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Oynatma listesi: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Kullanılabilir oynatma listesi yok.

Lütfen önce bir oynatma listesi veya Xtream API hesabı ekleyin,
ardından TV Rehberini yeniden açın.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>EPG verileri yükleniyor...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>EPG güncellenirken lütfen bekleyin...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>EPG verileri indiriliyor...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Kullanılabilir EPG verisi yok.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>EPG güncellemesi zaman aşımına uğradı.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>EPG kaynağı kullanılamıyor olabilir.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Yenileniyor...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>EPG yenilemesi zaman aşımına uğradı.
Lütfen daha sonra tekrar deneyin.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Bu oynatma listesi için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Bu hesap için TV rehberi URL&apos;si yapılandırılmamış.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Oynatma listesi bulunamadı.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Hesap bulunamadı.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>TV rehberi indirilemedi:</translation>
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
        <translation>Ad, kullanıcı adı, parola ve sunucu gereklidir.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Ayrıntılar yüklenemedi:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Görsel</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Film kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Film bilgileri yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Film ayrıntıları yükleniyor...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Tür:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Çıkış tarihi:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Puan:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Eklenme tarihi:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Uzantı:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Oyuncular:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Yönetmen:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Film Ayrıntıları</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>İzle</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Dizi kimliği eksik.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Dizi bilgileri yüklenemedi:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Dizi ayrıntıları yükleniyor...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Dizi</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Dizi Ayrıntıları</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Sezon {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Bölüm {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Bölüm:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Süre:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Yayın tarihi:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Bölüm Ayrıntıları</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Yayın URL&apos;sini Kopyala</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Yayınlarda ara...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Arama yapmak için önce bir kategori seçin.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Favori Yayınlar</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Son Yayınlar</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Sonra İzle</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Favori Kategoriler</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>{kind} kategorileri yükleniyor...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Kategoriler yüklenemedi:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Kategorilerde ara...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Bu kategoride öğe yok.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Adsız</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (Korumalı)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Yükleniyor: {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Öğeler yüklenemedi:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>belirtilmemiş</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>Sunucu oturum açmayı reddetti ya da hesap etkin değil (durum: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>geçici klasör %1 içinde yeterli boş alan yok: %2 MiB boş</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>&quot;%1&quot; hesabının parolası kullanılamıyor. Hesabı açmak için parolayı girin:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>Sunucunun yanıtı %1 MiB boyutundan büyük: </translation>
    </message>
</context>
</TS>
