#include "xtream/api.h"

#include "core/diagnostics.h"
#include "core/json_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryFile>
#include <QUrl>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>
#include <memory>
#include <system_error>
#include <thread>

namespace xtream {

namespace {

// White space as QString::trimmed sees it, for one byte of ASCII.
bool ascii_space(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// `text` (UTF-8) without leading and trailing white space, as trimmed_text
// gives it; most names need no trimming and are not converted.
std::string trimmed_utf8(std::string text) {
    if (text.empty()) return text;
    const auto first = static_cast<unsigned char>(text.front());
    const auto last = static_cast<unsigned char>(text.back());
    if (first < 0x80 && last < 0x80 && !ascii_space(first) && !ascii_space(last)) return text;
    return QString::fromStdString(text).trimmed().toStdString();
}

constexpr char UTF8_BOM[] = "\xEF\xBB\xBF";

QByteArrayView without_bom(QByteArrayView body) {
    return body.startsWith(QByteArrayView(UTF8_BOM, 3)) ? body.sliced(3) : body;
}

QString capitalised(const QString& kind) {
    if (kind.isEmpty()) return kind;
    return kind.left(1).toUpper() + kind.mid(1).toLower();
}

}  // namespace

QString _normalize_xtream_server(const QString& server) {
    QString text = server.trimmed();
    while (text.endsWith(QLatin1Char('/'))) text.chop(1);
    if (text.isEmpty()) return {};
    if (text.startsWith(QLatin1String("http://")) || text.startsWith(QLatin1String("https://"))) return text;
    return QStringLiteral("http://") + text;
}

bool is_missing(const Json& value) { return core::is_falsy(value); }

const Json& first_present(const Json& object, std::initializer_list<std::string_view> keys) {
    static const Json none;
    for (std::string_view key : keys) {
        const Json& value = core::member(object, key);
        if (!is_missing(value)) return value;
    }
    return none;
}

std::string value_utf8(const Json& value) {
    switch (value.type()) {
    case Json::value_t::string: return value.get_ref<const std::string&>();
    case Json::value_t::boolean:
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return core::ss(core::to_qstring(value));
    case Json::value_t::number_float:
    case Json::value_t::array:
    case Json::value_t::object: return value.dump();
    default: return {};
    }
}

QString value_text(const Json& value) {
    if (value.is_null()) return {};
    if (value.is_string()) return QString::fromStdString(value.get_ref<const std::string&>());
    return QString::fromStdString(value_utf8(value));
}

std::vector<std::pair<QString, QString>> request_params(const Json& account, const QString& action, const Json& extra) {
    std::vector<std::pair<QString, QString>> params{
        {QStringLiteral("username"), value_text(core::member(account, "username"))},
        {QStringLiteral("password"), value_text(core::member(account, "password"))},
    };
    if (!action.isEmpty()) params.emplace_back(QStringLiteral("action"), action);
    if (extra.is_object()) {
        for (const auto& [key, value] : extra.items()) {
            const QString name = QString::fromStdString(key);
            auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == name; });
            if (it != params.end()) {
                it->second = value_text(value);
            } else {
                params.emplace_back(name, value_text(value));
            }
        }
    }
    return params;
}

QString player_api_url(const Json& account, const QString& action, const Json& extra) {
    QString query;
    for (const auto& [name, value] : request_params(account, action, extra)) {
        if (!query.isEmpty()) query += QLatin1Char('&');
        // Every reserved character is encoded: a password holding "&" or "#"
        // stays one value.
        query += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return value_text(core::member(account, "server")) + QStringLiteral("/player_api.php?") + query;
}

QString request_debug_line(const Json& account, const QString& action, const Json& extra) {
    QStringList shown;
    for (const auto& [name, value] : request_params(account, action, extra)) {
        const bool secret = name == QLatin1String("username") || name == QLatin1String("password");
        shown << QLatin1Char('\'') + name + QStringLiteral("': '") + (secret ? QStringLiteral("***") : value) +
                     QLatin1Char('\'');
    }
    return QStringLiteral("Xtream request: ") + value_text(core::member(account, "server")) +
           QStringLiteral("/player_api.php params={") + shown.join(QStringLiteral(", ")) + QLatin1Char('}');
}

core::Result<Json> xtream_request(const RequestSnapshot& snapshot, const QString& action, const Json& extra,
                                  int timeout, const std::atomic<bool>* cancel) {
    if (core::is_empty_value(snapshot.account)) return core::fail(QStringLiteral("Xtream account is not configured"));
    core::debug_print(request_debug_line(snapshot.account, action, extra));
    core::HttpRequest request;
    request.url = player_api_url(snapshot.account, action, extra);
    request.connect_timeout = timeout;
    request.read_timeout = timeout;
    core::apply(snapshot.identity, request);
    request.max_body = XTREAM_MAX_ANSWER_BYTES;
    request.cancel = cancel;
    return player_api_get(std::move(request));
}

namespace {

// JSON starts with one of these after blanks (and a byte-order mark some
// panels send): true or false once the first other byte is there, nullopt
// while only blanks (or a part of the mark) came.
std::optional<bool> starts_like_json(QByteArrayView start) {
    if (start.size() < 3 && QByteArrayView(UTF8_BOM, 3).startsWith(start)) return std::nullopt;  // the mark may go on
    for (char c : without_bom(start)) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        return QByteArrayView("{[\"-0123456789tfn").contains(c);
    }
    return std::nullopt;
}

// The bytes of one answer as they come: in memory up to a limit, the rest
// in a temporary file that goes with it. An answer that goes on past the cap
// (sent without a length, it is only refused there) is then never held in
// memory while it lasts, and one that is read is held once, as the file's
// pages the parser reads, beside the document it builds.
class AnswerBytes {
public:
    explicit AnswerBytes(qint64 memory_limit) : limit_(memory_limit) {}
    ~AnswerBytes() { release(); }
    AnswerBytes(const AnswerBytes&) = delete;
    AnswerBytes& operator=(const AnswerBytes&) = delete;

    // An announced length: within the limit, the buffer is made whole at
    // once, so growing it never holds two copies.
    void expect(qint64 size) {
        if (file_ == nullptr && size <= limit_) memory_.reserve(static_cast<qsizetype>(size));
    }

    // False when the file could not take the bytes (error() says why).
    bool append(QByteArrayView chunk) {
        if (file_ == nullptr && memory_.size() + chunk.size() > limit_ && !spill()) {
            memory_.append(chunk);  // no file to be had: memory, as before
            return true;
        }
        if (file_ == nullptr) {
            memory_.append(chunk);
            return true;
        }
        if (file_->write(chunk.data(), chunk.size()) != chunk.size()) {
            error_ = file_->errorString();
            return false;
        }
        return true;
    }

    // Every byte that came before the file took them, for judging the start.
    QByteArrayView in_memory() const { return memory_; }
    bool spilled() const { return file_ != nullptr; }
    QString error() const { return error_; }

    // The whole answer; nullopt (error() says why) when the file cannot be read.
    std::optional<QByteArrayView> whole() {
        if (file_ == nullptr) return QByteArrayView(memory_);
        if (!file_->flush()) {
            error_ = file_->errorString();
            return std::nullopt;
        }
        const qint64 size = file_->size();
        if (size == 0) return QByteArrayView();
        map_ = file_->map(0, size);
        if (map_ == nullptr) {
            error_ = file_->errorString();
            return std::nullopt;
        }
        return QByteArrayView(reinterpret_cast<const char*>(map_), static_cast<qsizetype>(size));
    }

    void release() {
        memory_ = QByteArray();
        if (file_ != nullptr && map_ != nullptr) file_->unmap(map_);
        map_ = nullptr;
        file_.reset();  // removes the file
    }

private:
    bool spill() {
        auto file = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("tavrin-answer-XXXXXX")));
        if (!file->open() || file->write(memory_) != memory_.size()) {
            core::debug_print(QStringLiteral("[Xtream] A long answer stays in memory: ") + file->errorString());
            limit_ = std::numeric_limits<qint64>::max();
            return false;
        }
        file_ = std::move(file);
        memory_ = QByteArray();
        return true;
    }

    qint64 limit_;
    QByteArray memory_;
    std::unique_ptr<QTemporaryFile> file_;
    uchar* map_ = nullptr;
    QString error_;
};

}  // namespace

core::Result<Json> player_api_get(core::HttpRequest request) {
    if (request.max_body <= 0) request.max_body = XTREAM_MAX_ANSWER_BYTES;
    const qint64 cap = request.max_body;
    const auto too_large_error = [&] {
        return core::fail(QStringLiteral("The server's answer is larger than %1 MiB: ").arg(cap / (1024 * 1024)) +
                          core::redact(request.url));
    };
    AnswerBytes body(XTREAM_MEMORY_ANSWER_BYTES);
    bool judged = false;
    bool not_json = false;
    bool too_large = false;
    bool unkept = false;
    // An answer announced larger than the cap is refused before its first
    // byte; one sent without a length is refused as it passes the cap.
    const auto on_head = [&](const core::HttpResponse& head) {
        bool known = false;
        const qint64 announced = head.header("Content-Length").trimmed().toLongLong(&known);
        if (!known || announced <= 0) return true;
        if (announced > cap) {
            too_large = true;
            return false;
        }
        // Compressed answers announce their packed size; the buffer grows
        // past it as usual.
        body.expect(announced);
        return true;
    };
    const auto result = core::http_stream(request, [&](QByteArrayView chunk) {
        if (!body.append(chunk)) {
            unkept = true;
            return false;
        }
        if (judged) return true;
        // An HTML error page is refused at its first byte instead of being
        // read whole. Bytes that went to the file before a judgement were
        // all blanks: the new ones decide.
        const std::optional<bool> json = starts_like_json(body.spilled() ? chunk : body.in_memory());
        if (!json) return true;
        judged = true;
        not_json = !*json;
        return !not_json;
    }, on_head);
    if (not_json) return core::fail(QStringLiteral("The server's answer is not JSON: ") + core::redact(request.url));
    if (too_large) return too_large_error();
    if (unkept)
        return core::fail(QStringLiteral("The server's answer could not be kept (%1): ").arg(body.error()) +
                          core::redact(request.url));
    if (!result) {
        if (result.error().kind == core::HttpErrorKind::BodyTooLarge) return too_large_error();
        const int status = result.error().status;
        if (is_refusal_status(status)) {
            return core::fail(login_refused_text(QStringLiteral("HTTP %1").arg(status)) + QLatin1Char('\n') +
                                  result.error().message,
                              status);
        }
        return core::fail(result.error().message, status);
    }
    // Parsed straight from the received bytes, which go as soon as the
    // document stands: the rows are built from the document alone.
    const std::optional<QByteArrayView> whole = body.whole();
    if (!whole)
        return core::fail(QStringLiteral("The server's answer could not be read back (%1): ").arg(body.error()) +
                          core::redact(request.url));
    const QByteArrayView text = without_bom(*whole);
    std::expected<Json, core::JsonFault> decoded =
        core::parse_json_checked(std::string_view(text.data(), static_cast<std::size_t>(text.size())));
    body.release();
    if (!decoded)
        return core::fail(QStringLiteral("The server's answer %1: ").arg(decoded.error().reason) + core::redact(request.url));
    if (const std::optional<QString> refusal = login_refusal(*decoded))
        return core::fail(login_refused_text(*refusal), LOGIN_REFUSED);
    return std::move(*decoded);
}

std::optional<Json> parse_answer(QByteArrayView body) {
    const QByteArrayView text = without_bom(body);
    return core::parse_json(std::string_view(text.data(), static_cast<std::size_t>(text.size())));
}

std::optional<QString> login_refusal(const Json& answer) {
    const Json& user = core::member(answer, "user_info");
    if (!user.is_object()) return std::nullopt;
    const QString status = value_text(core::member(user, "status")).trimmed();
    const Json& auth = core::member(user, "auth");
    const bool refused = auth.is_boolean() ? !auth.get<bool>() : core::loose_int(auth) == 0LL;
    const bool inactive = !status.isEmpty() && status.compare(QLatin1String("Active"), Qt::CaseInsensitive) != 0;
    if (refused || inactive) return status;
    return std::nullopt;
}

bool is_refusal_status(int http_status) { return http_status == 401 || http_status == 403; }

QString login_refused_text(const QString& status) {
    const QString shown = status.isEmpty() ? QCoreApplication::translate("xtream::Xtream", "none given") : status;
    return QCoreApplication::translate("xtream::Xtream",
                                       "The server refused the login or the account is not active (status: %1).")
        .arg(shown);
}

namespace {

// What every item of one answer is built with.
struct ItemContext {
    bool live = false;
    bool series = false;
    bool vod = false;
    QString kind;
    std::string kind_utf8;
    const std::function<QString(const QString& id, const QString& ext)>* live_url = nullptr;
};

// Appends the item of one element of the answer, if it makes one.
void append_item(const Json& element, const ItemContext& context, Json::array_t& out) {
    if (!element.is_object()) return;
    const Json& id = first_present(element, {"stream_id", "series_id"});
    if (id.is_null()) return;
    const bool live = context.live;
    const bool series = context.series;
    const Json& raw_name = core::member(element, "name");
    std::string name = is_missing(raw_name) ? std::string() : trimmed_utf8(value_utf8(raw_name));
    if (name.empty()) name = core::ss(capitalised(context.kind) + QLatin1Char(' ') + value_text(id));
    std::string logo = value_utf8(first_present(element, {"stream_icon", "cover"}));
    std::string ext = value_utf8(first_present(element, {"container_extension", "ext"}));
    // Members reserved up front: grown one by one, each object's vector
    // would touch twice its size in memory that is new to the process.
    Json meta = Json::object();
    meta.get_ref<Json::object_t&>().reserve(live ? 5 : 2);
    if (live) {
        meta["stream_id"] = id;
        meta["ext"] = ext;
        meta["epg_channel_id"] = value_utf8(first_present(element, {"epg_channel_id", "EPG_CHANNEL_ID"}));
        meta["tvg_id"] = value_utf8(first_present(element, {"tvg_id", "epg_channel_id", "EPG_CHANNEL_ID"}));
        meta["tvg_name"] = name;
    } else if (context.vod) {
        meta["stream_id"] = id;
        meta["ext"] = ext;
    } else if (series) {
        meta["series_id"] = id;
    }
    std::string url;
    if (live && context.live_url != nullptr && *context.live_url)
        url = core::ss((*context.live_url)(value_text(id), QString::fromStdString(ext)));
    Json item = Json::object();
    item.get_ref<Json::object_t&>().reserve(8);
    item["name"] = std::move(name);
    item["url"] = std::move(url);
    item["logo"] = std::move(logo);
    item["kind"] = context.kind_utf8;
    item["stream_id"] = series ? Json(nullptr) : id;
    item["id"] = id;
    item["meta"] = std::move(meta);
    item["ext"] = std::move(ext);
    out.push_back(std::move(item));
}

// Answers this long are built in slices on a few threads at once; each
// slice has at least this many elements.
constexpr std::size_t BUILD_SLICE_MIN = 2500;
constexpr unsigned BUILD_THREADS_MAX = 4;

}  // namespace

Json build_items(const Json& answer, const QString& kind,
                 const std::function<QString(const QString& id, const QString& ext)>& live_url) {
    Json items = Json::array();
    if (!answer.is_array()) return items;
    const Json::array_t& elements = answer.get_ref<const Json::array_t&>();
    Json::array_t& out = items.get_ref<Json::array_t&>();
    ItemContext context;
    context.live = kind == QLatin1String("live");
    context.series = kind == QLatin1String("series");
    context.vod = kind == QLatin1String("vod");
    context.kind = kind;
    context.kind_utf8 = core::ss(kind);
    context.live_url = &live_url;
    // Texts stay in UTF-8 as the answer has them: a category holds tens of
    // thousands of items, and a detour through UTF-16 for each text costs
    // more than building the item.
    const std::size_t count = elements.size();
    const unsigned threads = static_cast<unsigned>(std::min<std::size_t>(
        {BUILD_THREADS_MAX, std::max(1U, std::thread::hardware_concurrency()), count / BUILD_SLICE_MIN}));
    if (threads <= 1) {
        out.reserve(count);
        for (const Json& element : elements) append_item(element, context, out);
        return items;
    }
    // A category of tens of thousands of items: its rows wait for all of
    // them, so the slices are built side by side and joined in order.
    std::vector<Json::array_t> parts(threads);
    std::vector<std::exception_ptr> failures(threads);
    const auto build_slice = [&](unsigned k) {
        try {
            const std::size_t begin = count * k / threads;
            const std::size_t end = count * (k + 1) / threads;
            parts[k].reserve(end - begin);
            for (std::size_t i = begin; i < end; ++i) append_item(elements[i], context, parts[k]);
        } catch (...) {
            failures[k] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads - 1);
    for (unsigned k = 1; k < threads; ++k) {
        try {
            helpers.emplace_back(build_slice, k);
        } catch (const std::system_error&) {
            build_slice(k);  // no thread to be had: built here
        }
    }
    build_slice(0);
    for (std::thread& helper : helpers) helper.join();
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    std::size_t total = 0;
    for (const Json::array_t& part : parts) total += part.size();
    out.reserve(total);
    for (Json::array_t& part : parts) std::move(part.begin(), part.end(), std::back_inserter(out));
    return items;
}

Json dict_from_payload(const Json& payload) {
    if (payload.is_object()) return payload;
    if (payload.is_array() && !payload.empty() && payload.front().is_object()) return payload.front();
    return Json::object();
}

QString decode_entities(const QString& text) {
    if (!text.contains(QLatin1Char('&'))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) {
            out += text[i];
            continue;
        }
        const qsizetype semi = text.indexOf(QLatin1Char(';'), i + 1);
        if (semi < 0 || semi - i > 10) {
            out += text[i];
            continue;
        }
        const QString name = text.mid(i + 1, semi - i - 1);
        std::optional<char32_t> ch;
        if (name == QLatin1String("amp")) ch = U'&';
        else if (name == QLatin1String("lt")) ch = U'<';
        else if (name == QLatin1String("gt")) ch = U'>';
        else if (name == QLatin1String("quot")) ch = U'"';
        else if (name == QLatin1String("apos")) ch = U'\'';
        else if (name == QLatin1String("nbsp")) ch = U'\u00a0';
        else if (name.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            const uint code = name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive) ? name.mid(2).toUInt(&ok, 16)
                                                                                           : name.mid(1).toUInt(&ok, 10);
            if (ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF)) ch = static_cast<char32_t>(code);
        }
        if (!ch) {
            out += text[i];
            continue;
        }
        out += QString::fromUcs4(&*ch, 1);
        i = semi;
    }
    return out;
}

QString server_text_html(const QString& text) { return decode_entities(text).toHtmlEscaped(); }

QString detail_field(const QString& label, const Json& value) { return label + QLatin1Char(' ') + value_text(value); }

QString build_info_html(const QString& title, const QStringList& fields, const QStringList& extras) {
    QString items;
    for (const QString& field : fields)
        if (!field.isEmpty()) items += QStringLiteral("<li>") + field + QStringLiteral("</li>");
    QString paragraphs;
    for (const QString& extra : extras)
        if (!extra.isEmpty()) paragraphs += QStringLiteral("<p>") + extra + QStringLiteral("</p>");
    return QStringLiteral("<div style='line-height:1.5;'><h3 style='margin:0 0 6px 0;'>") + title +
           QStringLiteral("</h3><ul style='margin:0 0 8px 18px; padding:0;'>") + items + QStringLiteral("</ul>") +
           paragraphs + QStringLiteral("</div>");
}

QStringList season_keys(const Json& episodes) {
    QStringList keys;
    if (!episodes.is_object()) return keys;
    for (const auto& [key, value] : episodes.items()) keys << QString::fromStdString(key);
    const auto digits = [](const QString& k) {
        return !k.isEmpty() && std::all_of(k.begin(), k.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    };
    std::stable_sort(keys.begin(), keys.end(), [&](const QString& a, const QString& b) {
        const bool da = digits(a), db = digits(b);
        if (da != db) return da;  // numbered seasons first
        if (da) {
            // Compare by value without overflow: strip leading zeros, then length, then text.
            auto strip = [](QString s) {
                while (s.size() > 1 && s.startsWith(QLatin1Char('0'))) s.remove(0, 1);
                return s;
            };
            const QString sa = strip(a), sb = strip(b);
            if (sa.size() != sb.size()) return sa.size() < sb.size();
            return sa < sb;
        }
        return a < b;
    });
    return keys;
}

Json episodes_by_season(const Json& episodes) {
    if (episodes.is_object()) return episodes;
    Json seasons = Json::object();
    if (!episodes.is_array()) return seasons;
    for (std::size_t position = 0; position < episodes.size(); ++position) {
        const Json& season = episodes[position];
        if (!season.is_array()) continue;
        QString key;
        for (const Json& episode : season) {
            const Json& number = core::member(episode, "season");
            if (number.is_null() || number.is_boolean() || number.is_structured()) continue;
            key = value_text(number).trimmed();
            if (!key.isEmpty()) break;
        }
        if (key.isEmpty()) key = QString::number(position);
        Json& list = seasons[core::ss(key)];
        if (!list.is_array()) list = Json::array();
        for (const Json& episode : season) list.push_back(episode);
    }
    return seasons;
}

bool is_fetchable_url(const QString& url) {
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

}  // namespace xtream
