#include "manager/account_form.h"

#include "app_base/folders.h"
#include "fit/screen_fit.h"
#include "manager/guide_url_row.h"
#include "preferences/preferences.h"
#include "theme/themed_icon.h"
#include "area/window_services.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

namespace manager {

XtreamAccountForm::XtreamAccountForm(window::WindowServices& services, const AccountForm& initial, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(tr("Xtream API Account"));
    setMinimumSize(520, 280);
    auto* form = new QFormLayout(this);

    const auto line = [](const char* name, const QString& text) {
        auto* edit = new QLineEdit(text);
        edit->setObjectName(QLatin1String(name));
        return edit;
    };
    name_input = line("name_input", initial.name);
    user_input = line("user_input", initial.username);
    pass_input = line("pass_input", initial.password);
    server_input = line("server_input", initial.server);
    pass_input->setEchoMode(QLineEdit::Password);

    form->addRow(tr("Name:"), name_input);
    form->addRow(tr("Username:"), user_input);

    auto* pass_row = new QWidget();
    auto* pass_layout = new QHBoxLayout(pass_row);
    pass_layout->setContentsMargins(0, 0, 0, 0);
    pass_layout->setSpacing(6);
    toggle_pass_btn = new QPushButton();
    toggle_pass_btn->setObjectName(QStringLiteral("toggle_pass_btn"));
    toggle_pass_btn->setCheckable(true);
    toggle_pass_btn->setFlat(true);
    toggle_pass_btn->setIconSize(QSize(16, 16));
    theme::set_themed_icon(toggle_pass_btn, app::get_icon_path(QStringLiteral("fa_eye.svg")));
    toggle_pass_btn->setFixedWidth(32);
    toggle_pass_btn->setToolTip(tr("Show password"));
    pass_layout->addWidget(pass_input, 1);
    pass_layout->addWidget(toggle_pass_btn, 0);
    connect(toggle_pass_btn, &QPushButton::toggled, this, &XtreamAccountForm::_toggle_password);
    form->addRow(tr("Password:"), pass_row);
    form->addRow(tr("Server (with port):"), server_input);

    epg_url_input = line("epg_url_input", initial.epg_url);
    epg_url_input->setPlaceholderText(tr("Leave empty to auto-detect"));
    epg_auto_checkbox = new QCheckBox(tr("Auto-detect TV Guide URL"));
    epg_auto_checkbox->setObjectName(QStringLiteral("epg_auto_checkbox"));
    epg_auto_checkbox->setChecked(initial.epg_auto);
    epg_offset_spin = new QSpinBox();
    epg_offset_spin->setObjectName(QStringLiteral("epg_offset_spin"));
    epg_offset_spin->setRange(-24, 24);
    epg_offset_spin->setValue(std::clamp(initial.epg_offset, -24, 24));
    epg_offset_spin->setSuffix(QStringLiteral(" h"));
    tie_guide_url_to_auto(epg_url_input, epg_auto_checkbox);
    form->addRow(tr("TV Guide URL:"), epg_url_input);
    form->addRow(QString(), epg_auto_checkbox);
    form->addRow(tr("TV Guide Offset:"), epg_offset_spin);

    auto [container, getter] = services.preferences()._build_ua_proxy_widgets(initial.network);
    container->setObjectName(QStringLiteral("ua_proxy_container"));
    ua_proxy_getter = std::move(getter);
    form->addRow(container);

    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);

    fit::fit_dialog(this, buttons);
}

void XtreamAccountForm::_toggle_password(bool checked) {
    pass_input->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
    theme::set_themed_icon(toggle_pass_btn,
                           app::get_icon_path(checked ? QStringLiteral("fa_eye_slash.svg") : QStringLiteral("fa_eye.svg")));
    toggle_pass_btn->setToolTip(checked ? tr("Hide password") : tr("Show password"));
}

AccountForm XtreamAccountForm::values() const {
    AccountForm out;
    out.name = name_input->text().trimmed();
    out.username = user_input->text().trimmed();
    out.password = pass_input->text().trimmed();
    out.server = server_input->text().trimmed();
    out.epg_url = epg_url_input->text().trimmed();
    out.epg_auto = epg_auto_checkbox->isChecked();
    out.epg_offset = epg_offset_spin->value();
    if (ua_proxy_getter) out.network = ua_proxy_getter();
    return out;
}

}  // namespace manager
