// The cleanup dialog in the whole window (no video): eleven sizes, Clean Up
// All emptying them, and a file of the user's own in the recordings folder
// surviving it.
#include "window/main_window.h"
#include "cleanup/cleanup.h"
#include "lists/lists.h"
#include "playback/playback.h"
#include "playlists/playlists.h"
#include "sidebar/sidebar.h"
#include "area/ui.h"

#include "support/prompt_recorder.h"
#include "support/temp_home.h"
#include "support/window_without_video.h"

#include <QDialog>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace {

// Sets or clears the immutable flag: a file that even root cannot delete,
// which is how a clearing is made to fail here (tests run with any rights).
bool set_immutable(const QString& path, bool on) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// What the process writes to standard error while it lives.
class StderrCapture {
public:
    explicit StderrCapture(const QString& file) : path_(file) {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int fd = ::open(QFile::encodeName(file).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~StderrCapture() { restore(); }
    QString text() {
        restore();
        QFile f(path_);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

private:
    void restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
        saved_ = -1;
    }
    QString path_;
    int saved_ = -1;
};

}  // namespace

class TestCleanupWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<support::TempHome> home_;
    std::unique_ptr<support::PromptRecorder> prompts_;

private Q_SLOTS:
    void init() {
        home_ = std::make_unique<support::TempHome>();
        home_->set_env("TAVRIN_RECORDINGS_DIR", home_->file(QStringLiteral("media")));
        home_->set_env("TAVRIN_SCREENSHOTS_DIR", home_->file(QStringLiteral("media")));
        prompts_ = std::make_unique<support::PromptRecorder>();
    }
    void cleanup() {
        prompts_.reset();
        home_.reset();
    }

    void clean_up_all_keeps_users_files() {
        auto w = support::window_without_video();
        const QString media = w->cleanup().record_dir();
        QCOMPARE(media, w->cleanup().screenshots_dir());
        const QString recording = media + QStringLiteral("/News_20250101_120000_000000.ts");
        const QString shot = media + QStringLiteral("/mpv-shot0001.jpg");
        const QString own = media + QStringLiteral("/holiday.jpg");
        support::write_file(recording, QByteArray(1000, 'r'));
        support::write_file(shot, QByteArray(500, 's'));
        support::write_file(own, QByteArray(700, 'u'));
        support::write_file(media + QStringLiteral("/sub/News_20250101_120000_000001.ts"), QByteArray(100, 'x'));
        const QString logos = w->sidebar().icon_cache_folder();
        QVERIFY(!logos.isEmpty());
        support::write_file(logos + QStringLiteral("/a.png"), QByteArray(2048, 'l'));
        const QString guides = w->playlists()._epg_cache_dir();
        support::write_file(guides + QStringLiteral("/g.xml"), QByteArray(4096, 'g'));

        w->lists().add_to_favorites(core::ChannelRef::address(QStringLiteral("http://a/1"), QStringLiteral("One")));
        w->lists().add_to_history(QStringLiteral("http://a/list.m3u"), QStringLiteral("List"));
        w->settings()._update_config_value("resumePositions", Json{{"k", {{"position", 5.0}}}});
        Json saved = Json::object();
        saved["List"] = Json{{"mode", "url"}, {"value", "http://a/list.m3u"}, {"epg_path", "/x/g.xml"}, {"epg_size", 4096}};
        w->settings()._update_config_value("savedPlaylists", saved);

        QMap<QString, QString> before, after;
        prompts_->question_answers.enqueue(QMessageBox::Yes);
        prompts_->on_dialog = [&](QDialog& d) {
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->objectName().startsWith(QStringLiteral("size_"))) before.insert(l->objectName(), l->text());
            d.findChild<QPushButton*>(QStringLiteral("cleanUpAll"))->click();
            for (QLabel* l : d.findChildren<QLabel*>())
                if (l->objectName().startsWith(QStringLiteral("size_"))) after.insert(l->objectName(), l->text());
        };
        prompts_->calls.clear();
        w->cleanup().show_cleanup_dialog();

        QCOMPARE(before.size(), 11);
        QCOMPARE(before.value(QStringLiteral("size_recordings")), QStringLiteral("1.5 KB"));  // recording + shot
        QCOMPARE(before.value(QStringLiteral("size_logos")), QStringLiteral("2.0 KB"));
        QVERIFY(before.value(QStringLiteral("size_favorites")) != QStringLiteral("0 B"));
        QCOMPARE(after.size(), 11);
        for (auto it = after.cbegin(); it != after.cend(); ++it) QCOMPARE(it.value(), QStringLiteral("0 B"));

        QCOMPARE(prompts_->calls.first().kind, QStringLiteral("dialog"));
        QCOMPARE(prompts_->count(QStringLiteral("question")), 1);
        QCOMPARE(prompts_->count(QStringLiteral("information")), 0);
        QVERIFY(!QFile::exists(recording));
        QVERIFY(!QFile::exists(shot));
        QVERIFY(QFile::exists(own));
        QVERIFY(QFile::exists(media + QStringLiteral("/sub/News_20250101_120000_000001.ts")));
        QVERIFY(QFileInfo(logos).isDir());
        QVERIFY(!QFile::exists(logos + QStringLiteral("/a.png")));
        QVERIFY(!QFile::exists(guides + QStringLiteral("/g.xml")));
        QVERIFY(w->lists().favorites().empty());
        QVERIFY(w->lists().history().empty());
        const Json& config = w->settings().config;
        QCOMPARE(config["lastPlaylistURL"], Json(""));
        QCOMPARE(config["resumePositions"], Json::object());
        // Only the guide file reference goes; the playlist and its other fields stay.
        QCOMPARE(config["savedPlaylists"]["List"]["epg_path"], Json(""));
        QCOMPARE(config["savedPlaylists"]["List"]["epg_size"], Json(4096));
    }

    // A logo cache that cannot be cleared tells why on standard error, says
    // no success, and leaves the dialog usable with the size it had.
    void a_failed_logo_clearing_is_told_on_standard_error() {
        auto w = support::window_without_video();
        const QString logos = w->sidebar().icon_cache_folder();
        QVERIFY(!logos.isEmpty());
        const QString stuck = logos + QStringLiteral("/a.png");
        support::write_file(stuck, QByteArray(2048, 'l'));
        if (!set_immutable(stuck, true)) QSKIP("this file system or process cannot make a file immutable");
        const auto unstick = qScopeGuard([&] { set_immutable(stuck, false); });

        prompts_->question_answers.enqueue(QMessageBox::Yes);
        QString size;
        QString told;
        prompts_->on_dialog = [&](QDialog& d) {
            StderrCapture capture(home_->file(QStringLiteral("stderr.txt")));
            d.findChild<QPushButton*>(QStringLiteral("clear_logos"))->click();
            told = capture.text();
            size = d.findChild<QLabel*>(QStringLiteral("size_logos"))->text();
        };
        w->cleanup().show_cleanup_dialog();

        QVERIFY2(told.contains(QStringLiteral("Failed to clear icon cache: ")), qPrintable(told));
        QCOMPARE(prompts_->count(QStringLiteral("information")), 0);
        QVERIFY(QFile::exists(stuck));
        QCOMPARE(size, QStringLiteral("2.0 KB"));
    }

    void no_to_the_question_changes_nothing() {
        auto w = support::window_without_video();
        const QString recording = w->cleanup().record_dir() + QStringLiteral("/News_20250101_120000_000000.ts");
        support::write_file(recording, QByteArray(10, 'r'));
        prompts_->question_answers.enqueue(QMessageBox::No);
        QString size;
        prompts_->on_dialog = [&](QDialog& d) {
            d.findChild<QPushButton*>(QStringLiteral("clear_recordings"))->click();
            size = d.findChild<QLabel*>(QStringLiteral("size_recordings"))->text();
        };
        w->cleanup().show_cleanup_dialog();
        QVERIFY(QFile::exists(recording));
        QCOMPARE(size, QStringLiteral("10 B"));
        QCOMPARE(prompts_->calls.last().title, QStringLiteral("Recordings"));
        QCOMPARE(prompts_->calls.last().text,
                 QStringLiteral("This will permanently delete your Quarvo screenshots and video recordings.\n\nThis cannot be undone."));
    }
};

QTEST_MAIN(TestCleanupWindow)
#include "test_cleanup_window.moc"
