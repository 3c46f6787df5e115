#include "manager/playlist_edit_form.h"

#include "fit/screen_fit.h"
#include "manager/guide_url_row.h"
#include "preferences/preferences.h"
#include "area/window_services.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace manager {

PlaylistEditForm::PlaylistEditForm(window::WindowServices& services, const PlaylistEdit& initial, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Edit Playlist"));
    setMinimumSize(500, 150);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    layout->addLayout(form);

    const auto line = [](const char* name, const QString& text) {
        auto* edit = new QLineEdit(text);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    name_input = line("playlist_name_input", initial.name);
    url_input = line("playlist_url_input", initial.source);
    epg_url_input = line("epg_url_input", initial.epg_url);
    form->addRow(tr("Playlist Name:"), name_input);
    form->addRow(tr("M3U URL:"), url_input);
    form->addRow(tr("TV Guide URL:"), epg_url_input);

    epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto_checkbox->setObjectName(QStringLiteral("epg_auto_checkbox"));
    epg_auto_checkbox->setChecked(initial.epg_auto);
    tie_guide_url_to_auto(epg_url_input, epg_auto_checkbox);
    form->addRow(QString(), epg_auto_checkbox);

    epg_offset_spin = new QSpinBox();
    epg_offset_spin->setObjectName(QStringLiteral("epg_offset_spin"));
    epg_offset_spin->setRange(-24, 24);
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    epg_offset_spin->setValue(std::clamp(initial.epg_offset, -24, 24));
    form->addRow(tr("TV Guide Offset:"), epg_offset_spin);

    auto [container, getter] = services.preferences()._build_ua_proxy_widgets(initial.network);
    ua_proxy_getter = std::move(getter);
    form->addRow(container);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    fit::fit_dialog(this, buttons);
}

PlaylistEdit PlaylistEditForm::values() const {
    PlaylistEdit out;
    out.name = name_input->text().trimmed();
    out.source = url_input->text().trimmed();
    out.epg_url = epg_url_input->text().trimmed();
    out.epg_auto = epg_auto_checkbox->isChecked();
    out.epg_offset = epg_offset_spin->value();
    if (ua_proxy_getter) out.network = ua_proxy_getter();
    return out;
}

}  // namespace manager
