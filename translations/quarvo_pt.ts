<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>Installation Problem</source>
        <translation>Problema de instalação</translation>
    </message>
    <message>
        <source>Quarvo Player cannot start because its video component (libmpv) could not be loaded.</source>
        <translation>O Quarvo Player não pode ser iniciado porque não foi possível carregar seu componente de vídeo (libmpv).</translation>
    </message>
    <message>
        <source>Please reinstall Quarvo Player.</source>
        <translation>Reinstale o Quarvo Player.</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar transmissões...</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmissão</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo player</translation>
    </message>
    <message>
        <source>Open another independent player window</source>
        <translation>Abrir outra janela de player independente</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Tela cheia (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagem em imagem (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Visualização múltipla (M)</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar última visualização múltipla</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Exibir listas de reprodução</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Exibir favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Exibir &quot;Assistir mais tarde&quot;</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmissões recentes</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informações da transmissão</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guia de TV</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guia de TV global</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Show Recording Indicator</source>
        <translation>Mostrar indicador de gravação</translation>
    </message>
    <message>
        <source>Show Floating Player Toolbar</source>
        <translation>Mostrar barra de ferramentas flutuante do player</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Gravar transmissões automaticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Gravação de baixa latência</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gravação com buffer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Exibir ajuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>View Series</source>
        <translation>Ver série</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Sort</source>
        <translation>Ordenar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recarregar lista de reprodução</translation>
    </message>
    <message>
        <source>JSON Files (*.json);;All Files (*)</source>
        <translation>Arquivos JSON (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Export Failed</source>
        <translation>Falha na exportação</translation>
    </message>
    <message>
        <source>Could not export configuration:</source>
        <translation>Não foi possível exportar a configuração:</translation>
    </message>
    <message>
        <source>Configuration exported to:</source>
        <translation>Configuração exportada para:</translation>
    </message>
    <message>
        <source>Import Failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Could not import configuration:</source>
        <translation>Não foi possível importar a configuração:</translation>
    </message>
    <message>
        <source>Config file must contain a JSON object.</source>
        <translation>O arquivo de configuração deve conter um objeto JSON.</translation>
    </message>
    <message>
        <source>Configuration imported successfully.</source>
        <translation>Configuração importada com sucesso.</translation>
    </message>
    <message>
        <source>Config Save Failed</source>
        <translation>Falha ao salvar a configuração</translation>
    </message>
    <message>
        <source>Could not save settings to:</source>
        <translation>Não foi possível salvar as configurações em:</translation>
    </message>
    <message>
        <source>Reason:</source>
        <translation>Motivo:</translation>
    </message>
    <message>
        <source>Favorites/recents may not persist until this is fixed.</source>
        <translation>Os favoritos e os recentes podem não ser mantidos até que isso seja corrigido.</translation>
    </message>
    <message>
        <source>Passwords Kept for This Session Only</source>
        <translation>Senhas mantidas apenas nesta sessão</translation>
    </message>
    <message>
        <source>The system&apos;s credential store could not be used:</source>
        <translation>Não foi possível usar o armazenamento de credenciais do sistema:</translation>
    </message>
    <message>
        <source>Account and proxy passwords stay available until the player closes, but they are not saved. They are never written to the settings file in clear text. The parental PIN is kept in the settings file in a one-way form only; a PIN that the credential store kept cannot be read until the store is back, and protected categories stay locked meanwhile.</source>
        <translation>As senhas de contas e de proxy permanecem disponíveis até o player ser fechado, mas não são salvas. Elas nunca são gravadas em texto simples no arquivo de configurações. O PIN parental é guardado no arquivo de configurações apenas de forma irreversível; um PIN guardado pelo armazenamento de credenciais não pode ser lido até que o armazenamento volte, e as categorias protegidas permanecem bloqueadas enquanto isso.</translation>
    </message>
    <message>
        <source>It is a link to %1, which does not exist.</source>
        <translation>É um link para %1, que não existe.</translation>
    </message>
    <message>
        <source>It does not hold a settings object.</source>
        <translation>Ele não contém um objeto de configurações.</translation>
    </message>
    <message>
        <source>The settings file could not be read:</source>
        <translation>Não foi possível ler o arquivo de configurações:</translation>
    </message>
    <message>
        <source>The damaged file was kept as:</source>
        <translation>O arquivo danificado foi mantido como:</translation>
    </message>
    <message>
        <source>The damaged file could not be copied aside, so it stays in place and is not overwritten until a copy can be made:</source>
        <translation>Não foi possível fazer uma cópia à parte do arquivo danificado; por isso, ele permanece no lugar e não será substituído até que seja possível fazer uma cópia:</translation>
    </message>
    <message>
        <source>The file stays in place and is not overwritten.</source>
        <translation>O arquivo permanece no lugar e não é substituído.</translation>
    </message>
    <message>
        <source>The player started with the settings it could recover and default values for the rest.</source>
        <translation>O player foi iniciado com as configurações que pôde recuperar e com valores padrão para o restante.</translation>
    </message>
    <message>
        <source>Settings Could Not Be Read</source>
        <translation>Não foi possível ler as configurações</translation>
    </message>
    <message>
        <source>Could not open a new player window:</source>
        <translation>Não foi possível abrir uma nova janela do player:</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Playlist Not Found</source>
        <translation>Lista de reprodução não encontrada</translation>
    </message>
    <message>
        <source>The last loaded playlist has been removed. Please select a new playlist from Manage Playlists.</source>
        <translation>A última lista de reprodução carregada foi removida. Selecione uma nova lista de reprodução em Gerenciar listas de reprodução.</translation>
    </message>
    <message>
        <source>No active stream in selected cell.</source>
        <translation>Nenhuma transmissão ativa na célula selecionada.</translation>
    </message>
    <message>
        <source>No active stream.</source>
        <translation>Nenhuma transmissão ativa.</translation>
    </message>
    <message>
        <source>A new version is available: {v}. You are running {c}.</source>
        <translation>Uma nova versão está disponível: {v}. Você está usando a versão {c}.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>It is not a regular file (a device, a pipe or a folder).</source>
        <translation>Não é um arquivo comum (um dispositivo, um pipe ou uma pasta).</translation>
    </message>
    <message>
        <source>It is larger than %1 MiB, far more than any settings file holds.</source>
        <translation>É maior que %1 MiB, muito mais do que qualquer arquivo de configurações contém.</translation>
    </message>
</context>
<context>
    <name>PiPWindow</name>
    <message>
        <source>Close PiP (return to main window)</source>
        <translation>Fechar imagem em imagem (voltar à janela principal)</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagem em imagem</translation>
    </message>
</context>
<context>
    <name>cleanup::Cleanup</name>
    <message>
        <source>This will permanently delete your Quarvo screenshots and video recordings.</source>
        <translation>Isso excluirá permanentemente suas capturas de tela e gravações de vídeo do Quarvo.</translation>
    </message>
    <message>
        <source>This cannot be undone.</source>
        <translation>Esta ação não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Clear Icon Cache</source>
        <translation>Limpar cache de ícones</translation>
    </message>
    <message>
        <source>This will delete all cached channel logos. Continue?</source>
        <translation>Todos os logotipos de canais em cache serão excluídos. Deseja continuar?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Icon cache cleared successfully.</source>
        <translation>Cache de ícones limpo com sucesso.</translation>
    </message>
    <message>
        <source>Playlist History</source>
        <translation>Histórico de listas de reprodução</translation>
    </message>
    <message>
        <source>Recent Channels</source>
        <translation>Canais recentes</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorias favoritas</translation>
    </message>
    <message>
        <source>Resume Positions</source>
        <translation>Posições de retomada</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>View storage per section and clear selectively.</source>
        <translation>Veja o espaço ocupado por seção e limpe de forma seletiva.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Channel Logo Cache</source>
        <translation>Cache de logotipos de canais</translation>
    </message>
    <message>
        <source>TV Guide Cache</source>
        <translation>Cache do guia de TV</translation>
    </message>
    <message>
        <source>Playlist Cache</source>
        <translation>Cache de listas de reprodução</translation>
    </message>
    <message>
        <source>Recordings</source>
        <translation>Gravações</translation>
    </message>
    <message>
        <source>Screenshots</source>
        <translation>Capturas de tela</translation>
    </message>
    <message>
        <source>Clean Up All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Are you sure you want to clean up all listed items?</source>
        <translation>Tem certeza de que deseja limpar todos os itens listados?</translation>
    </message>
    <message>
        <source>This will delete your Quarvo screenshots and video recordings.</source>
        <translation>Isso excluirá suas capturas de tela e gravações de vídeo do Quarvo.</translation>
    </message>
    <message>
        <source>This will not delete your saved playlists.</source>
        <translation>Isso não excluirá suas listas de reprodução salvas.</translation>
    </message>
</context>
<context>
    <name>controls::Controls</name>
    <message>
        <source>Screenshot failed</source>
        <translation>Falha na captura de tela</translation>
    </message>
    <message>
        <source>Screenshot saved to %s</source>
        <translation>Captura de tela salva em %s</translation>
    </message>
    <message>
        <source>Deinterlace On</source>
        <translation>Desentrelaçamento ativado</translation>
    </message>
    <message>
        <source>Deinterlace Off</source>
        <translation>Desentrelaçamento desativado</translation>
    </message>
    <message>
        <source>Extrastereo On</source>
        <translation>Extraestéreo ativado</translation>
    </message>
    <message>
        <source>Extrastereo Off</source>
        <translation>Extraestéreo desativado</translation>
    </message>
    <message>
        <source>Disable Subtitles</source>
        <translation>Desativar legendas</translation>
    </message>
    <message>
        <source>No video tracks</source>
        <translation>Nenhuma faixa de vídeo</translation>
    </message>
    <message>
        <source>No audio tracks</source>
        <translation>Nenhuma faixa de áudio</translation>
    </message>
    <message>
        <source>No subtitle tracks</source>
        <translation>Nenhuma faixa de legenda</translation>
    </message>
    <message>
        <source>No subtitle tracks available</source>
        <translation>Nenhuma faixa de legenda disponível</translation>
    </message>
    <message>
        <source>No audio tracks available</source>
        <translation>Nenhuma faixa de áudio disponível</translation>
    </message>
    <message>
        <source>Audio: None</source>
        <translation>Áudio: nenhum</translation>
    </message>
    <message>
        <source>Video: None</source>
        <translation>Vídeo: nenhum</translation>
    </message>
    <message>
        <source>Video track {n}</source>
        <translation>Faixa de vídeo {n}</translation>
    </message>
    <message>
        <source>Audio track {n}</source>
        <translation>Faixa de áudio {n}</translation>
    </message>
    <message>
        <source>Video: %s</source>
        <translation>Vídeo: %s</translation>
    </message>
    <message>
        <source>Audio: %s</source>
        <translation>Áudio: %s</translation>
    </message>
    <message>
        <source>Subtitles: None</source>
        <translation>Legendas: nenhuma</translation>
    </message>
    <message>
        <source>Subtitles: %s</source>
        <translation>Legendas: %s</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Volume: %d%%</source>
        <translation>Volume: %d%%</translation>
    </message>
</context>
<context>
    <name>epg::Guide</name>
    <message>
        <source>TV Guide</source>
        <translation>Guia de TV</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reprodução não encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Nenhuma URL de guia de TV configurada para esta lista de reprodução.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Nenhuma URL de guia de TV configurada para esta conta.</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>EPG is only available for live Xtream API streams.</source>
        <translation>O EPG só está disponível para transmissões ao vivo da API Xtream.</translation>
    </message>
    <message>
        <source>No cached TV guide entries for this channel. Update the TV guide from Manage Playlists to refresh the cache.</source>
        <translation>Não há entradas do guia de TV em cache para este canal. Atualize o guia de TV em Gerenciar listas de reprodução para renovar o cache.</translation>
    </message>
    <message>
        <source>(No title)</source>
        <translation>(Sem título)</translation>
    </message>
    <message>
        <source>1 programme (cached)</source>
        <translation>1 programa (em cache)</translation>
    </message>
    <message>
        <source>{n} programmes (cached)</source>
        <translation>{n} programas (em cache)</translation>
    </message>
    <message>
        <source>1 programme (from the server)</source>
        <translation>1 programa (do servidor)</translation>
    </message>
    <message>
        <source>{n} programmes (from the server)</source>
        <translation>{n} programas (do servidor)</translation>
    </message>
    <message>
        <source>TV Guide - {channel}</source>
        <translation>Guia de TV - {channel}</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Canal</translation>
    </message>
    <message>
        <source>Now playing</source>
        <translation>Em reprodução</translation>
    </message>
    <message>
        <source>The TV guide of the account &quot;%1&quot; could not be updated.

%2</source>
        <translation>Não foi possível atualizar o guia de TV da conta &quot;%1&quot;.

%2</translation>
    </message>
    <message>
        <source>The TV guide of the playlist &quot;%1&quot; could not be updated.

%2</source>
        <translation>Não foi possível atualizar o guia de TV da lista de reprodução &quot;%1&quot;.

%2</translation>
    </message>
</context>
<context>
    <name>help</name>
    <message>
        <source>Quarvo Player Help</source>
        <translation>Ajuda do Quarvo Player</translation>
    </message>
    <message>
        <source>A comprehensive guide to all features</source>
        <translation>Um guia completo de todos os recursos</translation>
    </message>
    <message>
        <source>Getting Started</source>
        <translation>Primeiros passos</translation>
    </message>
    <message>
        <source>Adding Playlists</source>
        <translation>Adicionar listas de reprodução</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Opens the Playlist Manager where you can add M3U playlists (URL or local file) and Xtream API accounts.</source>
        <translation>Abre o gerenciador de listas de reprodução, onde você pode adicionar listas de reprodução M3U (URL ou arquivo local) e contas da API Xtream.</translation>
    </message>
    <message>
        <source>M3U Playlist</source>
        <translation>Lista de reprodução M3U</translation>
    </message>
    <message>
        <source>Enter a URL or browse for a local .m3u/.m3u8 file. Give it a friendly name.</source>
        <translation>Digite uma URL ou procure um arquivo .m3u/.m3u8 local. Dê a ele um nome fácil de identificar.</translation>
    </message>
    <message>
        <source>Xtream API</source>
        <translation>API Xtream</translation>
    </message>
    <message>
        <source>Enter the server URL, username, and password. The player will auto-detect Live TV, Movies, and Series categories.</source>
        <translation>Digite a URL do servidor, o nome de usuário e a senha. O player detectará automaticamente as categorias de TV ao vivo, filmes e séries.</translation>
    </message>
    <message>
        <source>Drag &amp; Drop</source>
        <translation>Arrastar e soltar</translation>
    </message>
    <message>
        <source>Drop .m3u files or URLs directly onto the window to load them instantly.</source>
        <translation>Solte arquivos .m3u ou URLs diretamente na janela para carregá-los na hora.</translation>
    </message>
    <message>
        <source>Quick Play</source>
        <translation>Reprodução rápida</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmissão</translation>
    </message>
    <message>
        <source>Play any URL or local media file immediately without saving to your playlist library.</source>
        <translation>Reproduza qualquer URL ou arquivo de mídia local imediatamente, sem salvá-lo na sua biblioteca de listas de reprodução.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Quickly reopen recently loaded playlists and Xtream API accounts.</source>
        <translation>Reabra rapidamente as listas de reprodução e contas da API Xtream carregadas recentemente.</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navegação</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barra lateral</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Click a category to see its channels/streams.</source>
        <translation>Clique em uma categoria para ver seus canais/transmissões.</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisa</translation>
    </message>
    <message>
        <source>Type in the search box to filter. For regular playlists, choose to search All, Categories only, or Channels only.</source>
        <translation>Digite na caixa de pesquisa para filtrar. Em listas de reprodução comuns, você pode pesquisar em tudo, somente em categorias ou somente em canais.</translation>
    </message>
    <message>
        <source>Sorting</source>
        <translation>Ordenação</translation>
    </message>
    <message>
        <source>Click the Sort button to order by Playlist Order, A-Z, Z-A, or Natural sorting (handles numbers properly).</source>
        <translation>Clique no botão Ordenar para ordenar por Ordem da lista de reprodução, A-Z, Z-A ou ordenação natural (trata os números corretamente).</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Click the Back button or press Backspace to return to the previous view.</source>
        <translation>Clique no botão Voltar ou pressione Backspace para retornar à visualização anterior.</translation>
    </message>
    <message>
        <source>Xtream API Navigation</source>
        <translation>Navegação na API Xtream</translation>
    </message>
    <message>
        <source>Root View</source>
        <translation>Visualização inicial</translation>
    </message>
    <message>
        <source>Shows Live TV, Movies, Series, plus any favorite categories you&apos;ve starred.</source>
        <translation>Mostra TV ao vivo, Filmes e Séries, além das categorias que você marcou como favoritas.</translation>
    </message>
    <message>
        <source>Live TV</source>
        <translation>TV ao vivo</translation>
    </message>
    <message>
        <source>Browse categories, then channels. EPG data shows current/next programs when available.</source>
        <translation>Navegue pelas categorias e depois pelos canais. Os dados de EPG mostram os programas atuais e os próximos quando disponíveis.</translation>
    </message>
    <message>
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message>
        <source>Browse by category, click a movie to see details (poster, description, cast), then Watch.</source>
        <translation>Navegue por categoria, clique em um filme para ver os detalhes (pôster, descrição, elenco) e depois em Assistir.</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message>
        <source>Browse by category, select a series to see seasons, then episodes.</source>
        <translation>Navegue por categoria e selecione uma série para ver as temporadas e depois os episódios.</translation>
    </message>
    <message>
        <source>Playback Controls</source>
        <translation>Controles de reprodução</translation>
    </message>
    <message>
        <source>Play Menu / Keyboard Shortcuts</source>
        <translation>Menu Reprodução / Atalhos de teclado</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Frame Step Forward</source>
        <translation>Avançar um quadro</translation>
    </message>
    <message>
        <source>. (period)</source>
        <translation>. (ponto)</translation>
    </message>
    <message>
        <source>Frame Step Backward</source>
        <translation>Voltar um quadro</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (vírgula)</translation>
    </message>
    <message>
        <source>Seek -1 / +1 minute</source>
        <translation>Pular -1 / +1 minuto</translation>
    </message>
    <message>
        <source>Seek -10 / +10 minutes</source>
        <translation>Pular -10 / +10 minutos</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Speed Control</source>
        <translation>Controle de velocidade</translation>
    </message>
    <message>
        <source>Play menu Speed submenu offers 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x, 1.75x speeds.</source>
        <translation>O submenu Velocidade do menu Reprodução oferece as velocidades 0.25x, 0.5x, 0.75x, 1x (normal), 1.25x, 1.5x e 1.75x.</translation>
    </message>
    <message>
        <source>Floating Toolbar</source>
        <translation>Barra de ferramentas flutuante</translation>
    </message>
    <message>
        <source>Hover near the bottom of the video to reveal playback controls.</source>
        <translation>Passe o mouse perto da parte inferior do vídeo para exibir os controles de reprodução.</translation>
    </message>
    <message>
        <source>Includes: Play/Pause, Stop, Record toggle, Mute, Volume slider, Fullscreen, Screenshot, Audio track, Subtitle track, Previous/Next channel.</source>
        <translation>Inclui: reproduzir/pausar, parar, ativar/desativar gravação, silenciar, controle deslizante de volume, tela cheia, captura de tela, faixa de áudio, faixa de legenda e canal anterior/próximo.</translation>
    </message>
    <message>
        <source>Video Settings</source>
        <translation>Configurações de vídeo</translation>
    </message>
    <message>
        <source>Video Menu</source>
        <translation>Menu Vídeo</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Select video track if multiple are available.</source>
        <translation>Selecione a faixa de vídeo se houver mais de uma disponível.</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Capture current frame (saved to Screenshots folder).</source>
        <translation>Captura o quadro atual (salvo na pasta de capturas de tela).</translation>
    </message>
    <message>
        <source>Video Filters</source>
        <translation>Filtros de vídeo</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Removes interlacing artifacts (enabled by default for IPTV).</source>
        <translation>Remove artefatos de entrelaçamento (ativado por padrão para IPTV).</translation>
    </message>
    <message>
        <source>Postprocessing</source>
        <translation>Pós-processamento</translation>
    </message>
    <message>
        <source>General video quality enhancement.</source>
        <translation>Melhoria geral da qualidade do vídeo.</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Redução de blocos</translation>
    </message>
    <message>
        <source>Reduces blocking artifacts from compression.</source>
        <translation>Reduz os artefatos de blocos causados pela compressão.</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Redução de halos</translation>
    </message>
    <message>
        <source>Reduces ringing artifacts around edges.</source>
        <translation>Reduz os halos ao redor das bordas.</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Redução de faixas (gradfun)</translation>
    </message>
    <message>
        <source>Smooths color banding in gradients.</source>
        <translation>Suaviza as faixas de cor em degradês.</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Adicionar ruído</translation>
    </message>
    <message>
        <source>Adds film grain effect.</source>
        <translation>Adiciona um efeito de granulação de filme.</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Adicionar bordas pretas</translation>
    </message>
    <message>
        <source>Adds padding around the video.</source>
        <translation>Adiciona uma margem ao redor do vídeo.</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escala por software</translation>
    </message>
    <message>
        <source>Forces software-based scaling.</source>
        <translation>Força a escala por software.</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automaticamente</translation>
    </message>
    <message>
        <source>Automatic phase detection for telecined content.</source>
        <translation>Detecção automática de fase para conteúdo com telecine.</translation>
    </message>
    <message>
        <source>Audio Settings</source>
        <translation>Configurações de áudio</translation>
    </message>
    <message>
        <source>Audio Menu</source>
        <translation>Menu Áudio</translation>
    </message>
    <message>
        <source>Select audio track (shortcut: # or Shift+3 to cycle).</source>
        <translation>Selecione a faixa de áudio (atalho: # ou Shift+3 para alternar).</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silenciar</translation>
    </message>
    <message>
        <source>Volume Up/Down</source>
        <translation>Aumentar/diminuir volume</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>Select audio output device from available options.</source>
        <translation>Selecione o dispositivo de saída de áudio entre as opções disponíveis.</translation>
    </message>
    <message>
        <source>Audio Filters</source>
        <translation>Filtros de áudio</translation>
    </message>
    <message>
        <source>Extrastereo</source>
        <translation>Extraestéreo</translation>
    </message>
    <message>
        <source>Enhances stereo separation.</source>
        <translation>Melhora a separação estéreo.</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaokê</translation>
    </message>
    <message>
        <source>Attempts to remove vocals from music.</source>
        <translation>Tenta remover os vocais das músicas.</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Otimização para fones de ouvido</translation>
    </message>
    <message>
        <source>Crossfeed for better headphone listening.</source>
        <translation>Crossfeed para ouvir melhor com fones de ouvido.</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalização de volume</translation>
    </message>
    <message>
        <source>Automatically levels audio volume.</source>
        <translation>Nivela o volume do áudio automaticamente.</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Cycle</source>
        <translation>Alternar</translation>
    </message>
    <message>
        <source>Press J to cycle through available subtitles, Shift+J to cycle backward.</source>
        <translation>Pressione J para alternar entre as legendas disponíveis e Shift+J para alternar na ordem inversa.</translation>
    </message>
    <message>
        <source>Library Features</source>
        <translation>Recursos da biblioteca</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>Right-click any channel/stream and select Add to Favorites.</source>
        <translation>Clique com o botão direito em qualquer canal/transmissão e selecione Adicionar aos favoritos.</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Exibir favoritos</translation>
    </message>
    <message>
        <source>View menu shows all starred items.</source>
        <translation>O menu Exibir mostra todos os itens marcados como favoritos.</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorias favoritas</translation>
    </message>
    <message>
        <source>Star entire categories in Xtream API mode; they appear on the root view for quick access.</source>
        <translation>Marque categorias inteiras como favoritas no modo API Xtream; elas aparecem na visualização inicial para acesso rápido.</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>On Xtream API movie/series detail pages, click Watch Later to save for later.</source>
        <translation>Nas páginas de detalhes de filmes/séries da API Xtream, clique em Assistir mais tarde para salvar para depois.</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>View menu Watch Later shows your saved movies and series.</source>
        <translation>No menu Exibir, Assistir mais tarde mostra seus filmes e séries salvos.</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmissões recentes</translation>
    </message>
    <message>
        <source>Lists recently played channels for quick replay.</source>
        <translation>Lista os canais reproduzidos recentemente para assistir de novo rapidamente.</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>When reopening, you&apos;ll be prompted to resume from where you left off.</source>
        <translation>Ao reabrir, você será perguntado se deseja continuar de onde parou.</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Recording Menu</source>
        <translation>Menu Gravação</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Gravar transmissões automaticamente</translation>
    </message>
    <message>
        <source>When enabled, recording starts automatically when playback begins.</source>
        <translation>Quando ativado, a gravação começa automaticamente quando a reprodução é iniciada.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Manually stop the current recording.</source>
        <translation>Para manualmente a gravação atual.</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Opens the recordings folder in your file manager.</source>
        <translation>Abre a pasta de gravações no seu gerenciador de arquivos.</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Opens the screenshots directory.</source>
        <translation>Abre a pasta de capturas de tela.</translation>
    </message>
    <message>
        <source>Recording Modes</source>
        <translation>Modos de gravação</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Gravação de baixa latência</translation>
    </message>
    <message>
        <source>Minimal buffering, immediate recording start. Best for stable connections.</source>
        <translation>Buffer mínimo e início imediato da gravação. Ideal para conexões estáveis.</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gravação com buffer</translation>
    </message>
    <message>
        <source>Extra cache for smoother recording on unstable connections.</source>
        <translation>Cache extra para uma gravação mais estável em conexões instáveis.</translation>
    </message>
    <message>
        <source>View Options</source>
        <translation>Opções de exibição</translation>
    </message>
    <message>
        <source>Toggle Fullscreen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informações da transmissão</translation>
    </message>
    <message>
        <source>View menu Stream Info shows technical details about the current stream.</source>
        <translation>No menu Exibir, Informações da transmissão mostra detalhes técnicos da transmissão atual.</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guia de TV</translation>
    </message>
    <message>
        <source>View menu TV Guide opens EPG for the current live channel (when available).</source>
        <translation>No menu Exibir, Guia de TV abre o EPG do canal ao vivo atual (quando disponível).</translation>
    </message>
    <message>
        <source>Light/Dark Mode</source>
        <translation>Modo claro/escuro</translation>
    </message>
    <message>
        <source>Switch between light and dark themes.</source>
        <translation>Alterne entre os temas claro e escuro.</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Configure detailed player settings.</source>
        <translation>Configure os ajustes detalhados do player.</translation>
    </message>
    <message>
        <source>Options &amp; Configuration</source>
        <translation>Opções e configuração</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Ação na inicialização</translation>
    </message>
    <message>
        <source>Choose what happens when the player starts.</source>
        <translation>Escolha o que acontece quando o player é iniciado.</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Load settings from a backup file.</source>
        <translation>Carregue as configurações de um arquivo de backup.</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>Save all settings to a file for backup or transfer.</source>
        <translation>Salve todas as configurações em um arquivo para backup ou transferência.</translation>
    </message>
    <message>
        <source>Parental Controls</source>
        <translation>Controle parental</translation>
    </message>
    <message>
        <source>Protect Categories</source>
        <translation>Proteger categorias</translation>
    </message>
    <message>
        <source>Right-click a category and select Add Parental Protection.</source>
        <translation>Clique com o botão direito em uma categoria e selecione Adicionar proteção parental.</translation>
    </message>
    <message>
        <source>Access</source>
        <translation>Acesso</translation>
    </message>
    <message>
        <source>Protected categories show a lock icon and require PIN entry to view.</source>
        <translation>As categorias protegidas mostram um ícone de cadeado e exigem a digitação do PIN para serem exibidas.</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Remover proteção</translation>
    </message>
    <message>
        <source>Right-click and select Remove Parental Protection.</source>
        <translation>Clique com o botão direito e selecione Remover proteção parental.</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts Reference</source>
        <translation>Referência de atalhos de teclado</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Ação</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Atalho</translation>
    </message>
    <message>
        <source>Volume Up</source>
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>↑/← or ↓/→ or B/N</source>
        <translation>↑/← ou ↓/→ ou B/N</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avançar um quadro</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Voltar um quadro</translation>
    </message>
    <message>
        <source>Cycle audio tracks</source>
        <translation>Alternar faixas de áudio</translation>
    </message>
    <message>
        <source>Cycle subtitles</source>
        <translation>Alternar legendas</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>Novo player</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Tips &amp; Tricks</source>
        <translation>Dicas e truques</translation>
    </message>
    <message>
        <source>Quick Category Access</source>
        <translation>Acesso rápido às categorias</translation>
    </message>
    <message>
        <source>Star frequently used Xtream API categories to show them on the root view.</source>
        <translation>Marque como favoritas as categorias da API Xtream que você mais usa para exibi-las na visualização inicial.</translation>
    </message>
    <message>
        <source>Natural Sorting</source>
        <translation>Ordenação natural</translation>
    </message>
    <message>
        <source>Use Natural A-Z sorting to properly order numbered channels.</source>
        <translation>Use a ordenação A - Z natural para ordenar corretamente os canais numerados.</translation>
    </message>
    <message>
        <source>Context Menu</source>
        <translation>Menu de contexto</translation>
    </message>
    <message>
        <source>Right-click on the video for quick access to all menu options.</source>
        <translation>Clique com o botão direito no vídeo para acessar rapidamente todas as opções de menu.</translation>
    </message>
    <message>
        <source>EPG Updates</source>
        <translation>Atualizações do EPG</translation>
    </message>
    <message>
        <source>For keyboard shortcuts, see Help menu.</source>
        <translation>Para ver os atalhos de teclado, consulte o menu Ajuda.</translation>
    </message>
    <message>
        <source>Application Shortcuts</source>
        <translation>Atalhos do aplicativo</translation>
    </message>
    <message>
        <source>Open Playlists</source>
        <translation>Abrir listas de reprodução</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guia de TV global</translation>
    </message>
    <message>
        <source>Toggle fullscreen</source>
        <translation>Alternar tela cheia</translation>
    </message>
    <message>
        <source>Back to categories</source>
        <translation>Voltar às categorias</translation>
    </message>
    <message>
        <source>Playback Shortcuts</source>
        <translation>Atalhos de reprodução</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Frame step forward</source>
        <translation>Avançar um quadro</translation>
    </message>
    <message>
        <source>Frame step backward</source>
        <translation>Voltar um quadro</translation>
    </message>
    <message>
        <source>Channel Navigation</source>
        <translation>Navegação entre canais</translation>
    </message>
    <message>
        <source>Next channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Previous channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Seeking Shortcuts</source>
        <translation>Atalhos de navegação no tempo</translation>
    </message>
    <message>
        <source>Seek -/+ 10 seconds</source>
        <translation>Pular -/+ 10 segundos</translation>
    </message>
    <message>
        <source>Seek -/+ 1 minute</source>
        <translation>Pular -/+ 1 minuto</translation>
    </message>
    <message>
        <source>Seek -/+ 10 minutes</source>
        <translation>Pular -/+ 10 minutos</translation>
    </message>
    <message>
        <source>Volume Shortcuts</source>
        <translation>Atalhos de volume</translation>
    </message>
    <message>
        <source>Volume down / up</source>
        <translation>Diminuir / aumentar volume</translation>
    </message>
    <message>
        <source>Volume up / down</source>
        <translation>Aumentar / diminuir volume</translation>
    </message>
    <message>
        <source>Video Shortcuts</source>
        <translation>Atalhos de vídeo</translation>
    </message>
    <message>
        <source>Cycle aspect ratio</source>
        <translation>Alternar proporção</translation>
    </message>
    <message>
        <source>Show statistics (toggle)</source>
        <translation>Mostrar estatísticas (alternar)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Mouse Scroll</source>
        <translation>Roda do mouse</translation>
    </message>
    <message>
        <source>Toggle with F or F11; ESC leaves fullscreen. Also via the Video and View menus, or double-click the video.</source>
        <translation>Alterne com F ou F11; ESC sai da tela cheia. Também pelos menus Vídeo e Exibir, ou com um clique duplo no vídeo.</translation>
    </message>
    <message>
        <source>Toggle mute via the toolbar or the context menu.</source>
        <translation>Ative ou desative o som pela barra de ferramentas ou pelo menu de contexto.</translation>
    </message>
    <message>
        <source>Adjust volume (shortcuts: 0 / 9, or the mouse wheel over the video).</source>
        <translation>Ajuste o volume (atalhos: 0 / 9, ou a roda do mouse sobre o vídeo).</translation>
    </message>
    <message>
        <source>Movies and series episodes of Xtream API accounts remember your position; streams of M3U playlists start from the beginning.</source>
        <translation>Filmes e episódios de séries de contas da API Xtream lembram sua posição; streams de listas M3U começam do início.</translation>
    </message>
    <message>
        <source>F or F11 to enter or leave fullscreen; ESC leaves it.</source>
        <translation>F ou F11 para entrar ou sair da tela cheia; ESC sai dela.</translation>
    </message>
    <message>
        <source>Preferences (View menu)</source>
        <translation>Preferências (menu Exibir)</translation>
    </message>
    <message>
        <source>The Cleanup... button clears cached data including channel logos, EPG cache, history, favorites, and more.</source>
        <translation>O botão &quot;Limpeza...&quot; apaga dados em cache, incluindo logos dos canais, cache de EPG, histórico, favoritos e mais.</translation>
    </message>
    <message>
        <source>Configuration (File menu, Config)</source>
        <translation>Configuração (menu Arquivo, Configuração)</translation>
    </message>
    <message>
        <source>Exit fullscreen or Picture-in-Picture</source>
        <translation>Sair da tela cheia ou da imagem em imagem</translation>
    </message>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagem em imagem</translation>
    </message>
    <message>
        <source>Multi-View</source>
        <translation>Visualização múltipla</translation>
    </message>
    <message>
        <source>EPG data updates on the schedule set in Preferences; Update TV Guide in the Playlist Manager or Refresh EPG in the Global TV Guide updates it now.</source>
        <translation>Os dados de EPG são atualizados conforme a programação definida em Preferências; &quot;Atualizar guia de TV&quot; no gerenciador de listas ou &quot;Atualizar EPG&quot; no guia de TV global os atualiza na hora.</translation>
    </message>
    <message>
        <source>Toggle Picture-in-Picture</source>
        <translation>Alternar imagem em imagem</translation>
    </message>
    <message>
        <source>Toggle Multi-View</source>
        <translation>Alternar visualização múltipla</translation>
    </message>
    <message>
        <source>Right-click the video, then Subtitles and Track: select subtitle track or disable subtitles.</source>
        <translation>Clique com o botão direito no vídeo e depois em Legendas e Faixa: selecione uma faixa de legenda ou desative as legendas.</translation>
    </message>
    <message>
        <source>Select subtitle track or disable subtitles.</source>
        <translation>Selecione uma faixa de legenda ou desative as legendas.</translation>
    </message>
</context>
<context>
    <name>help::Help</name>
    <message>
        <source>About %s</source>
        <translation>Sobre o %s</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>A feature-rich Tavrin for live TV streaming.</source>
        <translation>Um Tavrin completo para assistir a TV ao vivo por streaming.</translation>
    </message>
    <message>
        <source>%s is a media player. It does not provide, host or include any channels or content.</source>
        <translation>%s é um player de mídia. Ele não fornece, hospeda nem inclui nenhum canal ou conteúdo.</translation>
    </message>
    <message>
        <source>Third-Party Licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Full text:</source>
        <translation>Texto completo:</translation>
    </message>
    <message>
        <source>%s is built with the following open-source software. Each component is used under its own license, and the full license texts are included with the application.</source>
        <translation>%s é feito com os seguintes softwares de código aberto. Cada componente é usado sob sua própria licença, e os textos completos das licenças estão incluídos no aplicativo.</translation>
    </message>
    <message>
        <source>The C++ standard library and the compiler&apos;s runtime support libraries are used under their own open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</source>
        <translation>A biblioteca padrão do C++ e as bibliotecas de suporte em tempo de execução do compilador são usadas sob suas próprias licenças de código aberto, listadas em https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html</translation>
    </message>
    <message>
        <source>The license text could not be found.</source>
        <translation>O texto da licença não foi encontrado.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>We could not open your browser. The address has been copied to your clipboard:</source>
        <translation>Não foi possível abrir o navegador. O endereço foi copiado para a área de transferência:</translation>
    </message>
    <message>
        <source>Open the manual for this setting</source>
        <translation>Abrir o manual desta configuração</translation>
    </message>
</context>
<context>
    <name>lists::Lists</name>
    <message>
        <source>All</source>
        <translation>Tudo</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorias</translation>
    </message>
    <message>
        <source>Channels</source>
        <translation>Canais</translation>
    </message>
    <message>
        <source>Search channels...</source>
        <translation>Pesquisar canais...</translation>
    </message>
    <message>
        <source>Search movies...</source>
        <translation>Pesquisar filmes...</translation>
    </message>
    <message>
        <source>Search series...</source>
        <translation>Pesquisar séries...</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar transmissões...</translation>
    </message>
    <message>
        <source>LIVE TV</source>
        <translation>TV AO VIVO</translation>
    </message>
    <message>
        <source>MOVIES</source>
        <translation>FILMES</translation>
    </message>
    <message>
        <source>SERIES</source>
        <translation>SÉRIES</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>Added to favorites:</source>
        <translation>Adicionado aos favoritos:</translation>
    </message>
    <message>
        <source>(No favorites yet)</source>
        <translation>(Ainda não há favoritos)</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Enter PIN</source>
        <translation>Digitar PIN</translation>
    </message>
    <message>
        <source>Enter current PIN</source>
        <translation>Digitar PIN atual</translation>
    </message>
    <message>
        <source>Set PIN First</source>
        <translation>Defina um PIN primeiro</translation>
    </message>
    <message>
        <source>No parental PIN is set. Would you like to set one now?</source>
        <translation>Nenhum PIN parental foi definido. Deseja definir um agora?</translation>
    </message>
    <message>
        <source>Enter PIN to add protection</source>
        <translation>Digite o PIN para adicionar a proteção</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Digite o PIN para remover a proteção</translation>
    </message>
    <message>
        <source>(no recent streams)</source>
        <translation>(nenhuma transmissão recente)</translation>
    </message>
    <message>
        <source>Last played</source>
        <translation>Última reprodução</translation>
    </message>
    <message>
        <source>{name} (Last played)</source>
        <translation>{name} (última reprodução)</translation>
    </message>
    <message>
        <source>(No recent channels yet)</source>
        <translation>(Ainda não há canais recentes)</translation>
    </message>
    <message>
        <source>Sort Categories</source>
        <translation>Ordenar categorias</translation>
    </message>
    <message>
        <source>Sort Channels</source>
        <translation>Ordenar canais</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>Missing item id; cannot add.</source>
        <translation>ID do item ausente; não é possível adicionar.</translation>
    </message>
    <message>
        <source>Added to watch later.</source>
        <translation>Adicionado a Assistir mais tarde.</translation>
    </message>
    <message>
        <source>Entry not found; nothing removed.</source>
        <translation>Entrada não encontrada; nada foi removido.</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>{name} ({type})</source>
        <translation>{name} ({type})</translation>
    </message>
    <message>
        <source>(No watch later items)</source>
        <translation>(Nenhum item em Assistir mais tarde)</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordem da lista de reprodução</translation>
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
        <translation>Digite o PIN para acessar esta categoria</translation>
    </message>
    <message>
        <source>Reset Parental PIN</source>
        <translation>Redefinir o PIN parental</translation>
    </message>
    <message>
        <source>The parental PIN cannot be read from the system&apos;s credential store, so it cannot be checked.

Resetting it removes the protection from every category. Reset the PIN now?</source>
        <translation>O PIN parental não pode ser lido do armazenamento de credenciais do sistema, por isso não pode ser verificado.

Redefini-lo remove a proteção de todas as categorias. Redefinir o PIN agora?</translation>
    </message>
</context>
<context>
    <name>lists::PinDialog</name>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store that keeps it is out of reach. Protected categories stay locked until it is back.</source>
        <translation>O PIN armazenado não pode ser lido: o armazenamento de credenciais do sistema que o guarda está fora de alcance. As categorias protegidas permanecem bloqueadas até que ele volte.</translation>
    </message>
    <message>
        <source>Parental PIN Required</source>
        <translation>PIN parental necessário</translation>
    </message>
    <message>
        <source>Enter 4-digit PIN</source>
        <translation>Digite o PIN de 4 dígitos</translation>
    </message>
    <message>
        <source>Incorrect PIN</source>
        <translation>PIN incorreto</translation>
    </message>
    <message>
        <source>The stored PIN cannot be read: the system&apos;s credential store no longer holds it. Protected categories stay locked. A new PIN can be set under Preferences &gt; Security, which removes the protection from every category.</source>
        <translation>O PIN armazenado não pode ser lido: o armazenamento de credenciais do sistema já não o contém. As categorias protegidas permanecem bloqueadas. Um novo PIN pode ser definido em Preferências &gt; Segurança, o que remove a proteção de todas as categorias.</translation>
    </message>
</context>
<context>
    <name>lists::SetPinDialog</name>
    <message>
        <source>Set Parental PIN</source>
        <translation>Definir PIN parental</translation>
    </message>
    <message>
        <source>Enter new PIN (4 digits):</source>
        <translation>Digite o novo PIN (4 dígitos):</translation>
    </message>
    <message>
        <source>Confirm PIN:</source>
        <translation>Confirmar PIN:</translation>
    </message>
    <message>
        <source>PIN must be exactly 4 digits</source>
        <translation>O PIN deve ter exatamente 4 dígitos</translation>
    </message>
    <message>
        <source>PINs do not match</source>
        <translation>Os PINs não coincidem</translation>
    </message>
    <message>
        <source>The PIN could not be protected; nothing was stored. Please try again.</source>
        <translation>Não foi possível proteger o PIN; nada foi armazenado. Tente novamente.</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistEditForm</name>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reprodução</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome da lista de reprodução:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL do guia de TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automaticamente a URL do guia de TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Deslocamento do guia de TV:</translation>
    </message>
</context>
<context>
    <name>manager::PlaylistManagerDialog</name>
    <message>
        <source>Xtream API</source>
        <translation>API Xtream</translation>
    </message>
    <message>
        <source>Username, password, and server are required.</source>
        <translation>Nome de usuário, senha e servidor são obrigatórios.</translation>
    </message>
    <message>
        <source>An account named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Já existe uma conta chamada &quot;%1&quot;. Deseja substituí-la?</translation>
    </message>
    <message>
        <source>No Selection</source>
        <translation>Nenhuma seleção</translation>
    </message>
    <message>
        <source>Please select an account to edit.</source>
        <translation>Selecione uma conta para editar.</translation>
    </message>
    <message>
        <source>Not Found</source>
        <translation>Não encontrado</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>Please select an account to remove.</source>
        <translation>Selecione uma conta para remover.</translation>
    </message>
    <message>
        <source>Confirm Remove</source>
        <translation>Confirmar remoção</translation>
    </message>
    <message>
        <source>Remove account &apos;%1&apos;?</source>
        <translation>Remover a conta &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Please select an account to update.</source>
        <translation>Selecione uma conta para atualizar.</translation>
    </message>
    <message>
        <source>Please select an account to view info.</source>
        <translation>Selecione uma conta para ver as informações.</translation>
    </message>
    <message>
        <source>Xtream API Info</source>
        <translation>Informações da API Xtream</translation>
    </message>
    <message>
        <source>Failed to fetch info:</source>
        <translation>Falha ao obter as informações:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Mensagem:</translation>
    </message>
    <message>
        <source>Auth:</source>
        <translation>Autenticação:</translation>
    </message>
    <message>
        <source>Expires:</source>
        <translation>Expira em:</translation>
    </message>
    <message>
        <source>Created:</source>
        <translation>Criada em:</translation>
    </message>
    <message>
        <source>Active Connections:</source>
        <translation>Conexões ativas:</translation>
    </message>
    <message>
        <source>Max Connections:</source>
        <translation>Máximo de conexões:</translation>
    </message>
    <message>
        <source>Trial:</source>
        <translation>Teste:</translation>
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
        <translation>Porta:</translation>
    </message>
    <message>
        <source>HTTPS Port:</source>
        <translation>Porta HTTPS:</translation>
    </message>
    <message>
        <source>RTMP Port:</source>
        <translation>Porta RTMP:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protocolo:</translation>
    </message>
    <message>
        <source>Server Time:</source>
        <translation>Hora do servidor:</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>Xtream API Account Info</source>
        <translation>Informações da conta da API Xtream</translation>
    </message>
    <message>
        <source>Manage Playlists</source>
        <translation>Gerenciar listas de reprodução</translation>
    </message>
    <message>
        <source>Saved Playlists:</source>
        <translation>Listas de reprodução salvas:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recarregar lista de reprodução</translation>
    </message>
    <message>
        <source>Download this playlist again, ignoring the cache</source>
        <translation>Baixar esta lista de reprodução novamente, ignorando o cache</translation>
    </message>
    <message>
        <source>Update TV Guide</source>
        <translation>Atualizar guia de TV</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Xtream API Accounts:</source>
        <translation>Contas da API Xtream:</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Updating TV guide...</source>
        <translation>Atualizando o guia de TV...</translation>
    </message>
    <message>
        <source>Last TV guide update:</source>
        <translation>Última atualização do guia de TV:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Playlist:</source>
        <translation>Lista de reprodução:</translation>
    </message>
    <message>
        <source>Not cached</source>
        <translation>Sem cache</translation>
    </message>
    <message>
        <source>TV guide not updated</source>
        <translation>Guia de TV não atualizado</translation>
    </message>
    <message>
        <source>Please select a playlist to edit.</source>
        <translation>Selecione uma lista de reprodução para editar.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Entrada inválida</translation>
    </message>
    <message>
        <source>Name and URL cannot be empty.</source>
        <translation>O nome e a URL não podem ficar vazios.</translation>
    </message>
    <message>
        <source>Edit Playlist</source>
        <translation>Editar lista de reprodução</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Já existe uma lista de reprodução chamada &quot;%1&quot;. Deseja substituí-la?</translation>
    </message>
    <message>
        <source>Please select a playlist to update.</source>
        <translation>Selecione uma lista de reprodução para atualizar.</translation>
    </message>
    <message>
        <source>This playlist is a local file, so there is nothing to download.</source>
        <translation>Esta lista de reprodução é um arquivo local; portanto, não há nada para baixar.</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Falha ao ler o arquivo da lista de reprodução:</translation>
    </message>
    <message>
        <source>Please select a playlist to remove.</source>
        <translation>Selecione uma lista de reprodução para remover.</translation>
    </message>
    <message>
        <source>Remove playlist &apos;%1&apos;?</source>
        <translation>Remover a lista de reprodução &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Playlist Removed</source>
        <translation>Lista de reprodução removida</translation>
    </message>
    <message>
        <source>The playlist was removed and unloaded from the player.</source>
        <translation>A lista de reprodução foi removida e não está mais carregada no player.</translation>
    </message>
</context>
<context>
    <name>manager::XtreamAccountForm</name>
    <message>
        <source>Xtream API Account</source>
        <translation>Conta da API Xtream</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Show password</source>
        <translation>Mostrar senha</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Server (with port):</source>
        <translation>Servidor (com porta):</translation>
    </message>
    <message>
        <source>Leave empty to auto-detect</source>
        <translation>Deixe vazio para detectar automaticamente</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automaticamente a URL do guia de TV</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL do guia de TV:</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Deslocamento do guia de TV:</translation>
    </message>
    <message>
        <source>Hide password</source>
        <translation>Ocultar senha</translation>
    </message>
</context>
<context>
    <name>menus::Menus</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Faixa</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmissão</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>(empty)</source>
        <translation>(vazio)</translation>
    </message>
    <message>
        <source>Config</source>
        <translation>Configuração</translation>
    </message>
    <message>
        <source>Import Config</source>
        <translation>Importar configuração</translation>
    </message>
    <message>
        <source>Export Config</source>
        <translation>Exportar configuração</translation>
    </message>
    <message>
        <source>Toggle Fullscreen (F11/F)</source>
        <translation>Tela cheia (F11/F)</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagem em imagem (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Visualização múltipla (M)</translation>
    </message>
    <message>
        <source>View Playlists</source>
        <translation>Exibir listas de reprodução</translation>
    </message>
    <message>
        <source>View Favorites</source>
        <translation>Exibir favoritos</translation>
    </message>
    <message>
        <source>View Watch Later</source>
        <translation>Exibir &quot;Assistir mais tarde&quot;</translation>
    </message>
    <message>
        <source>Light Mode</source>
        <translation>Modo claro</translation>
    </message>
    <message>
        <source>Dark Mode</source>
        <translation>Modo escuro</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Record Streams Automatically</source>
        <translation>Gravar transmissões automaticamente</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Low Latency Recording</source>
        <translation>Gravação de baixa latência</translation>
    </message>
    <message>
        <source>Buffered Recording</source>
        <translation>Gravação com buffer</translation>
    </message>
    <message>
        <source>View Help (F1)</source>
        <translation>Exibir ajuda (F1)</translation>
    </message>
    <message>
        <source>Keyboard Shortcuts</source>
        <translation>Atalhos de teclado</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmissões recentes</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>No recent streams</source>
        <translation>Nenhuma transmissão recente</translation>
    </message>
    <message>
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message>
        <source>Audio filters: %s</source>
        <translation>Filtros de áudio: %s</translation>
    </message>
    <message>
        <source>Filters: %s</source>
        <translation>Filtros: %s</translation>
    </message>
    <message>
        <source>Audio filter failed: %s</source>
        <translation>Falha no filtro de áudio: %s</translation>
    </message>
    <message>
        <source>Filter failed: %s</source>
        <translation>Falha no filtro: %s</translation>
    </message>
    <message>
        <source>Play / Pause</source>
        <translation>Reproduzir / Pausar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Frame step</source>
        <translation>Avançar um quadro</translation>
    </message>
    <message>
        <source>Frame back step</source>
        <translation>Voltar um quadro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Normal speed</source>
        <translation>Velocidade normal</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Filters</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>Deinterlace</source>
        <translation>Desentrelaçar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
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
        <translation>Aumentar volume</translation>
    </message>
    <message>
        <source>Volume Down</source>
        <translation>Diminuir volume</translation>
    </message>
    <message>
        <source>Output Device</source>
        <translation>Dispositivo de saída</translation>
    </message>
    <message>
        <source>(no player)</source>
        <translation>(nenhum player)</translation>
    </message>
    <message>
        <source>(no devices)</source>
        <translation>(nenhum dispositivo)</translation>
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
        <translation>Pós-processamento</translation>
    </message>
    <message>
        <source>Deblock</source>
        <translation>Redução de blocos</translation>
    </message>
    <message>
        <source>Dering</source>
        <translation>Redução de halos</translation>
    </message>
    <message>
        <source>Debanding (gradfun)</source>
        <translation>Redução de faixas (gradfun)</translation>
    </message>
    <message>
        <source>Add noise</source>
        <translation>Adicionar ruído</translation>
    </message>
    <message>
        <source>Add black borders</source>
        <translation>Adicionar bordas pretas</translation>
    </message>
    <message>
        <source>Software scaling</source>
        <translation>Escala por software</translation>
    </message>
    <message>
        <source>Autodetect phase</source>
        <translation>Detectar fase automaticamente</translation>
    </message>
    <message>
        <source>Karaoke</source>
        <translation>Karaokê</translation>
    </message>
    <message>
        <source>Headphone optimization</source>
        <translation>Otimização para fones de ouvido</translation>
    </message>
    <message>
        <source>Volume normalization</source>
        <translation>Normalização de volume</translation>
    </message>
</context>
<context>
    <name>multiview::ChannelPickerDialog</name>
    <message>
        <source>Select Channel</source>
        <translation>Selecionar canal</translation>
    </message>
    <message>
        <source>Select a channel</source>
        <translation>Selecione um canal</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Categoria:</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Type to filter channels...</source>
        <translation>Digite para filtrar os canais...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Current Playlist</source>
        <translation>Lista de reprodução atual</translation>
    </message>
    <message>
        <source>Current: {name}</source>
        <translation>Atual: {name}</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reprodução: {name}</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>API Xtream: {name}</translation>
    </message>
    <message>
        <source>Select a source to load channels...</source>
        <translation>Selecione uma origem para carregar os canais...</translation>
    </message>
    <message>
        <source>No playlists or accounts configured.</source>
        <translation>Nenhuma lista de reprodução ou conta configurada.</translation>
    </message>
    <message>
        <source>Loading channels...</source>
        <translation>Carregando canais...</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reprodução não encontrada.</translation>
    </message>
    <message>
        <source>No source URL for playlist.</source>
        <translation>A lista de reprodução não tem URL de origem.</translation>
    </message>
    <message>
        <source>Loading playlist:</source>
        <translation>Carregando lista de reprodução:</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>Invalid account credentials.</source>
        <translation>Credenciais da conta inválidas.</translation>
    </message>
    <message>
        <source>Loading categories:</source>
        <translation>Carregando categorias:</translation>
    </message>
    <message>
        <source>-- Select a category --</source>
        <translation>-- Selecione uma categoria --</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>%d categories. Select one to see channels.</source>
        <translation>%d categorias. Selecione uma para ver os canais.</translation>
    </message>
    <message>
        <source>Search within category...</source>
        <translation>Pesquisar na categoria...</translation>
    </message>
    <message>
        <source>Loading channels:</source>
        <translation>Carregando canais:</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Uncategorized</source>
        <translation>Sem categoria</translation>
    </message>
    <message>
        <source>1 category. Select it to see channels.</source>
        <translation>1 categoria. Selecione-a para ver os canais.</translation>
    </message>
    <message numerus="yes">
        <source>%n categories. Select one to see channels.</source>
        <translation>
            <numerusform>%n categoria. Selecione-a para ver os canais.</numerusform>
            <numerusform>%n categorias. Selecione uma para ver os canais.</numerusform>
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
            <numerusform>%n canais</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>multiview::MultiView</name>
    <message>
        <source>Multi-View</source>
        <translation>Visualização múltipla</translation>
    </message>
    <message>
        <source>Multi-View is open. What would you like to do?</source>
        <translation>A visualização múltipla está aberta. O que você deseja fazer?</translation>
    </message>
    <message>
        <source>Change Layout</source>
        <translation>Alterar layout</translation>
    </message>
    <message>
        <source>Exit Multi-View</source>
        <translation>Sair da visualização múltipla</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stream {n}</source>
        <translation>Transmissão {n}</translation>
    </message>
    <message>
        <source>Change Stream...</source>
        <translation>Alterar transmissão...</translation>
    </message>
    <message>
        <source>Remove Stream</source>
        <translation>Remover transmissão</translation>
    </message>
    <message>
        <source>Set as Active (Audio)</source>
        <translation>Definir como ativa (áudio)</translation>
    </message>
    <message>
        <source>Restore Grid</source>
        <translation>Restaurar grade</translation>
    </message>
    <message>
        <source>Maximize Cell</source>
        <translation>Maximizar célula</translation>
    </message>
    <message>
        <source>No Sources</source>
        <translation>Nenhuma origem</translation>
    </message>
    <message>
        <source>No playlists or Xtream API accounts configured.
Please add a playlist or Xtream API account first.</source>
        <translation>Nenhuma lista de reprodução ou conta da API Xtream configurada.
Adicione primeiro uma lista de reprodução ou uma conta da API Xtream.</translation>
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
        <translation>Grade 2x2</translation>
    </message>
    <message>
        <source>1+2 Left</source>
        <translation>1+2 à esquerda</translation>
    </message>
    <message>
        <source>1+2 Top</source>
        <translation>1+2 em cima</translation>
    </message>
    <message>
        <source>1+3</source>
        <translation>1+3</translation>
    </message>
    <message>
        <source>3x2 Grid</source>
        <translation>Grade 3x2</translation>
    </message>
    <message>
        <source>3x3 Grid</source>
        <translation>Grade 3x3</translation>
    </message>
    <message>
        <source>4x3 Grid</source>
        <translation>Grade 4x3</translation>
    </message>
    <message>
        <source>Change Multi-View Layout</source>
        <translation>Alterar layout da visualização múltipla</translation>
    </message>
    <message>
        <source>Select Multi-View Layout</source>
        <translation>Selecionar layout da visualização múltipla</translation>
    </message>
    <message>
        <source>Restore Last Multi-View</source>
        <translation>Restaurar última visualização múltipla</translation>
    </message>
    <message>
        <source>or select a new layout</source>
        <translation>ou selecione um novo layout</translation>
    </message>
</context>
<context>
    <name>multiview::MultiViewCell</name>
    <message>
        <source>Cell {num}

Right-click to add stream</source>
        <translation>Célula {num}

Clique com o botão direito para adicionar uma transmissão</translation>
    </message>
    <message>
        <source>Cell {num}

Failed to load
Right-click to retry</source>
        <translation>Célula {num}

Falha ao carregar
Clique com o botão direito para tentar novamente</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>Reconnecting...</source>
        <translation>Reconectando...</translation>
    </message>
    <message>
        <source>Cell {num}

Stream unavailable
Right-click to change</source>
        <translation>Célula {num}

Transmissão indisponível
Clique com o botão direito para alterar</translation>
    </message>
</context>
<context>
    <name>pip::Pip</name>
    <message>
        <source>Picture-in-Picture</source>
        <translation>Imagem em imagem</translation>
    </message>
    <message>
        <source>PiP is not available in Multi-View mode.
Exit Multi-View to use PiP.</source>
        <translation>O modo imagem em imagem não está disponível na visualização múltipla.
Saia da visualização múltipla para usar o modo imagem em imagem.</translation>
    </message>
    <message>
        <source>Reconnecting... (attempt %1 of %2)</source>
        <translation>Reconectando... (tentativa %1 de %2)</translation>
    </message>
</context>
<context>
    <name>platform</name>
    <message>
        <source>Select a folder</source>
        <translation>Selecione uma pasta</translation>
    </message>
</context>
<context>
    <name>playback::Playback</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Stream</source>
        <translation>Transmissão</translation>
    </message>
    <message>
        <source>Open Stream</source>
        <translation>Abrir transmissão</translation>
    </message>
    <message>
        <source>http://example.com/stream</source>
        <translation>http://example.com/stream</translation>
    </message>
    <message>
        <source>Stream URL:</source>
        <translation>URL da transmissão:</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>Local File:</source>
        <translation>Arquivo local:</translation>
    </message>
    <message>
        <source>Select Media File</source>
        <translation>Selecionar arquivo de mídia</translation>
    </message>
    <message>
        <source>Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;All Files (*)</source>
        <translation>Arquivos de mídia (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 *.opus *.flac *.wav);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Please enter a stream URL.</source>
        <translation>Digite uma URL de transmissão.</translation>
    </message>
    <message>
        <source>Please choose a local file.</source>
        <translation>Escolha um arquivo local.</translation>
    </message>
    <message>
        <source>Channel error</source>
        <translation>Erro no canal</translation>
    </message>
    <message>
        <source>Resume from {position}? (Total {duration})</source>
        <translation>Retomar de {position}? (Total: {duration})</translation>
    </message>
    <message>
        <source>Resume Playback</source>
        <translation>Retomar reprodução</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Gravação</translation>
    </message>
    <message>
        <source>The recordings folder could not be created:</source>
        <translation>Não foi possível criar a pasta de gravações:</translation>
    </message>
    <message>
        <source>Recording is not available in Multi-View mode.</source>
        <translation>A gravação não está disponível na visualização múltipla.</translation>
    </message>
    <message>
        <source>Exit Multi-View to record.</source>
        <translation>Saia da visualização múltipla para gravar.</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the stream sends no more data.</source>
        <translation>Nada pôde ser gravado: a transmissão não está mais enviando dados.</translation>
    </message>
    <message>
        <source>Start the recording while the channel plays live.</source>
        <translation>Inicie a gravação enquanto o canal está sendo reproduzido ao vivo.</translation>
    </message>
    <message>
        <source>Nothing could be recorded: the player has already loaded the whole video.</source>
        <translation>Nada pôde ser gravado: o player já carregou o vídeo inteiro.</translation>
    </message>
    <message>
        <source>A film or an episode can be recorded only while it is still loading.</source>
        <translation>Um filme ou episódio só pode ser gravado enquanto ainda está carregando.</translation>
    </message>
</context>
<context>
    <name>player::MPVWidget</name>
    <message>
        <source>The video player could not be started: %1</source>
        <translation>Não foi possível iniciar o player de vídeo: %1</translation>
    </message>
    <message>
        <source>Recording could not be started: %1</source>
        <translation>Não foi possível iniciar a gravação: %1</translation>
    </message>
</context>
<context>
    <name>playlists</name>
    <message>
        <source>Updated just now</source>
        <translation>Atualizado agora mesmo</translation>
    </message>
    <message>
        <source>Updated 1 minute ago</source>
        <translation>Atualizado há 1 minuto</translation>
    </message>
    <message>
        <source>Updated 1 hour ago</source>
        <translation>Atualizado há 1 hora</translation>
    </message>
    <message>
        <source>Playlist not found on the server</source>
        <translation>Lista de reprodução não encontrada no servidor</translation>
    </message>
    <message>
        <source>The server rejected these credentials</source>
        <translation>O servidor rejeitou estas credenciais</translation>
    </message>
    <message>
        <source>The server did not respond</source>
        <translation>O servidor não respondeu</translation>
    </message>
    <message>
        <source>Could not reach the server</source>
        <translation>Não foi possível acessar o servidor</translation>
    </message>
    <message>
        <source>The server did not return a playlist</source>
        <translation>O servidor não retornou uma lista de reprodução</translation>
    </message>
    <message>
        <source>Could not refresh</source>
        <translation>Não foi possível atualizar</translation>
    </message>
    <message>
        <source>Open the playlist manager</source>
        <translation>Abrir o gerenciador de listas de reprodução</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Stop refreshing</source>
        <translation>Parar atualização</translation>
    </message>
    <message>
        <source>Reload Playlist</source>
        <translation>Recarregar lista de reprodução</translation>
    </message>
    <message>
        <source>Please enter a playlist name.</source>
        <translation>Digite um nome para a lista de reprodução.</translation>
    </message>
    <message>
        <source>Please choose a playlist file.</source>
        <translation>Escolha um arquivo de lista de reprodução.</translation>
    </message>
    <message>
        <source>Please enter an M3U URL.</source>
        <translation>Digite uma URL M3U.</translation>
    </message>
    <message>
        <source>Updated {n} minutes ago</source>
        <translation>Atualizado há {n} minutos</translation>
    </message>
    <message>
        <source>Updated {n} hours ago</source>
        <translation>Atualizado há {n} horas</translation>
    </message>
    <message>
        <source>Updated {n} days ago</source>
        <translation>Atualizado há {n} dias</translation>
    </message>
    <message>
        <source>The connection broke during the download</source>
        <translation>A conexão foi interrompida durante o download</translation>
    </message>
    <message>
        <source>The system&apos;s CA certificates are missing</source>
        <translation>Os certificados CA do sistema estão em falta</translation>
    </message>
    <message>
        <source>The playlist file is missing</source>
        <translation>O arquivo da lista de reprodução está ausente</translation>
    </message>
    <message>
        <source>The server&apos;s certificate has expired</source>
        <translation>O certificado do servidor expirou</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not trusted</source>
        <translation>O certificado do servidor não é confiável</translation>
    </message>
</context>
<context>
    <name>playlists::Playlists</name>
    <message>
        <source>Refresh stopped</source>
        <translation>Atualização interrompida</translation>
    </message>
    <message>
        <source>Add Playlist</source>
        <translation>Adicionar lista de reprodução</translation>
    </message>
    <message>
        <source>Playlist Name:</source>
        <translation>Nome da lista de reprodução:</translation>
    </message>
    <message>
        <source>M3U URL:</source>
        <translation>URL M3U:</translation>
    </message>
    <message>
        <source>Import from file</source>
        <translation>Importar de arquivo</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Procurar...</translation>
    </message>
    <message>
        <source>File:</source>
        <translation>Arquivo:</translation>
    </message>
    <message>
        <source>TV Guide URL:</source>
        <translation>URL do guia de TV:</translation>
    </message>
    <message>
        <source>Auto-detect TV Guide URL</source>
        <translation>Detectar automaticamente a URL do guia de TV</translation>
    </message>
    <message>
        <source>TV Guide Offset:</source>
        <translation>Deslocamento do guia de TV:</translation>
    </message>
    <message>
        <source>Select Playlist File</source>
        <translation>Selecionar arquivo de lista de reprodução</translation>
    </message>
    <message>
        <source>M3U Files (*.m3u *.m3u8);;All Files (*)</source>
        <translation>Arquivos M3U (*.m3u *.m3u8);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Playlist</source>
        <translation>Lista de reprodução</translation>
    </message>
    <message>
        <source>A playlist named &quot;%1&quot; already exists. Replace it?</source>
        <translation>Já existe uma lista de reprodução chamada &quot;%1&quot;. Deseja substituí-la?</translation>
    </message>
    <message>
        <source>Loading playlist...</source>
        <translation>Carregando lista de reprodução...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Failed to read playlist file:</source>
        <translation>Falha ao ler o arquivo da lista de reprodução:</translation>
    </message>
    <message>
        <source>Failed to download playlist:</source>
        <translation>Falha ao baixar a lista de reprodução:</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar transmissões...</translation>
    </message>
</context>
<context>
    <name>preferences::Preferences</name>
    <message>
        <source>The proxy &quot;%1&quot; chosen for this source cannot be used: it is no longer saved or has no host. The source connects through the global proxy setting instead. Choose its proxy again in the playlist manager.</source>
        <translation>O proxy &quot;%1&quot; escolhido para esta origem não pode ser usado: ele não está mais salvo ou não tem host. Em vez disso, a origem se conecta pela configuração global de proxy. Escolha o proxy dela novamente no gerenciador de listas de reprodução.</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>On Startup</source>
        <translation>Na inicialização</translation>
    </message>
    <message>
        <source>Every 6 Hours</source>
        <translation>A cada 6 horas</translation>
    </message>
    <message>
        <source>Every 12 Hours</source>
        <translation>A cada 12 horas</translation>
    </message>
    <message>
        <source>Every 24 Hours</source>
        <translation>A cada 24 horas</translation>
    </message>
    <message>
        <source>Manual Only</source>
        <translation>Somente manual</translation>
    </message>
    <message>
        <source>Playlist Import</source>
        <translation>Importação de lista de reprodução</translation>
    </message>
    <message>
        <source>File not found:</source>
        <translation>Arquivo não encontrado:</translation>
    </message>
    <message>
        <source>Failed to import playlist file:</source>
        <translation>Falha ao importar o arquivo da lista de reprodução:</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>macOS lets Quarvo Player open a file from an earlier session only after you choose it again. Drag the file onto the window, or open it again from the File menu.</source>
        <translation>O macOS só permite que o Quarvo Player abra um arquivo de uma sessão anterior depois que você o escolher novamente. Arraste o arquivo para a janela ou abra-o novamente pelo menu Arquivo.</translation>
    </message>
    <message>
        <source>Language changed to {lang}.

The application needs to restart for the change to take effect.

Restart now?</source>
        <translation>Idioma alterado para {lang}.

O aplicativo precisa ser reiniciado para que a alteração tenha efeito.

Reiniciar agora?</translation>
    </message>
    <message>
        <source>Restart Required</source>
        <translation>Reinicialização necessária</translation>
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
        <translation>Selecionar proxy salvo...</translation>
    </message>
</context>
<context>
    <name>preferences::PreferencesDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Playlists</source>
        <translation>Listas de reprodução</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Security</source>
        <translation>Segurança</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Rede</translation>
    </message>
    <message>
        <source>Startup Action</source>
        <translation>Ação na inicialização</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Load last playlist</source>
        <translation>Carregar a última lista de reprodução</translation>
    </message>
    <message>
        <source>Play last stream</source>
        <translation>Reproduzir a última transmissão</translation>
    </message>
    <message>
        <source>Restore last Multi-View</source>
        <translation>Restaurar a última visualização múltipla</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>(Restart required)</source>
        <translation>(Reinicialização necessária)</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Manutenção</translation>
    </message>
    <message>
        <source>Cleanup...</source>
        <translation>Limpeza...</translation>
    </message>
    <message>
        <source>Remove unused cache files and data</source>
        <translation>Remover arquivos e dados de cache não utilizados</translation>
    </message>
    <message>
        <source>Cleanup</source>
        <translation>Limpeza</translation>
    </message>
    <message>
        <source>Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?</source>
        <translation>Suas alterações em Preferências não foram salvas e serão perdidas quando a Limpeza for aberta. Continuar?</translation>
    </message>
    <message>
        <source>Default User Agent:</source>
        <translation>User-Agent padrão:</translation>
    </message>
    <message>
        <source>Default TV Guide Offset:</source>
        <translation>Deslocamento padrão do guia de TV:</translation>
    </message>
    <message>
        <source>How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache.</source>
        <translation>Com que frequência uma lista de reprodução em cache é baixada novamente. Entre as atualizações, ela abre instantaneamente a partir do cache.</translation>
    </message>
    <message>
        <source>TV Guide Reload:</source>
        <translation>Recarregamento do guia de TV:</translation>
    </message>
    <message>
        <source>Playlist Reload:</source>
        <translation>Recarregamento da lista de reprodução:</translation>
    </message>
    <message>
        <source>No limit</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>How fast playlists and TV guides may download in the background while you are watching something. It does not affect the picture quality of the stream, and it never applies when you press Reload yourself.</source>
        <translation>A velocidade com que listas de reprodução e guias de TV podem ser baixados em segundo plano enquanto você assiste a algo. Isso não afeta a qualidade de imagem da transmissão e nunca se aplica quando você mesmo clica em Recarregar.</translation>
    </message>
    <message>
        <source>Background Download Speed:</source>
        <translation>Velocidade de download em segundo plano:</translation>
    </message>
    <message>
        <source>Only applies while a channel is playing, so a background download cannot make it stutter. Lower is gentler; No limit is fastest.</source>
        <translation>Só se aplica enquanto um canal está sendo reproduzido, para que um download em segundo plano não cause travamentos. Valores menores são mais suaves; Sem limite é o mais rápido.</translation>
    </message>
    <message>
        <source>Playlist Order</source>
        <translation>Ordem da lista de reprodução</translation>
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
        <translation>Ordenação padrão das categorias:</translation>
    </message>
    <message>
        <source>Channels Default Sort:</source>
        <translation>Ordenação padrão dos canais:</translation>
    </message>
    <message>
        <source>Enable deinterlace filter by default</source>
        <translation>Ativar o filtro de desentrelaçamento por padrão</translation>
    </message>
    <message>
        <source>When enabled, deinterlacing is automatically applied when playback starts</source>
        <translation>Quando ativado, o desentrelaçamento é aplicado automaticamente ao iniciar a reprodução</translation>
    </message>
    <message>
        <source>Show recording indicator</source>
        <translation>Mostrar indicador de gravação</translation>
    </message>
    <message>
        <source>Show a blinking indicator when recording is active</source>
        <translation>Mostrar um indicador piscante enquanto a gravação estiver ativa</translation>
    </message>
    <message>
        <source>Parental PIN is set</source>
        <translation>O PIN parental está definido</translation>
    </message>
    <message>
        <source>Parental PIN is not set</source>
        <translation>O PIN parental não está definido</translation>
    </message>
    <message>
        <source>Change PIN</source>
        <translation>Alterar PIN</translation>
    </message>
    <message>
        <source>Set PIN</source>
        <translation>Definir PIN</translation>
    </message>
    <message>
        <source>Clear PIN</source>
        <translation>Limpar PIN</translation>
    </message>
    <message>
        <source>Protected categories:</source>
        <translation>Categorias protegidas:</translation>
    </message>
    <message>
        <source>Remove protection from selected</source>
        <translation>Remover proteção das selecionadas</translation>
    </message>
    <message>
        <source>Enter current PIN to clear</source>
        <translation>Digite o PIN atual para limpá-lo</translation>
    </message>
    <message>
        <source>PIN Cleared</source>
        <translation>PIN limpo</translation>
    </message>
    <message>
        <source>Parental PIN and all category protections have been removed.</source>
        <translation>O PIN parental e todas as proteções de categorias foram removidos.</translation>
    </message>
    <message>
        <source>Enter PIN to remove protection</source>
        <translation>Digite o PIN para remover a proteção</translation>
    </message>
    <message>
        <source>HTTP Proxy</source>
        <translation>Proxy HTTP</translation>
    </message>
    <message>
        <source>Enable HTTP proxy for all connections</source>
        <translation>Ativar proxy HTTP para todas as conexões</translation>
    </message>
    <message>
        <source>e.g., 127.0.0.1, proxy.example.com</source>
        <translation>ex.: 127.0.0.1, proxy.example.com</translation>
    </message>
    <message>
        <source>Host:</source>
        <translation>Host:</translation>
    </message>
    <message>
        <source>e.g., 8080, 3128</source>
        <translation>ex.: 8080, 3128</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Porta:</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Opcional</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nome de usuário:</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Senha:</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Saved proxies:</source>
        <translation>Proxies salvos:</translation>
    </message>
    <message>
        <source>Select saved proxy...</source>
        <translation>Selecionar proxy salvo...</translation>
    </message>
    <message>
        <source>Saved Proxies</source>
        <translation>Proxies salvos</translation>
    </message>
    <message>
        <source>Host is required to save a proxy.</source>
        <translation>É necessário informar um host para salvar um proxy.</translation>
    </message>
    <message>
        <source>Invalid port.</source>
        <translation>Porta inválida.</translation>
    </message>
    <message>
        <source>Save Proxy</source>
        <translation>Salvar proxy</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Nome do proxy:</translation>
    </message>
    <message>
        <source>Overwrite?</source>
        <translation>Substituir?</translation>
    </message>
    <message>
        <source>A proxy named &quot;%1&quot; already exists. Overwrite it?</source>
        <translation>Já existe um proxy chamado &quot;%1&quot;. Deseja substituí-lo?</translation>
    </message>
    <message>
        <source>Select a saved proxy to delete.</source>
        <translation>Selecione um proxy salvo para excluir.</translation>
    </message>
    <message>
        <source>Delete Proxy</source>
        <translation>Excluir proxy</translation>
    </message>
    <message>
        <source>Delete saved proxy &quot;%1&quot;?</source>
        <translation>Excluir o proxy salvo &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testando...</translation>
    </message>
    <message>
        <source>Invalid port</source>
        <translation>Porta inválida</translation>
    </message>
    <message>
        <source>Host required</source>
        <translation>Host obrigatório</translation>
    </message>
    <message>
        <source>OK - IP: %1</source>
        <translation>OK - IP: %1</translation>
    </message>
    <message>
        <source>Error: HTTP %1</source>
        <translation>Erro: HTTP %1</translation>
    </message>
    <message>
        <source>Connection timed out</source>
        <translation>A conexão expirou</translation>
    </message>
    <message>
        <source>Connection refused</source>
        <translation>Conexão recusada</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Erro:</translation>
    </message>
    <message>
        <source>Parental PIN is set but cannot be read from the system&apos;s credential store</source>
        <translation>O PIN parental está definido, mas não pode ser lido do armazenamento de credenciais do sistema</translation>
    </message>
    <message>
        <source>Reset PIN</source>
        <translation>Redefinir PIN</translation>
    </message>
    <message>
        <source>Host not found</source>
        <translation>Anfitrião não encontrado</translation>
    </message>
    <message>
        <source>No connection could be made</source>
        <translation>Não foi possível estabelecer a ligação</translation>
    </message>
    <message>
        <source>The proxy did not pass the request on</source>
        <translation>O proxy não reencaminhou o pedido</translation>
    </message>
    <message>
        <source>The secure connection failed</source>
        <translation>A ligação segura falhou</translation>
    </message>
    <message>
        <source>The connection ended early</source>
        <translation>A ligação terminou antes do tempo</translation>
    </message>
    <message>
        <source>The answer could not be read</source>
        <translation>Não foi possível ler a resposta</translation>
    </message>
    <message>
        <source>Too many redirects</source>
        <translation>Demasiados redirecionamentos</translation>
    </message>
    <message>
        <source>Invalid proxy address</source>
        <translation>Endereço de proxy inválido</translation>
    </message>
    <message>
        <source>The request failed</source>
        <translation>O pedido falhou</translation>
    </message>
</context>
<context>
    <name>sidebar</name>
    <message>
        <source>Unstar Category</source>
        <translation>Remover categoria dos favoritos</translation>
    </message>
    <message>
        <source>Star Category</source>
        <translation>Adicionar categoria aos favoritos</translation>
    </message>
    <message>
        <source>Remove Parental Protection</source>
        <translation>Remover proteção parental</translation>
    </message>
    <message>
        <source>Add Parental Protection</source>
        <translation>Adicionar proteção parental</translation>
    </message>
    <message>
        <source>Remove from Watch Later</source>
        <translation>Remover de Assistir mais tarde</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Adicionar aos favoritos</translation>
    </message>
    <message>
        <source>TV Guide</source>
        <translation>Guia de TV</translation>
    </message>
</context>
<context>
    <name>sidebar::Sidebar</name>
    <message>
        <source>Favorite Streams</source>
        <translation>Transmissões favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmissões recentes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (protegida)</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL da transmissão</translation>
    </message>
    <message>
        <source>Copy Stream Title</source>
        <translation>Copiar título da transmissão</translation>
    </message>
    <message>
        <source>Could not copy to the clipboard.</source>
        <translation>Não foi possível copiar para a área de transferência.</translation>
    </message>
    <message>
        <source>Stream URL copied</source>
        <translation>URL da transmissão copiada</translation>
    </message>
    <message>
        <source>Stream title copied</source>
        <translation>Título da transmissão copiado</translation>
    </message>
    <message>
        <source>Category: {name}</source>
        <translation>Categoria: {name}</translation>
    </message>
    <message>
        <source>Showing the first {shown} of {total} matches. Type more to narrow it down.</source>
        <translation>Mostrando as primeiras {shown} de {total} correspondências. Digite mais para refinar a pesquisa.</translation>
    </message>
    <message>
        <source>Missing item id; removing entry.</source>
        <translation>ID do item ausente; removendo a entrada.</translation>
    </message>
    <message>
        <source>All Channels</source>
        <translation>Todos os canais</translation>
    </message>
</context>
<context>
    <name>streaminfo</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>No active stream</source>
        <translation>Nenhuma transmissão ativa</translation>
    </message>
    <message>
        <source>Select a cell with an active stream.</source>
        <translation>Selecione uma célula com uma transmissão ativa.</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Stream Information</source>
        <translation>Informações da transmissão</translation>
    </message>
    <message>
        <source>URL</source>
        <translation>URL</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensões</translation>
    </message>
    <message>
        <source>Aspect</source>
        <translation>Proporção</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>Average Bitrate</source>
        <translation>Taxa de bits média</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Pixel Format</source>
        <translation>Formato de pixel</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gama</translation>
    </message>
    <message>
        <source>Bits Per Pixel</source>
        <translation>Bits por pixel</translation>
    </message>
    <message>
        <source>Audio</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Taxa de amostragem</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Disposição</translation>
    </message>
    <message>
        <source>Audio Channels</source>
        <translation>Canais de áudio</translation>
    </message>
    <message>
        <source>Channel Count</source>
        <translation>Número de canais</translation>
    </message>
    <message>
        <source>All Audio Tracks</source>
        <translation>Todas as faixas de áudio</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Faixas</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
</context>
<context>
    <name>streaminfo::StreamInfoDialog</name>
    <message>
        <source>Stream Information</source>
        <translation>Informações da transmissão</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Copied to clipboard</source>
        <translation>Copiado para a área de transferência</translation>
    </message>
</context>
<context>
    <name>theme::Theme</name>
    <message>
        <source>Cache: {n}s</source>
        <translation>Cache: {n} s</translation>
    </message>
    <message>
        <source>Cache: --</source>
        <translation>Cache: --</translation>
    </message>
    <message>
        <source>Live</source>
        <translation>Ao vivo</translation>
    </message>
    <message>
        <source>Play / Resume</source>
        <translation>Reproduzir / Retomar</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Fullscreen</source>
        <translation>Tela cheia</translation>
    </message>
    <message>
        <source>Picture-in-Picture (P)</source>
        <translation>Imagem em imagem (P)</translation>
    </message>
    <message>
        <source>Multi-View (M)</source>
        <translation>Visualização múltipla (M)</translation>
    </message>
    <message>
        <source>Start/Stop Recording</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>Open Recordings Folder</source>
        <translation>Abrir pasta de gravações</translation>
    </message>
    <message>
        <source>Select Audio Track</source>
        <translation>Selecionar faixa de áudio</translation>
    </message>
    <message>
        <source>Select Subtitle Track</source>
        <translation>Selecionar faixa de legenda</translation>
    </message>
    <message>
        <source>Stream Info</source>
        <translation>Informações da transmissão</translation>
    </message>
    <message>
        <source>Mute / Unmute</source>
        <translation>Ativar / desativar som</translation>
    </message>
    <message>
        <source>Screenshot</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>Open Screenshots Folder</source>
        <translation>Abrir pasta de capturas de tela</translation>
    </message>
    <message>
        <source>Previous Channel</source>
        <translation>Canal anterior</translation>
    </message>
    <message>
        <source>Next Channel</source>
        <translation>Próximo canal</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>More Controls</source>
        <translation>Mais controles</translation>
    </message>
</context>
<context>
    <name>tvguide::TVGuideWindow</name>
    <message>
        <source>Could not load playlist channels.</source>
        <translation>Não foi possível carregar os canais da lista de reprodução.</translation>
    </message>
    <message>
        <source>No channels with EPG data found.</source>
        <translation>Nenhum canal com dados de EPG encontrado.</translation>
    </message>
    <message>
        <source>No programs for this day.</source>
        <translation>Nenhum programa para este dia.</translation>
    </message>
    <message>
        <source>No channels in EPG.</source>
        <translation>Nenhum canal no EPG.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Carregando...</translation>
    </message>
    <message>
        <source>No title</source>
        <translation>Sem título</translation>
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
        <translation>Horário: {start} - {end}</translation>
    </message>
    <message>
        <source>Program Details</source>
        <translation>Detalhes do programa</translation>
    </message>
    <message>
        <source>Loading TV Guide...</source>
        <translation>Carregando o guia de TV...</translation>
    </message>
    <message>
        <source>Global TV Guide</source>
        <translation>Guia de TV global</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Origem:</translation>
    </message>
    <message>
        <source>Refresh EPG</source>
        <translation>Atualizar EPG</translation>
    </message>
    <message>
        <source>Re-download and refresh EPG data for this source</source>
        <translation>Baixar novamente e atualizar os dados de EPG desta origem</translation>
    </message>
    <message>
        <source>Search:</source>
        <translation>Pesquisar:</translation>
    </message>
    <message>
        <source>Program title...</source>
        <translation>Título do programa...</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Localizar</translation>
    </message>
    <message>
        <source>&lt; Prev Day</source>
        <translation>&lt; Dia anterior</translation>
    </message>
    <message>
        <source>Next Day &gt;</source>
        <translation>Próximo dia &gt;</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Agora</translation>
    </message>
    <message>
        <source>Select a program to see details</source>
        <translation>Selecione um programa para ver os detalhes</translation>
    </message>
    <message>
        <source>Playlist: {name}</source>
        <translation>Lista de reprodução: {name}</translation>
    </message>
    <message>
        <source>Xtream API: {name}</source>
        <translation>API Xtream: {name}</translation>
    </message>
    <message>
        <source>No playlists available.

Please add a playlist or Xtream API account first,
then open the TV Guide again.</source>
        <translation>Nenhuma lista de reprodução disponível.

Adicione primeiro uma lista de reprodução ou uma conta da API Xtream
e depois abra o guia de TV novamente.</translation>
    </message>
    <message>
        <source>Loading EPG data...</source>
        <translation>Carregando dados de EPG...</translation>
    </message>
    <message>
        <source>Please wait while we update the EPG...</source>
        <translation>Aguarde enquanto o EPG é atualizado...</translation>
    </message>
    <message>
        <source>Downloading EPG data...</source>
        <translation>Baixando dados de EPG...</translation>
    </message>
    <message>
        <source>No EPG data available.</source>
        <translation>Nenhum dado de EPG disponível.</translation>
    </message>
    <message>
        <source>EPG update timed out.</source>
        <translation>A atualização do EPG expirou.</translation>
    </message>
    <message>
        <source>Please try again later.</source>
        <translation>Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>The EPG source may be unavailable.</source>
        <translation>A origem do EPG pode estar indisponível.</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>EPG refresh timed out.
Please try again later.</source>
        <translation>A atualização do EPG expirou.
Tente novamente mais tarde.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this playlist.</source>
        <translation>Nenhuma URL de guia de TV configurada para esta lista de reprodução.</translation>
    </message>
    <message>
        <source>No TV guide URL configured for this account.</source>
        <translation>Nenhuma URL de guia de TV configurada para esta conta.</translation>
    </message>
    <message>
        <source>Playlist not found.</source>
        <translation>Lista de reprodução não encontrada.</translation>
    </message>
    <message>
        <source>Account not found.</source>
        <translation>Conta não encontrada.</translation>
    </message>
    <message>
        <source>The TV guide could not be downloaded:</source>
        <translation>Não foi possível baixar o guia de TV:</translation>
    </message>
</context>
<context>
    <name>xtream::Xtream</name>
    <message>
        <source>Xtream API</source>
        <translation>API Xtream</translation>
    </message>
    <message>
        <source>Name, username, password, and server are required.</source>
        <translation>Nome, nome de usuário, senha e servidor são obrigatórios.</translation>
    </message>
    <message>
        <source>Failed to load details:</source>
        <translation>Falha ao carregar os detalhes:</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>Missing movie id.</source>
        <translation>ID do filme ausente.</translation>
    </message>
    <message>
        <source>Failed to load movie info:</source>
        <translation>Falha ao carregar as informações do filme:</translation>
    </message>
    <message>
        <source>Loading movie details...</source>
        <translation>Carregando detalhes do filme...</translation>
    </message>
    <message>
        <source>Movie</source>
        <translation>Filme</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gênero:</translation>
    </message>
    <message>
        <source>Release:</source>
        <translation>Lançamento:</translation>
    </message>
    <message>
        <source>Rating:</source>
        <translation>Classificação:</translation>
    </message>
    <message>
        <source>Added:</source>
        <translation>Adicionado em:</translation>
    </message>
    <message>
        <source>Extension:</source>
        <translation>Extensão:</translation>
    </message>
    <message>
        <source>Cast:</source>
        <translation>Elenco:</translation>
    </message>
    <message>
        <source>Director:</source>
        <translation>Direção:</translation>
    </message>
    <message>
        <source>Movie Details</source>
        <translation>Detalhes do filme</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Assistir</translation>
    </message>
    <message>
        <source>Missing series id.</source>
        <translation>ID da série ausente.</translation>
    </message>
    <message>
        <source>Failed to load series info:</source>
        <translation>Falha ao carregar as informações da série:</translation>
    </message>
    <message>
        <source>Loading series details...</source>
        <translation>Carregando detalhes da série...</translation>
    </message>
    <message>
        <source>Series</source>
        <translation>Série</translation>
    </message>
    <message>
        <source>Series Details</source>
        <translation>Detalhes da série</translation>
    </message>
    <message>
        <source>Season {n}</source>
        <translation>Temporada {n}</translation>
    </message>
    <message>
        <source>Episode {n}</source>
        <translation>Episódio {n}</translation>
    </message>
    <message>
        <source>Episode:</source>
        <translation>Episódio:</translation>
    </message>
    <message>
        <source>Duration:</source>
        <translation>Duração:</translation>
    </message>
    <message>
        <source>Air date:</source>
        <translation>Data de exibição:</translation>
    </message>
    <message>
        <source>Episode Details</source>
        <translation>Detalhes do episódio</translation>
    </message>
    <message>
        <source>Copy Stream URL</source>
        <translation>Copiar URL da transmissão</translation>
    </message>
    <message>
        <source>Search streams...</source>
        <translation>Pesquisar transmissões...</translation>
    </message>
    <message>
        <source>Choose a category first to search.</source>
        <translation>Escolha uma categoria primeiro para pesquisar.</translation>
    </message>
    <message>
        <source>Favorite Streams</source>
        <translation>Transmissões favoritas</translation>
    </message>
    <message>
        <source>Recent Streams</source>
        <translation>Transmissões recentes</translation>
    </message>
    <message>
        <source>Watch Later</source>
        <translation>Assistir mais tarde</translation>
    </message>
    <message>
        <source>Favorite Categories</source>
        <translation>Categorias favoritas</translation>
    </message>
    <message>
        <source>Loading {kind} categories...</source>
        <translation>Carregando categorias de {kind}...</translation>
    </message>
    <message>
        <source>Failed to load categories:</source>
        <translation>Falha ao carregar as categorias:</translation>
    </message>
    <message>
        <source>Search categories...</source>
        <translation>Pesquisar categorias...</translation>
    </message>
    <message>
        <source>No items in this category.</source>
        <translation>Nenhum item nesta categoria.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>{name} (Protected)</source>
        <translation>{name} (protegida)</translation>
    </message>
    <message>
        <source>Loading {name}...</source>
        <translation>Carregando {name}...</translation>
    </message>
    <message>
        <source>Failed to load items:</source>
        <translation>Falha ao carregar os itens:</translation>
    </message>
    <message>
        <source>none given</source>
        <translation>não informado</translation>
    </message>
    <message>
        <source>The server refused the login or the account is not active (status: %1).</source>
        <translation>O servidor recusou o login ou a conta não está ativa (status: %1).</translation>
    </message>
    <message>
        <source>not enough free space in the temporary folder %1: %2 MiB free</source>
        <translation>espaço livre insuficiente na pasta temporária %1: %2 MiB livres</translation>
    </message>
    <message>
        <source>The password of the account &quot;%1&quot; is not available. Enter it to open the account:</source>
        <translation>A senha da conta &quot;%1&quot; não está disponível. Digite-a para abrir a conta:</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB: </source>
        <translation>A resposta do servidor é maior que %1 MiB: </translation>
    </message>
</context>
</TS>
