// The Windows and macOS services against a stand-in system library with the
// same exported functions: package identity, application id, child-window
// walk, entitlement lookup, display-sleep assertions, OpenGL entry points, and
// the release of every system object on each path.
#include "fake_system_lib.h"
#include "platform/_darwin.h"
#include "platform/_win32.h"

#include <QtTest>

using namespace platform;

using Strings = std::vector<std::string>;

class ServicesTest : public QObject {
    Q_OBJECT

    QLibrary fake_{QStringLiteral(FAKE_SYSLIB)};
    QLibrary libc_{QStringLiteral("libc.so.6")};  // exports none of the system functions
    FakeSystemControl* control_ = nullptr;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(fake_.load(), qPrintable(fake_.errorString()));
        QVERIFY(libc_.load());
        control_ = reinterpret_cast<FakeSystemControl* (*)()>(fake_.resolve("fake_control"))();
        QVERIFY(control_);
    }
    void init() { control_->reset(); }

    // ---- Windows ----

    void libraries_fail_off_windows() {
        const auto kernel32 = _dll(QStringLiteral("kernel32"));
        QVERIFY(!kernel32.has_value());
        QCOMPARE(kernel32.error().message, QStringLiteral("Win32 call on linux"));
        QVERIFY(!has_package_identity().has_value());
        QVERIFY(!set_app_user_model_id(QStringLiteral("x")).has_value());
        QVERIFY(!child_windows(1000).has_value());
    }

    void package_identity_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("packaged");
        QTest::newRow("no package") << 15700 << false;
        QTest::newRow("buffer too small") << 122 << true;
        QTest::newRow("success") << 0 << true;
        QTest::newRow("other error") << 87 << true;
    }
    void package_identity() {
        QFETCH(int, result);
        QFETCH(bool, packaged);
        control_->package_result = result;
        const auto answer = has_package_identity(&fake_);
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, packaged);
        QVERIFY(control_->package_query_zero_length);
    }

    void package_identity_without_the_function() {
        const auto answer = has_package_identity(&libc_);
        QVERIFY(answer.has_value());
        QVERIFY(!*answer);
    }

    void app_user_model_id_data() {
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("S_OK") << 0 << true;
        QTest::newRow("S_FALSE") << 1 << false;
        QTest::newRow("E_INVALIDARG") << int(0x80070057u) << false;
    }
    void app_user_model_id() {
        QFETCH(int, result);
        QFETCH(bool, accepted);
        control_->aumid_result = result;
        const auto answer = set_app_user_model_id(QStringLiteral("Quarvo.QuarvoPlayer\u00e9"), &fake_);
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, accepted);
        QVERIFY(control_->aumid == L"Quarvo.QuarvoPlayer\u00e9");
        QVERIFY(!set_app_user_model_id(QStringLiteral("x"), &libc_).has_value());
    }

    void child_window_walk_data() {
        QTest::addColumn<quint64>("window");
        QTest::addColumn<int>("children");
        QTest::addColumn<int>("listed");
        QTest::newRow("none") << quint64(2000) << 0 << 0;
        QTest::newRow("three") << quint64(1000) << 3 << 3;
        QTest::newRow("exactly the limit") << quint64(1000) << 64 << 64;
        QTest::newRow("more than the limit") << quint64(1000) << 90 << 64;
    }
    void child_window_walk() {
        QFETCH(quint64, window);
        QFETCH(int, children);
        QFETCH(int, listed);
        control_->child_count = children;
        const auto walk = child_windows(window, &fake_);
        QVERIFY(walk.has_value());
        QCOMPARE(int(walk->size()), listed);
        for (int i = 0; i < listed; ++i) {
            const quint64 handle = 1001 + quint64(i);  // siblings in order; grandchildren (5000+) never appear
            QCOMPARE((*walk)[std::size_t(i)], (ChildWindow{handle, handle % 3 != 0}));
        }
        QVERIFY(!child_windows(window, &libc_).has_value());
    }

    // ---- macOS ----

    void frameworks_fail_off_macos() {
        QVERIFY(!_lib(QStringLiteral("metal")).has_value());
        QVERIFY(_lib(QStringLiteral("metal")).error().message.contains(QLatin1String("metal")));
        QVERIFY(!_lib(QStringLiteral("iokit")).has_value());  // no such framework here
        QVERIFY(!own_entitlement(QString(SANDBOX_ENTITLEMENT)).has_value());
        QVERIFY(!prevent_display_sleep().has_value());
        QVERIFY(!allow_display_sleep(1).has_value());
        QVERIFY(!opengl_symbol(QStringLiteral("glClear")).has_value());
        QVERIFY(!_bind(&libc_, "CFRelease").has_value());
    }

    void entitlement_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("expected");
        QTest::addColumn<Strings>("released");
        const std::string key = "com.apple.security.app-sandbox";
        QTest::newRow("not carried") << 0 << false << Strings{key, "task"};
        QTest::newRow("true") << 1 << true << Strings{"value", key, "task"};
        QTest::newRow("false") << 2 << false << Strings{"value", key, "task"};
        QTest::newRow("text") << 3 << false << Strings{"value", key, "task"};
    }
    void entitlement() {
        QFETCH(int, kind);
        QFETCH(bool, expected);
        QFETCH(Strings, released);
        control_->entitlement_kind = kind;
        const auto answer = own_entitlement(QString(SANDBOX_ENTITLEMENT), &fake_, &fake_);
        QVERIFY(answer.has_value());
        QCOMPARE(*answer, expected);
        QCOMPARE(control_->released, released);
        QCOMPARE(control_->encodings, std::vector<std::uint32_t>{K_CF_STRING_ENCODING_UTF8});
    }

    void entitlement_failures() {
        control_->task_null = true;
        auto answer = own_entitlement(QStringLiteral("k"), &fake_, &fake_);
        QVERIFY(!answer.has_value());
        QCOMPARE(answer.error().message, QStringLiteral("SecTaskCreateFromSelf failed"));
        QVERIFY(control_->released.empty());

        control_->reset();
        control_->fail_string_call = 1;
        answer = own_entitlement(QStringLiteral("k"), &fake_, &fake_);
        QVERIFY(!answer.has_value());
        QCOMPARE(answer.error().message, QStringLiteral("CFStringCreateWithCString failed"));
        QCOMPARE(control_->released, Strings{"task"});

        // A non-ASCII key travels as UTF-8.
        control_->reset();
        QVERIFY(own_entitlement(QStringLiteral("com.example.\u00fcber"), &fake_, &fake_).has_value());
        QCOMPARE(control_->asked, Strings{"com.example.\xc3\xbc" "ber"});
    }

    void display_sleep() {
        const auto id = prevent_display_sleep(QString(DISPLAY_SLEEP_REASON), &fake_, &fake_);
        QVERIFY(id.has_value());
        QCOMPARE(*id, 77u);
        QCOMPARE(control_->asked, Strings{"PreventUserIdleDisplaySleep|Quarvo Player is playing video"});
        QCOMPARE(control_->assertion_level, K_IOPM_ASSERTION_LEVEL_ON);
        QCOMPARE(control_->released, (Strings{"Quarvo Player is playing video", "PreventUserIdleDisplaySleep"}));

        QCOMPARE(allow_display_sleep(77, &fake_).value(), true);
        QCOMPARE(allow_display_sleep(12345, &fake_).value(), false);  // unknown id: false, no error
    }

    void display_sleep_failures() {
        control_->assertion_result = -536870212;
        auto id = prevent_display_sleep(QStringLiteral("Wiedergabe l\u00e4uft"), &fake_, &fake_);
        QVERIFY(!id.has_value());
        QCOMPARE(id.error().message, QStringLiteral("IOPMAssertionCreateWithName failed"));
        QCOMPARE(control_->strings, (Strings{"PreventUserIdleDisplaySleep", "Wiedergabe l\xc3\xa4uft"}));
        QCOMPARE(control_->released, (Strings{"Wiedergabe l\xc3\xa4uft", "PreventUserIdleDisplaySleep"}));

        // Both strings are made before either is tested; the one that exists is released.
        control_->reset();
        control_->fail_string_call = 2;
        id = prevent_display_sleep(QStringLiteral("r"), &fake_, &fake_);
        QVERIFY(!id.has_value());
        QCOMPARE(id.error().message, QStringLiteral("CFStringCreateWithCString failed"));
        QCOMPARE(control_->string_calls, 2);
        QCOMPARE(control_->released, Strings{"PreventUserIdleDisplaySleep"});
        QVERIFY(control_->asked.empty());
    }

    void opengl_entry_points() {
        const auto found = opengl_symbol(QStringLiteral("glFakeEntryPoint"), &fake_);
        QVERIFY(found.has_value());
        QCOMPARE(*found, reinterpret_cast<quintptr>(fake_.resolve("glFakeEntryPoint")));
        QCOMPARE(opengl_symbol(QStringLiteral("glNoSuchFunction"), &fake_).value(), quintptr(0));
    }
};

QTEST_GUILESS_MAIN(ServicesTest)
#include "test_services.moc"
