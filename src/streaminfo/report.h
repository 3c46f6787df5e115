// The stream information report, free of widgets: the track choice, the
// track lists and value formatting, the report rows, and the whole rich-text
// document built from a player's properties. The player is reached through
// the functions in ReportContext, so the report is tested with plain maps.
// Any thread; the dialog calls it on the GUI thread.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

namespace streaminfo {

// The report's truth rule: not null, not false, not numeric zero, not an
// empty text, list or map.
bool is_present(const QVariant& value);
// A value as text: texts as they are, integers in decimal, floats in the
// shortest form that reads back ("24.0", "23.976").
QString text_form(const QVariant& value);
// `value` with exactly `decimals` digits after the point, an exact tie
// going to the even digit.
QString fixed(double value, int decimals);
// Ampersand, less-than and greater-than as character entities.
QString escape_html(const QString& text);

// The generic name of a track without title and language ("Audio 3").
using TrackLabel = std::function<QString(const QString& kind, const QVariant& id)>;

QVariantMap pick_track(const QVariantList& track_list, const QString& t_type, const QString& tid);
QString format_track_list(const QVariantList& track_list, const QString& t_type, const TrackLabel& label);
QString fmt_bitrate(const QVariant& val, const QString& na);
QString fmt_aspect(const QVariant& val, const QVariant& v_w, const QVariant& v_h, const QString& na);
QString fmt_dim(const QVariant& w, const QVariant& h, const QString& na);
void add_row(QStringList& buf, const QString& label, const QVariant& value, const QString& na);
QString section(const QString& color, const QString& title);

struct ReportContext {
    bool has_player = false;
    std::optional<QString> current_url;
    // The property's value, or `fallback` when it is unavailable or the read fails.
    std::function<QVariant(const QString& name, const QVariant& fallback)> mpv_prop;
    // The current video, audio and subtitle ids as read; none when a read failed.
    std::function<std::optional<std::array<QVariant, 3>>()> track_ids;
    TrackLabel track_label;
    QMap<QString, QString> pal;  // accent, text, border
    QString code_bg;
    QString subhead_color;
};

QString build_html(const ReportContext& context);

}  // namespace streaminfo
