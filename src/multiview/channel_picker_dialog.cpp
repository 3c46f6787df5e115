#include "multiview/channel_picker_dialog.h"


#include "config/config_store.h"
#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/plain_text.h"
#include "fit/screen_fit.h"
#include "lists/lists.h"
#include "playlists/playlists.h"
#include "area/window_services.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <QThreadPool>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <map>
#include <new>
#include <utility>
#include <vector>

namespace multiview {

namespace {

constexpr int NAME_ROLE = Qt::UserRole + 1;

// How long one chunk of an account's streams may spend making its rows;
// putting them into the list takes about as long again.
constexpr qint64 STREAM_CHUNK_NS = 4'000'000;
// And how many rows it puts in at most: each chunk makes the list lay out
// all its rows again.
constexpr std::size_t STREAM_CHUNK_ROWS = 20000;

// A row of an account's stream. It answers its name and its position from
// the streams the rows share instead of holding copies: half a million rows
// each with its own stored text and position held more than the answer.
// The rows of a chunk are made side by side in one block (see make()): made
// one by one among the holes other lists left in the heap, they lay
// scattered, and the list, which reads every row each time it lays itself
// out, took several times as long over them.
class StreamRow final : public QTreeWidgetItem {
public:
    // The rows of `positions` of `streams`, in one block.
    static QList<QTreeWidgetItem*> make(const PickerStreams* streams, const std::vector<std::size_t>& positions);

    QVariant data(int column, int role) const override {
        if (column == 0 && !stored_) {
            if (role == Qt::DisplayRole) {
                switch (streams_->name_sent(at_)) {
                case PickerStream::Name::Sent: return streams_->name(at_);
                case PickerStream::Name::Absent: return QStringLiteral("Unknown");
                case PickerStream::Name::Null: return ChannelPickerDialog::tr("Unknown");
                }
            }
            if (role == Qt::UserRole) return qulonglong(at_);
        }
        return QTreeWidgetItem::data(column, role);
    }
    void setData(int column, int role, const QVariant& value) override {
        if (role == Qt::DisplayRole || role == Qt::UserRole) stored_ = true;
        QTreeWidgetItem::setData(column, role, value);
    }

    // Made only in a block; a row deleted (by the list, or by whoever took
    // it out) gives its block back once the block's last row goes.
    static void* operator new(std::size_t, void* where) noexcept { return where; }
    static void operator delete(void*, void*) noexcept {}
    static void operator delete(void* row) noexcept;

private:
    // A block of rows, each slot the block's address followed by a row.
    struct Block {
        std::atomic<std::size_t> live;
    };
    static constexpr std::size_t SLOT_HEAD = alignof(std::max_align_t);
    static std::size_t slot_size();

    StreamRow(const PickerStreams* streams, std::size_t at) : streams_(streams), at_(at) {
        // Told so, the list skips looking for children of each row every
        // time it lays out its rows.
        setFlags(flags() | Qt::ItemNeverHasChildren);
    }

    // The streams outlive their rows in the list: the dialog keeps them
    // until it has taken the rows away.
    const PickerStreams* streams_;
    std::size_t at_;
    bool stored_ = false;  // a text or position set on the row wins
};

std::size_t StreamRow::slot_size() {
    return (SLOT_HEAD + sizeof(StreamRow) + SLOT_HEAD - 1) / SLOT_HEAD * SLOT_HEAD;
}

QList<QTreeWidgetItem*> StreamRow::make(const PickerStreams* streams, const std::vector<std::size_t>& positions) {
    QList<QTreeWidgetItem*> rows;
    if (positions.empty()) return rows;
    rows.reserve(qsizetype(positions.size()));
    // The block's count comes first, then the slots.
    const std::size_t slot = slot_size();
    auto* memory = static_cast<std::byte*>(::operator new(SLOT_HEAD + slot * positions.size()));
    auto* block = new (memory) Block{positions.size()};
    for (std::size_t k = 0; k < positions.size(); ++k) {
        std::byte* at = memory + SLOT_HEAD + slot * k;
        new (at) Block*(block);
        rows.append(new (at + SLOT_HEAD) StreamRow(streams, positions[k]));
    }
    return rows;
}

void StreamRow::operator delete(void* row) noexcept {
    Block* block = *reinterpret_cast<Block**>(static_cast<std::byte*>(row) - SLOT_HEAD);
    if (block->live.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        block->~Block();
        ::operator delete(static_cast<void*>(block));
    }
}

// Where the picker was left last time: the source's type and name (null for
// the open playlist), and the Xtream category chosen in it.
struct LastSource {
    std::optional<QString> type;  // none unless stored as a text
    Json name = nullptr;
    core::ServerValue category_id;
};
std::optional<LastSource> read_last_source(const Json& stored) {
    if (!stored.is_object() || stored.empty()) return std::nullopt;
    LastSource out;
    if (const Json& type = core::member(stored, "type"); type.is_string()) out.type = core::to_qstring(type);
    out.name = core::member(stored, "name");
    out.category_id = core::ServerValue::read(core::member(stored, "category_id"));
    return out;
}

}  // namespace

ChannelPickerDialog::ChannelPickerDialog(window::WindowServices& services, QWidget* parent)
    : QDialog(parent), services_(services) {
    setWindowTitle(tr("Select Channel"));
    setMinimumSize(500, 600);
    resize(550, 650);
    auto* layout = new QVBoxLayout(this);

    header = new QLabel(QStringLiteral("<b>") + tr("Select a channel") + QStringLiteral("</b>"), this);
    layout->addWidget(header);

    auto* source_row = new QHBoxLayout;
    auto* source_label = new QLabel(tr("Source:"), this);
    source_row->addWidget(source_label);
    source_combo = new QComboBox(this);
    connect(source_combo, &QComboBox::currentIndexChanged, this, &ChannelPickerDialog::_on_source_changed);
    source_row->addWidget(source_combo, 1);
    layout->addLayout(source_row);

    category_layout = new QHBoxLayout;
    category_label = new QLabel(tr("Category:"), this);
    category_combo = new QComboBox(this);
    connect(category_combo, &QComboBox::currentIndexChanged, this, &ChannelPickerDialog::_on_category_changed);
    category_layout->addWidget(category_label);
    category_layout->addWidget(category_combo, 1);
    category_label->hide();
    category_combo->hide();
    layout->addLayout(category_layout);

    auto* search_row = new QHBoxLayout;
    auto* search_label = new QLabel(tr("Search:"), this);
    search_row->addWidget(search_label);
    search_input = new QLineEdit(this);
    search_input->setPlaceholderText(tr("Type to filter channels..."));
    connect(search_input, &QLineEdit::textChanged, this, &ChannelPickerDialog::_filter_channels);
    search_row->addWidget(search_input);
    layout->addLayout(search_row);
    // The three fields start at one edge, in every language: each label is
    // as wide as the widest of them.
    int label_width = 0;
    for (QLabel* label : {source_label, category_label, search_label}) {
        label->ensurePolished();  // measured in the font the theme gives it
        label_width = std::max(label_width, label->sizeHint().width());
    }
    for (QLabel* label : {source_label, category_label, search_label}) label->setFixedWidth(label_width);

    status_label = core::plain_label({}, this);  // may hold a server's error text
    status_label->setWordWrap(true);
    _show_status({});
    layout->addWidget(status_label);

    tree = new QTreeWidget(this);
    tree->setHeaderHidden(true);
    tree->setIndentation(20);
    // Every row is one line: laying out half a million of them then asks
    // no row its height.
    tree->setUniformRowHeights(true);
    connect(tree, &QTreeWidget::itemDoubleClicked, this, &ChannelPickerDialog::_on_item_double_clicked);
    connect(tree, &QTreeWidget::itemSelectionChanged, this, &ChannelPickerDialog::_on_selection_changed);
    layout->addWidget(tree);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    cancel_btn = new QPushButton(tr("Cancel"), this);
    select_btn = new QPushButton(tr("Select"), this);
    select_btn->setEnabled(false);
    connect(select_btn, &QPushButton::clicked, this, &ChannelPickerDialog::_on_select);
    connect(cancel_btn, &QPushButton::clicked, this, &ChannelPickerDialog::reject);
    buttons->addWidget(cancel_btn);
    buttons->addWidget(select_btn);
    layout->addLayout(buttons);

    stream_fill_timer = new QTimer(this);
    stream_fill_timer->setSingleShot(true);
    stream_fill_timer->setInterval(0);
    connect(stream_fill_timer, &QTimer::timeout, this, &ChannelPickerDialog::_fill_stream_rows);

    _create_loading_overlay();
    _populate_sources();
    fit::fit_window(this);
    const QPointer<ChannelPickerDialog> self(this);
    QTimer::singleShot(50, this, [self] {
        if (self) self->_load_initial_source();
    });
}

// A loader still running is cancelled and left to end and delete itself.
ChannelPickerDialog::~ChannelPickerDialog() {
    if (_load_thread) _load_thread->cancel();
    clear_tree();
}

// ---- loading overlay ----------------------------------------------------------------

void ChannelPickerDialog::_create_loading_overlay() {
    loading_overlay = new QWidget(this);
    loading_overlay->setStyleSheet(QStringLiteral("QWidget { background-color: rgba(0, 0, 0, 150); }"));
    loading_overlay->hide();
    auto* layout = new QVBoxLayout(loading_overlay);
    layout->setAlignment(Qt::AlignCenter);
    loading_label = core::plain_label(tr("Loading..."), loading_overlay);
    loading_label->setAlignment(Qt::AlignCenter);
    loading_label->setStyleSheet(QStringLiteral(
        "QLabel { color: white; font-size: 16px; font-weight: bold; background-color: rgba(50, 50, 50, 200); "
        "padding: 20px 40px; border-radius: 10px; }"));
    layout->addWidget(loading_label);
}

void ChannelPickerDialog::_show_loading(const QString& message) {
    loading_label->setText(message.isEmpty() ? tr("Loading...") : message);
    loading_overlay->setGeometry(rect());
    loading_overlay->raise();
    loading_overlay->show();
    for (QWidget* w : {static_cast<QWidget*>(source_combo), static_cast<QWidget*>(category_combo),
                       static_cast<QWidget*>(search_input), static_cast<QWidget*>(tree),
                       static_cast<QWidget*>(select_btn)})
        w->setEnabled(false);
    QApplication::processEvents();
}

void ChannelPickerDialog::_hide_loading() {
    loading_overlay->hide();
    for (QWidget* w : {static_cast<QWidget*>(source_combo), static_cast<QWidget*>(category_combo),
                       static_cast<QWidget*>(search_input), static_cast<QWidget*>(tree)})
        w->setEnabled(true);
}

void ChannelPickerDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (loading_overlay != nullptr) loading_overlay->setGeometry(rect());
}

// ---- sources ------------------------------------------------------------------------

QString ChannelPickerDialog::source_type(int index) const { return source_combo->itemData(index).toString(); }
QVariant ChannelPickerDialog::source_name(int index) const { return source_combo->itemData(index, NAME_ROLE); }

void ChannelPickerDialog::_populate_sources() {
    {
        const QSignalBlocker blocker(source_combo);
        source_combo->clear();
        const auto add = [this](const QString& text, const QString& type, const QVariant& name) {
            source_combo->addItem(text, type);
            source_combo->setItemData(source_combo->count() - 1, name, NAME_ROLE);
        };
        playlists::Playlists& open = services_.playlists();
        if (!open.channels().isEmpty()) {
            const QString name = open.current_playlist_name().isEmpty() ? tr("Current Playlist") : open.current_playlist_name();
            add(tr("Current: {name}").replace(QStringLiteral("{name}"), name), QStringLiteral("current"), QVariant());
        }
        const Json saved = services_.settings()._get_config_dict("savedPlaylists");
        if (saved.is_object()) {
            std::map<QString, int> names;  // QString's order is by code point
            for (auto it = saved.begin(); it != saved.end(); ++it) names.emplace(QString::fromStdString(it.key()), 0);
            for (const auto& [name, unused] : names)
                add(tr("Playlist: {name}").replace(QStringLiteral("{name}"), name), QStringLiteral("playlist"), name);
        }
        for (const config::AccountRecord& account : services_.lists().saved_xtream_accounts()) {
            QString data_name = config::offered_name(account);
            const QString shown = data_name.isEmpty() ? tr("Account") : data_name;
            if (data_name.isEmpty()) data_name = QStringLiteral("Account");
            add(tr("Xtream API: {name}").replace(QStringLiteral("{name}"), shown), QStringLiteral("xtream"), data_name);
        }
    }
    _show_status(source_combo->count() > 0 ? tr("Select a source to load channels...")
                                                    : tr("No playlists or accounts configured."));
}

void ChannelPickerDialog::_load_initial_source() {
    if (source_combo->count() == 0) return;
    if (const std::optional<LastSource> last =
            read_last_source(services_.settings()._get_config_dict("channelPickerLastSource"))) {
        const std::optional<QString>& type = last->type;
        const Json& name = last->name;
        for (int i = 0; i < source_combo->count(); ++i) {
            const QVariant entry_name = source_name(i);
            const bool same_name = name.is_null() ? entry_name.isNull()
                                                  : (!entry_name.isNull() && name.is_string() &&
                                                     entry_name.toString() == core::to_qstring(name));
            if (type && source_type(i) == *type && same_name) {
                source_combo->setCurrentIndex(i);
                _on_source_changed(i);
                if (source_type(i) == QLatin1String("xtream")) _pending_category_id = last->category_id;
                return;
            }
        }
    }
    _on_source_changed(0);
}

void ChannelPickerDialog::_on_source_changed(int index) {
    if (index < 0 || _loading) return;
    const int current = source_combo->currentIndex();
    if (current < 0) return;
    const QString type = source_type(current);
    if (type.isEmpty()) return;
    _loading = true;
    current_source_type = type;
    current_channels.clear();
    clear_tree();
    xtream_streams.reset();
    search_input->clear();
    category_label->hide();
    category_combo->hide();
    if (type == QLatin1String("current")) {
        _show_loading(tr("Loading channels..."));
        current_channels = services_.playlists().channels();
        _populate_tree();
        _hide_loading();
        _loading = false;
    } else if (type == QLatin1String("playlist")) {
        _load_m3u_playlist(source_name(current).toString());
    } else if (type == QLatin1String("xtream")) {
        _load_xtream_categories(source_name(current).toString());
    } else {
        _loading = false;
    }
}

void ChannelPickerDialog::_save_last_source() {
    const int current = source_combo->currentIndex();
    if (current < 0) return;
    const QString type = source_type(current);
    if (type.isEmpty()) return;
    const QVariant name = source_name(current);
    Json last{{"type", core::ss(type)}, {"name", name.isNull() ? Json() : Json(core::ss(name.toString()))}};
    if (type == QLatin1String("xtream") && !xtream_category_id.is_null())
        last["category_id"] = xtream_category_id.json();
    services_.settings()._update_config_value("channelPickerLastSource", std::move(last));
}

void ChannelPickerDialog::_cleanup_thread() {
    if (!_load_thread) {
        _load_thread = nullptr;
        return;
    }
    _load_thread->cancel();
    if (_load_thread->isRunning()) _load_thread->wait(2000);
    _load_thread = nullptr;
}

void ChannelPickerDialog::closeEvent(QCloseEvent* event) {
    _cleanup_thread();
    QDialog::closeEvent(event);
}

void ChannelPickerDialog::reject() {
    _cleanup_thread();
    QDialog::reject();
}

// ---- loads ------------------------------------------------------------------------------

void ChannelPickerDialog::start_loader(ChannelPickerLoadThread* loader) {
    _load_thread = loader;
    connect(loader, &ChannelPickerLoadThread::error_occurred, this, &ChannelPickerDialog::_on_load_error);
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    loader->start();
}

void ChannelPickerDialog::end_load() {
    _hide_loading();
    _loading = false;
    _load_thread = nullptr;
}

void ChannelPickerDialog::_load_m3u_playlist(const QString& playlist_name) {
    const std::shared_ptr<const config::Sources> sources = services_.settings().sources();
    const config::PlaylistRecord* saved = config::find_playlist(*sources, playlist_name);
    if (saved == nullptr || core::is_empty_value(saved->rest)) {
        _show_status(tr("Playlist not found."));
        _loading = false;
        return;
    }
    const QString source = playlists::Playlists::_playlist_entry_source(*saved);
    if (source.isEmpty()) {
        _show_status(tr("No source URL for playlist."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading playlist:") + u'\n' + playlist_name);
    const QString type = QFileInfo::exists(source) ? QStringLiteral("m3u_file") : QStringLiteral("m3u_url");
    // The playlist's agent and own proxy, as when it is opened in the main window.
    auto* loader = new ChannelPickerLoadThread(type, source, {}, {},
                                               services_.settings().identity_of(core::SourceKey::playlist(playlist_name)));
    connect(loader, &ChannelPickerLoadThread::finished_loading, this, &ChannelPickerDialog::_on_channels_loaded);
    start_loader(loader);
}

void ChannelPickerDialog::_load_xtream_categories(const QString& account_name) {
    const std::shared_ptr<const config::Sources> sources = services_.settings().sources();
    const config::AccountRecord* found = config::find_account(sources->accounts, account_name, config::AccountMatch::Offered);
    if (found == nullptr) {
        _show_status(tr("Account not found."));
        _loading = false;
        return;
    }
    const config::AccountRecord& record = *found;
    xtream_login = xtream::login_of(record);
    QString server = record.server;
    while (server.endsWith(u'/')) server.chop(1);
    if (server.isEmpty() || record.username.isEmpty() || record.password.isEmpty()) {
        _show_status(tr("Invalid account credentials."));
        _loading = false;
        return;
    }
    _show_loading(tr("Loading categories:") + u'\n' + account_name);
    // The stored account carries its own user agent and proxy: the same as
    // the account's requests in the main window.
    core::RequestIdentity network = services_.settings().identity_of(core::SourceKey::xtream(account_name));
    xtream_network = network;
    auto* loader = new ChannelPickerLoadThread(QStringLiteral("xtream_categories"), {}, *xtream_login,
                                               {},
                                               std::move(network));
    connect(loader, &ChannelPickerLoadThread::categories_loaded, this, &ChannelPickerDialog::_on_categories_loaded);
    start_loader(loader);
}

void ChannelPickerDialog::_on_categories_loaded(const xtream::Categories& categories) {
    category_label->show();
    category_combo->show();
    xtream_categories = categories;
    int listed = 0;
    {
        const QSignalBlocker blocker(category_combo);
        category_combo->clear();
        category_combo->addItem(tr("-- Select a category --"));
        // The categories the sidebar lists, under the names it lists them by.
        for (int i = 0; i < int(xtream_categories.size()); ++i) {
            const xtream::Category& record = xtream_categories[size_t(i)];
            if (!xtream::is_listed(record)) continue;
            category_combo->addItem(xtream::listed_name(record), i);
            ++listed;
        }
    }
    _show_category_count(listed);
    search_input->setPlaceholderText(tr("Search within category..."));
    end_load();
    if (!_pending_category_id.is_null()) {
        const core::ServerValue wanted = std::exchange(_pending_category_id, core::ServerValue());
        for (int i = 1; i < category_combo->count(); ++i) {
            const xtream::Category& record = xtream_categories[size_t(category_combo->itemData(i).toInt())];
            if (record.id == wanted) {
                category_combo->setCurrentIndex(i);
                _on_category_changed(i);
                break;
            }
        }
    }
}

void ChannelPickerDialog::_on_category_changed(int index) {
    if (index <= 0 || _loading) {
        clear_tree();
        current_channels.clear();
        xtream_streams.reset();
        // Back at the placeholder, the line counts what can be chosen again.
        if (!_loading && index == 0) _show_category_count(category_combo->count() - 1);
        return;
    }
    // A category the PIN kept closed put the placeholder back meanwhile.
    if (index != category_combo->currentIndex()) return;
    const QVariant chosen = category_combo->currentData();
    if (!chosen.isValid()) return;
    const xtream::Category& record = xtream_categories[size_t(chosen.toInt())];
    // The channels of the category before are gone whatever comes of this one.
    clear_tree();
    current_channels.clear();
    xtream_streams.reset();
    // A protected category asks for the PIN once, as in the sidebar, and
    // by the name the sidebar protects it under (" Kids " is "Kids").
    const QString category = xtream::listed_name(record);
    if (!services_.lists()._unlock_category(category)) {
        const QSignalBlocker blocker(category_combo);
        category_combo->setCurrentIndex(0);
        _show_category_count(category_combo->count() - 1);
        return;
    }
    xtream_category_name = category;
    // Remembered as the server sent it; asked for as the sidebar asks.
    xtream_category_id = record.id;
    _load_xtream_streams(core::ServerValue::from_text(xtream::listed_id(record)));
}

void ChannelPickerDialog::_load_xtream_streams(const core::ServerValue& category_id) {
    if (!xtream_login) return;
    _loading = true;
    _show_loading(tr("Loading channels:") + u'\n' + category_combo->currentText());
    auto* loader = new ChannelPickerLoadThread(QStringLiteral("xtream_streams"), {}, *xtream_login,
                                               category_id,
                                               xtream_network);
    connect(loader, &ChannelPickerLoadThread::streams_loaded, this, &ChannelPickerDialog::_on_xtream_streams_loaded);
    start_loader(loader);
}

void ChannelPickerDialog::_on_channels_loaded(const QList<m3u::Channel>& channels) {
    current_channels = channels;
    _populate_tree();
    end_load();
}

void ChannelPickerDialog::_on_xtream_streams_loaded(const std::shared_ptr<const PickerStreams>& streams) {
    current_channels.clear();
    xtream_streams = streams;
    _populate_tree(QString(), false);
    if (stream_fill_timer->isActive()) {
        // A list that takes more than one chunk is filled hidden, under the
        // loading message: a list in view lays all its rows out again after
        // each chunk, and near the end of half a million rows that alone
        // held the event loop for tens of milliseconds each time.
        stream_fill_hidden = true;
        tree->hide();
        return;
    }
    end_load();
}

void ChannelPickerDialog::_on_load_error(const QString& error) {
    _show_status(tr("Error:") + u' ' + error, true);
    core::debug_print(QStringLiteral("[ChannelPicker] Load error: ") + error);
    end_load();
}

// ---- the tree --------------------------------------------------------------------------------

int ChannelPickerDialog::_populate_tree(const QString& filter_text, bool group_by_category) {
    clear_tree();
    const QString filter = filter_text.toLower();
    _show_listed_count(0);
    if (current_source_type == QLatin1String("xtream")) {
        if (!xtream_streams || xtream_streams->empty()) return 0;
        // Hundreds of thousands of streams go in by chunks, each short
        // enough to keep the window responsive.
        stream_fill_filter = filter;
        _fill_stream_rows();
        return stream_fill_listed;
    }
    if (current_channels.isEmpty()) return 0;
    const auto channel_item = [this](int index) {
        auto* item = new QTreeWidgetItem;
        const m3u::Channel& ch = current_channels[index];
        item->setText(0, ch.name ? *ch.name : tr("Unknown"));
        item->setData(0, Qt::UserRole, index);
        return item;
    };
    if (group_by_category && current_source_type != QLatin1String("xtream")) {
        // Channels of a category the parental PIN keeps locked are not listed.
        const lists::ParentalState parental = services_.lists().parental_state();
        std::map<QString, QList<int>> groups;  // code-point order of the category text
        for (int i = 0; i < current_channels.size(); ++i) {
            const m3u::Channel& ch = current_channels[i];
            if (!lists::channel_open(parental, ch.category.value_or(QString()))) continue;
            const QString category = ch.category && !ch.category->isEmpty() ? *ch.category : tr("Uncategorized");
            if (filter.isEmpty() || ch.name.value_or(QString()).toLower().contains(filter) ||
                category.toLower().contains(filter))
                groups[category].append(i);
        }
        const bool expand = !filter.isEmpty() || groups.size() <= 3;
        int listed = 0;
        for (const auto& [category, members] : groups) {
            listed += int(members.size());
            auto* group = new QTreeWidgetItem;
            // The name is isolated and the line takes the list's direction,
            // so a right-to-left name keeps its count after it, not before.
            const QChar mark = tree->layoutDirection() == Qt::RightToLeft ? QChar(0x200F) : QChar(0x200E);
            group->setText(0, mark + QChar(0x2068) + category + QChar(0x2069) + QStringLiteral(" (") +
                                  QString::number(members.size()) + u')');
            for (int i : members) group->addChild(channel_item(i));
            tree->addTopLevelItem(group);
            group->setExpanded(expand);
        }
        _show_listed_count(listed);
        return listed;
    }
    QList<QTreeWidgetItem*> items;
    for (int i = 0; i < current_channels.size(); ++i)
        if (filter.isEmpty() || current_channels[i].name.value_or(QString()).toLower().contains(filter))
            items.append(channel_item(i));
    tree->addTopLevelItems(items);
    _show_listed_count(int(items.size()));
    return int(items.size());
}

void ChannelPickerDialog::_fill_stream_rows() {
    if (!xtream_streams) return;
    const PickerStreams& streams = *xtream_streams;
    QElapsedTimer clock;
    clock.start();
    std::vector<std::size_t> shown;
    std::size_t at = stream_fill_next;
    // The clock is read once in a while: a stream takes well under a microsecond.
    constexpr std::size_t CHECK_EVERY = 512;
    while (at < streams.size() && shown.size() < STREAM_CHUNK_ROWS) {
        if (stream_fill_filter.isEmpty() ||
            (streams.name_sent(at) == PickerStream::Name::Absent ? QStringLiteral("unknown") : streams.name(at).toLower())
                .contains(stream_fill_filter))
            shown.push_back(at);
        ++at;
        if (at % CHECK_EVERY == 0 && clock.nsecsElapsed() > STREAM_CHUNK_NS) break;
    }
    stream_fill_next = at;
    const QList<QTreeWidgetItem*> rows = StreamRow::make(&streams, shown);
    tree->addTopLevelItems(rows);
    stream_fill_listed += int(rows.size());
    _show_listed_count(stream_fill_listed);
    if (stream_fill_next < streams.size()) {
        stream_fill_timer->start();
        return;
    }
    if (std::exchange(stream_fill_hidden, false)) {
        tree->show();
        end_load();
    }
}

void ChannelPickerDialog::clear_tree() {
    stream_fill_timer->stop();
    // A fill cut short under the loading message ends the load it showed.
    if (std::exchange(stream_fill_hidden, false)) {
        tree->show();
        end_load();
    }
    stream_fill_next = 0;
    stream_fill_listed = 0;
    stream_fill_filter.clear();
    if (tree->topLevelItemCount() < 2000) {
        tree->clear();
        return;
    }
    // A long list's rows are freed on a pool thread, with the streams they
    // read from: freeing half a million of them held the event loop.
    QList<QTreeWidgetItem*> rows = tree->invisibleRootItem()->takeChildren();
    QThreadPool::globalInstance()->start([rows = std::move(rows), keep = xtream_streams]() mutable {
        qDeleteAll(rows);
        rows.clear();
        keep.reset();
    });
}

// The count line counts the channels the list shows: those of locked
// categories and those the search leaves out are not counted.
void ChannelPickerDialog::_show_listed_count(int listed) {
    // English has no catalogue to give its singular form; the catalogues
    // give every other count the plural form of their language.
    _show_status(listed == 1 ? tr("1 channel") : tr("%n channels", nullptr, listed));
}

void ChannelPickerDialog::_show_category_count(int listed) {
    _show_status(listed == 1 ? tr("1 category. Select it to see channels.")
                             : tr("%n categories. Select one to see channels.", nullptr, listed));
}

void ChannelPickerDialog::_show_status(const QString& text, bool error) {
    // A failure is read whole: in the text's own colour, upright, and
    // wrapped also inside a long address, which has no blanks to wrap at.
    status_label->setStyleSheet(error ? QString() : QStringLiteral("color: #888; font-style: italic;"));
    if (!error) {
        status_label->setText(text);
        return;
    }
    QString breakable;
    breakable.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        breakable += c;
        if (c == u'/' || c == u'?' || c == u'&' || c == u'=') breakable += QChar(0x200B);
    }
    status_label->setText(breakable);
}

void ChannelPickerDialog::_filter_channels(const QString& text) {
    _populate_tree(text, current_source_type != QLatin1String("xtream"));
}

std::optional<m3u::Channel> ChannelPickerDialog::channel_of(const QTreeWidgetItem* item) const {
    if (item == nullptr) return std::nullopt;
    const QVariant stored = item->data(0, Qt::UserRole);
    if (!stored.isValid()) return std::nullopt;
    if (current_source_type == QLatin1String("xtream")) {
        const qulonglong at = stored.toULongLong();
        if (!xtream_streams || !xtream_login || at >= xtream_streams->size()) return std::nullopt;
        // The streams are filed under the category they were asked for.
        return (*xtream_streams)[at].channel(*xtream_login, xtream_category_name);
    }
    const int index = stored.toInt();
    if (index < 0 || index >= current_channels.size()) return std::nullopt;
    return current_channels[index];
}

void ChannelPickerDialog::_on_selection_changed() {
    const QList<QTreeWidgetItem*> selected = tree->selectedItems();
    selected_channel = selected.isEmpty() ? std::nullopt : channel_of(selected.first());
    select_btn->setEnabled(selected_channel.has_value());
}

void ChannelPickerDialog::_on_item_double_clicked(QTreeWidgetItem* item, int) {
    if (std::optional<m3u::Channel> channel = channel_of(item)) {
        selected_channel = std::move(channel);
        _on_select();
    }
}

core::ChannelRef ChannelPickerDialog::channel_ref(const m3u::Channel& channel) const {
    core::ChannelRef ref = core::ChannelRef::address(channel.url, channel.name ? *channel.name : tr("Unknown"));
    ref.logo = channel.logo.value_or(QString());
    ref.category = channel.category.value_or(QString());
    const int current = source_combo->currentIndex();
    const QString name = current_source_type == QLatin1String("current") ? services_.playlists().current_playlist_name()
                                                                          : source_name(current).toString();
    if (current_source_type == QLatin1String("xtream")) {
        ref.source = core::SourceKey::xtream(name);
        ref.kind = QStringLiteral("live");
    } else if (!name.isEmpty()) {
        ref.source = core::SourceKey::playlist(name);
    }
    return ref;
}

void ChannelPickerDialog::_on_select() {
    if (!selected_channel) return;
    _save_last_source();
    const core::ChannelRef chosen = channel_ref(*selected_channel);
    Q_EMIT channel_selected(chosen);
    accept();
}

}  // namespace multiview
