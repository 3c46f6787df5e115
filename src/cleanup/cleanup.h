// Storage cleanup: the dialog that shows and clears what the player keeps in
// eleven sections (six settings lists and maps, the logo, guide and playlist
// caches, the recordings and screenshots folders), and the clearing
// operations behind it. A child of the main window; GUI thread.
#pragma once

#include "core/result.h"

#include "core/json.h"
#include "area/area.h"

#include <QObject>
#include <QString>

#include <expected>
#include <functional>

class QWidget;

namespace cleanup {

class Cleanup : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Cleanup(window::WindowServices& services, QObject* parent);

    // The modal "Cleanup" dialog; returns when it is closed.
    void show_cleanup_dialog();

    qint64 _cache_dir_size() const;
    bool _confirm_media_delete(QWidget* parent, const QString& what);
    void _clear_config_key(const QString& key, const std::function<Json()>& empty_factory);
    // Fails when the folder could not be deleted or made again (the error
    // is also logged); the question's No answer counts as done.
    core::Result<void> clear_icon_cache(bool confirm = true);
    void clear_epg_cache();
    // The recordings folder, read afresh at each use, and the screenshots folder.
    QString record_dir() const;
    QString screenshots_dir() const;

private:
    TAVRIN_AREA_TESTS;
};

}  // namespace cleanup
