#pragma once

#include "core/settingchange.h"

#include <QObject>
#include <QString>

class AllowedDnsController;
class AllowedDnsModel;

// The QML face of the DNS servers that stay reachable while the kill switch
// blocks traffic: keeps the model in step with the stored list, checks what
// the user adds, reads and writes the address file (an indented JSON array of
// IPv4 address strings), and reports each outcome as a translated text. It
// holds the objects it works on; none of them is owned. GUI thread only.
class AllowedDnsUiController : public QObject
{
    Q_OBJECT

public:
    // Fills the model once; the shell calls updateModel on every later change.
    AllowedDnsUiController(AllowedDnsController *allowedDnsController,
                           AllowedDnsModel *allowedDnsModel, QObject *parent = nullptr);

public slots:
    void updateModel();

    // An empty text does nothing; anything but an IPv4 address is refused.
    void addDns(const QString &ip);
    void removeDns(int index);

    // Adds the file's valid addresses (or replaces the list with them);
    // invalid entries are skipped.
    void importDns(const QString &fileName, bool replaceExisting);
    // An empty name is a cancelled dialog and stays silent.
    void exportDns(const QString &fileName);

signals:
    void finished(const QString &message);
    void errorOccurred(const QString &errorMessage);
    // Emitted on other platforms only.
    void saveFile(const QString &fileName, const QString &data);

private:
    void tell(corvane::SettingChange change, const QString &done);

    AllowedDnsController *m_allowedDnsController;
    AllowedDnsModel *m_allowedDnsModel;
};
