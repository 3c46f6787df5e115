#include "streaminfo/report.h"

#include "core/diagnostics.h"
#include "playback/pixel_format.h"

#include <QCoreApplication>

#include <charconv>
#include <cmath>

namespace streaminfo {

namespace {

// Free functions here translate under the namespace's name: the catalogues
// file their texts under that context.
QString tr(const char* text) { return QCoreApplication::translate("streaminfo", text); }

bool is_number(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

bool is_text(const QVariant& v) { return v.typeId() == QMetaType::QString; }

// A float from a number or a numeric text; none for anything else.
std::optional<double> to_float(const QVariant& v) {
    if (is_number(v)) return v.toDouble();
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? 1.0 : 0.0;
    if (is_text(v)) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        if (ok) return d;
    }
    return std::nullopt;
}

// The first present value of the chain, else `fallback`.
QVariant first_present(std::initializer_list<QVariant> chain, const QVariant& fallback = QString()) {
    for (const QVariant& v : chain) {
        if (is_present(v)) return v;
    }
    return fallback;
}

}  // namespace

bool is_present(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return false;
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (is_number(v)) return v.toDouble() != 0.0;
    if (is_text(v)) return !v.toString().isEmpty();
    if (v.typeId() == QMetaType::QVariantList) return !v.toList().isEmpty();
    if (v.typeId() == QMetaType::QVariantMap) return !v.toMap().isEmpty();
    return true;
}

QString text_form(const QVariant& v) {
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
        char buf[64];
        const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v.toDouble());
        QString s = ec == std::errc() ? QString::fromLatin1(buf, end - buf) : QString::number(v.toDouble());
        if (std::isfinite(v.toDouble()) && !s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e'))) {
            s += QStringLiteral(".0");
        }
        return s;
    }
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    if (!v.isValid() || v.isNull()) return QStringLiteral("None");
    return v.toString();
}

QString fixed(double value, int decimals) {
    char buf[400];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? QString::fromLatin1(buf, end - buf) : QString::number(value, 'f', decimals);
}

QString escape_html(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    out.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    out.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    return out;
}

QVariantMap pick_track(const QVariantList& track_list, const QString& t_type, const QString& tid) {
    if (!tid.isEmpty()) {
        for (const QVariant& entry : track_list) {
            const QVariantMap track = entry.toMap();
            if (track.value(QStringLiteral("type")).toString() != t_type) continue;
            const QVariant id = track.value(QStringLiteral("id"));
            if (id.isValid() && !id.isNull() && text_form(id) == tid) return track;
        }
    }
    for (const QVariant& entry : track_list) {
        const QVariantMap track = entry.toMap();
        if (track.value(QStringLiteral("type")).toString() == t_type) return track;
    }
    return {};
}

QString format_track_list(const QVariantList& track_list, const QString& t_type, const TrackLabel& label) {
    QStringList labels;
    for (const QVariant& entry : track_list) {
        const QVariantMap track = entry.toMap();
        if (track.value(QStringLiteral("type")).toString() != t_type) continue;
        QStringList parts;
        for (const char* key : {"title", "lang"}) {
            const QVariant v = track.value(QLatin1String(key));
            if (is_present(v)) parts.append(text_form(v));
        }
        labels.append(parts.isEmpty() ? label(t_type, track.value(QStringLiteral("id"))) : parts.join(QStringLiteral(" / ")));
    }
    return labels.isEmpty() ? tr("None") : labels.join(QStringLiteral(", "));
}

QString fmt_bitrate(const QVariant& val, const QString& na) {
    if (!val.isValid() || val.isNull()) return na;
    if (is_text(val) && val.toString().isEmpty()) return na;
    if ((is_number(val) || val.typeId() == QMetaType::Bool) && val.toDouble() == 0.0) return na;
    const std::optional<double> number = to_float(val);
    if (!number) return text_form(val);
    const double kbps = *number / 1000.0;
    if (kbps >= 1000) return fixed(kbps / 1000.0, 2) + QStringLiteral(" Mbps");
    return fixed(kbps, 0) + QStringLiteral(" kbps");
}

QString fmt_aspect(const QVariant& val_in, const QVariant& v_w, const QVariant& v_h, const QString& na) {
    QVariant val = val_in;
    if (!is_present(val) && is_present(v_w) && is_present(v_h)) {
        const std::optional<double> w = to_float(v_w), h = to_float(v_h);
        val = w && h && *h != 0.0 ? QVariant(*w / *h) : QVariant();
    }
    if (const std::optional<double> number = to_float(val)) return fixed(*number, 2);
    return is_present(val) ? text_form(val) : na;
}

QString fmt_dim(const QVariant& w, const QVariant& h, const QString& na) {
    if (!is_present(w) || !is_present(h)) return na;
    return QString::number(qint64(std::trunc(w.toDouble()))) + QLatin1Char('x') +
           QString::number(qint64(std::trunc(h.toDouble())));
}

void add_row(QStringList& buf, const QString& label, const QVariant& value, const QString& na) {
    const bool missing = !value.isValid() || value.isNull() || (is_text(value) && value.toString().isEmpty());
    const QString shown = missing ? na : text_form(value);
    buf.append(QStringLiteral("<b>") + label + QStringLiteral("</b><br>") + escape_html(shown) + QStringLiteral("<br><br>"));
}

QString section(const QString& color, const QString& title) {
    return QStringLiteral("<span style='color:") + color + QStringLiteral("; font-weight:700;'>") + title +
           QStringLiteral("</span><br>");
}

QString build_html(const ReportContext& c) {
    if (!c.has_player) {
        return QStringLiteral("<h3>") + tr("No active stream") + QStringLiteral("</h3><p>") +
               tr("Select a cell with an active stream.") + QStringLiteral("</p>");
    }
    const auto prop = [&c](const char* name, const QVariant& fallback) {
        return c.mpv_prop(QString::fromLatin1(name), fallback);
    };
    const QString na = tr("N/A");
    const QString url = c.current_url && !c.current_url->isEmpty() ? *c.current_url
                                                                   : prop("path", QString()).toString();
    QVariant raw_tracks = prop("track-list", QVariantList());
    const QVariantList track_list = is_present(raw_tracks) ? raw_tracks.toList() : QVariantList();

    QString current_vid, current_aid, current_sid;
    if (const std::optional<std::array<QVariant, 3>> ids = c.track_ids ? c.track_ids() : std::nullopt) {
        const auto as_text = [](const QVariant& v) { return is_present(v) ? text_form(v) : QString(); };
        current_vid = as_text((*ids)[0]);
        current_aid = as_text((*ids)[1]);
        current_sid = as_text((*ids)[2]);
    }
    const QVariantMap v_track = pick_track(track_list, QStringLiteral("video"), current_vid);
    const QVariantMap a_track = pick_track(track_list, QStringLiteral("audio"), current_aid);
    const bool no_sub = current_sid.isEmpty() || current_sid == QLatin1String("no") || current_sid == QLatin1String("0");
    const QVariantMap s_track = pick_track(track_list, QStringLiteral("sub"), no_sub ? QString() : current_sid);

    const auto map_of = [](const QVariant& v) { return is_present(v) ? v.toMap() : QVariantMap(); };
    const QVariantMap v_params = map_of(prop("video-params", QVariantMap()));
    const QVariantMap a_params = map_of(prop("audio-params", QVariantMap()));
    const QVariant demux_bitrate = prop("demuxer-bitrate", QVariant());
    const auto vp = [&v_params](const char* k) { return v_params.value(QLatin1String(k)); };
    const auto ap = [&a_params](const char* k) { return a_params.value(QLatin1String(k)); };
    const auto vt = [&v_track](const char* k) { return v_track.value(QLatin1String(k)); };
    const auto at = [&a_track](const char* k) { return a_track.value(QLatin1String(k)); };
    const auto st = [&s_track](const char* k) { return s_track.value(QLatin1String(k)); };

    const QVariant v_codec = first_present({vp("codec"), vt("codec"), vt("demux_codec"), prop("video-codec", QString()),
                                            prop("video-format", QString())}, na);
    const QVariant a_codec = first_present({ap("codec"), at("codec"), at("demux_codec"), prop("audio-codec", QString()),
                                            prop("audio-codec-name", QString())}, na);
    const QVariant v_w = first_present({vp("w"), vt("demux-w"), vt("demux_w"), vt("demux-width"), vt("demux_width")});
    const QVariant v_h = first_present({vp("h"), vt("demux-h"), vt("demux_h"), vt("demux-height"), vt("demux_height")});
    const QVariant v_aspect = first_present({vp("aspect"), vp("par"), vt("demux-par"), vt("demux_par")});
    const QVariant v_pixfmt = first_present({vp("pixelformat"), vt("pixelformat"), vt("demux-pixelformat"),
                                             vt("demux_pixelformat")});
    const QVariant v_gamma = first_present({vp("gamma"), vp("primaries"), vt("gamma")});
    const QVariant hw = vp("hw-pixelformat");
    const std::optional<int> estimate =
        playback::estimate_bpp_from_pixfmt((is_present(hw) ? hw : vp("pixelformat")).toString());
    const QVariant v_bpp = first_present({vp("bits-per-pixel"), vp("average-bpp"), vt("bits-per-pixel"), vt("bit-depth"),
                                          vt("demux-bit-depth"), estimate ? QVariant(*estimate) : QVariant()});
    const QVariant v_bitrate = first_present({prop("video-bitrate", QVariant()), prop("packet-video-bitrate", QVariant()),
                                              vp("bitrate"), vt("demux-bitrate"), vt("bitrate")}, demux_bitrate);
    const QVariant a_samplerate = first_present({ap("samplerate"), at("demux-samplerate"), at("samplerate")});
    const QVariant a_format = first_present({ap("format"), ap("layout"), at("demux-channel-layout"), at("channel-layout")});
    const QVariant a_channels = first_present({ap("channels"), at("channels"), at("demux-channel-layout"),
                                               at("channel-layout")});
    const QVariant a_ch_count = first_present({ap("channel-count"), at("demux-channel-count"), at("channel-count"),
                                               at("channels")});
    const QVariant a_bitrate = first_present({prop("audio-bitrate", QVariant()), prop("packet-audio-bitrate", QVariant()),
                                              ap("bitrate"), at("demux-bitrate"), at("bitrate")}, demux_bitrate);
    const QVariant s_codec = first_present({st("codec"), st("demux_codec")});
    const bool s_default = is_present(first_present({st("default"), st("default-track")}, false));

    const QString all_audio = format_track_list(track_list, QStringLiteral("audio"), c.track_label);
    const QString all_subs = format_track_list(track_list, QStringLiteral("sub"), c.track_label);

    QString sr_text = na;
    if (is_number(a_samplerate) && a_samplerate.toDouble() != 0.0) {
        sr_text = fixed(a_samplerate.toDouble() / 1000.0, 1) + QStringLiteral(" KHz");
    } else if (is_present(a_samplerate)) {
        sr_text = text_form(a_samplerate);
    }
    const QString url_display = url.isEmpty() ? na : core::redact(url);
    const auto or_na = [&na](const QVariant& v) { return is_present(v) ? v : QVariant(na); };
    const QString accent = c.pal.value(QStringLiteral("accent"));

    QStringList html;
    html << QStringLiteral("<h3 style='margin-bottom:6px;'>") + tr("Stream Information") + QStringLiteral("</h3>");
    html << section(accent, tr("URL"));
    html << QStringLiteral("<code style='background:") + c.code_bg + QStringLiteral("; color:") +
                c.pal.value(QStringLiteral("text")) +
                QStringLiteral("; padding:8px; display:block; border:1px solid ") + c.pal.value(QStringLiteral("border")) +
                QStringLiteral("; border-radius:6px;'>") + escape_html(url_display) + QStringLiteral("</code><br><br>");
    html << section(c.subhead_color, tr("Video")) + QStringLiteral("<br>");
    html << QStringLiteral("<b>") + tr("General") + QStringLiteral("</b><br>");
    add_row(html, tr("Dimensions"), fmt_dim(v_w, v_h, na), na);
    add_row(html, tr("Aspect"), fmt_aspect(v_aspect, v_w, v_h, na), na);
    add_row(html, tr("Codec"), or_na(v_codec), na);
    add_row(html, tr("Average Bitrate"), fmt_bitrate(v_bitrate, na), na);
    html << QStringLiteral("<b>") + tr("Color") + QStringLiteral("</b><br>");
    add_row(html, tr("Pixel Format"), v_pixfmt, na);
    add_row(html, tr("Gamma"), or_na(v_gamma), na);
    add_row(html, tr("Bits Per Pixel"), or_na(v_bpp), na);
    html << section(c.subhead_color, tr("Audio")) + QStringLiteral("<br>");
    html << QStringLiteral("<b>") + tr("General") + QStringLiteral("</b><br>");
    add_row(html, tr("Sample Rate"), sr_text, na);
    add_row(html, tr("Format"), a_format, na);
    add_row(html, tr("Codec"), or_na(a_codec), na);
    add_row(html, tr("Average Bitrate"), fmt_bitrate(a_bitrate, na), na);
    html << QStringLiteral("<b>") + tr("Layout") + QStringLiteral("</b><br>");
    add_row(html, tr("Audio Channels"), or_na(a_channels), na);
    add_row(html, tr("Channel Count"), or_na(a_ch_count), na);
    add_row(html, tr("All Audio Tracks"), all_audio, na);
    html << section(accent, tr("Subtitles")) + QStringLiteral("<br>");
    add_row(html, tr("Tracks"), all_subs, na);
    add_row(html, tr("Codec"), or_na(s_codec), na);
    add_row(html, tr("Default"), s_default ? tr("Yes") : tr("No"), na);
    return html.join(QString());
}

}  // namespace streaminfo
