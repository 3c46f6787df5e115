// Helper process for the start-up test: the real entry with two observers.
// Message boxes are recorded and printed instead of shown, and once the event loop runs
// the main window is described and closed, which ends the loop normally.
#include "app_base/translations.h"
#include "app/main_module.h"
#include <QAbstractButton>
#include <QDialog>

#include "support/prompt_recorder.h"

#include <QApplication>
#include <QIcon>
#include <QMainWindow>
#include <QStyle>

#include <cstdio>

namespace {

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString one_line(QString text) { return text.replace(QLatin1Char('\n'), QLatin1Char('|')); }

void describe_and_close() {
    QStringList proxies;
    for (const char* name : {"HTTP_PROXY", "HTTPS_PROXY", "http_proxy", "https_proxy", "ALL_PROXY", "all_proxy",
                             "SOCKS_PROXY", "socks_proxy"})
        if (qEnvironmentVariableIsSet(name)) proxies << QString::fromLatin1(name);
    print(QStringLiteral("proxies\t") + proxies.join(QLatin1Char(',')));
    // The theme's style sheet wraps the style the program chose, and the
    // wrapper has no name: look beneath it for a moment.
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    print(QStringLiteral("style\t") + QApplication::style()->name());
    qApp->setStyleSheet(sheet);
    print(QStringLiteral("desktop\t") + QGuiApplication::desktopFileName());
    // A line on standard error, so the test sees where standard error went.
    std::fputs("probe standard error\n", stderr);
    std::fflush(stderr);
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<QMainWindow*>(widget);
        if (!window || !window->isVisible()) continue;
        const std::optional<QString> language = app::active_language();
        print(QStringLiteral("window\t") + window->windowTitle() + QStringLiteral("\tmaximized=") +
              QString::number(window->isMaximized()) + QStringLiteral("\tlanguage=") +
              language.value_or(QStringLiteral("<none>")));
        // The icon as the window shows it: the size of its largest picture, or "none".
        const QIcon icon = window->windowIcon();
        QSize largest;
        for (const QSize& size : icon.availableSizes())
            if (size.width() * size.height() > largest.width() * largest.height()) largest = size;
        const bool drawn = !icon.isNull() && !largest.isEmpty() && !icon.pixmap(largest).isNull();
        print(QStringLiteral("icon\t") +
              (drawn ? QStringLiteral("%1x%2").arg(largest.width()).arg(largest.height()) : QStringLiteral("none")));
        window->close();
        return;
    }
    print(QStringLiteral("no window"));
    QCoreApplication::exit(3);
}

void watch_start() {
    QMetaObject::invokeMethod(qApp, &describe_and_close, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(watch_start)

int main(int argc, char** argv) {
    support::PromptRecorder recorder;
    const int status = app::main_module(argc, argv);
    for (const support::PromptCall& call : recorder.calls)
        print(call.kind + QLatin1Char('\t') + call.title + QLatin1Char('\t') + one_line(call.text));
    return status;
}
