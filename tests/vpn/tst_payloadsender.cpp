// Pre-connection payloads: the template language, entry checks and the ten
// log lines, sent to real socat peers on loopback.
#include "core/protocolconstants.h"
#include "messagecatcher.h"
#include "socatpeer.h"
#include "vpn/payloadsender.h"

#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds one payload entry in the JSON form that PayloadSender reads. An empty `expected` leaves
// out "expected_response", which gives the send-only entry used by the datagram test.
QJsonObject entry(const QString &endpoint, const QString &protocol, const QString &payload,
                  const QString &expected = QString(), const QJsonValue &timeout = QJsonValue())
{
    QJsonObject object{ { "endpoint", endpoint },
                        { "protocol", protocol },
                        { "payload", payload } };
    if (!expected.isEmpty())
        object.insert("expected_response", expected);
    if (!timeout.isUndefined())
        object.insert("timeout_ms", timeout);
    return object;
}

// Gives the endpoint in the "host:port" form that entries carry. Tests use the same string to
// build the log lines they expect, so a wrong port in a message also fails them.
QString local(quint16 port)
{
    return QStringLiteral("127.0.0.1:%1").arg(port);
}

// The lines of the payload sender, without the other messages of the run.
QStringList senderLines(const MessageCatcher &catcher)
{
    QStringList lines;
    for (const MessageCatcher::Message &m : catcher.messages()) {
        if (m.text.startsWith("PayloadSender:"))
            lines << QStringLiteral("%1 %2").arg(m.type == QtInfoMsg ? "I" : "W", m.text);
    }
    return lines;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the rows for the slot
// of the same name. A test that checks log lines creates its MessageCatcher before calling
// PayloadSender, then compares what senderLines() returns.
class TestPayloadSender : public QObject
{
    Q_OBJECT
private slots:
    void literalTemplates_data()
    {
        // Column names and types must match the QFETCH calls in the test slot, since Qt Test looks
        // the values up by name at run time.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << "" << QByteArray();
        QTest::newRow("hex with 0x") << "<b 0x1603>" << QByteArray::fromHex("1603");
        QTest::newRow("hex with 0X") << "<b 0X0102>" << QByteArray::fromHex("0102");
        // An odd number of digits is padded with a zero in front, so abc becomes 0a bc. The
        // capital B shows that tag names ignore case.
        QTest::newRow("odd digits, capital tag") << "<B abc>" << QByteArray::fromHex("0abc");
        // Text outside tags adds no bytes, and a second argument is dropped: "hello" and 02 both
        // vanish and only 01 is left.
        QTest::newRow("only the first argument") << "hello <b 01 02>" << QByteArray::fromHex("01");
        QTest::newRow("blanks inside the tag") << "< b   01 >" << QByteArray::fromHex("01");
        QTest::newRow("no argument") << "<b>" << QByteArray();
        QTest::newRow("empty tag") << "<>< >" << QByteArray();
        // After the 0x prefix, the characters z, z and g are passed over, leaving the digits 4142,
        // which are the bytes "AB".
        QTest::newRow("non-hex skipped") << "<b 0xzz41g42>" << QByteArray("AB");
        QTest::newRow("concatenated") << "<b aa>text<b bb> <b cc>" << QByteArray::fromHex("aabbcc");
        // A tag without its closing bracket is ignored, while the bytes of the tags before it are
        // kept.
        QTest::newRow("unclosed tag") << "<b 01><b 02" << QByteArray::fromHex("01");
        QTest::newRow("r zero, negative, text") << "<r 0><r -3><r x><r>" << QByteArray();
        // 4294967297 is 2^32 + 1. A count cut down to 32 bits would turn into 1 and yield one
        // byte, so the empty result shows that the number is rejected instead of wrapped.
        QTest::newRow("r beyond 32 bits") << "<r 4294967297>" << QByteArray();
    }
    void literalTemplates()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        MessageCatcher catcher;
        // Both sides are compared as hex so that a failure prints readable digits for binary data.
        QCOMPARE(PayloadSender::buildPayload(text).toHex(), bytes.toHex());
        // None of these templates may log anything, not even the malformed ones; only an unknown
        // tag name does, as unknownTags() checks.
        QVERIFY2(senderLines(catcher).isEmpty(), qPrintable(senderLines(catcher).join('\n')));
    }

    void randomBytes()
    {
        // The layout is ff at index 0, three random bytes at 1 to 3, ee at 4 and two more random
        // bytes at the end: 1 + 3 + 1 + 2 = 7. The fixed bytes show that the random ones are put
        // in template order, and "+2" shows that a plus sign is accepted.
        const QByteArray bytes = PayloadSender::buildPayload("<b ff><r 3><b ee><r +2>");
        QCOMPARE(bytes.size(), 7);
        QCOMPARE(bytes.left(1), QByteArray::fromHex("ff"));
        QCOMPARE(bytes.mid(4, 1), QByteArray::fromHex("ee"));
        // Sixteen random bytes twice over are equal only by a 2^-128 chance.
        QVERIFY(PayloadSender::buildPayload("<r 16>") != PayloadSender::buildPayload("<r 16>"));
    }

    void largeRandomCountsAreCapped()
    {
        QCOMPARE(PayloadSender::buildPayload("<r 2147483647>").size(),
                 PayloadSender::maxPayloadBytes);
        // The limit holds for the whole payload and not for each tag: a thousand tags ask for
        // 60,000,000 bytes in total, and the result still stops at maxPayloadBytes.
        QCOMPARE(PayloadSender::buildPayload(QString("<r 60000>").repeated(1000)).size(),
                 PayloadSender::maxPayloadBytes);
        // 65535 random bytes leave room for just one more. The hex tag is cut after its first byte
        // instead of being dropped whole, so the payload ends in 01 and loses 02 and 03.
        const QByteArray tail = PayloadSender::buildPayload("<r 65535><b 010203>");
        QCOMPARE(tail.size(), PayloadSender::maxPayloadBytes);
        QCOMPARE(tail.right(1), QByteArray::fromHex("01"));
    }

    void unknownTags_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("warnings");
        QTest::newRow("x") << "<x 01>"
                           << QStringList{ "W PayloadSender: unknown payload tag \"x\"" };
        // The whole name is matched, not its first letter, so "bb" is not taken for "b".
        QTest::newRow("bb") << "<bb 01>"
                            << QStringList{ "W PayloadSender: unknown payload tag \"bb\"" };
        // The name is lower-cased before it is looked up, so the warning shows "rr" and not the
        // spelling in the template.
        QTest::newRow("lower-cased")
                << "<RR 2>" << QStringList{ "W PayloadSender: unknown payload tag \"rr\"" };
    }
    void unknownTags()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, warnings);
        MessageCatcher catcher;
        // An unknown tag adds no bytes, and its argument is not used as data.
        QVERIFY(PayloadSender::buildPayload(text).isEmpty());
        QCOMPARE(senderLines(catcher), warnings);
    }

    // The CWG special-junk default must be a DNS response that a real DNS
    // library reads without complaint, whatever its two random id bytes.
    void defaultSpecialJunkIsADnsResponse()
    {
        const QByteArray bytes =
                PayloadSender::buildPayload(corvane::protocols::cwg::defaultSpecialJunk1);
        // The size follows from the DNS format: 12 bytes of header, 16 of question (12 for the
        // encoded name, 4 for type and class) and 16 of answer, whose name is a 2-byte pointer
        // back to the question.
        QCOMPARE(bytes.size(), 44);
        QProcess python;
        // The script needs the dnspython package for this interpreter. A message that it cannot
        // parse raises an exception, and so does a cleared QR flag, which would mark a query
        // instead of a response.
        python.start("/usr/bin/python3",
                     { "-c",
                       "import sys, dns.message, dns.flags\n"
                       "m = dns.message.from_wire(bytes.fromhex(sys.stdin.read().strip()))\n"
                       "assert m.flags & dns.flags.QR\n"
                       "print(m.question[0].to_text()); print(m.answer[0].to_text())" });
        QVERIFY(python.waitForStarted());
        python.write(bytes.toHex() + "\n");
        // sys.stdin.read() returns only at end of input, so without this close the script would
        // wait until the time limit below fails the test.
        python.closeWriteChannel();
        QVERIFY(python.waitForFinished(20000));
        // An uncaught Python exception ends the script with a non-zero exit code, and the
        // traceback from stderr becomes the failure message.
        QVERIFY2(python.exitCode() == 0, python.readAllStandardError().constData());
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts),
                 QStringList({ "debian.org. IN A", "debian.org. 4186 IN A 192.0.2.1" }));
    }

    void entriesSkippedBeforeSending_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<QString>("warning");
        const QString invalid = "W PayloadSender: skipping entry 0 - invalid endpoint \"%1\"";
        // Covers a missing port, a missing host, an empty port, a service name in place of a
        // number, and ports outside 1 to 65535. Protocol and payload are valid, so only the
        // endpoint can cause the skip.
        for (const QString endpoint : { "127.0.0.1", ":53", "127.0.0.1:", "127.0.0.1:dns",
                                        "127.0.0.1:0", "127.0.0.1:65536", "127.0.0.1:-1", "" })
            QTest::addRow("endpoint '%s'", qPrintable(endpoint))
                    << entry(endpoint, "udp", "<b 01>") << invalid.arg(endpoint);
        QTest::newRow("protocol icmp")
                << entry("127.0.0.1:9", "ICMP", "<b 01>")
                << "W PayloadSender: skipping entry 0 - unsupported protocol \"icmp\"";
        // A missing protocol is reported as an empty string. The endpoint is valid here, so the
        // entry gets as far as the protocol check.
        QTest::newRow("protocol missing")
                << QJsonObject{ { "endpoint", "127.0.0.1:9" } }
                << "W PayloadSender: skipping entry 0 - unsupported protocol \"\"";
    }
    void entriesSkippedBeforeSending()
    {
        QFETCH(QJsonObject, object);
        QFETCH(QString, warning);
        MessageCatcher catcher;
        PayloadSender::sendAll(QJsonArray{ object });
        // Comparing the full list also proves that no "sent" line follows the warning.
        QCOMPARE(senderLines(catcher), QStringList{ warning });
    }

    // One datagram per entry, with exactly the template's bytes; elements that
    // are not objects are skipped and keep their place in the numbering.
    void udpSendsOneDatagramPerEntry()
    {
        // Declared before the peers, so it is destroyed after them and the directory outlives
        // both.
        QTemporaryDir dir;
        const quint16 portA = SocatPeer::freePort(SocatPeer::Udp);
        const quint16 portB = SocatPeer::freePort(SocatPeer::Udp);
        SocatPeer a, b;
        // With -u socat copies only from the UDP socket to the file, so this peer never answers.
        QVERIFY(a.start({ "-u", QString("UDP-RECV:%1,bind=127.0.0.1").arg(portA),
                          "OPEN:" + dir.filePath("a.bin") + ",creat,trunc" },
                        "starting data transfer loop"));
        QVERIFY(b.start({ "-u", QString("UDP-RECV:%1,bind=127.0.0.1").arg(portB),
                          "OPEN:" + dir.filePath("b.bin") + ",creat,trunc" },
                        "starting data transfer loop"));

        MessageCatcher catcher;
        // The 42 in the middle is no JSON object. It uses up number 1, so the last entry is logged
        // as entry 2, and no line of its own appears for it.
        PayloadSender::sendAll(QJsonArray{ entry(local(portA), "udp", "<b 0x1603><b 00ff>"), 42,
                                           entry(local(portB), "UDP", "x <b 0a0b0c> y") });
        const QList<int> sizesA = a.datagramSizes(300);
        // The file alone could not tell one datagram of four bytes from two of two bytes; the list
        // of sizes can.
        QVERIFY2(sizesA == QList<int>{ 4 }, qPrintable(a.log()));
        QCOMPARE(b.datagramSizes(0), QList<int>{ 3 });
        QFile fa(dir.filePath("a.bin")), fb(dir.filePath("b.bin"));
        QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        QCOMPARE(fa.readAll().toHex(), QByteArray("160300ff"));
        QCOMPARE(fb.readAll().toHex(), QByteArray("0a0b0c"));
        QCOMPARE(senderLines(catcher),
                 QStringList({ QString("I PayloadSender: entry 0 - \"udp\" payload sent to \"%1\"")
                                       .arg(local(portA)),
                               QString("I PayloadSender: entry 2 - \"udp\" payload sent to \"%1\"")
                                       .arg(local(portB)) }));
    }

    // Peers that answer, or not, over UDP and TCP. `peer` is socat's second
    // address; an empty one means no peer listens at all.
    void replies_data()
    {
        QTest::addColumn<QString>("protocol");
        QTest::addColumn<QString>("peer");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("outcome");
        // cat sends the payload back unchanged, so the echo rows expect 010203, the bytes that
        // replies() sends.
        const QString echo = "EXEC:cat";
        // A peer that answers and ends reads the three bytes sent first. Over
        // TCP, closing with them unread resets the connection, and the reset
        // can take the answer with it. Over UDP, socat hands the datagram to
        // the peer's shell after starting it: a shell that has already
        // answered and ended makes that write fail, and socat quits before it
        // sends the answer on.
        const QString takePayload = "head -c 3 >/dev/null;";
        QTest::newRow("udp echo") << "udp" << echo << "<b 010203>"
                                  << "expected response received from";
        // XY is as long as the expected 0102, so the mismatch comes from the content and not from
        // the length.
        QTest::newRow("udp other bytes") << "udp"
                                         << "SYSTEM:" + takePayload + "printf XY"
                                         << "<b 0102>"
                                         << "response mismatch from";
        // The three seconds outlast the 1000 ms wait that replies() gives silent peers, so the
        // peer is still there when the wait runs out.
        QTest::newRow("udp silent") << "udp"
                                    << "SYSTEM:sleep 3"
                                    << "<b 0102>"
                                    << "response timeout from";
        QTest::newRow("tcp echo") << "tcp" << echo << "<b 010203>"
                                  << "expected response received from";
        // The expected bytes are ABCD in hex. The pause splits the answer, so the sender has to
        // collect both parts and must not judge the first one alone.
        QTest::newRow("tcp reply in two writes")
                << "tcp"
                << "SYSTEM:" + takePayload + "printf AB;sleep 0.3;printf CD"
                << "<b 41424344>"
                << "expected response received from";
        QTest::newRow("tcp other bytes") << "tcp"
                                         << "SYSTEM:" + takePayload + "printf XYZW"
                                         << "<b 41424344>"
                                         << "response mismatch from";
        // The reply starts with the four expected bytes, but the extra E still makes it a
        // mismatch: a matching beginning is not enough.
        QTest::newRow("tcp longer reply") << "tcp"
                                          << "SYSTEM:" + takePayload + "printf ABCDE"
                                          << "<b 41424344>"
                                          << "response mismatch from";
        // AB is a correct start that is never completed. The peer's close settles it as a
        // mismatch, not as a timeout.
        QTest::newRow("tcp prefix then close") << "tcp"
                                               << "SYSTEM:" + takePayload + "printf AB"
                                               << "<b 41424344>"
                                               << "response mismatch from";
        QTest::newRow("tcp silent") << "tcp"
                                    << "SYSTEM:sleep 3"
                                    << "<b 0102>"
                                    << "response timeout from";
        QTest::newRow("tcp refused") << "tcp"
                                     << ""
                                     << "<b 0102>"
                                     << "tcp connect failed to";
    }
    void replies()
    {
        QFETCH(QString, protocol);
        QFETCH(QString, peer);
        QFETCH(QString, expected);
        QFETCH(QString, outcome);
        const bool udp = protocol == "udp";
        const quint16 port = SocatPeer::freePort(udp ? SocatPeer::Udp : SocatPeer::Tcp);
        SocatPeer socat;
        if (!peer.isEmpty()) {
            // UDP-RECVFROM takes one datagram and sends the peer's output back to its sender,
            // unlike the UDP-RECV of the other tests, which only receives.
            const QString listen = udp
                    ? QString("UDP-RECVFROM:%1,bind=127.0.0.1").arg(port)
                    : QString("TCP-LISTEN:%1,bind=127.0.0.1,reuseaddr").arg(port);
            QVERIFY(socat.start({ listen, peer }, udp ? "receiving on" : "listening on"));
        }

        // A peer that answers gets a long wait, so that a loaded machine's slow
        // start of socat's shell is not taken for silence; a silent one a short.
        const bool silent = outcome == "response timeout from";
        const int timeoutMs = silent ? 1000 : 10000;
        MessageCatcher catcher;
        QElapsedTimer clock;
        clock.start();
        // The two tags join into the payload 010203, the three bytes that the answering shells
        // read first. The number 5 is arbitrary and must come back in the log line.
        PayloadSender::sendEntry(
                entry(local(port), protocol, "<b 0102><b 03>", expected, timeoutMs), 5);
        const QStringList lines = senderLines(catcher);
        // An entry with an expected response logs only its outcome, without a separate "sent"
        // line.
        QCOMPARE(lines.size(), 1);
        // The protocol stands in quotes before the outcome, except for a failed connection, whose
        // text already begins with tcp.
        QVERIFY2(lines.first().contains(QString("PayloadSender: entry 5 - ") +
                                        (outcome.startsWith("tcp") ? "" : "\"" + protocol + "\" ") +
                                        outcome + " \"" + local(port) + "\""),
                 qPrintable(lines.first()));
        // Only the expected response is logged as info; mismatch, timeout and failed connection
        // are warnings.
        QCOMPARE(lines.first().startsWith("I "), outcome.startsWith("expected"));
        if (outcome == "tcp connect failed to")
            QVERIFY2(lines.first().endsWith("\"Connection refused\""), qPrintable(lines.first()));
        // A reply that is complete or ends with the peer's close ends the wait.
        if (outcome.startsWith("expected") || peer.contains("XYZW") || peer.endsWith("printf AB"))
            QVERIFY(clock.elapsed() < timeoutMs / 2);
    }

    // A negative wait counts as none: the entry ends at once instead of never.
    void negativeTimeoutIsZero()
    {
        const quint16 port = SocatPeer::freePort(SocatPeer::Udp);
        SocatPeer socat;
        // The peer swallows the datagram. With no listener on the port, the system could report it
        // as unreachable, and the entry might then end for that reason instead of its timeout.
        QVERIFY(socat.start(
                { QString("UDP-RECV:%1,bind=127.0.0.1").arg(port), "SYSTEM:cat>/dev/null" },
                "starting data transfer loop"));
        MessageCatcher catcher;
        QElapsedTimer clock;
        clock.start();
        PayloadSender::sendEntry(entry(local(port), "udp", "<b 01>", "<b 02>", -5), 0);
        QVERIFY(clock.elapsed() < 2000);
        // Even without a wait, the outcome is reported as an ordinary response timeout.
        QCOMPARE(senderLines(catcher),
                 QStringList{
                         QString("W PayloadSender: entry 0 - \"udp\" response timeout from \"%1\"")
                                 .arg(local(port)) });
    }

    void timeoutReadsOnlyWholeNumbers_data()
    {
        QTest::addColumn<QJsonValue>("timeout");
        QTest::addColumn<bool>("waits");
        QTest::newRow("number") << QJsonValue(400) << true;
        // A fraction is not rounded to 400, and the text in the next row is not converted to a
        // number, so neither sets a wait of 400 ms.
        QTest::newRow("fraction") << QJsonValue(400.5) << false;
        QTest::newRow("text") << QJsonValue("400") << false;
        QTest::newRow("absent") << QJsonValue() << false;
    }
    void timeoutReadsOnlyWholeNumbers()
    {
        QFETCH(QJsonValue, timeout);
        QFETCH(bool, waits);
        const quint16 port = SocatPeer::freePort(SocatPeer::Udp);
        SocatPeer socat;
        QVERIFY(socat.start(
                { QString("UDP-RECV:%1,bind=127.0.0.1").arg(port), "SYSTEM:cat>/dev/null" },
                "starting data transfer loop"));
        // Started only once the peer is up, so that socat's start does not count as waiting time.
        QElapsedTimer clock;
        clock.start();
        PayloadSender::sendEntry(entry(local(port), "udp", "<b 01>", "<b 02>", timeout), 0);
        // The peer never answers, so the elapsed time is the wait itself. The rows marked false
        // must finish in under 400 ms, which also bounds the wait used when the value is not
        // accepted.
        QCOMPARE(clock.elapsed() >= 400, waits);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The moc include below belongs
// here because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestPayloadSender)
#include "tst_payloadsender.moc"
