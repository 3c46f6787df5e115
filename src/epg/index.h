// The guide index of one source: lower-case channel ids and display names,
// each pointing at the channel's one programme list (sorted by start), with
// the channels' display names and logo URLs beside it. Plain values, built on
// an index worker and handed whole to the GUI thread; read-only afterwards.
#pragma once

#include "epg/text.h"

#include <QHash>
#include <QString>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace epg {

// Times as the guide states them, seconds since the epoch; texts in UTF-8
// (a guide's texts are kept as read, which halves their memory against UTF-16),
// in blocks shared by the programmes of one build (epg/text.h).
struct EpgProgramme {
    double start = 0;
    double stop = 0;
    Text title;
    Text desc;
    friend bool operator==(const EpgProgramme&, const EpgProgramme&) = default;
};

using ProgrammeList = std::vector<EpgProgramme, ProgrammeAllocator<EpgProgramme>>;
using ProgrammeListPtr = std::shared_ptr<const ProgrammeList>;

// A map that remembers the order in which its keys first came in (the cache
// file is written in that order); assigning to a known key keeps its place.
template <class V>
class OrderedMap {
public:
    void insert_or_assign(const QString& key, V value) {
        const auto it = pos_.constFind(key);
        if (it != pos_.constEnd()) {
            entries_[*it].second = std::move(value);
            return;
        }
        pos_.insert(key, qsizetype(entries_.size()));
        entries_.emplace_back(key, std::move(value));
    }
    const V* find(const QString& key) const {
        const auto it = pos_.constFind(key);
        return it == pos_.constEnd() ? nullptr : &entries_[*it].second;
    }
    bool contains(const QString& key) const { return pos_.contains(key); }
    qsizetype size() const { return qsizetype(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    void reserve(qsizetype n) {
        entries_.reserve(size_t(n));
        pos_.reserve(n);
    }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    // Keys in order and values as they are: for an index, the list pointers.
    friend bool operator==(const OrderedMap& a, const OrderedMap& b) { return a.entries_ == b.entries_; }

private:
    std::vector<std::pair<QString, V>> entries_;
    QHash<QString, qsizetype> pos_;
};

using EpgIndex = OrderedMap<ProgrammeListPtr>;
using ChannelTextMap = OrderedMap<QString>;

// The index worker's result.
struct EpgIndexResult {
    QString key;
    std::shared_ptr<const EpgIndex> index;
    ChannelTextMap channel_names;
    ChannelTextMap channel_logos;
    QString path;
    bool from_cache = false;  // read from the index cache file, not built
};

// The one rule for the per-source guide offset: times are stored as the
// guide states them and shifted by whole hours where they are shown.
inline double shifted_time(double stored, int offset_hours) { return stored + double(offset_hours) * 3600.0; }

}  // namespace epg
