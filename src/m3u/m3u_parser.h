// The M3U/M3U8 reader: the channel record and the one-pass parser that makes
// it. Pure functions on decoded text; safe to call from any thread.
#pragma once

#include "core/json.h"
#include "m3u/optional_text.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <memory>
#include <optional>

namespace m3u {

// One playlist entry. `name` and `category` are absent only for a URL line that
// comes before the first #EXTINF line; `logo` and `tvg_id` are absent when the
// entry line lacks the attribute and may be the empty text. A playlist holds
// hundreds of thousands of these, so each field is one QString's room and the
// parser keeps the texts of many records in one block of memory.
struct Channel {
    OptionalText name;
    QString url;
    OptionalText category;
    OptionalText logo;
    OptionalText tvg_id;

    Channel() = default;
    Channel(OptionalText name_, QString url_, OptionalText category_, OptionalText logo_ = std::nullopt,
            OptionalText tvg_id_ = std::nullopt)
        : name(std::move(name_)), url(std::move(url_)), category(std::move(category_)),
          logo(std::move(logo_)), tvg_id(std::move(tvg_id_)) {}

    bool operator==(const Channel&) const = default;
};

// Parses playlist text (or a piece of it cut right before an "#EXTINF" line)
// into records in the order of their URL lines: lines in a network scheme
// libmpv plays (http, https, rtmp, rtmps, rtsp, rtp, udp, mms, mmsh, srt; any
// letter case). Never fails: unknown lines, local paths and file: URLs are
// skipped and malformed attributes give empty or absent values.
QList<Channel> parse_m3u(QStringView data);

// The same parser fed piece by piece, each piece ending at a line end: the
// entry line seen last and the shared category texts carry over, so a
// playlist can be cut anywhere between lines and still give the records of
// the whole text parsed at once.
class StreamParser {
public:
    StreamParser();
    ~StreamParser();
    StreamParser(const StreamParser&) = delete;
    StreamParser& operator=(const StreamParser&) = delete;

    void feed(QStringView lines);
    // Room for this many records at once: a list that grows step by step
    // copies itself into fresh memory each time, and fresh memory is slow.
    // Room for a large playlist (records of 64 MiB and more) also puts its
    // records and texts on huge pages, where fresh memory is much cheaper.
    void reserve(qsizetype records);
    qsizetype count() const;  // records so far
    QList<Channel> take();

private:
    class Impl;
    std::unique_ptr<Impl> impl_;
};

// The record as a map {name, url, category, logo, tvg_id}; absent values are null.
Json to_json(const Channel& channel);

}  // namespace m3u

Q_DECLARE_TYPEINFO(m3u::Channel, Q_RELOCATABLE_TYPE);
