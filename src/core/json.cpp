#include "core/json.h"
#include "core/json_reader.h"

#include <QByteArray>

#include <charconv>
#include <cstddef>
#include <cmath>
#include <functional>
#include <iterator>
#include <limits>
#include <vector>

template class nlohmann::basic_json<nlohmann::ordered_map>;

namespace core {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<double> text_to_double(std::string_view text) {
    text = trimmed(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double out = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return out;
}

std::optional<long long> double_to_int(double d) {
    if (!std::isfinite(d)) return std::nullopt;
    const double t = std::trunc(d);
    if (t < static_cast<double>(std::numeric_limits<long long>::min()) ||
        t >= static_cast<double>(std::numeric_limits<long long>::max()))
        return std::nullopt;
    return static_cast<long long>(t);
}

}  // namespace

bool is_truthy(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>();
    case Json::value_t::number_integer: return value.get<long long>() != 0;
    case Json::value_t::number_unsigned: return value.get<unsigned long long>() != 0;
    case Json::value_t::number_float: return value.get<double>() != 0.0;
    case Json::value_t::string: {
        const auto& raw = value.get_ref<const std::string&>();
        std::string t(trimmed(raw));
        for (auto& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return t == "1" || t == "true" || t == "yes" || t == "on";
    }
    default: return false;
    }
}

bool is_empty_value(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return true;
    case Json::value_t::boolean: return !value.get<bool>();
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.get<double>() == 0.0;
    case Json::value_t::string: return trimmed(value.get_ref<const std::string&>()).empty();
    case Json::value_t::array:
    case Json::value_t::object: return value.empty();
    default: return true;
    }
}

bool is_falsy(const Json& value) {
    return value.is_string() ? value.get_ref<const std::string&>().empty() : is_empty_value(value);
}

std::optional<long long> loose_int(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
    case Json::value_t::number_integer: return value.get<long long>();
    case Json::value_t::number_unsigned: {
        const auto u = value.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(std::numeric_limits<long long>::max())) return std::nullopt;
        return static_cast<long long>(u);
    }
    case Json::value_t::number_float: return double_to_int(value.get<double>());
    case Json::value_t::string: {
        const auto d = text_to_double(value.get_ref<const std::string&>());
        if (!d) return std::nullopt;
        return double_to_int(*d);
    }
    default: return std::nullopt;
    }
}

std::optional<double> loose_double(const Json& value) {
    switch (value.type()) {
    case Json::value_t::boolean: return value.get<bool>() ? 1.0 : 0.0;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return value.get<double>();
    case Json::value_t::string: return text_to_double(value.get_ref<const std::string&>());
    default: return std::nullopt;
    }
}

QString to_qstring(const Json& value, const QString& fallback) {
    switch (value.type()) {
    case Json::value_t::string: return QString::fromStdString(value.get_ref<const std::string&>());
    case Json::value_t::boolean: return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    case Json::value_t::number_integer: return QString::number(value.get<long long>());
    case Json::value_t::number_unsigned: return QString::number(value.get<unsigned long long>());
    case Json::value_t::number_float: return QString::number(value.get<double>(), 'g', 17);
    default: return fallback;
    }
}

QStringList to_qstringlist(const Json& value) {
    QStringList out;
    if (!value.is_array()) return out;
    for (const auto& item : value)
        if (item.is_string()) out << QString::fromStdString(item.get_ref<const std::string&>());
    return out;
}

const Json& member(const Json& object, std::string_view key) {
    static const Json null_value;
    if (!object.is_object()) return null_value;
    auto it = object.find(key);
    return it == object.end() ? null_value : *it;
}

QString text_member(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_string() ? to_qstring(value) : QString();
}

QString scalar_text_member(const Json& object, std::string_view key) {
    const Json& value = member(object, key);
    return value.is_string() || value.is_number() ? to_qstring(value) : QString();
}

QString loose_text_member(const Json& object, std::string_view key, const QString& fallback) {
    return to_qstring(member(object, key), fallback);
}

namespace {

constexpr std::size_t LINEAR_SEARCH_MEMBERS = 16;

// Builds the document from the parser's events: members are appended through
// a JsonObjectFiller instead of nlohmann's own builder (which looks every key
// up linearly), and nesting past MAX_JSON_DEPTH stops the parse. Given
// somewhere to put them, the elements of a top list go there one by one
// instead of into the list.
class DomBuilder {
public:
    explicit DomBuilder(const std::function<void(Json&&)>* each = nullptr) : each_(each) {}

    Json root;
    bool too_deep = false;

    bool null() { return put(nullptr); }
    bool boolean(bool v) { return put(v); }
    bool number_integer(Json::number_integer_t v) { return put(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return put(v); }
    bool number_float(Json::number_float_t v, const Json::string_t&) { return put(v); }
    bool string(Json::string_t& v) { return put(std::move(v)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Json::value_t::object); }
    bool start_array(std::size_t) { return open(Json::value_t::array); }
    bool key(Json::string_t& k) {
        next_ = &frames_.back().filler->slot(std::move(k));
        return true;
    }
    bool end_object() { return close(); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    struct Frame {
        Json* value;
        std::optional<JsonObjectFiller> filler;  // objects only
    };
    std::vector<Frame> frames_;
    Json* next_ = nullptr;  // the member slot the next value of an object fills

    template <class V>
    Json* place(V&& v) {
        if (frames_.empty()) {
            root = Json(std::forward<V>(v));
            return &root;
        }
        if (streaming()) {
            element_ = Json(std::forward<V>(v));
            return &element_;
        }
        Json* parent = frames_.back().value;
        if (parent->is_array()) {
            auto& items = parent->get_ref<Json::array_t&>();
            items.emplace_back(std::forward<V>(v));
            return &items.back();
        }
        *next_ = Json(std::forward<V>(v));
        return next_;
    }
    template <class V>
    bool put(V&& v) {
        const bool element = streaming();
        place(std::forward<V>(v));
        if (element) hand_over();
        return true;
    }
    bool open(Json::value_t type) {
        if (frames_.size() >= static_cast<std::size_t>(MAX_JSON_DEPTH)) {
            too_deep = true;
            return false;
        }
        Json* value = place(Json(type));
        frames_.push_back(Frame{value, std::nullopt});
        if (type == Json::value_t::object) frames_.back().filler.emplace(*value);
        return true;
    }
    bool close() {
        frames_.pop_back();
        if (streaming()) hand_over();
        return true;
    }
    // An element of the top list is being read: it goes to `each_` once
    // whole, not into the list.
    bool streaming() const { return each_ != nullptr && frames_.size() == 1 && frames_.front().value->is_array(); }
    void hand_over() {
        (*each_)(std::move(element_));
        element_ = Json();
    }

    // The elements of a top list go here once whole, when set.
    const std::function<void(Json&&)>* each_ = nullptr;
    Json element_;  // the element of the top list being read
};

}  // namespace

JsonObjectFiller::JsonObjectFiller(Json& object) : members_(&object.get_ref<Json::object_t&>()) {}

Json& JsonObjectFiller::slot(std::string&& key) {
    // The vector underneath the ordered object: its own operator[] and
    // emplace search the members by key.
    Json::object_t::Container& members = *members_;
    std::hash<std::string> hasher;
    if (index_.empty() && members.size() < LINEAR_SEARCH_MEMBERS) {
        for (auto& member : members)
            if (member.first == key) return member.second;
    } else {
        if (index_.empty()) {
            index_.reserve(members.size() * 2);
            for (std::size_t i = 0; i < members.size(); ++i) index_.emplace(hasher(members[i].first), i);
        }
        const std::size_t h = hasher(key);
        const auto [first, last] = index_.equal_range(h);
        for (auto it = first; it != last; ++it)
            if (members[it->second].first == key) return members[it->second].second;
        index_.emplace(h, members.size());
    }
    members.emplace_back(std::move(key), nullptr);
    return members.back().second;
}

namespace {

// The text's bytes for the parser, telling `passed` each time another
// `step` bytes have been read.
class PassingReader {
public:
    struct Watch {
        const char* begin;
        const char* end;
        const char* next;  // where `passed` is told next; null: no more
        std::size_t step;
        const std::function<void(std::size_t)>* passed;
        void tell(const char* at) {
            (*passed)(static_cast<std::size_t>(at - begin));
            next = static_cast<std::size_t>(end - at) > step ? at + step : nullptr;
        }
    };
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    PassingReader() = default;
    PassingReader(const char* at, Watch* watch) : at_(at), watch_(watch) {}
    reference operator*() const { return *at_; }
    PassingReader& operator++() {
        if (++at_ == watch_->next) watch_->tell(at_);
        return *this;
    }
    PassingReader operator++(int) {
        PassingReader before = *this;
        ++*this;
        return before;
    }
    bool operator==(const PassingReader& other) const { return at_ == other.at_; }

private:
    const char* at_ = nullptr;
    Watch* watch_ = nullptr;
};

std::expected<Json, JsonFault> parse_with(std::string_view text, DomBuilder& builder,
                                          const std::function<void(std::size_t)>* passed = nullptr,
                                          std::size_t step = 0) {
    // The parser takes a NUL byte for the end of the input and would accept
    // "9\0anything"; JSON allows no raw NUL anywhere.
    if (text.find('\0') != std::string_view::npos) return std::unexpected(JsonFault{QStringLiteral("is not valid JSON")});
    bool parsed = false;
    if (passed != nullptr && *passed && step > 0 && text.size() > step) {
        const char* begin = text.data();
        const char* end = begin + text.size();
        PassingReader::Watch watch{begin, end, begin + step, step, passed};
        parsed = Json::sax_parse(PassingReader(begin, &watch), PassingReader(end, &watch), &builder);
    } else {
        parsed = Json::sax_parse(text.begin(), text.end(), &builder);
    }
    if (!parsed) {
        if (builder.too_deep)
            return std::unexpected(
                JsonFault{QStringLiteral("nests deeper than %1 levels").arg(MAX_JSON_DEPTH)});
        return std::unexpected(JsonFault{QStringLiteral("is not valid JSON")});
    }
    return std::move(builder.root);
}

}  // namespace

std::expected<Json, JsonFault> parse_json_checked(std::string_view text) {
    DomBuilder builder;
    return parse_with(text, builder);
}

std::expected<Json, JsonFault> parse_json_elements(std::string_view text, const std::function<void(Json&&)>& element,
                                                   const std::function<void(std::size_t)>& passed,
                                                   std::size_t passed_step) {
    DomBuilder builder(element ? &element : nullptr);
    return parse_with(text, builder, &passed, passed_step);
}

std::optional<Json> parse_json(std::string_view text) {
    auto parsed = parse_json_checked(text);
    if (!parsed) return std::nullopt;
    return std::move(*parsed);
}

std::optional<Json> parse_json(const QByteArray& bytes) {
    return parse_json(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

}  // namespace core
