<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problem z instalacją</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Nie można uruchomić Quarvo Player, ponieważ nie udało się załadować komponentu wideo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Zainstaluj ponownie Quarvo Player.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importuj konfigurację</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Eksportuj konfigurację</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nowy odtwarzacz</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Otwórz kolejne, niezależne okno odtwarzacza</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Pełny ekran (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Obraz w obrazie (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiwidok (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Przywróć ostatni multiwidok</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Pokaż listy odtwarzania</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Pokaż ulubione</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Pokaż „Obejrzyj później”</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Program TV</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globalny program TV</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Tryb jasny</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Pokazuj wskaźnik nagrywania</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Pokazuj pływający pasek odtwarzacza</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Nagrywaj strumienie automatycznie</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Nagrywanie z niskim opóźnieniem</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Nagrywanie z buforowaniem</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Wyświetl pomoc (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Wróć do serialu</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Sortuj</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Wczytaj ponownie listę odtwarzania</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Pliki JSON (*.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Nie można wyeksportować konfiguracji:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Konfigurację wyeksportowano do:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Nie można zaimportować konfiguracji:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Plik konfiguracji musi zawierać obiekt JSON.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Konfiguracja została zaimportowana.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Błąd zapisu konfiguracji</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Nie można zapisać ustawień w:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Przyczyna:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Dopóki nie zostanie to naprawione, ulubione i ostatnie strumienie mogą nie być zapisywane.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>Hasła zachowane tylko na tę sesję</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>Nie można użyć systemowego magazynu danych uwierzytelniających:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>Hasła kont i serwerów proxy pozostają dostępne do zamknięcia odtwarzacza, ale nie są zapisywane. Nigdy nie trafiają do pliku ustawień jako zwykły tekst. PIN rodzicielski jest przechowywany w pliku ustawień wyłącznie w postaci jednokierunkowej; PIN przechowywany przez magazyn poświadczeń nie może zostać odczytany, dopóki magazyn nie wróci, a chronione kategorie pozostają do tego czasu zablokowane.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>To jest dowiązanie do %1, który nie istnieje.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>Nie zawiera obiektu ustawień.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>Nie można odczytać pliku ustawień:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>Uszkodzony plik zachowano jako:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>Nie można było skopiować uszkodzonego pliku, więc pozostaje on na miejscu i nie zostanie nadpisany, dopóki nie uda się utworzyć kopii:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>Plik pozostaje na miejscu i nie zostanie nadpisany.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>Odtwarzacz uruchomiono z ustawieniami, które udało się odzyskać, oraz z wartościami domyślnymi dla pozostałych.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>Nie można odczytać ustawień</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Nie można otworzyć nowego okna odtwarzacza:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Nie znaleziono listy odtwarzania</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Ostatnio wczytana lista odtwarzania została usunięta. Wybierz nową listę w oknie „Zarządzaj listami odtwarzania”.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Brak aktywnego strumienia w wybranej komórce.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Brak aktywnego strumienia.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Dostępna jest nowa wersja: {v}. Używasz wersji {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>To nie jest zwykły plik (urządzenie, potok lub folder).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>Jest większy niż %1 MiB, znacznie więcej, niż zawiera jakikolwiek plik ustawień.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Zamknij obraz w obrazie (powrót do okna głównego)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>Spowoduje to trwałe usunięcie zrzutów ekranu i nagrań wideo Quarvo.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Tej operacji nie można cofnąć.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Wyczyść pamięć podręczną ikon</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Wszystkie zapisane w pamięci podręcznej logo kanałów zostaną usunięte. Kontynuować?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Pamięć podręczna ikon została wyczyszczona.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historia list odtwarzania</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Ostatnie kanały</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Ulubione kategorie</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Pozycje wznowienia</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Sprawdź zajmowane miejsce w poszczególnych sekcjach i wyczyść wybrane.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Pamięć podręczna logo kanałów</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Pamięć podręczna programu TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Pamięć podręczna list odtwarzania</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Nagrania</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Zrzuty ekranu</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Czy na pewno chcesz wyczyścić wszystkie wymienione elementy?</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>Spowoduje to usunięcie zrzutów ekranu i nagrań wideo Quarvo.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Zapisane listy odtwarzania nie zostaną usunięte.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>Nie udało się wykonać zrzutu ekranu</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Zrzut ekranu zapisano w %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Usuwanie przeplotu wł.</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Usuwanie przeplotu wył.</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Poszerzenie stereo wł.</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Poszerzenie stereo wył.</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Wyłącz napisy</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Brak ścieżek wideo</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Brak ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Brak ścieżek napisów</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Brak dostępnych ścieżek napisów</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Brak dostępnych ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Dźwięk: brak</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>Wideo: brak</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Ścieżka wideo {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Ścieżka dźwiękowa {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Wideo: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Dźwięk: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Napisy: brak</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Napisy: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Głośność: %d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>Program TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Nie znaleziono listy odtwarzania.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Dla tej listy odtwarzania nie skonfigurowano adresu URL programu TV.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Dla tego konta nie skonfigurowano adresu URL programu TV.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG jest dostępny tylko dla strumieni na żywo Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Brak danych programu TV w pamięci podręcznej dla tego kanału. Zaktualizuj program TV w oknie „Zarządzaj listami odtwarzania”, aby odświeżyć pamięć podręczną.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Bez tytułu)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 audycja (z pamięci podręcznej)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>Audycje: {n} (z pamięci podręcznej)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 audycja (z serwera)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>Audycje: {n} (z serwera)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Program TV – {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Teraz nadawane</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>Nie udało się zaktualizować programu TV konta „%1”.

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>Nie udało się zaktualizować programu TV listy odtwarzania „%1”.

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Pomoc Quarvo Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Kompletny przewodnik po wszystkich funkcjach</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Pierwsze kroki</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Dodawanie list odtwarzania</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Otwiera menedżera list odtwarzania, w którym można dodać listy odtwarzania M3U (z adresu URL lub pliku lokalnego) i konta Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista odtwarzania M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Wprowadź URL lub wybierz lokalny plik .m3u/.m3u8. Nadaj mu czytelną nazwę.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Wprowadź URL serwera, nazwę użytkownika i hasło. Odtwarzacz automatycznie wykryje kategorie telewizji na żywo, filmów i seriali.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Przeciągnij i upuść</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Upuść pliki .m3u lub adresy URL bezpośrednio na okno, aby od razu je wczytać.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Szybkie odtwarzanie</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Odtwórz dowolny URL lub lokalny plik multimedialny od razu, bez zapisywania w bibliotece list odtwarzania.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Szybkie ponowne otwieranie ostatnio wczytanych list odtwarzania i kont Xtream API.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Nawigacja</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Panel boczny</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Kliknij kategorię, aby zobaczyć jej kanały/strumienie.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Wyszukiwanie</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Wpisz tekst w polu wyszukiwania, aby filtrować. W zwykłych listach odtwarzania możesz szukać wszędzie, tylko w kategoriach lub tylko w kanałach.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Sortowanie</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Kliknij przycisk „Sortuj”, aby uporządkować według kolejności z listy odtwarzania, A-Z, Z-A lub sortowania naturalnego (poprawnie uwzględnia liczby).</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Kliknij przycisk „Wstecz” lub naciśnij Backspace, aby wrócić do poprzedniego widoku.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Nawigacja w Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Widok główny</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Pokazuje telewizję na żywo, filmy, seriale oraz wszystkie kategorie oznaczone przez ciebie gwiazdką.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Telewizja na żywo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Przeglądaj kategorie, a potem kanały. Dane EPG pokazują bieżące i następne audycje, jeśli są dostępne.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmy</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Przeglądaj według kategorii, kliknij film, aby zobaczyć szczegóły (plakat, opis, obsada), a następnie „Oglądaj”.</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Seriale</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Przeglądaj według kategorii, wybierz serial, aby zobaczyć sezony, a potem odcinki.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Sterowanie odtwarzaniem</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu „Odtwarzanie” / skróty klawiszowe</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Klatka do przodu</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (kropka)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Klatka do tyłu</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (przecinek)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Przewiń o -1 / +1 minutę</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Przewiń o -10 / +10 minut</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Regulacja prędkości</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Podmenu „Prędkość” w menu „Odtwarzanie” oferuje prędkości 0.25x, 0.5x, 0.75x, 1x (normalna), 1.25x, 1.5x, 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Pływający pasek narzędzi</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Najedź kursorem na dolną część obrazu, aby wyświetlić elementy sterowania odtwarzaniem.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Zawiera: odtwarzanie/wstrzymanie, zatrzymanie, włączanie nagrywania, wyciszenie, suwak głośności, pełny ekran, zrzut ekranu, ścieżkę dźwiękową, ścieżkę napisów, poprzedni/następny kanał.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Ustawienia wideo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu „Wideo”</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Wybór ścieżki wideo, jeśli dostępnych jest kilka.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Zapisuje bieżącą klatkę (w folderze zrzutów ekranu).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtry wideo</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Usuwa artefakty przeplotu (domyślnie włączone dla IPTV).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Przetwarzanie końcowe</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Ogólna poprawa jakości obrazu.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Usuwanie bloków</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Zmniejsza artefakty blokowe powstałe przy kompresji.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Usuwanie obwódek</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Zmniejsza obwódki (ringing) wokół krawędzi.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Usuwanie pasm (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Wygładza pasma kolorów w gradientach.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Dodaj szum</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Dodaje efekt ziarna filmowego.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Dodaj czarne ramki</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Dodaje margines wokół obrazu.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Skalowanie programowe</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Wymusza skalowanie programowe.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Automatyczne wykrywanie fazy</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Automatyczne wykrywanie fazy dla materiałów po konwersji telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Ustawienia dźwięku</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu „Dźwięk”</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Wybór ścieżki dźwiękowej (przełączanie: # lub Shift+3).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Zwiększ/zmniejsz głośność</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Wybór urządzenia wyjściowego dźwięku spośród dostępnych.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtry dźwięku</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Poszerzenie stereo</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Zwiększa separację kanałów stereo.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Próbuje usunąć wokal z muzyki.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optymalizacja dla słuchawek</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Przenikanie kanałów (crossfeed) dla lepszego odsłuchu na słuchawkach.</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalizacja głośności</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Automatycznie wyrównuje głośność dźwięku.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Przełączanie</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Naciśnij J, aby przełączać dostępne napisy, lub Shift+J, aby przełączać je w odwrotnej kolejności.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funkcje biblioteki</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Kliknij prawym przyciskiem dowolny kanał/strumień i wybierz „Dodaj do ulubionych”.</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Pokaż ulubione</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Ta pozycja menu „Widok” pokazuje wszystkie elementy oznaczone gwiazdką.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Ulubione kategorie</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>W trybie Xtream API oznaczaj gwiazdką całe kategorie – pojawią się w widoku głównym, zapewniając szybki dostęp.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Na stronie szczegółów filmu lub serialu Xtream API kliknij „Obejrzyj później”, aby zapisać go na później.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Pozycja „Pokaż »Obejrzyj później«” w menu „Widok” pokazuje zapisane filmy i seriale.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Lista ostatnio odtwarzanych kanałów do szybkiego ponownego obejrzenia.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Przy ponownym otwarciu pojawi się pytanie, czy wznowić od miejsca, w którym skończono.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu „Nagrywanie”</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Nagrywaj strumienie automatycznie</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Po włączeniu nagrywanie rozpoczyna się automatycznie wraz z rozpoczęciem odtwarzania.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Ręczne zatrzymanie bieżącego nagrania.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Otwiera folder nagrań w menedżerze plików.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Otwiera folder zrzutów ekranu.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Tryby nagrywania</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Nagrywanie z niskim opóźnieniem</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Minimalne buforowanie, natychmiastowy start nagrywania. Najlepsze przy stabilnym połączeniu.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Nagrywanie z buforowaniem</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Dodatkowy bufor zapewniający płynniejsze nagrywanie przy niestabilnym połączeniu.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opcje widoku</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Pozycja „Informacje o strumieniu” w menu „Widok” pokazuje szczegóły techniczne bieżącego strumienia.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Program TV</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Pozycja „Program TV” w menu „Widok” otwiera EPG bieżącego kanału na żywo (jeśli jest dostępny).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Tryb jasny/ciemny</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Przełączanie między jasnym i ciemnym motywem.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Szczegółowa konfiguracja odtwarzacza.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opcje i konfiguracja</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Działanie przy uruchomieniu</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Wybór tego, co dzieje się po uruchomieniu odtwarzacza.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importuj konfigurację</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Wczytanie ustawień z pliku kopii zapasowej.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Eksportuj konfigurację</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Zapisanie wszystkich ustawień w pliku jako kopii zapasowej lub do przeniesienia.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Kontrola rodzicielska</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Ochrona kategorii</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Kliknij kategorię prawym przyciskiem i wybierz „Dodaj ochronę rodzicielską”.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Dostęp</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Chronione kategorie mają ikonę kłódki, a ich wyświetlenie wymaga podania kodu PIN.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Usuwanie ochrony</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Kliknij prawym przyciskiem i wybierz „Usuń ochronę rodzicielską”.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Zestawienie skrótów klawiszowych</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Działanie</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← lub ↓/→ lub B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Przełączanie ścieżek dźwiękowych</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Przełączanie napisów</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nowy odtwarzacz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Porady i wskazówki</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Szybki dostęp do kategorii</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Oznaczaj gwiazdką często używane kategorie Xtream API, aby wyświetlać je w widoku głównym.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Sortowanie naturalne</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Użyj sortowania „Naturalnie A - Z”, aby poprawnie uporządkować numerowane kanały.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu kontekstowe</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Kliknij obraz prawym przyciskiem, aby szybko uzyskać dostęp do wszystkich opcji menu.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Aktualizacje EPG</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Skróty klawiszowe znajdziesz w menu „Pomoc”.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Skróty aplikacji</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Otwórz listy odtwarzania</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globalny program TV</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Przełącz pełny ekran</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Wróć do kategorii</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Skróty odtwarzania</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Klatka do przodu</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Klatka do tyłu</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Przełączanie kanałów</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Skróty przewijania</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Przewiń o -/+ 10 sekund</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Przewiń o -/+ 1 minutę</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Przewiń o -/+ 10 minut</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Skróty głośności</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Zmniejsz / zwiększ głośność</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Zwiększ / zmniejsz głośność</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Skróty wideo</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Przełączanie proporcji obrazu</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Pokaż statystyki (wł./wył.)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Kółko myszy</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>Przełączanie klawiszem F lub F11; ESC zamyka pełny ekran. Także z menu Wideo i Widok lub dwukrotnym kliknięciem obrazu.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>Włączanie i wyłączanie wyciszenia z paska narzędzi lub menu kontekstowego.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>Regulacja głośności (skróty: 0 / 9 lub kółko myszy nad obrazem).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Filmy i odcinki seriali z kont Xtream API zapamiętują pozycję; strumienie z list M3U zaczynają się od początku.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>F lub F11 włącza lub wyłącza pełny ekran; ESC go zamyka.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>Ustawienia (menu Widok)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Przycisk „Czyszczenie...” usuwa dane z pamięci podręcznej, m.in. logo kanałów, pamięć EPG, historię, ulubione i inne.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>Konfiguracja (menu Plik, Konfiguracja)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>Zamknij pełny ekran lub obraz w obrazie</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Multiwidok</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>Dane EPG są aktualizowane według harmonogramu ustawionego w Ustawieniach; „Aktualizuj program TV” w menedżerze list odtwarzania lub „Odśwież EPG” w globalnym programie TV aktualizuje je od razu.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Przełącz obraz w obrazie</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Przełącz multiwidok</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>Kliknij wideo prawym przyciskiem, potem Napisy i Ścieżka: wybór ścieżki napisów lub wyłączenie napisów.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Wybór ścieżki napisów lub wyłączenie napisów.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>O programie %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Bogaty w funkcje Tavrin do oglądania telewizji na żywo.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s to odtwarzacz multimedialny. Nie dostarcza, nie udostępnia ani nie zawiera żadnych kanałów ani treści.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licencje stron trzecich</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Pełny tekst:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s korzysta z następującego oprogramowania open source. Każdy składnik jest używany na warunkach własnej licencji, a pełne teksty licencji są dołączone do aplikacji.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>Biblioteka standardowa C++ oraz biblioteki wsparcia środowiska uruchomieniowego kompilatora są używane na warunkach własnych licencji open source, wymienionych na stronie https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Nie można odnaleźć tekstu licencji.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Wyślij opinię</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Nie można otworzyć przeglądarki. Adres został skopiowany do schowka:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Otwórz instrukcję dotyczącą tego ustawienia</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>Wszystkie</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorie</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Szukaj kanałów...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Szukaj filmów...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Szukaj seriali...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TELEWIZJA NA ŻYWO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMY</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIALE</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Dodano do ulubionych:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Brak ulubionych)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(pusto)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Wprowadź PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Wprowadź bieżący PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Najpierw ustaw PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>PIN rodzicielski nie jest ustawiony. Czy chcesz ustawić go teraz?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Wprowadź PIN, aby dodać ochronę</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Wprowadź PIN, aby usunąć ochronę</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(brak ostatnich strumieni)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Ostatnio odtwarzany</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (ostatnio odtwarzany)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Brak ostatnich kanałów)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Sortuj kategorie</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Sortuj kanały</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Brak identyfikatora elementu; nie można dodać.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Dodano do „Obejrzyj później”.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Nie znaleziono elementu; nic nie usunięto.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Lista „Obejrzyj później” jest pusta)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Kolejność z listy odtwarzania</translation>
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
        <translation>Naturalnie A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturalnie Z - A</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Wprowadź PIN, aby uzyskać dostęp do tej kategorii</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>Resetuj PIN rodzicielski</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>Nie można odczytać PIN-u rodzicielskiego z systemowego magazynu poświadczeń, więc nie można go sprawdzić.

Zresetowanie go usuwa ochronę ze wszystkich kategorii. Zresetować PIN teraz?</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>Nie można odczytać zapisanego PIN-u: systemowy magazyn poświadczeń, który go przechowuje, jest niedostępny. Chronione kategorie pozostają zablokowane, dopóki nie wróci.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Wymagany PIN rodzicielski</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Wprowadź 4-cyfrowy PIN</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Nieprawidłowy PIN</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>Nie można odczytać zapisanego PIN-u: systemowy magazyn poświadczeń już go nie zawiera. Chronione kategorie pozostają zablokowane. Nowy PIN można ustawić w Ustawienia &gt; Bezpieczeństwo, co usuwa ochronę ze wszystkich kategorii.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Ustaw PIN rodzicielski</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Nowy PIN (4 cyfry):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Potwierdź PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN musi składać się dokładnie z 4 cyfr</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Kody PIN nie są zgodne</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>Nie udało się zabezpieczyć kodu PIN; nic nie zapisano. Spróbuj ponownie.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj listę odtwarzania</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nazwa listy odtwarzania:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL programu TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Automatycznie wykrywaj URL programu TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Przesunięcie programu TV:</translation>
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
        <translation>Wymagane są nazwa użytkownika, hasło i serwer.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Konto o nazwie „%1” już istnieje. Zastąpić je?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Brak zaznaczenia</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Wybierz konto do edycji.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Nie znaleziono</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Wybierz konto do usunięcia.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Usunąć konto „%1”?</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Wybierz konto do aktualizacji.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Wybierz konto, aby wyświetlić informacje.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Informacje Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Nie udało się pobrać informacji:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Stan:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Komunikat:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Uwierzytelnienie:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Wygasa:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Utworzono:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Aktywne połączenia:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Maks. połączeń:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Wersja próbna:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Dozwolone formaty:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Port HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Port RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokół:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Czas serwera:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informacje o koncie Xtream API</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Zarządzaj listami odtwarzania</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Zapisane listy odtwarzania:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Wczytaj ponownie listę odtwarzania</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Pobierz tę listę odtwarzania ponownie, z pominięciem pamięci podręcznej</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Aktualizuj program TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Konta Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Aktualizowanie programu TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Ostatnia aktualizacja programu TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista odtwarzania:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Brak w pamięci podręcznej</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Program TV nie został zaktualizowany</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Wybierz listę odtwarzania do edycji.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Nieprawidłowe dane</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Nazwa i URL nie mogą być puste.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Edytuj listę odtwarzania</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Lista odtwarzania o nazwie „%1” już istnieje. Zastąpić ją?</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Wybierz listę odtwarzania do aktualizacji.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Ta lista odtwarzania jest plikiem lokalnym, więc nie ma czego pobierać.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Nie udało się odczytać pliku listy odtwarzania:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Wybierz listę odtwarzania do usunięcia.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Usunąć listę odtwarzania „%1”?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Usunięto listę odtwarzania</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Lista odtwarzania została usunięta i nie jest już wczytana w odtwarzaczu.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Konto Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nazwa:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Pokaż hasło</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Serwer (z portem):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Pozostaw puste, aby wykryć automatycznie</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Automatycznie wykrywaj URL programu TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL programu TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Przesunięcie programu TV:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ukryj hasło</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Widok</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historia</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(pusto)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importuj konfigurację</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Eksportuj konfigurację</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Pełny ekran (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Obraz w obrazie (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiwidok (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Pokaż listy odtwarzania</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Pokaż ulubione</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Pokaż „Obejrzyj później”</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Tryb jasny</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Tryb ciemny</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Nagrywaj strumienie automatycznie</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Nagrywanie z niskim opóźnieniem</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Nagrywanie z buforowaniem</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Wyświetl pomoc (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Skróty klawiszowe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Brak ostatnich strumieni</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wył.</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtry dźwięku: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtry: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Błąd filtru dźwięku: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Błąd filtru: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Odtwórz / wstrzymaj</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Następna klatka</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Poprzednia klatka</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Normalna prędkość</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Usuwanie przeplotu</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Poszerzenie stereo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Zwiększ głośność</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Zmniejsz głośność</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Urządzenie wyjściowe</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(brak odtwarzacza)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(brak urządzeń)</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 sekund</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 sekund</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuta</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuta</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minut</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minut</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Przetwarzanie końcowe</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Usuwanie bloków</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Usuwanie obwódek</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Usuwanie pasm (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Dodaj szum</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Dodaj czarne ramki</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Skalowanie programowe</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Automatyczne wykrywanie fazy</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optymalizacja dla słuchawek</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalizacja głośności</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Wybór kanału</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Wybierz kanał</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Wpisz, aby filtrować kanały...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Bieżąca lista odtwarzania</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Bieżąca: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista odtwarzania: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Wybierz źródło, aby wczytać kanały...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Nie skonfigurowano list odtwarzania ani kont.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Wczytywanie kanałów...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Nie znaleziono listy odtwarzania.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>Lista odtwarzania nie ma adresu URL źródła.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Wczytywanie listy odtwarzania:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Nieprawidłowe dane logowania konta.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Wczytywanie kategorii:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Wybierz kategorię --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>Kategorie: %d. Wybierz jedną, aby zobaczyć kanały.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Szukaj w kategorii...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Wczytywanie kanałów:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Bez kategorii</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 kategoria. Wybierz ją, aby zobaczyć kanały.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n kategoria. Wybierz ją, aby zobaczyć kanały.</numerusform>
            <numerusform>%n kategorie. Wybierz jedną, aby zobaczyć kanały.</numerusform>
            <numerusform>%n kategorii. Wybierz jedną, aby zobaczyć kanały.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 kanał</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n kanał</numerusform>
            <numerusform>%n kanały</numerusform>
            <numerusform>%n kanałów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>Multiwidok</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Multiwidok jest otwarty. Co chcesz zrobić?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Zmień układ</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Zamknij multiwidok</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Strumień {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Zmień strumień...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Usuń strumień</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Ustaw jako aktywny (dźwięk)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Przywróć siatkę</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maksymalizuj komórkę</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Brak źródeł</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Nie skonfigurowano list odtwarzania ani kont Xtream API.
Najpierw dodaj listę odtwarzania lub konto Xtream API.</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 poziomo</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 pionowo</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Siatka 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 z lewej</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 u góry</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Siatka 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Siatka 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Siatka 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Zmień układ multiwidoku</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Wybierz układ multiwidoku</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Przywróć ostatni multiwidok</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>lub wybierz nowy układ</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Komórka {num}

Kliknij prawym przyciskiem, aby dodać strumień</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Komórka {num}

Nie udało się wczytać
Kliknij prawym przyciskiem, aby ponowić</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Ponowne łączenie...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Komórka {num}

Strumień niedostępny
Kliknij prawym przyciskiem, aby zmienić</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Obraz w obrazie</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>Obraz w obrazie nie jest dostępny w trybie multiwidoku.
Zamknij multiwidok, aby użyć obrazu w obrazie.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>Ponowne łączenie... (próba %1 z %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>Wybierz folder</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Strumień</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Otwórz strumień</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL strumienia:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Plik lokalny:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Wybierz plik multimedialny</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Pliki multimedialne (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Wprowadź URL strumienia.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Wybierz plik lokalny.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Błąd kanału</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Wznowić od {position}? (Łącznie {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Wznów odtwarzanie</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Nagrywanie</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>Nie można utworzyć folderu nagrań:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Nagrywanie nie jest dostępne w trybie multiwidoku.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Zamknij multiwidok, aby nagrywać.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>Nic nie nagrano: strumień nie przesyła już danych.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>Rozpocznij nagrywanie, gdy kanał jest odtwarzany na żywo.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>Nie udało się niczego nagrać: odtwarzacz wczytał już całe wideo.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>Film lub odcinek można nagrać tylko w trakcie jego wczytywania.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Nie można uruchomić odtwarzacza wideo: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>Nie można rozpocząć nagrywania: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>Zaktualizowano przed chwilą</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Zaktualizowano 1 minutę temu</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Zaktualizowano 1 godzinę temu</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Nie znaleziono listy odtwarzania na serwerze</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Serwer odrzucił te dane logowania</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Serwer nie odpowiedział</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Nie można połączyć się z serwerem</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Serwer nie zwrócił listy odtwarzania</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Nie można odświeżyć</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Otwórz menedżera list odtwarzania</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Odświeżanie...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Zatrzymaj odświeżanie</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Wczytaj ponownie listę odtwarzania</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Wprowadź nazwę listy odtwarzania.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Wybierz plik listy odtwarzania.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Wprowadź URL M3U.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Zaktualizowano {n} min temu</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Zaktualizowano {n} godz. temu</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Zaktualizowano {n} dni temu</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>Połączenie zostało przerwane podczas pobierania</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>Brak certyfikatów CA systemu</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>Brak pliku listy odtwarzania</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Certyfikat serwera wygasł</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Certyfikat serwera nie jest zaufany</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>Odświeżanie zatrzymane</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Dodaj listę odtwarzania</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nazwa listy odtwarzania:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importuj z pliku</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Przeglądaj...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Plik:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL programu TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Automatycznie wykrywaj URL programu TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Przesunięcie programu TV:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Wybierz plik listy odtwarzania</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Pliki M3U (*.m3u *.m3u8);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista odtwarzania</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Lista odtwarzania o nazwie „%1” już istnieje. Zastąpić ją?</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Wczytywanie listy odtwarzania...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Nie udało się odczytać pliku listy odtwarzania:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Nie udało się pobrać listy odtwarzania:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>Nie można użyć serwera proxy „%1” wybranego dla tego źródła: nie jest już zapisany lub nie ma hosta. Źródło łączy się zamiast tego zgodnie z globalnym ustawieniem proxy. Wybierz ponownie serwer proxy dla tego źródła w menedżerze list odtwarzania.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Przy uruchomieniu</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Co 6 godzin</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Co 12 godzin</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Co 24 godziny</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Tylko ręcznie</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Import listy odtwarzania</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Nie znaleziono pliku:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Nie udało się zaimportować pliku listy odtwarzania:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS pozwala Quarvo Player otworzyć plik z wcześniejszej sesji dopiero po ponownym jego wybraniu. Przeciągnij plik na okno lub otwórz go ponownie z menu Plik.</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Zmieniono język na {lang}.

Aby zmiana zaczęła obowiązywać, aplikację trzeba uruchomić ponownie.

Uruchomić ponownie teraz?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Wymagane ponowne uruchomienie</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Własny User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Użyj proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Wybierz zapisany serwer proxy...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listy odtwarzania</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Bezpieczeństwo</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Działanie przy uruchomieniu</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Nic nie rób</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Wczytaj ostatnią listę odtwarzania</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Odtwórz ostatni strumień</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Przywróć ostatni multiwidok</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Wymagane ponowne uruchomienie)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Czyszczenie...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Usuń nieużywane pliki pamięci podręcznej i dane</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Czyszczenie</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>Zmiany w ustawieniach nie zostały zapisane i zostaną utracone po otwarciu okna czyszczenia. Kontynuować?</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>Domyślny User-Agent:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Domyślne przesunięcie programu TV:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Jak często lista odtwarzania z pamięci podręcznej jest pobierana ponownie. Między odświeżeniami otwiera się natychmiast z pamięci podręcznej.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Odświeżanie programu TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Odświeżanie listy odtwarzania:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Bez limitu</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Jak szybko listy odtwarzania i programy TV mogą być pobierane w tle, gdy coś oglądasz. Nie wpływa to na jakość obrazu strumienia i nigdy nie dotyczy sytuacji, gdy samodzielnie klikniesz „Wczytaj ponownie”.</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Szybkość pobierania w tle:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Działa tylko podczas odtwarzania kanału, aby pobieranie w tle nie powodowało zacinania się obrazu. Niższa wartość jest łagodniejsza; „Bez limitu” jest najszybsze.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Kolejność z listy odtwarzania</translation>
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
        <translation>Naturalnie A - Z</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Naturalnie Z - A</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Domyślne sortowanie kategorii:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Domyślne sortowanie kanałów:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Domyślnie włączaj filtr usuwania przeplotu</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Po włączeniu usuwanie przeplotu jest stosowane automatycznie po rozpoczęciu odtwarzania</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Pokazuj wskaźnik nagrywania</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Pokazuj migający wskaźnik podczas nagrywania</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>PIN rodzicielski jest ustawiony</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>PIN rodzicielski nie jest ustawiony</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Zmień PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Ustaw PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Wyczyść PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Chronione kategorie:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Usuń ochronę z zaznaczonych</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Wprowadź bieżący PIN, aby go wyczyścić</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN wyczyszczony</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>PIN rodzicielski i ochrona wszystkich kategorii zostały usunięte.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Wprowadź PIN, aby usunąć ochronę</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Serwer proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Używaj serwera proxy HTTP dla wszystkich połączeń</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>np. 127.0.0.1, proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>np. 8080, 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcjonalne</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nazwa użytkownika:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Hasło:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testuj połączenie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Zapisane serwery proxy:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Wybierz zapisany serwer proxy...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Zapisane serwery proxy</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Aby zapisać serwer proxy, podaj hosta.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Nieprawidłowy port.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Zapisz serwer proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nazwa serwera proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Zastąpić?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Serwer proxy o nazwie „%1” już istnieje. Zastąpić go?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Wybierz zapisany serwer proxy do usunięcia.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Usuń serwer proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Usunąć zapisany serwer proxy „%1”?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Nieprawidłowy port</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Wymagany host</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK – IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Błąd: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Przekroczono limit czasu połączenia</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Połączenie odrzucone</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Błąd:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>PIN rodzicielski jest ustawiony, ale nie można go odczytać z systemowego magazynu poświadczeń</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Resetuj PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Nie znaleziono hosta</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>Nie można nawiązać połączenia</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>Serwer proxy nie przekazał żądania</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>Bezpieczne połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>Połączenie zakończyło się przedwcześnie</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>Nie można odczytać odpowiedzi</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Zbyt wiele przekierowań</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>Nieprawidłowy adres proxy</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>Żądanie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>Usuń kategorię z ulubionych</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Dodaj kategorię do ulubionych</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Usuń ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Dodaj ochronę rodzicielską</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Usuń z „Obejrzyj później”</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Usuń z ulubionych</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Dodaj do ulubionych</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Program TV</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>Ulubione strumienie</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (chronione)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Kopiuj URL strumienia</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Kopiuj tytuł strumienia</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Nie można skopiować do schowka.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>Skopiowano URL strumienia</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Skopiowano tytuł strumienia</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Kategoria: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Wyświetlono pierwsze {shown} z {total} wyników. Wpisz więcej, aby zawęzić wyszukiwanie.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Brak identyfikatora elementu; element zostanie usunięty.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Wszystkie kanały</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Brak aktywnego strumienia</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Wybierz komórkę z aktywnym strumieniem.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Wymiary</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporcje</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Średnia przepływność</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Format pikseli</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bity na piksel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Częstotliwość próbkowania</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Układ kanałów</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Kanały dźwięku</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Liczba kanałów</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Wszystkie ścieżki dźwiękowe</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Napisy</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Ścieżki</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślna</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Skopiowano do schowka</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>Bufor: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Bufor: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Na żywo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Odtwórz / wznów</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Obraz w obrazie (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Multiwidok (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Otwórz folder nagrań</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Wybierz ścieżkę dźwiękową</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Wybierz ścieżkę napisów</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informacje o strumieniu</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Wycisz / wyłącz wyciszenie</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Zrzut ekranu</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Otwórz folder zrzutów ekranu</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Poprzedni kanał</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Następny kanał</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>Więcej elementów sterujących</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Nie można wczytać kanałów listy odtwarzania.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Nie znaleziono kanałów z danymi EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Brak audycji w tym dniu.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Brak kanałów w EPG.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wczytywanie...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Bez tytułu</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Kanał: {name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Kanał</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Czas: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Szczegóły audycji</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Wczytywanie programu TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Globalny program TV</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Źródło:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Odśwież EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Pobierz ponownie i odśwież dane EPG dla tego źródła</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Szukaj:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Tytuł audycji...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Poprzedni dzień</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Następny dzień &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Teraz</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Wybierz audycję, aby zobaczyć szczegóły</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista odtwarzania: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Brak dostępnych list odtwarzania.

Najpierw dodaj listę odtwarzania lub konto Xtream API,
a następnie ponownie otwórz program TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Wczytywanie danych EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Poczekaj, trwa aktualizacja EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Pobieranie danych EPG...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Brak dostępnych danych EPG.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Przekroczono limit czasu aktualizacji EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Źródło EPG może być niedostępne.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Odświeżanie...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Przekroczono limit czasu odświeżania EPG.
Spróbuj ponownie później.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Dla tej listy odtwarzania nie skonfigurowano adresu URL programu TV.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Dla tego konta nie skonfigurowano adresu URL programu TV.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Nie znaleziono listy odtwarzania.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Nie znaleziono konta.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>Nie udało się pobrać programu TV:</translation>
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
        <translation>Wymagane są nazwa, nazwa użytkownika, hasło i serwer.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Nie udało się wczytać szczegółów:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Brak identyfikatora filmu.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Nie udało się wczytać informacji o filmie:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Wczytywanie szczegółów filmu...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>b.d.</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gatunek:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Premiera:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Ocena:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Dodano:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Rozszerzenie:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Obsada:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Reżyser:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Szczegóły filmu</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Oglądaj</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Brak identyfikatora serialu.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Nie udało się wczytać informacji o serialu:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Wczytywanie szczegółów serialu...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Szczegóły serialu</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Sezon {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Odcinek {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Odcinek:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Czas trwania:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data emisji:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Szczegóły odcinka</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Kopiuj URL strumienia</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Szukaj strumieni...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Aby wyszukiwać, najpierw wybierz kategorię.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Ulubione strumienie</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Ostatnie strumienie</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Obejrzyj później</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Ulubione kategorie</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Wczytywanie kategorii: {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Nie udało się wczytać kategorii:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Szukaj kategorii...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Brak elementów w tej kategorii.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (chronione)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Wczytywanie: {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Nie udało się wczytać elementów:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>nie podano</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>Serwer odrzucił logowanie lub konto nie jest aktywne (stan: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>za mało wolnego miejsca w folderze tymczasowym %1: wolne %2 MiB</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>Hasło konta „%1” jest niedostępne. Wpisz je, aby otworzyć konto:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>Odpowiedź serwera jest większa niż %1 MiB: </translation>
    </message>
</context>
</TS>
