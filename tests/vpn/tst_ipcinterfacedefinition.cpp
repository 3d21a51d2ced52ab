// The two interface definitions against the service's tables: a replica only
// accepts a source whose definition signature matches, so any drift in a
// name, a type, an argument name or the order cuts the client off the service.
#include "fakeipcinterface.h"
#include "fakeprivilegedprocess.h"
#include "vpn/ipcclient.h"

#include <QJsonObject>
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

// A type under its registered name (qint64 is qlonglong).
QString canonicalType(const QString &type)
{
    // A name the meta type system does not know gives an invalid QMetaType, and then the text
    // comes back unchanged, so an unregistered type still appears in a comparison under its own
    // spelling.
    const QMetaType meta = QMetaType::fromName(type.toLatin1());
    return meta.isValid() ? QString::fromLatin1(meta.name()) : type;
}

// "returnType name(type argument, ...)", the way the tables write a member.
QString describe(const QMetaMethod &method)
{
    // The replica wraps replies in QRemoteObjectPendingReply and the source returns the plain
    // type, so the wrapper is stripped to let both be held against one table.
    QString returnType = QString::fromLatin1(method.typeName());
    // The anchors and the greedy group take off just the outer wrapper, so a reply that is itself
    // a template keeps its own angle brackets. The expression is static to be compiled once.
    static const QRegularExpression pending(QStringLiteral("^QRemoteObjectPendingReply<(.*)>$"));
    const QRegularExpressionMatch match = pending.match(returnType);
    if (match.hasMatch())
        returnType = match.captured(1);
    // This must come after the unwrapping: QRemoteObjectPendingReply<qint64> first becomes qint64
    // and then qlonglong. A void return has no wrapper and stays void.
    returnType = canonicalType(returnType);
    QStringList parameters;
    // Argument types are used as Qt reports them, without canonicalType. That is why the table
    // writes the argument of xrayStopOwned as qlonglong, while it may write a reply as qint64.
    const QList<QByteArray> types = method.parameterTypes();
    const QList<QByteArray> names = method.parameterNames();
    for (int i = 0; i < types.size(); ++i)
        parameters << QStringLiteral("%1 %2").arg(QString::fromLatin1(types.at(i)),
                                                  QString::fromLatin1(names.at(i)));
    // A method without arguments ends in empty brackets, as in "bool flushDns()". Two arguments
    // are joined by a comma and a blank, as in "bool createTun(QString dev, QString subnet)"; the
    // tables must keep exactly this spacing.
    return QStringLiteral("%1 %2(%3)")
            .arg(returnType, QString::fromLatin1(method.name()),
                 parameters.join(QStringLiteral(", ")));
}

// Describes the public members of one kind in the order the meta-object holds them. The order is
// kept on purpose, since the tables are compared position by position.
QStringList membersOf(const QMetaObject &meta, QMetaMethod::MethodType type)
{
    QStringList result;
    // methodCount() includes inherited methods, so the loop starts at methodOffset() to leave out
    // what QObject and other bases declare.
    for (int i = meta.methodOffset(); i < meta.methodCount(); ++i) {
        const QMetaMethod method = meta.method(i);
        if (method.methodType() == type && method.access() == QMetaMethod::Public)
            result << describe(method);
    }
    return result;
}

// Gives the value of a Q_CLASSINFO entry, or an empty array when the class has no such entry. A
// caller that compares two results must therefore rule out that both are empty.
QByteArray classInfo(const QMetaObject &meta, const char *name)
{
    const int index = meta.indexOfClassInfo(name);
    return index < 0 ? QByteArray() : QByteArray(meta.classInfo(index).value());
}

// The order of entries counts here and in the three tables below: swapping two lines fails the
// comparison just as a changed name would.
const QStringList serviceSignals = {
    QStringLiteral("void connectionLose()"),
    QStringLiteral("void wakeup()"),
    QStringLiteral("void networkChanged()"),
};

// Reply "none" of the table is void.
const QStringList serviceSlots = {
    QStringLiteral("int createPrivilegedProcess()"),
    QStringLiteral("int routeAddList(QString gw, QStringList ips)"),
    QStringLiteral("bool clearSavedRoutes()"),
    QStringLiteral("bool routeDeleteList(QString gw, QStringList ip)"),
    QStringLiteral("bool flushDns()"),
    QStringLiteral("void resetIpStack()"),
    QStringLiteral("bool checkAndInstallDriver()"),
    QStringLiteral("QStringList getTapList()"),
    QStringLiteral("void cleanUp()"),
    QStringLiteral("void setLogsEnabled(bool enabled)"),
    QStringLiteral("void clearLogs()"),
    QStringLiteral("bool createTun(QString dev, QString subnet)"),
    QStringLiteral("bool deleteTun(QString dev)"),
    QStringLiteral("bool StartRoutingIpv6()"),
    QStringLiteral("bool StopRoutingIpv6()"),
    QStringLiteral("bool disableKillSwitch()"),
    QStringLiteral("bool disableAllTraffic()"),
    QStringLiteral("bool refreshKillSwitch(bool enabled)"),
    QStringLiteral("bool addKillSwitchAllowedRange(QStringList ranges)"),
    QStringLiteral("bool resetKillSwitchAllowedRange(QStringList ranges)"),
    QStringLiteral("bool enablePeerTraffic(QJsonObject configStr)"),
    QStringLiteral("bool enableKillSwitch(QJsonObject excludeAddr, int vpnAdapterIndex)"),
    QStringLiteral("bool updateResolvers(QString ifname, QList<QHostAddress> resolvers)"),
    QStringLiteral("bool restoreResolvers()"),
    QStringLiteral("bool xrayStart(QString config)"),
    QStringLiteral("bool xrayStop()"),
    QStringLiteral("qint64 xrayStartOwned(QString config)"),
    QStringLiteral("bool xrayStopOwned(qlonglong token)"),
    QStringLiteral("qint64 xrayCurrentToken()"),
    QStringLiteral("bool isTcpPortAvailable(int port)"),
    QStringLiteral("bool startNetworkCheck(QString serverIpv4Gateway, QString deviceIpv4Address)"),
    QStringLiteral("bool stopNetworkCheck()"),
};

// Enum arguments are written with their QProcess scope, because the text must equal the type name
// in the meta-object letter for letter.
const QStringList processSignals = {
    QStringLiteral("void errorOccurred(QProcess::ProcessError error)"),
    QStringLiteral("void finished(int exitCode, QProcess::ExitStatus exitStatus)"),
    QStringLiteral("void readyRead()"),
    QStringLiteral("void readyReadStandardError()"),
    QStringLiteral("void readyReadStandardOutput()"),
    QStringLiteral("void started()"),
    QStringLiteral("void stateChanged(QProcess::ProcessState newState)"),
};

// Overloads are separate entries, so waitForFinished and waitForStarted each stand here twice,
// without and with msecs.
const QStringList processSlots = {
    QStringLiteral("void start()"),
    QStringLiteral("void terminate()"),
    QStringLiteral("void kill()"),
    QStringLiteral("void close()"),
    QStringLiteral("void setArguments(QStringList arguments)"),
    QStringLiteral("void setInputChannelMode(QProcess::InputChannelMode mode)"),
    QStringLiteral("void setNativeArguments(QString arguments)"),
    QStringLiteral("void setProcessChannelMode(QProcess::ProcessChannelMode mode)"),
    QStringLiteral("void setProgram(int programId)"),
    QStringLiteral("void setWorkingDirectory(QString dir)"),
    QStringLiteral("QByteArray readAll()"),
    QStringLiteral("QByteArray readAllStandardError()"),
    QStringLiteral("QByteArray readAllStandardOutput()"),
    QStringLiteral("bool waitForFinished()"),
    QStringLiteral("bool waitForFinished(int msecs)"),
    QStringLiteral("bool waitForStarted()"),
    QStringLiteral("bool waitForStarted(int msecs)"),
};

} // namespace

// Works on static meta-objects alone, so no node, socket or running service is involved. Qt Test
// runs each private slot and feeds members and classInfo from the slot with the same name plus
// _data, so those pairs must keep their names in step.
class tst_IpcInterfaceDefinition : public QObject
{
    Q_OBJECT
private slots:
    void members_data();
    void members();
    void classInfo_data();
    void classInfo();
    void replicaRegistersCarriedTypes();
};

void tst_IpcInterfaceDefinition::members_data()
{
    // The column holds plain pointers. They stay valid between the data slot and the test because
    // each staticMetaObject lives as long as the program.
    QTest::addColumn<const QMetaObject *>("meta");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QStringList>("expectedSlots");

    // Replica and source share the same two tables, so a row that passes on one side and fails on
    // the other shows which definition moved.
    QTest::newRow("service replica")
            << &IpcInterfaceReplica::staticMetaObject << serviceSignals << serviceSlots;
    QTest::newRow("service source (fake)")
            << &IpcInterfaceSource::staticMetaObject << serviceSignals << serviceSlots;
    QTest::newRow("process replica")
            << &IpcProcessInterfaceReplica::staticMetaObject << processSignals << processSlots;
    QTest::newRow("process source (fake)")
            << &IpcProcessInterfaceSource::staticMetaObject << processSignals << processSlots;
}

void tst_IpcInterfaceDefinition::members()
{
    QFETCH(const QMetaObject *, meta);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QStringList, expectedSlots);

    // QStringList equality covers length, order and text, so a missing, an extra or a moved signal
    // fails here.
    QCOMPARE(membersOf(*meta, QMetaMethod::Signal), expectedSignals);
    // Reply types under their registered names, as moc writes them in the source.
    for (QString &slot : expectedSlots) {
        // The first blank ends the reply type, so a reply type in the tables must not contain one.
        // For "qint64 xrayCurrentToken()" the left part is qint64, and mid keeps the blank, which
        // gives "qlonglong xrayCurrentToken()".
        const qsizetype space = slot.indexOf(QLatin1Char(' '));
        slot = canonicalType(slot.left(space)) + slot.mid(space);
    }
    QCOMPARE(membersOf(*meta, QMetaMethod::Slot), expectedSlots);
    // No properties: the service's definition has none.
    QCOMPARE(meta->propertyCount() - meta->propertyOffset(), 0);
}

void tst_IpcInterfaceDefinition::classInfo_data()
{
    QTest::addColumn<const QMetaObject *>("replica");
    QTest::addColumn<const QMetaObject *>("source");
    QTest::addColumn<QByteArray>("typeName");

    QTest::newRow("service") << &IpcInterfaceReplica::staticMetaObject
                             << &IpcInterfaceSource::staticMetaObject << QByteArray("IpcInterface");
    QTest::newRow("process") << &IpcProcessInterfaceReplica::staticMetaObject
                             << &IpcProcessInterfaceSource::staticMetaObject
                             << QByteArray("IpcProcessInterface");
}

void tst_IpcInterfaceDefinition::classInfo()
{
    QFETCH(const QMetaObject *, replica);
    QFETCH(const QMetaObject *, source);
    QFETCH(QByteArray, typeName);

    // The leading :: is needed, since inside this class the plain name means the test method and
    // not the helper above.
    QCOMPARE(::classInfo(*replica, QCLASSINFO_REMOTEOBJECT_TYPE), typeName);
    QCOMPARE(::classInfo(*source, QCLASSINFO_REMOTEOBJECT_TYPE), typeName);
    const QByteArray signature = ::classInfo(*replica, QCLASSINFO_REMOTEOBJECT_SIGNATURE);
    // The form is checked before the two sides are compared. Without this, a signature absent from
    // both would read as two empty arrays and count as a match.
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$"))
                    .match(QString::fromLatin1(signature))
                    .hasMatch());
    QCOMPARE(::classInfo(*source, QCLASSINFO_REMOTEOBJECT_SIGNATURE), signature);
}

void tst_IpcInterfaceDefinition::replicaRegistersCarriedTypes()
{
    // No replica is created here, so the registration has to be asked for directly before the
    // lookups below.
    IpcInterfaceReplica::registerMetatypes();
    IpcProcessInterfaceReplica::registerMetatypes();
    // This is the argument type of updateResolvers.
    QVERIFY(QMetaType::fromName("QList<QHostAddress>").isValid());
    // The result goes into a variable because the comma between the template arguments would split
    // the argument of the QVERIFY macro.
    const bool tokenReply =
            QMetaType::hasRegisteredConverterFunction<QRemoteObjectPendingReply<qint64>,
                                                      QRemoteObjectPendingCall>();
    QVERIFY(tokenReply);
    const bool outputReply =
            QMetaType::hasRegisteredConverterFunction<QRemoteObjectPendingReply<QByteArray>,
                                                      QRemoteObjectPendingCall>();
    QVERIFY(outputReply);
    // These are the five enums used as arguments in the process tables. The name is passed as the
    // failure text, as the loop stops at the first one that is not valid.
    for (const char *name :
         { "QProcess::ExitStatus", "QProcess::ProcessChannelMode", "QProcess::ProcessState",
           "QProcess::ProcessError", "QProcess::InputChannelMode" })
        QVERIFY2(QMetaType::fromName(name).isValid(), name);
}

QTEST_GUILESS_MAIN(tst_IpcInterfaceDefinition)
#include "tst_ipcinterfacedefinition.moc"
