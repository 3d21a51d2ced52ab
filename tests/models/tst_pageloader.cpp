#include "models/pageloader.h"

#include <QMetaEnum>
#include <QTest>

// The shell builds page file names from these keys and QML compares values,
// so both the order and the spelling are part of the contract.
class TestPageLoader : public QObject
{
    Q_OBJECT

private slots:
    void keysInOrder()
    {
        const QStringList expected = {
            "PageStart",
            "PageHome",
            "PageShare",
            "PageDeinstalling",
            "PageAbout",
            "PageSettingsServersList",
            "PageSettings",
            "PageSettingsServerData",
            "PageSettingsServerInfo",
            "PageSettingsServerProtocols",
            "PageSettingsServerServices",
            "PageSettingsServerProtocol",
            "PageSettingsConnection",
            "PageSettingsDns",
            "PageSettingsApplication",
            "PageSettingsNewsNotifications",
            "PageSettingsNewsDetail",
            "PageSettingsBackup",
            "PageSettingsAbout",
            "PageSettingsLogging",
            "PageSettingsLogViewer",
            "PageSettingsSplitTunneling",
            "PageSettingsAppSplitTunneling",
            "PageSettingsKillSwitch",
            "PageSettingsApiServerInfo",
            "PageSettingsApiAvailableCountries",
            "PageSettingsApiSupport",
            "PageSettingsApiInstructions",
            "PageSettingsApiNativeConfigs",
            "PageSettingsApiDevices",
            "PageSettingsApiSubscriptionKey",
            "PageSettingsKillSwitchExceptions",
            "PageSettingsLocalProxy",
            "PageServiceSftpSettings",
            "PageServiceTorWebsiteSettings",
            "PageServiceDnsSettings",
            "PageServiceSocksProxySettings",
            "PageServiceMtProxySettings",
            "PageServiceTelemtSettings",
            "PageServiceTProxySettings",
            "PageSetupWizardStart",
            "PageSetupWizardCredentials",
            "PageSetupWizardProtocols",
            "PageSetupWizardEasy",
            "PageSetupWizardProtocolSettings",
            "PageSetupWizardInstalling",
            "PageSetupWizardConfigSource",
            "PageSetupWizardTextKey",
            "PageSetupWizardViewConfig",
            "PageSetupWizardQrReader",
            "PageSetupWizardApiServicesList",
            "PageSetupWizardApiFreeInfo",
            "PageProtocolOpenVpnSettings",
            "PageProtocolXraySettings",
            "PageProtocolWireGuardSettings",
            "PageProtocolCwgSettings",
            "PageProtocolIKev2Settings",
            "PageProtocolRaw",
            "PageProtocolWireGuardClientSettings",
            "PageProtocolCwgClientSettings",
            "PageShareFullAccess",
            "PageShareConnection",
            "PageSetupWizardApiPremiumInfo",
            "PageSetupWizardApiTrialEmail",
            "PageDevMenu",
            "PageProtocolXraySnapshots",
            "PageProtocolXrayTransportSettings",
            "PageProtocolXrayXmuxSettings",
            "PageProtocolXrayXPaddingSettings",
            "PageProtocolXrayFlowSettings",
            "PageProtocolXraySecuritySettings",
            "PageProtocolXrayXPaddingBytesSettings",
            "PageSettingsLanguage",
            "PageUpdate",
        };
        const QMetaEnum meta = QMetaEnum::fromType<PageLoader::PageEnum>();
        QCOMPARE(meta.keyCount(), 74);
        QCOMPARE(QByteArray(meta.name()), QByteArray("PageEnum"));
        for (int i = 0; i < meta.keyCount(); ++i) {
            QCOMPARE(meta.value(i), i);
            QCOMPARE(QString::fromLatin1(meta.key(i)), expected.at(i));
        }
    }

    void valuesUsedByTheModels()
    {
        QCOMPARE(int(PageLoader::PageProtocolOpenVpnSettings), 52);
        QCOMPARE(int(PageLoader::PageProtocolCwgClientSettings), 59);
        QCOMPARE(int(PageLoader::PageServiceTProxySettings), 39);
        QCOMPARE(int(PageLoader::PageUpdate), 73);
    }
};

QTEST_GUILESS_MAIN(TestPageLoader)
#include "tst_pageloader.moc"
