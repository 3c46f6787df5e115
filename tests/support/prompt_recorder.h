// Answers modal questions from a script and records what was asked, so tests
// drive dialogs without nested event loops. Unscripted questions get the
// default button; unscripted inputs are cancelled.
#pragma once

#include "core/prompt.h"

#include <QList>
#include <QPointer>
#include <QQueue>

#include <optional>

namespace support {

struct PromptCall {
    QString kind;  // "question", "information", "warning", "critical", "text", "item", "box", "dialog"
    QString title;
    QString text;
    bool rich = false;  // our markup around escaped outside text; otherwise shown literally
    QPointer<QWidget> parent = nullptr;  // the window a message opens over
};

class PromptRecorder final : public core::Prompter {
public:
    PromptRecorder() { core::set_prompter(this); }
    // A recorder made to replace this one (`recorder = std::make_unique<…>()`)
    // is installed before this one goes: it stays installed, or every
    // question after the swap would open a real, unanswered dialog.
    ~PromptRecorder() override {
        if (&core::prompts() == this) core::set_prompter(nullptr);
    }

    QList<PromptCall> calls;
    QQueue<QMessageBox::StandardButton> question_answers;
    QQueue<std::optional<QString>> text_answers;
    QQueue<std::optional<QString>> item_answers;
    QQueue<QString> box_answers;  // text of the button to click
    QQueue<int> dialog_answers;
    // Runs on the dialog before answering (to fill fields, say).
    std::function<void(QDialog&)> on_dialog;

    QMessageBox::StandardButton question(QWidget*, const QString& title, const QString& text,
                                         QMessageBox::StandardButtons, QMessageBox::StandardButton def) override {
        calls.append({QStringLiteral("question"), title, text});
        return question_answers.isEmpty() ? def : question_answers.dequeue();
    }
    void information(QWidget*, const QString& title, const QString& text) override {
        calls.append({QStringLiteral("information"), title, text});
    }
    void warning(QWidget* parent, const QString& title, const QString& text) override {
        calls.append({QStringLiteral("warning"), title, text, false, parent});
    }
    void information_rich(QWidget*, const QString& title, const QString& html) override {
        calls.append({QStringLiteral("information"), title, html, true});
    }
    void critical(QWidget*, const QString& title, const QString& text) override {
        calls.append({QStringLiteral("critical"), title, text});
    }
    std::optional<QString> get_text(QWidget*, const QString& title, const QString& label, QLineEdit::EchoMode,
                                    const QString&) override {
        calls.append({QStringLiteral("text"), title, label});
        return text_answers.isEmpty() ? std::nullopt : text_answers.dequeue();
    }
    std::optional<QString> get_item(QWidget*, const QString& title, const QString& label, const QStringList&, int,
                                    bool) override {
        calls.append({QStringLiteral("item"), title, label});
        return item_answers.isEmpty() ? std::nullopt : item_answers.dequeue();
    }
    QAbstractButton* exec_box(QMessageBox& box) override {
        calls.append({QStringLiteral("box"), box.windowTitle(), box.text()});
        if (box_answers.isEmpty()) return nullptr;
        const QString want = box_answers.dequeue();
        for (QAbstractButton* b : box.buttons())
            if (b->text().remove(QLatin1Char('&')) == want) return b;
        return nullptr;
    }
    int exec_dialog(QDialog& dialog) override {
        calls.append({QStringLiteral("dialog"), dialog.windowTitle(), QString()});
        if (on_dialog) on_dialog(dialog);
        return dialog_answers.isEmpty() ? 0 : dialog_answers.dequeue();
    }

    int count(const QString& kind) const {
        int n = 0;
        for (const auto& c : calls) n += c.kind == kind;
        return n;
    }
};

}  // namespace support
