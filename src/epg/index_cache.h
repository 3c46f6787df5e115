// The index cache file beside a guide file: "<name>.index.json", written
// through "<name>.index.json.tmp" and moved into place in one step, so a
// reader sees the old file or the new one. Compact ASCII JSON: "index" (each
// key with its whole programme list), "channel_names", "channel_logos".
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
// do not have the writer's types is an error, never half used. Consecutive
// keys whose lists are written identically share one list again, as they did
// when the index was built.
core::Result<IndexData> parse_index_cache(const char* data, qsizetype size);

// The cache file of `xml_path` when there is one not older than the guide
// file; nothing otherwise. Logs "[EPG] …" lines as it goes.
std::optional<IndexData> load_index_cache(const QString& xml_path);

}  // namespace epg
