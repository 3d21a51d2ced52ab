#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A loopback SSH server for the tests: OpenSSH's own sshd on a free port of
// 127.0.0.1 with a throw-away host key, per-user authorized keys and a
// ForceCommand wrapper that records every command before it runs it with a
// PATH whose first folder holds the shims the test chose (a fake docker whose
// containers are namespaces on this machine, a sudo that only drops its
// options, curl, cwg, xray).
//
// As root sshd runs in a private mount namespace: the test's own passwd,
// group, shadow and sudoers (with the test users) are bound over the real
// files, empty folders over /root, /opt and /var/log, a folder of the test
// over /tmp and a tmpfs over /run, so nothing the server does appears on the
// machine outside the test's folder. Without root sshd runs as the current
// user: only key logins of that user work, and the fake containers run in a
// user namespace.
//
// Every folder and process belongs to the test's folder(); stop() (also run by
// the destructor) ends them and removes every mount.
class SshTestServer
{
public:
    // Roles of test users. A user of each role in Options::users is added
    // with a random name and password.
    enum class Role {
        PasswordAndKey, // logs in with its password or an authorized key
        PartialSuccess, // needs password AND key: the password alone is a partial success
        SudoerNoPassword, // member of sudo, NOPASSWD for everything
        SudoerWithPassword, // member of sudo, sudo asks for its password
        NotSudoer, // plain user, sudo refuses it
    };

    struct User
    {
        QString name;
        QString password;
        Role role = Role::PasswordAndKey;
    };

    enum class XrayKeyForm {
        Current, // "PrivateKey: …" and "Password (PublicKey): …"
        Old, // "Private key: …" and "Public key: …"
        Unrecognisable, // the two keys without any key label
    };

    struct Options
    {
        // Names of the shims first on PATH: "sudo", "docker", "curl", "cwg",
        // "xray". Leave "sudo" out to have the real sudo (needs root).
        QStringList shims = { QStringLiteral("sudo"), QStringLiteral("docker") };
        // Test users to add (root only). The default gives one user of each
        // of the two roles the SSH client tests need.
        QList<Role> users = { Role::PasswordAndKey, Role::PartialSuccess };
        // Password login as root with rootPassword() (root only).
        bool rootPassword = true;
        // How the xray shim's x25519 prints its keys.
        XrayKeyForm xrayKeyForm = XrayKeyForm::Current;
    };

    enum class KeyType {
        Ed25519,
        RsaPem, // "BEGIN RSA PRIVATE KEY" (ssh-keygen -m PEM)
        RsaOpenSsh, // "BEGIN OPENSSH PRIVATE KEY"
        Ed25519Passphrase, // OpenSSH form, encrypted with the given passphrase
    };

    struct Key
    {
        QString privateKey; // the private key text, as a user would paste it
        QString publicKey; // the authorized_keys line
        QString passphrase; // empty unless encrypted
        QString privateKeyPath; // the key as a file of the test's folder (mode 0600)
    };

    SshTestServer();
    explicit SshTestServer(const Options &options);
    ~SshTestServer();
    SshTestServer(const SshTestServer &) = delete;
    SshTestServer &operator=(const SshTestServer &) = delete;

    const Options &options() const;

    static bool isRoot();
    // Empty when everything of `options` can run here, else why not (for
    // QSKIP): password logins, test users and the real sudo need root.
    static QString whyUnavailable(const Options &options);

    // Makes the folder, keys and users and starts sshd; false with
    // errorString() on failure.
    bool start();
    void stop();
    // Stops sshd and starts it again on the same port with a NEW host key.
    bool restartWithNewHostKey();
    QString errorString() const;

    QString host() const; // "127.0.0.1"
    quint16 port() const;
    // The host key as an authorized/known-hosts line ("ssh-ed25519 AAAA…").
    QString hostPublicKey() const;

    // True as root: password logins and the test users exist.
    bool passwordLoginAvailable() const;
    // The user whose key login always works: root as root, else the current
    // user. This is the user for the fake containers (sudo docker as root).
    QString keyUser() const;
    QList<User> users() const;
    // The first user of a role; an empty name when there is none.
    User user(Role role) const;
    QString rootPassword() const;

    // Makes a client key and, unless `authorizeFor` is empty, adds its public
    // key to that user's authorized keys. Empty privateKey on failure.
    Key generateKey(KeyType type, const QString &authorizeFor,
                    const QString &passphrase = QString());
    bool authorizeKey(const QString &userName, const QString &publicKeyLine);

    // Every command that reached the wrapper so far, in order, as the client
    // sent it (SSH_ORIGINAL_COMMAND; the sftp subsystem appears as its path,
    // scp as "scp -t …").
    QStringList commandLog() const;
    void clearCommandLog();
    // The fake docker's calls (its arguments joined by blanks), in order;
    // createContainer and runInContainer are not recorded.
    QStringList dockerLog() const;

    // The test's folder; everything of the server lies in it.
    QString folder() const;
    // The folder that the server's commands see as /tmp: a folder of the
    // test as root; without root the machine's own /tmp, shared with every
    // other test, so give files there unique names.
    QString serverTmp() const;

    // Where the server's processes see folder()/relative (as root the folder
    // appears at another path inside sshd's mount namespace).
    QString serverPath(const QString &relative) const;

    qint64 listenerPid() const;
    // SIGSTOP / SIGCONT sshd's listener and all its descendants (the
    // sessions' sshd processes and their commands). stop() resumes first.
    bool pauseServer();
    bool resumeServer();

    // Fake containers (need the "docker" shim). createContainer starts one
    // as `docker run` would, with an empty image when dockerfile is empty.
    bool createContainer(const QString &name, const QString &dockerfile = QString());
    bool containerRunning(const QString &name) const;
    // The container's folder: data/, opt-corvane/, 3proxy/, ipsec.d/, tmp/
    // are its /data, /opt/corvane, /usr/local/3proxy, /etc/ipsec.d and /tmp.
    QString containerFolder(const QString &name) const;
    // Runs `command` with sh inside the container, as docker exec does;
    // returns its standard output (standard error with `mergeStderr`).
    QString runInContainer(const QString &name, const QString &command, int *exitCode = nullptr,
                           bool mergeStderr = false);

    // Runs OpenSSH's ssh client against this server (BatchMode, the test's
    // known-hosts file with accept-new) as `user` with `identityFile`;
    // returns standard output. For the fixture's own checks and baselines.
    QString runSsh(const QString &user, const QString &identityFile, const QString &command,
                   int *exitCode = nullptr, QString *standardError = nullptr);
    // The same with a password (given through SSH_ASKPASS, never on a
    // command line) and, when `identityFile` is set, a key as well.
    QString runSshWithPassword(const QString &user, const QString &password,
                               const QString &identityFile, const QString &command,
                               int *exitCode = nullptr, QString *standardError = nullptr);

    // Stops every process of the container and starts its entry point again,
    // detached, in new namespaces (the fake `docker restart`, not logged).
    bool restartContainer(const QString &name);
    // How long "sleep 1" lasts inside this server's containers ("0.2", say);
    // an empty text gives back the real second. Polling loops such as a
    // serving probe then take milliseconds.
    bool setContainerSleepOne(const QString &seconds);
    // Markers of the xray shim inside a container: while the file
    // containerFolder(name) + xrayRejectsMarkerFile() exists, `xray -test`
    // rejects every file; the engine started on a file holding
    // xrayWillNotServeMarker() exits at once (it passes -test).
    static QString xrayRejectsMarkerFile()
    {
        return QStringLiteral("/opt-corvane/sshtest-xray-rejects");
    }
    static QString xrayWillNotServeMarker()
    {
        return QStringLiteral("sshtest-xray-will-not-serve");
    }

private:
    class Private;
    std::unique_ptr<Private> d;
};
