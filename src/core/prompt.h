// The one seam for modal questions and messages. Production code asks
// core::prompts(); tests install a recorder that answers from a script, so no
// test ever spins a nested event loop waiting for a click. GUI thread only.
#pragma once

#include <QLineEdit>
#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QDialog;
class QWidget;

namespace core {

class Prompter {
public:
    virtual ~Prompter() = default;

    virtual QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton default_button) = 0;
    virtual void information(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void warning(QWidget* parent, const QString& title, const QString& text) = 0;
    virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
    // The texts above are shown literally, names from a server or a playlist
    // included. This one shows our own markup around outside text that was
    // escaped (toHtmlEscaped) where it entered.
    virtual void information_rich(QWidget* parent, const QString& title, const QString& html) = 0;

    // nullopt when the user cancelled.
    virtual std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                            QLineEdit::EchoMode echo, const QString& text) = 0;
    virtual std::optional<QString> get_item(QWidget* parent, const QString& title, const QString& label,
                                            const QStringList& items, int current, bool editable) = 0;

    // A fully built message box with custom buttons; answers the button
    // clicked (nullptr when closed without one).
    virtual QAbstractButton* exec_box(QMessageBox& box) = 0;
    // Any modal dialog; answers its result code.
    virtual int exec_dialog(QDialog& dialog) = 0;
};

// Shows real modal boxes.
class WidgetPrompter final : public Prompter {
public:
    QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton default_button) override;
    void information(QWidget* parent, const QString& title, const QString& text) override;
    void warning(QWidget* parent, const QString& title, const QString& text) override;
    void critical(QWidget* parent, const QString& title, const QString& text) override;
    void information_rich(QWidget* parent, const QString& title, const QString& html) override;
    std::optional<QString> get_text(QWidget* parent, const QString& title, const QString& label,
                                    QLineEdit::EchoMode echo, const QString& text) override;
    std::optional<QString> get_item(QWidget* parent, const QString& title, const QString& label,
                                    const QStringList& items, int current, bool editable) override;
    QAbstractButton* exec_box(QMessageBox& box) override;
    int exec_dialog(QDialog& dialog) override;
};

// The message box the boxes above show, before it runs: `format` is
// Qt::PlainText for every box but information_rich's.
std::unique_ptr<QMessageBox> message_box(QMessageBox::Icon icon, QWidget* parent, const QString& title,
                                         const QString& text, QMessageBox::StandardButtons buttons,
                                         Qt::TextFormat format = Qt::PlainText);

Prompter& prompts();
// Installs `replacement` (not owned); nullptr restores the real boxes.
void set_prompter(Prompter* replacement);

}  // namespace core
