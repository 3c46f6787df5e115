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
#include "area/ui.h"
#include "area/window_services.h"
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

// An id as the pages use it: trimmed; the text "false" (how some panels
// leave an id out) gives "".
QString id_text(const QString& raw) {
    const QString text = raw.trimmed();
    return text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ? QString() : text;
}


}  // namespace

// ---------------------------------------------------------------- page plumbing

core::ChannelRef Xtream::_played_title(const TitleRef& title, const QString& kind, const QString& url,
                                       const QString& name, const core::ServerValue& id) const {
    core::ChannelRef played = title.channel;
    if (!played.source) played.source = source_key();
    played.kind = kind;
    played.url = url;
    played.id = id;
    played.name = name;
    return played;
}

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
    detail_return_armed_ = xtream_mode_ && has_title_page();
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
    Q_EMIT shownTitleChanged(ui().detailTitle ? ui().detailTitle->text() : QString());
}

// ---------------------------------------------------------------- artwork

void Xtream::_add_thumbnails(const QStringList& urls, int max_w, int max_h) {
    QStringList wanted;
    for (const QString& url : urls)
        if (!url.isEmpty()) wanted << url;
    if (wanted.isEmpty()) return;
    if (image_worker) image_worker->cancel();
    // Artwork goes out as the account's other requests do.
    auto* worker = new ImageFetchThread(wanted, QSize(max_w, max_h), _request_snapshot().identity);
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

void Xtream::_open_detail(const QString& id, const QString& missing_id, const QString& action, const char* param,
                          AnswerRead read, const QString& failure, const QString& loading) {
    if (id.isEmpty()) {
        core::prompts().warning(_window(), tr("Xtream API"), missing_id);
        return;
    }
    services().playback()._stop_playback();
    QPointer<Xtream> self(this);
    // The answer is read into the page's record where it arrives; the GUI
    // thread only shows it.
    _start_detail_request(
        action, RequestParams{{QString::fromLatin1(param), core::ServerValue::from_text(id)}}, std::move(read),
        [self, failure](const core::Error& err) {
            if (self) self->_warn(failure, err);
        },
        loading);
}

void Xtream::show_movie_detail_page(const TitleRef& title_in) {
    TitleRef title = title_in;
    title.id = id_text(title.id);
    if (!title.meta.is_object()) title.meta = Json::object();
    _open_detail(
        title.id, tr("Missing movie id."), QStringLiteral("get_vod_info"), "vod_id",
        [title](const RequestSnapshot&, Json answer) -> AnswerShown {
            MovieDetail movie = read_vod_info(answer, title);
            return [title, movie = std::move(movie)](Xtream& x) { x._render_movie_detail(title, movie); };
        },
        tr("Failed to load movie info:"), tr("Loading movie details..."));
}

namespace {

QString detail_line(const QString& label, const QString& value) { return server_text_html(label + QLatin1Char(' ') + value); }

// The lines every title page shows: a value the server left out reads "N/A"
// (genre, release, rating) or its line is left out.
QStringList title_lines(const TitleInfo& info, const QString& na) {
    return {
        detail_line(Xtream::tr("Genre:"), info.genre.value_or(na)),
        detail_line(Xtream::tr("Release:"), info.release.value_or(na)),
        detail_line(Xtream::tr("Rating:"), info.rating.value_or(na)),
    };
}

QString optional_line(const QString& label, const std::optional<QString>& value) {
    return value ? detail_line(label, *value) : QString();
}

}  // namespace

void Xtream::_render_movie_detail(const TitleRef& opened, const MovieDetail& movie) {
    const QString& stream_id = opened.id;
    const Json meta = opened.meta.is_object() ? opened.meta : Json::object();
    QString title = opened.name;
    if (title.isEmpty()) title = movie.info.name;
    if (title.isEmpty()) title = tr("Movie");
    const QString& ext = movie.extension;

    _clear_detail_view();
    window::Ui& u = ui();
    if (u.detailTitle) u.detailTitle->setText(title);
    QStringList fields = title_lines(movie.info, tr("N/A"));
    fields << optional_line(tr("Added:"), movie.info.added) << detail_line(tr("Extension:"), ext)
           << optional_line(tr("Cast:"), movie.info.cast) << optional_line(tr("Director:"), movie.info.director);
    if (u.detailSummary) {
        u.detailSummary->setHtml(build_info_html(tr("Movie Details").toHtmlEscaped(), fields,
                                                 {movie.info.plot ? server_text_html(*movie.info.plot) : QString()}));
    }
    _add_thumbnails({movie.poster}, 120, 120);
    if (u.detailSeasonsCombo) u.detailSeasonsCombo->hide();
    if (u.detailEpisodesList) u.detailEpisodesList->hide();
    if (u.detailEpisodeInfo) u.detailEpisodeInfo->hide();

    const QString url = _xtream_build_url(QStringLiteral("vod"), stream_id, ext).value_or(QString());
    const QString shown = u.detailTitle ? u.detailTitle->text() : title;
    const core::ServerValue movie_id = core::ServerValue::from_text(stream_id);
    const QString resume_key =
        services().playback()._resume_key_for_movie(core::ChannelRef::item(QStringLiteral("movie"), movie_id))
            .value_or(QString());
    const core::ChannelRef played = _played_title(opened, QStringLiteral("movie"), url, shown, movie_id);
    QPointer<Xtream> self(this);
    _set_detail_watch_callback([self, played, resume_key] {
        if (self)
            self->services().playback().play(playback::PlayRequest{.url = played.url,
                                                                   .title = played.name,
                                                                   .record_name = {},
                                                                   .kind = QStringLiteral("movie"),
                                                                   .resume_key = resume_key,
                                                                   .from_detail_page = true,
                                                                   .channel = played});
    });
    const config::OptionalAccount account = xtream_account_;
    _set_detail_watch_later_callback([self, stream_id, shown, meta, ext, account] {
        if (!self) return;
        self->services().lists().add_to_watch_later(lists::watch_later_entry(
            {.type = QStringLiteral("movie"), .id = stream_id, .name = shown, .meta = meta, .ext = ext, .account = account}));
    });
    if (u.detailHeaderWatchLater) u.detailHeaderWatchLater->show();
    if (u.detailWatchButton) u.detailWatchButton->setText(tr("Watch"));
    if (u.detailBackToSeriesButton) u.detailBackToSeriesButton->hide();
    if (u.detailWatchLaterButton) u.detailWatchLaterButton->hide();
    shown_ = movie;
    _show_detail_page();
    Q_EMIT shownTitleChanged(u.detailTitle ? u.detailTitle->text() : title);
}

// ---------------------------------------------------------------- series

void Xtream::show_series_detail_page(const TitleRef& title_in) {
    TitleRef title = title_in;
    title.id = id_text(title.id);
    if (!title.meta.is_object()) title.meta = Json::object();
    _open_detail(
        title.id, tr("Missing series id."), QStringLiteral("get_series_info"), "series_id",
        [title](const RequestSnapshot&, Json answer) -> AnswerShown {
            SeriesDetail series = read_series_detail(answer, title);
            return [title, series = std::move(series)](Xtream& x) mutable {
                x._render_series_detail(title, std::move(series));
            };
        },
        tr("Failed to load series info:"), tr("Loading series details..."));
}

void Xtream::_render_series_detail(const TitleRef& opened, SeriesDetail series) {
    const QString& series_id = opened.id;
    const Json meta = opened.meta.is_object() ? opened.meta : Json::object();
    QString title = opened.name;
    if (title.isEmpty()) title = series.info.name;
    if (title.isEmpty()) title = tr("Series");
    const TitleInfo info = series.info;
    const QStringList backdrops = series.backdrops;
    QStringList seasons;
    for (const Season& season : series.seasons) seasons << season.key;
    shown_ = std::move(series);
    shown_title_ = opened;

    _clear_detail_view();
    window::Ui& u = ui();
    if (u.detailTitle) u.detailTitle->setText(title);
    QStringList fields = title_lines(info, tr("N/A"));
    fields << optional_line(tr("Cast:"), info.cast) << optional_line(tr("Director:"), info.director);
    if (u.detailSummary) {
        u.detailSummary->setHtml(build_info_html(tr("Series Details").toHtmlEscaped(), fields,
                                                 {info.plot ? server_text_html(*info.plot) : QString()}));
    }
    if (!backdrops.isEmpty()) _add_thumbnails(backdrops, 120, 120);
    if (u.detailHeaderWatchLater) u.detailHeaderWatchLater->show();
    const config::OptionalAccount account = xtream_account_;
    QPointer<Xtream> self(this);
    _set_detail_watch_later_callback([self, series_id, meta, account] {
        if (!self) return;
        const QString name = self->ui().detailTitle ? self->ui().detailTitle->text() : QString();
        self->services().lists().add_to_watch_later(lists::watch_later_entry(
            {.type = QStringLiteral("series"), .id = series_id, .name = name, .meta = meta, .ext = std::nullopt, .account = account}));
    });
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
    Q_EMIT shownTitleChanged(u.detailTitle ? u.detailTitle->text() : title);
}

const SeriesDetail* Xtream::_shown_series() const { return std::get_if<SeriesDetail>(&shown_); }

const Episode* Xtream::_episode_of(QListWidgetItem* item) const {
    const SeriesDetail* series = _shown_series();
    if (series == nullptr || item == nullptr) return nullptr;
    const QVariant season = item->data(Qt::UserRole);
    const QVariant row = item->data(Qt::UserRole + 1);
    if (!season.isValid() || !row.isValid()) return nullptr;
    const auto s = static_cast<std::size_t>(season.toLongLong());
    const auto r = static_cast<std::size_t>(row.toLongLong());
    if (s >= series->seasons.size() || r >= series->seasons[s].episodes.size()) return nullptr;
    return &series->seasons[s].episodes[r];
}

void Xtream::_populate_episode_list() {
    const SeriesDetail* series = _shown_series();
    if (series == nullptr) return;
    window::Ui& u = ui();
    if (u.detailEpisodesList == nullptr) return;
    const int at = u.detailSeasonsCombo ? u.detailSeasonsCombo->currentIndex() : -1;
    u.detailEpisodesList->clear();
    if (at >= 0 && static_cast<std::size_t>(at) < series->seasons.size()) {
        const Season& season = series->seasons[static_cast<std::size_t>(at)];
        for (std::size_t i = 0; i < season.episodes.size(); ++i) {
            auto* row = new QListWidgetItem(season.episodes[i].row_text(tr("Episode {n}")));
            // The row names its episode by place; the page's record holds it.
            row->setData(Qt::UserRole, QVariant::fromValue(qlonglong(at)));
            row->setData(Qt::UserRole + 1, QVariant::fromValue(qlonglong(i)));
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
    if (showing_detail && _shown_series() != nullptr) _populate_episode_list();
}

void Xtream::_on_detail_episode_clicked(QListWidgetItem* item) {
    const Episode* found = _episode_of(item);
    if (found == nullptr) return;
    const Episode episode = *found;
    const core::ServerValue series_id = _shown_series()->series_id;
    const QString series_title = ui().detailTitle ? ui().detailTitle->text() : QString();
    const QString title = episode.title.value_or(series_title);
    const QString& ext = episode.extension;
    const QStringList fields{
        detail_line(tr("Episode:"), title),
        optional_line(tr("Duration:"), episode.duration),
        optional_line(tr("Air date:"), episode.air_date),
        detail_line(tr("Extension:"), ext),
    };
    if (ui().detailEpisodeInfo) ui().detailEpisodeInfo->setHtml(build_info_html(tr("Episode Details").toHtmlEscaped(), fields, {}));
    // An episode without an id has no address: Watch stays disabled rather
    // than pointing at ".../series/<user>/<password>/.mp4".
    const QString url = episode.id.is_missing()
                            ? QString()
                            : _xtream_build_url(QStringLiteral("series"), episode.id.text(), ext).value_or(QString());
    const QString resume_key = services().playback()
                                   ._resume_key_for_episode(core::ChannelRef::item(QStringLiteral("series"), series_id),
                                                            core::ChannelRef::item(QStringLiteral("series"), episode.id))
                                   .value_or(QString());
    QPointer<Xtream> self(this);
    if (url.isEmpty()) {
        _set_detail_watch_callback(nullptr);  // an episode without id cannot play
    } else {
        const core::ChannelRef played = _played_title(shown_title_, QStringLiteral("series"), url, title, episode.id);
        _set_detail_watch_callback([self, played, resume_key] {
            if (self)
                self->services().playback().play(playback::PlayRequest{.url = played.url,
                                                                       .title = played.name,
                                                                       .record_name = {},
                                                                       .kind = QStringLiteral("series"),
                                                                       .resume_key = resume_key,
                                                                       .from_detail_page = true,
                                                                       .channel = played});
        });
    }
    if (ui().detailBackToSeriesButton) ui().detailBackToSeriesButton->hide();
    if (ui().detailWatchLaterButton) ui().detailWatchLaterButton->hide();
    Q_EMIT shownTitleChanged(title);
}

void Xtream::_show_episode_context_menu(const QPoint& position) {
    QListWidget* list = ui().detailEpisodesList;
    if (list == nullptr) return;
    QListWidgetItem* item = list->itemAt(position);
    const Episode* episode = _episode_of(item);
    if (episode == nullptr || episode->id.is_missing()) return;
    const core::Result<QString> url = _xtream_build_url(QStringLiteral("series"), episode->id.text(), episode->extension);
    if (!url) {
        core::debug_print(QStringLiteral("[copy] could not build an episode URL: ") + url.error().message);
        return;
    }
    if (url->isEmpty()) return;
    const QString title = episode->title.value_or(item->text());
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
