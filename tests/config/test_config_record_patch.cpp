// The one patch writer of stored records: an unchanged member keeps its
// stored form and place, a changed one is replaced where it stands, a new one
// goes to the end, and Members::All writes every member put.
#include "config/record_patch.h"

#include <QtTest>

#include <functional>

using Patch = std::function<void(config::RecordPatch&)>;
Q_DECLARE_METATYPE(Patch)
Q_DECLARE_METATYPE(config::Members)

namespace {

Json j(const char* text) { return Json::parse(text); }

}  // namespace

class ConfigRecordPatchTest : public QObject {
    Q_OBJECT

private slots:
    void patches_the_stored_value_data() {
        using config::Members;
        using config::RecordPatch;
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<Members>("members");
        QTest::addColumn<Patch>("patch");
        QTest::addColumn<QByteArray>("written");

        const auto row = [](const char* name, const char* stored, Members members, Patch patch, const char* written) {
            QTest::newRow(name) << QByteArray(stored) << members << patch << QByteArray(written);
        };
        row("unchanged keeps bytes and order", R"({"b":1,"a":"x","n":12,"c":true})", Members::Changed,
            [](RecordPatch& p) {
                p.put("a", QStringLiteral("x"), QStringLiteral("x"));
                p.put("n", QStringLiteral("12"), QStringLiteral("12"));  // a number read as text stays a number
                p.put("c", true, true);
                p.put("b", Json(1), Json(1));
            },
            R"({"b":1,"a":"x","n":12,"c":true})");
        row("changed value replaced in place", R"({"a":"x","b":"y","c":false})", Members::Changed,
            [](RecordPatch& p) {
                p.put("a", QStringLiteral("z"), QStringLiteral("x"));
                p.put("c", true, false);
            },
            R"({"a":"z","b":"y","c":true})");
        row("new member goes to the end", R"({"a":"x"})", Members::Changed,
            [](RecordPatch& p) {
                p.put("new", QStringLiteral("v"), QString());
                p.put("empty", QString(), QString());  // reads as it did: not written
            },
            R"({"a":"x","new":"v"})");
        // What is stored where a record belongs but is no map starts a new one.
        for (const char* other : {"null", R"("x")", "3", "[1]"})
            row(QByteArray("no map: ").append(other).constData(), other, Members::Changed,
                [](RecordPatch& p) { p.put("a", QStringLiteral("v"), QString()); }, R"({"a":"v"})");
        row("all writes every member", R"({"a":"x","n":12})", Members::All,
            [](RecordPatch& p) {
                p.put("n", QStringLiteral("12"), QStringLiteral("12"));
                p.put("b", false, false);
            },
            R"({"a":"x","n":"12","b":false})");
        row("all but one member as changed", R"({"a":"x"})", Members::All,
            [](RecordPatch& p) { p.put("enabled", false, false, Members::Changed); }, R"({"a":"x"})");
        row("null value removes the member", R"({"a":1,"o":2,"z":3})", Members::Changed,
            [](RecordPatch& p) { p.put("o", Json(), Json(2)); }, R"({"a":1,"z":3})");
        row("no object is patched as a new one", R"("old text")", Members::Changed,
            [](RecordPatch& p) { p.put("a", QStringLiteral("x"), QString()); }, R"({"a":"x"})");
        row("ensure writes a missing member", R"({"name":"N"})", Members::Changed,
            [](RecordPatch& p) {
                p.ensure("name", QStringLiteral("N"), QStringLiteral("N"));
                p.ensure("logo", QString(), QString());
            },
            R"({"name":"N","logo":""})");
        row("set status only when set and different", R"({"size":"12","err":5})", Members::All,
            [](RecordPatch& p) {
                p.put_set("size", std::optional<qint64>(12), std::optional<qint64>(12));
                p.put_set("err", std::optional<QString>(), std::optional<QString>(QStringLiteral("5")));
                p.put_set("when", std::optional<QString>(QStringLiteral("now")), std::optional<QString>());
            },
            R"({"size":"12","err":5,"when":"now"})");
        row("optional member removed when unset", R"({"category":"Kids","x":1})", Members::Changed,
            [](RecordPatch& p) { p.put_optional("category", std::nullopt, QStringLiteral("Kids")); }, R"({"x":1})");
        row("optional member written over another type", R"({"category":true,"x":1})", Members::Changed,
            [](RecordPatch& p) { p.put_optional("category", QStringLiteral("News"), std::nullopt); },
            R"({"category":"News","x":1})");
        row("present value kept, empty one removed", R"({"type":"live","key":"k"})", Members::Changed,
            [](RecordPatch& p) {
                p.put_present("type", Json(""));
                p.put_present("key", Json("k"));
                p.put_present("ctx", Json{{"a", 1}});
            },
            R"({"key":"k","ctx":{"a":1}})");
        row("keep only keeps the stored order", R"({"z":1,"a":2,"m":3})", Members::Changed,
            [](RecordPatch& p) { p.keep_only({"m", "z"}); }, R"({"z":1,"m":3})");
        row("nested record keeps its own members", R"({"userAgent":{"value":"A","own":1},"x":1})", Members::Changed,
            [](RecordPatch& p) {
                RecordPatch ua = p.nested("userAgent");
                ua.ensure("enabled", true, false);
                ua.put("value", QStringLiteral("B"), QStringLiteral("A"));
                p.put("userAgent", std::move(ua));
            },
            R"({"userAgent":{"value":"B","own":1,"enabled":true},"x":1})");
    }

    void patches_the_stored_value() {
        QFETCH(QByteArray, stored);
        QFETCH(config::Members, members);
        QFETCH(Patch, patch);
        QFETCH(QByteArray, written);
        config::RecordPatch out(j(stored.constData()), members);
        patch(out);
        QCOMPARE(QByteArray::fromStdString(std::move(out).value().dump()), written);
    }
};

QTEST_GUILESS_MAIN(ConfigRecordPatchTest)
#include "test_config_record_patch.moc"
