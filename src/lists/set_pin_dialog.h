// The "Set Parental PIN" dialog: a new PIN of four digits typed twice. OK
// checks the digits, then the match, and stores the protected form of the
// PIN through `store`; the PIN itself is never kept. Built per question over
// the main window, modal. GUI thread.
#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;

namespace lists {

class SetPinDialog : public QDialog {
    Q_OBJECT

public:
    SetPinDialog(QWidget* parent, std::function<void(const QString&)> store);

    // Whether a new PIN was stored (the dialog closed as accepted).
    bool stored() const { return stored_; }
    void _validate();

private:
    void show_error(const QString& text);

    std::function<void(const QString&)> store_;
    QLineEdit* new_edit_ = nullptr;
    QLineEdit* confirm_edit_ = nullptr;
    QLabel* error_label_ = nullptr;
    bool stored_ = false;
};

}  // namespace lists
