// Runs code inside the Playlist Manager while it is open: the prompt
// recorder hands the manager to `act` and answers every other dialog opened
// meanwhile (the forms inside the manager) through `form`, rejecting them
// when there is none. Both are let go when the manager has closed.
#pragma once

#include "manager/playlist_manager_dialog.h"
#include "support/prompt_recorder.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>

#include <functional>

namespace support {

// The widget of a dialog by its object name; a warning names one that is missing.
template <class W>
W* find(QObject& d, const char* name) {
    W* w = d.findChild<W*>(QLatin1String(name));
    if (w == nullptr) qWarning("no widget %s", name);
    return w;
}

inline void click_ok(QDialog& d) { d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }

using ManagerAction = std::function<void(manager::PlaylistManagerDialog&)>;
using FormAnswer = std::function<int(QDialog&)>;

// Sets the recorder up to do so for the next dialogs; `form` is read when a
// form opens, so the caller may change it in between.
inline void answer_manager_dialogs(PromptRecorder& prompts, const ManagerAction& act, const FormAnswer& form) {
    prompts.on_dialog = [&prompts, act, &form](QDialog& d) {
        if (auto* m = qobject_cast<manager::PlaylistManagerDialog*>(&d)) {
            act(*m);
            return;
        }
        prompts.dialog_answers.enqueue(form ? form(d) : int(QDialog::Rejected));
    };
}

// Opens the manager through `open` and lets `act` work in it while it runs.
inline void with_manager(PromptRecorder& prompts, FormAnswer& form, const ManagerAction& act,
                         const std::function<void()>& open) {
    answer_manager_dialogs(prompts, act, form);
    open();
    prompts.on_dialog = {};
    form = {};
}

}  // namespace support
