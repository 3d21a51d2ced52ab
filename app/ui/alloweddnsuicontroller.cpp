/*
 * Turns edits of a stored list of DNS addresses into service calls and a translated text for the
 * outcome. Typed text and file entries pass through the same canonical form before they reach the
 * service, and tell() maps the service's answer to finished or errorOccurred. The edits do not
 * refresh the model themselves; that is left to a later updateModel() call.
 */
#include "app/ui/alloweddnsuicontroller.h"

#include "app/services/alloweddnscontroller.h"
#include "app/services/systemcontroller.h"
#include "core/dnsserveraddress.h"
#include "core/errorcode.h"
#include "core/logger.h"
#include "models/alloweddnsmodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QJsonValue>

namespace {

Logger allowedDnsUiControllerLogger(QStringLiteral("AllowedDnsUiController"));

} // namespace

AllowedDnsUiController::AllowedDnsUiController(AllowedDnsController *allowedDnsController,
                                               AllowedDnsModel *allowedDnsModel, QObject *parent)
    : QObject(parent), m_allowedDnsController(allowedDnsController),
      m_allowedDnsModel(allowedDnsModel)
{
    // The composition root may publish the adaptor before the list and its
    // model exist; the shell's next updateModel fills it then.
    if (m_allowedDnsController && m_allowedDnsModel)
        updateModel();
}

// What became of a change of the list: `done` once it is stored.
void AllowedDnsUiController::tell(corvane::SettingChange change, const QString &done)
{
    // Unchanged falls through in silence, so a caller that wants it reported has to do so itself,
    // as addDns() does.
    if (change == corvane::SettingChange::Stored)
        emit finished(done);
    else if (change == corvane::SettingChange::Refused)
        emit errorOccurred(errorMessage(corvane::ErrorCode::SettingNotSaved));
}

void AllowedDnsUiController::updateModel()
{
    // Both pointers must be set by now: the constructor tests them before its own call, this
    // method does not.
    m_allowedDnsModel->updateModel(m_allowedDnsController->getCurrentDnsServers());
}

void AllowedDnsUiController::addDns(const QString &ip)
{
    if (ip.isEmpty())
        return;
    // From here on only the canonical text is used, for the list and for both messages, not the
    // text as typed.
    const std::optional<QString> address = corvane::DnsServerAddress::canonical(ip);
    if (!address) {
        emit errorOccurred(tr("The address does not look like a valid IP address"));
        return;
    }
    const corvane::SettingChange change = m_allowedDnsController->addDns(*address);
    // tell() is silent on Unchanged, so this adds the missing message without a second signal for
    // the same click.
    if (change == corvane::SettingChange::Unchanged)
        emit errorOccurred(tr("DNS server already exists: %1").arg(*address));
    tell(change, tr("New DNS server added: %1").arg(*address));
}

// The row number is used both for the model and for the stored list, so the two must be in the
// same order when this is called.
void AllowedDnsUiController::removeDns(int index)
{
    // A row that is not there removes nothing and must not be reported as removed.
    if (index < 0 || index >= m_allowedDnsModel->rowCount())
        return;
    // Read before removing, so the message names what went.
    const QString ip =
            m_allowedDnsModel->data(m_allowedDnsModel->index(index), AllowedDnsModel::IpRole)
                    .toString();
    // The arguments may be evaluated in either order; ip is already a copy, so the text does not
    // depend on the row still being there.
    tell(m_allowedDnsController->removeDns(index), tr("DNS server removed: %1").arg(ip));
}

// Each check returns before the list is touched, so an unreadable or malformed file leaves it as
// it was even with replaceExisting.
void AllowedDnsUiController::importDns(const QString &fileName, bool replaceExisting)
{
    QByteArray data;
    if (!SystemController::readFile(fileName, data)) {
        emit errorOccurred(tr("Can't open file: %1").arg(fileName));
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        emit errorOccurred(tr("Failed to parse JSON data from file: %1").arg(fileName));
        return;
    }
    // Valid JSON is not enough: a file holding {"dns": []} parses without error and is turned away
    // here.
    if (!document.isArray()) {
        emit errorOccurred(tr("The JSON data is not an array in file: %1").arg(fileName));
        return;
    }

    QStringList addresses;
    const QJsonArray elements = document.array();
    for (const QJsonValue &element : elements) {
        // toString() gives an empty text for an element that is not a string, so a number such as
        // 8 is judged as empty text, not converted.
        if (const std::optional<QString> address =
                    corvane::DnsServerAddress::canonical(element.toString()))
            addresses.append(*address);
        else
            allowedDnsUiControllerLogger.debug() << "Skipping an entry that is not an IP address";
    }
    // addDnsList() answers with a bool, translated here into the two values tell() reports.
    // Skipped entries do not alter the message, which is the same however many there were.
    tell(m_allowedDnsController->addDnsList(addresses, replaceExisting)
                 ? corvane::SettingChange::Stored
                 : corvane::SettingChange::Refused,
         tr("Import completed"));
}

void AllowedDnsUiController::exportDns(const QString &fileName)
{
    QJsonArray addresses;
    // Taken from the service and not from the model, so the file holds the current list even when
    // the rows lag behind.
    const QStringList servers = m_allowedDnsController->getCurrentDnsServers();
    for (const QString &ip : servers)
        addresses.append(ip);
    const QByteArray data = QJsonDocument(addresses).toJson(QJsonDocument::Indented);

    // The name is tested first, so a cancelled dialog never reaches saveFile() and ends in the log
    // line below.
    if (!fileName.isEmpty() &&
        SystemController::saveFile(fileName, data, QStringLiteral("text/plain"))) {
        emit finished(tr("Export completed"));
        return;
    }
    allowedDnsUiControllerLogger.info()
            << "AllowedDnsUiController::exportDns: save or share was cancelled or failed";
    // The user chose a file and it was not written: say so, or they would
    // take the missing file for a written one.
    if (!fileName.isEmpty())
        emit errorOccurred(tr("Can't save file: %1").arg(fileName));
}
