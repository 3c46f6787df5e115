// The guide indexer on any bytes, read from a file as a downloaded guide is:
// a document it accepts gives programme lists sorted by start, each ending
// after it starts and after the history cut, under lower-case keys; the quick
// count agrees on whether the document is whole; a time stamp read from the
// input is a finite number.
#include "epg/xmltv.h"
#include "fuzz_check.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

const QString& scratch_path() {
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("guide.xml"));
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (const auto ts = epg::_parse_ts(bytes.substr(0, 40))) FUZZ_CHECK(std::isfinite(*ts));

    const QString& path = scratch_path();
    {
        QFile file(path);
        FUZZ_CHECK(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        FUZZ_CHECK(file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()));
    }
    // A fixed cut a day before the stamps the seeds use, so kept and dropped
    // programmes both occur.
    constexpr double cut = 1700000000.0;
    const std::atomic<bool> cancelled{false};
    const auto built = epg::build_index(path, cut, cancelled);
    const epg::QuickCount count = epg::quick_count(path, cancelled);
    FUZZ_CHECK(built.has_value() == count.error.isEmpty());
    if (!built) {
        FUZZ_CHECK(!built.error().message.isEmpty());
        return 0;
    }
    FUZZ_CHECK(built->has_value());
    const epg::IndexData& index = **built;
    qint64 seen = 0;
    for (const auto& [key, list] : *index.index) {
        FUZZ_CHECK(key == key.toLower());
        FUZZ_CHECK(list != nullptr);
        for (size_t i = 0; i < list->size(); ++i) {
            const epg::EpgProgramme& p = (*list)[i];
            FUZZ_CHECK(p.stop > p.start);
            FUZZ_CHECK(p.stop >= cut);
            if (i > 0) FUZZ_CHECK((*list)[i - 1].start <= p.start);
        }
        seen += qint64(list->size());
    }
    // Display names share their channel's list, so the keys see each
    // programme at least once.
    FUZZ_CHECK(seen >= index.programmes);
    for (const auto& [key, name] : index.channel_names) FUZZ_CHECK(index.index->contains(key));
    FUZZ_CHECK(count.programmes >= index.programmes);
    return 0;
}
