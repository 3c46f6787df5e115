// A libmpv stand-in at the C boundary: a function table whose player
// handle records every command and property set on it, waited for or
// queued, and refuses the ones a test names. Put into a video widget's `player`, it lets the cell's rules
// run without decoding anything. The FakeMpv must outlive the player made
// from it.
#pragma once

#include "player/libmpv.h"
#include "player/mpv_player.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>

class FakeMpv {
public:
    QList<QStringList> commands;  // each mpv_command, as its arguments
    QStringList properties;       // "name=value" of each property set
    QSet<QString> failing;        // command or property names that answer an error
    bool destroyed = false;
    // The calls that a real player answers only once its core is free (its
    // commands, property sets and reads that are waited for), as "command
    // <name>", "set <property>" or "get <property>".
    QStringList waited;
    // Runs when the player is ended, on the thread that ends it, before it
    // counts as destroyed: a test makes a player that hangs there.
    std::function<void()> on_destroy;
    // Runs as a property is read, on the reading thread, before the answer:
    // a test makes a player that is busy there.
    std::function<void(const QString&)> on_get;

    // A player handle on this fake; null only if the table were broken.
    player::MpvPlayer* make_player() {
        auto made = player::MpvPlayer::create(&api(), player::OptionMap{});
        return made ? *made : nullptr;
    }

    // The commands whose first argument is `name`.
    QList<QStringList> commands_named(const QString& name) const {
        QList<QStringList> out;
        for (const QStringList& c : commands)
            if (!c.isEmpty() && c.first() == name) out << c;
        return out;
    }
    void clear() {
        commands.clear();
        properties.clear();
        waited.clear();
    }

private:
    // Reads may come from a thread of their own.
    std::mutex waited_mutex_;
    void note_waited(const QString& call) {
        const std::lock_guard lock(waited_mutex_);
        waited << call;
    }

    static FakeMpv* of(mpv_handle* h) { return reinterpret_cast<FakeMpv*>(h); }

    // Waited-for and queued requests are recorded alike, in the order sent:
    // the fake answers at once, so a queued one never waits.
    static int record_command(mpv_handle* h, const char** args) {
        QStringList list;
        for (const char** a = args; *a; ++a) list << QString::fromUtf8(*a);
        of(h)->commands << list;
        return of(h)->failing.contains(list.value(0)) ? -1 : 0;
    }
    static int record_property(mpv_handle* h, const char* name, mpv_format format, void* data) {
        QString value;
        if (format == MPV_FORMAT_FLAG) value = *static_cast<int*>(data) ? QStringLiteral("yes") : QStringLiteral("no");
        else if (format == MPV_FORMAT_DOUBLE) value = QString::number(*static_cast<double*>(data));
        of(h)->properties << QString::fromUtf8(name) + QLatin1Char('=') + value;
        return of(h)->failing.contains(QString::fromUtf8(name)) ? -1 : 0;
    }

    const player::MpvApi& api() {
        static player::MpvApi table = [] {
            player::MpvApi t;
            t.mpv_error_string = [](int) -> const char* { return "fake failure"; };
            t.mpv_free = [](void*) {};
            t.mpv_create = []() -> mpv_handle* { return reinterpret_cast<mpv_handle*>(pending()); };
            t.mpv_initialize = [](mpv_handle*) { return 0; };
            t.mpv_terminate_destroy = [](mpv_handle* h) {
                if (of(h)->on_destroy) of(h)->on_destroy();
                of(h)->destroyed = true;
            };
            t.mpv_set_option_string = [](mpv_handle*, const char*, const char*) { return 0; };
            t.mpv_command = [](mpv_handle* h, const char** args) {
                of(h)->note_waited(QStringLiteral("command ") + QString::fromUtf8(args[0] ? args[0] : ""));
                return record_command(h, args);
            };
            t.mpv_command_async = [](mpv_handle* h, uint64_t, const char** args) { return record_command(h, args); };
            t.mpv_set_property = [](mpv_handle* h, const char* name, mpv_format format, void* data) {
                of(h)->note_waited(QStringLiteral("set ") + QString::fromUtf8(name));
                return record_property(h, name, format, data);
            };
            t.mpv_set_property_async = [](mpv_handle* h, uint64_t, const char* name, mpv_format format, void* data) {
                return record_property(h, name, format, data);
            };
            t.mpv_set_property_string = [](mpv_handle* h, const char* name, const char* value) {
                of(h)->note_waited(QStringLiteral("set ") + QString::fromUtf8(name));
                of(h)->properties << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(value);
                return of(h)->failing.contains(QString::fromUtf8(name)) ? -1 : 0;
            };
            t.mpv_get_property = [](mpv_handle* h, const char* name, mpv_format, void*) {
                if (of(h)->on_get) of(h)->on_get(QString::fromUtf8(name));
                of(h)->note_waited(QStringLiteral("get ") + QString::fromUtf8(name));
                return -1;
            };
            t.mpv_get_property_string = [](mpv_handle* h, const char* name) -> char* {
                if (of(h)->on_get) of(h)->on_get(QString::fromUtf8(name));
                of(h)->note_waited(QStringLiteral("get ") + QString::fromUtf8(name));
                return nullptr;
            };
            t.mpv_set_wakeup_callback = [](mpv_handle*, void (*)(void*), void*) {};
            // No events: a drain queued by the real player it stands in for finds none.
            t.mpv_wait_event = [](mpv_handle*, double) -> mpv_event* {
                static mpv_event none{};
                none.event_id = MPV_EVENT_NONE;
                return &none;
            };
            return t;
        }();
        pending() = this;
        return table;
    }
    // The fake the next mpv_create answers with.
    static FakeMpv*& pending() {
        static FakeMpv* next = nullptr;
        return next;
    }
};

// A door that threads wait at until the test opens it (for good).
class Gate {
public:
    void wait() {
        std::unique_lock lock(mutex_);
        opened_.wait(lock, [this] { return open_; });
    }
    // False when the door was still shut after `at_most`.
    bool wait_for(std::chrono::milliseconds at_most) {
        std::unique_lock lock(mutex_);
        return opened_.wait_for(lock, at_most, [this] { return open_; });
    }
    void open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        opened_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
};

// Gives the cell's video widget a fake player; the cell then never creates
// a real one.
template <class Cell>
void install(FakeMpv& fake, Cell& cell) {
    cell.player_widget->player = fake.make_player();
}
