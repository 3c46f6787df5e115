// Next and previous channel over the sidebar rows, playing a row by index,
// and the offline clip shown when a stream fails. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "playback/channel_stepping.h"
#include "playback/pixel_format.h"
#include "player/mpv_widget.h"
#include "sidebar/sidebar.h"
#include "lists/lists.h"

#include <QFileInfo>
#include <QListWidget>
#include <QListWidgetItem>

namespace playback {


// Steps pass over rows that cannot be played (categories, list footers) and
// give up after one full round, so a step never sticks on a category row.
void Playback::_step(int direction, const char* label) {
    if (sidebar_categories_ || ui().sidebar == nullptr || ui().sidebar->count() == 0) return;
    QListWidget* list = ui().sidebar;
    const playback::StepResult result =
        playback::step_to_playable(current_channel_index_, list->count(), direction, [list](int i) {
            const QListWidgetItem* row = list->item(i);
            return row ? playback::classify_row_value(row->data(Qt::UserRole)) : playback::RowKind::Other;
        });
    for (int skipped : result.skipped_navigation)
        core::debug_print(QStringLiteral("Skipping category at index ") + QString::number(skipped) +
                         QStringLiteral(" during channel navigation"));
    if (!result.index) return;
    core::debug_print(QString::fromLatin1(label) + QString::number(*result.index));
    _play_channel_at_index(*result.index, true);
}


void Playback::play_next_channel() { _step(+1, "play_next_channel -> index "); }

void Playback::play_previous_channel() { _step(-1, "play_previous_channel -> index "); }

void Playback::_play_channel_at_index(int index, bool ask_when_locked) {
    if (ui().sidebar == nullptr || index < 0 || index >= ui().sidebar->count()) return;
    QListWidgetItem* row = ui().sidebar->item(index);
    if (row == nullptr) return;
    QString url;
    switch (playback::classify_row_value(row->data(Qt::UserRole), &url)) {
    case playback::RowKind::Navigation:
        core::debug_print(QStringLiteral("Skipping category at index ") + QString::number(index) +
                         QStringLiteral(" during channel navigation"));
        return;
    case playback::RowKind::Other:
        return;
    case playback::RowKind::Playable:
        break;
    }
    // The row's own channel, as a click on it would play it: its category
    // goes into the recent list and the last channel, and decides the PIN.
    core::ChannelRef channel = services().sidebar().row_channel(index).value_or(core::ChannelRef::address(url));
    channel.url = url;
    channel.name = row->data(Qt::UserRole + 1).toString();
    if (channel.name.isEmpty()) channel.name = row->text();
    // A step may land on a row a click would have asked the PIN for (a
    // remembered channel whose category is protected or not known): it asks
    // too, and a refused PIN leaves the step where it was.
    if (ask_when_locked && !services().lists().may_play(channel)) return;
    current_channel_index_ = index;
    ui().sidebar->setCurrentRow(index);
    _play_channel(url, channel.name, nullptr, &channel);
}

void Playback::play_offline_video() {
    _end_live_reconnect();
    _offline_playback_active = true;
    current_channel_name_.reset();
    current_resume_key_.reset();
    pending_seek_position_.reset();
    last_paused_position_.reset();
    Q_EMIT idleChanged(false);
    if (!offline_video_path_.isEmpty() && QFileInfo::exists(offline_video_path_)) {
        core::debug_print(QStringLiteral("Playing offline video: ") + offline_video_path_);
        // The clip is never recorded.
        ui().videoWidget->play(offline_video_path_, std::nullopt, {});
    } else {
        show_status(QStringLiteral("Channel offline"), true);
    }
}

std::optional<int> Playback::_estimate_bpp_from_pixfmt(const QString& pixfmt) {
    return playback::estimate_bpp_from_pixfmt(pixfmt);
}

}  // namespace playback
