// The index cache file beside a guide file: "<name>.index.json", written
// through "<name>.index.json.tmp" and moved into place in one step, so a
// reader sees the old file or the new one. Compact ASCII JSON:
// "shared_lists" (each key that shares an earlier key's list, naming that
// key), "index" (each key with its whole programme list, so readers that
// skip unknown members still read it), "channel_names", "channel_logos".
// The writer runs on the index worker, the reader wherever the caller is;
// both are window-free.
#pragma once

#include "core/result.h"
#include "epg/index.h"
#include "epg/xmltv.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace epg {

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
core::Result<IndexData> parse_index_cache(const char* data, qsizetype size, bool* sharing_recorded = nullptr);

// The cache file of `xml_path` when there is one not older than the guide
// file and it records which keys share a list; nothing otherwise. Logs "[EPG] …" lines as it goes.
std::optional<IndexData> load_index_cache(const QString& xml_path);

}  // namespace epg
