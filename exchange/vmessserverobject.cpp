/*
 * Builds the JSON of a server and its users member by member, leaving out what equals the struct's
 * default, so a user with alterId 0 and security "auto" shows neither key.
 */
#include "exchange/vmessserverobject.h"

#include "exchange/defaultsuppressingwriter.h"

namespace corvane::serialization {

QJsonObject VMessServerObject::UserObject::toJson() const
{
    DefaultSuppressingWriter<UserObject> w(*this);
    w.put("id", &UserObject::id);
    w.put("alterId", &UserObject::alterId);
    w.put("security", &UserObject::security);
    w.put("level", &UserObject::level);
    return w.result();
}

QJsonObject VMessServerObject::toJson() const
{
    DefaultSuppressingWriter<VMessServerObject> w(*this);
    w.put("address", &VMessServerObject::address);
    w.put("port", &VMessServerObject::port);
    w.put("users", &VMessServerObject::users);
    return w.result();
}

} // namespace corvane::serialization
