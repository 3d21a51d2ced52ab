/*
 * Publishes the privileged interface on a remote object host and turns each incoming slot call
 * into a call on the FakePrivilegedService, which records it and may supply a scripted result.
 * Most slots are one line through reply(); process creation and the owned xray slots fall back on
 * state kept in the service. A call whose slot has a raw text reply takes another path: the source
 * map redirects it to rawTextReply() and announces QString as its type. The slots run on the
 * service's thread, so a scripted delay or hold blocks it.
 */
#include "fakeipcinterface.h"

#include "fakeprivilegedservice.h"

#include <QRemoteObjectHost>

namespace {

// The generated source map with two scripted quirks: a signature that no
// client built from the interface file accepts, and slots answered by
// FakeIpcInterface::rawTextReply() so that a text travels where the
// definition promises another type.
template <typename ObjectType> class FakeIpcInterfaceApi : public IpcInterfaceSourceAPI<ObjectType>
{
public:
    FakeIpcInterfaceApi(ObjectType *object)
        : IpcInterfaceSourceAPI<ObjectType>(object), m_object(object)
    {
        // Copied per map, because the static is overwritten by the next publishOn() while this map
        // must keep its own answer.
        m_invalidSignature = s_nextInvalidSignature;
    }

    QByteArray objectSignature() const override
    {
        return m_invalidSignature ? QByteArray(40, '0')
                                  : IpcInterfaceSourceAPI<ObjectType>::objectSignature();
    }

    // Asked when a call arrives, so a raw reply set after publishing still takes effect. The
    // result is an index into the meta-object of ObjectType, which makes the host invoke
    // rawTextReply() in place of the called slot.
    int sourceMethodIndex(int index) const override
    {
        const QString slot = slotName(index);
        if (!slot.isEmpty() && m_object->service()->rawTextReply(slot)) {
            // rawTextReply() takes no arguments, so the slot it stands in for has to be left with
            // the object first.
            m_object->setRawSlot(slot);
            return ObjectType::staticMetaObject.indexOfMethod("rawTextReply()");
        }
        return IpcInterfaceSourceAPI<ObjectType>::sourceMethodIndex(index);
    }

    // Must test the same condition as sourceMethodIndex(): the announced type has to match what
    // the invoked method returns, and rawTextReply() returns a QString.
    const QByteArray typeName(int index) const override
    {
        const QString slot = slotName(index);
        if (!slot.isEmpty() && m_object->service()->rawTextReply(slot))
            return QByteArrayLiteral("QString");
        return IpcInterfaceSourceAPI<ObjectType>::typeName(index);
    }

    // Carries the flag into the constructor, since enableRemoting() builds the map itself and
    // passes it nothing but the object.
    static inline bool s_nextInvalidSignature = false;

private:
    // Cuts the parameter list off a signature: "createTun(QString,QString)" has its parenthesis at
    // 9 and gives "createTun". Without a parenthesis, or with nothing before it, the result is
    // empty and callers use the generated behaviour.
    QString slotName(int index) const
    {
        const QByteArray signature = this->methodSignature(index);
        const int paren = signature.indexOf('(');
        return paren > 0 ? QString::fromLatin1(signature.left(paren)) : QString();
    }

    ObjectType *m_object;
    bool m_invalidSignature = false;
};

} // namespace

FakeIpcInterface::FakeIpcInterface(FakePrivilegedService *service, QObject *parent)
    : IpcInterfaceSource(parent), m_service(service)
{
}

// The flag is written on each publish, true or false, so an invalid signature does not carry over
// to the next source.
bool FakeIpcInterface::publishOn(QRemoteObjectHostBase *host, bool invalidSignature)
{
    FakeIpcInterfaceApi<FakeIpcInterface>::s_nextInvalidSignature = invalidSignature;
    return host->enableRemoting<FakeIpcInterfaceApi>(this);
}

QString FakeIpcInterface::rawTextReply()
{
    const QString slot = m_rawSlot;
    // Records the call and sits out its delay or hold. The arguments the client sent are not
    // available here, so the record has none, and the scripted value is dropped.
    m_service->handleCall(0, slot, {});
    // Looked up after the wait, so a text changed during a hold is the one sent; if the script was
    // reset meanwhile, the answer is an empty string.
    return m_service->rawTextReply(slot).value_or(QString());
}

bool FakeIpcInterface::reply(const QString &slot, const QVariantList &args)
{
    // Process number 0 marks a call on the interface itself; handleCall() looks up scripted
    // replies for that number alone.
    return m_service->answer<bool>(0, slot, args, true);
}

int FakeIpcInterface::createPrivilegedProcess()
{
    const QVariant scripted =
            m_service->handleCall(0, QStringLiteral("createPrivilegedProcess"), {});
    if (scripted.isValid()) {
        // A scripted number still gets its node, so tests can steer the address.
        const int number = scripted.toInt();
        // createProcess() takes this number and counts on from it: a scripted 7 creates node 7,
        // and the next unscripted call gets 8.
        m_service->setNextProcessNumber(number);
        return m_service->createProcess();
    }
    return m_service->createProcess();
}

int FakeIpcInterface::routeAddList(QString gw, QStringList ips)
{
    // Passes the number of addresses along, so for three entries in ips the last argument is 3.
    return m_service->answer<int>(0, QStringLiteral("routeAddList"), { gw, ips }, int(ips.size()));
}

bool FakeIpcInterface::clearSavedRoutes()
{
    return reply(QStringLiteral("clearSavedRoutes"));
}

bool FakeIpcInterface::routeDeleteList(QString gw, QStringList ip)
{
    return reply(QStringLiteral("routeDeleteList"), { gw, ip });
}

bool FakeIpcInterface::flushDns()
{
    return reply(QStringLiteral("flushDns"));
}

void FakeIpcInterface::resetIpStack()
{
    // A slot without a result still goes through handleCall(), so it is recorded and can be
    // delayed or held.
    m_service->handleCall(0, QStringLiteral("resetIpStack"), {});
}

bool FakeIpcInterface::checkAndInstallDriver()
{
    return reply(QStringLiteral("checkAndInstallDriver"));
}

QStringList FakeIpcInterface::getTapList()
{
    return m_service->answer<QStringList>(0, QStringLiteral("getTapList"), {}, {});
}

void FakeIpcInterface::cleanUp()
{
    m_service->handleCall(0, QStringLiteral("cleanUp"), {});
}

void FakeIpcInterface::setLogsEnabled(bool enabled)
{
    m_service->handleCall(0, QStringLiteral("setLogsEnabled"), { enabled });
}

void FakeIpcInterface::clearLogs()
{
    m_service->handleCall(0, QStringLiteral("clearLogs"), {});
}

bool FakeIpcInterface::createTun(QString dev, QString subnet)
{
    return reply(QStringLiteral("createTun"), { dev, subnet });
}

bool FakeIpcInterface::deleteTun(QString dev)
{
    return reply(QStringLiteral("deleteTun"), { dev });
}

bool FakeIpcInterface::StartRoutingIpv6()
{
    return reply(QStringLiteral("StartRoutingIpv6"));
}

bool FakeIpcInterface::StopRoutingIpv6()
{
    return reply(QStringLiteral("StopRoutingIpv6"));
}

bool FakeIpcInterface::disableKillSwitch()
{
    return reply(QStringLiteral("disableKillSwitch"));
}

bool FakeIpcInterface::disableAllTraffic()
{
    return reply(QStringLiteral("disableAllTraffic"));
}

bool FakeIpcInterface::refreshKillSwitch(bool enabled)
{
    return reply(QStringLiteral("refreshKillSwitch"), { enabled });
}

bool FakeIpcInterface::addKillSwitchAllowedRange(QStringList ranges)
{
    return reply(QStringLiteral("addKillSwitchAllowedRange"), { ranges });
}

bool FakeIpcInterface::resetKillSwitchAllowedRange(QStringList ranges)
{
    return reply(QStringLiteral("resetKillSwitchAllowedRange"), { ranges });
}

bool FakeIpcInterface::enablePeerTraffic(QJsonObject configStr)
{
    return reply(QStringLiteral("enablePeerTraffic"), { configStr });
}

bool FakeIpcInterface::enableKillSwitch(QJsonObject excludeAddr, int vpnAdapterIndex)
{
    return reply(QStringLiteral("enableKillSwitch"), { excludeAddr, vpnAdapterIndex });
}

bool FakeIpcInterface::updateResolvers(QString ifname, QList<QHostAddress> resolvers)
{
    // A list of QHostAddress has no implicit conversion to QVariant, unlike the string lists
    // above, hence fromValue().
    return reply(QStringLiteral("updateResolvers"), { ifname, QVariant::fromValue(resolvers) });
}

bool FakeIpcInterface::restoreResolvers()
{
    return reply(QStringLiteral("restoreResolvers"));
}

bool FakeIpcInterface::xrayStart(QString config)
{
    return reply(QStringLiteral("xrayStart"), { config });
}

bool FakeIpcInterface::xrayStop()
{
    return reply(QStringLiteral("xrayStop"));
}

qint64 FakeIpcInterface::xrayStartOwned(QString config)
{
    // A scripted token is returned as it stands, without startXray(), so the service's current
    // token stays what it was.
    const QVariant scripted =
            m_service->handleCall(0, QStringLiteral("xrayStartOwned"), { config });
    return scripted.isValid() ? scripted.toLongLong() : m_service->startXray();
}

bool FakeIpcInterface::xrayStopOwned(qlonglong token)
{
    // Likewise a scripted result leaves the current token in place; otherwise stopXray() compares
    // the tokens and clears a match.
    const QVariant scripted = m_service->handleCall(0, QStringLiteral("xrayStopOwned"), { token });
    return scripted.isValid() ? scripted.toBool() : m_service->stopXray(token);
}

qint64 FakeIpcInterface::xrayCurrentToken()
{
    // The current token is read before answer() runs, so a change made while the call is delayed
    // or held does not show in this argument.
    return m_service->answer<qint64>(0, QStringLiteral("xrayCurrentToken"), {},
                                     m_service->currentXrayToken());
}

bool FakeIpcInterface::isTcpPortAvailable(int port)
{
    return reply(QStringLiteral("isTcpPortAvailable"), { port });
}

bool FakeIpcInterface::startNetworkCheck(QString serverIpv4Gateway, QString deviceIpv4Address)
{
    return reply(QStringLiteral("startNetworkCheck"), { serverIpv4Gateway, deviceIpv4Address });
}

bool FakeIpcInterface::stopNetworkCheck()
{
    return reply(QStringLiteral("stopNetworkCheck"));
}
