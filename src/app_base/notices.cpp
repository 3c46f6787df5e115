#include "app_base/notices.h"

#include "app_base/folders.h"

#include <array>

namespace app {

namespace {

using L = QLatin1StringView;

constexpr std::array QT_KEYS{L("LGPL-3.0"), L("GPL-3.0")};
constexpr std::array MPV_KEYS{L("LGPL-2.1"), L("GPL-2.0")};
constexpr std::array LGPL21_KEYS{L("LGPL-2.1")};
constexpr std::array CURL_KEYS{L("curl")};
constexpr std::array APACHE_KEYS{L("Apache-2.0")};
constexpr std::array ISC_KEYS{L("ISC")};
constexpr std::array MIT_KEYS{L("MIT")};
constexpr std::array BSD2_KEYS{L("BSD-2-Clause")};
constexpr std::array FTL_KEYS{L("FTL")};
constexpr std::array CC_BY_KEYS{L("CC-BY-4.0")};
constexpr std::array GCC_KEYS{L("GPL-3.0"), L("GCC-exception-3.1")};
constexpr std::array ZLIB_KEYS{L("Zlib")};
constexpr std::array X11_KEYS{L("X11")};

constexpr L MPV_GENERAL_LICENCE("GNU LGPL v2.1 or later, with parts under GNU GPL v2 or later");
constexpr L LGPL21_LICENCE("GNU LGPL v2.1 or later");

constexpr NoticeRow QT_ROW{L("Qt 6"), L("GNU LGPL v3"), QT_KEYS, L("https://www.qt.io/")};
constexpr NoticeRow CURL_ROW{L("libcurl"), L("curl License (MIT/X style)"), CURL_KEYS, L("https://curl.se/")};
constexpr NoticeRow OPENSSL_ROW{L("OpenSSL"), L("Apache License 2.0"), APACHE_KEYS, L("https://www.openssl.org/")};
constexpr NoticeRow SODIUM_ROW{L("libsodium"), L("ISC License"), ISC_KEYS, L("https://libsodium.org/")};
constexpr NoticeRow EXPAT_ROW{L("Expat (libexpat)"), L("MIT License"), MIT_KEYS, L("https://libexpat.github.io/")};
constexpr NoticeRow JSON_ROW{L("JSON for Modern C++ (nlohmann/json)"), L("MIT License"), MIT_KEYS,
                             L("https://github.com/nlohmann/json")};
constexpr NoticeRow KEYCHAIN_ROW{L("QtKeychain"), L("BSD 2-Clause License"), BSD2_KEYS,
                                 L("https://github.com/frankosterfeld/qtkeychain")};
constexpr NoticeRow FONT_AWESOME_ROW{L("Font Awesome Free 6.7.2 (toolbar icons)"),
                                     L("Creative Commons Attribution 4.0 (CC BY 4.0)"), CC_BY_KEYS,
                                     L("https://fontawesome.com/")};
constexpr NoticeRow ZLIB_ROW{L("zlib"), L("zlib License"), ZLIB_KEYS, L("https://zlib.net/")};
constexpr NoticeRow XCB_ROW{L("libxcb (X protocol C-language Binding)"), L("X11 License (MIT style)"), X11_KEYS,
                            L("https://xcb.freedesktop.org/")};
// The C library every Linux program links; not part of the macOS build.
constexpr NoticeRow GLIBC_ROW{L("GNU C Library (glibc)"), LGPL21_LICENCE, LGPL21_KEYS, L("https://www.gnu.org/software/libc/")};
constexpr NoticeRow GCC_ROW{L("GCC runtime libraries (libstdc++, libgcc)"),
                            L("GNU GPL v3 with the GCC Runtime Library Exception 3.1"), GCC_KEYS,
                            L("https://gcc.gnu.org/")};

// The C++ build uses Qt, libmpv and libsodium directly, so the language
// bindings and interpreter rows of other stacks have no counterpart here; the
// standard library is part of the compiler's runtime row. libcurl's TLS comes
// from OpenSSL.
constexpr std::array GENERAL{
    QT_ROW,
    NoticeRow{L("mpv (libmpv)"), MPV_GENERAL_LICENCE, MPV_KEYS, L("https://mpv.io/")},
    NoticeRow{L("FFmpeg"), MPV_GENERAL_LICENCE, MPV_KEYS, L("https://ffmpeg.org/")},
    CURL_ROW,
    OPENSSL_ROW,
    SODIUM_ROW,
    EXPAT_ROW,
    JSON_ROW,
    KEYCHAIN_ROW,
    ZLIB_ROW,
    XCB_ROW,
    FONT_AWESOME_ROW,
    GLIBC_ROW,
    GCC_ROW,
};

// macOS ships an LGPL build of libmpv and FFmpeg together with the media
// libraries that come with it.
constexpr std::array MAC{
    QT_ROW,
    NoticeRow{L("mpv (libmpv)"), LGPL21_LICENCE, LGPL21_KEYS, L("https://mpv.io/")},
    NoticeRow{L("FFmpeg"), LGPL21_LICENCE, LGPL21_KEYS, L("https://ffmpeg.org/")},
    NoticeRow{L("libplacebo"), LGPL21_LICENCE, LGPL21_KEYS, L("https://code.videolan.org/videolan/libplacebo")},
    NoticeRow{L("libass"), L("ISC License"), ISC_KEYS, L("https://github.com/libass/libass")},
    NoticeRow{L("FreeType"), L("FreeType License"), FTL_KEYS, L("https://freetype.org/")},
    NoticeRow{L("HarfBuzz"), L("MIT License"), MIT_KEYS, L("https://harfbuzz.github.io/")},
    NoticeRow{L("GNU FriBidi"), LGPL21_LICENCE, LGPL21_KEYS, L("https://github.com/fribidi/fribidi")},
    NoticeRow{L("dav1d"), L("BSD 2-Clause License"), BSD2_KEYS, L("https://code.videolan.org/videolan/dav1d")},
    CURL_ROW,
    OPENSSL_ROW,
    SODIUM_ROW,
    EXPAT_ROW,
    JSON_ROW,
    KEYCHAIN_ROW,
    ZLIB_ROW,
    FONT_AWESOME_ROW,
    GCC_ROW,
};

}  // namespace

const std::span<const NoticeRow> THIRD_PARTY_COMPONENTS{GENERAL};
const std::span<const NoticeRow> MAC_THIRD_PARTY_COMPONENTS{MAC};

std::span<const NoticeRow> third_party_components() {
#ifdef Q_OS_MACOS
    return MAC_THIRD_PARTY_COMPONENTS;
#else
    return THIRD_PARTY_COMPONENTS;
#endif
}

std::optional<QString> licence_text_path(const QString& key) {
    for (const NoticeRow& row : third_party_components())
        for (const QLatin1StringView known : row.keys)
            if (known == key) return get_resource_path(QLatin1String("licenses/") + key + QLatin1String(".txt"));
    return std::nullopt;
}

}  // namespace app
