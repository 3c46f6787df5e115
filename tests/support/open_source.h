// Announces an open source the way its owner does, for the window tests that
// put an account's or a playlist's fields in place by hand instead of opening
// it: the areas that follow the open source learn of it as they would.
// Header-only, so the shared test library keeps away from the window.
#pragma once

#include "playlists/playlists.h"
#include "window/main_window.h"
#include "area/source_ref.h"
#include "xtream/xtream.h"

#include <QString>

namespace support {

inline void announce_account(MainWindow& w, const QString& name) {
    Q_EMIT w.xtream().sourceOpened(
        window::SourceRef{.key = core::SourceKey::xtream(name),
                          .name = name,
                          .network = {}});
}

inline void announce_playlist(MainWindow& w, const QString& key) {
    Q_EMIT w.playlists().sourceOpened(
        window::SourceRef{.key = core::SourceKey::playlist(key),
                          .name = key,
                          .network = {}});
}

}  // namespace support
