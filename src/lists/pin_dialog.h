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
    // `matches` decides whether a typed PIN is the stored one. With
    // `stored_unreadable` the PIN is set but out of reach (its credential
    // store is gone): the dialog says so from the start and after every try,
    // rather than calling a typed PIN wrong.
    PinDialog(QWidget* parent, const QString& title, std::function<bool(const QString&)> matches,
              bool stored_unreadable = false);

    // Whether the PIN was typed right (not the dialog's result code).
    bool succeeded() const { return succeeded_; }
    void _check();

private:
    std::function<bool(const QString&)> matches_;
    QLineEdit* pin_edit_ = nullptr;
    QLabel* error_label_ = nullptr;
    bool succeeded_ = false;
    bool stored_unreadable_ = false;
};

}  // namespace lists
