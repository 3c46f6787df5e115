#include "tvguide/guide_grid.h"

#include "xtream/records.h"
#include "xtream/stream_urls.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace tvguide {

namespace {

QString text_of(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// The first `n` code points of `s`.
QString left_code_points(const QString& s, qsizetype n) {
    qsizetype i = 0;
    for (qsizetype cp = 0; i < s.size() && cp < n; ++cp) i += (s.at(i).isHighSurrogate() && i + 1 < s.size()) ? 2 : 1;
    return s.left(i);
}

qsizetype code_points(const QString& s) { return qsizetype(s.toUcs4().size()); }

}  // namespace

epg::ProgrammeList day_programmes(const epg::ProgrammeList& list, double day_start, int offset_hours) {
    const double day_end = day_start + DAY_SECONDS;
    epg::ProgrammeList out;
    for (const epg::EpgProgramme& p : list) {
        const double start = epg::shifted_time(p.start, offset_hours);
        const double stop = epg::shifted_time(p.stop, offset_hours);
        if (stop <= day_start || start >= day_end) continue;
        out.push_back(p);
        out.back().start = start;
        out.back().stop = stop;
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    return out;
}

bool has_day_programmes(const epg::ProgrammeList& list, double day_start, int offset_hours) {
    const double day_end = day_start + DAY_SECONDS;
    // Programmes starting before the day's end, in start order: the one that
    // reaches into the day is, in a guide without overlaps, the last of them.
    const auto end = std::partition_point(list.begin(), list.end(), [&](const epg::EpgProgramme& p) {
        return epg::shifted_time(p.start, offset_hours) < day_end;
    });
    for (auto it = end; it != list.begin();) {
        --it;
        if (epg::shifted_time(it->stop, offset_hours) > day_start) return true;
    }
    return false;
}

GuideDay playlist_day(const QList<m3u::Channel>& channels, const epg::EpgIndex& index, double day_start,
                      int offset_hours, const std::optional<core::SourceKey>& source) {
    GuideDay day;
    day.day_start = day_start;
    day.offset_hours = offset_hours;
    for (const m3u::Channel& ch : channels) {
        if (!ch.tvg_id || ch.tvg_id->isEmpty()) continue;
        const epg::ProgrammeListPtr* list = index.find(ch.tvg_id->toLower());
        if (list == nullptr) continue;
        ++day.matched;
        if (!*list) continue;
        if (!has_day_programmes(**list, day_start, offset_hours)) continue;
        core::ChannelRef channel;
        channel.source = source;
        channel.url = ch.url;
        channel.name = ch.name.value_or(QString());
        channel.category = ch.category.value_or(QString());
        channel.logo = ch.logo.value_or(QString());
        day.rows.push_back(GuideChannelRow{*ch.tvg_id, channel.name, channel.logo, std::move(channel)});
        day.sources.push_back(*list);
    }
    return day;
}

GuideDay xtream_day(const epg::EpgIndex& index, const epg::ChannelTextMap& names, const epg::ChannelTextMap& logos,
                    double day_start, int offset_hours) {
    struct Channel {
        QString id;
        const epg::ProgrammeListPtr* list = nullptr;
    };
    std::vector<Channel> channels;
    channels.reserve(size_t(index.size()));
    QHash<const void*, size_t> by_list;
    by_list.reserve(index.size());
    for (const auto& [key, list] : index) {
        if (!list) continue;
        const auto it = by_list.constFind(list.get());
        if (it == by_list.constEnd()) {
            by_list.insert(list.get(), channels.size());
            channels.push_back(Channel{key, &list});
        } else if (Channel& known = channels[*it]; !names.contains(known.id) && names.contains(key)) {
            known.id = key;
        }
    }
    // Code-point order of the ids.
    std::sort(channels.begin(), channels.end(),
              [](const Channel& a, const Channel& b) { return QStringView(a.id).toUcs4() < QStringView(b.id).toUcs4(); });
    GuideDay day;
    day.day_start = day_start;
    day.offset_hours = offset_hours;
    for (const Channel& channel : channels) {
        if (!has_day_programmes(**channel.list, day_start, offset_hours)) continue;
        const QString* name = names.find(channel.id);
        const QString* logo = logos.find(channel.id);
        day.rows.push_back(GuideChannelRow{channel.id, (name && !name->isEmpty()) ? *name : channel.id,
                                           logo ? *logo : QString(), std::nullopt});
        day.sources.push_back(*channel.list);
    }
    return day;
}

bool usable_live_streams(const xtream::LiveStreams& answer) {
    return answer.problem == xtream::LiveStreams::Problem::None && !answer.streams.empty();
}

CategoryNames category_names(const xtream::Categories& categories) {
    CategoryNames out;
    for (const xtream::Category& category : categories) {
        if (category.id.is_null()) continue;
        // Keyed as the streams name it, under the name it is protected by.
        out.insert(category.id.stored_text().trimmed(), xtream::listed_name(category));
    }
    return out;
}

core::Result<void> apply_live_streams(const xtream::LiveStreams& read, const xtream::ServerLogin& account,
                                      const QString& live_extension,
                                      std::vector<GuideChannelRow>& rows, const CategoryNames* categories,
                                      const std::optional<core::SourceKey>& source) {
    if (read.problem == xtream::LiveStreams::Problem::NotList)
        return std::unexpected(core::Error{QStringLiteral("get_live_streams did not return a list")});
    if (read.problem == xtream::LiveStreams::Problem::NotRecord)
        return std::unexpected(core::Error{QStringLiteral("get_live_streams listed a value that is no stream")});
    // The rows of each lower-cased id, the first of them first, built once.
    QHash<QString, std::vector<size_t>> rows_of;
    for (size_t i = 0; i < rows.size(); ++i) rows_of[rows[i].id.toLower()].push_back(i);
    for (const xtream::LiveStream& stream : read.streams) {
        if (!stream.epg_channel_id.text) continue;
        const QString id = stream.epg_channel_id.text->trimmed().toLower();
        if (id.isEmpty()) continue;
        if (stream.stream_id.is_missing()) continue;
        const auto it = rows_of.constFind(id);
        if (it == rows_of.constEnd()) continue;
        const QString name = stream.name.or_empty();
        const QString logo = stream.logo.or_empty();
        const QString& ext = stream.extension;
        auto url = xtream::build_stream_url(account, QStringLiteral("live"), stream.stream_id.stored_text(),
                                            ext.isEmpty() ? std::nullopt : std::optional<QString>(ext), live_extension);
        if (!url) return std::unexpected(url.error());
        core::ChannelRef channel;
        channel.source = source;
        channel.kind = QStringLiteral("live");
        channel.url = *url;
        channel.id = stream.stream_id;
        channel.name = name;
        channel.logo = logo;
        if (categories != nullptr) {
            const auto known = categories->constFind(stream.category_id.stored_text().trimmed());
            if (known != categories->constEnd()) channel.category = *known;
        }
        for (const size_t i : *it) rows[i].channel = channel;
        GuideChannelRow& first = rows[it->front()];
        if (!name.isEmpty()) first.name = name;
        if (first.logo.isEmpty() && !logo.isEmpty()) first.logo = logo;
    }
    return {};
}

std::vector<CellPlacement> layout_row(const epg::ProgrammeList& programmes, const SlotGrid& grid) {
    std::vector<CellPlacement> out;
    std::vector<bool> covered(size_t(std::max(grid.slot_count, 0)), false);
    const double day_end = grid.day_end();
    for (size_t i = 0; i < programmes.size(); ++i) {
        const epg::EpgProgramme& p = programmes[i];
        const double s = std::max(p.start, grid.day_start);
        const double e = std::min(p.stop, day_end);
        if (s >= e) continue;
        int first = int(std::trunc((s - grid.day_start) / grid.slot_seconds));
        int last = int(std::trunc((e - grid.day_start - 1) / grid.slot_seconds));
        first = std::clamp(first, 0, grid.slot_count - 1);
        last = std::clamp(last, first, grid.slot_count - 1);
        // Earlier programmes started no later, so what they took of this
        // range is a leading run: the free part is what follows it.
        int col = first;
        while (col <= last && covered[size_t(col)]) ++col;
        if (col > last) continue;
        for (int c = col; c <= last; ++c) covered[size_t(c)] = true;
        out.push_back(CellPlacement{int(i), col, last - col + 1});
    }
    return out;
}

QString cell_text(const QString& title, int span) {
    const qsizetype room = qsizetype(span) * 10;
    if (code_points(title) <= room) return title;
    return left_code_points(title, room - 3) + QStringLiteral("...");
}

QString clock_text(double secs) {
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(secs)) * 1000).toString(QStringLiteral("HH:mm"));
}

QString cell_tooltip(const epg::EpgProgramme& p) {
    QString out = QStringLiteral("<b>") + text_of(p.title).toHtmlEscaped() + QStringLiteral("</b><br>") +
                  clock_text(p.start) + QStringLiteral(" - ") + clock_text(p.stop);
    const QString desc = text_of(p.desc);
    if (!desc.isEmpty()) {
        out += QStringLiteral("<br><br>") + left_code_points(desc, 200).toHtmlEscaped();
        if (code_points(desc) > 200) out += QStringLiteral("...");
    }
    return out;
}

int program_at(const epg::ProgrammeList& programmes, const SlotGrid& grid, int col) {
    const double slot_start = grid.day_start + double(col) * grid.slot_seconds;
    const double slot_end = slot_start + grid.slot_seconds;
    for (size_t i = 0; i < programmes.size(); ++i)
        if (programmes[i].start < slot_end && programmes[i].stop > slot_start) return int(i);
    return -1;
}

int start_column(double start, const SlotGrid& grid) {
    const qint64 diff = qint64(std::max(start, grid.day_start) - grid.day_start);
    return int(std::clamp<qint64>(diff / grid.slot_seconds, 0, grid.slot_count - 1));
}

bool programme_matches(const epg::EpgProgramme& p, const QString& query) {
    return text_of(p.title).toLower().contains(query) || text_of(p.desc).toLower().contains(query);
}

std::optional<std::pair<int, int>> next_match(const std::vector<epg::ProgrammeList>& programs, const QString& query,
                                              std::pair<int, int> last) {
    return next_match(
        int(programs.size()), [&programs](int row) -> const epg::ProgrammeList& { return programs[size_t(row)]; },
        query, last);
}

std::optional<std::pair<int, int>> next_match(int count, const std::function<const epg::ProgrammeList&(int)>& row_list,
                                              const QString& query, std::pair<int, int> last) {
    if (count == 0 || query.isEmpty()) return std::nullopt;
    const auto [last_row, last_index] = last;
    const int start_row = last_row >= 0 ? last_row : 0;
    for (int step = 0; step <= count; ++step) {
        const int row = (start_row + step) % count;
        const epg::ProgrammeList& list = row_list(row);
        const int begin = (step == 0 && row == last_row) ? last_index + 1 : 0;
        for (int i = std::max(begin, 0); i < int(list.size()); ++i)
            if (programme_matches(list[size_t(i)], query)) return std::pair{row, i};
    }
    return std::nullopt;
}

double day_start_for(double now_secs, int offset) {
    const QDate today = QDateTime::fromMSecsSinceEpoch(qint64(std::floor(now_secs * 1000.0))).date();
    return double(today.addDays(offset).startOfDay().toSecsSinceEpoch());
}

QString footer_html(const QString& channel_name, const QString& title, const epg::EpgProgramme& p) {
    return QStringLiteral("<b>") + channel_name.toHtmlEscaped() + QStringLiteral(": ") + title.toHtmlEscaped() +
           QStringLiteral("</b> (") + clock_text(p.start) + QStringLiteral("-") + clock_text(p.stop) +
           QStringLiteral(") ") + left_code_points(text_of(p.desc), 150).toHtmlEscaped();
}

QString details_html(const QString& title, const epg::EpgProgramme& p, const QString& channel_line,
                     const QString& time_line) {
    return QStringLiteral("<b>") + title.toHtmlEscaped() + QStringLiteral("</b><br><br>") +
           channel_line.toHtmlEscaped() + QStringLiteral("<br>") + time_line.toHtmlEscaped() +
           QStringLiteral("<br><br>") + text_of(p.desc).toHtmlEscaped();
}

std::pair<int, int> visible_rows(int count, int row_height, int top, int height, int buffer) {
    if (count <= 0) return {0, -1};
    const int h = std::max(1, row_height);
    return {std::max(0, top / h - buffer), std::min(count - 1, (top + height) / h + buffer)};
}

}  // namespace tvguide
