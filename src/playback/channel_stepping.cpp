#include "playback/channel_stepping.h"

#include "core/json.h"

namespace playback {

namespace {

RowKind classify_type(const QString& type) {
    static const QStringList navigation = {QStringLiteral("xtream-cat"), QStringLiteral("xtream-root"),
                                           QStringLiteral("xtream-fav-category"), QStringLiteral("category"),
                                           QStringLiteral("pseudo")};
    return navigation.contains(type) ? RowKind::Navigation : RowKind::Other;
}

}  // namespace

RowKind classify_row_value(const QVariant& value, QString* url) {
    if (!value.isValid() || value.isNull()) return RowKind::Other;
    if (value.metaType() == QMetaType::fromType<Json>()) {
        const Json json = value.value<Json>();
        if (json.is_string()) {
            const QString text = core::to_qstring(json);
            if (text.isEmpty()) return RowKind::Other;
            if (url) *url = text;
            return RowKind::Playable;
        }
        if (json.is_object()) return classify_type(core::to_qstring(core::member(json, "type")));
        return RowKind::Other;
    }
    if (value.typeId() == QMetaType::QString) {
        const QString text = value.toString();
        if (text.isEmpty()) return RowKind::Other;
        if (url) *url = text;
        return RowKind::Playable;
    }
    if (value.typeId() == QMetaType::QVariantMap) {
        return classify_type(value.toMap().value(QStringLiteral("type")).toString());
    }
    if (value.typeId() == QMetaType::QVariantHash) {
        return classify_type(value.toHash().value(QStringLiteral("type")).toString());
    }
    return RowKind::Other;
}

StepResult step_to_playable(int current, int count, int direction, const std::function<RowKind(int)>& kind_of) {
    StepResult out;
    if (count <= 0 || direction == 0) return out;
    const int dir = direction > 0 ? 1 : -1;
    int index = current + dir;
    if (dir > 0 && index >= count) index = 0;
    if (dir < 0 && index < 0) index = count - 1;
    if (index < 0 || index >= count) return out;  // previous from far beyond a shortened list
    for (int tried = 0; tried < count; ++tried) {
        const RowKind kind = kind_of(index);
        if (kind == RowKind::Playable) {
            out.index = index;
            return out;
        }
        if (kind == RowKind::Navigation) out.skipped_navigation.push_back(index);
        index += dir;
        if (index >= count) index = 0;
        if (index < 0) index = count - 1;
    }
    return out;
}

}  // namespace playback
