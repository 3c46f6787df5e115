#include "preferences/preferences_dialog.h"

#include "app_base/constants.h"
#include "app_base/translations.h"
#include "cleanup/cleanup.h"
#include "config/config_store.h"
#include "config/keys.h"
#include "config/sources.h"
#include "core/diagnostics.h"
#include "core/plain_text.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "help/help.h"
#include "lists/entries.h"
#include "lists/lists.h"
#include "preferences/network_rules.h"
#include "preferences/preferences.h"
#include "preferences/proxy_test.h"
#include "preferences/ua_proxy_rows.h"
#include "area/ui.h"
#include "area/window_services.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace preferences {

namespace {

template <class W>
W* named(W* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// The first item whose data equals `value` becomes current; otherwise the
// first item stays.
void select_data(QComboBox* combo, const QVariant& value) {
    const int found = combo->findData(value);
    if (found >= 0) combo->setCurrentIndex(found);
}

const QString RED = QStringLiteral("color: red; font-weight: bold;");
const QString GREEN = QStringLiteral("color: green; font-weight: bold;");

}  // namespace

PreferencesDialog::PreferencesDialog(Preferences& preferences, window::WindowServices& services, QWidget* parent)
    : QDialog(parent), prefs_(preferences), services_(services) {
    setWindowTitle(tr("Preferences"));
    setMinimumSize(520, 220);
    w_.tabs = named(new QTabWidget(), "tabs");
    w_.tabs->addTab(fit::scroll_page(build_general_tab()), tr("General"));
    w_.tabs->addTab(fit::scroll_page(build_playlists_tab()), tr("Playlists"));
    w_.tabs->addTab(fit::scroll_page(build_video_tab()), tr("Video"));
    w_.tabs->addTab(fit::scroll_page(build_security_tab()), tr("Security"));
    w_.tabs->addTab(fit::scroll_page(build_network_tab()), tr("Network"));

    w_.buttons = named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "buttons");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(w_.tabs);
    layout->addWidget(w_.buttons);
    // OK applies (and closes); the dialog's own acceptance does not, so the
    // "Cleanup..." way out stores nothing.
    connect(w_.buttons, &QDialogButtonBox::accepted, this, [this] { prefs_._apply(*this); });
    connect(w_.buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    initial_values_ = values_snapshot();
}

// Every value the apply step would store, as one text: a change anywhere
// changes it.
QString PreferencesDialog::values_snapshot() const {
    QStringList parts;
    for (QRadioButton* r : {w_.startup_none_radio, w_.startup_playlist_radio, w_.startup_channel_radio,
                            w_.startup_multiview_radio})
        parts << QString::number(r->isChecked());
    for (QComboBox* c : {w_.language_combo, w_.epg_reload_combo, w_.playlist_reload_combo, w_.rate_combo,
                         w_.category_sort_combo, w_.channel_sort_combo})
        parts << c->currentData().toString();
    parts << w_.user_agent_input->text() << QString::number(w_.epg_offset_spin->value())
          << QString::number(w_.deinterlace_checkbox->isChecked())
          << QString::number(w_.record_indicator_checkbox->isChecked())
          << QString::number(w_.proxy_enabled_checkbox->isChecked());
    for (QLineEdit* e : {w_.proxy_host_input, w_.proxy_port_input, w_.proxy_username_input, w_.proxy_password_input})
        parts << e->text();
    return parts.join(QChar(0));
}

PreferencesDialog::~PreferencesDialog() {
    // A test still running reports to nobody.
    if (test_worker_) test_worker_->terminate();
}

// ---- General -------------------------------------------------------------------------

QWidget* PreferencesDialog::build_general_tab() {
    auto* page = new QWidget();
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);

    auto* startup_group = named(new QGroupBox(tr("Startup Action")), "startup_group");
    auto* startup_layout = new QVBoxLayout(startup_group);
    w_.startup_none_radio = named(new QRadioButton(tr("Do nothing")), "startup_none_radio");
    w_.startup_playlist_radio = named(new QRadioButton(tr("Load last playlist")), "startup_playlist_radio");
    w_.startup_channel_radio = named(new QRadioButton(tr("Play last stream")), "startup_channel_radio");
    w_.startup_multiview_radio = named(new QRadioButton(tr("Restore last Multi-View")), "startup_multiview_radio");
    for (QRadioButton* radio : {w_.startup_none_radio, w_.startup_playlist_radio, w_.startup_channel_radio,
                                w_.startup_multiview_radio})
        startup_layout->addWidget(radio);
    const QString action = services_.settings().startup_action;
    if (action == QLatin1String("lastPlaylist")) {
        w_.startup_playlist_radio->setChecked(true);
    } else if (action == QLatin1String("lastChannel") || action == QLatin1String("lastStream")) {
        w_.startup_channel_radio->setChecked(true);
    } else if (action == QLatin1String("lastMultiView")) {
        w_.startup_multiview_radio->setChecked(true);
    } else {
        w_.startup_none_radio->setChecked(true);
    }
    services_.help()._add_help_dot(startup_group, QStringLiteral("preferences-general-startup-action"));
    layout->addWidget(startup_group);

    auto* language_group = named(new QGroupBox(tr("Language")), "language_group");
    auto* language_layout = new QHBoxLayout(language_group);
    w_.language_combo = named(new QComboBox(), "language_combo");
    w_.language_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    w_.language_combo->setMinimumWidth(120);
    QList<QPair<QString, QString>> languages;  // (name, code)
    for (const QString& code : app::get_available_languages()) languages.append({app::get_language_name(code), code});
    std::stable_sort(languages.begin(), languages.end(),
                     [](const auto& a, const auto& b) { return code_point_less(a.first, b.first); });
    for (const auto& [name, code] : languages) w_.language_combo->addItem(name, code);
    QString wanted = prefs_.active_language();
    if (wanted.isEmpty()) wanted = services_.settings().general().language;
    select_data(w_.language_combo, wanted);
    language_layout->addWidget(w_.language_combo);
    language_layout->addStretch();
    w_.restart_hint = named(new QLabel(tr("(Restart required)")), "restart_hint");
    w_.restart_hint->setProperty("role", QStringLiteral("hint"));
    language_layout->addWidget(w_.restart_hint);
    services_.help()._add_help_dot(language_group, QStringLiteral("preferences-general-language"));
    layout->addWidget(language_group);

    auto* cleanup_group = named(new QGroupBox(tr("Maintenance")), "cleanup_group");
    auto* cleanup_layout = new QVBoxLayout(cleanup_group);
    w_.cleanup_btn = named(new QPushButton(tr("Cleanup...")), "cleanup_btn");
    w_.cleanup_btn->setToolTip(tr("Remove unused cache files and data"));
    connect(w_.cleanup_btn, &QPushButton::clicked, this, &PreferencesDialog::_on_cleanup_clicked);
    cleanup_layout->addWidget(w_.cleanup_btn);
    services_.help()._add_help_dot(cleanup_group, QStringLiteral("preferences-general-maintenance"));
    layout->addWidget(cleanup_group);
    layout->addStretch();
    return page;
}

void PreferencesDialog::_on_cleanup_clicked() {
    // Leaving for the cleanup dialog drops what was changed here: ask first
    // when something was.
    if (deinterlace_changed_ || values_snapshot() != initial_values_) {
        const auto answer = core::prompts().question(
            this, tr("Cleanup"),
            tr("Your changes in Preferences have not been saved and will be lost when Cleanup opens. Continue?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (answer != QMessageBox::Yes) return;
    }
    accept();
    services_.cleanup().show_cleanup_dialog();
}

// ---- Playlists ---------------------------------------------------------------------------

QWidget* PreferencesDialog::build_playlists_tab() {
    config::ConfigStore& store = services_.settings();
    auto* page = new QWidget();
    auto* form = new QFormLayout(page);
    form->setContentsMargins(12, 12, 12, 12);

    w_.user_agent_input = named(new QLineEdit(store._get_default_playlist_user_agent()), "user_agent_input");
    w_.user_agent_input->setPlaceholderText(app::DEFAULT_PLAYLIST_USER_AGENT);
    w_.user_agent_input->setCursorPosition(0);  // a long agent shows its start, not its end
    form->addRow(tr("Default User Agent:"), w_.user_agent_input);

    w_.epg_offset_spin = named(new QSpinBox(), "epg_offset_spin");
    w_.epg_offset_spin->setRange(-24, 24);
    w_.epg_offset_spin->setSingleStep(1);
    w_.epg_offset_spin->setSuffix(QStringLiteral(" h"));
    w_.epg_offset_spin->setValue(int(std::clamp(store._get_default_epg_offset(), -24, 24)));
    form->addRow(tr("Default TV Guide Offset:"), w_.epg_offset_spin);

    w_.epg_reload_combo = named(new QComboBox(), "epg_reload_combo");
    w_.playlist_reload_combo = named(new QComboBox(), "playlist_reload_combo");
    for (const auto key : app::RELOAD_POLICY_KEYS) {
        w_.epg_reload_combo->addItem(prefs_._reload_option_label(key), QString(key));
        w_.playlist_reload_combo->addItem(prefs_._reload_option_label(key), QString(key));
    }
    select_data(w_.epg_reload_combo, prefs_._get_epg_reload_policy());
    select_data(w_.playlist_reload_combo, prefs_._get_playlist_reload_policy());
    w_.playlist_reload_combo->setToolTip(
        tr("How often a cached playlist is re-downloaded. Between refreshes it opens instantly from the cache."));
    form->addRow(tr("TV Guide Reload:"), w_.epg_reload_combo);
    form->addRow(tr("Playlist Reload:"), w_.playlist_reload_combo);

    w_.rate_combo = named(new QComboBox(), "rate_combo");
    for (const auto& choice : app::BACKGROUND_RATE_CHOICES)
        w_.rate_combo->addItem(choice.label.isEmpty() ? tr("No limit") : QString(choice.label),
                               QVariant::fromValue<qint64>(choice.bytes_per_second));
    select_data(w_.rate_combo, QVariant::fromValue<qint64>(store._background_rate_limit()));
    w_.rate_combo->setToolTip(
        tr("How fast playlists and TV guides may download in the background while you are watching something. It "
           "does not affect the picture quality of the stream, and it never applies when you press Reload yourself."));
    form->addRow(tr("Background Download Speed:"), w_.rate_combo);
    auto* rate_note = named(new QLabel(tr("Only applies while a channel is playing, so a background download cannot "
                                          "make it stutter. Lower is gentler; No limit is fastest.")),
                            "rate_note");
    rate_note->setWordWrap(true);
    rate_note->setProperty("role", QStringLiteral("hint"));
    // A wrapped label in a form row gets the height of its one-line hint
    // unless it asks for its height-for-width: the last line was cut.
    rate_note->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    form->addRow(QString(), rate_note);

    const QList<QPair<QString, QString>> sort_options{
        {tr("Playlist Order"), QStringLiteral("playlist")}, {tr("A - Z"), QStringLiteral("asc")},
        {tr("Z - A"), QStringLiteral("desc")},              {tr("Natural A - Z"), QStringLiteral("natural_asc")},
        {tr("Natural Z - A"), QStringLiteral("natural_desc")}};
    w_.category_sort_combo = named(new QComboBox(), "category_sort_combo");
    w_.channel_sort_combo = named(new QComboBox(), "channel_sort_combo");
    for (const auto& [label, value] : sort_options) {
        w_.category_sort_combo->addItem(label, value);
        w_.channel_sort_combo->addItem(label, value);
    }
    select_data(w_.category_sort_combo, services_.lists().category_sort_order());
    select_data(w_.channel_sort_combo, services_.lists().channel_sort_order());
    form->addRow(tr("Category Default Sort:"), w_.category_sort_combo);
    form->addRow(tr("Channels Default Sort:"), w_.channel_sort_combo);
    return page;
}

// ---- Video ---------------------------------------------------------------------------------

QWidget* PreferencesDialog::build_video_tab() {
    auto* page = new QWidget();
    auto* form = new QFormLayout(page);
    form->setContentsMargins(12, 12, 12, 12);
    w_.deinterlace_checkbox = named(new QCheckBox(tr("Enable deinterlace filter by default")), "deinterlace_checkbox");
    w_.deinterlace_checkbox->setChecked(services_.settings()._get_config_bool(config::keys::DEINTERLACE_ENABLED, true));
    w_.deinterlace_checkbox->setToolTip(tr("When enabled, deinterlacing is automatically applied when playback starts"));
    connect(w_.deinterlace_checkbox, &QCheckBox::stateChanged, this, &PreferencesDialog::_on_deinterlace_changed);
    w_.record_indicator_checkbox = named(new QCheckBox(tr("Show recording indicator")), "record_indicator_checkbox");
    // The menu's action holds the setting (its toggle stores it and tells
    // playback), as the apply step compares against it.
    const QAction* indicator = services_.ui().recordIndicatorAction;
    w_.record_indicator_checkbox->setChecked(indicator == nullptr || indicator->isChecked());
    w_.record_indicator_checkbox->setToolTip(tr("Show a blinking indicator when recording is active"));
    form->addRow(w_.deinterlace_checkbox);
    form->addRow(w_.record_indicator_checkbox);
    return page;
}

void PreferencesDialog::_on_deinterlace_changed() { deinterlace_changed_ = true; }

// ---- Security ------------------------------------------------------------------------------

QWidget* PreferencesDialog::build_security_tab() {
    auto* page = named(new QWidget(), "security_tab");
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 12, 12, 12);
    w_.pin_status_label = named(new QLabel(), "pin_status_label");
    w_.pin_status_label->setWordWrap(true);
    layout->addWidget(w_.pin_status_label);
    auto* pin_buttons = new QHBoxLayout();
    w_.set_pin_btn = named(new QPushButton(), "set_pin_btn");
    w_.clear_pin_btn = named(new QPushButton(tr("Clear PIN")), "clear_pin_btn");
    _show_pin_state();
    pin_buttons->addWidget(w_.set_pin_btn);
    pin_buttons->addWidget(w_.clear_pin_btn);
    pin_buttons->addStretch();
    layout->addLayout(pin_buttons);
    layout->addSpacing(10);
    layout->addWidget(named(new QLabel(tr("Protected categories:")), "protected_label"));
    w_.protected_list = named(new QListWidget(), "protected_list");
    w_.protected_list->setMaximumHeight(120);
    w_.protected_list->addItems(services_.lists()._get_protected_categories());
    layout->addWidget(w_.protected_list);
    w_.remove_protection_btn =
        named(new QPushButton(tr("Remove protection from selected")), "remove_protection_btn");
    w_.remove_protection_btn->setEnabled(false);
    layout->addWidget(w_.remove_protection_btn);
    layout->addStretch();

    connect(w_.protected_list, &QListWidget::itemSelectionChanged, this,
            &PreferencesDialog::_on_protected_selection_changed);
    connect(w_.set_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_set_pin);
    connect(w_.clear_pin_btn, &QPushButton::clicked, this, &PreferencesDialog::_clear_pin);
    connect(w_.remove_protection_btn, &QPushButton::clicked, this, &PreferencesDialog::_remove_selected_protection);
    return page;
}

void PreferencesDialog::_on_protected_selection_changed() {
    w_.remove_protection_btn->setEnabled(w_.protected_list->currentItem() != nullptr);
}

void PreferencesDialog::_show_pin_state() {
    const lists::ParentalSettings parental = lists::read_parental_settings(services_.settings().config);
    // A PIN that cannot be read is neither "not set" (its categories stay
    // locked) nor one that can be changed: the page says so and offers the
    // reset, which lifts every protection with it.
    if (parental.pin_unreadable()) {
        w_.pin_status_label->setText(tr("Parental PIN is set but cannot be read from the system's credential store"));
        w_.set_pin_btn->setText(tr("Reset PIN"));
    } else {
        w_.pin_status_label->setText(parental.pin_set() ? tr("Parental PIN is set") : tr("Parental PIN is not set"));
        w_.set_pin_btn->setText(parental.pin_set() ? tr("Change PIN") : tr("Set PIN"));
    }
    w_.clear_pin_btn->setEnabled(parental.pin_set());
}

void PreferencesDialog::_set_pin() {
    lists::Lists& lists = services_.lists();
    if (lists::read_parental_settings(services_.settings().config).pin_unreadable()) {
        if (!lists._reset_unreadable_pin(this)) return;
        w_.protected_list->clear();
        _show_pin_state();
    }
    if (!lists._prompt_set_parental_pin()) return;
    _show_pin_state();
}

void PreferencesDialog::_clear_pin() {
    lists::Lists& lists = services_.lists();
    if (lists::read_parental_settings(services_.settings().config).pin_unreadable()) {
        if (!lists._reset_unreadable_pin(this)) return;
    } else {
        if (!lists._verify_parental_pin(tr("Enter current PIN to clear"))) return;
        lists._clear_parental_pin();
    }
    w_.protected_list->clear();
    _show_pin_state();
    core::prompts().information(this, tr("PIN Cleared"), tr("Parental PIN and all category protections have been removed."));
}

void PreferencesDialog::_remove_selected_protection() {
    QListWidgetItem* item = w_.protected_list->currentItem();
    if (item == nullptr) return;
    const int row = w_.protected_list->row(item);
    const QString name = item->text();
    if (!services_.lists()._verify_parental_pin(tr("Enter PIN to remove protection"))) return;
    Json stored = services_.settings()._get_config_list(config::keys::PROTECTED_CATEGORIES);
    for (auto it = stored.begin(); it != stored.end(); ++it) {
        if (it->is_string() && core::to_qstring(*it) == name) {
            stored.erase(it);
            services_.settings()._update_config_value(config::keys::PROTECTED_CATEGORIES, stored);
            break;
        }
    }
    // The PIN box ran an event loop: take the row out only if it is still that one.
    QListWidgetItem* still = w_.protected_list->item(row);
    if (still != nullptr && still->text() == name) delete w_.protected_list->takeItem(row);
}

// ---- Network -------------------------------------------------------------------------------

QWidget* PreferencesDialog::build_network_tab() {
    const config::ProxyRecord proxy = prefs_._get_proxy_settings();
    auto* page = named(new QWidget(), "network_tab");
    auto* form = new QFormLayout(page);
    form->setContentsMargins(12, 12, 12, 12);

    auto* header = named(new QLabel(QStringLiteral("<b>") + tr("HTTP Proxy") + QStringLiteral("</b>")), "proxy_header");
    header->setStyleSheet(QStringLiteral("font-size: 13px; margin-bottom: 4px;"));
    form->addRow(header);
    w_.proxy_enabled_checkbox =
        named(new QCheckBox(tr("Enable HTTP proxy for all connections")), "proxy_enabled_checkbox");
    w_.proxy_enabled_checkbox->setChecked(proxy.enabled);
    form->addRow(w_.proxy_enabled_checkbox);

    w_.proxy_host_input = named(new QLineEdit(proxy.host), "proxy_host_input");
    w_.proxy_host_input->setPlaceholderText(tr("e.g., 127.0.0.1, proxy.example.com"));
    form->addRow(tr("Host:"), w_.proxy_host_input);
    w_.proxy_port_input =
        named(new QLineEdit(core::to_qstring(proxy.port, QStringLiteral("8080"))), "proxy_port_input");
    w_.proxy_port_input->setPlaceholderText(tr("e.g., 8080, 3128"));
    w_.proxy_port_input->setMaximumWidth(100);
    form->addRow(tr("Port:"), w_.proxy_port_input);
    w_.proxy_username_input =
        named(new QLineEdit(proxy.username), "proxy_username_input");
    w_.proxy_username_input->setPlaceholderText(tr("Optional"));
    form->addRow(tr("Username:"), w_.proxy_username_input);
    w_.proxy_password_input =
        named(new QLineEdit(proxy.password), "proxy_password_input");
    w_.proxy_password_input->setEchoMode(QLineEdit::Password);
    w_.proxy_password_input->setPlaceholderText(tr("Optional"));
    form->addRow(tr("Password:"), w_.proxy_password_input);

    auto* test_row = new QHBoxLayout();
    w_.proxy_test_btn = named(new QPushButton(tr("Test Connection")), "proxy_test_btn");
    w_.proxy_test_result = named(core::plain_label(), "proxy_test_result");  // a server's address
    w_.proxy_test_result->setMinimumWidth(200);
    // One line whose width the dialog makes room for: a wrapped text grew
    // the page taller than the dialog and pushed the rows under it out of sight.
    test_row->addWidget(w_.proxy_test_btn);
    test_row->addWidget(w_.proxy_test_result, 1);
    form->addRow(test_row);

    auto* saved_row = new QHBoxLayout();
    w_.saved_proxy_combo = named(new QComboBox(), "saved_proxy_combo");
    // Its width follows its texts (see the reload), so none is shown cut.
    w_.saved_proxy_combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    w_.saved_proxy_save_btn = named(new QPushButton(tr("Save")), "saved_proxy_save_btn");
    w_.saved_proxy_delete_btn = named(new QPushButton(tr("Delete")), "saved_proxy_delete_btn");
    saved_row->addWidget(w_.saved_proxy_combo, 1);
    saved_row->addWidget(w_.saved_proxy_save_btn);
    saved_row->addWidget(w_.saved_proxy_delete_btn);
    form->addRow(tr("Saved proxies:"), saved_row);

    connect(w_.proxy_test_btn, &QPushButton::clicked, this, &PreferencesDialog::_test_proxy);
    connect(w_.saved_proxy_combo, &QComboBox::currentIndexChanged, this, &PreferencesDialog::_on_saved_proxy_selected);
    connect(w_.saved_proxy_save_btn, &QPushButton::clicked, this, &PreferencesDialog::_save_proxy_to_library);
    connect(w_.saved_proxy_delete_btn, &QPushButton::clicked, this, &PreferencesDialog::_delete_saved_proxy);
    _reload_saved_proxy_combo();
    return page;
}

void PreferencesDialog::_reload_saved_proxy_combo(const QString& select_name) {
    const QSignalBlocker block(w_.saved_proxy_combo);
    w_.saved_proxy_combo->clear();
    w_.saved_proxy_combo->addItem(tr("Select saved proxy..."), QVariant());
    for (const QString& name : saved_proxy_names(*services_.settings().sources()))
        w_.saved_proxy_combo->addItem(name, name);
    if (!select_name.isEmpty()) select_data(w_.saved_proxy_combo, select_name);
    // At least 180 pixels, and never narrower than its longest text: a fixed
    // minimum let the row squeeze a longer translation of the first item.
    w_.saved_proxy_combo->ensurePolished();  // measured in the font the theme gives it
    w_.saved_proxy_combo->setMinimumWidth(0);
    w_.saved_proxy_combo->setMinimumWidth(std::max(180, w_.saved_proxy_combo->minimumSizeHint().width()));
}

void PreferencesDialog::_on_saved_proxy_selected(int) {
    const QString name = w_.saved_proxy_combo->currentData().toString();
    if (name.isEmpty()) return;
    const std::shared_ptr<const config::Sources> sources = services_.settings().sources();
    const auto it = std::ranges::find(sources->saved_proxies, name, [](const auto& entry) { return entry.first; });
    if (it == sources->saved_proxies.end() || !it->second.rest.is_object()) return;
    const config::ProxyRecord& saved = it->second;
    w_.proxy_host_input->setText(saved.host);
    w_.proxy_port_input->setText(core::to_qstring(saved.port, QStringLiteral("8080")));
    w_.proxy_username_input->setText(saved.username);
    w_.proxy_password_input->setText(saved.password);
}

void PreferencesDialog::_save_proxy_to_library() {
    const QString host = w_.proxy_host_input->text().trimmed();
    if (host.isEmpty()) {
        core::prompts().warning(this, tr("Saved Proxies"), tr("Host is required to save a proxy."));
        return;
    }
    const std::optional<long long> port = parse_port_text(w_.proxy_port_input->text());
    if (!port) {
        core::prompts().warning(this, tr("Saved Proxies"), tr("Invalid port."));
        return;
    }
    const QString current = w_.saved_proxy_combo->currentData().toString();
    const std::optional<QString> answer =
        core::prompts().get_text(this, tr("Save Proxy"), tr("Proxy name:"), QLineEdit::Normal, current);
    if (!answer) return;
    const QString name = answer->trimmed();
    if (name.isEmpty()) return;
    Json library = services_.settings()._get_config_dict(config::keys::SAVED_PROXIES);
    if (library.contains(core::ss(name)) && name != current) {
        const auto overwrite = core::prompts().question(
            this, tr("Overwrite?"), tr("A proxy named \"%1\" already exists. Overwrite it?").arg(name),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
        if (overwrite != QMessageBox::Yes) return;
    }
    // The password stays in memory only; the settings store's save files it
    // in the credential store, never in config.json.
    // A record replaced under its name keeps what this version does not know of it.
    const auto stored = library.find(core::ss(name));
    Json base = stored != library.end() && stored->is_object() ? *stored : Json::object();
    base["type"] = "http";
    config::ProxyRecord record = config::read_proxy(base);
    record.host = host;
    record.port = *port;
    record.username = w_.proxy_username_input->text().trimmed();
    record.password = w_.proxy_password_input->text();
    library[core::ss(name)] = config::write_proxy(record, config::Members::All);
    services_.settings()._update_config_value(config::keys::SAVED_PROXIES, library);
    _reload_saved_proxy_combo(name);
}

void PreferencesDialog::_delete_saved_proxy() {
    const QString name = w_.saved_proxy_combo->currentData().toString();
    if (name.isEmpty()) {
        core::prompts().information(this, tr("Saved Proxies"), tr("Select a saved proxy to delete."));
        return;
    }
    const auto answer = core::prompts().question(this, tr("Delete Proxy"), tr("Delete saved proxy \"%1\"?").arg(name),
                                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes) return;
    Json library = services_.settings()._get_config_dict(config::keys::SAVED_PROXIES);
    if (library.contains(core::ss(name))) {
        library.erase(core::ss(name));
        services_.settings()._update_config_value(config::keys::SAVED_PROXIES, library);
    }
    prefs_._strip_saved_proxy_references(name);
    _reload_saved_proxy_combo();
}

QString PreferencesDialog::failure_sentence(ProxyFailure failure) {
    switch (failure) {
    case ProxyFailure::TimedOut: return tr("Connection timed out");
    case ProxyFailure::Refused: return tr("Connection refused");
    case ProxyFailure::HostNotFound: return tr("Host not found");
    case ProxyFailure::NoConnection: return tr("No connection could be made");
    case ProxyFailure::ProxyRejected: return tr("The proxy did not pass the request on");
    case ProxyFailure::SecureConnection: return tr("The secure connection failed");
    case ProxyFailure::EndedEarly: return tr("The connection ended early");
    case ProxyFailure::BadAnswer: return tr("The answer could not be read");
    case ProxyFailure::TooManyRedirects: return tr("Too many redirects");
    case ProxyFailure::InvalidAddress: return tr("Invalid proxy address");
    case ProxyFailure::Failed: break;
    }
    return tr("The request failed");
}

void PreferencesDialog::show_test_result(const QString& text, const QString& style) {
    w_.proxy_test_result->setText(text);
    w_.proxy_test_result->setStyleSheet(style);
    // A text wider than the room beside the button widens the dialog (as far
    // as the screen allows) rather than pushing the page into scrolling.
    if (isVisible()) fit::fit_window(this);
}

void PreferencesDialog::_test_proxy() {
    show_test_result(tr("Testing..."), QString());
    const QString host = w_.proxy_host_input->text().trimmed();
    const std::optional<long long> port = parse_port_text(w_.proxy_port_input->text());
    if (!port) return show_test_result(tr("Invalid port"), RED);
    if (host.isEmpty()) return show_test_result(tr("Host required"), RED);
    config::ProxyRecord typed = config::read_proxy(Json::object());
    typed.host = host;
    typed.port = *port;
    typed.username = w_.proxy_username_input->text().trimmed();
    typed.password = w_.proxy_password_input->text();
    const QString proxy_url = config::proxy_url(typed).value_or(QString());
    core::debug_print(QStringLiteral("[Proxy] Testing connection via http://") + host + u':' + QString::number(*port));

    // A newer test replaces a running one; only its answer is shown.
    if (test_worker_) test_worker_->terminate();
    auto* worker = new ProxyTestWorker(prefs_.ip_echo_url(), proxy_url);
    test_worker_ = worker;
    connect(worker, &ProxyTestWorker::resultReady, this, [this](const QString& origin) {
        show_test_result(tr("OK - IP: %1").arg(origin), GREEN);
        core::debug_print(QStringLiteral("[Proxy] Test successful - IP: ") + origin);
    });
    connect(worker, &ProxyTestWorker::error, this, [this](const QString& failure, int status, core::HttpErrorKind kind) {
        if (status > 0) {
            show_test_result(tr("Error: HTTP %1").arg(status), RED);
            core::debug_print(QStringLiteral("[Proxy] Test failed - HTTP ") + QString::number(status));
            return;
        }
        show_test_result(tr("Error:") + u' ' + failure_sentence(proxy_failure(kind, failure)), RED);
        core::debug_print(QStringLiteral("[Proxy] Test failed: ") + failure);
    });
    worker->start();
}

}  // namespace preferences
