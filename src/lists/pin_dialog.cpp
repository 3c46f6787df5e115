#include "lists/pin_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace lists {

namespace {

QString unreadable_text(PinDialog::Unreadable why) {
    if (why == PinDialog::Unreadable::Gone)
        return PinDialog::tr("The stored PIN cannot be read: the system's credential store no longer holds it. "
                             "Protected categories stay locked. A new PIN can be set under Preferences > Security, "
                             "which removes the protection from every category.");
    return PinDialog::tr("The stored PIN cannot be read: the system's credential store that keeps it is out of "
                         "reach. Protected categories stay locked until it is back.");
}

}  // namespace

PinDialog::PinDialog(QWidget* parent, const QString& title, std::function<bool(const QString&)> matches,
                     Unreadable unreadable)
    : QDialog(parent), matches_(std::move(matches)), unreadable_(unreadable) {
    setObjectName(QStringLiteral("parentalPinDialog"));
    setWindowTitle(tr("Parental PIN Required"));
    setModal(true);
    setMinimumWidth(280);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(title + QLatin1Char(':'), this);
    label->setObjectName(QStringLiteral("parentalPinLabel"));
    layout->addWidget(label);
    pin_edit_ = new QLineEdit(this);
    pin_edit_->setObjectName(QStringLiteral("parentalPinField"));
    pin_edit_->setMaxLength(4);
    pin_edit_->setEchoMode(QLineEdit::Password);
    pin_edit_->setPlaceholderText(tr("Enter 4-digit PIN"));
    layout->addWidget(pin_edit_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    error_label_ = new QLabel(this);
    error_label_->setObjectName(QStringLiteral("parentalPinError"));
    error_label_->setStyleSheet(QStringLiteral("color: red;"));
    error_label_->setWordWrap(true);
    if (unreadable_ != Unreadable::No) error_label_->setText(unreadable_text(unreadable_));
    // Shown only while it has something to say: empty, it left a band under the buttons.
    error_label_->setVisible(unreadable_ != Unreadable::No);
    layout->addWidget(error_label_);
    connect(buttons, &QDialogButtonBox::accepted, this, &PinDialog::_check);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void PinDialog::_check() {
    if (matches_ && matches_(pin_edit_->text())) {
        succeeded_ = true;
        accept();
        return;
    }
    error_label_->setText(unreadable_ != Unreadable::No ? unreadable_text(unreadable_) : tr("Incorrect PIN"));
    error_label_->show();
    pin_edit_->clear();
    pin_edit_->setFocus();
}

}  // namespace lists
