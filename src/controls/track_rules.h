// How tracks are named and chosen: the labels every menu and message uses
// for a video, audio or subtitle track, the reading of the player's track
// selection, and the ring the subtitle key steps through. Pure functions of
// the player's answers (track entries are libmpv's `track-list` maps), so
// they are tested without a player.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace controls {

// The text form of a value: whole numbers in decimal, texts as they are.
QString value_text(const QVariant& value);

// The generic numbered name: "Video {n}", "Audio {n}" or "Subtitle {n}" by
// kind (compared without case; "sub" and "subtitle" alike); any other kind
// gives the number alone.
QString _track_number_label(const QString& kind, const QString& track_id);

// Title and language, those present, joined by " / ".
QString joined_track_name(const QVariantMap& track);

// The display label of a track: its joined name, else its codec, else the
// generic name; " (default)" marks the stream's default track.
QString _format_track_label(const QVariantMap& track, const QString& kind);

// A track selection (`vid`, `aid`, `sid`) as text: empty when the property
// is missing, false, zero or empty, else its text ("2", "no", "auto").
QString selection_text(const QVariant& value);

// Whether a selection text means "no track": empty, "no" or "0", any case.
bool is_off_selection(const QString& text);

// The entries of `track_list` of the libmpv type `type`, in order. Entries
// that are not maps or carry no whole-number id cannot be chosen and are
// left out.
QVariantList tracks_of_type(const QVariant& track_list, const QString& type);

// The first entry of `tracks` whose id, as text, is `id`.
std::optional<QVariantMap> track_with_id(const QVariantList& tracks, const QString& id);

// The label of the on-screen message after a video, audio or subtitle
// switch: the matching entry's joined name (only its title for video), else
// its codec, else `generic`.
QString osd_track_label(const QVariantList& tracks, const QString& type, const QString& id, const QString& generic);

// The subtitle ring: "no" and then the id of every subtitle track.
QStringList subtitle_cycle_list(const QVariantList& sub_tracks);

// The entry `direction` steps away from `current` in the ring; a current
// selection that is off or names no entry counts as "no".
QString subtitle_cycle_next(const QStringList& cycle, const QString& current, int direction);

}  // namespace controls
