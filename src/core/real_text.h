// A real number as the player's commands and our debug lines write it.
// Pure; any thread.
#pragma once

#include <QString>

namespace core {

// A real in its shortest decimal form with at least one digit after the
// point: 10 -> "10.0", -600 -> "-600.0", 0.25 -> "0.25".
QString real_text(double value);

}  // namespace core
