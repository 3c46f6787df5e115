#include "sidebar/search_index.h"

#include "lists/sorting.h"

#include "app_base/text_ops.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringMatcher>
#include <QThread>

#include <algorithm>

namespace sidebar {

namespace {

bool same_list(const QList<m3u::Channel>& a, const QList<m3u::Channel>& b) {
    return a.size() == b.size() && a.constData() == b.constData();
}

bool all_digits(const QString& text) {
    if (text.isEmpty()) {
        return false;
    }
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) {
            return false;
        }
    }
    return true;
}

// Where a worker leaves its index for the GUI thread.
struct BuildSlot {
    QMutex lock;
    std::shared_ptr<const SearchIndex> result;
};

}  // namespace

QString normalise_search_text(const QString& text) {
    return text.trimmed().toLower();
}

QStringList match_categories(const QStringList& categories, const QString& needle) {
    QStringList out;
    for (const QString& name : categories) {
        if (name.toLower().contains(needle)) {
            out.append(name);
        }
    }
    return out;
}

SearchIndex::SearchIndex(QList<m3u::Channel> channels) : channels_(std::move(channels)) {
    starts_.reserve(static_cast<std::size_t>(channels_.size()) + 1);
    qsizetype total = 0;
    for (const m3u::Channel& channel : std::as_const(channels_)) {
        total += (channel.name ? channel.name->size() : 0) + 1;
    }
    names_.reserve(total);
    for (int i = 0; i < channels_.size(); ++i) {
        const m3u::Channel& channel = channels_.at(i);
        starts_.push_back(names_.size());
        if (channel.name && !channel.name->isEmpty()) {
            QString lower = channel.name->toLower();
            lower.replace(QChar(0), QChar(0xFFFD));  // the separator stays unique
            names_.append(lower);
        }
        names_.append(QChar(0));
        if (!channel.url.isEmpty()) {
            QString id = app::stream_id_from_url(channel.url);
            if (all_digits(id)) {
                ids_.emplace_back(std::move(id), i);
            }
        }
    }
    starts_.push_back(names_.size());
    std::sort(ids_.begin(), ids_.end());
}

bool SearchIndex::built_from(const QList<m3u::Channel>& list) const {
    return same_list(channels_, list);
}

void SearchIndex::name_hits(const QString& needle, std::vector<int>& out) const {
    if (needle.isEmpty() || needle.contains(QChar(0))) {
        return;
    }
    const QStringMatcher matcher(needle, Qt::CaseSensitive);
    qsizetype from = 0;
    while (true) {
        const qsizetype at = matcher.indexIn(names_, from);
        if (at < 0) {
            return;
        }
        // The entry holding the hit; the search goes on after its end.
        const auto next = std::upper_bound(starts_.begin(), starts_.end(), at);
        const int entry = static_cast<int>(next - starts_.begin()) - 1;
        out.push_back(entry);
        from = *next;
    }
}

void SearchIndex::id_hits(const QString& id, std::vector<int>& out) const {
    const auto lo = std::lower_bound(ids_.begin(), ids_.end(), std::make_pair(id, -1));
    for (auto it = lo; it != ids_.end() && it->first == id; ++it) {
        out.push_back(it->second);
    }
}

SearchResult SearchIndex::search(const SearchQuery& query, const QStringList& categories) const {
    SearchResult result;
    const QString text = normalise_search_text(query.text);
    if (text.isEmpty()) {
        return result;
    }
    const bool category_open = query.category.has_value();
    const bool scope_categories = query.scope == QLatin1String("all") || query.scope == QLatin1String("categories");
    const bool scope_channels = query.scope == QLatin1String("all") || query.scope == QLatin1String("channels");
    if (!category_open && scope_categories) {
        result.categories = match_categories(categories, text);
    }
    if (!category_open && !scope_channels) {
        return result;
    }

    std::vector<int> hits;
    name_hits(text, hits);
    if (text.size() >= query.id_min_digits && all_digits(text)) {
        std::vector<int> by_id;
        id_hits(text, by_id);
        if (!by_id.empty()) {
            std::sort(by_id.begin(), by_id.end());
            std::vector<int> merged;
            merged.reserve(hits.size() + by_id.size());
            std::set_union(hits.begin(), hits.end(), by_id.begin(), by_id.end(), std::back_inserter(merged));
            hits = std::move(merged);
        }
    }

    for (int i : hits) {
        const m3u::Channel& channel = channels_.at(i);
        const QString category = channel.category.value_or(QString());
        if (category_open ? category != *query.category : query.protected_names.contains(category)) {
            continue;
        }
        ++result.total;
        if (result.total <= query.limit) {
            result.rows.push_back(i);
        }
    }
    return result;
}

// ---- the holder -------------------------------------------------------------

SearchIndexHolder::SearchIndexHolder(QObject* parent) : QObject(parent) {}

SearchIndexHolder::~SearchIndexHolder() {
    for (QThread* thread : running_) {
        thread->wait();
        delete thread;
    }
}

void SearchIndexHolder::ensure(const QList<m3u::Channel>& channels) {
    if (index_ && index_->built_from(channels)) {
        return;
    }
    if (build_running_ && same_list(building_, channels)) {
        return;
    }
    building_ = channels;
    build_running_ = true;
    auto slot = std::make_shared<BuildSlot>();
    QThread* thread = QThread::create([slot, list = channels] {
        auto built = std::make_shared<const SearchIndex>(list);
        // The list's first sort by name, on the GUI thread, finds its room ready.
        lists::prepare_sort_room(std::size_t(list.size()));
        const QMutexLocker locker(&slot->lock);
        slot->result = std::move(built);
    });
    running_.push_back(thread);
    connect(thread, &QThread::finished, this, [this, thread, slot] {
        std::erase(running_, thread);
        thread->deleteLater();
        std::shared_ptr<const SearchIndex> built;
        {
            const QMutexLocker locker(&slot->lock);
            built = slot->result;
        }
        // A build for a list handed over earlier than the newest is dropped.
        if (!build_running_ || !built || !built->built_from(building_)) {
            return;
        }
        index_ = std::move(built);
        building_ = {};
        build_running_ = false;
        Q_EMIT ready();
    });
    thread->start(QThread::LowPriority);
}

std::shared_ptr<const SearchIndex> SearchIndexHolder::ready_for(const QList<m3u::Channel>& channels) const {
    if (index_ && index_->built_from(channels)) {
        return index_;
    }
    return nullptr;
}

void SearchIndexHolder::build_now(const QList<m3u::Channel>& channels) {
    index_ = std::make_shared<const SearchIndex>(channels);
    building_ = {};
    build_running_ = false;
}

}  // namespace sidebar
