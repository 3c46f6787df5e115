#include "core/prompt.h"

#include <QDialog>
#include <QInputDialog>

namespace core {

QMessageBox::StandardButton WidgetPrompter::question(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton default_button) {
    return QMessageBox::question(parent, title, text, buttons, default_button);
}

void WidgetPrompter::information(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::information(parent, title, text);
}

void WidgetPrompter::warning(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::warning(parent, title, text);
}

void WidgetPrompter::critical(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox::critical(parent, title, text);
}

std::optional<QString> WidgetPrompter::get_text(QWidget* parent, const QString& title, const QString& label,
                                                QLineEdit::EchoMode echo, const QString& text) {
    bool ok = false;
    QString value = QInputDialog::getText(parent, title, label, echo, text, &ok);
    if (!ok) return std::nullopt;
    return value;
}

std::optional<QString> WidgetPrompter::get_item(QWidget* parent, const QString& title, const QString& label,
                                                const QStringList& items, int current, bool editable) {
    bool ok = false;
    QString value = QInputDialog::getItem(parent, title, label, items, current, editable, &ok);
    if (!ok) return std::nullopt;
    return value;
}

QAbstractButton* WidgetPrompter::exec_box(QMessageBox& box) {
    box.exec();
    return box.clickedButton();
}

int WidgetPrompter::exec_dialog(QDialog& dialog) { return dialog.exec(); }

namespace {
WidgetPrompter widget_prompter;
Prompter* installed = nullptr;
}  // namespace

Prompter& prompts() { return installed ? *installed : widget_prompter; }
void set_prompter(Prompter* replacement) { installed = replacement; }

}  // namespace core
