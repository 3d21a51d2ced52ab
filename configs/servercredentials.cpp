/*
 * Registers ServerCredentials with Qt's type system under both spellings of its name.
 */
#include "servercredentials.h"

namespace corvane {

void registerServerCredentialsMetaType()
{
    qRegisterMetaType<ServerCredentials>();
    qRegisterMetaType<ServerCredentials>("ServerCredentials");
}

} // namespace corvane
