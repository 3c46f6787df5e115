<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Проблема установки</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Quarvo Player не может запуститься: не удалось загрузить видеокомпонент (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Переустановите Quarvo Player.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Новый плеер</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Открыть ещё одно независимое окно плеера</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Полноэкранный режим (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Картинка в картинке (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Мультиэкран (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Восстановить последний мультиэкран</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Показать плейлисты</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Показать избранное</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Показать «Посмотреть позже»</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Общая телепрограмма</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Показывать индикатор записи</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Показывать плавающую панель плеера</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Записывать потоки автоматически</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Открыть папку записей</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку снимков экрана</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Запись с низкой задержкой</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Запись с буферизацией</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Открыть справку (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>К сериалу</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Перезагрузить плейлист</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Файлы JSON (*.json);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Ошибка экспорта</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Не удалось экспортировать конфигурацию:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Конфигурация экспортирована в:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Не удалось импортировать конфигурацию:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>Файл конфигурации должен содержать объект JSON.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Конфигурация успешно импортирована.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Ошибка сохранения конфигурации</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Не удалось сохранить настройки в:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Причина:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Пока это не исправлено, избранное и недавние потоки могут не сохраняться.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>Пароли сохранены только на этот сеанс</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>Не удалось использовать системное хранилище учётных данных:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>Пароли учётных записей и прокси доступны до закрытия плеера, но не сохраняются. В файл настроек они никогда не записываются в открытом виде. Родительский PIN хранится в файле настроек только в необратимом виде; PIN, который хранило хранилище учётных данных, нельзя прочитать, пока хранилище не вернётся, и до тех пор защищённые категории остаются заблокированными.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>Это ссылка на %1, которого не существует.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>Он не содержит объекта настроек.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>Не удалось прочитать файл настроек:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>Повреждённый файл сохранён как:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>Не удалось сделать копию повреждённого файла, поэтому он остаётся на месте и не будет перезаписан, пока копию не удастся создать:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>Файл остаётся на месте и не перезаписывается.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>Плеер запущен с настройками, которые удалось восстановить, и значениями по умолчанию для остальных.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>Не удалось прочитать настройки</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Не удалось открыть новое окно плеера:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Плейлист не найден</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>Последний загруженный плейлист был удалён. Выберите другой плейлист в окне «Управление плейлистами».</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>В выбранной ячейке нет активного потока.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Нет активного потока.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Доступна новая версия: {v}. Установлена версия {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>Это не обычный файл (устройство, канал или папка).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>Он больше %1 МиБ — намного больше любого файла настроек.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Закрыть «картинку в картинке» (вернуться в главное окно)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>Это безвозвратно удалит ваши снимки экрана и видеозаписи Quarvo.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Очистить кэш значков</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Все сохранённые логотипы каналов будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Кэш значков очищен.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>История плейлистов</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Недавние каналы</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Избранные категории</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Позиции воспроизведения</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Просмотр занятого места по разделам и выборочная очистка.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Очистить</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Кэш логотипов каналов</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Кэш телепрограммы</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Кэш плейлистов</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Записи</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Снимки экрана</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Очистить всё</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Вы действительно хотите очистить все перечисленные элементы?</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>Это удалит ваши снимки экрана и видеозаписи Quarvo.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Сохранённые плейлисты удалены не будут.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>Не удалось сделать снимок экрана</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Снимок экрана сохранён в %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Деинтерлейсинг вкл.</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Деинтерлейсинг выкл.</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Расширенное стерео вкл.</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Расширенное стерео выкл.</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Отключить субтитры</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Нет видеодорожек</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Нет аудиодорожек</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Нет дорожек субтитров</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Дорожки субтитров недоступны</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Аудиодорожки недоступны</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Аудио: нет</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>Видео: нет</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Видеодорожка {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Аудиодорожка {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Видео: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Аудио: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Субтитры: нет</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Субтитры: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Громкость: %d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Плейлист не найден.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Для этого плейлиста не задан URL телепрограммы.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Учётная запись не найдена.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Для этой учётной записи не задан URL телепрограммы.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>EPG доступен только для прямых потоков Xtream API.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Для этого канала нет сохранённых данных телепрограммы. Обновите телепрограмму в окне «Управление плейлистами», чтобы обновить кэш.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Без названия)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 передача (из кэша)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>Передач: {n} (из кэша)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 передача (с сервера)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>Передач: {n} (с сервера)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Телепрограмма — {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Сейчас в эфире</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>Не удалось обновить телепрограмму учётной записи «%1».

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>Не удалось обновить телепрограмму плейлиста «%1».

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Справка Quarvo Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Подробное руководство по всем функциям</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Начало работы</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Добавление плейлистов</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Открывает окно управления плейлистами, где можно добавить плейлисты M3U (по URL или из локального файла) и учётные записи Xtream API.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Плейлист M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Введите URL или выберите локальный файл .m3u/.m3u8. Дайте ему понятное название.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>Xtream API</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Введите URL сервера, имя пользователя и пароль. Плеер автоматически определит категории прямого эфира, фильмов и сериалов.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Перетаскивание</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Перетащите файлы .m3u или URL прямо в окно, чтобы сразу их загрузить.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Быстрое воспроизведение</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Воспроизведение любого URL или локального медиафайла сразу, без сохранения в библиотеку плейлистов.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Быстрое повторное открытие недавно загруженных плейлистов и учётных записей Xtream API.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Навигация</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Боковая панель</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Щёлкните категорию, чтобы увидеть её каналы/потоки.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Введите текст в поле поиска для фильтрации. Для обычных плейлистов можно искать везде, только по категориям или только по каналам.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Нажмите кнопку «Сортировка», чтобы упорядочить список: как в плейлисте, А - Я, Я - А или естественная сортировка (правильно учитывает числа).</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Нажмите кнопку «Назад» или клавишу Backspace, чтобы вернуться к предыдущему виду.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Навигация в Xtream API</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Корневой вид</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Показывает прямой эфир, фильмы, сериалы, а также все категории, добавленные вами в избранное.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Выберите категорию, затем канал. Данные EPG показывают текущие и следующие передачи, если они доступны.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Фильмы</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Выберите категорию, щёлкните фильм, чтобы увидеть сведения (постер, описание, актёры), затем нажмите «Смотреть».</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериалы</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Выберите категорию, затем сериал, чтобы увидеть сезоны, а затем серии.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Управление воспроизведением</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Меню «Воспроизведение» / сочетания клавиш</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (точка)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (запятая)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Перемотка на -1 / +1 минуту</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Перемотка на -10 / +10 минут</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Скорость воспроизведения</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>Подменю «Скорость» в меню «Воспроизведение» предлагает скорости 0.25x, 0.5x, 0.75x, 1x (обычная), 1.25x, 1.5x, 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Плавающая панель</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Наведите указатель на нижнюю часть видео, чтобы показать элементы управления воспроизведением.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Содержит: воспроизведение/паузу, остановку, включение записи, отключение звука, регулятор громкости, полный экран, снимок экрана, аудиодорожку, дорожку субтитров, предыдущий/следующий канал.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Настройки видео</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Меню «Видео»</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Дорожка</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Выбор видеодорожки, если их несколько.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Сохраняет текущий кадр (в папку снимков экрана).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Видеофильтры</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Убирает артефакты чересстрочной развёртки (по умолчанию включён для IPTV).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Постобработка</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Общее улучшение качества видео.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Удаление блочности</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Уменьшает блочные артефакты сжатия.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Удаление ореолов</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Уменьшает ореолы вокруг контуров.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Устранение полос (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Сглаживает цветовые полосы в градиентах.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Добавить шум</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Добавляет эффект киноплёночного зерна.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Добавить чёрные поля</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Добавляет поля вокруг видео.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Программное масштабирование</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Принудительно использует программное масштабирование.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Автоопределение фазы</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Автоматическое определение фазы для материала с телекино.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Настройки звука</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Меню «Аудио»</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Выбор аудиодорожки (переключение: # или Shift+3).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Громче/тише</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Устройство вывода</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Выбор устройства вывода звука из доступных.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Аудиофильтры</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Расширенное стерео</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Усиливает разделение стереоканалов.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Пытается убрать вокал из музыки.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Оптимизация для наушников</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Перекрёстное смешивание каналов для более комфортного прослушивания в наушниках.</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Нормализация громкости</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Автоматически выравнивает громкость звука.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Переключение</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Нажмите J, чтобы перебирать доступные субтитры, Shift+J — в обратном порядке.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Функции библиотеки</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Щёлкните правой кнопкой любой канал/поток и выберите «Добавить в избранное».</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Показать избранное</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>Этот пункт меню «Вид» показывает все элементы, отмеченные звёздочкой.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Избранные категории</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>В режиме Xtream API отмечайте звёздочкой целые категории — они появятся в корневом виде для быстрого доступа.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>На странице сведений о фильме или сериале Xtream API нажмите «Посмотреть позже», чтобы сохранить его на потом.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>Пункт «Показать „Посмотреть позже“» в меню «Вид» показывает сохранённые фильмы и сериалы.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Список недавно воспроизведённых каналов для быстрого повторного просмотра.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Продолжить воспроизведение</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>При повторном открытии будет предложено продолжить с того места, где вы остановились.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Меню «Запись»</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Записывать потоки автоматически</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Если включено, запись начинается автоматически при начале воспроизведения.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Остановка текущей записи вручную.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Открыть папку записей</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Открывает папку записей в файловом менеджере.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку снимков экрана</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Открывает папку снимков экрана.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Режимы записи</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Запись с низкой задержкой</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Минимальная буферизация, запись начинается сразу. Лучше всего для стабильных подключений.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Запись с буферизацией</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Дополнительный кэш для более плавной записи при нестабильном подключении.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Параметры вида</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>Пункт «Информация о потоке» в меню «Вид» показывает технические сведения о текущем потоке.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Телепрограмма</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>Пункт «Телепрограмма» в меню «Вид» открывает EPG для текущего канала прямого эфира (если доступна).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Светлая/тёмная тема</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Переключение между светлой и тёмной темами.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Подробная настройка плеера.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Параметры и конфигурация</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Действие при запуске</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Выбор того, что происходит при запуске плеера.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Загрузка настроек из файла резервной копии.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Сохранение всех настроек в файл для резервного копирования или переноса.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Родительский контроль</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Защита категорий</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Щёлкните категорию правой кнопкой и выберите «Установить родительскую защиту».</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Защищённые категории отмечены значком замка, и для их просмотра нужно ввести PIN.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Снятие защиты</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Щёлкните правой кнопкой и выберите «Снять родительскую защиту».</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Справочник сочетаний клавиш</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Действие</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание клавиш</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← или ↓/→ или B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Переключение аудиодорожек</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Переключение субтитров</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Новый плеер</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Советы и приёмы</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Быстрый доступ к категориям</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Отмечайте звёздочкой часто используемые категории Xtream API, чтобы они отображались в корневом виде.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Естественная сортировка</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Используйте сортировку «Естественный А - Я», чтобы правильно упорядочить пронумерованные каналы.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Контекстное меню</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Щёлкните видео правой кнопкой для быстрого доступа ко всем пунктам меню.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Обновления EPG</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Сочетания клавиш см. в меню «Справка».</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Сочетания клавиш приложения</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Открыть плейлисты</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Общая телепрограмма</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Полноэкранный режим</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Назад к категориям</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Сочетания клавиш воспроизведения</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Кадр вперёд</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Кадр назад</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Переключение каналов</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Сочетания клавиш перемотки</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Перемотка на -/+ 10 секунд</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Перемотка на -/+ 1 минуту</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Перемотка на -/+ 10 минут</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Сочетания клавиш громкости</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Тише / громче</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Громче / тише</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Сочетания клавиш видео</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Переключение соотношения сторон</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Показать статистику (вкл./выкл.)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Колесо мыши</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>Переключается клавишей F или F11; ESC выходит из полноэкранного режима. Также через меню «Видео» и «Вид» или двойным щелчком по видео.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>Отключение и включение звука через панель инструментов или контекстное меню.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>Регулировка громкости (клавиши 0 / 9 или колесо мыши над видео).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Фильмы и эпизоды сериалов из учётных записей Xtream API запоминают позицию; потоки из плейлистов M3U начинаются с начала.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>F или F11 включает и выключает полноэкранный режим; ESC выходит из него.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>Настройки (меню «Вид»)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>Кнопка «Очистка...» удаляет кэшированные данные: логотипы каналов, кэш EPG, историю, избранное и другое.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>Конфигурация (меню «Файл», «Конфигурация»)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>Выйти из полноэкранного режима или режима «картинка в картинке»</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>Данные EPG обновляются по расписанию, заданному в настройках; «Обновить телепрограмму» в менеджере плейлистов или «Обновить EPG» в общей телепрограмме обновляет их сразу.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Включить или выключить «картинку в картинке»</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Включить или выключить мультиэкран</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>Щёлкните видео правой кнопкой, затем Субтитры и Дорожка: выбор дорожки субтитров или отключение субтитров.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Выбор дорожки субтитров или отключение субтитров.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>О программе %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Многофункциональный Tavrin для просмотра прямого эфира.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s — это медиаплеер. Он не предоставляет, не размещает и не содержит никаких каналов или материалов.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Сторонние лицензии</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Полный текст:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s создан с использованием следующего программного обеспечения с открытым исходным кодом. Каждый компонент используется в соответствии со своей лицензией, полные тексты лицензий входят в состав приложения.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>Стандартная библиотека C++ и библиотеки поддержки среды выполнения компилятора используются в соответствии со своими лицензиями с открытым исходным кодом, перечисленными на странице https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>Текст лицензии не найден.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Отправить отзыв</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Не удалось открыть браузер. Адрес скопирован в буфер обмена:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Открыть руководство по этому параметру</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>Все</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Категории</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Поиск каналов...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Поиск фильмов...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Поиск сериалов...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>ПРЯМОЙ ЭФИР</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>ФИЛЬМЫ</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>СЕРИАЛЫ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Добавлено в избранное:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Избранного пока нет)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Введите PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Введите текущий PIN</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Сначала задайте PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Родительский PIN не задан. Задать его сейчас?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Введите PIN, чтобы установить защиту</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Введите PIN, чтобы снять защиту</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(нет недавних потоков)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Последний просмотренный</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (последний просмотренный)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Недавних каналов пока нет)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Сортировка категорий</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Отсутствует идентификатор элемента; добавить невозможно.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Добавлено в «Посмотреть позже».</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Элемент не найден; ничего не удалено.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Элемент</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Список «Посмотреть позже» пуст)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Как в плейлисте</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>А - Я</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Я - А</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Естественный А - Я</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Естественный Я - А</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Введите PIN для доступа к этой категории</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>Переустановка родительского PIN</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>Родительский PIN нельзя прочитать из системного хранилища учётных данных, поэтому его нельзя проверить.

Переустановка снимает защиту со всех категорий. Переустановить PIN сейчас?</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>Сохранённый PIN нельзя прочитать: системное хранилище учётных данных, где он хранится, недоступно. Защищённые категории остаются заблокированными, пока оно не вернётся.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Требуется родительский PIN</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Введите 4-значный PIN</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>Неверный PIN</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>Сохранённый PIN нельзя прочитать: в системном хранилище учётных данных его больше нет. Защищённые категории остаются заблокированными. Новый PIN можно задать в разделе Настройки &gt; Безопасность; при этом защита снимается со всех категорий.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Задать родительский PIN</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Новый PIN (4 цифры):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Подтвердите PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>PIN должен состоять ровно из 4 цифр</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>PIN-коды не совпадают</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>Не удалось защитить PIN; ничего не сохранено. Повторите попытку.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Название плейлиста:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL телепрограммы:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Определять URL телепрограммы автоматически</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Сдвиг телепрограммы:</translation>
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
        <translation>Необходимо указать имя пользователя, пароль и сервер.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Учётная запись «%1» уже существует. Заменить её?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Ничего не выбрано</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Выберите учётную запись для изменения.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Учётная запись не найдена.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Выберите учётную запись для удаления.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Подтверждение удаления</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Удалить учётную запись «%1»?</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Выберите учётную запись для обновления.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Выберите учётную запись для просмотра сведений.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Сведения Xtream API</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Не удалось получить сведения:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Статус:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Сообщение:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Авторизация:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Действует до:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Создана:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Активные подключения:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Макс. подключений:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Пробный период:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Разрешённые форматы:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Порт HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Порт RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Время сервера:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Сведения об учётной записи Xtream API</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Управление плейлистами</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Сохранённые плейлисты:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Перезагрузить плейлист</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Загрузить плейлист заново, без использования кэша</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Обновить телепрограмму</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Учётные записи Xtream API:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Обновление телепрограммы...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Последнее обновление телепрограммы:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Плейлист:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Нет в кэше</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Телепрограмма не обновлялась</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Выберите плейлист для изменения.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Неверные данные</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>Название и URL не могут быть пустыми.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Изменить плейлист</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Плейлист «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Выберите плейлист для обновления.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Этот плейлист — локальный файл, загружать нечего.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Не удалось прочитать файл плейлиста:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Выберите плейлист для удаления.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Удалить плейлист «%1»?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Плейлист удалён</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>Плейлист удалён и выгружен из плеера.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Учётная запись Xtream API</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Название:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Показать пароль</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Сервер (с портом):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Оставьте пустым для автоопределения</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Определять URL телепрограммы автоматически</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL телепрограммы:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Сдвиг телепрограммы:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Скрыть пароль</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Дорожка</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(пусто)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Конфигурация</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Импорт конфигурации</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Экспорт конфигурации</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Полноэкранный режим (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Картинка в картинке (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Мультиэкран (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Показать плейлисты</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Показать избранное</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Показать «Посмотреть позже»</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Светлая тема</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Записывать потоки автоматически</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Открыть папку записей</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку снимков экрана</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Запись с низкой задержкой</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Запись с буферизацией</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Открыть справку (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Сочетания клавиш</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Нет недавних потоков</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выкл.</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Аудиофильтры: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Фильтры: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Ошибка аудиофильтра: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Ошибка фильтра: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Воспроизведение / пауза</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Следующий кадр</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Предыдущий кадр</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Обычная скорость</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Предыдущий</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Следующий</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Деинтерлейсинг</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Расширенное стерео</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Устройство вывода</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(нет плеера)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(нет устройств)</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 секунд</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 секунд</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 минута</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 минута</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 минут</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 минут</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Постобработка</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Удаление блочности</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Удаление ореолов</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Устранение полос (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Добавить шум</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Добавить чёрные поля</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Программное масштабирование</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Автоопределение фазы</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Караоке</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Оптимизация для наушников</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Нормализация громкости</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Выбор канала</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Выберите канал</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Категория:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Введите текст для фильтрации каналов...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Текущий плейлист</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Текущий: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Плейлист: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Выберите источник, чтобы загрузить каналы...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Нет настроенных плейлистов или учётных записей.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Загрузка каналов...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Плейлист не найден.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>У плейлиста нет URL источника.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Загрузка плейлиста:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Учётная запись не найдена.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Неверные учётные данные.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Загрузка категорий:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Выберите категорию --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>Категорий: %d. Выберите категорию, чтобы увидеть каналы.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Поиск в категории...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Загрузка каналов:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Без категории</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 категория. Выберите её, чтобы увидеть каналы.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n категория. Выберите категорию, чтобы увидеть каналы.</numerusform>
            <numerusform>%n категории. Выберите категорию, чтобы увидеть каналы.</numerusform>
            <numerusform>%n категорий. Выберите категорию, чтобы увидеть каналы.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 канал</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n канал</numerusform>
            <numerusform>%n канала</numerusform>
            <numerusform>%n каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>Мультиэкран</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>Мультиэкран открыт. Что вы хотите сделать?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Изменить раскладку</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Выйти из мультиэкрана</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Поток {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Сменить поток...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Убрать поток</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Сделать активным (звук)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Восстановить сетку</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Развернуть ячейку</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Нет источников</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Нет настроенных плейлистов или учётных записей Xtream API.
Сначала добавьте плейлист или учётную запись Xtream API.</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 по горизонтали</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 по вертикали</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Сетка 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 слева</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 сверху</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Сетка 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Сетка 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Сетка 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Изменить раскладку мультиэкрана</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Выбор раскладки мультиэкрана</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Восстановить последний мультиэкран</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>или выберите новую раскладку</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Ячейка {num}

Щёлкните правой кнопкой, чтобы добавить поток</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Ячейка {num}

Не удалось загрузить
Щёлкните правой кнопкой, чтобы повторить</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Переподключение...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Ячейка {num}

Поток недоступен
Щёлкните правой кнопкой, чтобы сменить</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Картинка в картинке</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>Режим «картинка в картинке» недоступен в мультиэкране.
Выйдите из мультиэкрана, чтобы его использовать.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>Переподключение... (попытка %1 из %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>Выберите папку</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Поток</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Открыть поток</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL потока:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Локальный файл:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Выбор медиафайла</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Медиафайлы (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Введите URL потока.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Выберите локальный файл.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Ошибка канала</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Продолжить с {position}? (Всего {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Продолжить воспроизведение</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Плеер</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>Не удалось создать папку записей:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>Запись недоступна в режиме мультиэкрана.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Выйдите из мультиэкрана, чтобы начать запись.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>Ничего не записано: поток больше не передаёт данные.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>Начинайте запись, пока канал идёт в прямом эфире.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>Ничего не записано: плеер уже загрузил всё видео.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>Фильм или серию можно записать, только пока они ещё загружаются.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Не удалось запустить видеоплеер: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>Не удалось начать запись: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>Обновлено только что</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Обновлено 1 минуту назад</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Обновлено 1 час назад</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Плейлист не найден на сервере</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>Сервер отклонил эти учётные данные</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>Сервер не ответил</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Не удалось связаться с сервером</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>Сервер не вернул плейлист</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Не удалось обновить</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Открыть управление плейлистами</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Остановить обновление</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Перезагрузить плейлист</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Введите название плейлиста.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Выберите файл плейлиста.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Введите URL M3U.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Обновлено {n} мин. назад</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Обновлено {n} ч. назад</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Обновлено {n} дн. назад</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>Соединение прервалось во время загрузки</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>Отсутствуют сертификаты CA системы</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>Файл плейлиста отсутствует</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>Срок действия сертификата сервера истёк</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>Сертификат сервера не является доверенным</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>Обновление остановлено</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Добавить плейлист</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Название плейлиста:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Импорт из файла</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Обзор...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Файл:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL телепрограммы:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Определять URL телепрограммы автоматически</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Сдвиг телепрограммы:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Выбор файла плейлиста</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Файлы M3U (*.m3u *.m3u8);;Все файлы (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Плейлист «%1» уже существует. Заменить его?</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Загрузка плейлиста...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Не удалось прочитать файл плейлиста:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Не удалось загрузить плейлист:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>Прокси «%1», выбранный для этого источника, нельзя использовать: он больше не сохранён или для него не указан хост. Источник подключается через глобальные настройки прокси. Выберите для него прокси заново в управлении плейлистами.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Прокси</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>При запуске</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Каждые 6 часов</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Каждые 12 часов</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Каждые 24 часа</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Только вручную</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Импорт плейлиста</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Файл не найден:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Не удалось импортировать файл плейлиста:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS позволяет Quarvo Player открыть файл из предыдущего сеанса, только если вы выберете его снова. Перетащите файл в окно или откройте его заново через меню «Файл».</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Язык изменён на {lang}.

Чтобы изменение вступило в силу, приложение нужно перезапустить.

Перезапустить сейчас?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Требуется перезапуск</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>Свой User-Agent</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Использовать прокси</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Выберите сохранённый прокси...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Плейлисты</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Безопасность</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Действие при запуске</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Ничего не делать</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Загрузить последний плейлист</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Воспроизвести последний поток</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Восстановить последний мультиэкран</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Требуется перезапуск)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Обслуживание</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Очистка...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Удалить неиспользуемые файлы кэша и данные</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>Изменения в настройках не сохранены и будут потеряны при открытии окна очистки. Продолжить?</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent по умолчанию:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Сдвиг телепрограммы по умолчанию:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Как часто плейлист из кэша загружается заново. Между обновлениями он мгновенно открывается из кэша.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Обновление телепрограммы:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Обновление плейлиста:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Без ограничений</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>С какой скоростью плейлисты и телепрограммы могут загружаться в фоне, пока вы что-то смотрите. Это не влияет на качество изображения потока и никогда не применяется, когда вы сами нажимаете «Перезагрузить».</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Скорость фоновой загрузки:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Действует только во время воспроизведения канала, чтобы фоновая загрузка не вызывала рывков. Чем ниже значение, тем мягче; «Без ограничений» — быстрее всего.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Как в плейлисте</translation>
    </message>
    <message>
        <source>A - Z</source>
        <translation>А - Я</translation>
    </message>
    <message>
        <source>Z - A</source>
        <translation>Я - А</translation>
    </message>
    <message>
        <source>Natural A - Z</source>
        <translation>Естественный А - Я</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Естественный Я - А</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Сортировка категорий по умолчанию:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Сортировка каналов по умолчанию:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Включать деинтерлейсинг по умолчанию</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Если включено, деинтерлейсинг применяется автоматически при начале воспроизведения</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Показывать индикатор записи</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Показывать мигающий индикатор во время записи</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>Родительский PIN задан</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>Родительский PIN не задан</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Изменить PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Задать PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Сбросить PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Защищённые категории:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Снять защиту с выбранных</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Введите текущий PIN для сброса</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN сброшен</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Родительский PIN и защита всех категорий удалены.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Введите PIN, чтобы снять защиту</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>HTTP-прокси</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Использовать HTTP-прокси для всех подключений</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>например, 127.0.0.1, proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Хост:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>например, 8080, 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Необязательно</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Имя пользователя:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Пароль:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Сохранённые прокси:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Выберите сохранённый прокси...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Сохранённые прокси</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Чтобы сохранить прокси, укажите хост.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Неверный порт.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Сохранить прокси</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Название прокси:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Перезаписать?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Прокси «%1» уже существует. Перезаписать его?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Выберите сохранённый прокси для удаления.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Удалить прокси</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Удалить сохранённый прокси «%1»?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Проверка...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Неверный порт</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Укажите хост</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK — IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Ошибка: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Время ожидания подключения истекло</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>В подключении отказано</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Ошибка:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>Родительский PIN задан, но его нельзя прочитать из системного хранилища учётных данных</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Переустановить PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Узел не найден</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>Не удалось установить соединение</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>Прокси не передал запрос дальше</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>Не удалось установить защищённое соединение</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>Соединение прервалось раньше времени</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>Не удалось прочитать ответ</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Слишком много перенаправлений</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>Недопустимый адрес прокси</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>Запрос не выполнен</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>Убрать категорию из избранного</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Добавить категорию в избранное</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Снять родительскую защиту</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Установить родительскую защиту</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Удалить из «Посмотреть позже»</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Телепрограмма</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>Избранные потоки</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (защищено)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Копировать URL потока</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Копировать название потока</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Не удалось скопировать в буфер обмена.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL потока скопирован</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Название потока скопировано</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Категория: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Показаны первые {shown} из {total} совпадений. Уточните запрос, чтобы сузить поиск.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Отсутствует идентификатор элемента; элемент удаляется.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Все каналы</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Нет активного потока</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Выберите ячейку с активным потоком.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Размеры</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Соотношение сторон</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Средний битрейт</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Формат пикселей</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Гамма</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Бит на пиксель</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Аудио</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Частота дискретизации</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Схема каналов</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Аудиоканалы</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Число каналов</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Все аудиодорожки</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Дорожки</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Скопировано в буфер обмена</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>Кэш: {n} с</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Кэш: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Прямой эфир</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Воспроизвести / продолжить</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Полный экран</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Картинка в картинке (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Мультиэкран (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Открыть папку записей</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Выбрать аудиодорожку</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Выбрать субтитры</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Информация о потоке</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Выключить / включить звук</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Открыть папку снимков экрана</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Предыдущий канал</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Следующий канал</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>Другие элементы управления</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Не удалось загрузить каналы плейлиста.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Каналы с данными EPG не найдены.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>На этот день передач нет.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>В EPG нет каналов.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Загрузка...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Канал: {name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Время: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Сведения о передаче</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Загрузка телепрограммы...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Общая телепрограмма</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Источник:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Обновить EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Заново загрузить и обновить данные EPG для этого источника</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Поиск:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Название передачи...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Пред. день</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>След. день &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Выберите передачу, чтобы увидеть подробности</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Плейлист: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>Xtream API: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Нет доступных плейлистов.

Сначала добавьте плейлист или учётную запись Xtream API,
затем снова откройте телепрограмму.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Загрузка данных EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Подождите, идёт обновление EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Скачивание данных EPG...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Данные EPG недоступны.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Время ожидания обновления EPG истекло.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Повторите попытку позже.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Возможно, источник EPG недоступен.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Обновление...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Время ожидания обновления EPG истекло.
Повторите попытку позже.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Для этого плейлиста не задан URL телепрограммы.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Для этой учётной записи не задан URL телепрограммы.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Плейлист не найден.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Учётная запись не найдена.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>Не удалось загрузить телепрограмму:</translation>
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
        <translation>Необходимо указать название, имя пользователя, пароль и сервер.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Не удалось загрузить сведения:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Отсутствует идентификатор фильма.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Не удалось загрузить сведения о фильме:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Загрузка сведений о фильме...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Фильм</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>Н/Д</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Жанр:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Дата выхода:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Рейтинг:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Добавлено:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Расширение:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>В ролях:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Режиссёр:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Сведения о фильме</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Смотреть</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Отсутствует идентификатор сериала.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Не удалось загрузить сведения о сериале:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Загрузка сведений о сериале...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Сериал</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Сведения о сериале</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Сезон {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Серия {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Серия:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Длительность:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Дата выхода в эфир:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Сведения о серии</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Копировать URL потока</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Поиск потоков...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Для поиска сначала выберите категорию.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Избранные потоки</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Недавние потоки</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Посмотреть позже</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Избранные категории</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Загрузка категорий: {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Не удалось загрузить категории:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Поиск категорий...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>В этой категории нет элементов.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (защищено)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Загрузка: {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Не удалось загрузить элементы:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>не указан</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>Сервер отклонил вход или учётная запись не активна (статус: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>недостаточно свободного места во временной папке %1: свободно %2 МиБ</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>Пароль учётной записи «%1» недоступен. Введите его, чтобы открыть учётную запись:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>Ответ сервера больше %1 МиБ: </translation>
    </message>
</context>
</TS>
