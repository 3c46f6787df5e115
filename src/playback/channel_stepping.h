// Next and previous channel over the sidebar rows: which rows can be played,
// and which row a step lands on. Plain functions over a row classifier, so
// the rules hold for any row model. GUI thread (reads item data).
#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

namespace playback {

enum class RowKind {
    Playable,    // a stream URL
    Navigation,  // a category, pseudo list or Xtream level
    Other,       // a search footer, watch-later entry, empty row
};

// Classifies the value a sidebar row keeps at Qt::UserRole (see
// sidebar::row_target). `url` receives the stream URL of a playable row.
RowKind classify_row_value(const QVariant& value, QString* url = nullptr);

struct StepResult {
    std::optional<int> index;       // the row to play; none: nothing plays
    std::vector<int> skipped_navigation;  // navigation rows passed on the way
};

// The row a step of `direction` (+1 next, -1 previous) from `current` lands
// on in a list of `count` rows. The first candidate wraps like a plain step
// (next past the end → 0; previous before 0 → the last row; previous from
// beyond the end only reaches an existing row); rows that cannot be played
// are passed over, and after one full round without a playable row nothing
// plays.
StepResult step_to_playable(int current, int count, int direction, const std::function<RowKind(int)>& kind_of);

}  // namespace playback
