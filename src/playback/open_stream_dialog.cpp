// The Open Stream dialog: one URL or one local media file played as a single
// source. Built anew for every call, modal over the main window. GUI thread.
#include "playback/playback.h"
#include "area/ui.h"

#include "core/prompt.h"
#include "fit/fitter.h"
#include "playback/drop_rules.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace playback {

void Playback::open_stream() {
    QDialog dialog(window_widget());
    dialog.setObjectName(QStringLiteral("openStreamDialog"));
    dialog.setWindowTitle(tr("Open Stream"));
    dialog.setMinimumSize(520, 200);

    auto* tabs = new QTabWidget(&dialog);
    tabs->setObjectName(QStringLiteral("openStreamTabs"));

    auto* url_tab = new QWidget();
    auto* url_form = new QFormLayout(url_tab);
    auto* url_edit = new QLineEdit();
    url_edit->setObjectName(QStringLiteral("openStreamUrl"));
    url_edit->setPlaceholderText(tr("http://example.com/stream"));
    url_form->addRow(tr("Stream URL:"), url_edit);
    tabs->addTab(url_tab, tr("URL"));

    auto* file_tab = new QWidget();
    auto* file_form = new QFormLayout(file_tab);
    auto* file_row = new QWidget();
    auto* file_row_layout = new QHBoxLayout(file_row);
    file_row_layout->setContentsMargins(0, 0, 0, 0);
    auto* file_edit = new QLineEdit();
    file_edit->setObjectName(QStringLiteral("openStreamFile"));
    file_edit->setReadOnly(true);
    auto* browse = new QPushButton(tr("Browse..."));
    browse->setObjectName(QStringLiteral("openStreamBrowse"));
    file_row_layout->addWidget(file_edit);
    file_row_layout->addWidget(browse);
    file_form->addRow(tr("Local File:"), file_row);
    tabs->addTab(file_tab, tr("File"));

    const auto label_for = [this](const QString& path) {
        const QString name = playback::file_name_of(path);
        return name.isEmpty() ? tr("Stream") : name;
    };

    connect(browse, &QPushButton::clicked, &dialog, [this, &dialog, file_edit, label_for] {
        const QString path = QFileDialog::getOpenFileName(
            &dialog, tr("Select Media File"), last_local_dir_,
            tr("Media Files (*.m3u *.m3u8 *.mp4 *.mkv *.ts *.avi *.mov *.mpg *.mpeg *.flv *.wmv *.m4v *.aac *.mp3 "
               "*.opus *.flac *.wav);;All Files (*)"));
        if (path.isEmpty()) return;
        file_edit->setText(path);
        _play_given_source(path, label_for(path));
        dialog.accept();
    });

    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(tabs);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, &dialog, [this, &dialog, tabs, url_edit, file_edit, label_for] {
        if (tabs->currentIndex() == 0) {
            const QString url = url_edit->text().trimmed();
            if (url.isEmpty()) {
                core::prompts().warning(&dialog, tr("Open Stream"), tr("Please enter a stream URL."));
                return;
            }
            _play_given_source(url, tr("Stream"));
        } else {
            const QString path = file_edit->text().trimmed();
            if (path.isEmpty()) {
                core::prompts().warning(&dialog, tr("Open Stream"), tr("Please choose a local file."));
                return;
            }
            _play_given_source(path, label_for(path));
        }
        dialog.accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);

    fit::fit_window(&dialog);
    core::prompts().exec_dialog(dialog);
}

}  // namespace playback
