#include "playback/pixel_format.h"

#include <array>
#include <string_view>

namespace playback {

namespace {

struct Entry {
    std::u16string_view name;
    int bits;
};

// Hardware surface names count as 4:2:0 8-bit; the 10- and 16-bit semi-planar
// formats are counted at 24 and gbrp among the 8-bit grey formats.
constexpr std::array<Entry, 30> TABLE{{
    {u"y8", 8}, {u"gray", 8}, {u"gbrp", 8},
    {u"yuv420p", 12}, {u"nv12", 12}, {u"cuda", 12}, {u"vaapi", 12}, {u"d3d11", 12}, {u"mediacodec", 12}, {u"vdpau", 12},
    {u"yuv422p", 16}, {u"uyvy422", 16}, {u"yuyv422", 16},
    {u"p010", 24}, {u"p010le", 24}, {u"p010be", 24}, {u"p016", 24}, {u"p016le", 24}, {u"p016be", 24},
    {u"yuv444p", 24}, {u"nv24", 24}, {u"rgb24", 24}, {u"bgr24", 24},
    {u"rgba", 32}, {u"rgba32", 32}, {u"bgra", 32}, {u"argb", 32}, {u"abgr", 32}, {u"0rgb", 32}, {u"0bgr", 32},
}};

}  // namespace

std::optional<int> estimate_bpp_from_pixfmt(const QString& pixfmt) {
    if (pixfmt.isEmpty()) return std::nullopt;
    const QString lower = pixfmt.toLower();
    const std::u16string_view key(reinterpret_cast<const char16_t*>(lower.utf16()), static_cast<size_t>(lower.size()));
    for (const Entry& entry : TABLE)
        if (entry.name == key) return entry.bits;
    return std::nullopt;
}

}  // namespace playback
