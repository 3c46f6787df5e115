// The "Xtream API Account" form: name, user name, password (masked until the
// eye button is held checked), server, guide URL, automatic guide, offset,
// and the account's user-agent and proxy rows. It stores and checks nothing;
// the caller reads values() after it was accepted. GUI thread.
#pragma once

#include "core/json.h"
#include "manager/form_values.h"

#include <QDialog>
#include <QIcon>

#include <functional>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace window {
class WindowServices;
}

namespace manager {

class XtreamAccountForm : public QDialog {
    Q_OBJECT
public:
    // `initial` pre-fills the fields and the network rows.
    XtreamAccountForm(window::WindowServices& services, const AccountForm& initial, QWidget* parent);

    // The fields trimmed, the check box, the offset and the network record.
    AccountForm values() const;

private:
    void _toggle_password(bool checked);

    QLineEdit* name_input = nullptr;
    QLineEdit* user_input = nullptr;
    QLineEdit* pass_input = nullptr;
    QPushButton* toggle_pass_btn = nullptr;
    QLineEdit* server_input = nullptr;
    QLineEdit* epg_url_input = nullptr;
    QCheckBox* epg_auto_checkbox = nullptr;
    QSpinBox* epg_offset_spin = nullptr;
    QDialogButtonBox* buttons = nullptr;
    std::function<config::NetworkChoices()> ua_proxy_getter;
};

}  // namespace manager
