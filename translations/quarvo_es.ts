<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalación</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>Quarvo Player no puede iniciarse porque no se pudo cargar su componente de video (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Reinstale Quarvo Player.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar transmisiones...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmisión</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo reproductor</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Abrir otra ventana de reproductor independiente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Pantalla completa (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagen en imagen (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Vista múltiple (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar última vista múltiple</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Ver listas de reproducción</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Ver favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Ver «Ver más tarde»</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostrar barra de herramientas flotante del reproductor</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Grabar transmisiones automáticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Grabación de baja latencia</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Grabación con búfer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Ver ayuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Ver serie</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista de reproducción</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Archivos JSON (*.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>No se pudo exportar la configuración:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuración exportada a:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Error al importar</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>No se pudo importar la configuración:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>El archivo de configuración debe contener un objeto JSON.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>La configuración se importó correctamente.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Error al guardar la configuración</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>No se pudo guardar la configuración en:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Es posible que los favoritos y los recientes no se conserven hasta que se solucione esto.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>Contraseñas guardadas solo durante esta sesión</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>No se pudo usar el almacén de credenciales del sistema:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>Las contraseñas de cuentas y de proxy siguen disponibles hasta que se cierre el reproductor, pero no se guardan. Nunca se escriben en texto sin cifrar en el archivo de configuración. El PIN parental se guarda en el archivo de configuración solo de forma irreversible; un PIN que guardaba el almacén de credenciales no se puede leer hasta que el almacén vuelva, y mientras tanto las categorías protegidas siguen bloqueadas.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>Es un enlace a %1, que no existe.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>No contiene un objeto de configuración.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>No se pudo leer el archivo de configuración:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>El archivo dañado se conservó como:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>No se pudo hacer una copia aparte del archivo dañado, por lo que permanece en su lugar y no se sobrescribirá hasta que se pueda hacer una copia:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>El archivo permanece en su lugar y no se sobrescribe.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>El reproductor se inició con la configuración que pudo recuperar y con valores predeterminados para el resto.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>No se pudo leer la configuración</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>No se pudo abrir una nueva ventana de reproductor:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Lista de reproducción no encontrada</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>La última lista de reproducción cargada se ha eliminado. Seleccione una nueva lista de reproducción en Administrar listas de reproducción.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>No hay ninguna transmisión activa en la celda seleccionada.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>No hay ninguna transmisión activa.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Hay una nueva versión disponible: {v}. Usted tiene la versión {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>No es un archivo normal (un dispositivo, una tubería o una carpeta).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>Supera %1 MiB, mucho más de lo que contiene cualquier archivo de configuración.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Cerrar imagen en imagen (volver a la ventana principal)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>Esto eliminará de forma permanente sus capturas de pantalla y grabaciones de video de Quarvo.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta acción no se puede deshacer.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Borrar caché de iconos</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Se eliminarán todos los logotipos de canales almacenados en caché. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operación completada</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>La caché de iconos se borró correctamente.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Historial de listas de reproducción</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canales recientes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorías favoritas</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posiciones de reanudación</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Vea el espacio ocupado por cada sección y borre solo lo que desee.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Caché de logotipos de canales</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Caché de la guía de TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Caché de listas de reproducción</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Grabaciones</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de pantalla</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Limpiar todo</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>¿Está seguro de que desea limpiar todos los elementos de la lista?</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>Esto eliminará sus capturas de pantalla y grabaciones de video de Quarvo.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Esto no eliminará sus listas de reproducción guardadas.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>Error al tomar la captura de pantalla</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Captura de pantalla guardada en %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Desentrelazado activado</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Desentrelazado desactivado</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extraestéreo activado</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extraestéreo desactivado</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desactivar subtítulos</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>No hay pistas de video</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>No hay pistas de audio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>No hay pistas de subtítulos</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>No hay pistas de subtítulos disponibles</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>No hay pistas de audio disponibles</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Audio: ninguno</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>Video: ninguno</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Pista de video {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Pista de audio {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Video: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Audio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Subtítulos: ninguno</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Subtítulos: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volumen: %d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>No se encontró la lista de reproducción.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta lista de reproducción.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se encontró la cuenta.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta cuenta.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>La EPG solo está disponible para transmisiones en vivo de la API de Xtream.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>No hay entradas de la guía de TV en caché para este canal. Actualice la guía de TV desde Administrar listas de reproducción para renovar la caché.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sin título)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programa (en caché)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programas (en caché)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 programa (del servidor)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>{n} programas (del servidor)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guía de TV - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>En reproducción</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>No se pudo actualizar la guía de TV de la cuenta «%1».

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>No se pudo actualizar la guía de TV de la lista de reproducción «%1».

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Ayuda de Quarvo Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Guía completa de todas las funciones</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeros pasos</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Agregar listas de reproducción</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Abre el administrador de listas de reproducción, donde puede agregar listas de reproducción M3U (URL o archivo local) y cuentas de la API de Xtream.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista de reproducción M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Introduzca una URL o busque un archivo .m3u/.m3u8 local. Asígnele un nombre descriptivo.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>API de Xtream</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Introduzca la URL del servidor, el nombre de usuario y la contraseña. El reproductor detectará automáticamente las categorías de TV en vivo, películas y series.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Arrastrar y soltar</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Suelte archivos .m3u o URL directamente en la ventana para cargarlos al instante.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Reproducción rápida</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmisión</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Reproduzca cualquier URL o archivo multimedia local de inmediato, sin guardarlo en su biblioteca de listas de reproducción.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Vuelva a abrir rápidamente las listas de reproducción y cuentas de la API de Xtream cargadas recientemente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegación</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Haga clic en una categoría para ver sus canales o transmisiones.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Escriba en el cuadro de búsqueda para filtrar. En las listas de reproducción normales, puede buscar en todo, solo en categorías o solo en canales.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Haga clic en el botón Ordenar para ordenar por Orden de la lista de reproducción, A-Z, Z-A u orden natural (ordena correctamente los números).</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Haga clic en el botón Atrás o presione Backspace para volver a la vista anterior.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navegación en la API de Xtream</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Vista raíz</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Muestra TV en vivo, Películas y Series, además de las categorías que haya marcado como favoritas.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV en vivo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Explore las categorías y luego los canales. Los datos de EPG muestran los programas actuales y siguientes cuando están disponibles.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Explore por categoría, haga clic en una película para ver sus detalles (póster, descripción, reparto) y luego en Ver.</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Explore por categoría y seleccione una serie para ver sus temporadas y luego sus episodios.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controles de reproducción</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menú Reproducción / Atajos de teclado</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (punto)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (coma)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Saltar -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Saltar -10 / +10 minutos</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Control de velocidad</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>El submenú Velocidad del menú Reproducción ofrece las velocidades 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x y 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra de herramientas flotante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Pase el puntero cerca de la parte inferior del video para mostrar los controles de reproducción.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Incluye: reproducir/pausar, detener, activar/desactivar grabación, silenciar, control deslizante de volumen, pantalla completa, captura de pantalla, pista de audio, pista de subtítulos y canal anterior/siguiente.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configuración de video</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menú Video</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Seleccione la pista de video si hay varias disponibles.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Captura el fotograma actual (se guarda en la carpeta de capturas de pantalla).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtros de video</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Elimina los artefactos de entrelazado (activado de forma predeterminada para IPTV).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Posprocesamiento</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Mejora general de la calidad de video.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Reducir bloques</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Reduce los artefactos de bloques causados por la compresión.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Reducir halos</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Reduce los halos alrededor de los bordes.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Reducir bandas (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Suaviza las bandas de color en los degradados.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Agregar ruido</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Agrega un efecto de grano de película.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Agregar bordes negros</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Agrega un relleno alrededor del video.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escalado por software</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Fuerza el escalado por software.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automáticamente</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Detección automática de fase para contenido con telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configuración de audio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menú Audio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Seleccione la pista de audio (atajo: # o Shift+3 para alternar).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Subir/bajar volumen</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Seleccione el dispositivo de salida de audio entre las opciones disponibles.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtros de audio</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extraestéreo</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Mejora la separación estéreo.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Intenta eliminar las voces de la música.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimización para auriculares</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Mezcla cruzada para escuchar mejor con auriculares.</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalización de volumen</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Nivela el volumen del audio automáticamente.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Presione J para recorrer los subtítulos disponibles y Shift+J para recorrerlos hacia atrás.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Funciones de la biblioteca</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Agregar a favoritos</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Haga clic con el botón derecho en cualquier canal o transmisión y seleccione Agregar a favoritos.</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Ver favoritos</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>El menú Ver muestra todos los elementos marcados como favoritos.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorías favoritas</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Marque categorías completas como favoritas en el modo API de Xtream; aparecerán en la vista raíz para un acceso rápido.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>En las páginas de detalles de películas y series de la API de Xtream, haga clic en Ver más tarde para guardarlas para después.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>En el menú Ver, Ver más tarde muestra las películas y series guardadas.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Muestra los canales reproducidos recientemente para volver a verlos rápidamente.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Al volver a abrirlo, se le preguntará si desea reanudar desde donde lo dejó.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menú Grabación</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Grabar transmisiones automáticamente</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Si se activa, la grabación se inicia automáticamente al comenzar la reproducción.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Detiene manualmente la grabación en curso.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Abre la carpeta de grabaciones en el administrador de archivos.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Abre la carpeta de capturas de pantalla.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modos de grabación</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Grabación de baja latencia</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Búfer mínimo e inicio inmediato de la grabación. Ideal para conexiones estables.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Grabación con búfer</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Caché adicional para una grabación más fluida en conexiones inestables.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opciones de vista</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>En el menú Ver, Información de la transmisión muestra los detalles técnicos de la transmisión actual.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>En el menú Ver, Guía de TV abre la EPG del canal en vivo actual (si está disponible).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modo claro/oscuro</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Cambie entre el tema claro y el oscuro.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configure en detalle los ajustes del reproductor.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opciones y configuración</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Acción al iniciar</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Elija qué sucede al iniciar el reproductor.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Cargue la configuración desde un archivo de copia de seguridad.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Guarde toda la configuración en un archivo como copia de seguridad o para transferirla.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Control parental</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Proteger categorías</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Haga clic con el botón derecho en una categoría y seleccione Agregar protección parental.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acceso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>Las categorías protegidas muestran un icono de candado y requieren introducir el PIN para verlas.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Quitar protección</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Haga clic con el botón derecho y seleccione Quitar protección parental.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Referencia de atajos de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Acción</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atajo</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← o ↓/→ o B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Alternar pistas de audio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Alternar subtítulos</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Nuevo reproductor</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Consejos y trucos</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Acceso rápido a categorías</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marque como favoritas las categorías de la API de Xtream que más usa para mostrarlas en la vista raíz.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Orden natural</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Use el orden A - Z natural para ordenar correctamente los canales numerados.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menú contextual</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Haga clic con el botón derecho en el video para acceder rápidamente a todas las opciones de menú.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Actualizaciones de la EPG</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Para ver los atajos de teclado, consulte el menú Ayuda.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atajos de la aplicación</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Abrir listas de reproducción</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Volver a las categorías</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Atajos de reproducción</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navegación por canales</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atajos de salto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Saltar -/+ 10 segundos</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Saltar -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Saltar -/+ 10 minutos</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Atajos de volumen</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Bajar / subir volumen</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Subir / bajar volumen</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Atajos de video</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Alternar relación de aspecto</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostrar estadísticas (activar/desactivar)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Rueda del mouse</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>Se activa con F o F11; ESC sale de pantalla completa. También desde los menús Video y Ver, o con doble clic en el vídeo.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>Active o desactive el silencio desde la barra de herramientas o el menú contextual.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>Ajuste el volumen (atajos: 0 / 9, o la rueda del ratón sobre el vídeo).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Las películas y episodios de series de las cuentas de la API Xtream recuerdan su posición; las emisiones de listas M3U empiezan desde el principio.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>F o F11 para entrar o salir de pantalla completa; ESC sale.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>Preferencias (menú Ver)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>El botón «Limpieza...» borra los datos en caché, como logotipos de canales, caché de EPG, historial, favoritos y más.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>Configuración (menú Archivo, Configuración)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>Salir de pantalla completa o de imagen en imagen</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>Los datos EPG se actualizan según la programación fijada en Preferencias; «Actualizar guía de TV» en el gestor de listas o «Actualizar EPG» en la guía de TV global los actualiza al momento.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Activar o desactivar imagen en imagen</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Activar o desactivar la vista múltiple</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>Haga clic derecho en el vídeo y luego en Subtítulos y Pista: seleccione una pista de subtítulos o desactive los subtítulos.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Seleccione una pista de subtítulos o desactive los subtítulos.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>Acerca de %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Un Tavrin completo para ver TV en vivo por streaming.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s es un reproductor multimedia. No proporciona, aloja ni incluye ningún canal ni contenido.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texto completo:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s se ha creado con el siguiente software de código abierto. Cada componente se usa bajo su propia licencia, y los textos completos de las licencias se incluyen con la aplicación.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>La biblioteca estándar de C++ y las bibliotecas de soporte de tiempo de ejecución del compilador se usan bajo sus propias licencias de código abierto, que se indican en https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>No se encontró el texto de la licencia.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentarios</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>No se pudo abrir el navegador. La dirección se copió al portapapeles:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Abrir el manual de esta opción</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>Todo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canales</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Buscar canales...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Buscar películas...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Buscar series...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar transmisiones...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV EN VIVO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>PELÍCULAS</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SERIES</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Agregado a favoritos:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Aún no hay favoritos)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Introducir PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Introducir PIN actual</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Establezca primero un PIN</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>No hay ningún PIN parental establecido. ¿Desea establecer uno ahora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Introduzca el PIN para agregar la protección</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduzca el PIN para quitar la protección</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(no hay transmisiones recientes)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reproducción</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (última reproducción)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Aún no hay canales recientes)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordenar categorías</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>Falta el ID del elemento; no se puede agregar.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Agregado a Ver más tarde.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>No se encontró la entrada; no se quitó nada.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(No hay elementos en Ver más tarde)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Orden de la lista de reproducción</translation>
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
        <translation>A - Z natural</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Z - A natural</translation>
    </message>
    <message>
        <source>Enter PIN to access this category</source>
        <translation>Introduzca el PIN para acceder a esta categoría</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>Restablecer el PIN parental</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>El PIN parental no se puede leer del almacén de credenciales del sistema, así que no se puede comprobar.

Al restablecerlo se quita la protección de todas las categorías. ¿Restablecer el PIN ahora?</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>No se puede leer el PIN guardado: el almacén de credenciales del sistema que lo guarda no está disponible. Las categorías protegidas siguen bloqueadas hasta que vuelva.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>Se requiere el PIN parental</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Introduzca el PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorrecto</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>No se puede leer el PIN guardado: el almacén de credenciales del sistema ya no lo contiene. Las categorías protegidas siguen bloqueadas. Se puede establecer un PIN nuevo en Preferencias &gt; Seguridad, lo que quita la protección de todas las categorías.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Establecer PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Introduzca el nuevo PIN (4 dígitos):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirmar PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>El PIN debe tener exactamente 4 dígitos</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Los PIN no coinciden</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>No se pudo proteger el PIN; no se guardó nada. Inténtelo de nuevo.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista de reproducción:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL de M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistManagerDialog</name>
    <message>
        <source>Xtream API</source>
        <translation>API de Xtream</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>El nombre de usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe una cuenta llamada &quot;%1&quot;. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Sin selección</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Seleccione una cuenta para editar.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>No encontrado</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se encontró la cuenta.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Seleccione una cuenta para eliminar.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar eliminación</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>¿Eliminar la cuenta &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Seleccione una cuenta para actualizar.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Seleccione una cuenta para ver su información.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Información de la API de Xtream</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>No se pudo obtener la información:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Estado:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensaje:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Autenticación:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Vencimiento:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Creación:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Conexiones activas:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Conexiones máximas:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Prueba:</translation>
    </message>
    <message>
        <source>Allowed Formats:</source>
        <translation>Formatos permitidos:</translation>
    </message>
    <message>
        <source>URL:</source>
        <translation>URL:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Puerto HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Puerto RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Hora del servidor:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Información de la cuenta de la API de Xtream</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Administrar listas de reproducción</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listas de reproducción guardadas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista de reproducción</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Volver a descargar esta lista de reproducción sin usar la caché</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Actualizar guía de TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Cuentas de la API de Xtream:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Actualizando la guía de TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Última actualización de la guía de TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista de reproducción:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Sin caché</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guía de TV no actualizada</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Seleccione una lista de reproducción para editar.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada no válida</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>El nombre y la URL no pueden estar vacíos.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reproducción</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe una lista de reproducción llamada &quot;%1&quot;. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Seleccione una lista de reproducción para actualizar.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Esta lista de reproducción es un archivo local, por lo que no hay nada que descargar.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>No se pudo leer el archivo de la lista de reproducción:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Seleccione una lista de reproducción para eliminar.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>¿Eliminar la lista de reproducción &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista de reproducción eliminada</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>La lista de reproducción se eliminó y ya no está cargada en el reproductor.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Cuenta de la API de Xtream</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar contraseña</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (con puerto):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Dejar vacío para detectar automáticamente</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar contraseña</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmisión</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historial</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vacío)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuración</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuración</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Pantalla completa (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagen en imagen (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Vista múltiple (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Ver listas de reproducción</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Ver favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Ver «Ver más tarde»</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo oscuro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Grabar transmisiones automáticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Grabación de baja latencia</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Grabación con búfer</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Ver ayuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atajos de teclado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>No hay transmisiones recientes</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtros de audio: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtros: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Error en el filtro de audio: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Error en el filtro: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproducir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avanzar un fotograma</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Retroceder un fotograma</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidad normal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelazar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extraestéreo</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Subir volumen</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Bajar volumen</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de salida</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(sin reproductor)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(sin dispositivos)</translation>
    </message>
    <message>
        <source>-10 seconds</source>
        <translation>-10 segundos</translation>
    </message>
    <message>
        <source>+10 seconds</source>
        <translation>+10 segundos</translation>
    </message>
    <message>
        <source>-1 minute</source>
        <translation>-1 minuto</translation>
    </message>
    <message>
        <source>+1 minute</source>
        <translation>+1 minuto</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minutos</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutos</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Posprocesamiento</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Reducir bloques</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Reducir halos</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Reducir bandas (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Agregar ruido</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Agregar bordes negros</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escalado por software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automáticamente</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaoke</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Optimización para auriculares</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalización de volumen</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Seleccionar canal</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Seleccione un canal</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoría:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Escriba para filtrar canales...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Lista de reproducción actual</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Actual: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reproducción: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>API de Xtream: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Seleccione un origen para cargar los canales...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>No hay listas de reproducción ni cuentas configuradas.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Cargando canales...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>No se encontró la lista de reproducción.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>La lista de reproducción no tiene URL de origen.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Cargando lista de reproducción:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se encontró la cuenta.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenciales de la cuenta no válidas.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Cargando categorías:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Seleccione una categoría --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorías. Seleccione una para ver los canales.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Buscar en la categoría...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Cargando canales:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sin categoría</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 categoría. Selecciónela para ver los canales.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n categoría. Selecciónela para ver los canales.</numerusform>
            <numerusform>%n categorías. Seleccione una para ver los canales.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 channel</source>
        <translation>1 canal</translation>
    </message>
    <message numerus="yes">
        <source>%n channels</source>
        <translation>
            <numerusform>%n canal</numerusform>
            <numerusform>%n canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>Vista múltiple</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>La vista múltiple está abierta. ¿Qué desea hacer?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Cambiar diseño</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Salir de la vista múltiple</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Transmisión {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Cambiar transmisión...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Quitar transmisión</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Establecer como activa (audio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurar cuadrícula</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maximizar celda</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>No hay orígenes</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>No hay listas de reproducción ni cuentas de la API de Xtream configuradas.
Agregue primero una lista de reproducción o una cuenta de la API de Xtream.</translation>
    </message>
    <message>
        <source>1+1 Horizontal</source>
        <translation>1+1 horizontal</translation>
    </message>
    <message>
        <source>1+1 Vertical</source>
        <translation>1+1 vertical</translation>
    </message>
    <message>
        <source>2x2 Grid</source>
        <translation>Cuadrícula 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 izquierda</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 arriba</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Cuadrícula 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Cuadrícula 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Cuadrícula 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Cambiar diseño de la vista múltiple</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Seleccionar diseño de la vista múltiple</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar última vista múltiple</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>o seleccione un nuevo diseño</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Celda {num}

Haga clic con el botón derecho para agregar una transmisión</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Celda {num}

Error al cargar
Haga clic con el botón derecho para reintentar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Celda {num}

Transmisión no disponible
Haga clic con el botón derecho para cambiarla</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagen en imagen</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>Imagen en imagen no está disponible en el modo de vista múltiple.
Salga de la vista múltiple para usar imagen en imagen.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>Reconectando... (intento %1 de %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>Seleccione una carpeta</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmisión</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmisión</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL de la transmisión:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Archivo local:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Seleccionar archivo multimedia</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Archivos multimedia (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Introduzca una URL de transmisión.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Elija un archivo local.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Error del canal</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>¿Reanudar desde {position}? (Total: {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Reanudar reproducción</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Reproductor</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Grabación</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>No se pudo crear la carpeta de grabaciones:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>La grabación no está disponible en el modo de vista múltiple.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Salga de la vista múltiple para grabar.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>No se pudo grabar nada: la transmisión ya no envía datos.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>Inicie la grabación mientras el canal se reproduce en vivo.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>No se pudo grabar nada: el reproductor ya ha cargado el vídeo completo.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>Una película o un episodio solo se puede grabar mientras aún se está cargando.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>No se pudo iniciar el reproductor de video: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>No se pudo iniciar la grabación: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>Actualizado hace un momento</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Actualizado hace 1 minuto</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Actualizado hace 1 hora</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>No se encontró la lista de reproducción en el servidor</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>El servidor rechazó estas credenciales</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>El servidor no respondió</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>No se pudo conectar con el servidor</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>El servidor no devolvió ninguna lista de reproducción</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>No se pudo actualizar</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Abrir el administrador de listas de reproducción</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Detener la actualización</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recargar lista de reproducción</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Introduzca un nombre para la lista de reproducción.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Elija un archivo de lista de reproducción.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Introduzca una URL de M3U.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Actualizado hace {n} minutos</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Actualizado hace {n} horas</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Actualizado hace {n} días</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>La conexión se interrumpió durante la descarga</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>Faltan los certificados CA del sistema</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>Falta el archivo de la lista de reproducción</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>El certificado del servidor ha caducado</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>El certificado del servidor no es de confianza</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>Actualización detenida</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Agregar lista de reproducción</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nombre de la lista de reproducción:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL de M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importar desde archivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Archivo:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL de la guía de TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automáticamente la URL de la guía de TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Desfase de la guía de TV:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Seleccionar archivo de lista de reproducción</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Archivos M3U (*.m3u *.m3u8);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reproducción</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Ya existe una lista de reproducción llamada &quot;%1&quot;. ¿Desea reemplazarla?</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Cargando lista de reproducción...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>No se pudo leer el archivo de la lista de reproducción:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>No se pudo descargar la lista de reproducción:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar transmisiones...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>No se puede usar el proxy &quot;%1&quot; elegido para este origen: ya no está guardado o no tiene host. En su lugar, el origen se conecta mediante la configuración global de proxy. Vuelva a elegir su proxy en el administrador de listas de reproducción.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Al iniciar</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>Cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>Cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>Cada 24 horas</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Solo manualmente</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importación de lista de reproducción</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>No se encontró el archivo:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>No se pudo importar el archivo de lista de reproducción:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>macOS solo permite que Quarvo Player abra un archivo de una sesión anterior después de que usted lo vuelva a elegir. Arrastre el archivo a la ventana o ábralo de nuevo desde el menú Archivo.</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>El idioma se cambió a {lang}.

Es necesario reiniciar la aplicación para que el cambio surta efecto.

¿Reiniciar ahora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Es necesario reiniciar</translation>
    </message>
    <message>
        <source>Custom User-Agent</source>
        <translation>User-Agent personalizado</translation>
    </message>
    <message>
        <source>Use proxy</source>
        <translation>Usar proxy</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleccionar proxy guardado...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Seguridad</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Acción al iniciar</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>No hacer nada</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Cargar la última lista de reproducción</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Reproducir la última transmisión</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurar la última vista múltiple</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Es necesario reiniciar)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Mantenimiento</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpieza...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Eliminar archivos y datos de caché no utilizados</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpieza</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>Los cambios en Preferencias no se han guardado y se perderán al abrir Limpieza. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent predeterminado:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Desfase predeterminado de la guía de TV:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Con qué frecuencia se vuelve a descargar una lista de reproducción en caché. Entre actualizaciones, se abre al instante desde la caché.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Recarga de la guía de TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Recarga de listas de reproducción:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>Velocidad a la que pueden descargarse en segundo plano las listas de reproducción y las guías de TV mientras usted ve algo. No afecta a la calidad de imagen de la transmisión y nunca se aplica cuando usted pulsa Recargar.</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocidad de descarga en segundo plano:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Solo se aplica mientras se reproduce un canal, para que una descarga en segundo plano no provoque cortes. Un valor más bajo es más suave; Sin límite es lo más rápido.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Orden de la lista de reproducción</translation>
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
        <translation>A - Z natural</translation>
    </message>
    <message>
        <source>Natural Z - A</source>
        <translation>Z - A natural</translation>
    </message>
    <message>
        <source>Category Default Sort:</source>
        <translation>Orden predeterminado de categorías:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Orden predeterminado de canales:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Activar el filtro de desentrelazado de forma predeterminada</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Si está activado, el desentrelazado se aplica automáticamente al iniciar la reproducción</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostrar indicador de grabación</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostrar un indicador parpadeante mientras la grabación está activa</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>El PIN parental está establecido</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>El PIN parental no está establecido</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Cambiar PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Establecer PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Borrar PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorías protegidas:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Quitar la protección de las seleccionadas</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Introduzca el PIN actual para borrarlo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN borrado</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>Se han eliminado el PIN parental y todas las protecciones de categorías.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Introduzca el PIN para quitar la protección</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Activar el proxy HTTP para todas las conexiones</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>p. ej., 127.0.0.1, proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>p. ej., 8080, 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Puerto:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nombre de usuario:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Contraseña:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxies guardados:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Seleccionar proxy guardado...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxies guardados</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>Se requiere un host para guardar un proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Puerto no válido.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Guardar proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nombre del proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>¿Sobrescribir?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Ya existe un proxy llamado &quot;%1&quot;. ¿Desea sobrescribirlo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Seleccione un proxy guardado para eliminarlo.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Eliminar proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>¿Eliminar el proxy guardado &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Probando...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Puerto no válido</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Se requiere un host</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Error: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>Se agotó el tiempo de espera de la conexión</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexión rechazada</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Error:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>El PIN parental está establecido, pero no se puede leer del almacén de credenciales del sistema</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Restablecer PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>No se encontró el host</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>No se pudo establecer la conexión</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>El proxy no reenvió la solicitud</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>Falló la conexión segura</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>La conexión terminó antes de tiempo</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>No se pudo leer la respuesta</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiadas redirecciones</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>Dirección de proxy no válida</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>La solicitud falló</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>Quitar categoría de favoritos</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Agregar categoría a favoritos</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Quitar protección parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Agregar protección parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Quitar de Ver más tarde</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Agregar a favoritos</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guía de TV</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>Transmisiones favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (protegida)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL de la transmisión</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copiar título de la transmisión</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>No se pudo copiar al portapapeles.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL de la transmisión copiada</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Título de la transmisión copiado</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoría: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Se muestran las primeras {shown} de {total} coincidencias. Escriba más para acotar la búsqueda.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>Falta el ID del elemento; se quitará la entrada.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos los canales</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>No hay ninguna transmisión activa</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Seleccione una celda con una transmisión activa.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Información de la transmisión</translation>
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
        <translation>General</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Tasa de bits media</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato de píxel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canales de audio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canales</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Todas las pistas de audio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado al portapapeles</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>Caché: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Caché: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>En vivo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Reproducir / Reanudar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagen en imagen (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Vista múltiple (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir carpeta de grabaciones</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Seleccionar pista de audio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Seleccionar pista de subtítulos</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Información de la transmisión</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Silenciar / Activar sonido</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir carpeta de capturas de pantalla</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Canal siguiente</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>Más controles</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>No se pudieron cargar los canales de la lista de reproducción.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>No se encontraron canales con datos de EPG.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>No hay programas para este día.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>No hay canales en la EPG.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Sin título</translation>
    </message>
    <message>
        <source>Channel: {name}</source>
        <translation>Canal: {name}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Time: {start} - {end}</source>
        <translation>Horario: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Detalles del programa</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Cargando la guía de TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guía de TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origen:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Actualizar EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Volver a descargar y actualizar los datos de EPG de este origen</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Título del programa...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Día anterior</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Día siguiente &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Seleccione un programa para ver los detalles</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reproducción: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>API de Xtream: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>No hay listas de reproducción disponibles.

Agregue primero una lista de reproducción o una cuenta de la API de Xtream
y luego vuelva a abrir la guía de TV.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Cargando datos de EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Espere mientras se actualiza la EPG...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Descargando datos de EPG...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>No hay datos de EPG disponibles.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>Se agotó el tiempo de espera de la actualización de la EPG.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>Es posible que el origen de la EPG no esté disponible.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>Se agotó el tiempo de espera de la actualización de la EPG.
Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta lista de reproducción.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>No hay ninguna URL de guía de TV configurada para esta cuenta.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>No se encontró la lista de reproducción.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>No se encontró la cuenta.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>No se pudo descargar la guía de TV:</translation>
    </message>
</context>
<context>
    <name>xtream::Xtream</name>
    <message>
        <source>Xtream API</source>
        <translation>API de Xtream</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>El nombre, el nombre de usuario, la contraseña y el servidor son obligatorios.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>No se pudieron cargar los detalles:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>Falta el ID de la película.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>No se pudo cargar la información de la película:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Cargando detalles de la película...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Película</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Género:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Estreno:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Calificación:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Agregado:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensión:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Reparto:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Director:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Detalles de la película</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>Falta el ID de la serie.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>No se pudo cargar la información de la serie:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Cargando detalles de la serie...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Detalles de la serie</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Temporada {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episodio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episodio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Fecha de emisión:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Detalles del episodio</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL de la transmisión</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Buscar transmisiones...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Elija primero una categoría para buscar.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Transmisiones favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmisiones recientes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Ver más tarde</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorías favoritas</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Cargando categorías de {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>No se pudieron cargar las categorías:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Buscar categorías...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>No hay elementos en esta categoría.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (protegida)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Cargando {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>No se pudieron cargar los elementos:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>no indicado</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>El servidor rechazó el inicio de sesión o la cuenta no está activa (estado: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>no hay suficiente espacio libre en la carpeta temporal %1: %2 MiB libres</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>La contraseña de la cuenta &quot;%1&quot; no está disponible. Introdúzcala para abrir la cuenta:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>La respuesta del servidor supera %1 MiB: </translation>
    </message>
</context>
</TS>
