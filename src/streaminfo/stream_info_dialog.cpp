#include "streaminfo/stream_info_dialog.h"

#include "core/diagnostics.h"
#include "player/mpv_player.h"
#include "streaminfo/report.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace streaminfo {

StreamInfoDialog::StreamInfoDialog(std::function<PlayerInfo()> player_info,
                                   std::function<QString(const QString&, const QVariant&)> track_label, DialogLook look)
    : QDialog(nullptr), player_info_(std::move(player_info)), track_label_(std::move(track_label)), look_(std::move(look)) {
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(false);
    setWindowModality(Qt::NonModal);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowTitle(tr("Stream Information"));
    setMinimumWidth(360);
    setMinimumHeight(760);

    auto* layout = new QVBoxLayout(this);
    browser = new QTextBrowser();
    browser->setOpenExternalLinks(false);
    browser->setReadOnly(true);
    auto* btns = new QDialogButtonBox(QDialogButtonBox::Close);
    connect(btns, &QDialogButtonBox::rejected, this, &QDialog::close);
    connect(btns, &QDialogButtonBox::accepted, this, &QDialog::close);
    copy_btn = new QPushButton(tr("Copy"));
    copied_label = new QLabel(tr("Copied to clipboard"));
    copied_label->setAlignment(Qt::AlignCenter);
    copied_label->setStyleSheet(QStringLiteral("color: #30b44a; font-weight: 600;"));
    copied_label->hide();
    copy_hide_timer = new QTimer(this);
    copy_hide_timer->setSingleShot(true);
    connect(copy_hide_timer, &QTimer::timeout, copied_label, &QLabel::hide);
    connect(copy_btn, &QPushButton::clicked, this, &StreamInfoDialog::copy_all);
    auto* buttons_row = new QHBoxLayout();
    buttons_row->addWidget(copy_btn);
    buttons_row->addWidget(copied_label);
    buttons_row->addStretch(1);
    buttons_row->addWidget(btns);
    layout->addWidget(browser);
    layout->addLayout(buttons_row);

    const auto colour = [this](const char* key, const char* fallback) {
        const QString value = look_.pal.value(QLatin1String(key));
        return value.isEmpty() ? QString::fromLatin1(fallback) : value;
    };
    browser->setStyleSheet(QStringLiteral("QTextBrowser { background: %1; color: %2; border: 1px solid %3; padding: 10px; }"
                                          " code { font-family: monospace; } a { color: %4; }")
                               .arg(colour("panel", "#fff"), colour("text", "#111"), colour("border", "#ccc"),
                                    colour("accent", "#2b7cff")));
    browser->setHtml(build_html());

    timer = new QTimer(this);
    timer->setInterval(1000);
    connect(timer, &QTimer::timeout, this, &StreamInfoDialog::refresh);
    connect(this, &QDialog::finished, timer, &QTimer::stop);
    timer->start();
}

QVariant StreamInfoDialog::mpv_prop(player::MpvPlayer* player, const QString& name, const QVariant& fallback) {
    if (player == nullptr) return fallback;
    QString property = name;
    property.replace(QLatin1Char('_'), QLatin1Char('-'));
    const QVariant value = player->get_node(property);
    return value.isValid() && !value.isNull() ? value : fallback;
}

QString StreamInfoDialog::build_html() const {
    const PlayerInfo info = player_info_ ? player_info_() : PlayerInfo{nullptr, std::nullopt};
    player::MpvPlayer* player = info.first;
    ReportContext context;
    context.has_player = player != nullptr;
    context.current_url = info.second;
    context.mpv_prop = [player](const QString& name, const QVariant& fallback) { return mpv_prop(player, name, fallback); };
    context.track_ids = [player]() -> std::optional<std::array<QVariant, 3>> {
        return std::array<QVariant, 3>{player->get_node(QStringLiteral("vid")), player->get_node(QStringLiteral("aid")),
                                       player->get_node(QStringLiteral("sid"))};
    };
    context.track_label = track_label_;
    context.pal = look_.pal;
    context.code_bg = look_.code_bg;
    context.subhead_color = look_.subhead_color;
    return streaminfo::build_html(context);
}

void StreamInfoDialog::refresh() {
    QScrollBar* scroll = browser->verticalScrollBar();
    const int prev = scroll->value();
    browser->setHtml(build_html());
    QTimer::singleShot(0, this, [scroll = QPointer<QScrollBar>(scroll), prev] {
        if (scroll) scroll->setValue(std::min(prev, scroll->maximum()));
    });
}

void StreamInfoDialog::copy_all() {
    QClipboard* clipboard = QApplication::clipboard();
    if (clipboard == nullptr) {
        core::debug_print(QStringLiteral("Copy stream info failed: no clipboard"));
        return;
    }
    clipboard->setText(browser->toPlainText());
    copied_label->show();
    copy_hide_timer->start(3000);
    core::debug_print(QStringLiteral("Stream info copied to clipboard"));
}

}  // namespace streaminfo
