// The "Edit Playlist" form of the playlist manager: name, source, guide URL,
// automatic guide, offset and the playlist's user-agent and proxy rows. It
// stores nothing; the caller reads values() after it was accepted. GUI thread.
#pragma once

#include "core/json.h"
#include "manager/form_values.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QSpinBox;

namespace window {
class WindowServices;
}

namespace manager {

class PlaylistEditForm : public QDialog {
    Q_OBJECT
public:
    // `initial` pre-fills the fields and the network rows.
    PlaylistEditForm(window::WindowServices& services, const PlaylistEdit& initial, QWidget* parent);

    // The texts trimmed, the check box, the offset and the network record.
    PlaylistEdit values() const;

private:
    QLineEdit* name_input = nullptr;
    QLineEdit* url_input = nullptr;
    QLineEdit* epg_url_input = nullptr;
    QCheckBox* epg_auto_checkbox = nullptr;
    QSpinBox* epg_offset_spin = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::function<config::NetworkChoices()> ua_proxy_getter;
};

}  // namespace manager
