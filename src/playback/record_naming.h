// Names of recording files: the channel name made safe for every file system,
// a local time stamp down to the microsecond and the ".ts" extension, in the
// recordings folder. Plain functions, any thread.
#pragma once

#include <QDateTime>
#include <QString>

#include <chrono>

namespace playback {

// Every run of characters other than ASCII letters, digits, ".", "_" and "-"
// becomes one "_"; leading and trailing "_" go; "channel" when nothing is
// left; at most 80 characters.
QString sanitize_filename(const QString& name);

// "yyyyMMdd_HHmmss_ffffff" of a local time and its microseconds (0..999999).
QString record_timestamp(const QDateTime& local_time, int microseconds);

// <safe name>_<time stamp>.ts for the moment `when`.
QString record_file_name(const QString& channel_name, std::chrono::system_clock::time_point when);

// The path of a new recording file in `folder` for the current moment. Two
// calls never give the same path, and an existing file is never named.
QString next_record_path(const QString& folder, const QString& channel_name);

}  // namespace playback
