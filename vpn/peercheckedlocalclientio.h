#pragma once

#include <QLocalSocket>
#include <QtRemoteObjects/QtROClientIoDevice>

// The transport under every node that talks to the privileged service. It
// opens the local socket itself and checks, on every connection and every
// reconnection, that the peer runs as root or as this user before a single
// byte is read or written; a refused peer is dropped and counts as a service
// that is not there. Registered for the URL scheme `scheme()`, so a node
// connected to `scheme():<socket path>` keeps Qt Remote Objects' own
// reconnection and replica states.
class PeerCheckedLocalClientIo : public QtROClientIoDevice
{
    Q_OBJECT
public:
    explicit PeerCheckedLocalClientIo(QObject *parent = nullptr);
    ~PeerCheckedLocalClientIo() override;

    static QString scheme();
    // Makes the scheme known to Qt Remote Objects; safe to call from any thread, any number of
    // times.
    static void registerScheme();

    QIODevice *connection() const override;
    void connectToServer() override;
    bool isOpen() const override;
    void write(const QByteArray &data) override;
    void write(const QByteArray &data, qint64 size) override;

    // Hands everything written so far to the peer, waiting at most `waitMs`.
    // Written data otherwise leaves only when this thread's loop next runs,
    // and a node that goes before that (at the end of its thread) loses it.
    void flushWrites(int waitMs);

protected:
    void doClose() override;
    void doDisconnectFromServer() override;

private:
    void onStateChanged(QLocalSocket::LocalSocketState state);
    void onConnected();
    void onError(QLocalSocket::LocalSocketError error);
    void refusePeer(const QString &reason);

    QLocalSocket *m_socket;
    bool m_trusted = false;
    bool m_refusalLogged = false;
};
