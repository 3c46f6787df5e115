// The sidebar search over one playlist: lower-cased names in one buffer with
// their offsets, and the digit-only stream ids sorted for lookup, built once
// when a playlist is handed over (off the GUI thread) and read by every
// search. SearchIndex is immutable and may be read from any thread;
// SearchIndexHolder lives on the GUI thread and builds in a worker thread.
#pragma once

#include "m3u/m3u_parser.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QThread;

namespace sidebar {

struct SearchQuery {
    QString text;                      // as typed; trimmed and lower-cased by the search
    std::optional<QString> category;   // the open category, matched exactly
    QString scope = QStringLiteral("all");  // "all", "categories" or "channels"
    QSet<QString> protected_names;     // skipped while no category is open
    int limit = 500;                   // most channel rows
    int id_min_digits = 3;             // shortest digit-only text that also matches stream ids
};

struct SearchResult {
    QStringList categories;   // matching category names, in playlist order
    std::vector<int> rows;    // indices of the shown channels, at most `limit`
    int total = 0;            // every matching channel
};

// Trimmed and lower-cased, as every search compares.
QString normalise_search_text(const QString& text);

// Category names (in order) whose lower-cased form contains `needle`
// (already normalised).
QStringList match_categories(const QStringList& categories, const QString& needle);

class SearchIndex {
public:
    explicit SearchIndex(QList<m3u::Channel> channels);

    const QList<m3u::Channel>& channels() const { return channels_; }
    // Whether the index was built from this very list (the same shared data).
    bool built_from(const QList<m3u::Channel>& list) const;

    // Channels and categories of the search. `categories` is the playlist's
    // category list; category rows are found only with no category open.
    SearchResult search(const SearchQuery& query, const QStringList& categories) const;

private:
    void name_hits(const QString& needle, std::vector<int>& out) const;
    void id_hits(const QString& id, std::vector<int>& out) const;

    QList<m3u::Channel> channels_;
    QString names_;                 // each lower-cased name followed by a NUL
    std::vector<qsizetype> starts_;  // offset of each name in names_, plus the end
    std::vector<std::pair<QString, int>> ids_;  // digit-only stream ids, sorted
};

// Keeps the index of the open playlist and rebuilds it in a worker thread
// when a new list is handed over. GUI thread.
class SearchIndexHolder : public QObject {
    Q_OBJECT

public:
    explicit SearchIndexHolder(QObject* parent = nullptr);
    ~SearchIndexHolder() override;  // waits for a running build

    // Starts a build for `channels` unless the index at hand or the one being
    // built is for that very list.
    void ensure(const QList<m3u::Channel>& channels);
    // The index for `channels`, or null while it is being built.
    std::shared_ptr<const SearchIndex> ready_for(const QList<m3u::Channel>& channels) const;
    // Builds at once on the calling thread (tests, tiny lists).
    void build_now(const QList<m3u::Channel>& channels);

Q_SIGNALS:
    void ready();

private:
    std::shared_ptr<const SearchIndex> index_;
    QList<m3u::Channel> building_;  // the list of the newest build under way
    bool build_running_ = false;
    std::vector<QThread*> running_;  // builds not finished yet, newest last
};

}  // namespace sidebar
