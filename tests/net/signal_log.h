// Records a worker's signals on the test thread: the connection has a
// receiver living here, so emissions from the worker's thread arrive queued,
// exactly as they reach the GUI thread in the program.
#pragma once

#include <QObject>
#include <QList>
#include <QTest>

#include <tuple>

namespace testing {

template <class... Args>
class SignalLog : public QObject {
public:
    template <class Obj>
    SignalLog(Obj* sender, void (Obj::*signal)(Args...)) {
        QObject::connect(sender, signal, this, [this](Args... args) { calls.append(std::make_tuple(args...)); });
    }
    int count() const { return int(calls.size()); }
    const auto& first() const { return calls.first(); }

    QList<std::tuple<std::decay_t<Args>...>> calls;
};

template <class Obj, class... Args>
SignalLog(Obj*, void (Obj::*)(Args...)) -> SignalLog<Args...>;

// Lets queued deliveries arrive for a while.
inline void settle(int ms = 100) { QTest::qWait(ms); }

}  // namespace testing
