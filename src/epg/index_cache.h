// The index cache file beside a guide file: "<name>.index.json", written
// through "<name>.index.json.tmp" and moved into place in one step, so a
// reader sees the old file or the new one. Compact JSON in UTF-8:
// "version" (INDEX_CACHE_VERSION), "shared_lists" (each key that shares an
// earlier key's list, naming that key), "index" (each key with its
// programme list; a key named in "shared_lists" has an empty list there, so
// each list is written and read once), "channel_names", "channel_logos".
// Readers skip members they do not know. The writer runs on the index
// worker, the reader wherever the caller is (the index worker when the
// program starts); both are window-free.
#pragma once

#include "core/result.h"
#include "epg/index.h"
#include "epg/xmltv.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace epg {

// The layout the writer produces. A file of another version is not used: the
// index is built again from the guide file and the cache rewritten.
inline constexpr int INDEX_CACHE_VERSION = 2;

QString index_cache_path(const QString& xml_path);
QString index_cache_temp_path(const QString& xml_path);

// The document text of an index (what the cache file holds).
QByteArray index_cache_text(const EpgIndex& index, const ChannelTextMap& names, const ChannelTextMap& logos);

// Writes the cache file of `xml_path`; the error names what failed. The
// temporary file stays after a failure (the next write truncates it).
core::Result<void> write_index_cache(const QString& xml_path, const EpgIndex& index, const ChannelTextMap& names,
                                     const ChannelTextMap& logos);

// Decodes a cache document. Any valid JSON is read; a document whose members
// do not have the writer's types is an error, never half used. Keys that
// "shared_lists" names share one list again, as they did when the index was
// built; without that member every key has a list of its own, and
// `sharing_recorded` (when given) says whether the member was there.
// `version` (when given) gets the document's "version", 0 when it has none.
core::Result<IndexData> parse_index_cache(const char* data, qsizetype size, bool* sharing_recorded = nullptr,
                                          int* version = nullptr);

// The cache file of `xml_path` when there is one of INDEX_CACHE_VERSION not
// older than the guide file that records which keys share a list; nothing
// otherwise. Logs "[EPG] …" lines as it goes.
std::optional<IndexData> load_index_cache(const QString& xml_path);

}  // namespace epg
