// The readers of the server's answers, over tables of the shapes real
// panels send: categories, live stream lists, movie and series details and
// the account information.
#include "xtream/records.h"

#include "xtream/api.h"
#include "core/json_reader.h"

#include <QtTest>

using core::Json;
using xtream::ListedCategories;

Q_DECLARE_METATYPE(ListedCategories)

namespace {

// A title as a page opens it: its id and the meta of the row it came from.
xtream::TitleRef opened(const Json& row, const QString& id = QString()) {
    xtream::TitleRef title;
    title.id = id;
    title.meta = row;
    return title;
}

}  // namespace

class XtreamRecordsTest : public QObject {
    Q_OBJECT
private slots:
    void categories_data() {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<ListedCategories>("listed");
        QTest::newRow("names trimmed, ids as text")
            << Json::array({{{"category_id", 5}, {"category_name", "  Kids "}}, {{"category_id", " 6 "}, {"category_name", "News"}}})
            << ListedCategories{{"5", "Kids"}, {"6", "News"}};
        QTest::newRow("missing, empty and zero ids left out; the text 0 kept")
            << Json::array({{{"category_id", ""}, {"category_name", "X"}},
                            {{"category_name", "no id"}},
                            {{"category_id", 0}, {"category_name", "zero"}},
                            {{"category_id", "0"}, {"category_name", "text zero"}}})
            << ListedCategories{{"0", "text zero"}};
        QTest::newRow("a number names; other values and no name give the id")
            << Json::array({{{"category_id", "2"}, {"category_name", 2024}},
                            {{"category_id", "3"}, {"category_name", {{"en", "Odd"}}}},
                            {{"category_id", "9"}},
                            {{"category_id", "10"}, {"category_name", "   "}}})
            << ListedCategories{{"2", "2024"}, {"3", "Category 3"}, {"9", "Category 9"}, {"10", "Category 10"}};
        QTest::newRow("values that are no objects skipped")
            << Json::array({"junk", 4, {{"category_id", "1"}, {"category_name", "News"}}}) << ListedCategories{{"1", "News"}};
        QTest::newRow("an object for a list") << Json{{"user_info", {{"auth", 0}}}} << ListedCategories{};
        QTest::newRow("null") << Json() << ListedCategories{};
    }
    void categories() {
        QFETCH(Json, answer);
        QFETCH(ListedCategories, listed);
        QCOMPARE(xtream::listed_categories(xtream::read_categories(answer)), listed);
        // Read element by element as the parse reaches each one: the same.
        ListedCategories streamed;
        QVERIFY(core::parse_json_elements(answer.dump(), [&](Json&& element) {
            if (auto category = xtream::listed_category(xtream::read_category(element))) streamed.push_back(*category);
        }));
        QCOMPARE(streamed, listed);
    }

    // The picker lists every element by its place, named as sent.
    void categories_keep_every_element_as_sent() {
        const xtream::Categories all = xtream::read_categories(
            Json::array({{{"category_id", 5}, {"category_name", "A"}}, "junk", {{"category_id", "6"}, {"category_name", nullptr}},
                         {{"category_id", "7"}}}));
        QCOMPARE(all.size(), std::size_t(4));
        QCOMPARE(all[0].id.json(), Json(5));  // the id keeps its type
        QCOMPARE(all[0].name, QStringLiteral("A"));
        QVERIFY(!all[1].is_record && !all[1].name_sent && all[1].id.is_null());
        QVERIFY(all[2].name_sent && all[2].name.isEmpty());
        QVERIFY(!all[3].name_sent);
    }

    void live_streams() {
        const xtream::LiveStreams read = xtream::read_live_streams(Json::array(
            {{{"stream_id", 57}, {"name", "One"}, {"stream_icon", "http://i/1.png"}, {"epg_channel_id", "one.uk"},
              {"container_extension", "m3u8"}},
             {{"stream_id", "58"}},
             {{"stream_id", 59}, {"name", nullptr}, {"stream_icon", nullptr}, {"epg_channel_id", nullptr}},
             {{"stream_id", 60}, {"name", 1984}}}));
        QCOMPARE(read.problem, xtream::LiveStreams::Problem::None);
        QCOMPARE(read.streams.size(), std::size_t(4));
        QCOMPARE(read.streams[0].stream_id.json(), Json(57));
        QCOMPARE(read.streams[0].name.text, std::optional<QString>(QStringLiteral("One")));
        QCOMPARE(read.streams[0].epg_channel_id.text, std::optional<QString>(QStringLiteral("one.uk")));
        QCOMPARE(read.streams[0].extension, QStringLiteral("m3u8"));
        QCOMPARE(read.streams[1].stream_id.json(), Json("58"));
        QVERIFY(!read.streams[1].name.sent && !read.streams[1].logo.sent && !read.streams[1].epg_channel_id.sent);
        QVERIFY(read.streams[2].name.sent && !read.streams[2].name.text);
        QVERIFY(read.streams[2].epg_channel_id.sent && !read.streams[2].epg_channel_id.text);
        QCOMPARE(read.streams[3].name.text, std::optional<QString>(QStringLiteral("1984")));
    }

    void live_stream_answers_that_are_no_list_data() {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("kept");
        QTest::newRow("null") << Json() << int(xtream::LiveStreams::Problem::None) << 0;
        QTest::newRow("false") << Json(false) << int(xtream::LiveStreams::Problem::None) << 0;
        QTest::newRow("empty object") << Json::object() << int(xtream::LiveStreams::Problem::None) << 0;
        QTest::newRow("error object") << Json{{"error", "denied"}} << int(xtream::LiveStreams::Problem::NotList) << 0;
        QTest::newRow("a number in the list")
            << Json::array({{{"stream_id", 1}}, 1, {{"stream_id", 2}}}) << int(xtream::LiveStreams::Problem::NotRecord) << 1;
    }
    void live_stream_answers_that_are_no_list() {
        QFETCH(Json, answer);
        QFETCH(int, problem);
        QFETCH(int, kept);
        const xtream::LiveStreams read = xtream::read_live_streams(answer);
        QCOMPARE(int(read.problem), problem);
        QCOMPARE(int(read.streams.size()), kept);
    }

    // A movie page: the answer's values first, the list row's where the
    // answer leaves one out; "releasedate", as many panels spell it, after
    // the usual spellings.
    void vod_info_data() {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<Json>("row");
        QTest::addColumn<QString>("release");  // "-" for none
        QTest::addColumn<QString>("genre");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("poster");
        QTest::newRow("release_date, extension from movie_data")
            << Json{{"info", {{"release_date", "2020-01-02"}, {"genre", "Drama"}, {"movie_image", "http://p"}}},
                    {"movie_data", {{"stream_id", 7}, {"container_extension", "mkv"}}}}
            << Json::object() << "2020-01-02" << "Drama" << "mkv" << "http://p";
        QTest::newRow("releasedate")
            << Json{{"info", {{"releasedate", "2019-05-06"}}}} << Json::object() << "2019-05-06" << "-" << "mp4" << "";
        QTest::newRow("releaseDate wins over releasedate")
            << Json{{"info", {{"releasedate", "2019"}, {"releaseDate", "2018"}}}} << Json::object() << "2018" << "-" << "mp4" << "";
        QTest::newRow("the row's release_date before releasedate")
            << Json{{"info", {{"releasedate", "2019"}}}} << Json{{"release_date", "2017"}} << "2017" << "-" << "mp4" << "";
        QTest::newRow("empty values count as missing")
            << Json{{"info", {{"release_date", ""}, {"genre", 0}, {"container_extension", ""}}}}
            << Json{{"genre", "From Row"}, {"ext", "avi"}, {"stream_icon", "http://row"}} << "-" << "From Row" << "avi"
            << "http://row";
        QTest::newRow("a list is its compact JSON; an empty list is missing")
            << Json{{"info", {{"genre", Json::array({"Drama", "Noir"})}, {"release_date", Json::array()}}}}
            << Json{{"release_date", "2017"}} << "2017" << R"(["Drama","Noir"])" << "mp4" << "";
        QTest::newRow("info sent as a list of one object")
            << Json{{"info", Json::array({{{"releaseDate", "2001"}}})}} << Json::object() << "2001" << "-" << "mp4" << "";
        QTest::newRow("answer sent as a list") << Json::array({{{"info", {{"genre", "Noir"}}}}}) << Json::object() << "-"
                                               << "Noir" << "mp4" << "";
        QTest::newRow("not an object") << Json("oops") << Json() << "-" << "-" << "mp4" << "";
    }
    void vod_info() {
        QFETCH(Json, answer);
        QFETCH(Json, row);
        QFETCH(QString, release);
        QFETCH(QString, genre);
        QFETCH(QString, extension);
        QFETCH(QString, poster);
        const xtream::MovieDetail movie = xtream::read_vod_info(answer, opened(row));
        QCOMPARE(movie.info.release.value_or(QStringLiteral("-")), release);
        QCOMPARE(movie.info.genre.value_or(QStringLiteral("-")), genre);
        QCOMPARE(movie.extension, extension);
        QCOMPARE(movie.poster, poster);
    }

    void vod_info_values_keep_their_text_form() {
        const xtream::MovieDetail movie = xtream::read_vod_info(
            Json{{"info", {{"name", "Film"}, {"rating", 4.0}, {"rating_5based", 0}, {"added", 1700000000}, {"cast", "A, B"}}}},
            opened(Json{{"plot", "row plot"}, {"director", "D"}}));
        QCOMPARE(movie.info.name, QStringLiteral("Film"));
        QCOMPARE(movie.info.rating, std::optional<QString>(QStringLiteral("4.0")));
        QCOMPARE(movie.info.added, std::optional<QString>(QStringLiteral("1700000000")));
        QCOMPARE(movie.info.plot, std::optional<QString>(QStringLiteral("row plot")));
        QCOMPARE(movie.info.director, std::optional<QString>(QStringLiteral("D")));
        QCOMPARE(movie.info.cast, std::optional<QString>(QStringLiteral("A, B")));
    }

    // Seasons as a map or as a list of lists, episodes with and without ids.
    void series_detail_data() {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QStringList>("first_rows");
        QTest::addColumn<QStringList>("first_ids");  // the text of each id, "-" when missing
        const auto ep = [](Json id, Json title, Json num = 1) {
            Json e{{"episode_num", num}};
            if (!id.is_null()) e["id"] = id;
            if (!title.is_null()) e["title"] = title;
            return e;
        };
        QTest::newRow("map, numbered seasons by value")
            << Json{{"episodes", {{"10", Json::array({ep("910", "Ten")})}, {"2", Json::array({ep("902", "Two")})},
                                  {"1", Json::array({ep("901", "One"), ep(903, "One Two")})}}}}
            << QStringList{"1", "2", "10"} << QStringList{"One", "One Two"} << QStringList{"901", "903"};
        QTest::newRow("list form named by the season field")
            << Json{{"episodes", Json::array({Json::array({Json{{"id", "1"}, {"season", 3}, {"title", "A"}}}),
                                              Json::array({Json{{"id", "2"}, {"season", "4"}, {"title", "B"}}})})}}
            << QStringList{"3", "4"} << QStringList{"A"} << QStringList{"1"};
        QTest::newRow("list form named by position")
            << Json{{"episodes", Json::array({Json::array({ep("5", "Zero")}), Json::array({ep("6", "First")})})}}
            << QStringList{"0", "1"} << QStringList{"Zero"} << QStringList{"5"};
        QTest::newRow("id-less, empty and zero ids kept; titles missing name the number")
            << Json{{"episodes", {{"1", Json::array({ep(nullptr, "No Id"), ep("", nullptr, 2), ep("0", 0, 3), ep(0, "Zero")})}}}}
            << QStringList{"1"} << QStringList{"No Id", "Episode 2", "Episode 3", "Zero"}
            << QStringList{"-", "-", "0", "-"};
        QTest::newRow("a numeric title is its text")
            << Json{{"episodes", {{"1", Json::array({ep("7", 1984)})}}}} << QStringList{"1"} << QStringList{"1984"}
            << QStringList{"7"};
        QTest::newRow("a season that is no list is listed empty")
            << Json{{"episodes", {{"1", "junk"}, {"2", Json::array({ep("1", "x")})}}}} << QStringList{"1", "2"}
            << QStringList{} << QStringList{};
        QTest::newRow("no episodes") << Json{{"info", {{"name", "S"}}}} << QStringList{} << QStringList{} << QStringList{};
        QTest::newRow("not an object") << Json::array({1, 2}) << QStringList{} << QStringList{} << QStringList{};
    }
    void series_detail() {
        QFETCH(Json, answer);
        QFETCH(QStringList, seasons);
        QFETCH(QStringList, first_rows);
        QFETCH(QStringList, first_ids);
        const xtream::SeriesDetail series =
            xtream::read_series_detail(answer, opened(Json::object(), QStringLiteral("55")));
        QCOMPARE(series.series_id.json(), Json("55"));
        QStringList keys;
        for (const xtream::Season& s : series.seasons) keys << s.key;
        QCOMPARE(keys, seasons);
        QStringList rows, ids;
        if (!series.seasons.empty()) {
            for (const xtream::Episode& e : series.seasons.front().episodes) {
                rows << e.row_text(QStringLiteral("Episode {n}"));
                ids << (e.id.is_missing() ? QStringLiteral("-") : e.id.text());
            }
        }
        QCOMPARE(rows, first_rows);
        QCOMPARE(ids, first_ids);
    }

    // Seasons sent as a map of lists are kept; a list of season lists is
    // named by the episodes' season field, else by position from 0.
    void episodes_by_season_data() {
        QTest::addColumn<Json>("episodes");
        QTest::addColumn<Json>("seasons");
        const Json e1{{"id", "1"}, {"season", 1}};
        const Json e2{{"id", "2"}, {"season", "2"}};
        const Json bare1{{"id", "3"}};
        const Json bare2{{"id", "4"}};
        QTest::newRow("map kept") << Json{{"1", Json::array({e1})}} << Json{{"1", Json::array({e1})}};
        QTest::newRow("list named by season field")
            << Json::array({Json::array({e1}), Json::array({e2})}) << Json{{"1", Json::array({e1})}, {"2", Json::array({e2})}};
        QTest::newRow("list named by position from 0")
            << Json::array({Json::array({bare1}), Json::array({bare2})})
            << Json{{"0", Json::array({bare1})}, {"1", Json::array({bare2})}};
        QTest::newRow("season field on a later episode")
            << Json::array({Json::array({bare1, e2})}) << Json{{"2", Json::array({bare1, e2})}};
        QTest::newRow("lists of one season field make one season")
            << Json::array({Json::array({e1}), Json::array({e2}), Json::array({Json{{"id", "5"}, {"season", " 1 "}}})})
            << Json{{"1", Json::array({e1, Json{{"id", "5"}}})}, {"2", Json::array({e2})}};
        QTest::newRow("non-list seasons skipped") << Json::array({"x", Json::array({e1})}) << Json{{"1", Json::array({e1})}};
        QTest::newRow("neither") << Json("x") << Json::object();
    }
    void episodes_by_season() {
        QFETCH(Json, episodes);
        QFETCH(Json, seasons);
        const xtream::SeriesDetail series =
            xtream::read_series_detail(Json{{"episodes", episodes}}, opened(Json::object()));
        // Each season's episodes by their ids, as read and as expected.
        Json read = Json::object();
        for (const xtream::Season& season : series.seasons) {
            Json& ids = read[core::ss(season.key)] = Json::array();
            for (const xtream::Episode& e : season.episodes) ids.push_back(e.id.json());
        }
        Json want = Json::object();
        for (const auto& [key, list] : seasons.items()) {
            Json& ids = want[key] = Json::array();
            for (const Json& e : list) ids.push_back(e["id"]);
        }
        QCOMPARE(read, want);
    }

    void seasons_in_numeric_order() {
        const Json episodes{{"10", Json::array()}, {"2", Json::array()}, {"x", Json::array()}, {"1", Json::array()},
                            {"0", Json::array()}};
        const xtream::SeriesDetail series = xtream::read_series_detail(Json{{"episodes", episodes}}, opened(Json::object()));
        QStringList keys;
        for (const xtream::Season& season : series.seasons) keys << season.key;
        QCOMPARE(keys, (QStringList{"0", "1", "2", "10", "x"}));
    }

    void an_episode_reads_its_details() {
        const xtream::SeriesDetail series = xtream::read_series_detail(
            Json{{"info", {{"name", "Show"}, {"plot", "P"}, {"backdrop_path", Json::array({"a", "b", "c", "d", "e", "f", "g"})}}},
                 {"episodes",
                  {{"1", Json::array({Json{{"id", 901}, {"title", "T"}, {"info", {{"duration_secs", 2520}, {"air_date", "2020"}, {"container_extension", "mkv"}}}},
                                      Json{{"id", "902"}, {"container_extension", "avi"}, {"info", Json::object()}},
                                      "junk"})}}}},
            opened(Json{{"genre", "Row Genre"}}, QStringLiteral("9")));
        QCOMPARE(series.info.name, QStringLiteral("Show"));
        QCOMPARE(series.info.genre, std::optional<QString>(QStringLiteral("Row Genre")));
        QCOMPARE(series.backdrops, (QStringList{"a", "b", "c", "d", "e", "f"}));
        const auto& eps = series.seasons.at(0).episodes;
        QCOMPARE(eps.size(), std::size_t(3));
        QCOMPARE(eps[0].id.json(), Json(901));  // the id keeps its type
        QCOMPARE(eps[0].extension, QStringLiteral("mkv"));
        QCOMPARE(eps[0].duration, std::optional<QString>(QStringLiteral("2520")));
        QCOMPARE(eps[0].air_date, std::optional<QString>(QStringLiteral("2020")));
        QCOMPARE(eps[1].extension, QStringLiteral("avi"));
        QVERIFY(!eps[1].duration && !eps[1].air_date && !eps[1].title);
        QVERIFY(eps[2].id.is_null());
        QCOMPARE(eps[2].extension, QStringLiteral("mp4"));
    }

    // The account answer: members keep the kind they were sent in (null and
    // absent give different dates, the text "0" and the number 0 different
    // trial lines), and answers of any other shape read as empty.
    void account_info_data() {
        QTest::addColumn<Json>("answer");
        QTest::addColumn<Json>("exp_date");
        QTest::addColumn<Json>("is_trial");
        QTest::addColumn<Json>("formats");
        QTest::addColumn<Json>("url");
        QTest::addColumn<QString>("refusal");  // "-": none
        QTest::newRow("active, values as sent")
            << Json{{"user_info", {{"auth", 1}, {"status", "Active"}, {"exp_date", "1767225600"}, {"is_trial", "0"},
                                   {"allowed_output_formats", Json::array({"m3u8", "ts"})}}},
                    {"server_info", {{"url", "panel.example"}, {"port", 8080}}}}
            << Json("1767225600") << Json("0") << Json::array({"m3u8", "ts"}) << Json("panel.example") << "-";
        QTest::newRow("a number stays a number, null stays null")
            << Json{{"user_info", {{"auth", 1}, {"exp_date", nullptr}, {"is_trial", 0}, {"allowed_output_formats", nullptr}}}}
            << Json() << Json(0) << Json::array() << Json("") << "-";
        QTest::newRow("a refused login with only auth 0")
            << Json{{"user_info", {{"auth", 0}}}} << Json("") << Json("") << Json::array() << Json("") << "";
        QTest::newRow("an expired account")
            << Json{{"user_info", {{"auth", 1}, {"status", "Expired"}, {"exp_date", 1600000000}}}} << Json(1600000000)
            << Json("") << Json::array() << Json("") << "Expired";
        QTest::newRow("descriptions that are no objects")
            << Json{{"user_info", "none"}, {"server_info", Json::array({{{"url", "x"}}})}} << Json("") << Json("")
            << Json::array() << Json("") << "-";
        QTest::newRow("a list") << Json::array({{{"user_info", {{"auth", 0}}}}}) << Json("") << Json("") << Json::array()
                                << Json("") << "-";
        QTest::newRow("null") << Json() << Json("") << Json("") << Json::array() << Json("") << "-";
    }
    void account_info() {
        QFETCH(Json, answer);
        QFETCH(Json, exp_date);
        QFETCH(Json, is_trial);
        QFETCH(Json, formats);
        QFETCH(Json, url);
        QFETCH(QString, refusal);
        const xtream::AccountInfo info = xtream::read_account_info(answer);
        QCOMPARE(info.user.exp_date.json(), exp_date);
        QCOMPARE(info.user.is_trial.json(), is_trial);
        Json read_formats = Json::array();
        for (const core::ServerValue& format : info.user.allowed_output_formats) read_formats.push_back(format.json());
        QCOMPARE(read_formats, formats);
        QCOMPARE(info.server.url.json(), url);
        QCOMPARE(info.refusal.value_or(QStringLiteral("-")), refusal);
    }
};

QTEST_APPLESS_MAIN(XtreamRecordsTest)
#include "test_xtream_records.moc"
