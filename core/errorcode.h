#pragma once

#include <QDebug>
#include <QObject>
#include <QString>

namespace corvane {
namespace error_code_ns {
Q_NAMESPACE

// A fixed underlying type keeps any integer a valid value: stray numbers from
// QML or old files still give a text. The numbers are shown to the user and appear in help links:
// never renumber.
enum ErrorCode : int {
    NoError = 0,

    UnknownError = 100,
    InternalError = 101,
    NotImplementedError = 102,
    CorvaneServiceNotRunning = 103,
    NotSupportedOnThisPlatform = 104,
    // The settings store refused a change (see SettingChange): nothing changed.
    SettingNotSaved = 105,

    ServerCheckFailed = 200,
    ServerPortAlreadyAllocatedError = 201,
    ServerContainerMissingError = 202,
    ServerDockerFailedError = 203,
    ServerCancelInstallation = 204,
    ServerUserNotInSudo = 205,
    ServerPacketManagerError = 206,
    ServerSudoPackageIsNotPreinstalled = 207,
    ServerUserDirectoryNotAccessible = 208,
    ServerUserNotAllowedInSudoers = 209,
    ServerUserPasswordRequired = 210,
    ServerDockerOnCgroupsV2 = 211,
    ServerCgroupMountpoint = 212,
    DockerPullRateLimit = 213,
    ServerLinuxKernelTooOld = 214,
    XrayServerConfigInvalid = 215,
    XrayServerNoVlessClients = 216,
    XrayKeysReadFailed = 217,
    ServerContainerRuntimeNotSupported = 218,
    ContainerRuntimeServiceNotRunning = 219,
    XrayKeyMigrationFailed = 220,
    XrayTlsNotSupported = 221,
    XrayServerConfigRejected = 222,
    XrayServerConfigRolledBack = 223,
    XrayServerNotServing = 224,
    ServerDataVolumeNotRemoved = 225,
    XrayKeyGenerationFailed = 226,
    XrayKeyMigrationNeedsConfirm = 227,
    ServerSettingPortRefused = 228,
    ServerSettingSubnetRefused = 229,
    ServerSettingHostNameRefused = 230,
    ServerSettingPublicHostRefused = 231,
    ServerSettingParameterRefused = 232,
    ServerSettingEmailRefused = 233,
    ServerReloadFailed = 234,
    ServerContainersNotRemoved = 235,
    ServerContainerNotRemoved = 236,
    ServerRebootNotAccepted = 237,
    ServerContainerStateNotChanged = 238,
    ServerContainerNotRunning = 239,
    ServerUploadNotVerified = 240,
    ServerRestartFailed = 241,
    ServerCertificateNotIssued = 242,
    ServerContainerRuntimeRefused = 243,
    ServerDiskFull = 244,
    ServerCertificateRenewalFailed = 245,
    ServerServiceNotStarted = 246,
    ServerContainerNetworkNotJoined = 247,
    ServerContainerDeviceNotPrepared = 248,
    ServerPkiNotCreated = 249,
    ServerContainerNotConfigured = 250,
    ServerCertificateAuthorityEnding = 251,

    SshRequestDeniedError = 300,
    SshInterruptedError = 301,
    SshInternalError = 302,
    SshPrivateKeyError = 303,
    SshPrivateKeyFormatError = 304,
    SshTimeoutError = 305,
    SshConnectionRefusedError = 306,
    SshHostUnreachableError = 307,
    SshHostNotFoundError = 308,
    SshHostKeyChangedError = 309,

    SshScpFailureError = 400,

    OpenVpnConfigMissing = 500,
    OpenVpnManagementServerError = 501,

    OpenVpnExecutableMissing = 600,
    CorvaneServiceConnectionFailed = 603,
    ExecutableMissing = 604,
    XrayExecutableMissing = 605,
    Tun2SockExecutableMissing = 606,
    TunnelDaemonNotAnswering = 607,
    ConnectionTimeoutError = 608,
    CorvaneServiceStopped = 609,
    HostNameNotResolved = 610,
    TunnelDaemonBackendFailure = 611,
    VpnProgramStartFailed = 612,
    KillSwitchAddressesUnknown = 619,
    KillSwitchNotArmed = 620,
    ServiceNotAnswering = 613,
    TunnelProcessNotAnswering = 614,
    OpenVpnStopped = 615,
    TunnelDaemonEndedConnection = 616,

    OpenVpnAdaptersInUseError = 700,
    OpenVpnUnknownError = 701,
    OpenVpnTapAdapterError = 702,
    AddressPoolError = 703,

    OpenSslFailed = 800,
    XrayExecutableCrashed = 803,
    Tun2SockExecutableCrashed = 804,

    ImportInvalidConfigError = 900,
    ImportOpenConfigError = 901,
    NoInstalledContainersError = 902,
    ImportBackupFileUseRestoreInstead = 903,
    RestoreBackupInvalidError = 904,
    LegacyApiV1NotSupportedError = 905,
    LegacyContainerNotSupportedError = 906,
    ConfigFormatVersionNotSupportedError = 907,
    RestoreBackupUnsupportedConfigsSkipped = 908,
    ImportXraySettingsFileUseXrayPage = 909,
    ImportConfigTooLargeError = 910,
    RestoreBackupTooLargeError = 911,
    ImportOpenVpnProfileRefused = 912,
    ImportOpenVpnFileUnreadable = 913,
    OpenVpnProfileImportAgain = 914,
    ImportSettingNotCarriedError = 919,
    ImportLinkSchemeFormError = 920,
    ServerAddressRefused = 926,

    AndroidError = 1000,

    ApiConfigDownloadError = 1100,
    ApiConfigAlreadyAdded = 1101,
    ApiConfigEmptyError = 1102,
    ApiConfigTimeoutError = 1103,
    ApiConfigSslError = 1104,
    ApiMissingCgwPublicKey = 1105,
    ApiConfigDecryptionError = 1106,
    ApiServicesMissingError = 1107,
    ApiConfigLimitError = 1108,
    ApiNotFoundError = 1109,
    ApiUpdateRequestError = 1111,
    ApiSubscriptionExpiredError = 1112,
    ApiPurchaseError = 1113,
    ApiSubscriptionNotActiveError = 1114,
    ApiNoPurchasedSubscriptionsError = 1115,
    ApiTrialAlreadyUsedError = 1116,
    ApiCaptchaRequiredError = 1117,
    ApiCaptchaInvalidError = 1118,
    ApiCaptchaRefreshError = 1119,
    ApiRateLimitError = 1120,
    ApiNoPurchasesToRestore = 1121,
    ApiPurchasePendingError = 1122,
    // Not a failure: this build was made without a gateway key, so it has no
    // hosted service. Shown as a plain notice, without its number.
    ApiServiceNotInThisBuild = 1123,

    OpenError = 1200,
    ReadError = 1201,
    PermissionsError = 1202,
    UnspecifiedError = 1203,
    FatalError = 1204,
    AbortError = 1205,

    BillingCanceled = 1300,
    BillingError = 1301,
    BillingGooglePlayError = 1302,
    BillingUnavailable = 1303,
    SubscriptionAlreadyOwned = 1304,
    SubscriptionUnavailable = 1305,
    BillingNetworkError = 1306,
};
Q_ENUM_NS(ErrorCode)

} // namespace error_code_ns

using ErrorCode = error_code_ns::ErrorCode;

} // namespace corvane

// The user text of a code: a translated "ErrorCode: N. " prefix followed by the
// translated message. The user interface cuts at the first ". ", so the prefix
// must stay first.
QString errorString(corvane::ErrorCode code);

// The translated message of a code alone, without the "ErrorCode: N. " prefix.
QString errorMessage(corvane::ErrorCode code);

QDebug operator<<(QDebug debug, const corvane::ErrorCode &code);
