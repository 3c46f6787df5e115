#include "multiview/multiview.h"

#include "config/config_store.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "lists/entries.h"
#include "lists/lists.h"
#include "multiview/channel_picker_dialog.h"
#include "multiview/multiview_widget.h"
#include "multiview/saved_state.h"
#include "playback/playback.h"
#include "player/background_players.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"
#include "player/placeholder_video_widget.h"
#include "theme/theme.h"
#include "area/recording_indicator.h"
#include "area/ui.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSlider>
#include <QTimer>

namespace multiview {

namespace {

QString py_bool(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

QString number_text(double value) { return QString::number(value, 'g', 15); }

}  // namespace

MultiView::MultiView(window::WindowServices& services, QObject* parent)
    : QObject(parent), window::Area(services) {
    menu_clock_.start();
}

// A picker still open when the window goes closes with it (it is the
// window's child); nothing else outlives the area.
MultiView::~MultiView() = default;

// ---- entering, switching, leaving ------------------------------------------------

void MultiView::toggle_multiview() {
    if (entering_) return;
    if (!multiview_active_) {
        _show_multiview_dialog();
        return;
    }
    QMessageBox box(window_widget());
    box.setWindowTitle(tr("Multi-View"));
    box.setText(tr("Multi-View is open. What would you like to do?"));
    QPushButton* change = box.addButton(tr("Change Layout"), QMessageBox::AcceptRole);
    QPushButton* leave = box.addButton(tr("Exit Multi-View"), QMessageBox::DestructiveRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(change);
    QAbstractButton* clicked = core::prompts().exec_box(box);
    if (clicked == leave) _exit_multiview();
    else if (clicked == change) _show_multiview_dialog(true);
}

void MultiView::_enter_multiview_layout(const QString& layout_id, QDialog* dialog) {
    if (dialog != nullptr) dialog->accept();
    const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(layout_id);
    if (layout == nullptr) {
        core::debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    _enter_multiview_with_config(*layout);
}

void MultiView::_enter_multiview(int count, QDialog* dialog) {
    if (dialog != nullptr) dialog->accept();
    const MultiViewLayout* layout =
        MULTIVIEW_LAYOUTS.find(count == 2 ? QStringLiteral("1x2_horizontal") : QStringLiteral("2x2"));
    if (layout != nullptr) _enter_multiview_with_config(*layout);
}

void MultiView::_restore_and_close_dialog(QDialog* dialog) {
    if (dialog != nullptr) dialog->accept();
    if (const std::optional<SavedGrid> state = _get_saved_multiview_state()) _restore_multiview_state(*state);
}

// The cells' players need their native windows, so the grid shows and the
// pending events run once before they start.
void MultiView::start_grid_players() {
    QCoreApplication::processEvents();
    if (multiview_widget_) multiview_widget_->start_players();
    Q_EMIT gridPlayersStarted();
}

void MultiView::_enter_multiview_with_config(const MultiViewLayout& layout_config) {
    if (multiview_active_ || entering_) return;
    const QScopedValueRollback guard(entering_, true);
    core::debug_print(QStringLiteral("[MultiView] Entering with layout: ") + layout_config.id);

    player::MPVWidget* video = ui().videoWidget;
    playback::Playback& playback = services().playback();
    _multiview_original_channel = {};
    if (const std::optional<core::ChannelRef> failed = playback.hand_over_view()) {
        // The channel the offline clip stood in for is tried once more in
        // its cell; the clip itself is no channel.
        _multiview_original_url = failed->url;
        _multiview_original_name = failed->name;
    } else {
        _multiview_original_url = video != nullptr ? video->current_url.value_or(QString()) : QString();
        _multiview_original_name = playback.current_channel_name().value_or(QString());
    }
    if (!_multiview_original_url.isEmpty() && _multiview_original_name.isEmpty()) {
        _multiview_original_name = stream_name_from_url(_multiview_original_url);
        if (_multiview_original_name.isEmpty()) _multiview_original_name = tr("Stream {n}").replace(QStringLiteral("{n}"), QStringLiteral("1"));
    }

    // A film's place is stored as every road out of its playback stores it,
    // and its cell starts there.
    const std::optional<playback::ResumePlace> place =
        _multiview_original_url.isEmpty() ? std::nullopt : playback.hand_over_resumable();
    _multiview_original_key = place ? place->key : QString();
    _multiview_original_place = place ? place->position : 0.0;

    player::MpvPlayer* main_player = video != nullptr ? video->player : nullptr;
    _multiview_global_muted = false;
    _multiview_global_volume = 100.0;
    if (main_player != nullptr) {
        // What the main player last reported: a player busy with its stream
        // would hold the window while it answered.
        const QVariant mute = video->observed(u"mute");
        const QVariant volume = video->observed(u"volume");
        _multiview_global_muted = !mute.isNull() && mute.toBool();
        _multiview_global_volume = volume.isNull() ? 100.0 : volume.toDouble();
    }

    // A recording closes its file before its stream goes away under it.
    if (playback.is_recording_active()) playback.stop_recording();
    if (main_player == nullptr) {
        core::debug_print(QStringLiteral("[MultiView] Stop error: no player"));
    } else if (const core::Result<void> stopped = main_player->command({QStringLiteral("stop")}); !stopped) {
        core::debug_print(QStringLiteral("[MultiView] Stop error: ") + stopped.error().message);
    }
    if (video != nullptr) video->hide();

    if (!multiview_widget_) {
        player::DebugWriter writer = [](const QString& tag, const QString& message) { core::debug_print(tag, message); };
        auto* grid = new MultiViewWidget(ui().video_container, core::DEBUG, writer);
        multiview_widget_ = grid;
        connect(grid, &MultiViewWidget::cell_double_clicked, this, &MultiView::_on_multiview_cell_double_click);
        connect(grid, &MultiViewWidget::resized, this, &MultiView::_layout_multiview_toolbar);
        connect(grid, &MultiViewWidget::active_cell_changed, this, &MultiView::_sync_toolbar_to_active_cell);
        connect(grid, &MultiViewWidget::active_cell_changed, this, &MultiView::_announce_heard_channel);
        // Players are made in the background: each one takes the network
        // settings and the deinterlacing (by those who follow its arrival),
        // then the audio routing.
        connect(grid, &MultiViewWidget::cell_player_created, this, [this](int index) {
            if (!multiview_widget_ || index < 0 || index >= multiview_widget_->cells.size()) return;
            player::MpvPlayer* p = multiview_widget_->cells[index]->player_widget->player;
            if (p == nullptr) return;
            Q_EMIT cellPlayerCreated(p);
            // A cell starts muted; only the active one is heard.
            if (multiview_widget_ && index == multiview_widget_->active_cell_index) _apply_audio_to_active_cell();
        });
    }
    MultiViewWidget* grid = multiview_widget_;
    grid->setup_grid(layout_config);
    if (ui().video_container != nullptr) grid->setGeometry(ui().video_container->rect());
    grid->show();
    grid->lower();

    start_grid_players();
    if (!multiview_widget_) return;
    set_multiview_active(true);
    if (!_multiview_original_url.isEmpty()) {
        // The channel carried in from the main view keeps its category, so
        // the saved grid does not lose its protection.
        const core::ChannelRef& playing = services().playback().now_channel();
        core::ChannelRef carried =
            playing.url == _multiview_original_url ? playing : core::ChannelRef::address(_multiview_original_url);
        carried.name = _multiview_original_name;
        carried.category = services().lists().channel_category(carried);
        _multiview_original_channel = carried;
        multiview_widget_->play_in_cell(0, carried,
                                        place ? std::optional(_multiview_original_place) : std::nullopt);
    }
    Q_EMIT gridCellsSetUp();
    _connect_multiview_cell_menus();
    _hide_overlays_for_multiview();
    _apply_audio_to_active_cell();
    core::debug_print(QStringLiteral("[MultiView] Entered multi-view mode"));
}

void MultiView::_switch_multiview_layout(const QString& layout_id, QDialog* dialog) {
    if (dialog != nullptr) dialog->accept();
    const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(layout_id);
    if (layout == nullptr) {
        core::debug_print(QStringLiteral("[MultiView] Unknown layout: ") + layout_id);
        return;
    }
    if (!multiview_active_ || !multiview_widget_ || entering_) return;
    if (multiview_widget_->get_layout_id() == layout_id) {
        core::debug_print(QStringLiteral("[MultiView] Same layout chosen, nothing to do"));
        return;
    }
    // A channel withheld from its cell moves with the others, still withheld.
    struct Carried {
        core::ChannelRef channel;
        bool withheld = false;
    };
    QList<Carried> carried;
    for (const MultiViewCell* cell : std::as_const(multiview_widget_->cells)) {
        if (!cell->channel.url.isEmpty()) carried.append({cell->channel, false});
        else if (cell->withheld) carried.append({*cell->withheld, true});
    }
    core::debug_print(QStringLiteral("[MultiView] Changing layout to ") + layout_id + QStringLiteral(", carrying ") +
                      QString::number(carried.size()) + QStringLiteral(" stream(s)"));
    const QScopedValueRollback guard(entering_, true);
    multiview_widget_->setup_grid(*layout);
    if (ui().video_container != nullptr) multiview_widget_->setGeometry(ui().video_container->rect());
    start_grid_players();
    if (!multiview_widget_) return;
    Q_EMIT gridCellsSetUp();
    _connect_multiview_cell_menus();
    for (int i = 0; i < carried.size() && i < multiview_widget_->cell_count && i < multiview_widget_->cells.size(); ++i) {
        if (carried[i].withheld) multiview_widget_->cells[i]->withheld = carried[i].channel;
        else multiview_widget_->play_in_cell(i, carried[i].channel);
    }
    _apply_audio_to_active_cell();
    _layout_multiview_toolbar();
    core::debug_print(QStringLiteral("[MultiView] Layout changed to ") + layout_id);
}

bool MultiView::end_players_now(std::optional<std::chrono::milliseconds> at_most) {
    if (!player::wait_for_background_players(at_most)) return false;
    if (QWidget* container = ui().video_container)
        for (MultiViewWidget* grid : container->findChildren<MultiViewWidget*>()) grid->end_players_now();
    return true;
}

void MultiView::_exit_multiview(bool resume_playback, bool save_state) {
    if (!multiview_active_) return;
    core::debug_print(QStringLiteral("[MultiView] Exiting multi-view mode (resume=") + py_bool(resume_playback) +
                      QStringLiteral(")"));
    if (save_state) _save_multiview_state();

    std::optional<core::ChannelRef> candidate;
    if (resume_playback && multiview_widget_) {
        candidate = multiview_widget_->resume_channel();
        core::debug_print(QStringLiteral("[MultiView] Resume candidate: name='") + (candidate ? candidate->name : QString()) +
                          QStringLiteral("' active_cell=") + QString::number(multiview_widget_->active_cell_index) +
                          QStringLiteral(" has_url=") + py_bool(candidate.has_value()));
    }
    if (!_multiview_original_key.isEmpty()) {
        // Where the film carried in got to in its cell is kept, however the
        // grid is left.
        std::optional<player::MPVWidget::PlaybackPoint> point;
        if (multiview_widget_)
            for (const MultiViewCell* cell : multiview_widget_->cells)
                if (!point && cell->channel.url == _multiview_original_url) point = cell->playback_point();
        if (point) _multiview_original_place = point->position;
        services().playback().store_resume_position(_multiview_original_key, _multiview_original_place,
                                                    point ? point->duration : 0.0);
    }
    if (MultiViewWidget* grid = multiview_widget_) {
        grid->cleanup();
        grid->hide();
        // Deleted once its cells' players have ended in the background: the
        // window never waits for them here.
        grid->dispose();
        multiview_widget_.clear();
    }
    _multiview_cell_fullscreen = false;
    set_multiview_active(false);
    if (player::MPVWidget* video = ui().videoWidget) {
        video->show();
        video->raise();
    }

    // The cell's channel goes back whole, with the category it was filed under.
    std::optional<core::ChannelRef> resumed;
    if (resume_playback) {
        if (candidate) {
            // A cell's stream keeps its own name: the name remembered at entry
            // belongs to the entry's stream only.
            resumed = *candidate;
            QString& name = resumed->name;
            if (name.isEmpty() && resumed->url == _multiview_original_url) name = _multiview_original_name;
            if (name.isEmpty()) name = stream_name_from_url(resumed->url);
            if (name.isEmpty()) name = tr("Stream {n}").replace(QStringLiteral("{n}"), QStringLiteral("1"));
        } else if (!_multiview_original_url.isEmpty()) {
            // No cell plays: the channel carried in goes back as it came.
            resumed = _multiview_original_channel.url == _multiview_original_url
                          ? _multiview_original_channel
                          : core::ChannelRef::address(_multiview_original_url, _multiview_original_name);
        }
    }
    if (resumed) {
        core::debug_print(QStringLiteral("[MultiView] Resuming: ") + resumed->name + QStringLiteral(" [from ") +
                          (candidate ? QStringLiteral("cell") : QStringLiteral("pre-multi-view fallback (may be stale)")) +
                          QStringLiteral("]"));
        if (!_multiview_original_key.isEmpty() && resumed->url == _multiview_original_url) {
            // The film plays on from its place, under its key.
            services().playback().play(playback::PlayRequest{.url = resumed->url,
                                                             .title = resumed->name,
                                                             .record_name = QString(),
                                                             .kind = QString(),
                                                             .resume_key = _multiview_original_key,
                                                             .channel = *resumed,
                                                             .start_at = _multiview_original_place});
        } else {
            services().playback()._play_channel(resumed->url, resumed->name, nullptr, &*resumed);
        }
        _apply_global_audio_to_main_player();
        Q_EMIT gridLeft(true);
    } else {
        core::debug_print(QStringLiteral("[MultiView] No stream to resume - showing placeholder"));
        services().playback()._stop_playback();
        _apply_global_audio_to_main_player();
        Q_EMIT gridLeft(false);
    }
    core::debug_print(QStringLiteral("[MultiView] Exited multi-view mode"));
}

void MultiView::_resize_multiview_to_container() {
    if (!multiview_widget_ || !multiview_active_ || ui().video_container == nullptr) return;
    const QRect rect = ui().video_container->rect();
    multiview_widget_->setGeometry(rect);
    core::debug_print(QStringLiteral("[MultiView] Resized to container: ") + QString::number(rect.width()) +
                      QStringLiteral("x") + QString::number(rect.height()));
}

// ---- saved grid -------------------------------------------------------------------

void MultiView::_save_multiview_state() {
    if (!multiview_widget_ || !multiview_active_) return;
    SavedGrid grid{.layout_id = multiview_widget_->get_layout_id(),
                   .streams = multiview_widget_->saved_channels(),
                   .active_cell = multiview_widget_->active_cell_index};
    int with_url = 0;
    for (const core::ChannelRef& cell : grid.streams) with_url += !cell.url.isEmpty();
    if (with_url == 0) {
        core::debug_print(QStringLiteral("[MultiView] No streams to save"));
        return;
    }
    // Written at once, though not on the GUI thread: the write waits for the
    // disk several times (the lock, the file, its folder), hundreds of
    // milliseconds on a busy one, and the window would stand still for it
    // while the grid is left. A later save waits for this one.
    config::ConfigStore& store = settings();
    store.config["lastMultiView"] = write_saved_grid(grid);
    store.mark_config_dirty("lastMultiView");
    store._save_in_background();
    core::debug_print(QStringLiteral("[MultiView] Saved state: layout=") + grid.layout_id + QStringLiteral(", ") +
                      QString::number(with_url) + QStringLiteral(" streams"));
    if (QAction* action = ui().restoreMultiviewAction) action->setEnabled(true);
}

std::optional<SavedGrid> MultiView::_get_saved_multiview_state() {
    std::optional<SavedGrid> grid = read_saved_grid(_get_config_dict("lastMultiView"));
    if (grid && !is_restorable(*grid)) grid.reset();
    return grid;
}

void MultiView::_restore_multiview_state(const SavedGrid& saved) {
    QString layout_id = saved.layout_id;
    const MultiViewLayout* layout = MULTIVIEW_LAYOUTS.find(layout_id);
    bool packed = false;
    if (layout == nullptr) {
        int wanted = 0;
        for (const core::ChannelRef& cell : saved.streams) wanted += !cell.url.isEmpty();
        layout = replacement_layout(wanted);
        if (layout == nullptr) {
            core::debug_print(QStringLiteral("[MultiView] Unknown layout ") + layout_id +
                              QStringLiteral(" and nothing large enough for ") + QString::number(wanted) +
                              QStringLiteral(" streams"));
            return;
        }
        core::debug_print(QStringLiteral("[MultiView] Saved layout ") + layout_id +
                          QStringLiteral(" no longer exists, restoring ") + QString::number(wanted) +
                          QStringLiteral(" stream(s) into ") + layout->id);
        layout_id = layout->id;
        packed = true;
    }
    core::debug_print(QStringLiteral("[MultiView] Restoring state: layout=") + layout_id);
    _enter_multiview_with_config(*layout);
    MultiViewWidget* grid = multiview_widget_;
    if (grid == nullptr) return;
    int next = 0;
    lists::Lists& lists = services().lists();
    std::optional<bool> unlocked;  // locked streams ask for the PIN once for the whole grid
    for (int i = 0; i < int(saved.streams.size()); ++i) {
        core::ChannelRef channel = saved.streams[i];
        if (channel.url.isEmpty()) continue;
        // A cell saved without its category is looked up first; one nothing
        // knows the category of asks, as a locked one does.
        channel.category = lists.channel_category(channel);
        const int cell = packed ? next++ : i;
        if (cell >= grid->cells.size()) continue;
        if (lists.channel_access(channel) != lists::ChannelAccess::Open) {
            if (!unlocked) unlocked = lists.may_play(channel);
            if (!*unlocked) {
                // Not opened, not lost: the grid saved next keeps it where it was.
                grid->cells[cell]->withheld = saved.streams[i];
                continue;
            }
        }
        grid->play_in_cell(cell, channel);
    }
    grid->set_active_cell(saved.active_cell);
    const QPointer<MultiView> self(this);
    QTimer::singleShot(300, this, [self] {
        if (self) self->_apply_audio_to_active_cell();
    });
}

void MultiView::set_multiview_active(bool on) {
    multiview_active_ = on;
    heard_channel_.reset();
    Q_EMIT viewModeChanged(view_mode());
}

void MultiView::_announce_heard_channel() {
    if (!multiview_active_ || !multiview_widget_) return;
    QString name;
    const int index = multiview_widget_->active_cell_index;
    if (index >= 0 && index < multiview_widget_->cells.size()) {
        const MultiViewCell* cell = multiview_widget_->cells[index];
        // A stream without a name is known by its address, as in the single view.
        if (!cell->channel.url.isEmpty()) name = cell->channel.name.isEmpty() ? cell->channel.url : cell->channel.name;
    }
    if (heard_channel_ == name) return;
    heard_channel_ = name;
    Q_EMIT heardChannelChanged(name);
}

void MultiView::_restore_last_multiview() {
    if (pip_) {
        core::debug_print(QStringLiteral("[MultiView] Cannot restore while PiP is active"));
        return;
    }
    const std::optional<SavedGrid> state = _get_saved_multiview_state();
    if (!state) {
        core::debug_print(QStringLiteral("[MultiView] No saved state to restore"));
        return;
    }
    Q_EMIT gridRestoring();
    _restore_multiview_state(*state);
}

void MultiView::_close_multiview_on_exit() {
    if (!multiview_active_) return;
    _exit_multiview(false);
    // The window goes: the grid is in the file before it does.
    settings()._flush_config_for_exit();
}

// ---- window chrome ------------------------------------------------------------------

void MultiView::_hide_overlays_for_multiview() {
    window::Ui& u = ui();
    if (u.videoPlaceholder != nullptr) u.videoPlaceholder->hide();
    if (u.videoPlaceholderVideo != nullptr) {
        u.videoPlaceholderVideo->stop();
        u.videoPlaceholderVideo->hide();
    }
    if (u.buffer_bar != nullptr) u.buffer_bar->hide();
    if (u.recordIndicator != nullptr) u.recordIndicator->hide();
    if (u.epgPanel != nullptr) u.epgPanel->hide();
    if (QWidget* toolbar = u.floatingToolbar) {
        toolbar->show();
        toolbar->raise();
    }
    Q_EMIT gridShown();
}

void MultiView::_layout_multiview_toolbar() {
    QWidget* toolbar = ui().floatingToolbar;
    if (!multiview_widget_ || toolbar == nullptr) return;
    const int w = multiview_widget_->width();
    const int h = multiview_widget_->height();
    const QSize hint = toolbar->sizeHint();
    const int width = std::min(hint.width(), w - 20);
    const int height = hint.height();
    toolbar->setGeometry((w - width) / 2, h - height - 10, width, height);
    toolbar->raise();
    toolbar->show();
}

// ---- sound ------------------------------------------------------------------------

void MultiView::set_toolbar_audio(bool muted, double volume) {
    window::Ui& u = ui();
    if (QPushButton* button = u.toolbar_mute_btn) {
        button->setChecked(muted);
        button->setIcon(services().theme().toolbar_mute_icon(muted));
    }
    if (QSlider* slider = u.toolbar_volume_slider) {
        const QSignalBlocker blocker(slider);
        slider->setValue(int(volume));
    }
    if (QLabel* label = u.toolbar_volume_label) label->setText(QString::number(int(volume)) + u'%');
}

void MultiView::_apply_audio_to_active_cell() {
    if (!multiview_widget_) return;
    const bool muted = _multiview_global_muted;
    const double volume = _multiview_global_volume;
    const int active = multiview_widget_->active_cell_index;
    core::debug_print(QStringLiteral("[MultiView] Audio routing: active cell=") + QString::number(active) +
                      QStringLiteral(", global_muted=") + py_bool(muted) + QStringLiteral(", volume=") +
                      number_text(volume));
    // Queued, not waited for: a cell's player may be busy starting or
    // reconnecting its stream, and the routing runs at every start.
    for (MultiViewCell* cell : std::as_const(multiview_widget_->cells)) {
        player::MpvPlayer* p = cell->player_widget != nullptr ? cell->player_widget->player : nullptr;
        if (p == nullptr) continue;
        core::Result<void> done;
        if (cell->cell_index == active) {
            done = p->set_flag_async(QStringLiteral("mute"), muted);
            if (done) done = p->set_double_async(QStringLiteral("volume"), volume);
        } else {
            done = p->set_flag_async(QStringLiteral("mute"), true);
        }
        if (!done)
            core::debug_print(QStringLiteral("[MultiView] Failed to apply audio to cell ") +
                              QString::number(cell->cell_index) + QStringLiteral(": ") + done.error().message);
    }
    set_toolbar_audio(muted, volume);
}

void MultiView::_sync_toolbar_to_active_cell(int cell_index) {
    if (!multiview_active_ || !multiview_widget_) return;
    if (cell_index < 0 || cell_index >= multiview_widget_->cells.size()) return;
    _apply_audio_to_active_cell();
    if (!multiview_widget_ || cell_index >= multiview_widget_->cells.size()) return;
    MultiViewCell* cell = multiview_widget_->cells[cell_index];
    player::MPVWidget* video = cell->player_widget;
    if (video == nullptr || video->player == nullptr) return;
    // What the player last said, without waiting for it.
    const QVariant pause = video->observed(u"pause");
    const std::optional<bool> paused = pause.isNull() ? std::nullopt : std::optional<bool>(pause.toBool());
    if (!paused) {
        core::debug_print(QStringLiteral("[MultiView] Toolbar sync error: pause unreadable"));
        return;
    }
    core::debug_print(QStringLiteral("[MultiView] Toolbar sync: cell ") + QString::number(cell_index) +
                      QStringLiteral(", paused=") + py_bool(*paused));
    // The play button follows.
    Q_EMIT activeCellPauseChanged(*paused, !cell->channel.url.isEmpty());
}

void MultiView::_apply_global_audio_to_main_player() {
    const bool muted = _multiview_global_muted;
    const double volume = _multiview_global_volume;
    core::debug_print(QStringLiteral("[MultiView] Applying global audio to main player: muted=") + py_bool(muted) +
                      QStringLiteral(", volume=") + number_text(volume));
    player::MPVWidget* video = ui().videoWidget;
    if (player::MpvPlayer* p = video != nullptr ? video->player : nullptr) {
        core::Result<void> done = p->set_flag_async(QStringLiteral("mute"), muted);
        if (done) done = p->set_double_async(QStringLiteral("volume"), volume);
        if (!done)
            core::debug_print(QStringLiteral("[MultiView] Failed to apply audio to main player: ") +
                              done.error().message);
    }
    set_toolbar_audio(muted, volume);
}

// ---- what other areas ask -------------------------------------------------------------

bool MultiView::play_in_active_cell(const QString& url, const QString& name, const core::ChannelRef* channel) {
    if (!multiview_active_ || !multiview_widget_) return false;
    // The cell keeps the channel as the door listed it, so the saved grid
    // knows what the PIN guards; a bare address is looked up.
    core::ChannelRef played = channel ? *channel : core::ChannelRef::address(url);
    played.url = url;
    played.name = name;
    played.category = services().lists().channel_category(played);
    multiview_widget_->play_in_cell(multiview_widget_->active_cell_index, played);
    return true;
}

QList<player::MpvPlayer*> MultiView::cell_players() const {
    QList<player::MpvPlayer*> out;
    if (!multiview_widget_) return out;
    for (MultiViewCell* cell : std::as_const(multiview_widget_->cells))
        if (cell->player_widget != nullptr && cell->player_widget->player != nullptr) out.append(cell->player_widget->player);
    return out;
}

MultiViewWidget* MultiView::multiview_widget() const { return multiview_widget_.data(); }

int MultiView::cell_count() const { return multiview_widget_ ? int(multiview_widget_->cells.size()) : 0; }

int MultiView::active_cell_index() const { return multiview_widget_ ? multiview_widget_->active_cell_index : 0; }

player::MPVWidget* MultiView::active_cell_widget() const {
    if (!multiview_widget_) return nullptr;
    const int index = multiview_widget_->active_cell_index;
    if (index < 0 || index >= multiview_widget_->cells.size()) return nullptr;
    return multiview_widget_->cells[index]->player_widget;
}

bool MultiView::is_chrome_hidden() const { return multiview_widget_ && multiview_widget_->is_chrome_hidden(); }

void MultiView::restore_grid() {
    if (multiview_widget_) multiview_widget_->restore_grid();
}

QList<QWidget*> MultiView::cursor_targets() const {
    QList<QWidget*> out;
    if (!multiview_widget_) return out;
    out.append(multiview_widget_);
    for (MultiViewCell* cell : std::as_const(multiview_widget_->cells)) {
        out.append(cell);
        if (cell->player_widget != nullptr) out.append(cell->player_widget);
    }
    return out;
}

bool MultiView::any_cell_has_stream() const {
    if (!multiview_widget_) return false;
    for (const MultiViewCell* cell : std::as_const(multiview_widget_->cells))
        if (!cell->channel.url.isEmpty()) return true;
    return false;
}

}  // namespace multiview
