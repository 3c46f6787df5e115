#include "core/server_value.h"

#include <cmath>

namespace core {

ServerValue ServerValue::read(const Json& sent) {
    ServerValue out;
    if (!sent.is_structured() && !sent.is_binary()) out.value_ = sent;
    return out;
}

ServerValue ServerValue::from_text(const QString& text) {
    ServerValue out;
    out.value_ = text.toStdString();
    return out;
}

QString ServerValue::text() const {
    switch (value_.type()) {
    case Json::value_t::string: return QString::fromStdString(value_.get_ref<const std::string&>());
    case Json::value_t::number_float: return QString::fromStdString(value_.dump());
    default: return core::to_qstring(value_);
    }
}

QString ServerValue::spelled_text() const {
    switch (value_.type()) {
    case Json::value_t::boolean: return value_.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    case Json::value_t::null: return QStringLiteral("None");
    default: return text();
    }
}

std::optional<QString> ServerValue::key_text() const {
    switch (value_.type()) {
    case Json::value_t::string: {
        QString text = QString::fromStdString(value_.get_ref<const std::string&>());
        if (text.isEmpty()) return std::nullopt;
        return text;
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        if (value_.get<long long>() == 0) return std::nullopt;
        return core::to_qstring(value_);
    case Json::value_t::number_float: {
        const double value = value_.get<double>();
        if (value == 0.0 || !std::isfinite(value)) return std::nullopt;
        if (value == std::trunc(value) && std::abs(value) < 1e15) return QString::number(static_cast<long long>(value));
        return core::to_qstring(value_);
    }
    default: return std::nullopt;
    }
}

}  // namespace core
