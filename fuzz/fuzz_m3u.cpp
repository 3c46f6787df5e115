// A downloaded playlist, from the bytes on the wire to channel records: the
// content type picks the decoders tried, the body arrives in blocks of any
// size, and the text is parsed in pieces cut right before "#EXTINF" lines, as
// a download does. The last nine input bytes choose the content type, the
// block sizes and the cuts; the rest is the body.
#include "fuzz_check.h"
#include "m3u/m3u_parser.h"
#include "net/playlist_cache.h"
#include "net/text_decode.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

namespace {

constexpr const char* CONTENT_TYPES[] = {
    "",
    "application/x-mpegurl",
    "audio/x-mpegurl; charset=utf-8",
    "text/plain",
    "text/plain; charset=\"windows-1251\"",
    "application/octet-stream; charset=utf-16",
    "audio/mpegurl; charset='ISO-8859-5'",
    "text/html; charset=no-such-set",
    "application/vnd.apple.mpegurl; charset=Shift_JIS",
};

// Sizes from a small generator: mostly tiny, so that blocks split multi-byte
// sequences, sometimes large.
struct Sizes {
    uint32_t state;
    qsizetype next() {
        state = state * 1103515245u + 12345u;
        const uint32_t r = state >> 8;
        return 1 + qsizetype(r % ((r & 0x80000) ? 4096 : 8));
    }
};

std::optional<QString> decode_in_blocks(net::BlockDecoder& decoder, QByteArrayView body, uint32_t seed) {
    QString out;
    Sizes sizes{seed};
    for (qsizetype at = 0; at < body.size();) {
        const qsizetype n = std::min(sizes.next(), body.size() - at);
        decoder.append_to(out, body.sliced(at, n));
        at += n;
        if (decoder.failed()) return std::nullopt;
    }
    decoder.finish();
    if (decoder.failed()) return std::nullopt;
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const char* content_type = CONTENT_TYPES[in.ConsumeIntegralInRange<size_t>(0, std::size(CONTENT_TYPES) - 1)];
    const uint32_t block_seed = in.ConsumeIntegral<uint32_t>();
    const uint32_t cut_seed = in.ConsumeIntegral<uint32_t>();
    const std::vector<char> raw = in.ConsumeRemainingBytes<char>();
    const QByteArrayView body(raw.data(), qsizetype(raw.size()));

    // Block by block, the dropping UTF-8 decoder gives what it gives for the
    // whole body at once.
    {
        net::BlockDecoder dropping = net::BlockDecoder::utf8_dropping();
        const std::optional<QString> text = decode_in_blocks(dropping, body, block_seed);
        FUZZ_CHECK(text && *text == net::decode_utf8_dropping(body));
    }

    // The decoders a download tries, in its order.
    const net::DeclaredCharset charset = net::declared_charset(QByteArray(content_type));
    const QString utf8 = QStringLiteral("utf-8");
    std::vector<std::pair<net::BlockDecoder, QString>> decoders;
    if (!charset.explicit_parameter) decoders.emplace_back(net::BlockDecoder::strict(utf8), utf8);
    if (charset.name) decoders.emplace_back(net::BlockDecoder::strict(*charset.name), *charset.name);
    if (charset.explicit_parameter) decoders.emplace_back(net::BlockDecoder::strict(utf8), utf8);
    decoders.emplace_back(net::BlockDecoder::utf8_replacing(), QString());

    std::optional<QString> text;
    for (auto& [decoder, name] : decoders) {
        if (!decoder.valid()) continue;
        text = decode_in_blocks(decoder, body, block_seed);
        if (decoder.is_strict_utf8()) {
            // Our own UTF-8 check, block by block, agrees with Qt's decoder
            // reading the whole body: both refuse it, or both accept it with
            // the same text. (Qt's other decoders do not agree with
            // themselves on a sequence cut off by the end, so they are only
            // run here.)
            const std::optional<QString> whole = net::decode_strict(body, name);
            FUZZ_CHECK(whole.has_value() == text.has_value());
            if (whole) FUZZ_CHECK(*whole == *text);
        }
        if (text) break;
    }
    FUZZ_CHECK(text.has_value());  // replacing UTF-8 never fails

    const QList<m3u::Channel> channels = m3u::parse_m3u(*text);
    for (const m3u::Channel& c : channels) {
        // Only the network schemes libmpv plays, in any letter case.
        static const QStringList schemes{u"http"_qs, u"https"_qs, u"rtmp"_qs, u"rtmps"_qs, u"rtsp"_qs,
                                         u"rtp"_qs,  u"udp"_qs,   u"mms"_qs,  u"mmsh"_qs,  u"srt"_qs};
        FUZZ_CHECK(schemes.contains(c.url.section(u':', 0, 0), Qt::CaseInsensitive));
        (void)m3u::to_json(c).dump();
    }
    (void)net::looks_like_playlist(*text, channels);

    // Parsed in pieces cut right before "#EXTINF" lines, the records are those
    // of the whole text.
    QList<m3u::Channel> pieces;
    Sizes cuts{cut_seed};
    qsizetype from = 0;
    for (;;) {
        const qsizetype marker = text->indexOf(QStringLiteral("\n#EXTINF"), from + cuts.next() - 1);
        if (marker < 0) break;
        pieces += m3u::parse_m3u(QStringView(*text).sliced(from, marker + 1 - from));
        from = marker + 1;
    }
    pieces += m3u::parse_m3u(QStringView(*text).sliced(from));
    FUZZ_CHECK(pieces == channels);
    return 0;
}
