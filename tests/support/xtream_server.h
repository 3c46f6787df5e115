// A loopback Xtream-style server for tests: player_api.php for every action
// the player sends (and the account query without one), images, and clips
// behind /live/, /movie/ and /series/ stream paths. It runs in its own
// threads (it is a LoopbackServer underneath), so blocking clients and the
// test's event loop may talk to it freely. Fault modes make the API answer
// 401, 404, an HTML page with status 200, an object where a list belongs, or
// never answer at all. Wrong credentials get what real panels send: status
// 200 with {"user_info":{"auth":0}}. An answer can be held back until the
// test lets it go, to make it arrive late.
#pragma once

#include "core/json.h"
#include "support/http_server.h"

#include <QString>

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

namespace support {

enum class XtreamFault { None, Unauthorized, NotFound, HtmlPage, ObjectForList, Stall };

class XtreamServer {
public:
    explicit XtreamServer(QString username = QStringLiteral("user"), QString password = QStringLiteral("pass"));
    // Lets every held answer go before the server stops.
    ~XtreamServer();

    QString base_url() const { return http_.base_url(); }
    LoopbackServer& http() { return http_; }
    const QString& username() const { return username_; }
    const QString& password() const { return password_; }

    // Answers by action: "get_live_categories" etc. map to a fixed answer;
    // the stream lists and infos are looked up by their id parameter.
    void set_answer(const QString& action, core::Json answer);
    void set_streams(const QString& action, const QString& category_id, core::Json answer);
    void set_info(const QString& action, const QString& id, core::Json answer);  // get_vod_info / get_series_info
    void set_fault(XtreamFault fault);
    // The body of `action` sent exactly as given ("" for the account query),
    // for answers no JSON writer makes (a byte-order mark in front).
    void set_raw_answer(const QString& action, QByteArray body);
    // The same for the answer to one id (a stream list's category, an info's
    // or a short guide's stream).
    void set_raw_info(const QString& action, const QString& id, QByteArray body);
    // The listings of the short guide of `stream_id` (get_short_epg), each
    // {title, description, start, end} with the texts Base64-encoded as
    // servers send them and the times both as stamps and as UTC date texts.
    struct Listing {
        QString title;
        QString description;
        qint64 start = 0;
        qint64 stop = 0;
    };
    void set_short_epg(const QString& stream_id, const QList<Listing>& listings);
    // Requests for `action` and `id` wait for their answer until released.
    void hold(const QString& action, const QString& id);
    void release(const QString& action, const QString& id);
    // The requests waiting on a hold right now.
    int held_waiting() const;
    // The status the account query reports ("Active" by default); any other
    // makes the action queries answer as such panels do, with a user_info
    // that refuses the login.
    void set_account_status(const QString& status);

    // A small PNG of the given size at `path`; returns its URL.
    QString serve_image(const QString& path, int width, int height);
    // A clip file behind the stream URL of `kind_path` ("live", "movie",
    // "series") for this account's credentials; returns that URL.
    QString serve_stream(const QString& kind_path, const QString& id_with_ext, const QString& file,
                         const QByteArray& content_type = "video/mp2t");
    // A stream path for the credentials, segments percent-encoded as a
    // client sends them.
    QString stream_path(const QString& kind_path, const QString& id_with_ext) const;

    // The player_api.php requests received, their decoded parameters in order.
    QList<QList<QPair<QString, QString>>> api_requests() const;
    int api_hits(const QString& action) const;

    // A ready-made fixture: three live categories, movies and a series with
    // seasons 1, 2 and 10.
    void load_sample();

private:
    Response answer(const Request& request);

    QString username_;
    QString password_;
    LoopbackServer http_;
    mutable std::mutex mutex_;
    std::map<QString, core::Json> answers_;
    std::map<QString, core::Json> keyed_;  // action + "\n" + id
    XtreamFault fault_ = XtreamFault::None;
    std::map<QString, QByteArray> raw_;
    std::map<QString, QByteArray> raw_keyed_;  // action + "\n" + id
    std::set<QString> held_;                   // action + "\n" + id
    std::condition_variable held_cv_;
    int held_waiting_ = 0;
    bool releasing_all_ = false;
    QString status_ = QStringLiteral("Active");
    QList<QList<QPair<QString, QString>>> requests_;
};

}  // namespace support
