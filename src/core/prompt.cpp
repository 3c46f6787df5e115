#include "core/prompt.h"

#include <QDialog>
#include <QInputDialog>

namespace core {

std::unique_ptr<QMessageBox> message_box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         Qt::TextFormat format) {
    auto box = std::make_unique<QMessageBox>(icon, title, QString(), buttons, parent);
    box->setTextFormat(format);
    box->setText(text);
    return box;
}

namespace {

QMessageBox::StandardButton run_box(QMessageBox& box) {
    if (box.exec() == -1) return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}

}  // namespace

QMessageBox::StandardButton WidgetPrompter::question(QWidget* parent, const QString& title, const QString& text,
                                                     QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton default_button) {
    const auto box = message_box(QMessageBox::Question, parent, title, text, buttons);
    box->setDefaultButton(default_button);
    return run_box(*box);
}

void WidgetPrompter::information(QWidget* parent, const QString& title, const QString& text) {
    run_box(*message_box(QMessageBox::Information, parent, title, text, QMessageBox::Ok));
}

void WidgetPrompter::warning(QWidget* parent, const QString& title, const QString& text) {
    run_box(*message_box(QMessageBox::Warning, parent, title, text, QMessageBox::Ok));
}

void WidgetPrompter::critical(QWidget* parent, const QString& title, const QString& text) {
    run_box(*message_box(QMessageBox::Critical, parent, title, text, QMessageBox::Ok));
}

void WidgetPrompter::information_rich(QWidget* parent, const QString& title, const QString& html) {
    run_box(*message_box(QMessageBox::Information, parent, title, html, QMessageBox::Ok, Qt::RichText));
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
