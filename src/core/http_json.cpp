#include "core/http_json.h"

namespace core {

HttpHeaders headers_from_json(const Json& map) {
    HttpHeaders out;
    if (!map.is_object()) return out;
    for (const auto& [k, v] : map.items())
        if (v.is_string()) out.append({QByteArray::fromStdString(k), QByteArray::fromStdString(v.get<std::string>())});
    return out;
}

std::optional<ProxyMap> proxies_from_json(const Json& map) {
    if (!map.is_object() || map.empty()) return std::nullopt;
    ProxyMap out;
    for (const auto& [k, v] : map.items())
        if (v.is_string()) out.insert(qs(k), qs(v.get<std::string>()));
    return out;
}

}  // namespace core
