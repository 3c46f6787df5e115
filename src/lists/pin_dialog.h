// The "Parental PIN Required" dialog: one hidden four-character field; OK
// checks the PIN and keeps the dialog open, the field emptied, until it is
// right or the user cancels. Built per question over the main window, modal.
// GUI thread.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace lists {

class PinDialog : public QDialog {
    Q_OBJECT

public:
    // Why no typed PIN can match the stored one, when none can.
    enum class Unreadable { No, OutOfReach, Gone };
    // `matches` decides whether a typed PIN is the stored one. With
    // `unreadable` the PIN is set but cannot be checked (its credential store
    // is out of reach, or no longer holds it): the dialog says so from the
    // start and after every try, rather than calling a typed PIN wrong.
    PinDialog(QWidget* parent, const QString& title, std::function<bool(const QString&)> matches,
              Unreadable unreadable = Unreadable::No);

    // Whether the PIN was typed right (not the dialog's result code).
    bool succeeded() const { return succeeded_; }
    void _check();

private:
    std::function<bool(const QString&)> matches_;
    QLineEdit* pin_edit_ = nullptr;
    QLabel* error_label_ = nullptr;
    bool succeeded_ = false;
    Unreadable unreadable_ = Unreadable::No;
};

}  // namespace lists
