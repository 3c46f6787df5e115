// A generated playlist shaped like a real provider's: country tags in front of
// names ("|RU| Sport Klub Sports 2 SD"), group titles in several scripts, short
// and long names, a few huge categories beside many small ones, live channels,
// films and episodes with their own address shapes. Uniform names hide costs
// that real lists show (text shaping, search, sorting), so the benchmarks that
// read playlists use this unless given a user's file.
#pragma once

#include <QByteArray>

#include <vector>

namespace bench {

// `entries` records, each line ended by `eol`; the same every run.
QByteArray realistic_playlist(int entries, const QByteArray& eol = QByteArrayLiteral("\n"));
// `count` channel names of the same shapes, with a country tag for each
// (a server's category, say); the same every run.
std::vector<QByteArray> realistic_names(int count);

}  // namespace bench
