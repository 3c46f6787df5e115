#include "xtream/api.h"

#include "core/diagnostics.h"
#include "core/json_reader.h"
#include "core/server_address.h"
#include "xtream/records.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QTemporaryFile>
#include <QUrl>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace xtream {

namespace {

constexpr char UTF8_BOM[] = "\xEF\xBB\xBF";

QByteArrayView without_bom(QByteArrayView body) {
    return body.startsWith(QByteArrayView(UTF8_BOM, 3)) ? body.sliced(3) : body;
}

}  // namespace

QString _normalize_xtream_server(const QString& server) { return core::server_address(server); }

std::vector<std::pair<QString, QString>> request_params(const ServerLogin& account, const QString& action,
                                                        const RequestParams& extra) {
    std::vector<std::pair<QString, QString>> params{
        {QStringLiteral("username"), account.username},
        {QStringLiteral("password"), account.password},
    };
    if (!action.isEmpty()) params.emplace_back(QStringLiteral("action"), action);
    for (const RequestParam& param : extra) {
        auto it = std::find_if(params.begin(), params.end(), [&](const auto& p) { return p.first == param.name; });
        if (it != params.end()) {
            it->second = param.value.text();
        } else {
            params.emplace_back(param.name, param.value.text());
        }
    }
    return params;
}

QString player_api_url(const ServerLogin& account, const QString& action, const RequestParams& extra) {
    QString query;
    for (const auto& [name, value] : request_params(account, action, extra)) {
        if (!query.isEmpty()) query += QLatin1Char('&');
        // Every reserved character is encoded: a password holding "&" or "#"
        // stays one value.
        query += QString::fromLatin1(QUrl::toPercentEncoding(name)) + QLatin1Char('=') +
                 QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return account.server + QStringLiteral("/player_api.php?") + query;
}

QString request_debug_line(const ServerLogin& account, const QString& action, const RequestParams& extra) {
    QStringList shown;
    for (const auto& [name, value] : request_params(account, action, extra)) {
        const bool secret = name == QLatin1String("username") || name == QLatin1String("password");
        shown << QLatin1Char('\'') + name + QStringLiteral("': '") + (secret ? QStringLiteral("***") : value) +
                     QLatin1Char('\'');
    }
    return QStringLiteral("Xtream request: ") + account.server +
           QStringLiteral("/player_api.php params={") + shown.join(QStringLiteral(", ")) + QLatin1Char('}');
}

core::Result<Json> xtream_request(const RequestSnapshot& snapshot, const QString& action, const RequestParams& extra,
                                  int timeout, const std::atomic<bool>* cancel, const ListElementFn& element) {
    if (!snapshot.account) return core::fail(QStringLiteral("Xtream account is not configured"));
    core::debug_print(request_debug_line(*snapshot.account, action, extra));
    core::HttpRequest request =
        core::request_for(player_api_url(*snapshot.account, action, extra), snapshot.identity, timeout,
                          XTREAM_MAX_ANSWER_BYTES);
    request.cancel = cancel;
    return player_api_get(std::move(request), element);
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

// Why `file` did not take `wanted` more bytes. A disk that fills up cuts a
// write short without an error of the file's own ("Unknown error"): the
// folder's free space tells.
QString write_failure(const QFileDevice& file, qint64 wanted) {
    const QString folder = QFileInfo(file.fileName()).absolutePath();
    const QStorageInfo space(folder);
    if (space.isValid() && space.bytesAvailable() < wanted) {
        return QCoreApplication::translate("xtream::Xtream",
                                           "not enough free space in the temporary folder %1: %2 MiB free")
            .arg(QDir::toNativeSeparators(folder))
            .arg(space.bytesAvailable() / (1024 * 1024));
    }
    return file.errorString();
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
            error_ = write_failure(*file_, chunk.size());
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
            error_ = write_failure(*file_, std::max<qint64>(1, file_->bytesToWrite()));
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

    // The bytes before `offset` are read for the last time: a long answer's
    // pages in the file go from this process's memory as the parse leaves
    // them, instead of all standing beside the records made from them.
    void passed(std::size_t offset) {
        if (map_ == nullptr) return;
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t until = offset / page * page;
        if (until <= dropped_) return;
        ::madvise(map_ + dropped_, until - dropped_, MADV_DONTNEED);
        dropped_ = until;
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
    std::size_t dropped_ = 0;  // the mapped bytes let go so far
    QString error_;
};

}  // namespace

core::Result<Json> player_api_get(core::HttpRequest request, const ListElementFn& element) {
    if (request.max_body <= 0) request.max_body = XTREAM_MAX_ANSWER_BYTES;
    const qint64 cap = request.max_body;
    const auto too_large_error = [&] {
        return core::fail(QCoreApplication::translate("xtream::Xtream", "The server's answer is larger than %1 MiB: ")
                              .arg(cap / (1024 * 1024)) +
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
    // document stands (or a list's elements were all read): the rows are
    // built from the document alone.
    const std::optional<QByteArrayView> whole = body.whole();
    if (!whole)
        return core::fail(QStringLiteral("The server's answer could not be read back (%1): ").arg(body.error()) +
                          core::redact(request.url));
    const QByteArrayView text = without_bom(*whole);
    std::expected<Json, core::JsonFault> decoded =
        core::parse_json_elements(std::string_view(text.data(), static_cast<std::size_t>(text.size())), element,
                                  [&body, skipped = std::size_t(whole->size() - text.size())](std::size_t offset) {
                                      body.passed(skipped + offset);
                                  });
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

bool is_refusal_status(int http_status) { return http_status == 401 || http_status == 403; }

QString login_refused_text(const QString& status) {
    const QString shown = status.isEmpty() ? QCoreApplication::translate("xtream::Xtream", "none given") : status;
    return QCoreApplication::translate("xtream::Xtream",
                                       "The server refused the login or the account is not active (status: %1).")
        .arg(shown);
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

bool is_fetchable_url(const QString& url) {
    const QUrl parsed(url);
    const QString scheme = parsed.scheme().toLower();
    return parsed.isValid() && !parsed.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

}  // namespace xtream
