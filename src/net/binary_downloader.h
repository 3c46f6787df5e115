// Downloads one file to a destination through a partial file beside it,
// checks it (not empty; its SHA-256 when one is given) and only then moves it
// into place in one step, so the destination holds either its old content or
// the complete verified file. A DaemonWorker: terminate only silences it.
#pragma once

#include "core/worker.h"

#include <QString>

#include <optional>

namespace net {

class BinaryDownloader : public core::DaemonWorker {
    Q_OBJECT
public:
    // An empty expected digest means no digest test; a given one is lower-cased.
    BinaryDownloader(QString url, QString dest, double timeout = 15.0, const QString& expected_sha256 = {});

    const QString url;
    const QString dest;
    const double timeout;
    const std::optional<QString> expected_sha256;
    // "<dest>.<identity in hex>.part", unique among live downloaders.
    const QString _part;

    // Removes the partial file; failures are ignored.
    void _discard_part() const;

Q_SIGNALS:
    void resultReady(QString dest_path);
    void error(QString message);

protected:
    void run() override;
};

}  // namespace net
