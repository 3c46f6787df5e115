// The open account: loading it, the snapshot its requests use, stream URLs,
// the two pages of the right-hand side and the detail request plumbing.
#include "xtream/xtream.h"


#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/prompt.h"
#include "core/worker.h"
#include "lists/lists.h"
#include "player/mpv_widget.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"
#include "area/window_services.h"
#include "xtream/guide_url.h"
#include "xtream/image_fetch.h"
#include "xtream/request_thread.h"
#include "xtream/stream_urls.h"

#include <QLineEdit>
#include <QStackedWidget>

namespace xtream {

Xtream::Xtream(window::WindowServices& services, QObject* parent) : QObject(parent), window::Area(services) {
    xtream_live_extension = settings().general().xtream_live_extension;
}

Xtream::~Xtream() {
    // Workers are parentless and end on their own; they must not report to
    // an area that is gone.
    for (QObject* worker : std::as_const(detail_workers)) {
        if (auto* pooled = qobject_cast<core::PooledWorker*>(worker)) pooled->cancel();
    }
    if (image_worker) image_worker->cancel();
}

QWidget* Xtream::_window() { return services().window_widget(); }

void Xtream::_warn(const QString& lead_in, const core::Error& err) {
    core::prompts().warning(_window(), tr("Xtream API"), lead_in + QLatin1Char('\n') + core::redact(err.message));
}

// ---------------------------------------------------------------- account

void Xtream::load_xtream_account(const QString& name_in, const QString& username_in, const QString& password_in,
                                 const QString& server_in, XtreamLoadOptions options) {
    const QString server = _normalize_xtream_server(server_in);
    const QString username = username_in.trimmed();
    QString password = password_in.trimmed();
    QString name = name_in.trimmed();
    if (name.isEmpty()) name = server;

    // Every stored element: those the list does not show stay where they are.
    const std::vector<config::AccountRecord> accounts =
        options.store ? settings().sources()->accounts : std::vector<config::AccountRecord>{};
    const auto listed = config::listed_accounts(accounts);
    std::optional<std::size_t> stored_at;
    for (const auto& [at, account] : listed) {
        if (account->name == name) {
            stored_at = at;
            break;
        }
    }
    // An account stored without a name is this one when its server and user
    // name match: it is stored under its new name in its place, not a second time.
    if (!stored_at && name_in.trimmed().isEmpty()) {
        for (const auto& [at, account] : listed) {
            if (account->name.trimmed().isEmpty() && _normalize_xtream_server(account->server) == server &&
                account->username.trimmed() == username) {
                stored_at = at;
                break;
            }
        }
    }
    if (!server.isEmpty() && !username.isEmpty() && password.isEmpty()) {
        // A password the credential store could not give this session (or
        // never kept) is asked for; like one typed in the account form, it
        // is kept for the session at least.
        const std::optional<QString> typed = ask_missing_password(_window(), name);
        if (!typed) return;
        password = *typed;
    }
    if (server.isEmpty() || username.isEmpty() || password.isEmpty()) {
        core::prompts().warning(_window(), tr("Xtream API"), tr("Name, username, password, and server are required."));
        return;
    }

    // What the stored account chose for its guide and network stays; an
    // account new to the list starts from the defaults.
    const config::AccountRecord stored = stored_at ? accounts[*stored_at] : config::AccountRecord{};
    Json record = Json::object();
    record["name"] = core::ss(name);
    record["username"] = core::ss(username);
    record["password"] = core::ss(password);
    record["server"] = core::ss(server);
    record["epg_url"] = core::ss(stored.epg_url);
    record["epg_auto"] = stored.epg_auto;
    record["epg_offset"] = stored.epg_offset.is_null() ? Json(0) : stored.epg_offset;
    record["epg_path"] = core::ss(stored.guide.path.value_or(QString()));
    record.update(config::network_choices_json(stored.network));
    // Loaded again, the account stays the same record (its password's item).
    if (stored.id.is_string()) record["id"] = stored.id;

    // A guide already downloaded for this account is found again.
    if (stored.guide.path.value_or(QString()).isEmpty()) {
        QString guide_url = stored.epg_url;
        if (stored.epg_auto || guide_url.isEmpty()) {
            const QString derived = compute_autodetect_epg_url(server, username, password);
            if (!derived.isEmpty()) guide_url = derived;
        }
        if (const auto cached = services().playlists()._epg_cached_path_for_url(guide_url)) {
            record["epg_path"] = core::ss(*cached);
        }
    }

    xtream_account_ = config::read_account(record);
    xtream_mode_ = true;
    xtream_level_ = QStringLiteral("root");
    xtream_current_kind_.reset();
    services().sidebar().set_search_before_category(std::nullopt);
    xtream_categories_cache.clear();
    set_current_items({});
    _drop_pending_requests();

    // The stored account is patched with the loaded record and stored last.
    // What its guide downloads wrote stays (when it was last updated, what it
    // brought, why it failed), so a reopened account's guide is due only when
    // its interval has passed; members this program does not know stay too.
    // An account opened for the session only is written nowhere.
    if (options.store) {
        Json element = stored.rest.is_object() ? stored.rest : Json::object();
        for (auto it = record.begin(); it != record.end(); ++it) element[it.key()] = it.value();
        _update_config_value("xtreamAccounts", config::write_accounts(config::accounts_with_last(
                                                   accounts, stored_at, config::read_account(element))));
        _update_config_value("lastPlaylistType", "xtream");
        _update_config_value("lastXtreamAccount", record);
    }

    Q_EMIT sourceOpened(window::SourceRef{.key = core::SourceKey::xtream(name),
                                          .name = name,
                                          .network = config::network_identity(*xtream_account_)});

    if (options.show_root) {
        services().playlists()._set_channels({});
        services().sidebar()._clear_sidebar();
        services().sidebar().clear_icon_queue();
        if (ui().searchEdit) ui().searchEdit->clear();
        show_xtream_root();
    }
    _check_login();
}

std::optional<QString> Xtream::ask_missing_password(QWidget* parent, const QString& name) {
    const std::optional<QString> typed = core::prompts().get_text(
        parent, tr("Xtream API"),
        tr("The password of the account \"%1\" is not available. Enter it to open the account:").arg(name),
        QLineEdit::Password, QString());
    if (!typed) return std::nullopt;
    return typed->trimmed();
}

void Xtream::_check_login() {
    const quint64 token = ++login_check_token;
    const RequestSnapshot snapshot = _request_snapshot();
    auto* worker = new XtreamRequestThread([snapshot](const std::atomic<bool>* cancel) -> core::Result<void> {
        // The account query.
        core::Result<Json> answer = xtream_request(snapshot, QString(), {}, XTREAM_DEFAULT_TIMEOUT, cancel);
        if (!answer) return std::unexpected(answer.error());
        return {};
    });
    // A check of the account before has nothing more to say.
    if (login_check_worker) login_check_worker->cancel();
    login_check_worker = worker;
    _track_worker(worker);
    QPointer<Xtream> self(this);
    connect(worker, &XtreamRequestThread::error, this, [self, token](const core::Error& err) {
        if (!self || token != self->login_check_token) return;
        if (is_login_refused(err)) {
            core::prompts().warning(self->_window(), tr("Xtream API"), core::redact(err.message));
        } else {
            core::debug_print(QStringLiteral("[XTREAM] login check failed: ") + core::redact(err.message));
        }
    });
    connect(worker, &core::PooledWorker::finished, this, [self, worker] {
        if (self) self->detail_workers.remove(worker);
    });
    worker->start();
}

void Xtream::on_account_edited(const config::AccountRecord& old_record, const config::AccountRecord& record) {
    if (!xtream_mode_ || !xtream_account_) return;
    // The three records as the settings read them, their texts trimmed.
    struct Login {
        QString name, server, username, password;
    };
    const auto login = [](const config::AccountRecord& r) {
        const QString server = _normalize_xtream_server(r.server.trimmed());
        const QString name = r.name.trimmed();
        return Login{name.isEmpty() ? server : name, server, r.username.trimmed(), r.password.trimmed()};
    };
    const Login open = login(*xtream_account_);
    const Login was = login(old_record);
    const Login now = login(record);
    if (open.name != was.name || open.server != was.server || open.username != was.username) return;
    if (now.name != was.name || now.server != open.server || now.username != open.username ||
        now.password != open.password) {
        // Other credentials: nothing listed or asked for under the old ones
        // may still be used, so the account is opened again.
        load_xtream_account(now.name, now.username, now.password, record.server.trimmed());
        return;
    }
    // The guide and network choices (the editor gives them all) apply in
    // place; the open record keeps the rest of what it was loaded with (its
    // guide file among them).
    config::AccountRecord updated = *xtream_account_;
    updated.epg_url = record.epg_url;
    updated.epg_auto = record.epg_auto;
    updated.epg_offset = record.epg_offset;
    updated.network = record.network;
    xtream_account_ = config::read_account(config::write_account(updated));
    Q_EMIT networkChanged(config::network_identity(*xtream_account_));
}

RequestSnapshot Xtream::_request_snapshot() {
    if (!xtream_account_) return {};
    return request_snapshot_for(*xtream_account_);
}

RequestSnapshot Xtream::request_snapshot_for(const config::AccountRecord& account) {
    RequestSnapshot snapshot;
    if (!account.rest.is_object() || account.rest.empty()) return snapshot;
    snapshot.account = ServerLogin{_normalize_xtream_server(account.server), account.username, account.password};
    snapshot.identity = settings().request_identity(config::network_identity(account));
    return snapshot;
}

core::Result<QString> Xtream::_xtream_build_url(const QString& kind, const QString& stream_id,
                                                const std::optional<QString>& extension) {
    const ServerLogin login = xtream_account_ ? login_of(*xtream_account_) : ServerLogin{};
    auto url = build_stream_url(login, kind, stream_id, extension, xtream_live_extension);
    if (url && !url->isEmpty()) {
        const QString what = kind == QLatin1String("live") ? QStringLiteral("live")
                             : kind == QLatin1String("vod") ? QStringLiteral("movie")
                                                             : QStringLiteral("series");
        core::debug_print(QStringLiteral("Xtream ") + what + QStringLiteral(" URL: ") + *url);
    }
    return url;
}

std::optional<ServerLogin> Xtream::open_login() const {
    if (!xtream_account_) return std::nullopt;
    return login_of(*xtream_account_);
}

std::optional<core::SourceKey> Xtream::source_key() const {
    if (!xtream_account_) return std::nullopt;
    return core::SourceKey::xtream(xtream_account_->name);
}

std::shared_ptr<const ListedCategories> Xtream::cached_categories(const QString& kind) const {
    static const auto none = std::make_shared<const ListedCategories>();
    return xtream_categories_cache.value(kind, none);
}

void Xtream::leave_for_playlist() {
    xtream_mode_ = false;
    xtream_account_.reset();
    xtream_level_ = QStringLiteral("root");
    xtream_current_kind_.reset();
    set_current_items({});
    xtream_categories_cache.clear();
    showing_detail = false;
    shown_ = std::monostate{};
    _drop_pending_requests();
}

void Xtream::_drop_pending_requests() {
    // Answers for the source before are dropped; the overlay they held up
    // goes with them.
    const bool pending = !detail_workers.isEmpty();
    ++list_request_token;
    ++detail_request_token;
    _cancel_detail_request();
    if (pending) Q_EMIT loadingFinished();
}

// ---------------------------------------------------------------- pages

void Xtream::_show_video_page() {
    if (ui().rightStack) ui().rightStack->setCurrentIndex(0);
    showing_detail = false;
    const player::MPVWidget* video = ui().videoWidget;
    const bool loaded = video != nullptr && video->current_url && !video->current_url->isEmpty();
    Q_EMIT pageShown(false, !multiview_on_ && !loaded);
    Q_EMIT shownTitleChanged(QString());
}

void Xtream::_show_detail_page() {
    if (ui().rightStack) ui().rightStack->setCurrentIndex(1);
    showing_detail = true;
    Q_EMIT pageShown(true, false);
}

// ---------------------------------------------------------------- requests

void Xtream::_start_list_request(const QString& action, const RequestParams& extra, int timeout, const QString& overlay,
                                 ListRead read, std::function<void(const core::Error&)> on_error) {
    const quint64 token = ++list_request_token;
    const RequestSnapshot snapshot = _request_snapshot();
    // Set in the worker; used on this thread once it has answered.
    auto shown = std::make_shared<AnswerShown>();
    auto* worker = new XtreamRequestThread(
        [snapshot, action, extra, timeout, read, shown](const std::atomic<bool>* cancel) -> core::Result<void> {
            ListReading reading = read(snapshot);
            core::Result<Json> answer = xtream_request(snapshot, action, extra, timeout, cancel, reading.element);
            if (!answer) return std::unexpected(answer.error());
            *shown = reading.shown();
            return {};
        });
    // The list asked for before is dropped when it answers: it need not
    // keep a thread of the pool until then.
    if (list_request_worker) list_request_worker->cancel();
    list_request_worker = worker;
    _track_worker(worker);
    QPointer<Xtream> self(this);
    connect(worker, &XtreamRequestThread::answered, this, [self, token, shown] {
        if (!self || token != self->list_request_token) return;
        // The overlay goes before the rows come: a message the answer brings
        // is not shown under it.
        Q_EMIT self->loadingFinished();
        if (*shown) (*shown)(*self);
    });
    connect(worker, &XtreamRequestThread::error, this, [self, token, on_error](const core::Error& err) {
        if (!self || token != self->list_request_token) return;
        Q_EMIT self->loadingFinished();
        on_error(err);
    });
    connect(worker, &core::PooledWorker::finished, this, [self, worker] {
        if (self) self->detail_workers.remove(worker);
    });
    // The request goes out first: the overlay is painted before this returns,
    // and the server need not wait for that.
    worker->start();
    Q_EMIT loadingStarted(overlay);
}

void Xtream::_start_detail_request(const QString& action, const RequestParams& params, AnswerRead read,
                                   std::function<void(const core::Error&)> on_error, const QString& overlay_message) {
    const quint64 token = ++detail_request_token;
    _cancel_detail_request();
    if (!overlay_message.isEmpty()) Q_EMIT loadingStarted(overlay_message);
    const RequestSnapshot snapshot = _request_snapshot();
    // Set in the worker; used on this thread once it has answered.
    auto shown = std::make_shared<AnswerShown>();
    // A cancelled request stops its transfer: on the pool, a stalled one
    // would otherwise hold a thread until its time-out.
    auto* worker = new XtreamRequestThread(
        [snapshot, action, params, read, shown](const std::atomic<bool>* cancel) -> core::Result<void> {
            core::Result<Json> answer = xtream_request(snapshot, action, params, XTREAM_DEFAULT_TIMEOUT, cancel);
            if (!answer) return std::unexpected(answer.error());
            *shown = read(snapshot, std::move(*answer));
            return {};
        });
    worker->setObjectName(QStringLiteral("detail"));
    detail_request_worker = worker;
    _track_worker(worker);
    connect(worker, &XtreamRequestThread::answered, this, [this, token, shown] { _handle_detail_success(token, *shown); });
    connect(worker, &XtreamRequestThread::error, this,
            [this, token, on_error](const core::Error& err) { _handle_detail_error(token, on_error, err); });
    connect(worker, &core::PooledWorker::finished, this, [this, token, worker] {
        detail_workers.remove(worker);
        _on_detail_worker_finished(token);
    });
    worker->start();
}

void Xtream::_track_worker(QObject* worker) {
    detail_workers.insert(worker);
    // Taken out the moment it is deleted, whichever event loop deletes it
    // (a dialog's own loop may run the deletion before the finished handler):
    // the set never holds a worker that is gone.
    connect(worker, &QObject::destroyed, this, [this](QObject* gone) { detail_workers.remove(gone); });
}

void Xtream::_cancel_detail_request() {
    for (QObject* worker : std::as_const(detail_workers)) {
        auto* thread = qobject_cast<XtreamRequestThread*>(worker);
        if (thread != nullptr && thread->objectName() == QLatin1String("detail")) thread->cancel();
    }
}

void Xtream::_handle_detail_success(quint64 token, const AnswerShown& shown) {
    if (token != detail_request_token) return;
    Q_EMIT loadingFinished();
    if (shown) shown(*this);
}

void Xtream::_handle_detail_error(quint64 token, const std::function<void(const core::Error&)>& handler,
                                  const core::Error& err) {
    if (token != detail_request_token) return;
    Q_EMIT loadingFinished();
    if (handler) {
        handler(err);
        return;
    }
    _warn(tr("Failed to load details:"), err);
}

void Xtream::_on_detail_worker_finished(quint64 token) {
    if (token == detail_request_token) detail_request_worker = nullptr;
}

void Xtream::cancel_workers(int wait_ms) {
    if (image_worker) image_worker->cancel();
    QSet<QObject*> all = detail_workers;
    if (image_worker) all.insert(image_worker.data());
    core::cancel_set_and_wait(all, wait_ms);
}

}  // namespace xtream
