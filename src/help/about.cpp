// The About dialog, the open-source notices dialog and the licence text
// viewer: modal dialogs stacked on one another, built anew at each opening.
#include "help/help.h"

#include "app_base/constants.h"
#include "app_base/folders.h"
#include "app_base/notices.h"
#include "app_base/text_ops.h"
#include "core/prompt.h"
#include "fit/screen_fit.h"
#include "theme/theme.h"
#include "updates/updates.h"

#include <QDesktopServices>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace help {

namespace {

const QString PLAIN = QStringLiteral("border: none; background: transparent;");

QString colour_of(const std::map<QString, QString>& map, const char* key) {
    const auto it = map.find(QString::fromLatin1(key));
    return it == map.end() ? QString() : it->second;
}

}  // namespace

QString Help::accent_colour() const {
    const theme::Theme& th = services().theme();
    const QString accent = colour_of(th.palette(), "accent");
    if (!accent.isEmpty()) return accent;
    return th.current_theme() == QLatin1String("dark") ? QStringLiteral("#4da3ff") : QStringLiteral("#2b7cff");
}

void Help::show_about() {
    const theme::EpgColours colours = services().theme()._get_epg_theme_colors();
    const QString muted = QStringLiteral("color: ") + colour_of(colours, "subtext") + QStringLiteral("; ") + PLAIN;
    const QString separator_style = QStringLiteral("background-color: ") + colour_of(colours, "panel_border")
                                    + QStringLiteral("; max-height: 1px; border: none;");
    const QString name(app::PLAYER_NAME);

    QDialog dialog(window_widget());
    dialog.setWindowTitle(tr("About %s").replace(QStringLiteral("%s"), name));
    dialog.setMinimumWidth(400);
    dialog.setModal(true);
    auto* layout = new QVBoxLayout(&dialog);
    layout->setSpacing(15);
    layout->setContentsMargins(20, 20, 20, 20);

    auto* header = new QHBoxLayout();
    auto* icon = new QLabel(&dialog);
    icon->setObjectName(QStringLiteral("aboutIcon"));
    icon->setStyleSheet(PLAIN);
    const QString icon_path = app::get_icon_path(QStringLiteral("app.png"));
    if (!icon_path.isEmpty() && QFileInfo::exists(icon_path))
        icon->setPixmap(QPixmap(icon_path).scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    header->addWidget(icon);
    auto* titles = new QVBoxLayout();
    auto* name_label = new QLabel(QStringLiteral("<h2>") + name + QStringLiteral("</h2>"), &dialog);
    name_label->setStyleSheet(PLAIN);
    titles->addWidget(name_label);
    auto* version = new QLabel(tr("Version") + QLatin1Char(' ') + QString(app::VERSION), &dialog);
    version->setObjectName(QStringLiteral("aboutVersion"));
    version->setStyleSheet(muted);
    titles->addWidget(version);
    titles->addStretch();
    header->addLayout(titles);
    header->addStretch();
    layout->addLayout(header);

    auto separator = [&] {
        auto* line = new QFrame(&dialog);
        line->setFrameShape(QFrame::HLine);
        line->setStyleSheet(separator_style);
        layout->addWidget(line);
    };
    separator();
    auto* description = new QLabel(tr("A feature-rich Tavrin for live TV streaming."), &dialog);
    description->setStyleSheet(PLAIN);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignCenter);
    layout->addWidget(description);
    auto* disclaimer = new QLabel(
        tr("%s is a media player. It does not provide, host or include any channels or content.").replace(QStringLiteral("%s"), name),
        &dialog);
    disclaimer->setWordWrap(true);
    disclaimer->setAlignment(Qt::AlignCenter);
    disclaimer->setStyleSheet(muted);
    layout->addWidget(disclaimer);

    const QString home = QStringLiteral("https://" TAVRIN_SITE_HOST "/");
    auto* site = new QLabel(QStringLiteral("<a href=\"") + home + QStringLiteral("\" style=\"color: ") + accent_colour()
                                + QStringLiteral(";\">" TAVRIN_SITE_HOST "</a>"),
                            &dialog);
    site->setObjectName(QStringLiteral("aboutSite"));
    site->setStyleSheet(PLAIN);
    site->setAlignment(Qt::AlignCenter);
    if (services().updates().is_store_build()) {
        site->setOpenExternalLinks(false);
        connect(site, &QLabel::linkActivated, this, [this](const QString& link) {
            open_url_(QUrl(app::site_link(link, true)));
        });
    } else {
        site->setOpenExternalLinks(true);
    }
    layout->addWidget(site);
    separator();

    auto* buttons = new QHBoxLayout();
    auto* licences = new QPushButton(tr("Third-Party Licenses"), &dialog);
    licences->setObjectName(QStringLiteral("aboutLicenses"));
    const QPointer<QDialog> about(&dialog);
    connect(licences, &QPushButton::clicked, this, [this, about] {
        if (about) _show_third_party_licenses(about);
    });
    buttons->addWidget(licences);
    auto* close = new QPushButton(tr("Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    fit::fit_dialog(&dialog, fit::Footer(buttons));
    core::prompts().exec_dialog(dialog);
}

void Help::_show_third_party_licenses(QWidget* parent) {
    const QString muted = colour_of(services().theme()._get_epg_theme_colors(), "subtext");
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Third-Party Licenses"));
    dialog.setMinimumSize(640, 560);
    auto* layout = new QVBoxLayout(&dialog);

    const QString full_text = tr("Full text:").toHtmlEscaped();
    QString rows;
    for (const app::NoticeRow& row : app::third_party_components()) {
        QStringList links;
        for (const QLatin1StringView key : row.keys)
            links << QStringLiteral("<a href=\"license:") + key + QStringLiteral("\">") + key + QStringLiteral("</a>");
        QString full;
        if (!links.isEmpty())
            full = QStringLiteral("<br><span style=\"color:") + muted + QStringLiteral("\">") + full_text
                   + QLatin1Char(' ') + links.join(QLatin1Char(' ')) + QStringLiteral("</span>");
        rows += QStringLiteral("<p style=\"margin:0 0 10px 0\"><a href=\"") + row.address + QStringLiteral("\"><b>")
                + QString(row.name).toHtmlEscaped() + QStringLiteral("</b></a><br>")
                + QString(row.licence).toHtmlEscaped() + full + QStringLiteral("</p>");
    }
    const QString intro =
        QStringLiteral("<p>")
        + tr("%s is built with the following open-source software. Each component is used under its own license, "
            "and the full license texts are included with the application.")
              .replace(QStringLiteral("%s"), QString(app::PLAYER_NAME))
              .toHtmlEscaped()
        + QStringLiteral("</p>");
    const QString note =
        QStringLiteral("<p style=\"color:") + muted + QStringLiteral("\">")
        + tr("The C++ standard library and the compiler's runtime support libraries are used under their own "
            "open-source licenses, listed at https://gcc.gnu.org/onlinedocs/libstdc++/manual/license.html")
              .toHtmlEscaped()
        + QStringLiteral("</p>");

    auto* browser = new QTextBrowser(&dialog);
    browser->setObjectName(QStringLiteral("noticesBrowser"));
    browser->setOpenLinks(false);
    browser->document()->setDefaultStyleSheet(QStringLiteral("a { color: ") + accent_colour()
                                              + QStringLiteral("; text-decoration: none; }"));
    browser->setHtml(intro + rows + note);
    const QPointer<QDialog> notices(&dialog);
    connect(browser, &QTextBrowser::anchorClicked, this, [this, notices](const QUrl& url) {
        if (!notices) return;
        if (url.scheme() == QLatin1String("license")) {
            _show_license_text(notices, url.path());
            return;
        }
        open_url_(url);
    });
    layout->addWidget(browser);
    auto* close = new QPushButton(tr("Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(close);
    fit::fit_window(&dialog);
    core::prompts().exec_dialog(dialog);
}

void Help::_show_license_text(QWidget* parent, const QString& key) {
    // Only keys of the component table name a file; anything else (a path
    // out of the licence folder included) opens nothing.
    const std::optional<QString> path = app::licence_text_path(key);
    if (!path) return;
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) {
        core::prompts().warning(parent, tr("Third-Party Licenses"), tr("The license text could not be found."));
        return;
    }
    const QString text = QString::fromUtf8(file.readAll());
    QDialog dialog(parent);
    dialog.setWindowTitle(key);
    dialog.setMinimumSize(640, 560);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(&dialog);
    view->setObjectName(QStringLiteral("licenseText"));
    view->setReadOnly(true);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    view->setPlainText(text);
    layout->addWidget(view);
    auto* close = new QPushButton(tr("Close"), &dialog);
    connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(close);
    fit::fit_window(&dialog);
    core::prompts().exec_dialog(dialog);
}

}  // namespace help
