// ChannelPickerDialog: "Select Channel", the choice of one live channel for
// a multi-view cell from the open playlist, a saved playlist or an Xtream
// account's live categories. Loads run on a ChannelPickerLoadThread; the
// choice leaves through channel_selected. Made by the multi-view control for
// one choice, parented to the main window; GUI thread.
#pragma once

#include "core/channel_ref.h"
#include "core/json.h"
#include "m3u/m3u_parser.h"
#include "multiview/channel_picker_loader.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QHBoxLayout;
class TestMultiviewPicker;
class TestMultiviewWindow;
class TestParentalDoors;
class TestNetworkDoors;
class TestXtreamWindow;
struct XtreamBench;

namespace window {
class WindowServices;
}

namespace multiview {

class ChannelPickerDialog : public QDialog {
    Q_OBJECT

public:
    ChannelPickerDialog(window::WindowServices& services, QWidget* parent);
    ~ChannelPickerDialog() override;

    void _create_loading_overlay();
    void _show_loading(const QString& message = {});
    void _hide_loading();
    void _populate_sources();
    void _load_initial_source();
    void _on_source_changed(int index);
    void _save_last_source();
    void _cleanup_thread();

    void _load_m3u_playlist(const QString& playlist_name);
    void _load_xtream_categories(const QString& account_name);
    void _on_categories_loaded(const xtream::Categories& categories);
    void _on_category_changed(int index);
    void _load_xtream_streams(const core::ServerValue& category_id);
    void _on_channels_loaded(const QList<m3u::Channel>& channels);
    void _on_xtream_streams_loaded(const std::shared_ptr<const PickerStreams>& streams);
    void _on_load_error(const QString& error);
    // Fills the list; returns how many channels it shows, which the count
    // line says. An account's streams go in by chunks: for them, how many
    // it shows so far.
    int _populate_tree(const QString& filter_text = {}, bool group_by_category = true);
    // The next chunk of an account's streams into the list.
    void _fill_stream_rows();
    void _show_listed_count(int listed);
    // The status line of an account whose categories are listed and none chosen.
    void _show_category_count(int listed);
    // The status line; a failure is shown whole, wrapped.
    void _show_status(const QString& text, bool error = false);
    void _filter_channels(const QString& text);
    void _on_selection_changed();
    void _on_item_double_clicked(QTreeWidgetItem* item, int column);
    void _on_select();

    void reject() override;

Q_SIGNALS:
    // The chosen channel as the picker lists it: its source, address, name,
    // logo and the category it is filed under (empty when it has none), so
    // the cell it goes into knows what the PIN guards.
    void channel_selected(const core::ChannelRef& channel);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class ::TestMultiviewPicker;
    friend class ::TestMultiviewWindow;
    friend class ::TestParentalDoors;
    friend class ::TestNetworkDoors;
    friend class ::TestXtreamWindow;
    friend struct ::XtreamBench;

    void start_loader(ChannelPickerLoadThread* loader);
    void end_load();
    // The source entry's type and name ("current" has no name).
    QString source_type(int index) const;
    QVariant source_name(int index) const;
    std::optional<m3u::Channel> channel_of(const QTreeWidgetItem* item) const;
    // Empties the list; an account's many rows are freed off the GUI thread.
    void clear_tree();
    // The reference of a listed channel of the source shown.
    core::ChannelRef channel_ref(const m3u::Channel& channel) const;

    window::WindowServices& services_;
    std::optional<m3u::Channel> selected_channel;
    QList<m3u::Channel> current_channels;
    QString current_source_type;
    std::optional<xtream::ServerLogin> xtream_login;  // none until an account is looked up
    core::RequestIdentity xtream_network;  // that account's own agent and proxy
    xtream::Categories xtream_categories;
    core::ServerValue xtream_category_id;  // none: none chosen
    QString xtream_category_name;  // the category whose streams were asked for
    // The streams of that category, listed instead of current_channels.
    std::shared_ptr<const PickerStreams> xtream_streams;
    // The fill of the list with them: the next stream to look at, the
    // search they are matched against and how many went in.
    QTimer* stream_fill_timer = nullptr;
    std::size_t stream_fill_next = 0;
    QString stream_fill_filter;
    int stream_fill_listed = 0;
    bool stream_fill_hidden = false;  // the list is hidden until the fill ends
    bool _loading = false;
    QPointer<ChannelPickerLoadThread> _load_thread;
    core::ServerValue _pending_category_id;

    QLabel* header = nullptr;
    QComboBox* source_combo = nullptr;
    QHBoxLayout* category_layout = nullptr;
    QLabel* category_label = nullptr;
    QComboBox* category_combo = nullptr;
    QLineEdit* search_input = nullptr;
    QLabel* status_label = nullptr;
    QTreeWidget* tree = nullptr;
    QPushButton* select_btn = nullptr;
    QPushButton* cancel_btn = nullptr;
    QWidget* loading_overlay = nullptr;
    QLabel* loading_label = nullptr;
};

}  // namespace multiview
