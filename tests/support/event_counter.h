// Counts the events of one type an object receives while the counter lives.
// GUI thread.
#pragma once

#include <QEvent>
#include <QObject>

namespace support {

class EventCounter : public QObject {
public:
    EventCounter(QObject* watched, QEvent::Type type) : watched_(watched), type_(type) {
        watched_->installEventFilter(this);
    }
    ~EventCounter() override { watched_->removeEventFilter(this); }
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int count() const { return count_; }
    void reset() { count_ = 0; }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

private:
    QObject* watched_;
    QEvent::Type type_;
    int count_ = 0;
};

}  // namespace support
