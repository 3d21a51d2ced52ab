/*
 * Casts the integers that QML passes to the enum without a range check and forwards them to
 * ContainerUtils, where values outside the enum come back as an empty string, Unknown or false.
 */
#include "containerprops.h"

#include "containerutils.h"

using namespace corvane;

QString ContainerProps::containerTypeToString(int container) const
{
    return ContainerUtils::containerTypeToString(static_cast<DockerContainer>(container));
}

int ContainerProps::defaultProtocol(int container) const
{
    return ContainerUtils::defaultProtocol(static_cast<DockerContainer>(container));
}

int ContainerProps::containerFromString(const QString &name) const
{
    return ContainerUtils::containerFromString(name);
}

bool ContainerProps::isUnsupportedContainer(int container) const
{
    return ContainerUtils::isUnsupportedContainer(static_cast<DockerContainer>(container));
}
