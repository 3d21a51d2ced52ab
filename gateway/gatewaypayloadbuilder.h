#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1String>

class SecureAppSettingsRepository;

// The body of one gateway request: the fields every request carries (client,
// version, platform and, with a settings repository, language and
// installation id) plus the caller's own fields.
class GatewayPayloadBuilder
{
public:
    // Without a repository the language and installation id are left out,
    // with a warning.
    explicit GatewayPayloadBuilder(const SecureAppSettingsRepository *repository);

    // Sets the field unless its value is empty: null, undefined, an empty
    // text, array or object are skipped; booleans and numbers always count.
    // Replaces a field of the same key, common fields included.
    GatewayPayloadBuilder &addField(QLatin1String key, const QJsonValue &value);

    QJsonObject build() const { return m_body; }

private:
    QJsonObject m_body;
};
