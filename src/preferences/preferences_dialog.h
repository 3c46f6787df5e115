// The Preferences dialog: General, Playlists, Video, Security and Network
// tabs filled from the settings when it is built. OK runs
// Preferences::_apply; the Security tab and the saved-proxy library store
// their changes at once from their own buttons; the connection test runs on
// a worker. Built anew for every opening; GUI thread.
#pragma once

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace window {
class WindowServices;
}

namespace preferences {

class Preferences;
class ProxyTestWorker;
enum class ProxyFailure;

class PreferencesDialog : public QDialog {
    Q_OBJECT

public:
    PreferencesDialog(Preferences& preferences, window::WindowServices& services, QWidget* parent);
    ~PreferencesDialog() override;

    // The widgets the apply step reads (named as their objectName).
    struct Widgets {
        QTabWidget* tabs = nullptr;
        QDialogButtonBox* buttons = nullptr;
        // General
        QRadioButton* startup_none_radio = nullptr;
        QRadioButton* startup_playlist_radio = nullptr;
        QRadioButton* startup_channel_radio = nullptr;
        QRadioButton* startup_multiview_radio = nullptr;
        QComboBox* language_combo = nullptr;
        QLabel* restart_hint = nullptr;
        QPushButton* cleanup_btn = nullptr;
        // Playlists
        QLineEdit* user_agent_input = nullptr;
        QSpinBox* epg_offset_spin = nullptr;
        QComboBox* epg_reload_combo = nullptr;
        QComboBox* playlist_reload_combo = nullptr;
        QComboBox* rate_combo = nullptr;
        QComboBox* category_sort_combo = nullptr;
        QComboBox* channel_sort_combo = nullptr;
        // Video
        QCheckBox* deinterlace_checkbox = nullptr;
        QCheckBox* record_indicator_checkbox = nullptr;
        // Security
        QLabel* pin_status_label = nullptr;
        QPushButton* set_pin_btn = nullptr;
        QPushButton* clear_pin_btn = nullptr;
        QListWidget* protected_list = nullptr;
        QPushButton* remove_protection_btn = nullptr;
        // Network
        QCheckBox* proxy_enabled_checkbox = nullptr;
        QLineEdit* proxy_host_input = nullptr;
        QLineEdit* proxy_port_input = nullptr;
        QLineEdit* proxy_username_input = nullptr;
        QLineEdit* proxy_password_input = nullptr;
        QPushButton* proxy_test_btn = nullptr;
        QLabel* proxy_test_result = nullptr;
        QComboBox* saved_proxy_combo = nullptr;
        QPushButton* saved_proxy_save_btn = nullptr;
        QPushButton* saved_proxy_delete_btn = nullptr;
    };
    const Widgets& widgets() const { return w_; }
    // Set by any change of the deinterlace box while the dialog is open.
    bool deinterlace_changed() const { return deinterlace_changed_; }

    // ---- handlers ----
    void _on_deinterlace_changed();
    void _on_cleanup_clicked();
    void _on_protected_selection_changed();
    // The status line and the buttons of the Security page, from the PIN as
    // the settings hold it now.
    void _show_pin_state();
    void _set_pin();
    void _clear_pin();
    void _remove_selected_protection();
    void _reload_saved_proxy_combo(const QString& select_name = {});
    void _on_saved_proxy_selected(int index = 0);
    void _save_proxy_to_library();
    void _delete_saved_proxy();
    void _test_proxy();

private:
    QWidget* build_general_tab();
    QWidget* build_playlists_tab();
    QWidget* build_video_tab();
    QWidget* build_security_tab();
    QWidget* build_network_tab();
    void show_test_result(const QString& text, const QString& style);
    static QString failure_sentence(ProxyFailure failure);
    QString values_snapshot() const;

    Preferences& prefs_;
    window::WindowServices& services_;
    Widgets w_;
    bool deinterlace_changed_ = false;
    QString initial_values_;
    QPointer<ProxyTestWorker> test_worker_;
};

}  // namespace preferences
