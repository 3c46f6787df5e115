// Track selection on the main player and the on-screen messages that name
// the new track, and the subtitle ring the subtitle key steps through.
#include "controls/controls.h"

#include "controls/track_rules.h"

#include "core/diagnostics.h"
#include "player/mpv_player.h"
#include "player/mpv_widget.h"

namespace controls {

QString Controls::_track_number_label(const QString& kind, const QString& track_id) const {
    return controls::_track_number_label(kind, track_id);
}

QString Controls::_format_track_label(const QVariantMap& track, const QString& kind) const {
    return controls::_format_track_label(track, kind);
}

void Controls::set_track(const QString& property, const QVariant& track_id, const char* failure) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    // The id travels as its own argument: a title or id never becomes a
    // second command.
    if (const auto done = player->command({QStringLiteral("set"), property, value_text(track_id)}); !done) {
        core::debug_print(QString::fromLatin1(failure) + done.error().message);
        return;
    }
    if (property == u"vid") _show_video_osd(player);
    else if (property == u"aid") _show_audio_osd(player);
    else _show_subtitle_osd(player);
}

void Controls::_set_video_track(const QVariant& track_id) {
    set_track(QStringLiteral("vid"), track_id, "Failed to set video track: ");
}

void Controls::_set_audio_track(const QVariant& track_id) {
    set_track(QStringLiteral("aid"), track_id, "Failed to set audio track: ");
}

void Controls::_set_subtitle_track(const QVariant& track_id) {
    set_track(QStringLiteral("sid"), track_id, "Failed to set subtitle track: ");
}

void Controls::show_track_osd(player::MpvPlayer* player, const QString& type, const QString& property) {
    if (player == nullptr) return;
    const bool video = type == u"video";
    const QString id = selection_text(player->get_node(property));
    QString text;
    if (is_off_selection(id) && !video) {
        text = tr("Audio: None");
    } else if (is_off_selection(id)) {
        // No menu switches video off; the message still says what is on.
        text = tr("Video: None");
    } else {
        const QString generic =
            (video ? tr("Video track {n}") : tr("Audio track {n}")).replace(QStringLiteral("{n}"), id);
        const QVariantList tracks = tracks_of_type(player->get_node(QStringLiteral("track-list")), type);
        text = (video ? tr("Video: %s") : tr("Audio: %s"))
                   .replace(QStringLiteral("%s"), osd_track_label(tracks, type, id, generic));
    }
    if (const auto done = show_text(player, text, 2000); !done) {
        core::debug_print((video ? QStringLiteral("Video OSD failed: ") : QStringLiteral("Audio OSD failed: ")) +
                          done.error().message);
    }
}

void Controls::_show_video_osd(player::MpvPlayer* player) {
    show_track_osd(player, QStringLiteral("video"), QStringLiteral("vid"));
}

void Controls::_show_audio_osd(player::MpvPlayer* player) {
    show_track_osd(player, QStringLiteral("audio"), QStringLiteral("aid"));
}

void Controls::_show_subtitle_osd(player::MpvPlayer* player, const std::optional<QString>& label) {
    if (player == nullptr) return;
    // What the player reports wins over the caller's label: switching off
    // always reads "None".
    const QString sid = selection_text(player->get_node(QStringLiteral("sid")));
    QString text;
    if (sid.isEmpty() || sid.toLower() == u"no") {
        text = tr("Subtitles: None");
    } else {
        QString shown = label.value_or(QString());
        if (!label) {
            const QVariantList tracks = tracks_of_type(player->get_node(QStringLiteral("track-list")), QStringLiteral("sub"));
            shown = osd_track_label(tracks, QStringLiteral("sub"), sid, _track_number_label(QStringLiteral("sub"), sid));
        }
        text = tr("Subtitles: %s").replace(QStringLiteral("%s"), shown);
    }
    if (const auto done = show_text(player, text, 2000); !done) {
        core::debug_print(QStringLiteral("Subtitle OSD failed: ") + done.error().message);
    }
}

void Controls::_cycle_subtitles(int direction) {
    player::MpvPlayer* player = main_player();
    if (player == nullptr) return;
    const QVariantList subs = tracks_of_type(player->get_node(QStringLiteral("track-list")), QStringLiteral("sub"));
    if (subs.isEmpty()) {
        (void)show_text(player, tr("No subtitle tracks"), 1500);
        return;
    }
    const QString current = selection_text(player->get_node(QStringLiteral("sid")));
    const QString next = subtitle_cycle_next(subtitle_cycle_list(subs), current, direction);
    if (const auto done = player->command({QStringLiteral("set"), QStringLiteral("sid"), next}); !done) {
        core::debug_print(QStringLiteral("Failed to set subtitle track ") + next + QStringLiteral(": ") +
                          done.error().message);
        return;
    }
    QString label;
    if (next == u"no") {
        label = tr("None");
    } else {
        if (const auto track = track_with_id(subs, next)) label = _format_track_label(*track, QStringLiteral("sub"));
        if (label.isEmpty()) label = _track_number_label(QStringLiteral("sub"), next);
    }
    _show_subtitle_osd(player, label);
}

}  // namespace controls
