/*
 * Pins the number and English text of the program's error codes, and the forms in which a code is
 * printed. The main table pairs enum constants with literal numbers and messages, and one test
 * sends each row through errorString and errorMessage, so a renumbered code or a reworded message
 * fails by name. Smaller tests cover values with no code of their own, the split between prefix
 * and message, the names known to Qt's meta-object system and the QDebug form. The last one
 * installs a translator for the whole application and takes it out again; the others compare
 * English text and rely on none being installed.
 */
#include "core/errorcode.h"
#include "tests/support/markingtranslator.h"

#include <QMetaEnum>
#include <QTest>

using namespace corvane::error_code_ns;

// Qt Test runs the private slots in the order of declaration and joins a test to its rows by name:
// a slot ending in _data runs first, then the slot without that ending runs once for each row. The
// translator test is declared last, so the English comparisons have run before a translator is
// installed.
class tst_ErrorCode : public QObject
{
    Q_OBJECT

private slots:
    void everyCodeHasItsText_data();
    void everyCodeHasItsText();
    void valuesOutsideTheTable_data();
    void valuesOutsideTheTable();
    void prefixComesFirstAndCutsCleanly_data();
    void prefixComesFirstAndCutsCleanly();
    void keyNamesAreReadableAtRunTime();
    void debugStreamForm();
    void translatesPrefixAndMessage();
};

// Each row takes the code from the enum constant and the number and message from literals, so the
// two sides are independent: moving a constant to another number changes the first column but not
// the second. When a code is added, renumbered or reworded, its row here has to follow. The row
// name repeats the number and the constant, so a failure report points straight at the code
// concerned.
void tst_ErrorCode::everyCodeHasItsText_data()
{
    // Columns have to be declared before the first row, and the values streamed into a row follow
    // their order. The code travels as a plain int, a type Qt Test can already store and print,
    // and the test casts it back to the enum.
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("message");
    // Zero means success but still has a text, so errorString gives "ErrorCode: 0. No error" here
    // and not an empty string. Code that wants to show nothing on success has to test for NoError
    // itself.
    QTest::newRow("0 NoError") << int(NoError) << 0 << QStringLiteral("No error");
    // This text differs from the one used for a number that has no code: such a number gets
    // "Internal error", not "Unknown error".
    QTest::newRow("100 UnknownError")
            << int(UnknownError) << 100 << QStringLiteral("Unknown error");
    // The same text serves as the fallback for numbers without a code, so the message alone does
    // not show that 101 was meant; the number in the prefix does.
    QTest::newRow("101 InternalError")
            << int(InternalError) << 101 << QStringLiteral("Internal error");
    QTest::newRow("102 NotImplementedError")
            << int(NotImplementedError) << 102 << QStringLiteral("Function not implemented");
    QTest::newRow("103 CorvaneServiceNotRunning")
            << int(CorvaneServiceNotRunning) << 103
            << QStringLiteral("Background service is not running");
    QTest::newRow("104 NotSupportedOnThisPlatform")
            << int(NotSupportedOnThisPlatform) << 104
            << QStringLiteral("The selected protocol is not supported on the current platform");
    // The full stop at the end is part of the message. Messages in this table end with or without
    // one, and since errorString adds nothing after the message, the comparison is exact down to
    // that character.
    QTest::newRow("105 SettingNotSaved")
            << int(SettingNotSaved) << 105
            << QStringLiteral("The setting could not be saved; it stays as it was.");
    // The translator test uses this code as its example of a message without a translation, so its
    // wording is repeated there and the two have to change together.
    QTest::newRow("200 ServerCheckFailed")
            << int(ServerCheckFailed) << 200 << QStringLiteral("Server check failed");
    // The full stop and space inside this message are the same characters that end the prefix. The
    // test of the prefix uses this code for that reason: the first match has to be the one after
    // the number.
    QTest::newRow("201 ServerPortAlreadyAllocatedError")
            << int(ServerPortAlreadyAllocatedError) << 201
            << QStringLiteral("Server port already used. Check for another software");
    QTest::newRow("202 ServerContainerMissingError")
            << int(ServerContainerMissingError) << 202
            << QStringLiteral("Server error: Docker container missing");
    QTest::newRow("203 ServerDockerFailedError")
            << int(ServerDockerFailedError) << 203 << QStringLiteral("Server error: Docker failed");
    // This code is the sample for the key name, debug stream and translator tests. Its number 204
    // and its text are repeated there as literals, so a change to either means changing those
    // tests as well.
    QTest::newRow("204 ServerCancelInstallation")
            << int(ServerCancelInstallation) << 204
            << QStringLiteral("Installation canceled by user");
    QTest::newRow("205 ServerUserNotInSudo")
            << int(ServerUserNotInSudo) << 205
            << QStringLiteral("The user is not a member of the sudo group");
    QTest::newRow("206 ServerPacketManagerError")
            << int(ServerPacketManagerError) << 206
            << QStringLiteral("Server error: Package manager error");
    QTest::newRow("207 ServerSudoPackageIsNotPreinstalled")
            << int(ServerSudoPackageIsNotPreinstalled) << 207
            << QStringLiteral("The sudo package is not pre-installed on the server");
    QTest::newRow("208 ServerUserDirectoryNotAccessible")
            << int(ServerUserDirectoryNotAccessible) << 208
            << QStringLiteral("The server user's home directory is not accessible");
    QTest::newRow("209 ServerUserNotAllowedInSudoers")
            << int(ServerUserNotAllowedInSudoers) << 209
            << QStringLiteral("Action not allowed in sudoers");
    QTest::newRow("210 ServerUserPasswordRequired")
            << int(ServerUserPasswordRequired) << 210
            << QStringLiteral("The user's password is required");
    QTest::newRow("211 ServerDockerOnCgroupsV2")
            << int(ServerDockerOnCgroupsV2) << 211
            << QStringLiteral("Docker error: runc doesn't work on cgroups v2");
    QTest::newRow("212 ServerCgroupMountpoint")
            << int(ServerCgroupMountpoint) << 212
            << QStringLiteral("Server error: cgroup mountpoint does not exist");
    QTest::newRow("213 DockerPullRateLimit")
            << int(DockerPullRateLimit) << 213
            << QStringLiteral("Docker error: The pull rate limit has been reached");
    QTest::newRow("214 ServerLinuxKernelTooOld")
            << int(ServerLinuxKernelTooOld) << 214
            << QStringLiteral("Server error: Linux kernel is too old");
    QTest::newRow("215 XrayServerConfigInvalid")
            << int(XrayServerConfigInvalid) << 215
            << QStringLiteral("Server error: invalid or unreadable XRay server configuration");
    QTest::newRow("216 XrayServerNoVlessClients")
            << int(XrayServerNoVlessClients) << 216
            << QStringLiteral("Server error: XRay server has no VLESS clients");
    QTest::newRow("217 XrayKeysReadFailed")
            << int(XrayKeysReadFailed) << 217
            << QStringLiteral("Server error: failed to read XRay Reality keys from the server");
    // The line feed and the space after it belong to the message. The adjacent literals are joined
    // by the compiler before QStringLiteral makes a string of them, so a space at the end of a
    // piece is what keeps two words apart.
    QTest::newRow("218 ServerContainerRuntimeNotSupported")
            << int(ServerContainerRuntimeNotSupported) << 218
            << QStringLiteral("Server error: The default container runtime available for "
                              "installation on this server is not supported.\n Install Docker "
                              "Engine on the server manually and try again.");
    QTest::newRow("219 ContainerRuntimeServiceNotRunning")
            << int(ContainerRuntimeServiceNotRunning) << 219
            << QStringLiteral("Container runtime error: The container runtime service is not "
                              "running.\n Check the container runtime service on the server, or "
                              "wait about a minute and try again.");
    // The message has two sentence breaks inside it and a full stop at its end, which makes it the
    // long sample in the test of the prefix. It also tells the user that the settings were not
    // changed, unlike 227, which warns that going on will replace the keys.
    QTest::newRow("220 XrayKeyMigrationFailed")
            << int(XrayKeyMigrationFailed) << 220
            << QStringLiteral(
                       "Server error: could not preserve the XRay keys stored on the server. The "
                       "settings were not changed, so the existing configurations keep working. "
                       "Check that the server is reachable and try again.");
    QTest::newRow("221 XrayTlsNotSupported")
            << int(XrayTlsNotSupported) << 221
            << QStringLiteral(
                       "Server error: could not create a TLS certificate on the XRay server. The "
                       "previous settings were left unchanged. Try again, or use Reality.");
    // This row and the next two describe different states of the server after a new configuration
    // failed. With 222 nothing was changed, with 223 the previous settings were put back and the
    // server runs again, and with 224 they could not be put back and the server needs attention.
    // Swapping the texts would tell the user the wrong state.
    QTest::newRow("222 XrayServerConfigRejected")
            << int(XrayServerConfigRejected) << 222
            << QStringLiteral("Server error: XRay rejected the new configuration. Nothing was "
                              "changed, the server keeps running with the previous settings.");
    QTest::newRow("223 XrayServerConfigRolledBack")
            << int(XrayServerConfigRolledBack) << 223
            << QStringLiteral("Server error: XRay did not start with the new configuration. The "
                              "previous settings were restored and the server is running again.");
    QTest::newRow("224 XrayServerNotServing")
            << int(XrayServerNotServing) << 224
            << QStringLiteral("Server error: XRay is not accepting connections and the previous "
                              "configuration could not be restored. The server needs attention: "
                              "check it over SSH, or reinstall the protocol.");
    // The message gives the reason for stopping: installing over the old volume would reuse its
    // keys, and configurations that the user meant to revoke would go on working.
    QTest::newRow("225 ServerDataVolumeNotRemoved")
            << int(ServerDataVolumeNotRemoved) << 225
            << QStringLiteral(
                       "Server error: the previous data volume could not be removed. Installing on "
                       "top of it would reuse the old keys, so the configurations you expected to "
                       "revoke would keep working. Check the server and try again.");
    QTest::newRow("226 XrayKeyGenerationFailed")
            << int(XrayKeyGenerationFailed) << 226
            << QStringLiteral("Server error: XRay could not generate its keys on the server. Check "
                              "the server and try again.");
    // The wording describes a consequence still to come, because applying the settings is what
    // recreates the container with new keys and ends the existing configurations. A text saying
    // that this had already happened would be wrong for a code that asks for confirmation.
    QTest::newRow("227 XrayKeyMigrationNeedsConfirm")
            << int(XrayKeyMigrationNeedsConfirm) << 227
            << QStringLiteral("The old XRay container will not start, so its keys cannot be "
                              "preserved. Applying these settings will recreate it with new keys, "
                              "and all existing configurations will stop working.");
    // Codes 228 to 233 share the opening "Settings not sent:", which tells the user that the
    // server was not touched. The range in this text includes both ends, so 1 and 65535 are
    // acceptable ports and 0 is not.
    QTest::newRow("228 ServerSettingPortRefused")
            << int(ServerSettingPortRefused) << 228
            << QStringLiteral("Settings not sent: the port must be a number between 1 and 65535");
    QTest::newRow("229 ServerSettingSubnetRefused")
            << int(ServerSettingSubnetRefused) << 229
            << QStringLiteral("Settings not sent: the VPN address subnet must be an IPv4 address");
    QTest::newRow("230 ServerSettingHostNameRefused")
            << int(ServerSettingHostNameRefused) << 230
            << QStringLiteral("Settings not sent: the host or domain name must be letters, digits, "
                              "hyphens and dots");
    QTest::newRow("231 ServerSettingPublicHostRefused")
            << int(ServerSettingPublicHostRefused) << 231
            << QStringLiteral("Settings not sent: the public host must be a host name or an IP "
                              "address other devices can reach");
    // The 100-200 in this message is fixed sample text and not a value filled in at run time; the
    // message has no placeholder.
    QTest::newRow("232 ServerSettingParameterRefused")
            << int(ServerSettingParameterRefused) << 232
            << QStringLiteral("Settings not sent: a junk packet or magic header parameter must be "
                              "a number or a range such as 100-200");
    QTest::newRow("233 ServerSettingEmailRefused")
            << int(ServerSettingEmailRefused) << 233
            << QStringLiteral("Settings not sent: the e-mail address is not valid");
    QTest::newRow("234 ServerReloadFailed")
            << int(ServerReloadFailed) << 234
            << QStringLiteral("Server error: the running VPN service did not take the change. "
                              "Nothing was issued; check the server and try again.");
    // The constants for 235 and 236 differ by a single letter. This one is for a removal of
    // several containers of which some may be gone, the next for one container, and the texts keep
    // that difference: "not every container" against "the container".
    QTest::newRow("235 ServerContainersNotRemoved")
            << int(ServerContainersNotRemoved) << 235
            << QStringLiteral("Server error: not every container could be removed. The program's "
                              "list was not changed; check the server and try again.");
    QTest::newRow("236 ServerContainerNotRemoved")
            << int(ServerContainerNotRemoved) << 236
            << QStringLiteral("Server error: the container could not be removed. The program's "
                              "list was not changed; check the server and try again.");
    QTest::newRow("237 ServerRebootNotAccepted")
            << int(ServerRebootNotAccepted) << 237
            << QStringLiteral("Server error: the server did not accept the restart command.");
    QTest::newRow("238 ServerContainerStateNotChanged")
            << int(ServerContainerStateNotChanged) << 238
            << QStringLiteral("Server error: the service could not be started or stopped. Its "
                              "state in the program was not changed.");
    QTest::newRow("239 ServerContainerNotRunning")
            << int(ServerContainerNotRunning) << 239
            << QStringLiteral("Server error: the container does not stay running (it stopped or "
                              "keeps restarting). Check the server and try again.");
    // The closing sentence matters to the user: a file that did not arrive whole was not put to
    // use by a reload, so the running service was not told to read it.
    QTest::newRow("240 ServerUploadNotVerified")
            << int(ServerUploadNotVerified) << 240
            << QStringLiteral("Server error: a file sent to the server did not arrive whole (is "
                              "its disk full or read-only?). Nothing was reloaded.");
    QTest::newRow("241 ServerRestartFailed")
            << int(ServerRestartFailed) << 241
            << QStringLiteral("Server error: the VPN service could not be restarted after the "
                              "change. Check the server and try again.");
    QTest::newRow("242 ServerCertificateNotIssued")
            << int(ServerCertificateNotIssued) << 242
            << QStringLiteral("Server error: the client certificate could not be made on the "
                              "server. Nothing was issued.");
    // The long literal starts on its own line only for width; a line break between pieces of
    // source does not put a line feed into the message.
    QTest::newRow("243 ServerContainerRuntimeRefused")
            << int(ServerContainerRuntimeRefused) << 243
            << QStringLiteral(
                       "Server error: Docker's container runtime refused to start the container.");
    QTest::newRow("244 ServerDiskFull")
            << int(ServerDiskFull) << 244
            << QStringLiteral("Server error: there is no space left on the server's disk.");
    // The text speaks of refusals in the future: clients are still accepted until the certificate
    // or the revocation list runs out, so the user has time to act.
    QTest::newRow("245 ServerCertificateRenewalFailed")
            << int(ServerCertificateRenewalFailed) << 245
            << QStringLiteral("Server error: the server's certificate or revocation list could not "
                              "be renewed. Clients will be refused once it runs out; check the "
                              "server and try again.");
    QTest::newRow("246 ServerServiceNotStarted")
            << int(ServerServiceNotStarted) << 246
            << QStringLiteral(
                       "Server error: the service did not start in its container. Settings that "
                       "were being applied were not kept.");
    // Codes 247 to 250 each name the installation step that failed, in double quotes that are
    // escaped in the source and appear as plain quotes in the message. The four steps are
    // "internal network", "tunnel device", "certificate authority" and "configuration". Each text
    // also says that the unfinished container was removed, which is why the advice is to install
    // again and not to repair.
    QTest::newRow("247 ServerContainerNetworkNotJoined")
            << int(ServerContainerNetworkNotJoined) << 247
            << QStringLiteral(
                       "Server error: installation step \"internal network\" failed: the container "
                       "could not join the program's network on the server. The unfinished "
                       "container "
                       "was removed; check Docker on the server and install again.");
    QTest::newRow("248 ServerContainerDeviceNotPrepared")
            << int(ServerContainerDeviceNotPrepared) << 248
            << QStringLiteral(
                       "Server error: installation step \"tunnel device\" failed: the container's "
                       "tunnel device could not be made. The unfinished container was removed; "
                       "install "
                       "again.");
    QTest::newRow("249 ServerPkiNotCreated")
            << int(ServerPkiNotCreated) << 249
            << QStringLiteral(
                       "Server error: installation step \"certificate authority\" failed: the "
                       "server's authority and keys could not be made. The unfinished container "
                       "was "
                       "removed; install again.");
    QTest::newRow("250 ServerContainerNotConfigured")
            << int(ServerContainerNotConfigured) << 250
            << QStringLiteral(
                       "Server error: installation step \"configuration\" failed: the service's "
                       "files were not written in the container. The unfinished container was "
                       "removed; "
                       "install again.");
    // This text opens with "Server warning:" where its neighbours say "Server error:", since the
    // server still works when it is shown. It is an ErrorCode like the others, so errorString
    // still puts "ErrorCode: 251. " in front of it.
    QTest::newRow("251 ServerCertificateAuthorityEnding")
            << int(ServerCertificateAuthorityEnding) << 251
            << QStringLiteral(
                       "Server warning: the server's certificate authority is near its end and "
                       "cannot "
                       "be renewed. Reinstall the protocol on the server before that date; clients "
                       "will be refused after it.");
    // The numbers jump from 251 to 300 here. Gaps between groups of codes are normal in this
    // table, so the position of a row says nothing about its number, and both have to be written
    // out.
    QTest::newRow("300 SshRequestDeniedError")
            << int(SshRequestDeniedError) << 300 << QStringLiteral("SSH request was denied");
    QTest::newRow("301 SshInterruptedError")
            << int(SshInterruptedError) << 301 << QStringLiteral("SSH request was interrupted");
    QTest::newRow("302 SshInternalError")
            << int(SshInternalError) << 302 << QStringLiteral("SSH internal error");
    QTest::newRow("303 SshPrivateKeyError")
            << int(SshPrivateKeyError) << 303
            << QStringLiteral("Invalid private key or invalid passphrase entered");
    QTest::newRow("304 SshPrivateKeyFormatError")
            << int(SshPrivateKeyFormatError) << 304
            << QStringLiteral("The selected private key format is not supported, use openssh "
                              "ED25519 key types or PEM key types");
    // Codes 305 to 308 keep apart four ways in which a connection fails: no answer in time, a
    // refusal from the server's port, no route to the host, and a name that is not found. Each
    // points the user to a different thing to check, so their texts should not be merged.
    QTest::newRow("305 SshTimeoutError")
            << int(SshTimeoutError) << 305 << QStringLiteral("Timeout connecting to server");
    QTest::newRow("306 SshConnectionRefusedError")
            << int(SshConnectionRefusedError) << 306
            << QStringLiteral("Connection refused: nothing answers on the server's SSH port");
    QTest::newRow("307 SshHostUnreachableError")
            << int(SshHostUnreachableError) << 307
            << QStringLiteral("Host unreachable: no network route leads to the server");
    QTest::newRow("308 SshHostNotFoundError")
            << int(SshHostNotFoundError) << 308
            << QStringLiteral("Host name not found: check the server's address");
    // The message names both explanations, a rebuilt server and an intercepted connection, because
    // a changed host key alone cannot tell them apart. The user is the one who knows whether the
    // server was rebuilt.
    QTest::newRow("309 SshHostKeyChangedError")
            << int(SshHostKeyChangedError) << 309
            << QStringLiteral("The server's identity has changed since the last connection. If "
                              "the server was not rebuilt, someone may be intercepting the "
                              "connection.");
    QTest::newRow("400 SshScpFailureError")
            << int(SshScpFailureError) << 400 << QStringLiteral("SCP error: Generic failure");
    QTest::newRow("500 OpenVpnConfigMissing")
            << int(OpenVpnConfigMissing) << 500 << QStringLiteral("OpenVPN config missing");
    QTest::newRow("501 OpenVpnManagementServerError")
            << int(OpenVpnManagementServerError) << 501
            << QStringLiteral("OpenVPN management server error");
    QTest::newRow("600 OpenVpnExecutableMissing")
            << int(OpenVpnExecutableMissing) << 600 << QStringLiteral("OpenVPN executable missing");
    // The rows go from 600 straight to 603. A number in such a gap has no text of its own and
    // would be printed with the fallback message.
    QTest::newRow("603 CorvaneServiceConnectionFailed")
            << int(CorvaneServiceConnectionFailed) << 603
            << QStringLiteral("Corvane helper service error");
    // Codes 604, 605 and 606 share the text "Internal error", which is also the fallback for
    // numbers without a code. For these rows the message comparison therefore holds whether the
    // text comes from an entry or from the fallback; what tells the three apart for a reader is
    // the number, as in "ErrorCode: 605. Internal error".
    QTest::newRow("604 ExecutableMissing")
            << int(ExecutableMissing) << 604 << QStringLiteral("Internal error");
    QTest::newRow("605 XrayExecutableMissing")
            << int(XrayExecutableMissing) << 605 << QStringLiteral("Internal error");
    QTest::newRow("606 Tun2SockExecutableMissing")
            << int(Tun2SockExecutableMissing) << 606 << QStringLiteral("Internal error");
    QTest::newRow("607 TunnelDaemonNotAnswering")
            << int(TunnelDaemonNotAnswering) << 607
            << QStringLiteral("The tunnel daemon did not answer: check that it is installed and "
                              "running");
    QTest::newRow("608 ConnectionTimeoutError")
            << int(ConnectionTimeoutError) << 608
            << QStringLiteral("The connection was not made in time: the VPN server did not answer");
    QTest::newRow("609 CorvaneServiceStopped")
            << int(CorvaneServiceStopped) << 609
            << QStringLiteral("The background service stopped, so the connection was ended");
    QTest::newRow("610 HostNameNotResolved")
            << int(HostNameNotResolved) << 610
            << QStringLiteral("The server's name could not be resolved: check the network "
                              "connection and the server's address");
    QTest::newRow("611 TunnelDaemonBackendFailure")
            << int(TunnelDaemonBackendFailure) << 611
            << QStringLiteral("The tunnel daemon could not set up the tunnel");
    QTest::newRow("612 VpnProgramStartFailed")
            << int(VpnProgramStartFailed) << 612
            << QStringLiteral("The background service could not start the VPN program");
    // The rows for 619 and 620 stand before those for 613 to 616. The order of rows only sets the
    // order in which they run, because each row is tested by itself and no row depends on an
    // earlier one.
    QTest::newRow("619 KillSwitchAddressesUnknown")
            << int(KillSwitchAddressesUnknown) << 619
            << QStringLiteral("The kill switch is on but the tunnel's addresses could not be "
                              "learned: the connection was ended rather than left unprotected");
    // Both kill switch texts say that the connection was ended and not left unprotected. In 619
    // the tunnel's addresses were not learned, while in 620 the service could not arm the switch.
    QTest::newRow("620 KillSwitchNotArmed")
            << int(KillSwitchNotArmed) << 620
            << QStringLiteral("The kill switch is on but the background service could not arm "
                              "it: the connection was ended rather than left unprotected");
    QTest::newRow("613 ServiceNotAnswering")
            << int(ServiceNotAnswering) << 613
            << QStringLiteral("The background service did not answer in time, so the connection "
                              "was ended");
    // Several codes in this group end with the connection being closed, and the texts differ in
    // which part went silent or stopped: the background service in 613, the tunnel's process in
    // 614 and OpenVPN in 615.
    QTest::newRow("614 TunnelProcessNotAnswering")
            << int(TunnelProcessNotAnswering) << 614
            << QStringLiteral("The tunnel's process did not answer in time, so the connection was "
                              "ended");
    QTest::newRow("615 OpenVpnStopped")
            << int(OpenVpnStopped) << 615
            << QStringLiteral("OpenVPN stopped, so the connection was ended");
    QTest::newRow("616 TunnelDaemonEndedConnection")
            << int(TunnelDaemonEndedConnection) << 616
            << QStringLiteral("The tunnel daemon ended the connection before it was made");
    QTest::newRow("700 OpenVpnAdaptersInUseError")
            << int(OpenVpnAdaptersInUseError) << 700
            << QStringLiteral("Can't connect: another VPN connection is active");
    QTest::newRow("701 OpenVpnUnknownError")
            << int(OpenVpnUnknownError) << 701
            << QStringLiteral("OpenVPN stopped with a fatal error; the log has its message");
    QTest::newRow("702 OpenVpnTapAdapterError")
            << int(OpenVpnTapAdapterError) << 702
            << QStringLiteral("Can't setup OpenVPN TAP network adapter");
    QTest::newRow("703 AddressPoolError")
            << int(AddressPoolError) << 703
            << QStringLiteral("VPN pool error: no available addresses");
    QTest::newRow("800 OpenSslFailed")
            << int(OpenSslFailed) << 800 << QStringLiteral("OpenSSL failed");
    // The comparison is sensitive to case, so "Xray" here and "XRay" in the server messages are
    // each pinned as they are written.
    QTest::newRow("803 XrayExecutableCrashed")
            << int(XrayExecutableCrashed) << 803
            << QStringLiteral("The Xray engine did not start or stopped unexpectedly");
    QTest::newRow("804 Tun2SockExecutableCrashed")
            << int(Tun2SockExecutableCrashed) << 804
            << QStringLiteral("The tunnel device's helper (tun2socks) stopped unexpectedly");
    QTest::newRow("900 ImportInvalidConfigError")
            << int(ImportInvalidConfigError) << 900
            << QStringLiteral("The config does not contain any containers and credentials for "
                              "connecting to the server");
    QTest::newRow("901 ImportOpenConfigError")
            << int(ImportOpenConfigError) << 901 << QStringLiteral("Unable to open config file");
    // As in 218, the line feed is followed by a space, and both are compared. Dropping that space
    // from either side makes the row fail.
    QTest::newRow("902 NoInstalledContainersError")
            << int(NoInstalledContainersError) << 902
            << QStringLiteral(
                       "VPN Protocols is not installed.\n Please install VPN container at first");
    // The single quotes around the menu name need no escape inside a C++ string literal and reach
    // the user as they stand.
    QTest::newRow("903 ImportBackupFileUseRestoreInstead")
            << int(ImportBackupFileUseRestoreInstead) << 903
            << QStringLiteral(
                       "Backup files cannot be imported here. Use 'Restore from backup' instead.");
    QTest::newRow("904 RestoreBackupInvalidError")
            << int(RestoreBackupInvalidError) << 904
            << QStringLiteral("Backup file is corrupted or has invalid format");
    QTest::newRow("905 LegacyApiV1NotSupportedError")
            << int(LegacyApiV1NotSupportedError) << 905
            << QStringLiteral("This legacy Corvane subscription format is no longer supported");
    QTest::newRow("906 LegacyContainerNotSupportedError")
            << int(LegacyContainerNotSupportedError) << 906
            << QStringLiteral("This protocol is no longer supported. Please select another "
                              "protocol or remove this container from the server settings.");
    QTest::newRow("907 ConfigFormatVersionNotSupportedError")
            << int(ConfigFormatVersionNotSupportedError) << 907
            << QStringLiteral(
                       "This configuration was created in a newer version of the application and "
                       "is not fully supported. Please update the application");
    QTest::newRow("908 RestoreBackupUnsupportedConfigsSkipped")
            << int(RestoreBackupUnsupportedConfigsSkipped) << 908
            << QStringLiteral("Some configurations from the backup were not restored because they "
                              "require a newer version of the application");
    QTest::newRow("909 ImportXraySettingsFileUseXrayPage")
            << int(ImportXraySettingsFileUseXrayPage) << 909
            << QStringLiteral("This is an XRay settings file, not a connection config. Import it "
                              "on the XRay Configurations page using 'Import settings'.");
    // The size is written into the text. This row checks the wording only, so a change to the
    // limit that the importer applies would not be noticed here, and the message would have to be
    // edited by hand.
    QTest::newRow("910 ImportConfigTooLargeError")
            << int(ImportConfigTooLargeError) << 910
            << QStringLiteral("The configuration is larger than 1 MiB and was not imported");
    // Two limits appear in one sentence, the number of servers and the size, and the comma in
    // "10,000" is fixed text that does not follow the user's locale.
    QTest::newRow("911 RestoreBackupTooLargeError")
            << int(RestoreBackupTooLargeError) << 911
            << QStringLiteral("The backup is too large to restore: it may hold at most 10,000 "
                              "servers in at most 64 MiB");
    QTest::newRow("912 ImportOpenVpnProfileRefused")
            << int(ImportOpenVpnProfileRefused) << 912
            << QStringLiteral("This OpenVPN profile cannot be used: it holds a line that this "
                              "program does not run");
    QTest::newRow("913 ImportOpenVpnFileUnreadable")
            << int(ImportOpenVpnFileUnreadable) << 913
            << QStringLiteral("A file that this OpenVPN profile names cannot be used");
    // The advice to import again follows from the rest of the message: the file named by the
    // profile is no longer read at connection time, so what it holds has to be taken in during the
    // import.
    QTest::newRow("914 OpenVpnProfileImportAgain")
            << int(OpenVpnProfileImportAgain) << 914
            << QStringLiteral("This OpenVPN profile names a file on this computer, which is no "
                              "longer read when connecting. Import the profile again");
    // The rows go from 914 to 919, then to 920 and 926. A new code placed in one of these gaps
    // needs a row of its own here, as nothing in this test notices a constant that has no row.
    QTest::newRow("919 ImportSettingNotCarriedError")
            << int(ImportSettingNotCarriedError) << 919
            << QStringLiteral("The configuration needs a setting this program does not carry");
    QTest::newRow("920 ImportLinkSchemeFormError")
            << int(ImportLinkSchemeFormError) << 920
            << QStringLiteral("A link must begin with its scheme in lower case, such as vless://, "
                              "with nothing before it");
    QTest::newRow("926 ServerAddressRefused")
            << int(ServerAddressRefused) << 926
            << QStringLiteral("The server's address is neither an IP address nor a host name: "
                              "import the server again");
    QTest::newRow("1000 AndroidError")
            << int(AndroidError) << 1000 << QStringLiteral("VPN connection error");
    // Code 1109 has exactly this text too. The two can be told apart by the prefix alone,
    // "ErrorCode: 1100. " against "ErrorCode: 1109. ", so a report that quotes only the message
    // leaves open which one occurred.
    QTest::newRow("1100 ApiConfigDownloadError")
            << int(ApiConfigDownloadError) << 1100
            << QStringLiteral("Error when retrieving configuration from API");
    QTest::newRow("1101 ApiConfigAlreadyAdded")
            << int(ApiConfigAlreadyAdded) << 1101
            << QStringLiteral("This config has already been added to the application");
    QTest::newRow("1102 ApiConfigEmptyError")
            << int(ApiConfigEmptyError) << 1102
            << QStringLiteral("In the response from the server, an empty config was received");
    QTest::newRow("1103 ApiConfigTimeoutError")
            << int(ApiConfigTimeoutError) << 1103
            << QStringLiteral("Server response timeout on api request");
    QTest::newRow("1104 ApiConfigSslError")
            << int(ApiConfigSslError) << 1104 << QStringLiteral("SSL error occurred");
    QTest::newRow("1105 ApiMissingCgwPublicKey")
            << int(ApiMissingCgwPublicKey) << 1105 << QStringLiteral("Missing CGW public key");
    QTest::newRow("1106 ApiConfigDecryptionError")
            << int(ApiConfigDecryptionError) << 1106
            << QStringLiteral("Failed to decrypt response payload");
    QTest::newRow("1107 ApiServicesMissingError")
            << int(ApiServicesMissingError) << 1107
            << QStringLiteral("Missing list of available services");
    QTest::newRow("1108 ApiConfigLimitError")
            << int(ApiConfigLimitError) << 1108
            << QStringLiteral(
                       "The limit of allowed configurations per subscription has been exceeded");
    QTest::newRow("1109 ApiNotFoundError")
            << int(ApiNotFoundError) << 1109
            << QStringLiteral("Error when retrieving configuration from API");
    // There is no 1110 between the previous row and this one. Later tests use that number as their
    // sample of a value without a code, so giving it a meaning would make them fail, and they
    // would need another free number.
    QTest::newRow("1111 ApiUpdateRequestError")
            << int(ApiUpdateRequestError) << 1111
            << QStringLiteral("Please update the application to use this feature");
    // The test of the prefix uses this message for its two line feeds. Each follows a full stop
    // directly, so ".\n" does not match the search for a full stop and a space.
    QTest::newRow("1112 ApiSubscriptionExpiredError")
            << int(ApiSubscriptionExpiredError) << 1112
            << QStringLiteral("Your Corvane Premium subscription has expired.\n Please check your "
                              "email for renewal instructions.\n If you haven't received an email, "
                              "please contact our support.");
    QTest::newRow("1113 ApiPurchaseError")
            << int(ApiPurchaseError) << 1113 << QStringLiteral("Unable to process purchase");
    QTest::newRow("1114 ApiSubscriptionNotActiveError")
            << int(ApiSubscriptionNotActiveError) << 1114
            << QStringLiteral("No active subscription found");
    QTest::newRow("1115 ApiNoPurchasedSubscriptionsError")
            << int(ApiNoPurchasedSubscriptionsError) << 1115
            << QStringLiteral(
                       "No purchased subscriptions found. Please purchase a subscription first");
    QTest::newRow("1116 ApiTrialAlreadyUsedError")
            << int(ApiTrialAlreadyUsedError) << 1116
            << QStringLiteral("This email address has already been used to activate a trial");
    QTest::newRow("1117 ApiCaptchaRequiredError")
            << int(ApiCaptchaRequiredError) << 1117
            << QStringLiteral("CAPTCHA verification is required");
    QTest::newRow("1118 ApiCaptchaInvalidError")
            << int(ApiCaptchaInvalidError) << 1118
            << QStringLiteral("CAPTCHA was incorrect. Please try again");
    QTest::newRow("1119 ApiCaptchaRefreshError")
            << int(ApiCaptchaRefreshError) << 1119
            << QStringLiteral("CAPTCHA refreshed. Please try again");
    QTest::newRow("1120 ApiRateLimitError")
            << int(ApiRateLimitError) << 1120
            << QStringLiteral("Too many requests. Please try again later");
    // The apostrophe in "you're" and the full stops are compared like any other character, so a
    // change of typography in the message needs the same change here.
    QTest::newRow("1121 ApiNoPurchasesToRestore")
            << int(ApiNoPurchasesToRestore) << 1121
            << QStringLiteral("No purchases to restore. If you have an active subscription, make "
                              "sure you're signed in with the same account used for the purchase.");
    QTest::newRow("1122 ApiPurchasePendingError")
            << int(ApiPurchasePendingError) << 1122
            << QStringLiteral("Your payment is pending confirmation. Please complete the payment "
                              "and then restore your subscription.");
    QTest::newRow("1123 ApiServiceNotInThisBuild")
            << int(ApiServiceNotInThisBuild) << 1123
            << QStringLiteral("This build is not connected to a hosted service");
    // Codes 1200 to 1205 open with "QFile error:", and their constants are named like values of
    // QFileDevice::FileError. The numbers do not correspond, however: QFileDevice::OpenError is 5
    // and ReadError is 1, while here they are 1200 and 1201. A file error therefore has to be
    // mapped by name and cannot be cast or shifted by 1200.
    QTest::newRow("1200 OpenError") << int(OpenError) << 1200
                                    << QStringLiteral("QFile error: The file could not be opened");
    QTest::newRow("1201 ReadError")
            << int(ReadError) << 1201
            << QStringLiteral("QFile error: An error occurred when reading from the file");
    QTest::newRow("1202 PermissionsError")
            << int(PermissionsError) << 1202
            << QStringLiteral("QFile error: The file could not be accessed");
    QTest::newRow("1203 UnspecifiedError")
            << int(UnspecifiedError) << 1203
            << QStringLiteral("QFile error: An unspecified error occurred");
    QTest::newRow("1204 FatalError")
            << int(FatalError) << 1204 << QStringLiteral("QFile error: A fatal error occurred");
    QTest::newRow("1205 AbortError")
            << int(AbortError) << 1205 << QStringLiteral("QFile error: The operation was aborted");
    QTest::newRow("1300 BillingCanceled") << int(BillingCanceled) << 1300
                                          << QStringLiteral("Transaction was canceled by the user");
    QTest::newRow("1301 BillingError")
            << int(BillingError) << 1301 << QStringLiteral("Billing error");
    QTest::newRow("1302 BillingGooglePlayError")
            << int(BillingGooglePlayError) << 1302
            << QStringLiteral("Internal Google Play error, please try again later");
    QTest::newRow("1303 BillingUnavailable")
            << int(BillingUnavailable) << 1303
            << QStringLiteral("Billing is unavailable, please try again later");
    QTest::newRow("1304 SubscriptionAlreadyOwned")
            << int(SubscriptionAlreadyOwned) << 1304
            << QStringLiteral("You already own this subscription");
    QTest::newRow("1305 SubscriptionUnavailable")
            << int(SubscriptionUnavailable) << 1305
            << QStringLiteral("The requested subscription is not available for purchase");
    // The highest number in the table is 1306, which leaves 5000, the sample used further down,
    // well outside it.
    QTest::newRow("1306 BillingNetworkError")
            << int(BillingNetworkError) << 1306
            << QStringLiteral("A network error occurred during the operation, please check the "
                              "Internet connection");
}

// Three checks run for each row: the constant has its number, errorString gives the prefix and the
// message, and errorMessage gives the message alone. For 204 they expect "ErrorCode: 204.
// Installation canceled by user" and "Installation canceled by user". A failed QCOMPARE leaves the
// function at once, but the remaining rows still run.
void tst_ErrorCode::everyCodeHasItsText()
{
    QFETCH(int, code);
    QFETCH(int, number);
    QFETCH(QString, message);
    // Comparing the number first makes a renumbered constant show up as two different integers,
    // before the longer text comparison fails for the same reason.
    QCOMPARE(code, number);
    // The number is put into the prefix before the message is appended, so a percent sign followed
    // by a digit in a message would not be taken for a placeholder in the expected text.
    QCOMPARE(errorString(static_cast<corvane::ErrorCode>(code)),
             QStringLiteral("ErrorCode: %1. ").arg(number) + message);
    QCOMPARE(errorMessage(static_cast<corvane::ErrorCode>(code)), message);
}

// A number without a code still has to give a usable text: it keeps its own number in the prefix
// and takes "Internal error" as its message. The rows cover a hole inside the table, a value above
// it and a value below zero.
void tst_ErrorCode::valuesOutsideTheTable_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("expected");
    // 1110 lies between the codes 1109 and 1111, so comparing a value with the lowest and highest
    // code would not be enough to recognise it as unused.
    QTest::newRow("unused 1110") << 1110 << QStringLiteral("ErrorCode: 1110. Internal error");
    QTest::newRow("far outside") << 5000 << QStringLiteral("ErrorCode: 5000. Internal error");
    // The prefix shows the value as an unsigned 32-bit number, and -1 then reads as 4294967295,
    // which is 2^32 - 1. The debug stream test below expects the signed form in a different place
    // of its output.
    QTest::newRow("negative prints unsigned")
            << -1 << QStringLiteral("ErrorCode: 4294967295. Internal error");
}

void tst_ErrorCode::valuesOutsideTheTable()
{
    QFETCH(int, value);
    QFETCH(QString, expected);
    QCOMPARE(errorString(static_cast<corvane::ErrorCode>(value)), expected);
}

// The rows are chosen for what their messages contain, because the test looks for the first full
// stop followed by a space. Messages with the same two characters further on, one with line feeds,
// and the shortest number, 0, have to be cut at the same place, right after the prefix.
void tst_ErrorCode::prefixComesFirstAndCutsCleanly_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("message with its own full stop") << int(ServerPortAlreadyAllocatedError);
    QTest::newRow("long message with several full stops") << int(XrayKeyMigrationFailed);
    QTest::newRow("message with line feeds") << int(ApiSubscriptionExpiredError);
    QTest::newRow("no error") << int(NoError);
}

// Lets a caller separate the number from the message at the first full stop and space. For 201 the
// text starts "ErrorCode: 201. ", the full stop is at index 14, and the first 16 characters are
// the prefix, although the message holds another full stop and space later on.
void tst_ErrorCode::prefixComesFirstAndCutsCleanly()
{
    QFETCH(int, code);
    const QString text = errorString(static_cast<corvane::ErrorCode>(code));
    const int cut = text.indexOf(QLatin1String(". "));
    // Adding 2 keeps the full stop and the space on the prefix side. If the separator were
    // missing, indexOf would return -1 and left would yield only the first character, so this
    // comparison would fail too.
    QCOMPARE(text.left(cut + 2), QStringLiteral("ErrorCode: %1. ").arg(code));
    // Guards against a second space: the prefix already ends with one, and a message that began
    // with another would pass the comparison above but show a double gap.
    QVERIFY(!text.mid(cut + 2).startsWith(QLatin1Char(' ')));
}

// The constants' names can be looked up at run time because the enum is registered with Qt's
// meta-object system; QMetaEnum::fromType does not compile for an enum that is not. Renaming a
// constant changes what such a lookup returns.
void tst_ErrorCode::keyNamesAreReadableAtRunTime()
{
    const QMetaEnum metaEnum = QMetaEnum::fromType<corvane::ErrorCode>();
    QCOMPARE(metaEnum.name(), "ErrorCode");
    QCOMPARE(metaEnum.valueToKey(ServerCancelInstallation), "ServerCancelInstallation");
    // valueToKey returns a null pointer for a number without a constant, so a caller has to check
    // the result before using it as text.
    QCOMPARE(metaEnum.valueToKey(1110), nullptr);
}

// Each QDebug here is a temporary that writes into the string and ends with its statement, so the
// text is complete when it is compared. The cases cover the default settings, noquote, nospace and
// a negative value.
void tst_ErrorCode::debugStreamForm()
{
    QString out;
    QDebug(&out) << corvane::ErrorCode(ServerCancelInstallation) << "next";
    // The form is the type name, the number and, in brackets, the same text that errorString
    // returns. The quotes come from QDebug's default handling of a QString, and the spaces after
    // the bracket and after "next" from its automatic spacing.
    QCOMPARE(out,
             QStringLiteral(
                     "ErrorCode::204(\"ErrorCode: 204. Installation canceled by user\") next "));

    // The string is emptied between cases so that each comparison sees the output of one statement
    // only.
    out.clear();
    // With noquote set by the caller the inner quotes disappear, so the operator has to respect
    // that setting and not add quotes itself. The space at the end remains, because automatic
    // spacing is still on.
    QDebug(&out).noquote() << corvane::ErrorCode(NoError);
    QCOMPARE(out, QStringLiteral("ErrorCode::0(ErrorCode: 0. No error) "));

    // The stream keeps the caller's formatting after the item.
    out.clear();
    QDebug(&out).nospace() << corvane::ErrorCode(NoError) << "|"
                           << "x";
    // Had the operator left automatic spacing switched on, a space would stand between the
    // bracket, the bar and the x. Only the end is compared, as the item itself is covered by the
    // cases above.
    QVERIFY(out.endsWith(QLatin1String(")|x")));

    out.clear();
    QDebug(&out) << static_cast<corvane::ErrorCode>(-1);
    // One output shows both readings of the same value: -1 with its sign after the type name, and
    // 4294967295 inside the text taken from errorString.
    QVERIFY(out.startsWith(QLatin1String("ErrorCode::-1(\"ErrorCode: 4294967295. ")));
}

// Prefix and message are translated separately and joined afterwards. The expected texts show a
// "<T>" before each part that the translator handled, so two marks mean two lookups, and a message
// without a translation does not stop the prefix from being translated.
void tst_ErrorCode::translatesPrefixAndMessage()
{
    MarkingTranslator translator;
    // The entries are the source texts used for the lookup. The prefix is listed with its %1 still
    // in place, so errorString has to translate it first and insert the number afterwards; looking
    // up "ErrorCode: 204. " would find nothing.
    translator.only = { QStringLiteral("ErrorCode: %1. "),
                        QStringLiteral("Installation canceled by user") };
    // A translator is installed on the application object, which QTEST_GUILESS_MAIN has created by
    // the time the tests run.
    QVERIFY(QCoreApplication::installTranslator(&translator));

    QCOMPARE(errorString(ServerCancelInstallation),
             QStringLiteral("<T>ErrorCode: 204. <T>Installation canceled by user"));
    // A message without a translation stays English behind the translated prefix.
    QCOMPARE(errorString(ServerCheckFailed),
             QStringLiteral("<T>ErrorCode: 200. Server check failed"));

    // The translator is a local object, so it is taken out before the function ends. The English
    // text that follows also shows that errorString looks its texts up on each call and does not
    // keep an earlier translation.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(errorString(ServerCancelInstallation),
             QStringLiteral("ErrorCode: 204. Installation canceled by user"));
}

// Supplies main with a QCoreApplication, which is enough for translators and needs no display. The
// .moc file is included below because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_ErrorCode)
#include "tst_errorcode.moc"
