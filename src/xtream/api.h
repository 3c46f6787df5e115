// The player API of an Xtream-style server, apart from any window: server
// normalisation, the request with its parameters and network identity, and
// the text and markup of the detail pages. What the answers say is read by
// xtream/records. Plain functions; xtream_request blocks and belongs on a
// worker thread, the rest runs anywhere.
#pragma once

#include "core/http_client.h"
#include "core/json.h"
#include "core/request_identity.h"
#include "core/result.h"
#include "core/server_value.h"
#include "xtream/stream_urls.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

namespace xtream {

using core::Json;

inline constexpr int XTREAM_DEFAULT_TIMEOUT = 10;  // seconds
// Answers bigger than this are refused: a category of tens of thousands of
// streams stays far below it.
inline constexpr qint64 XTREAM_MAX_ANSWER_BYTES = 256LL * 1024 * 1024;
// The bytes of an answer kept in memory while it comes; the rest of a longer
// one waits in a temporary file, so that an answer refused at the cap never
// holds its bytes in memory, and one that is read holds them once.
inline constexpr qint64 XTREAM_MEMORY_ANSWER_BYTES = 16LL * 1024 * 1024;

// core::server_address.
QString _normalize_xtream_server(const QString& server);

// What one request needs, taken on the GUI thread when it starts, so a
// worker never reads the window's account or settings.
struct RequestSnapshot {
    std::optional<ServerLogin> account;  // the server normalised; none: no account open
    core::RequestIdentity identity;  // no own proxy: the process-wide one
};

// A parameter our code adds to a request after the action: a category or a
// title asked for, its value as the server sent it (ServerValue::text
// writes it into the query).
struct RequestParam {
    QString name;
    core::ServerValue value;
};
using RequestParams = std::vector<RequestParam>;

// The parameters in order: username, password, action (left out when empty:
// the account query), then `extra`, whose names replace an earlier value in
// place.
std::vector<std::pair<QString, QString>> request_params(const ServerLogin& account, const QString& action,
                                                        const RequestParams& extra);
// server + "/player_api.php?" + the form-encoded parameters.
QString player_api_url(const ServerLogin& account, const QString& action, const RequestParams& extra = {});
// The debug form: URL without query and the parameters with the
// credentials shown as "***".
QString request_debug_line(const ServerLogin& account, const QString& action, const RequestParams& extra = {});

// A server answer decoded: a leading UTF-8 byte-order mark, which some
// panels put in front of their JSON, is skipped. nullopt when not JSON.
std::optional<Json> parse_answer(QByteArrayView body);

// HTTP statuses that mean the login was refused.
bool is_refusal_status(int http_status);
// The words the user reads when the server refused the login; `status` is
// what the server gave ("" when nothing).
QString login_refused_text(const QString& status);
// Failures of xtream_request that are a refused login carry this code.
inline constexpr int LOGIN_REFUSED = 403;
inline bool is_login_refused(const core::Error& error) { return error.code == 401 || error.code == LOGIN_REFUSED; }

// One GET of player_api.php; the decoded answer, whatever its shape.
// Fails without an account ("Xtream account is not configured"), on
// transport errors, statuses of 400 and above, and answers that are not
// JSON (an HTML page fails on its first byte, before the rest is read). A
// refused login (HTTP 401 or 403, or an answer whose user_info refuses it)
// fails with login_refused_text and a code is_login_refused knows.
//
// With `element`, an answer that is a list is read as it is parsed: each of
// its elements goes to `element` in order, and the answer given back is an
// empty list. A list of a few hundred thousand streams then never stands in
// memory as a document beside the records read from it. Any other answer
// comes back whole.
using ListElementFn = std::function<void(Json&& element)>;
core::Result<Json> xtream_request(const RequestSnapshot& snapshot, const QString& action,
                                  const RequestParams& extra = {}, int timeout = XTREAM_DEFAULT_TIMEOUT,
                                  const std::atomic<bool>* cancel = nullptr, const ListElementFn& element = {});
// The same GET for a request already made: its address, time-outs and
// network identity as the caller set them; a body cap of 0 or less becomes
// XTREAM_MAX_ANSWER_BYTES. Fails as xtream_request does.
core::Result<Json> player_api_get(core::HttpRequest request, const ListElementFn& element = {});

// Server text made safe for rich text: character entities decoded first
// (so "&amp;" reads "&"), then escaped, so markup shows as text.
QString server_text_html(const QString& text);
QString decode_entities(const QString& text);

// The information block; `fields` and `extras` are already safe HTML
// (empty entries are left out).
QString build_info_html(const QString& title, const QStringList& fields, const QStringList& extras);

// http and https only: every server-supplied address that we fetch.
bool is_fetchable_url(const QString& url);

}  // namespace xtream
