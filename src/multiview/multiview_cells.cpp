// The cells' own controls: the hit test over the grid, the cell menu, the
// channel picker per cell and maximising a cell.
#include "multiview/multiview.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "lists/lists.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/multiview_widget.h"
#include "pip/pip.h"
#include "playlists/playlists.h"

#include <QAction>
#include <QMenu>
#include <QTimer>

namespace multiview {

std::optional<int> MultiView::_get_multiview_cell_at_pos(const QPoint& global_pos) {
    if (!multiview_widget_) return std::nullopt;
    for (int i = 0; i < multiview_widget_->cells.size(); ++i) {
        MultiViewCell* cell = multiview_widget_->cells[i];
        if (cell->isVisible() && cell->rect().contains(cell->mapFromGlobal(global_pos))) return i;
    }
    return std::nullopt;
}

void MultiView::_connect_multiview_cell_menus() {
    if (!multiview_widget_) return;
    for (int i = 0; i < multiview_widget_->cells.size(); ++i) {
        MultiViewCell* cell = multiview_widget_->cells[i];
        disconnect(cell, &MultiViewCell::right_clicked, this, nullptr);
        connect(cell, &MultiViewCell::right_clicked, this, [this, i](QPoint pos) { _show_multiview_cell_menu(i, pos); });
    }
}

void MultiView::_show_multiview_cell_menu(int cell_index, const QPoint& pos) {
    const qint64 now = menu_clock_.elapsed();
    if (_last_multiview_menu_ms && now - *_last_multiview_menu_ms < 300) {
        core::debug_print(QStringLiteral("[MultiView] Menu debounced for cell ") + QString::number(cell_index) +
                          QStringLiteral(" (too soon)"));
        return;
    }
    _last_multiview_menu_ms = now;
    core::debug_print(QStringLiteral("[MultiView] Showing cell menu for cell ") + QString::number(cell_index) +
                      QStringLiteral(" at (") + QString::number(pos.x()) + QStringLiteral(", ") +
                      QString::number(pos.y()) + QStringLiteral(")"));
    if (!multiview_widget_) {
        core::debug_print(QStringLiteral("[MultiView] No multiview_widget - cannot show menu"));
        return;
    }
    const QPointer<MultiView> self(this);
    const QPointer<MultiViewWidget> grid(multiview_widget_.data());
    QPointer<MultiViewCell> cell;
    if (cell_index >= 0 && cell_index < grid->cells.size()) cell = grid->cells[cell_index];

    QPointer<QMenu> menu = new QMenu(window_widget());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu->addAction(tr("Change Stream...")), &QAction::triggered, this, [self, cell_index] {
        QTimer::singleShot(50, self, [self, cell_index] {
            if (self) self->_pick_channel_for_cell(cell_index);
        });
    });
    if (cell && !cell->channel.url.isEmpty()) {
        connect(menu->addAction(tr("Remove Stream")), &QAction::triggered, this, [self, cell_index] {
            if (self) self->_remove_cell_stream(cell_index);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(tr("Set as Active (Audio)")), &QAction::triggered, this, [grid, cell_index] {
        if (grid) grid->set_active_cell(cell_index);
    });
    if (grid->is_cell_maximized()) {
        connect(menu->addAction(tr("Restore Grid")), &QAction::triggered, this, [grid] {
            if (grid) grid->restore_grid();
        });
    } else {
        connect(menu->addAction(tr("Maximize Cell")), &QAction::triggered, this, [grid, cell_index] {
            if (grid) grid->maximize_cell(cell_index, false);
        });
    }
    menu->addSeparator();
    // Leaving from the cell menu resumes the active cell's stream, as the
    // question box does.
    connect(menu->addAction(tr("Exit Multi-View")), &QAction::triggered, this, [self] {
        if (self) self->_exit_multiview();
    });
    menu->exec(pos);
}

void MultiView::_remove_cell_stream(int cell_index) {
    if (!multiview_widget_ || cell_index < 0 || cell_index >= multiview_widget_->cells.size()) return;
    multiview_widget_->cells[cell_index]->stop_stream();
    // A stopped cell tells the grid nothing: the channel heard is looked at here.
    _announce_heard_channel();
}

void MultiView::_pick_channel_for_cell(int cell_index) {
    const Json saved = _get_config_dict("savedPlaylists");
    const bool has_sources = !services().playlists().channels().isEmpty() || (saved.is_object() && !saved.empty()) ||
                             services().lists().has_saved_xtream_account();
    if (!has_sources) {
        core::prompts().warning(window_widget(), tr("No Sources"),
                                tr("No playlists or Xtream API accounts configured.\n"
                                   "Please add a playlist or Xtream API account first."));
        return;
    }
    if (picker_) {
        picker_->raise();
        picker_->activateWindow();
        return;
    }
    auto* dialog = new ChannelPickerDialog(services(), window_widget());
    picker_ = dialog;
    const QPointer<MultiView> self(this);
    connect(dialog, &ChannelPickerDialog::channel_selected, this, [self, cell_index](const core::ChannelRef& channel) {
        if (!self || !self->multiview_widget_) return;
        // The cell keeps the channel with its category, so a restored grid
        // still knows what the PIN guards.
        self->multiview_widget_->play_in_cell(cell_index, channel);
        QTimer::singleShot(200, self, [self] {
            if (self) self->_apply_audio_to_active_cell();
        });
    });
    core::prompts().exec_dialog(*dialog);
    if (picker_) picker_->deleteLater();
}

void MultiView::_on_multiview_cell_double_click(int cell_index) {
    if (!multiview_widget_) return;
    if (multiview_widget_->is_cell_maximized()) {
        core::debug_print(QStringLiteral("[MultiView] Double-click: restoring grid view"));
        _restore_multiview_cell();
        return;
    }
    core::debug_print(QStringLiteral("[MultiView] Double-click: cell ") + QString::number(cell_index) +
                      QStringLiteral(" to fullscreen"));
    multiview_widget_->maximize_cell(cell_index, true);
    if (!fullscreen_) {
        _multiview_cell_fullscreen = true;
        services().pip().toggle_fullscreen();
    }
}

void MultiView::_restore_multiview_cell() {
    if (!multiview_widget_) return;
    const bool entered_for_cell = _multiview_cell_fullscreen;
    _multiview_cell_fullscreen = false;
    multiview_widget_->restore_grid();
    if (entered_for_cell && fullscreen_) services().pip().toggle_fullscreen();
}

}  // namespace multiview
