/*
 * Keeps an OpenVPN container's revocation list and server certificate from running out, by running
 * openssl and easy-rsa inside the container over the given SSH session. renewIfDue handles the
 * list first, then the certificate; each step reads the current end date, compares it with the
 * caller's time and signs anew when little time is left. Success is judged by a marker line that
 * the remote script echoes last, not by the returned error code alone. A renewed certificate also
 * needs a server restart, and a failed one leads to the old file being put back. Failed renewals
 * go to RenewalNotices, while an error from a script run before that point is just returned.
 */
#include "server/openvpncrl.h"

#include "core/logger.h"
#include "server/renewalnotices.h"
#include "server/scriptvars.h"
#include "server/servicecheck.h"
#include "server/sshsession.h"

#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>

namespace corvane::OpenVpnCrl {

namespace {

Logger &openVpnCrlLogger()
{
    static Logger instance(QStringLiteral("OpenVpnCrl"));
    return instance;
}

// Each marker is echoed at the end of a chain of commands joined by &&, so its presence in the
// output shows that the steps before it succeeded.
const QString renewedMarker = QStringLiteral("corvane_crl=ok");
const QString certificateMarker = QStringLiteral("corvane_certificate_renewed=ok");
const QString restoredMarker = QStringLiteral("corvane_certificate_restored=ok");

// The marker has to fill a whole line once blanks and a carriage return are trimmed, so a message
// that merely quotes the command containing it does not count as success.
bool printedMarker(const QString &output, const QString &marker)
{
    const QStringList lines = output.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&marker](const QString &line) { return line.trimmed() == marker; });
}

QString runAndCollect(SshSession &session, const ServerCredentials &credentials,
                      DockerContainer container, const QString &script, ErrorCode &error)
{
    // The callback and the final read share this lock, so chunks may arrive on another thread. The
    // callback holds references to these locals and must not be called after this function
    // returns.
    QMutex mutex;
    QString output;
    const SshSession::OutputCallback collect = [&output, &mutex](const QString &chunk,
                                                                 libssh::Client &) {
        QMutexLocker lock(&mutex);
        output += chunk;
        return ErrorCode::NoError;
    };
    error = session.runScript(
            credentials,
            SshSession::replaceVars(script,
                                    genBaseVars(credentials, container, QString(), QString())),
            collect, {});
    QMutexLocker lock(&mutex);
    return output;
}

} // namespace

QDateTime parseNextUpdate(const QString &output)
{
    return parseTimeLine(output, QStringLiteral("nextUpdate"));
}

// Returns the date of the first line that starts with the key and "=", or an invalid QDateTime
// when there is no such line or its text does not parse. Callers treat the invalid value as a case
// of its own.
QDateTime parseTimeLine(const QString &output, const QString &key)
{
    // The pattern accepts the key at the start of the text or right after a line feed, so a caller
    // must cut off anything printed before it on the same line. Escaping keeps the key literal.
    const QRegularExpression line(
            QStringLiteral("(?:^|\\n)%1=([^\\n]+)").arg(QRegularExpression::escape(key)));
    const QRegularExpressionMatch match = line.match(output);
    if (!match.hasMatch())
        return {};
    // OpenSSL pads a one-digit day with a blank: "Jun  4".
    const QString text = match.captured(1).simplified();
    // The C locale reads the English month names whatever the user's language is. The quoted GMT
    // is matched as plain text and sets no time zone.
    QDateTime time = QLocale::c().toDateTime(text, QStringLiteral("MMM d HH:mm:ss yyyy 'GMT'"));
    if (!time.isValid())
        return {};
    // Relabels the parsed clock time as UTC without shifting it: 12:00:00 stays 12:00:00.
    // Otherwise it would be taken as local time and be off by the local offset.
    time.setTimeSpec(Qt::UTC);
    return time;
}

// An end that could not be read counts as due, so a damaged file is replaced rather than left
// alone. With exactly renewalDays left it is not yet due, as the comparison is strict.
bool isRenewalDue(const QDateTime &nextUpdate, const QDateTime &now)
{
    return !nextUpdate.isValid() || now.addDays(renewalDays) > nextUpdate;
}

int renewedCertificateDays(const QDateTime &authorityEnd, const QDateTime &now)
{
    if (!authorityEnd.isValid())
        return 0;
    // daysTo counts changes of date, not full days, so one is taken off to stay within the
    // authority's life. From 1 June 23:00 to 3 June 01:00 it gives 2; two days from now would
    // overshoot the authority's end, while the resulting 1 ends on 2 June 23:00.
    const qint64 left = now.daysTo(authorityEnd) - 1;
    if (left < 1)
        return 0;
    return int(std::min<qint64>(certificateDays, left));
}

// The paths are relative, so the caller must first change to the OpenVPN directory. The text is
// also placed inside a single-quoted bash -c argument and must therefore contain no single quote.
// The copy, crl.pem, is the file whose date renewListIfDue reads.
QString generateCommand()
{
    return QStringLiteral("EASYRSA_CRL_DAYS=%1 easyrsa gen-crl && cp pki/crl.pem crl.pem && "
                          "chmod 644 crl.pem")
            .arg(validityDays);
}

namespace {

ErrorCode renewListIfDue(SshSession &session, const ServerCredentials &credentials,
                         DockerContainer container, const QDateTime &now)
{
    ErrorCode error = ErrorCode::NoError;
    const QString read = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c 'openssl crl -in "
                           "/opt/corvane/openvpn/crl.pem -noout -nextupdate'"),
            error);
    if (error != ErrorCode::NoError)
        return error;
    const QDateTime nextUpdate = parseNextUpdate(read);
    if (!isRenewalDue(nextUpdate, now))
        return ErrorCode::NoError;

    openVpnCrlLogger().info()
            << "renewing the revocation list"
            << (nextUpdate.isValid()
                        ? QStringLiteral("that ends on %1").arg(nextUpdate.toString(Qt::ISODate))
                        : QStringLiteral("whose end could not be read"));
    const QString renewed = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c 'cd /opt/corvane/openvpn "
                           "&& %1 && echo %2'")
                    .arg(generateCommand(), renewedMarker),
            error);
    if (error != ErrorCode::NoError)
        return error;
    if (!printedMarker(renewed, renewedMarker)) {
        openVpnCrlLogger().warning() << "the revocation list was not renewed";
        RenewalNotices::instance()->report(ErrorCode::ServerCertificateRenewalFailed, nextUpdate);
        return ErrorCode::ServerCertificateRenewalFailed;
    }
    return ErrorCode::NoError;
}

// The server certificate is signed again from its request, kept by easy-rsa:
// same subject and key, the extensions a server certificate needs (clients
// check "remote-cert-tls server"), a new serial and new dates. easy-rsa's own
// renewal differs between its releases, and its database is not needed for a
// certificate that is never revoked.
ErrorCode renewCertificateIfDue(SshSession &session, const ServerCredentials &credentials,
                                DockerContainer container, const QDateTime &now)
{
    ErrorCode error = ErrorCode::NoError;
    // "server" is printed as soon as the file exists, even if openssl then fails to read it. That
    // separates a missing certificate, which is left alone, from an unreadable one, which yields
    // an invalid date and counts as due.
    const QString read = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c 'cd /opt/corvane/openvpn && "
                           "[ -e CorvaneReq.crt ] && { printf \"server\"; openssl x509 -noout "
                           "-enddate -in CorvaneReq.crt; printf \"authority\"; openssl x509 "
                           "-noout -enddate -in ca.crt; }'"),
            error);
    if (error != ErrorCode::NoError)
        return error;
    // A container without a server certificate (not configured yet) has
    // nothing to renew.
    if (!read.contains(QLatin1String("server")))
        return ErrorCode::NoError;
    // The output looks like "servernotAfter=...", a line end, then "authoritynotAfter=...".
    // Skipping 6 and 9 characters removes the two labels, so that notAfter starts the text as
    // parseTimeLine requires. Without the second label, split is -1, left(-1) keeps the whole text
    // and the authority's end stays invalid.
    const qsizetype split = read.indexOf(QLatin1String("authority"));
    const QDateTime serverEnd = parseTimeLine(read.left(split).mid(6), QStringLiteral("notAfter"));
    const QDateTime authorityEnd = split < 0
            ? QDateTime()
            : parseTimeLine(read.mid(split + 9), QStringLiteral("notAfter"));
    if (!isRenewalDue(serverEnd, now))
        return ErrorCode::NoError;
    const int days = renewedCertificateDays(authorityEnd, now);
    // Signing again must gain time. If server and authority both end in 5 days, days is 4, which
    // falls before the present end, so nothing is signed. An unreadable authority date gives 0
    // days and lands here too.
    if (days <= 0 || (serverEnd.isValid() && now.addDays(days) <= serverEnd)) {
        // Only a new authority helps: a reinstallation.
        openVpnCrlLogger().warning()
                << "the server certificate is near its end, and so is its authority";
        // Reports the earlier of the two ends, or whichever one could be read; it stays invalid if
        // neither could.
        const QDateTime end =
                serverEnd.isValid() && (!authorityEnd.isValid() || serverEnd < authorityEnd)
                ? serverEnd
                : authorityEnd;
        RenewalNotices::instance()->report(ErrorCode::ServerCertificateAuthorityEnding, end);
        return ErrorCode::ServerCertificateAuthorityEnding;
    }

    openVpnCrlLogger().info()
            << "renewing the server certificate"
            << (serverEnd.isValid()
                        ? QStringLiteral("that ends on %1").arg(serverEnd.toString(Qt::ISODate))
                        : QStringLiteral("whose end could not be read"))
            << "for" << days << "days";
    // The order protects the running setup: the new certificate is written beside the old one and
    // verified as a server certificate before any live file changes, and the old one is copied to
    // CorvaneReq.crt.old before being replaced. A failure up to that point leaves the current
    // certificate in place. The single quotes leave $serial and the openssl rand call to the bash
    // inside the container.
    const QString renewed = runAndCollect(
            session, credentials, container,
            QStringLiteral("sudo docker exec -i $CONTAINER_NAME bash -c 'cd /opt/corvane/openvpn "
                           "&& serial=$(openssl rand -hex 16) && printf "
                           "\"basicConstraints=CA:FALSE\\nsubjectKeyIdentifier=hash\\n"
                           "authorityKeyIdentifier=keyid,issuer:always\\nextendedKeyUsage="
                           "serverAuth\\nkeyUsage=digitalSignature,keyEncipherment\\n\" "
                           ">CorvaneReq.ext && openssl x509 -req -in pki/reqs/CorvaneReq.req -CA "
                           "ca.crt -CAkey pki/private/ca.key -set_serial 0x$serial -days %1 "
                           "-extfile CorvaneReq.ext -out CorvaneReq.crt.new && openssl verify "
                           "-CAfile ca.crt -purpose sslserver CorvaneReq.crt.new && cp "
                           "CorvaneReq.crt CorvaneReq.crt.old && cp "
                           "CorvaneReq.crt.new pki/issued/CorvaneReq.crt && mv "
                           "CorvaneReq.crt.new CorvaneReq.crt && rm -f CorvaneReq.ext && echo "
                           "%2'")
                    .arg(QString::number(days), certificateMarker),
            error);
    if (error != ErrorCode::NoError)
        return error;
    if (!printedMarker(renewed, certificateMarker)) {
        openVpnCrlLogger().warning() << "the server certificate was not renewed";
        RenewalNotices::instance()->report(ErrorCode::ServerCertificateRenewalFailed, serverEnd);
        return ErrorCode::ServerCertificateRenewalFailed;
    }
    // A running server keeps the certificate it started with. One that does
    // not come back on the new certificate gets the old one again.
    const ErrorCode restarted = ServiceCheck::restartAndCheck(session, credentials, container);
    if (restarted != ErrorCode::NoError) {
        openVpnCrlLogger().warning() << "the server did not serve on its renewed certificate";
        // Restores both copies, the one in pki/issued and the one in the OpenVPN directory,
        // provided the saved file is not empty.
        const QString back = runAndCollect(
                session, credentials, container,
                QStringLiteral("sudo docker exec -i $CONTAINER_NAME sh -c 'cd /opt/corvane/openvpn "
                               "&& [ -s CorvaneReq.crt.old ] && cp CorvaneReq.crt.old "
                               "pki/issued/CorvaneReq.crt && mv CorvaneReq.crt.old CorvaneReq.crt "
                               "&& echo %1'")
                        .arg(restoredMarker),
                error);
        // The second restart makes the server load the restored file, and is tried only if the
        // restore printed its marker.
        if (error != ErrorCode::NoError || !printedMarker(back, restoredMarker) ||
            ServiceCheck::restartAndCheck(session, credentials, container) != ErrorCode::NoError)
            openVpnCrlLogger().warning() << "the previous server certificate could not be put back";
        RenewalNotices::instance()->report(ErrorCode::ServerCertificateRenewalFailed, serverEnd);
        // Returns the error of the first restart even when the old certificate is back in service,
        // since the renewal itself did not succeed.
        return restarted;
    }
    // The saved copy is dropped once the server has passed its check on the new certificate. A
    // failure here is ignored: the renewal stands, and the next one overwrites a leftover copy.
    runAndCollect(session, credentials, container,
                  QStringLiteral("sudo docker exec -i $CONTAINER_NAME rm -f "
                                 "/opt/corvane/openvpn/CorvaneReq.crt.old"),
                  error);
    return ErrorCode::NoError;
}

} // namespace

// Both steps use the same now. An error from the list step ends the call before the certificate is
// looked at.
ErrorCode renewIfDue(SshSession &session, const ServerCredentials &credentials,
                     DockerContainer container, const QDateTime &now)
{
    const ErrorCode list = renewListIfDue(session, credentials, container, now);
    if (list != ErrorCode::NoError)
        return list;
    return renewCertificateIfDue(session, credentials, container, now);
}

} // namespace corvane::OpenVpnCrl
