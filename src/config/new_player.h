// Starting a further, independent player: a child in a session of its own,
// with its standard streams on the null device and no other descriptor of
// ours, that outlives this process. Any thread.
#pragma once

#include "core/result.h"

#include <QStringList>

namespace config {

// Starts `argv` (argv[0] is the program; a bare name is looked up on PATH)
// detached from this process and returns the child's process id. A program
// that cannot be run is reported with the system's error text, and leaves no
// process behind. This process never waits for or watches the child.
core::Result<qint64> spawn_detached(const QStringList& argv);

// "['a', 'b']": how the launch is written to the log.
QString argv_text(const QStringList& argv);

}  // namespace config
