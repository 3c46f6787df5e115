// Workers that fetch one small JSON document. JsonObjectFetcher (a
// DaemonWorker, used by the update check) hands over the top-level object of a
// document of at most 65,536 bytes; JsonKeyFetcher (a QThread) hands over the
// text of one member, with a textual search for documents that do not parse.
// Both are created on the GUI thread; their signals arrive there queued.
#pragma once

#include "core/json.h"
#include "core/result.h"
#include "core/worker.h"

#include <QString>
#include <QThread>

namespace net {

class JsonObjectFetcher : public core::DaemonWorker {
    Q_OBJECT
public:
    static constexpr qint64 MAX_BYTES = 65536;

    explicit JsonObjectFetcher(QString url, double timeout = 5.0);

    const QString url;
    const double timeout;

Q_SIGNALS:
    // The document's top-level object, or an empty object for any other value.
    void resultReady(core::Json object);
    void error(core::Error failure);

protected:
    void run() override;
};

// Has no cancel operation: it always reports, once.
class JsonKeyFetcher : public QThread {
    Q_OBJECT
public:
    static constexpr qint64 MAX_BYTES = 16 * 1024 * 1024;

    JsonKeyFetcher(QString url, QString key, double timeout = 5.0);

    const QString url;
    const QString key;
    const double timeout;

    // The value of `key` in `text` as the worker emits it (exposed for tests).
    static QString extract(const QString& text, const QString& key);

Q_SIGNALS:
    void resultReady(QString value);
    void error(core::Error failure);

protected:
    void run() override;
};

}  // namespace net
