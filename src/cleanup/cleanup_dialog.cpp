// The "Cleanup" dialog: one row per storage section with its size and a
// Clear button, and "Clean Up All". Sizes are measured when a row is built
// and again after every clearing of it.
#include "cleanup/cleanup.h"

#include "cleanup/sizes.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "lists/lists.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cstdio>
#include <vector>

namespace cleanup {

namespace {

struct SettingsRow {
    const char* label;
    const char* key;
    bool map;  // the empty value is a map, else a list
};
// Labels are marked for the catalogues under the area's own context.
constexpr SettingsRow SETTINGS_ROWS[] = {
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Playlist History"), "playlistHistory", false},
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Recent Channels"), "recentChannels", false},
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Favorites"), "favorites", false},
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Watch Later"), "watchLater", false},
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Favorite Categories"), "favoriteCategories", false},
    {QT_TRANSLATE_NOOP("cleanup::Cleanup", "Resume Positions"), "resumePositions", true},
};

}  // namespace

void Cleanup::show_cleanup_dialog() {
    QDialog dialog(window_widget());
    dialog.setWindowTitle(tr("Cleanup"));
    dialog.setMinimumSize(420, 360);
    auto* layout = new QVBoxLayout(&dialog);
    auto* intro = new QLabel(tr("View storage per section and clear selectively."), &dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto* grid = new QGridLayout();
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    layout->addLayout(grid);

    // Each row: its size label, how to measure it and how to clear it.
    struct Row {
        QLabel* size = nullptr;
        std::function<qint64()> measure;
    };
    auto rows = std::make_shared<std::vector<Row>>();
    auto add = [&](const QString& label, std::function<qint64()> measure, const QString& name) {
        const int r = grid->rowCount();
        grid->addWidget(new QLabel(label, &dialog), r, 0);
        auto* size = new QLabel(_human_size(measure()), &dialog);
        size->setObjectName(QStringLiteral("size_") + name);
        grid->addWidget(size, r, 1);
        auto* clear = new QPushButton(tr("Clear"), &dialog);
        clear->setObjectName(QStringLiteral("clear_") + name);
        grid->addWidget(clear, r, 2);
        rows->push_back({size, std::move(measure)});
        return clear;
    };
    const QPointer<QDialog> self_dialog(&dialog);
    auto refresh = [rows](size_t index) {
        const Row& row = (*rows)[index];
        row.size->setText(_human_size(row.measure()));
    };

    auto clear_settings = [this, rows, refresh](size_t index) {
        const SettingsRow& s = SETTINGS_ROWS[index];
        _clear_config_key(QString::fromLatin1(s.key), [map = s.map] { return map ? Json::object() : Json::array(); });
        refresh(index);
        const QString key = QString::fromLatin1(s.key);
        if (key == QLatin1String("recentChannels")) services().lists().update_recent_menu();
        if (key == QLatin1String("favorites") && services().sidebar().showing_favorites()) services().lists().show_favorites();
    };
    for (size_t i = 0; i < std::size(SETTINGS_ROWS); ++i) {
        const SettingsRow& s = SETTINGS_ROWS[i];
        const std::string key = s.key;
        const bool map = s.map;
        QPushButton* clear = add(tr(s.label), [this, key, map] {
            const auto it = config().find(key);
            return _serialized_size(it == config().end() ? (map ? Json::object() : Json::array()) : *it);
        }, QString::fromLatin1(s.key));
        connect(clear, &QPushButton::clicked, &dialog, [clear_settings, i] { clear_settings(i); });
    }

    const size_t logo_row = rows->size();
    QPushButton* logos = add(tr("Channel Logo Cache"), [this] { return _cache_dir_size(); }, QStringLiteral("logos"));
    const size_t guide_row = rows->size();
    QPushButton* guide = add(tr("TV Guide Cache"), [this] { return services().playlists()._epg_cache_size(); },
                             QStringLiteral("guide"));
    const size_t playlist_row = rows->size();
    QPushButton* playlist = add(tr("Playlist Cache"), [this] { return services().playlists()._playlist_cache_size(); },
                                QStringLiteral("playlists"));
    const size_t record_row = rows->size();
    QPushButton* records = add(tr("Recordings"), [this] { return _media_dir_size(record_dir()); },
                               QStringLiteral("recordings"));
    const QString shots = screenshots_dir();
    const size_t shots_row = rows->size();
    QPushButton* screenshots = add(tr("Screenshots"), [shots] { return _media_dir_size(shots); },
                                   QStringLiteral("screenshots"));

    const auto log = [](const QString& line) { core::debug_print(line); };
    // A logo cache that could not be cleared stops the handler; the dialog
    // stays usable and the reason goes to standard error as well as the log.
    const auto icon_cache_cleared = [this](bool confirm) {
        const core::Result<void> cleared = clear_icon_cache(confirm);
        if (!cleared) std::fprintf(stderr, "%s\n", qPrintable(cleared.error().message));
        return cleared.has_value();
    };
    connect(logos, &QPushButton::clicked, &dialog, [refresh, logo_row, icon_cache_cleared] {
        if (icon_cache_cleared(true)) refresh(logo_row);
    });
    connect(guide, &QPushButton::clicked, &dialog, [this, refresh, guide_row] {
        clear_epg_cache();
        refresh(guide_row);
    });
    connect(playlist, &QPushButton::clicked, &dialog, [this, refresh, playlist_row] {
        services().playlists().clear_playlist_cache();
        refresh(playlist_row);
        services().playlists()._refresh_playlist_header();
    });
    connect(records, &QPushButton::clicked, &dialog, [this, refresh, record_row, self_dialog, log] {
        if (!_confirm_media_delete(self_dialog, tr("Recordings"))) return;
        _clear_media_dir(record_dir(), log);
        refresh(record_row);
    });
    connect(screenshots, &QPushButton::clicked, &dialog, [this, refresh, shots_row, shots, self_dialog, log] {
        if (!_confirm_media_delete(self_dialog, tr("Screenshots"))) return;
        _clear_media_dir(shots, log);
        refresh(shots_row);
    });

    auto* all = new QPushButton(tr("Clean Up All"), &dialog);
    all->setObjectName(QStringLiteral("cleanUpAll"));
    layout->addWidget(all);
    connect(all, &QPushButton::clicked, &dialog, [=, this] {
        const QString text = tr("Are you sure you want to clean up all listed items?") + QStringLiteral("\n\n")
                             + tr("This will delete your Quarvo screenshots and video recordings.") + QStringLiteral("\n\n")
                             + tr("This will not delete your saved playlists.");
        if (core::prompts().question(self_dialog, tr("Clean Up All"), text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::NoButton)
            != QMessageBox::Yes)
            return;
        for (size_t i = 0; i < std::size(SETTINGS_ROWS); ++i) clear_settings(i);
        if (!icon_cache_cleared(false)) return;
        refresh(logo_row);
        clear_epg_cache();
        refresh(guide_row);
        services().playlists().clear_playlist_cache();
        refresh(playlist_row);
        services().playlists()._refresh_playlist_header();
        _clear_media_dir(record_dir(), log);
        refresh(record_row);
        _clear_media_dir(shots, log);
        refresh(shots_row);
    });
    auto* box = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(box);

    fit::fit_dialog(&dialog, fit::Footer({all, box}));
    core::prompts().exec_dialog(dialog);
}

}  // namespace cleanup
