// The "Add Playlist" dialog: asks for one playlist by URL or file with its
// guide, user-agent and proxy settings and hands back what was entered; it
// stores, copies and downloads nothing. GUI thread.
#include "playlists/playlists.h"
#include "area/ui.h"

#include "app_base/constants.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "platform/paths.h"
#include "playlists/entries.h"
#include "playlists/import_rules.h"
#include "preferences/preferences.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace playlists {

std::optional<ImportResult> Playlists::_prompt_playlist_import(QWidget* parent, bool /*include_xtream*/) {
    QDialog dialog(parent ? parent : window_widget());
    dialog.setWindowTitle(tr("Add Playlist"));
    dialog.setMinimumSize(520, 280);

    auto* page = new QWidget();
    auto* form = new QFormLayout(page);

    auto* name_input = new QLineEdit();
    name_input->setObjectName(QStringLiteral("playlist_name_input"));
    form->addRow(tr("Playlist Name:"), name_input);

    auto* url_row = new QWidget();
    url_row->setObjectName(QStringLiteral("url_row"));
    auto* url_layout = new QHBoxLayout(url_row);
    url_layout->setContentsMargins(0, 0, 0, 0);
    auto* url_input = new QLineEdit();
    url_input->setObjectName(QStringLiteral("playlist_url_input"));
    url_input->setPlaceholderText(QStringLiteral("https://example.com/list.m3u"));
    url_layout->addWidget(url_input);
    form->addRow(tr("M3U URL:"), url_row);

    auto* file_checkbox = new QCheckBox(tr("Import from file"));
    file_checkbox->setObjectName(QStringLiteral("import_file_checkbox"));
    form->addRow(QString(), file_checkbox);

    auto* file_row = new QWidget();
    file_row->setObjectName(QStringLiteral("file_row"));
    auto* file_layout = new QHBoxLayout(file_row);
    file_layout->setContentsMargins(0, 0, 0, 0);
    auto* file_input = new QLineEdit();
    file_input->setObjectName(QStringLiteral("playlist_file_input"));
    file_input->setReadOnly(true);
    auto* browse = new QPushButton(tr("Browse..."));
    browse->setObjectName(QStringLiteral("browse_file_btn"));
    file_layout->addWidget(file_input);
    file_layout->addWidget(browse);
    form->addRow(tr("File:"), file_row);

    auto* epg_input = new QLineEdit();
    epg_input->setObjectName(QStringLiteral("epg_url_input"));
    epg_input->setPlaceholderText(QStringLiteral("http://server/xmltv.php?username=...&password=..."));
    form->addRow(tr("TV Guide URL:"), epg_input);

    auto* epg_auto = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto->setObjectName(QStringLiteral("epg_auto_checkbox"));
    form->addRow(QString(), epg_auto);

    auto* offset = new QSpinBox();
    offset->setObjectName(QStringLiteral("epg_offset_spin"));
    offset->setRange(-24, 24);
    offset->setSuffix(QStringLiteral(" h"));
    offset->setValue(playlists::default_offset_in_range(settings()._get_default_epg_offset()));
    form->addRow(tr("TV Guide Offset:"), offset);

    auto [ua_proxy_widget, ua_proxy_getter] = services().preferences()._build_ua_proxy_widgets();
    form->addRow(ua_proxy_widget);

    file_row->hide();
    QWidget* file_label = form->labelForField(file_row);
    if (file_label) file_label->hide();

    // _toggle_epg_auto
    connect(epg_auto, &QCheckBox::toggled, epg_input, [epg_input](bool checked) { epg_input->setEnabled(!checked); });
    epg_input->setEnabled(false);
    epg_auto->setChecked(true);

    // _toggle_import_mode
    connect(file_checkbox, &QCheckBox::toggled, &dialog, [form, url_row, file_row, file_label](bool checked) {
        url_row->setVisible(!checked);
        if (QWidget* label = form->labelForField(url_row)) label->setVisible(!checked);
        file_row->setVisible(checked);
        if (file_label) file_label->setVisible(checked);
    });

    // _choose_file
    connect(browse, &QPushButton::clicked, &dialog, [&dialog, file_input, name_input] {
        const QString start = platform::get_user_home();
        const QString path = QFileDialog::getOpenFileName(&dialog, Playlists::tr("Select Playlist File"),
                                                          start.isEmpty() ? QDir::homePath() : start,
                                                          Playlists::tr("M3U Files (*.m3u *.m3u8);;All Files (*)"));
        if (path.isEmpty()) return;
        file_input->setText(path);
        if (name_input->text().trimmed().isEmpty()) name_input->setText(playlists::file_stem(path));
    });

    auto* tabs = new QTabWidget();
    tabs->addTab(fit::scroll_page(page), tr("Playlist"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    layout->addWidget(buttons);

    std::optional<ImportResult> result;
    // _handle_accept
    connect(buttons, &QDialogButtonBox::accepted, &dialog, [&, getter = ua_proxy_getter] {
        playlists::ImportInput in;
        in.name = name_input->text();
        in.url = url_input->text();
        in.file = file_input->text();
        in.from_file = file_checkbox->isChecked();
        in.epg_url = epg_input->text();
        in.epg_auto = epg_auto->isChecked();
        in.epg_offset = offset->value();
        if (getter) in.network = getter();
        playlists::ImportCheck check = playlists::check_import(in);
        if (!check.warning.isEmpty()) {
            core::prompts().warning(&dialog, tr("Playlist"), check.warning);
            return;
        }
        // Adding under a name in use would replace that playlist: ask first.
        const QString name = check.result->name;
        if (_playlist_saved_as(name)) {
            const auto answer = core::prompts().question(
                &dialog, tr("Playlist"),
                tr("A playlist named \"%1\" already exists. Replace it?").arg(name),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes) return;
        }
        result = std::move(check.result);
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    fit::fit_window(&dialog);
    if (core::prompts().exec_dialog(dialog) != QDialog::Accepted || !result) return std::nullopt;
    return result;
}

}  // namespace playlists
