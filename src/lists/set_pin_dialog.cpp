#include "lists/set_pin_dialog.h"

#include "config/parental_pin.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lists {

SetPinDialog::SetPinDialog(QWidget* parent, std::function<void(const QString&)> store)
    : QDialog(parent), store_(std::move(store)) {
    setObjectName(QStringLiteral("setPinDialog"));
    setWindowTitle(tr("Set Parental PIN"));
    setModal(true);
    setMinimumWidth(300);
    auto* layout = new QVBoxLayout(this);
    const auto field = [this](const char* name) {
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1StringView(name));
        edit->setMaxLength(4);
        edit->setEchoMode(QLineEdit::Password);
        edit->setPlaceholderText(QStringLiteral("0000-9999"));
        return edit;
    };
    layout->addWidget(new QLabel(tr("Enter new PIN (4 digits):"), this));
    new_edit_ = field("newPinField");
    layout->addWidget(new_edit_);
    layout->addWidget(new QLabel(tr("Confirm PIN:"), this));
    confirm_edit_ = field("confirmPinField");
    layout->addWidget(confirm_edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    error_label_ = new QLabel(this);
    error_label_->setObjectName(QStringLiteral("setPinError"));
    error_label_->setStyleSheet(QStringLiteral("color: red;"));
    // Out of the layout until there is something to say: empty, it left a
    // band under the buttons.
    error_label_->hide();
    layout->addWidget(error_label_);
    connect(buttons, &QDialogButtonBox::accepted, this, &SetPinDialog::_validate);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void SetPinDialog::show_error(const QString& text) {
    error_label_->setText(text);
    error_label_->show();
}

void SetPinDialog::_validate() {
    const QString pin = new_edit_->text();
    if (!is_valid_new_pin(pin)) {
        show_error(tr("PIN must be exactly 4 digits"));
        return;
    }
    if (confirm_edit_->text() != pin) {
        show_error(tr("PINs do not match"));
        return;
    }
    const std::optional<QString> protected_form = protect_pin(pin);
    if (!protected_form) {
        // Nothing is stored rather than the PIN itself.
        show_error(tr("The PIN could not be protected; nothing was stored. Please try again."));
        return;
    }
    if (store_) store_(*protected_form);
    stored_ = true;
    accept();
}

}  // namespace lists
