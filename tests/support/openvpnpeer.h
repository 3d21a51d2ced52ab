#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A real OpenVPN peer on loopback for the tests: a throw-away PKI made with
// the openssl CLI (a CA, a server and a client certificate, EC keys so it takes
// milliseconds) and a point-to-point `openvpn --tls-server --dev null` on a free
// UDP port of 127.0.0.1. Point-to-point with a null device needs neither root
// nor a TUN device. The peer answers a client's pull request with a push reply
// that carries no tunnel addresses.
class OpenVpnPeer
{
public:
    OpenVpnPeer();
    ~OpenVpnPeer();
    OpenVpnPeer(const OpenVpnPeer &) = delete;
    OpenVpnPeer &operator=(const OpenVpnPeer &) = delete;

    // The openvpn program Debian installs (/usr/sbin is often not on a user's
    // PATH), or empty when it is missing.
    static QString program();

    // What openvpn prints when it reads the profile at `path` with the
    // runner's command line (--management to a loopback port held bound but
    // not listening, --management-client) plus --dev null and --verb 4: its
    // parameter dump, then it stops at the refused management connection.
    static QString readProfile(const QString &path);

    // Makes the PKI and starts the server; false with errorString() on failure.
    bool start();
    // Added to the server's command line by the next start (a "--push", say).
    void setServerArguments(const QStringList &arguments) { m_serverArguments = arguments; }

    // A server on a PKI made elsewhere (an easy-rsa CA in a test container),
    // by file path, optionally checking a revocation list and dropping to
    // another user and group after start-up (root only). The files are read
    // where they are, so a changed CRL is seen by the running server.
    struct ServerFiles
    {
        QString ca;
        QString cert;
        QString key;
        QString crlVerify; // empty: no CRL check
        QString user; // empty: stays the caller
        QString group;
        QStringList serverArguments; // added to the command line (tls-auth, cipher, ...)
    };
    bool startWithFiles(const ServerFiles &files);

    // A PKI made elsewhere (the server scripts' easy-rsa, say): the server
    // runs with copies of these files instead of making its own, with
    // `serverArguments` added to its command line (tls-auth, cipher, ...).
    struct GivenPki
    {
        QString caFile;
        QString certFile;
        QString keyFile;
        QStringList serverArguments;
    };
    bool start(const GivenPki &pki);
    // Starts the server afresh on the same port with the same PKI, so a
    // client cut off mid-handshake leaves nothing behind for the next one.
    bool restartServer();
    void stop();
    QString errorString() const { return m_error; }
    quint16 port() const { return m_port; }
    // What the server printed so far, for failure output.
    QString serverLog();

    // A client profile for this server with the certificates inline; `extra`
    // lines are appended as they stand.
    QString clientProfile(const QStringList &extra = {}) const;

    // A file of the PKI ("ca.crt", "client.crt", "client.key", ...), for
    // profiles that name their files instead of inlining them.
    QString pkiFile(const QString &name) const { return file(name); }

    // Runs the openssl CLI in `dir`; false with errorString() set on failure.
    bool openssl(const QStringList &arguments);

private:
    bool makePki();
    bool startServer(quint16 preferredPort);
    QString file(const QString &name) const;
    QString readFile(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ServerFiles> m_files;
    QProcess m_server;
    quint16 m_port = 0;
    QString m_log;
    QString m_error;
    QStringList m_serverArguments;
};
