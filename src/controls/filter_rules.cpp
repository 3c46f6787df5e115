#include "controls/filter_rules.h"

#include "controls/track_rules.h"

#include <QMetaType>
#include <QVariantMap>

namespace controls {

bool deinterlace_value_on(const QVariant& value) {
    const QString text = value_text(value).toLower();
    return text == u"yes" || text == u"on" || text == u"true" || text == u"1";
}

QString filter_entry_text(const QVariant& entry) {
    if (entry.typeId() != QMetaType::QVariantMap) return value_text(entry);
    const QVariantMap m = entry.toMap();
    QString out;
    const QString label = m.value(QStringLiteral("label")).toString();
    if (!label.isEmpty()) out += u'@' + label + u':';
    out += m.value(QStringLiteral("name")).toString();
    const QVariantMap params = m.value(QStringLiteral("params")).toMap();
    QStringList pairs;
    for (auto it = params.cbegin(); it != params.cend(); ++it) pairs << it.key() + u'=' + value_text(it.value());
    if (!pairs.isEmpty()) out += u'=' + pairs.join(u':');
    return out;
}

QStringList filter_entries(const QVariant& chain) {
    QStringList out;
    if (!chain.isValid() || chain.isNull()) return out;
    if (chain.typeId() == QMetaType::QVariantList) {
        for (const QVariant& entry : chain.toList()) out << filter_entry_text(entry);
        return out;
    }
    if (chain.typeId() == QMetaType::QString) {
        for (const QString& piece : chain.toString().split(u',')) {
            const QString trimmed = piece.trimmed();
            if (!trimmed.isEmpty()) out << trimmed;
        }
        return out;
    }
    out << value_text(chain);
    return out;
}

bool filter_chain_contains(const QVariant& chain, const QString& label) {
    for (const QString& entry : filter_entries(chain)) {
        if (entry.contains(label)) return true;
    }
    return false;
}

}  // namespace controls
