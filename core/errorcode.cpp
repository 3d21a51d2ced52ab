/*
 * Turns an error code into text, for the user and for the log. A code's number goes through one
 * switch that picks a fixed English text; errorMessage looks that text up in the installed
 * translations, errorString puts the translated "ErrorCode: N. " in front of it, and the debug
 * operator writes the errorString result after the signed number. Nothing is stored between calls,
 * so each call follows the language in force at that moment. The functions accept numbers that
 * match no enumerator and still return a text for them.
 */
#include "errorcode.h"

#include <QCoreApplication>

using namespace corvane::error_code_ns;

namespace {

// English source texts of the translation catalogue. Codes without a message of
// their own, and values that are no enumerator, fall through to "Internal error".
const char *messageOf(int code)
{
    // The operand is a plain int and there is a default, so the compiler does not warn about an
    // enumerator without a case: a new code needs its case added by hand, or it quietly reads
    // "Internal error". Two enumerators that share a number cannot both have a case, since
    // duplicate labels do not compile. The order of the cases has no effect on the result; 619 and
    // 620, for instance, stand before 613.
    switch (code) {
    case NoError:
        // QT_TRANSLATE_NOOP translates nothing: it marks the literal for Qt's lupdate tool under
        // the context "QObject" and yields the English literal itself. That literal is then the
        // lookup key, so the context here must equal the one errorMessage passes. The returned
        // pointer refers to a string literal, stays valid for the whole run and must not be freed.
        // Success has a text as well, "No error", so a caller has to compare the code and cannot
        // test for an empty message.
        return QT_TRANSLATE_NOOP("QObject", "No error");
    case UnknownError:
        return QT_TRANSLATE_NOOP("QObject", "Unknown error");
    case NotImplementedError:
        return QT_TRANSLATE_NOOP("QObject", "Function not implemented");
    case CorvaneServiceNotRunning:
        return QT_TRANSLATE_NOOP("QObject", "Background service is not running");
    case NotSupportedOnThisPlatform:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The selected protocol is not supported on the current platform");
    // The text tells the user that the old value still holds, so the code fits only a change that
    // was refused as a whole, not one that was partly written.
    case SettingNotSaved:
        return QT_TRANSLATE_NOOP("QObject", "The setting could not be saved; it stays as it was.");
    case ServerCheckFailed:
        return QT_TRANSLATE_NOOP("QObject", "Server check failed");
    // This message contains a ". " of its own. In the full text "ErrorCode: 201. Server port
    // already used. Check for another software" the first ". " still belongs to the prefix, so a
    // cut at the first one leaves both sentences of the message whole.
    case ServerPortAlreadyAllocatedError:
        return QT_TRANSLATE_NOOP("QObject", "Server port already used. Check for another software");
    case ServerContainerMissingError:
        return QT_TRANSLATE_NOOP("QObject", "Server error: Docker container missing");
    case ServerDockerFailedError:
        return QT_TRANSLATE_NOOP("QObject", "Server error: Docker failed");
    // The user's own cancellation is a code like the others here: errorString gives it a number
    // and a prefix just as it does for a failure. A caller that wants to stay silent after a
    // cancellation has to compare the code itself. The same holds for BillingCanceled.
    case ServerCancelInstallation:
        return QT_TRANSLATE_NOOP("QObject", "Installation canceled by user");
    case ServerUserNotInSudo:
        return QT_TRANSLATE_NOOP("QObject", "The user is not a member of the sudo group");
    case ServerPacketManagerError:
        return QT_TRANSLATE_NOOP("QObject", "Server error: Package manager error");
    case ServerSudoPackageIsNotPreinstalled:
        return QT_TRANSLATE_NOOP("QObject", "The sudo package is not pre-installed on the server");
    case ServerUserDirectoryNotAccessible:
        return QT_TRANSLATE_NOOP("QObject", "The server user's home directory is not accessible");
    case ServerUserNotAllowedInSudoers:
        return QT_TRANSLATE_NOOP("QObject", "Action not allowed in sudoers");
    case ServerUserPasswordRequired:
        return QT_TRANSLATE_NOOP("QObject", "The user's password is required");
    case ServerDockerOnCgroupsV2:
        return QT_TRANSLATE_NOOP("QObject", "Docker error: runc doesn't work on cgroups v2");
    case ServerCgroupMountpoint:
        return QT_TRANSLATE_NOOP("QObject", "Server error: cgroup mountpoint does not exist");
    case DockerPullRateLimit:
        return QT_TRANSLATE_NOOP("QObject", "Docker error: The pull rate limit has been reached");
    case ServerLinuxKernelTooOld:
        return QT_TRANSLATE_NOOP("QObject", "Server error: Linux kernel is too old");
    case XrayServerConfigInvalid:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: invalid or unreadable XRay server configuration");
    case XrayServerNoVlessClients:
        return QT_TRANSLATE_NOOP("QObject", "Server error: XRay server has no VLESS clients");
    case XrayKeysReadFailed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: failed to read XRay Reality keys from the server");
    // Adjacent literals join into one text before Qt sees them, so each piece must carry its own
    // space at the seam; without it two words run together. The line break followed by a space is
    // part of the lookup key too. Changing even one such character makes existing translations
    // miss, and the English text is shown until the catalogue is updated.
    case ServerContainerRuntimeNotSupported:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: The default container runtime available for "
                                 "installation on this server is not supported.\n Install Docker "
                                 "Engine on the server manually and try again.");
    case ContainerRuntimeServiceNotRunning:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Container runtime error: The container runtime service is not "
                                 "running.\n Check the container runtime service on the server, or "
                                 "wait about a minute and try again.");
    // The message promises that the settings were not changed and existing configurations still
    // work. It therefore suits only a migration that stopped before anything was applied;
    // XrayKeyMigrationNeedsConfirm covers the case where going on would replace the keys.
    case XrayKeyMigrationFailed:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: could not preserve the XRay keys stored on the server. The settings "
                "were not changed, so the existing configurations keep working. Check that the "
                "server is reachable and try again.");
    case XrayTlsNotSupported:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: could not create a TLS certificate on the XRay server. The previous "
                "settings were left unchanged. Try again, or use Reality.");
    // This code and the next two tell the user three different states of the server. Rejected
    // (222) says the new configuration never took effect, RolledBack (223) says it was tried and
    // the previous one is running again, and NotServing (224) says that even the previous one
    // could not be brought back. Picking the wrong one would tell the user that a dead server
    // works, or the reverse.
    case XrayServerConfigRejected:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: XRay rejected the new configuration. Nothing was "
                                 "changed, the server keeps running with the previous settings.");
    case XrayServerConfigRolledBack:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: XRay did not start with the new configuration. The previous "
                "settings were restored and the server is running again.");
    case XrayServerNotServing:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: XRay is not accepting connections and the previous "
                                 "configuration could not be restored. The server needs attention: "
                                 "check it over SSH, or reinstall the protocol.");
    case ServerDataVolumeNotRemoved:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the previous data volume could not be removed. Installing on top of "
                "it would reuse the old keys, so the configurations you expected to revoke would "
                "keep working. Check the server and try again.");
    case XrayKeyGenerationFailed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: XRay could not generate its keys on the server. "
                                 "Check the server and try again.");
    // Unlike its neighbours, this text warns about what will happen if the user goes on; it does
    // not report something already done. It holds no question, so the place that shows it has to
    // offer the choice itself.
    case XrayKeyMigrationNeedsConfirm:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The old XRay container will not start, so its keys cannot be "
                                 "preserved. Applying these settings will recreate it with new "
                                 "keys, and all existing configurations will stop working.");
    // The texts that begin with "Settings not sent" are for values refused before anything reaches
    // the server. The limits they quote are plain words: 1 and 65535 are not read from the check
    // that raises the code, so a change to that check must be repeated here and in the
    // translations.
    case ServerSettingPortRefused:
        return QT_TRANSLATE_NOOP(
                "QObject", "Settings not sent: the port must be a number between 1 and 65535");
    case ServerSettingSubnetRefused:
        return QT_TRANSLATE_NOOP(
                "QObject", "Settings not sent: the VPN address subnet must be an IPv4 address");
    case ServerSettingHostNameRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Settings not sent: the host or domain name must be letters, "
                                 "digits, hyphens and dots");
    case ServerSettingPublicHostRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Settings not sent: the public host must be a host name or an IP "
                                 "address other devices can reach");
    // One code serves several parameters, and the text cannot say which was refused, because only
    // the number reaches this function. The sample 100-200 shows the accepted form of a range and
    // is not a limit.
    case ServerSettingParameterRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Settings not sent: a junk packet or magic header parameter must "
                                 "be a number or a range such as 100-200");
    case ServerSettingEmailRefused:
        return QT_TRANSLATE_NOOP("QObject", "Settings not sent: the e-mail address is not valid");
    case ServerReloadFailed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: the running VPN service did not take the change. "
                                 "Nothing was issued; check the server and try again.");
    // This name and the next differ by a single letter: ServerContainersNotRemoved (235) is for
    // removing several containers at once, ServerContainerNotRemoved (236) for one. Mixing them up
    // compiles without complaint and shows the user the wrong scope.
    case ServerContainersNotRemoved:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: not every container could be removed. The program's list "
                "was not changed; check the server and try again.");
    case ServerContainerNotRemoved:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the container could not be removed. The program's list "
                "was not changed; check the server and try again.");
    case ServerRebootNotAccepted:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: the server did not accept the restart command.");
    case ServerContainerStateNotChanged:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the service could not be started or stopped. Its state "
                "in the program was not changed.");
    case ServerContainerNotRunning:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the container does not stay running (it stopped or keeps "
                "restarting). Check the server and try again.");
    // The text ends with "Nothing was reloaded", so it belongs to a flow that checks an uploaded
    // file before it reloads the service. After a reload the sentence would be untrue, and
    // ServerReloadFailed or ServerRestartFailed describe that stage instead.
    case ServerUploadNotVerified:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: a file sent to the server did not arrive whole (is its "
                "disk full or read-only?). Nothing was reloaded.");
    case ServerRestartFailed:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the VPN service could not be restarted after the change. "
                "Check the server and try again.");
    case ServerCertificateNotIssued:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the client certificate could not be made on the server. "
                "Nothing was issued.");
    case ServerContainerRuntimeRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: Docker's container runtime refused to start the "
                                 "container.");
    case ServerDiskFull:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Server error: there is no space left on the server's disk.");
    case ServerCertificateRenewalFailed:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the server's certificate or revocation list could not be "
                "renewed. Clients will be refused once it runs out; check the server "
                "and try again.");
    case ServerServiceNotStarted:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: the service did not start in its container. Settings that "
                "were being applied were not kept.");
    // Codes 247 to 250 each name the installation step that failed, in quotes inside the text. All
    // four also say that the unfinished container was removed, so the cleanup has to come before
    // one of them is reported. The escaped quotes are part of the lookup key, and a QDebug stream
    // that quotes strings prints them with backslashes.
    case ServerContainerNetworkNotJoined:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: installation step \"internal network\" failed: the container "
                "could not join the program's network on the server. The unfinished container "
                "was removed; check Docker on the server and install again.");
    case ServerContainerDeviceNotPrepared:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: installation step \"tunnel device\" failed: the container's "
                "tunnel device could not be made. The unfinished container was removed; install "
                "again.");
    case ServerPkiNotCreated:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: installation step \"certificate authority\" failed: the "
                "server's authority and keys could not be made. The unfinished container was "
                "removed; install again.");
    case ServerContainerNotConfigured:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server error: installation step \"configuration\" failed: the service's "
                "files were not written in the container. The unfinished container was removed; "
                "install again.");
    // A warning and not a failure, although errorString still begins it with "ErrorCode: 251. ".
    // The text speaks of "that date" without giving one, because the messages here are fixed and
    // have no placeholder; a caller that knows the date must show it separately.
    case ServerCertificateAuthorityEnding:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Server warning: the server's certificate authority is near its end and cannot "
                "be renewed. Reinstall the protocol on the server before that date; clients "
                "will be refused after it.");
    case SshRequestDeniedError:
        return QT_TRANSLATE_NOOP("QObject", "SSH request was denied");
    case SshInterruptedError:
        return QT_TRANSLATE_NOOP("QObject", "SSH request was interrupted");
    case SshInternalError:
        return QT_TRANSLATE_NOOP("QObject", "SSH internal error");
    case SshPrivateKeyError:
        return QT_TRANSLATE_NOOP("QObject", "Invalid private key or invalid passphrase entered");
    case SshPrivateKeyFormatError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The selected private key format is not supported, use openssh "
                                 "ED25519 key types or PEM key types");
    case SshTimeoutError:
        return QT_TRANSLATE_NOOP("QObject", "Timeout connecting to server");
    // This text and the next two separate the stages at which reaching a server can fail. For 308
    // the name gave no address, for 307 there was an address but no route to it, and for 306 the
    // connection attempt was turned down at the port. Each sends the user to a different thing to
    // check, so merging them would lose the hint.
    case SshConnectionRefusedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Connection refused: nothing answers on the server's SSH port");
    case SshHostUnreachableError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Host unreachable: no network route leads to the server");
    case SshHostNotFoundError:
        return QT_TRANSLATE_NOOP("QObject", "Host name not found: check the server's address");
    // The wording keeps both explanations, a rebuilt server and an intercepted connection, because
    // the number alone does not tell them apart. A translation that drops the second one would
    // hide why the user should stop and think before accepting the new identity.
    case SshHostKeyChangedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The server's identity has changed since the last connection. "
                                 "If the server was not rebuilt, someone may be intercepting the "
                                 "connection.");
    case SshScpFailureError:
        return QT_TRANSLATE_NOOP("QObject", "SCP error: Generic failure");
    case OpenVpnConfigMissing:
        return QT_TRANSLATE_NOOP("QObject", "OpenVPN config missing");
    case OpenVpnManagementServerError:
        return QT_TRANSLATE_NOOP("QObject", "OpenVPN management server error");
    case OpenVpnExecutableMissing:
        return QT_TRANSLATE_NOOP("QObject", "OpenVPN executable missing");
    case CorvaneServiceConnectionFailed:
        return QT_TRANSLATE_NOOP("QObject", "Corvane helper service error");
    case TunnelDaemonNotAnswering:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The tunnel daemon did not answer: check that it is installed "
                                 "and running");
    case ConnectionTimeoutError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The connection was not made in time: the VPN server did not "
                                 "answer");
    // Several texts from here to TunnelDaemonEndedConnection say that the connection was ended.
    // They state it as a fact, so the connection must really be down, or on its way down, when
    // such a code is shown.
    case CorvaneServiceStopped:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The background service stopped, so the connection was ended");
    case HostNameNotResolved:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The server's name could not be resolved: check the network "
                                 "connection and the server's address");
    case TunnelDaemonBackendFailure:
        return QT_TRANSLATE_NOOP("QObject", "The tunnel daemon could not set up the tunnel");
    case VpnProgramStartFailed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The background service could not start the VPN "
                                 "program");
    // This code and KillSwitchNotArmed lead to the same outcome for different reasons: here the
    // addresses to protect were not known, there the service could not switch the protection on.
    // Both tell the user that the connection was given up and not left open, which is only true if
    // the caller ends the tunnel as well as reporting the code.
    case KillSwitchAddressesUnknown:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The kill switch is on but the tunnel's addresses could not be "
                                 "learned: the connection was ended rather than left unprotected");
    case KillSwitchNotArmed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The kill switch is on but the background service could not arm "
                                 "it: the connection was ended rather than left unprotected");
    case ServiceNotAnswering:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The background service did not answer in time, so the "
                                 "connection was ended");
    case TunnelProcessNotAnswering:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The tunnel's process did not answer in time, so the connection "
                                 "was ended");
    case OpenVpnStopped:
        return QT_TRANSLATE_NOOP("QObject", "OpenVPN stopped, so the connection was ended");
    case TunnelDaemonEndedConnection:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The tunnel daemon ended the connection before it was made");
    case OpenVpnAdaptersInUseError:
        return QT_TRANSLATE_NOOP("QObject", "Can't connect: another VPN connection is active");
    // The text points to the log because the details of a fatal OpenVPN error cannot travel in a
    // number. Whoever raises this code has to write OpenVPN's own message to the log first, or the
    // hint leads nowhere.
    case OpenVpnUnknownError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "OpenVPN stopped with a fatal error; the log has its message");
    case OpenVpnTapAdapterError:
        return QT_TRANSLATE_NOOP("QObject", "Can't setup OpenVPN TAP network adapter");
    case AddressPoolError:
        return QT_TRANSLATE_NOOP("QObject", "VPN pool error: no available addresses");
    case OpenSslFailed:
        return QT_TRANSLATE_NOOP("QObject", "OpenSSL failed");
    case XrayExecutableCrashed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The Xray engine did not start or stopped unexpectedly");
    case Tun2SockExecutableCrashed:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The tunnel device's helper (tun2socks) stopped unexpectedly");
    case ImportInvalidConfigError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The config does not contain any containers and credentials for "
                                 "connecting to the server");
    case ImportOpenConfigError:
        return QT_TRANSLATE_NOOP("QObject", "Unable to open config file");
    case NoInstalledContainersError:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "VPN Protocols is not installed.\n Please install VPN container at first");
    // The quoted menu name is ordinary text here, as is 'Import settings' under
    // ImportXraySettingsFileUseXrayPage. If either label is renamed in the user interface, these
    // messages and their translations must be changed with it, since nothing links them.
    case ImportBackupFileUseRestoreInstead:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "Backup files cannot be imported here. Use 'Restore from backup' instead.");
    case RestoreBackupInvalidError:
        return QT_TRANSLATE_NOOP("QObject", "Backup file is corrupted or has invalid format");
    case LegacyApiV1NotSupportedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This legacy Corvane subscription format is no longer supported");
    case LegacyContainerNotSupportedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This protocol is no longer supported. Please select another "
                                 "protocol or remove this container from the server settings.");
    // The opposite of the two legacy codes above: those reject something too old to be supported,
    // while this one is for data from a newer program, where updating the application helps.
    case ConfigFormatVersionNotSupportedError:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "This configuration was created in a newer version of the application and is not "
                "fully supported. Please update the application");
    // The 1 MiB in this text, like the 10,000 servers and 64 MiB in the next, is typed out and not
    // taken from the limits in force. If a limit changes, the text must be edited and translated
    // again, or the user is told a wrong number.
    case ImportConfigTooLargeError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The configuration is larger than 1 MiB and was not imported");
    case RestoreBackupTooLargeError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The backup is too large to restore: it may hold at most 10,000 "
                                 "servers in at most 64 MiB");
    // A partial result: the text says that some configurations were left out, which implies that
    // the restore itself went through. A caller that treats each nonzero code as a failed restore
    // would misreport it.
    case RestoreBackupUnsupportedConfigsSkipped:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Some configurations from the backup were not restored because "
                                 "they require a newer version of the application");
    // Neither this text nor the next can name the offending line or file, since the code carries
    // no detail beyond its number. What exactly was refused has to be reported by another route,
    // such as the log.
    case ImportOpenVpnProfileRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This OpenVPN profile cannot be used: it holds a line that this "
                                 "program does not run");
    case ImportOpenVpnFileUnreadable:
        return QT_TRANSLATE_NOOP("QObject",
                                 "A file that this OpenVPN profile names cannot be used");
    case OpenVpnProfileImportAgain:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This OpenVPN profile names a file on this computer, which is no "
                                 "longer read when connecting. Import the profile again");
    case ImportSettingNotCarriedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The configuration needs a setting this program does not carry");
    case ImportLinkSchemeFormError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "A link must begin with its scheme in lower case, such as "
                                 "vless://, with nothing before it");
    case ServerAddressRefused:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The server's address is neither an IP address nor a host name: "
                                 "import the server again");
    case ImportXraySettingsFileUseXrayPage:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This is an XRay settings file, not a connection config. Import "
                                 "it on the XRay Configurations page using 'Import settings'.");
    case AndroidError:
        return QT_TRANSLATE_NOOP("QObject", "VPN connection error");
    case ApiConfigDownloadError:
        return QT_TRANSLATE_NOOP("QObject", "Error when retrieving configuration from API");
    case ApiConfigAlreadyAdded:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This config has already been added to the application");
    case ApiConfigEmptyError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "In the response from the server, an empty config was received");
    case ApiConfigTimeoutError:
        return QT_TRANSLATE_NOOP("QObject", "Server response timeout on api request");
    case ApiConfigSslError:
        return QT_TRANSLATE_NOOP("QObject", "SSL error occurred");
    case ApiMissingCgwPublicKey:
        return QT_TRANSLATE_NOOP("QObject", "Missing CGW public key");
    case ApiConfigDecryptionError:
        return QT_TRANSLATE_NOOP("QObject", "Failed to decrypt response payload");
    case ApiServicesMissingError:
        return QT_TRANSLATE_NOOP("QObject", "Missing list of available services");
    case ApiConfigLimitError:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "The limit of allowed configurations per subscription has been exceeded");
    // Uses the same text as ApiConfigDownloadError, so both share one catalogue entry and
    // errorMessage gives identical results for them. Only the number in errorString tells them
    // apart: "ErrorCode: 1109. " here against "ErrorCode: 1100. " there.
    case ApiNotFoundError:
        return QT_TRANSLATE_NOOP("QObject", "Error when retrieving configuration from API");
    case ApiUpdateRequestError:
        return QT_TRANSLATE_NOOP("QObject", "Please update the application to use this feature");
    // The text spans three lines, each new one starting with a space after the break. A label that
    // shows a single line has to allow for this; in the log the breaks appear as \n while QDebug
    // quotes strings.
    case ApiSubscriptionExpiredError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Your Corvane Premium subscription has expired.\n Please check "
                                 "your email for renewal instructions.\n If you haven't received "
                                 "an email, please contact our support.");
    case ApiPurchaseError:
        return QT_TRANSLATE_NOOP("QObject", "Unable to process purchase");
    case ApiSubscriptionNotActiveError:
        return QT_TRANSLATE_NOOP("QObject", "No active subscription found");
    case ApiNoPurchasedSubscriptionsError:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "No purchased subscriptions found. Please purchase a subscription first");
    case ApiTrialAlreadyUsedError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "This email address has already been used to activate a trial");
    case ApiCaptchaRequiredError:
        return QT_TRANSLATE_NOOP("QObject", "CAPTCHA verification is required");
    case ApiCaptchaInvalidError:
        return QT_TRANSLATE_NOOP("QObject", "CAPTCHA was incorrect. Please try again");
    case ApiCaptchaRefreshError:
        return QT_TRANSLATE_NOOP("QObject", "CAPTCHA refreshed. Please try again");
    case ApiRateLimitError:
        return QT_TRANSLATE_NOOP("QObject", "Too many requests. Please try again later");
    case ApiNoPurchasesToRestore:
        return QT_TRANSLATE_NOOP(
                "QObject",
                "No purchases to restore. If you have an active subscription, make sure you're "
                "signed in with the same account used for the purchase.");
    case ApiPurchasePendingError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "Your payment is pending confirmation. Please complete the "
                                 "payment and then restore your subscription.");
    // To show this as a notice without its number, a caller must use errorMessage. errorString
    // makes no exception for it and would return "ErrorCode: 1123. This build is not connected to
    // a hosted service".
    case ApiServiceNotInThisBuild:
        return QT_TRANSLATE_NOOP("QObject", "This build is not connected to a hosted service");
    // These six names also exist in Qt's QFileDevice::FileError, but the numbers differ: OpenError
    // is 5 in Qt and 1200 here. A value from QFile::error() must therefore be mapped by name. Cast
    // directly, 5 matches no case and ends as "Internal error".
    case OpenError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: The file could not be opened");
    case ReadError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "QFile error: An error occurred when reading from the file");
    case PermissionsError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: The file could not be accessed");
    case UnspecifiedError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: An unspecified error occurred");
    case FatalError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: A fatal error occurred");
    case AbortError:
        return QT_TRANSLATE_NOOP("QObject", "QFile error: The operation was aborted");
    case BillingCanceled:
        return QT_TRANSLATE_NOOP("QObject", "Transaction was canceled by the user");
    case BillingError:
        return QT_TRANSLATE_NOOP("QObject", "Billing error");
    case BillingGooglePlayError:
        return QT_TRANSLATE_NOOP("QObject", "Internal Google Play error, please try again later");
    case BillingUnavailable:
        return QT_TRANSLATE_NOOP("QObject", "Billing is unavailable, please try again later");
    case SubscriptionAlreadyOwned:
        return QT_TRANSLATE_NOOP("QObject", "You already own this subscription");
    case SubscriptionUnavailable:
        return QT_TRANSLATE_NOOP("QObject",
                                 "The requested subscription is not available for purchase");
    case BillingNetworkError:
        return QT_TRANSLATE_NOOP("QObject",
                                 "A network error occurred during the operation, please check the "
                                 "Internet connection");
    // Also the route for InternalError (101) itself. Because of this branch the function never
    // returns a null pointer, so errorMessage can pass the result to translate unchecked: 604 and
    // a stray 9999 both give "Internal error".
    default:
        return QT_TRANSLATE_NOOP("QObject", "Internal error");
    }
}

} // namespace

QString errorString(corvane::ErrorCode code)
{
    // The message is fetched apart from the prefix so that arg() below works on the prefix alone.
    // Were the two joined first, a %1 inside a translated message would be replaced by the number
    // as well. As a worked case, -1 gives the message "Internal error" and the unsigned number
    // 4294967295, so the result is "ErrorCode: 4294967295. Internal error".
    const QString message = errorMessage(code);
    // Printed unsigned: a negative value from a stray cast still gives digits only.
    const QString prefix = QCoreApplication::translate("QObject", "ErrorCode: %1. ")
                                   .arg(static_cast<unsigned int>(code));
    // The prefix is translated too, so each translation of it has to keep both %1 and the closing
    // ". ": without the first the number is lost, without the second the first ". " may fall
    // inside the message.
    return prefix + message;
}

QString errorMessage(corvane::ErrorCode code)
{
    // The lookup happens at each call, so a text fetched before a language change stays in the old
    // language until it is fetched again. When no installed translator knows the text, translate
    // returns the English source, so the result is still readable.
    return QCoreApplication::translate("QObject", messageOf(code));
}

// As an ordinary function this is preferred over Qt's template for types registered with
// Q_ENUM_NS, which would print the enumerator's name. Log lines therefore show number and text:
// code 103 gives ErrorCode::103("ErrorCode: 103. Background service is not running") in English
// with default settings.
QDebug operator<<(QDebug debug, const corvane::ErrorCode &code)
{
    // Saves the stream's formatting and puts it back when the function returns. Without it, the
    // nospace() below would stay in force and run together whatever the caller writes next.
    QDebugStateSaver saver(debug);
    // The cast to int is essential: streaming `code` itself would select this same operator and
    // recurse without end. It also keeps the sign, so a value of -1 appears as -1 here while the
    // quoted text beside it shows 4294967295.
    debug.nospace() << "ErrorCode::" << static_cast<int>(code) << "(" << errorString(code) << ")";
    return debug;
}
