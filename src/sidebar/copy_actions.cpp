// Sidebar members behind "Copy Stream URL" and "Copy Stream Title": the
// menu entries are added only when a row has something worth copying, and
// the chosen text goes to the clipboard as plain text. GUI thread.
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include "core/diagnostics.h"
#include "core/prompt.h"
#include "sidebar/copy_rules.h"
#include "xtream/xtream.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>
#include <QToolTip>

namespace sidebar {

bool Sidebar::_add_copy_url_action(QMenu* menu, const QString& url, const sidebar::RowItem& row) {
    const QString stream_url = _copyable_stream_url(url, row);
    if (stream_url.isEmpty() || menu == nullptr) {
        return false;
    }
    auto* action = new QAction(tr("Copy Stream URL"), menu);
    connect(action, &QAction::triggered, this, [this, stream_url](bool) { copy_stream_url(stream_url); });
    menu->addAction(action);
    return true;
}

bool Sidebar::_add_copy_title_action(QMenu* menu, const QString& title) {
    const QString clean = _copyable_stream_title(title);
    if (clean.isEmpty() || menu == nullptr) {
        return false;
    }
    auto* action = new QAction(tr("Copy Stream Title"), menu);
    connect(action, &QAction::triggered, this, [this, clean](bool) { copy_stream_title(clean); });
    menu->addAction(action);
    return true;
}

QString Sidebar::_copyable_stream_url(const QString& url, const sidebar::RowItem& row) {
    const bool account_open = services().xtream().xtream_account().has_value();
    QString error;
    const QString out = sidebar::copyable_stream_url(
        url, row, account_open,
        [this](const QString& kind, const QString& id, const std::optional<QString>& ext) {
            return services().xtream()._xtream_build_url(kind, id, ext);
        },
        &error);
    if (!error.isEmpty()) {
        core::debug_print(QStringLiteral("[copy] could not build a stream URL: ") + error);
    }
    return out;
}

void Sidebar::copy_stream_url(const QString& url) {
    if (url.isEmpty()) {
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        core::debug_print(QStringLiteral("[copy] clipboard failed: no clipboard"));
        core::prompts().warning(window_widget(), tr("Copy Stream URL"), tr("Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(url, QClipboard::Clipboard);
    QToolTip::showText(QCursor::pos(), tr("Stream URL copied"));
    // The length only: a stream URL may carry credentials.
    core::debug_print(QStringLiteral("[copy] stream URL copied (%1 chars)").arg(url.size()));
}

void Sidebar::copy_stream_title(const QString& title) {
    const QString clean = _copyable_stream_title(title);
    if (clean.isEmpty()) {
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        core::debug_print(QStringLiteral("[copy] clipboard failed: no clipboard"));
        core::prompts().warning(window_widget(), tr("Copy Stream Title"), tr("Could not copy to the clipboard."));
        return;
    }
    clipboard->setText(clean, QClipboard::Clipboard);
    QToolTip::showText(QCursor::pos(), tr("Stream title copied"));
    core::debug_print(QStringLiteral("[copy] stream title copied: \"") + clean + QLatin1Char('"'));
}

}  // namespace sidebar
