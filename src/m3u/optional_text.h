// A text that may be absent, in the room of one QString: a null QString means
// absent, and a present text is never null (the empty text stays present).
// Reads like std::optional<QString>, which costs 8 bytes more per value and
// is what a playlist record held before; a record holds four of them and a
// playlist hundreds of thousands of records.
#pragma once

#include <QString>

#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

namespace m3u {

class OptionalText {
public:
    OptionalText() = default;
    OptionalText(std::nullopt_t) {}
    OptionalText(const QString& text) : text_(present(text)) {}
    OptionalText(QString&& text) : text_(present(std::move(text))) {}
    OptionalText(const std::optional<QString>& text) {
        if (text) text_ = present(*text);
    }
    OptionalText(std::optional<QString>&& text) {
        if (text) text_ = present(std::move(*text));
    }
    // Whatever makes a QString (a literal, a QLatin1String, …) makes a present text.
    template <class U>
        requires(!std::same_as<std::remove_cvref_t<U>, OptionalText> &&
                 !std::same_as<std::remove_cvref_t<U>, QString> &&
                 !std::same_as<std::remove_cvref_t<U>, std::nullopt_t> &&
                 !std::same_as<std::remove_cvref_t<U>, std::optional<QString>> && std::constructible_from<QString, U &&>)
    OptionalText(U&& text) : text_(present(QString(std::forward<U>(text)))) {}

    OptionalText& operator=(std::nullopt_t) {
        text_ = QString();
        return *this;
    }

    bool has_value() const { return !text_.isNull(); }
    explicit operator bool() const { return has_value(); }
    // Like std::optional, reading an absent text is the caller's fault; here it
    // reads as the null text rather than undefined behaviour.
    const QString& operator*() const { return text_; }
    const QString* operator->() const { return &text_; }
    const QString& value() const { return text_; }
    template <class U>
    QString value_or(U&& fallback) const {
        return has_value() ? text_ : QString(std::forward<U>(fallback));
    }
    void reset() { text_ = QString(); }
    operator std::optional<QString>() const { return has_value() ? std::optional<QString>(text_) : std::nullopt; }

    friend bool operator==(const OptionalText& a, const OptionalText& b) {
        return a.has_value() == b.has_value() && a.text_ == b.text_;
    }
    friend bool operator==(const OptionalText& a, std::nullopt_t) { return !a.has_value(); }
    friend bool operator==(const OptionalText& a, const QString& b) { return a.has_value() && a.text_ == b; }
    friend bool operator==(const OptionalText& a, const std::optional<QString>& b) {
        return b ? a == *b : !a.has_value();
    }

private:
    // An empty text made by Qt may be null (QString() is); present, it must not be.
    static QString present(QString text) {
        static constexpr QChar nothing;
        if (text.isNull()) return QString(&nothing, 0);
        return text;
    }

    QString text_;
};

}  // namespace m3u

Q_DECLARE_TYPEINFO(m3u::OptionalText, Q_RELOCATABLE_TYPE);
