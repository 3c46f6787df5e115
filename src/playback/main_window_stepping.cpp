// Next and previous channel over the sidebar rows, playing a row by index,
// and the offline clip shown when a stream fails. GUI thread.
#include "window/main_window.h"

#include "core/diagnostics.h"
#include "playback/channel_stepping.h"
#include "playback/pixel_format.h"
#include "player/mpv_widget.h"

#include <QFileInfo>
#include <QListWidget>
#include <QListWidgetItem>

namespace {

// Steps pass over rows that cannot be played (categories, list footers) and
// give up after one full round, so a step never sticks on a category row.
void step(MainWindow* w, int direction, const char* label) {
    if (w->showing_categories || w->sidebar == nullptr || w->sidebar->count() == 0) return;
    QListWidget* list = w->sidebar;
    const playback::StepResult result =
        playback::step_to_playable(w->current_channel_index, list->count(), direction, [list](int i) {
            const QListWidgetItem* row = list->item(i);
            return row ? playback::classify_row_value(row->data(Qt::UserRole)) : playback::RowKind::Other;
        });
    for (int skipped : result.skipped_navigation)
        core::debug_print(QStringLiteral("Skipping category at index ") + QString::number(skipped) +
                         QStringLiteral(" during channel navigation"));
    if (!result.index) return;
    core::debug_print(QString::fromLatin1(label) + QString::number(*result.index));
    w->_play_channel_at_index(*result.index);
}

}  // namespace

void MainWindow::play_next_channel() { step(this, +1, "play_next_channel -> index "); }

void MainWindow::play_previous_channel() { step(this, -1, "play_previous_channel -> index "); }

void MainWindow::_play_channel_at_index(int index) {
    if (sidebar == nullptr || index < 0 || index >= sidebar->count()) return;
    QListWidgetItem* row = sidebar->item(index);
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
    current_channel_index = index;
    sidebar->setCurrentRow(index);
    QString name = row->data(Qt::UserRole + 1).toString();
    if (name.isEmpty()) name = row->text();
    _play_channel(url, name);
}

void MainWindow::play_offline_video() {
    _offline_playback_active = true;
    current_channel_name.reset();
    current_resume_key.reset();
    pending_seek_position.reset();
    last_paused_position.reset();
    _show_video_placeholder(false);
    if (!offline_video_path.isEmpty() && QFileInfo::exists(offline_video_path)) {
        core::debug_print(QStringLiteral("Playing offline video: ") + offline_video_path);
        // The clip is never recorded.
        videoWidget->play(offline_video_path, std::nullopt, {});
    } else {
        show_status(QStringLiteral("Channel offline"), true);
    }
}

std::optional<int> MainWindow::_estimate_bpp_from_pixfmt(const QString& pixfmt) {
    return playback::estimate_bpp_from_pixfmt(pixfmt);
}
