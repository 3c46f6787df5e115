// Xtream accounts and VOD: the open account, browsing its server (root,
// categories, items, search) in the sidebar, stream URLs, and the movie and
// series detail pages. A child of the main window; GUI thread. Every server
// query runs in a worker behind the loading overlay; a newer query (or
// another account) makes older answers be dropped.
#pragma once

#include "config/network_identity.h"
#include "config/optional_account.h"
#include "config/sources_fwd.h"
#include "core/json.h"
#include "core/result.h"
#include "area/area.h"
#include "area/source_ref.h"
#include "area/view_mode.h"
#include "xtream/api.h"
#include "xtream/records.h"

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

class QListWidgetItem;

namespace xtream {

class XtreamRequestThread;
class ImageFetchThread;
struct CategoryRowPlan;

// Named parameters of Xtream::load_xtream_account.
struct XtreamLoadOptions {
    bool show_root = true;
    // false: the account opens for this session only (a copy kept beside
    // the list, of an account that is no longer saved): neither the list
    // nor the last account is written.
    bool store = true;
};

class Xtream : public QObject, public window::Area {
    Q_OBJECT

public:
    explicit Xtream(window::WindowServices& services, QObject* parent);
    ~Xtream() override;

    // ---- account and player API ----
    void load_xtream_account(const QString& name, const QString& username, const QString& password,
                             const QString& server, XtreamLoadOptions options = {});
    // Asks for the password of the account `name` that the credential store
    // could not give this session (or never kept), over `parent`: the typed
    // text trimmed, none when the question was cancelled. Every door that
    // needs an account's password asks so.
    static std::optional<QString> ask_missing_password(QWidget* parent, const QString& name);
    // Follows the manager, which changed the stored account `old_record` into `record` (a
    // record written whole: every guide and network choice given). When
    // that is the open account, its next request uses the new record: a new
    // name, server, user name or password opens it again (its root list);
    // other changes (user agent, proxy, guide settings) apply in place.
    void on_account_edited(const config::AccountRecord& old_record, const config::AccountRecord& record);
    // The open account, its user agent and proxy, as a request started now uses them.
    RequestSnapshot _request_snapshot();
    // The same for a stored account (its server normalised), which need not be the open one.
    RequestSnapshot request_snapshot_for(const config::AccountRecord& account);
    core::Result<QString> _xtream_build_url(const QString& kind, const QString& stream_id,
                                            const std::optional<QString>& extension = std::nullopt);

    // ---- sidebar levels ----
    void load_xtream_categories(const QString& kind);
    void load_xtream_items_for_category(const QString& kind, const core::ServerValue& category_id,
                                        const QString& category_name);
    void show_xtream_search_results(const QString& text);
    void show_xtream_root(bool keep_video_page = false);
    // The rows go in a chunk at a time; a long list is put in order on a
    // pool thread first.
    void show_xtream_categories(const QString& kind, std::shared_ptr<const ListedCategories> categories,
                                bool keep_video_page = false, bool from_search = false);
    // Draws the open category's items again (another order chosen).
    void _render_current_items();

    // ---- pages ----
    void _show_video_page();
    void _show_detail_page();
    // A movie's or a series' page, opened from its row or a saved entry.
    void show_movie_detail_page(const TitleRef& title);
    void show_series_detail_page(const TitleRef& title);
    void _render_movie_detail(const TitleRef& title, const MovieDetail& movie);
    void _render_series_detail(const TitleRef& title, SeriesDetail series);
    void _populate_episode_list();
    // What a Watch on the page plays: the title's channel as it was listed
    // (its account, category and logo), as `kind` at `url` under `name`.
    core::ChannelRef _played_title(const TitleRef& title, const QString& kind, const QString& url, const QString& name,
                                   const core::ServerValue& id) const;
    void _clear_detail_view();
    // Thumbnails scaled into max_w x max_h, fetched and decoded off the GUI
    // thread and appended in the order of `urls`.
    void _add_thumbnails(const QStringList& urls, int max_w, int max_h);
    void _show_image_popup(const QPixmap& pixmap, const QString& title);

    // ---- requests ----
    // What an answer read in a worker shows, on the GUI thread.
    using AnswerShown = std::function<void(Xtream&)>;
    // Each door's reader of its answer's shape: it takes the parsed answer in
    // the request's worker (with the account as asked) and gives back what
    // shows it; nothing after it looks into the answer.
    using AnswerRead = std::function<AnswerShown(const RequestSnapshot& snapshot, Json answer)>;
    // A list door's reader, made in the request's worker (with the account
    // as asked): `element` takes each element of a list answer as the parse
    // reaches it, so the document is never built whole, and `shown`, once the
    // answer is read, gives what shows it (an answer that is no list gave no
    // element).
    struct ListReading {
        ListElementFn element;
        std::function<AnswerShown()> shown;
    };
    using ListRead = std::function<ListReading(const RequestSnapshot& snapshot)>;
    // Stops playback and asks for one title's details under `param` (`id`,
    // its id as the page uses it); a title without an id says `missing_id`
    // instead.
    void _open_detail(const QString& id, const QString& missing_id, const QString& action, const char* param,
                      AnswerRead read, const QString& failure, const QString& loading);
    // `read` takes the answer in the worker; what it gives back shows it.
    void _start_detail_request(const QString& action, const RequestParams& params, AnswerRead read,
                               std::function<void(const core::Error&)> on_error = {}, const QString& overlay_message = {});
    void _cancel_detail_request();
    void _track_worker(QObject* worker);

    // ---- the detail page's widgets ----
    void _on_detail_watch_later_clicked();
    void _on_detail_season_changed(int index);
    void _on_detail_episode_clicked(QListWidgetItem* item);
    const Episode* _episode_of(QListWidgetItem* item) const;
    void _show_episode_context_menu(const QPoint& position);
    void _on_detail_back_to_series();
    void _on_detail_watch_clicked();
    void _set_detail_watch_callback(std::function<void()> fn);
    void _set_detail_watch_later_callback(std::function<void()> fn);

    // Cancels the request workers at shutdown.
    void cancel_workers(int wait_ms);
    // Follows the view mode: the video page of a window in multi-view shows
    // the grid, never the placeholder.
    void on_view_mode_changed(const window::ViewMode& mode) { multiview_on_ = mode.multiview; }

    // ---- what other areas read and set ----
    bool xtream_mode() const { return xtream_mode_; }
    const QString& xtream_level() const { return xtream_level_; }
    const std::optional<QString>& xtream_current_kind() const { return xtream_current_kind_; }
    // Opening a playlist leaves the account and its pages.
    void leave_for_playlist();
    // The open account as it is stored (its `rest` is the stored element).
    const config::OptionalAccount& xtream_account() const { return xtream_account_; }
    bool showing_detail_page() const { return showing_detail; }
    // The categories of `kind` fetched before; an empty list when none.
    std::shared_ptr<const ListedCategories> cached_categories(const QString& kind) const;
    const Items& current_items() const { return *xtream_current_items; }
    // The open category's items; the list is shared with the rows still
    // being drawn from it, never copied.
    void set_current_items(Items items);
    // The key of the open account; none when none is open.
    std::optional<core::SourceKey> source_key() const;
    // The open account's login as its record holds it; none when none is open.
    std::optional<ServerLogin> open_login() const;
    // A movie's or a series' page was shown last (and not left for a playlist).
    bool has_title_page() const { return !std::holds_alternative<std::monostate>(shown_); }
    // The series page shown last; nullptr when the page shows a movie or nothing.
    const SeriesDetail* _shown_series() const;
    bool detail_return_armed() const { return detail_return_armed_; }
    void set_detail_return_armed(bool armed) { detail_return_armed_ = armed; }
    bool detail_return_active() const { return detail_return_active_; }
    void set_detail_return_active(bool active) { detail_return_active_ = active; }

Q_SIGNALS:
    // An account became the open source (stored), before its root list is
    // shown; `source.network` is its own user agent and proxy.
    void sourceOpened(const window::SourceRef& source);
    // The open account's own user agent or proxy was edited in place (its
    // login unchanged): `network` is the choice it keeps now.
    void networkChanged(const config::NetworkIdentity& network);
    // A server request went out behind the loading overlay, saying `message`.
    void loadingStarted(const QString& message);
    // The request the overlay stood for answered, failed or was dropped.
    void loadingFinished();
    // The right-hand side shows the video page (`detail` false) or a detail
    // page. `idle`: the video page shows with nothing loaded in it, the window
    // not in multi-view.
    void pageShown(bool detail, bool idle);
    // What the account's side shows is now named `title` ("" on the video
    // page: the source and the channel name the window).
    void shownTitleChanged(const QString& title);
    // A list level (the root or a kind's categories) is about to be shown.
    void levelOpening();
    // The rows of a category's items started to be drawn in the sidebar.
    void itemsShown();

private:
    TAVRIN_AREA_TESTS;

    // A list query (categories, items) in a worker behind the overlay; only
    // the newest one's outcome is used. `read` takes the answer in the
    // worker; what it gives back shows it.
    void _start_list_request(const QString& action, const RequestParams& extra, int timeout, const QString& overlay,
                             ListRead read, std::function<void(const core::Error&)> on_error);
    // What shows a category's items read in the worker: sorted there in
    // `sort_order`, they become the current items and their rows.
    static AnswerShown _items_shown(Items items, const ItemOrigin& origin, const QString& sort_order);
    // Hands the category rows to the sidebar in `plan`'s order.
    void _add_category_rows(const QString& kind, std::shared_ptr<const ListedCategories> categories,
                            std::vector<CategoryRowPlan> plan);
    // Renders `items` in `order` (positions into it; nullopt: sorted here).
    // Rows are made one chunk at a time, so the first ones show at once.
    void _render_xtream_items(std::shared_ptr<const Items> items, std::optional<std::vector<std::size_t>> order);
    void _handle_detail_success(quint64 token, const AnswerShown& shown);
    void _handle_detail_error(quint64 token, const std::function<void(const core::Error&)>& handler,
                              const core::Error& err);
    void _on_detail_worker_finished(quint64 token);
    void _warn(const QString& lead_in, const core::Error& err);
    // Asks the server about the open account's login in a worker and says so
    // in plain words when it refuses it; other failures stay quiet here.
    void _check_login();
    // Another account or a playlist was opened: nothing asked for the one
    // before may still land.
    void _drop_pending_requests();
    QWidget* _window();

    bool xtream_mode_ = false;
    bool multiview_on_ = false;  // as announced
    config::OptionalAccount xtream_account_;
    QString xtream_level_ = QStringLiteral("root");
    std::optional<QString> xtream_current_kind_;
    std::shared_ptr<const Items> xtream_current_items = std::make_shared<const Items>();
    QHash<QString, std::shared_ptr<const ListedCategories>> xtream_categories_cache;
    QString xtream_live_extension = QStringLiteral("ts");

    bool showing_detail = false;
    // What the detail page shows, as read from the server's answer; its
    // episode rows name their episode by season and position in it.
    std::variant<std::monostate, MovieDetail, SeriesDetail> shown_;
    TitleRef shown_title_;  // the series whose page shows, as it was opened
    bool detail_return_armed_ = false;
    bool detail_return_active_ = false;
    std::function<void()> detailWatchCallback;
    std::function<void()> detailWatchLaterCallback;

    // Workers: parentless, on the request pool, deleting themselves when
    // finished; the set holds those not yet seen finished.
    QSet<QObject*> detail_workers;
    QPointer<XtreamRequestThread> detail_request_worker;
    QPointer<XtreamRequestThread> list_request_worker;  // the newest list request
    QPointer<XtreamRequestThread> login_check_worker;
    quint64 detail_request_token = 0;
    quint64 list_request_token = 0;
    quint64 login_check_token = 0;
    QPointer<ImageFetchThread> image_worker;
    quint64 thumbnail_generation = 0;
};

}  // namespace xtream
