#include "controls/track_rules.h"

#include <QCoreApplication>
#include <QMetaType>

#include <cmath>

namespace controls {

namespace {

QString tr_(const char* text) { return QCoreApplication::translate("controls", text); }

QString text_field(const QVariantMap& track, const char* key) {
    const QVariant v = track.value(QString::fromLatin1(key));
    return v.isNull() ? QString() : value_text(v);
}

bool flag_field(const QVariantMap& track, const char* key) {
    const QVariant v = track.value(QString::fromLatin1(key));
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString t = v.toString().toLower();
        return t == u"yes" || t == u"true" || t == u"1";
    }
    return v.isValid() && !v.isNull() && v.toLongLong() != 0;
}

std::optional<qint64> whole_id(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
        return v.toLongLong();
    case QMetaType::Double: {
        const double d = v.toDouble();
        if (std::isfinite(d) && d == std::floor(d)) return qint64(d);
        return std::nullopt;
    }
    case QMetaType::QString: {
        bool ok = false;
        const qint64 n = v.toString().toLongLong(&ok);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace

QString value_text(const QVariant& value) {
    if (value.isNull()) return QString();
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::Double: {
        const double d = value.toDouble();
        if (std::isfinite(d) && d == std::floor(d) && std::abs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d);
    }
    default:
        return value.toString();
    }
}

QString _track_number_label(const QString& kind, const QString& track_id) {
    const QString key = kind.toLower();
    QString tmpl;
    if (key == u"video") tmpl = tr_("Video {n}");
    else if (key == u"audio") tmpl = tr_("Audio {n}");
    else if (key == u"sub" || key == u"subtitle") tmpl = tr_("Subtitle {n}");
    else return track_id;
    return tmpl.replace(QStringLiteral("{n}"), track_id);
}

QString joined_track_name(const QVariantMap& track) {
    QStringList parts;
    const QString title = text_field(track, "title");
    const QString lang = text_field(track, "lang");
    if (!title.isEmpty()) parts << title;
    if (!lang.isEmpty()) parts << lang;
    return parts.join(QStringLiteral(" / "));
}

QString _format_track_label(const QVariantMap& track, const QString& kind) {
    QString label = joined_track_name(track);
    if (label.isEmpty()) label = text_field(track, "codec");
    if (label.isEmpty()) label = _track_number_label(kind, value_text(track.value(QStringLiteral("id"))));
    if (flag_field(track, "default")) label = tr_("{label} (default)").replace(QStringLiteral("{label}"), label);
    return label;
}

QString selection_text(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return QString();
    if (value.typeId() == QMetaType::Bool) return value.toBool() ? QStringLiteral("True") : QString();
    const QString text = value_text(value);
    if (value.typeId() != QMetaType::QString && text == u"0") return QString();
    return text;
}

bool is_off_selection(const QString& text) {
    const QString t = text.toLower();
    return t.isEmpty() || t == u"no" || t == u"0";
}

QVariantList tracks_of_type(const QVariant& track_list, const QString& type) {
    QVariantList out;
    if (track_list.typeId() != QMetaType::QVariantList) return out;
    for (const QVariant& entry : track_list.toList()) {
        if (entry.typeId() != QMetaType::QVariantMap) continue;
        const QVariantMap track = entry.toMap();
        if (track.value(QStringLiteral("type")).toString() != type) continue;
        if (!whole_id(track.value(QStringLiteral("id")))) continue;
        out << track;
    }
    return out;
}

std::optional<QVariantMap> track_with_id(const QVariantList& tracks, const QString& id) {
    for (const QVariant& entry : tracks) {
        const QVariantMap track = entry.toMap();
        if (value_text(track.value(QStringLiteral("id"))) == id) return track;
    }
    return std::nullopt;
}

QString osd_track_label(const QVariantList& tracks, const QString& type, const QString& id, const QString& generic) {
    const auto track = track_with_id(tracks, id);
    if (!track) return generic;
    // A video track is named by its title alone: its language says nothing
    // about the picture.
    const QString name = type == u"video" ? text_field(*track, "title") : joined_track_name(*track);
    if (!name.isEmpty()) return name;
    const QString codec = text_field(*track, "codec");
    return codec.isEmpty() ? generic : codec;
}

QStringList subtitle_cycle_list(const QVariantList& sub_tracks) {
    QStringList cycle{QStringLiteral("no")};
    for (const QVariant& entry : sub_tracks) cycle << value_text(entry.toMap().value(QStringLiteral("id")));
    return cycle;
}

QString subtitle_cycle_next(const QStringList& cycle, const QString& current, int direction) {
    if (cycle.isEmpty()) return QStringLiteral("no");
    const QString entry = is_off_selection(current) ? QStringLiteral("no") : current;
    const qsizetype found = cycle.indexOf(entry);
    const qsizetype at = found < 0 ? 0 : found;
    const qsizetype n = cycle.size();
    const qsizetype next = ((at + direction) % n + n) % n;
    return cycle.at(next);
}

}  // namespace controls
