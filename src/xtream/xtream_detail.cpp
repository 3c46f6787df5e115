// The movie and series detail pages: the request, the page's text, its
// artwork, seasons and episodes, and the Watch and Watch Later actions.
#include "xtream/xtream.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "fit/dialog.h"
#include "fit/geometry.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "sidebar/sidebar.h"
#include "window/ui.h"
#include "window/window_services.h"
#include "xtream/image_fetch.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace xtream {

namespace {

// A thumbnail that opens the picture enlarged on any mouse button. It keeps
// the picture at the largest size the enlarged view shows.
class Thumbnail : public QLabel {
public:
    Thumbnail(QImage full, QString title, std::function<void(const QPixmap&, const QString&)> open)
        : full_(std::move(full)), title_(std::move(title)), open_(std::move(open)) {
        setAlignment(Qt::AlignCenter);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        open_(QPixmap::fromImage(full_), title_);
    }

private:
    QImage full_;
    QString title_;
    std::function<void(const QPixmap&, const QString&)> open_;
};

// An id as the pages use it: missing values and "false" give "".
QString id_text(const Json& value) {
    const QString text = is_missing(value) ? QString() : value_text(value).trimmed();
    return text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ? QString() : text;
}

QString text_of(const Json& value) { return value_text(value); }

// The first candidate the server actually filled in, or null.
Json pick(std::initializer_list<const Json*> candidates) {
    for (const Json* c : candidates)
        if (!is_missing(*c)) return *c;
    return nullptr;
}

}  // namespace

// ---------------------------------------------------------------- page plumbing

void Xtream::_clear_detail_view() {
    window::Ui& u = ui();
    if (u.detailTitle) u.detailTitle->setText(QString());
    if (u.detailSummary) u.detailSummary->clear();
    if (u.detailSeasonsCombo) u.detailSeasonsCombo->clear();
    if (u.detailEpisodesList) u.detailEpisodesList->clear();
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->clear();
    ++thumbnail_generation;  // artwork still on its way belongs to the page before
    if (image_worker) image_worker->cancel();
    if (u.detailImagesLayout) {
        while (QLayoutItem* item = u.detailImagesLayout->takeAt(0)) {
            if (QWidget* widget = item->widget()) widget->deleteLater();
            delete item;
        }
    }
    if (u.detailSeasonsCombo) u.detailSeasonsCombo->hide();
    if (u.detailEpisodesList) u.detailEpisodesList->hide();
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->hide();
    detailWatchCallback = nullptr;
    if (u.detailWatchButton) u.detailWatchButton->setEnabled(false);
    _set_detail_watch_later_callback(nullptr);
    if (u.detailBackToSeriesButton) u.detailBackToSeriesButton->hide();
    if (u.detailWatchLaterButton) u.detailWatchLaterButton->hide();
    if (u.detailHeaderWatchLater) u.detailHeaderWatchLater->hide();
}

void Xtream::_set_detail_watch_callback(std::function<void()> fn) {
    detailWatchCallback = std::move(fn);
    if (ui().detailWatchButton) ui().detailWatchButton->setEnabled(static_cast<bool>(detailWatchCallback));
}

void Xtream::_set_detail_watch_later_callback(std::function<void()> fn) {
    detailWatchLaterCallback = std::move(fn);
    const bool on = static_cast<bool>(detailWatchLaterCallback);
    if (ui().detailWatchLaterButton) ui().detailWatchLaterButton->setEnabled(on);
    if (ui().detailHeaderWatchLater) ui().detailHeaderWatchLater->setEnabled(on);
}

void Xtream::_on_detail_watch_clicked() {
    if (!detailWatchCallback) return;
    const QString type = text_of(core::member(detail_context_, "type"));
    detail_return_armed_ = xtream_mode_ && (type == u"movie" || type == u"series");
    _show_video_page();
    // The action may replace the callback; run a copy.
    const std::function<void()> action = detailWatchCallback;
    action();
}

void Xtream::_on_detail_watch_later_clicked() {
    if (detailWatchLaterCallback) {
        const std::function<void()> action = detailWatchLaterCallback;
        action();
    }
}

void Xtream::_on_detail_back_to_series() {
    if (ui().detailEpisodesList) ui().detailEpisodesList->clearSelection();
    if (ui().detailEpisodeInfo) ui().detailEpisodeInfo->clear();
    _set_detail_watch_callback(nullptr);
    services().lists()._refresh_window_title(ui().detailTitle ? ui().detailTitle->text() : QString());
}

// ---------------------------------------------------------------- artwork

void Xtream::_add_thumbnails(const QStringList& urls, int max_w, int max_h) {
    QStringList wanted;
    for (const QString& url : urls)
        if (!url.isEmpty()) wanted << url;
    if (wanted.isEmpty()) return;
    if (image_worker) image_worker->cancel();
    auto* worker = new ImageFetchThread(wanted, QSize(max_w, max_h));
    core::delete_when_finished(worker);
    image_worker = worker;
    const quint64 generation = thumbnail_generation;
    // The popup title is the page title when the page was built.
    const QString title = ui().detailTitle ? ui().detailTitle->text() : QString();
    QPointer<Xtream> self(this);
    // Both pictures come decoded and scaled from the worker's thread.
    connect(worker, &ImageFetchThread::imageReady, this,
            [self, generation, title](int, const QImage& thumbnail, const QImage& view) {
        if (!self || generation != self->thumbnail_generation || self->ui().detailImagesLayout == nullptr) return;
        auto* label = new Thumbnail(view, title, [self](const QPixmap& pixmap, const QString& t) {
            if (self) self->_show_image_popup(pixmap, t);
        });
        label->setPixmap(QPixmap::fromImage(thumbnail));
        self->ui().detailImagesLayout->addWidget(label);
    });
    worker->start();
}

void Xtream::_show_image_popup(const QPixmap& pixmap, const QString& title) {
    if (pixmap.isNull()) return;
    QDialog dialog(_window());
    dialog.setWindowTitle(title.isEmpty() ? tr("Image") : title);
    dialog.setMinimumSize(480, 360);
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel();
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    dialog.ensurePolished();
    const QSize room = fit::max_client_size(&dialog);
    const QMargins m = layout->contentsMargins();
    const int frame = label->frameWidth();
    const int w = std::min(900, room.width() - m.left() - m.right() - 2 * frame);
    const int h = std::min(700, room.height() - m.top() - m.bottom() - 2 * frame);
    label->setPixmap(pixmap.scaled(std::max(1, w), std::max(1, h), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    fit::fit_dialog(&dialog);
    core::prompts().exec_dialog(dialog);
}

// ---------------------------------------------------------------- movie

void Xtream::_open_detail(const QString& raw_id, const QString& missing_id, const QString& action, const char* param,
                          std::function<void(Xtream&, const QString&, const Json&)> render, const QString& failure,
                          const QString& loading) {
    const QString id = id_text(core::js(raw_id));
    if (id.isEmpty()) {
        core::prompts().warning(_window(), tr("Xtream API"), missing_id);
        return;
    }
    services().playback()._stop_playback();
    QPointer<Xtream> self(this);
    _start_detail_request(
        action, Json{{param, core::ss(id)}},
        [self, id, render = std::move(render)](const Json& answer) {
            if (self) render(*self, id, answer);
        },
        [self, failure](const core::Error& err) {
            if (self) self->_warn(failure, err);
        },
        loading);
}

void Xtream::show_movie_detail_page(const QString& stream_id, const QString& display_name, const Json& meta_in) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    _open_detail(
        stream_id, tr("Missing movie id."), QStringLiteral("get_vod_info"), "vod_id",
        [display_name, meta](Xtream& x, const QString& id, const Json& answer) {
            x._render_movie_detail(id, display_name, meta, answer);
        },
        tr("Failed to load movie info:"), tr("Loading movie details..."));
}

void Xtream::_render_movie_detail(const QString& stream_id, const QString& display_name, const Json& meta_in,
                                  const Json& info_data) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const Json root = dict_from_payload(info_data);
    const Json info = dict_from_payload(core::member(root, "info"));
    const Json movie = dict_from_payload(core::member(root, "movie_data"));
    QString title = display_name;
    if (title.isEmpty()) title = text_of(first_present(info, {"name"}));
    if (title.isEmpty()) title = tr("Movie");
    const Json plot = pick({&core::member(info, "plot"), &core::member(meta, "plot"), &core::member(meta, "description")});
    const Json cast = pick({&core::member(info, "cast"), &core::member(meta, "cast")});
    const Json director = pick({&core::member(info, "director"), &core::member(meta, "director")});
    const Json genre = pick({&core::member(info, "genre"), &core::member(meta, "genre")});
    const Json release = pick({&core::member(info, "releaseDate"), &core::member(info, "release_date"),
                               &core::member(meta, "releaseDate"), &core::member(meta, "release_date")});
    const Json rating = pick({&core::member(info, "rating_5based"), &core::member(info, "rating"),
                              &core::member(meta, "rating_5based"), &core::member(meta, "rating")});
    const Json added = pick({&core::member(info, "added"), &core::member(meta, "added")});
    const Json ext_value = pick({&core::member(info, "container_extension"), &core::member(movie, "container_extension"),
                                 &core::member(meta, "ext"), &core::member(meta, "container_extension")});
    const QString ext = ext_value.is_null() ? QStringLiteral("mp4") : text_of(ext_value);
    const QString poster = text_of(pick({&core::member(info, "movie_image"), &core::member(meta, "stream_icon")}));

    _clear_detail_view();
    window::Ui& u = ui();
    if (u.detailTitle) u.detailTitle->setText(title);
    const QString na = tr("N/A");
    const auto line = [](const QString& label, const Json& value) { return server_text_html(detail_field(label, value)); };
    const QStringList fields{
        line(tr("Genre:"), genre.is_null() ? core::js(na) : genre),
        line(tr("Release:"), release.is_null() ? core::js(na) : release),
        line(tr("Rating:"), rating.is_null() ? core::js(na) : rating),
        added.is_null() ? QString() : line(tr("Added:"), added),
        line(tr("Extension:"), core::js(ext)),
        cast.is_null() ? QString() : line(tr("Cast:"), cast),
        director.is_null() ? QString() : line(tr("Director:"), director),
    };
    if (u.detailSummary) {
        u.detailSummary->setHtml(build_info_html(tr("Movie Details").toHtmlEscaped(), fields,
                                                 {plot.is_null() ? QString() : server_text_html(text_of(plot))}));
    }
    _add_thumbnails({poster}, 120, 120);
    if (u.detailSeasonsCombo) u.detailSeasonsCombo->hide();
    if (u.detailEpisodesList) u.detailEpisodesList->hide();
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->hide();

    const QString url = _xtream_build_url(QStringLiteral("vod"), stream_id, ext).value_or(QString());
    const QString shown = u.detailTitle ? u.detailTitle->text() : title;
    const QString resume_key = services().playback()._resume_key_for_movie(core::js(stream_id)).value_or(QString());
    QPointer<Xtream> self(this);
    _set_detail_watch_callback([self, url, shown, resume_key] {
        if (self) self->services().playback()._play_single_source(url, shown, shown, resume_key);
    });
    const Json account = xtream_account_ ? *xtream_account_ : Json::object();
    _set_detail_watch_later_callback([self, stream_id, shown, meta, ext, account] {
        if (!self) return;
        self->services().lists().add_to_watch_later(Json{{"key", core::ss(QStringLiteral("movie:") + stream_id)},
                                                         {"type", "movie"},
                                                         {"id", core::ss(stream_id)},
                                                         {"name", core::ss(shown)},
                                                         {"meta", meta},
                                                         {"ext", core::ss(ext)},
                                                         {"account", account}});
    });
    if (u.detailHeaderWatchLater) u.detailHeaderWatchLater->show();
    if (u.detailWatchButton) u.detailWatchButton->setText(tr("Watch"));
    if (u.detailBackToSeriesButton) u.detailBackToSeriesButton->hide();
    if (u.detailWatchLaterButton) u.detailWatchLaterButton->hide();
    detail_context_ = Json{{"type", "movie"}};
    _show_detail_page();
    services().lists()._refresh_window_title(u.detailTitle ? u.detailTitle->text() : title);
}

// ---------------------------------------------------------------- series

void Xtream::show_series_detail_page(const QString& series_id, const QString& display_name, const Json& meta_in) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    _open_detail(
        series_id, tr("Missing series id."), QStringLiteral("get_series_info"), "series_id",
        [display_name, meta](Xtream& x, const QString& id, const Json& answer) {
            x._render_series_detail(id, display_name, meta, answer);
        },
        tr("Failed to load series info:"), tr("Loading series details..."));
}

void Xtream::_render_series_detail(const QString& series_id, const QString& display_name, const Json& meta_in,
                                   const Json& data) {
    const Json meta = meta_in.is_object() ? meta_in : Json::object();
    const Json& raw_info = core::member(data, "info");
    const Json info = raw_info.is_object() ? raw_info : Json::object();
    // Seasons come as a map of lists, or as a list of lists from servers
    // whose seasons count from 0; the page reads them as a map.
    const Json episodes = episodes_by_season(core::member(data, "episodes"));
    detail_context_ = Json{{"type", "series"}, {"series_id", core::ss(series_id)}, {"episodes", episodes}, {"info", info}};

    QString title = display_name;
    if (title.isEmpty()) title = text_of(first_present(info, {"name"}));
    if (title.isEmpty()) title = tr("Series");
    const Json plot = pick({&core::member(info, "plot"), &core::member(meta, "plot")});
    const Json cast = pick({&core::member(info, "cast"), &core::member(meta, "cast")});
    const Json director = pick({&core::member(info, "director"), &core::member(meta, "director")});
    const Json genre = pick({&core::member(info, "genre"), &core::member(meta, "genre")});
    const Json release = pick({&core::member(info, "releaseDate"), &core::member(info, "release_date"),
                               &core::member(meta, "releaseDate"), &core::member(meta, "release_date")});
    const Json rating = pick({&core::member(info, "rating_5based"), &core::member(info, "rating"),
                              &core::member(meta, "rating_5based"), &core::member(meta, "rating")});

    _clear_detail_view();
    window::Ui& u = ui();
    if (u.detailTitle) u.detailTitle->setText(title);
    const QString na = tr("N/A");
    const auto line = [](const QString& label, const Json& value) { return server_text_html(detail_field(label, value)); };
    const QStringList fields{
        line(tr("Genre:"), genre.is_null() ? core::js(na) : genre),
        line(tr("Release:"), release.is_null() ? core::js(na) : release),
        line(tr("Rating:"), rating.is_null() ? core::js(na) : rating),
        cast.is_null() ? QString() : line(tr("Cast:"), cast),
        director.is_null() ? QString() : line(tr("Director:"), director),
    };
    if (u.detailSummary) {
        u.detailSummary->setHtml(build_info_html(tr("Series Details").toHtmlEscaped(), fields,
                                                 {plot.is_null() ? QString() : server_text_html(text_of(plot))}));
    }
    const Json& backdrops = core::member(info, "backdrop_path");
    if (backdrops.is_array()) {
        QStringList urls;
        for (const Json& url : backdrops) {
            if (urls.size() == 6) break;
            urls << text_of(url);
        }
        _add_thumbnails(urls, 120, 120);
    }
    if (u.detailHeaderWatchLater) u.detailHeaderWatchLater->show();
    const Json account = xtream_account_ ? *xtream_account_ : Json::object();
    QPointer<Xtream> self(this);
    _set_detail_watch_later_callback([self, series_id, meta, account] {
        if (!self) return;
        const QString name = self->ui().detailTitle ? self->ui().detailTitle->text() : QString();
        self->services().lists().add_to_watch_later(Json{{"key", core::ss(QStringLiteral("series:") + series_id)},
                                                         {"type", "series"},
                                                         {"id", core::ss(series_id)},
                                                         {"name", core::ss(name)},
                                                         {"meta", meta},
                                                         {"account", account}});
    });
    const QStringList seasons = season_keys(episodes);
    if (u.detailSeasonsCombo) {
        const QSignalBlocker block(u.detailSeasonsCombo);
        u.detailSeasonsCombo->clear();
        for (const QString& key : seasons) u.detailSeasonsCombo->addItem(tr("Season {n}").replace(QStringLiteral("{n}"), key), key);
        if (!seasons.isEmpty()) u.detailSeasonsCombo->setCurrentIndex(0);
        u.detailSeasonsCombo->setVisible(!seasons.isEmpty());
    }
    if (u.detailEpisodesList) u.detailEpisodesList->setVisible(!seasons.isEmpty());
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->setVisible(!seasons.isEmpty());
    _populate_episode_list();
    if (u.detailWatchButton) u.detailWatchButton->setText(tr("Watch"));
    if (!detailWatchCallback) _set_detail_watch_callback(nullptr);
    if (u.detailBackToSeriesButton) u.detailBackToSeriesButton->hide();
    if (u.detailWatchLaterButton) u.detailWatchLaterButton->hide();
    _show_detail_page();
    services().lists()._refresh_window_title(u.detailTitle ? u.detailTitle->text() : title);
}

void Xtream::_populate_episode_list() {
    if (text_of(core::member(detail_context_, "type")) != u"series") return;
    window::Ui& u = ui();
    if (u.detailEpisodesList == nullptr) return;
    const QString key = u.detailSeasonsCombo ? u.detailSeasonsCombo->currentData().toString() : QString();
    const Json& season = core::member(core::member(detail_context_, "episodes"), core::ss(key));
    u.detailEpisodesList->clear();
    if (season.is_array()) {
        for (const Json& episode : season) {
            QString text = text_of(core::member(episode, "title"));
            if (is_missing(core::member(episode, "title")) || text.isEmpty()) {
                text = tr("Episode {n}").replace(QStringLiteral("{n}"), text_of(core::member(episode, "episode_num")));
            }
            auto* row = new QListWidgetItem(text);
            row->setData(Qt::UserRole, QVariant::fromValue(episode.is_object() ? episode : Json::object()));
            u.detailEpisodesList->addItem(row);
        }
    }
    if (u.detailEpisodesList->count() > 0) {
        u.detailEpisodesList->setCurrentRow(0);
        _on_detail_episode_clicked(u.detailEpisodesList->item(0));
        return;
    }
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->clear();
    _set_detail_watch_callback(nullptr);
}

void Xtream::_on_detail_season_changed(int) {
    if (showing_detail && text_of(core::member(detail_context_, "type")) == u"series") _populate_episode_list();
}

namespace {

Json episode_of(QListWidgetItem* item) {
    const QVariant data = item->data(Qt::UserRole);
    return data.canConvert<Json>() ? data.value<Json>() : Json::object();
}

QString episode_extension(const Json& episode) {
    const Json& info = core::member(episode, "info");
    Json ext = core::member(episode, "container_extension");
    if (is_missing(ext) && info.is_object()) ext = core::member(info, "container_extension");
    return is_missing(ext) ? QStringLiteral("mp4") : text_of(ext);
}

}  // namespace

void Xtream::_on_detail_episode_clicked(QListWidgetItem* item) {
    if (item == nullptr || text_of(core::member(detail_context_, "type")) != u"series") return;
    const Json episode = episode_of(item);
    const QString series_title = ui().detailTitle ? ui().detailTitle->text() : QString();
    const Json& raw_title = core::member(episode, "title");
    const QString title = is_missing(raw_title) ? series_title : text_of(raw_title);
    const QString ext = episode_extension(episode);
    const Json& info = core::member(episode, "info");
    Json duration, air_date;
    if (info.is_object() && !info.empty()) duration = first_present(info, {"duration", "duration_secs"});
    if (info.is_object()) air_date = first_present(info, {"air_date"});
    const auto line = [](const QString& label, const Json& value) { return server_text_html(detail_field(label, value)); };
    const QStringList fields{
        line(tr("Episode:"), core::js(title)),
        duration.is_null() ? QString() : line(tr("Duration:"), duration),
        air_date.is_null() ? QString() : line(tr("Air date:"), air_date),
        line(tr("Extension:"), core::js(ext)),
    };
    if (ui().detailEpisodeInfo) ui().detailEpisodeInfo->setHtml(build_info_html(tr("Episode Details").toHtmlEscaped(), fields, {}));
    const Json& id = core::member(episode, "id");
    // An episode without an id has no address: Watch stays disabled rather
    // than pointing at ".../series/<user>/<password>/.mp4".
    const QString url =
        is_missing(id) ? QString() : _xtream_build_url(QStringLiteral("series"), value_text(id), ext).value_or(QString());
    const QString resume_key =
        services().playback()._resume_key_for_episode(core::member(detail_context_, "series_id"), id).value_or(QString());
    QPointer<Xtream> self(this);
    if (url.isEmpty()) {
        _set_detail_watch_callback(nullptr);  // an episode without id cannot play
    } else {
        _set_detail_watch_callback([self, url, title, resume_key] {
            if (self) self->services().playback()._play_single_source(url, title, title, resume_key);
        });
    }
    if (ui().detailBackToSeriesButton) ui().detailBackToSeriesButton->hide();
    if (ui().detailWatchLaterButton) ui().detailWatchLaterButton->hide();
    services().lists()._refresh_window_title(title);
}

void Xtream::_show_episode_context_menu(const QPoint& position) {
    QListWidget* list = ui().detailEpisodesList;
    if (list == nullptr) return;
    QListWidgetItem* item = list->itemAt(position);
    if (item == nullptr || text_of(core::member(detail_context_, "type")) != u"series") return;
    const Json episode = episode_of(item);
    const Json& id = core::member(episode, "id");
    if (is_missing(id)) return;
    const core::Result<QString> url = _xtream_build_url(QStringLiteral("series"), value_text(id), episode_extension(episode));
    if (!url) {
        core::debug_print(QStringLiteral("[copy] could not build an episode URL: ") + url.error().message);
        return;
    }
    if (url->isEmpty()) return;
    const Json& raw_title = core::member(episode, "title");
    const QString title = is_missing(raw_title) ? item->text() : text_of(raw_title);
    QMenu menu(list);
    QPointer<Xtream> self(this);
    const QString copied = *url;
    menu.addAction(tr("Copy Stream URL"), &menu, [self, copied] {
        if (self) self->services().sidebar().copy_stream_url(copied);
    });
    services().sidebar()._add_copy_title_action(&menu, title);
    menu.exec(list->viewport()->mapToGlobal(position));
}

}  // namespace xtream
