#include "preferences/ua_proxy_rows.h"

#include "config/keys.h"
#include "config/sources.h"
#include "preferences/network_rules.h"
#include "preferences/preferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>

namespace preferences {

QStringList saved_proxy_names(const config::Sources& sources) {
    QStringList names;
    for (const auto& [name, proxy] : sources.saved_proxies) names << name;
    return sorted_by_code_points(names);
}

std::pair<QWidget*, std::function<config::NetworkChoices()>> Preferences::_build_ua_proxy_widgets(
    const config::NetworkChoices& stored) {

    auto* block = new QWidget();
    auto* form = new QFormLayout(block);
    form->setContentsMargins(0, 0, 0, 0);

    auto* ua_check = new QCheckBox(tr("Custom User-Agent"));
    ua_check->setObjectName(QStringLiteral("ua_checkbox"));
    ua_check->setChecked(stored.user_agent.enabled);
    auto* ua_input = new QLineEdit(stored.user_agent.value);
    ua_input->setObjectName(QStringLiteral("ua_input"));
    ua_input->setPlaceholderText(settings()._get_default_playlist_user_agent());
    ua_input->setEnabled(ua_check->isChecked());
    connect(ua_check, &QCheckBox::toggled, ua_input, &QWidget::setEnabled);

    auto* proxy_check = new QCheckBox(tr("Use proxy"));
    proxy_check->setObjectName(QStringLiteral("proxy_checkbox"));
    proxy_check->setChecked(stored.proxy.enabled);
    auto* proxy_combo = new QComboBox();
    proxy_combo->setObjectName(QStringLiteral("proxy_combo"));
    proxy_combo->addItem(tr("Select saved proxy..."), QString());
    for (const QString& name : saved_proxy_names(*settings().sources()))
        proxy_combo->addItem(name, name);
    const QString& chosen = stored.proxy.name;
    if (!chosen.isEmpty()) {
        const int found = proxy_combo->findData(chosen);
        if (found >= 0) proxy_combo->setCurrentIndex(found);
    }
    proxy_combo->setEnabled(proxy_check->isChecked());
    connect(proxy_check, &QCheckBox::toggled, proxy_combo, &QWidget::setEnabled);

    form->addRow(ua_check, ua_input);
    form->addRow(proxy_check, proxy_combo);

    // The widgets as they stand, enabled or not: text typed and a proxy
    // chosen survive unticking their box.
    auto getter = [ua_check = QPointer<QCheckBox>(ua_check), ua_input = QPointer<QLineEdit>(ua_input),
                   proxy_check = QPointer<QCheckBox>(proxy_check),
                   proxy_combo = QPointer<QComboBox>(proxy_combo)]() -> config::NetworkChoices {
        config::NetworkChoices out;
        out.user_agent = {ua_check && ua_check->isChecked(), ua_input ? ua_input->text().trimmed() : QString()};
        out.proxy = {proxy_check && proxy_check->isChecked(),
                     proxy_combo ? proxy_combo->currentData().toString() : QString()};
        return out;
    };
    return {block, getter};
}

}  // namespace preferences
