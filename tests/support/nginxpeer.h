#pragma once

#include "testca.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// A real nginx on loopback for HTTP tests: one server on a random port for
// plain http and one for https (leaf for "localhost" and 127.0.0.1 from a
// per-run TestCa), both with the test's own `location` blocks. The prefix
// folder (-p) is world-readable and has no `user` line in its config: under
// root nginx's workers run as `nobody`, and a 0700 folder would answer 403.
// The access log records what tests ask about: method, URI, status, bytes,
// $connection and $connection_requests, Content-Type, X-Client-Request-ID,
// Expect, Accept-Encoding and the reply's Content-Encoding.
class NginxPeer
{
public:
    NginxPeer();
    ~NginxPeer();
    NginxPeer(const NginxPeer &) = delete;
    NginxPeer &operator=(const NginxPeer &) = delete;

    // Debian's nginx, or empty when it is missing.
    static QString program();

    struct Options
    {
        // Text placed inside both server blocks as it stands: `location`
        // blocks, `proxy_pass` targets, `gzip on;` ... Empty gives
        // `location / { return 200 "ok\n"; }`.
        QString locations;
        // Text placed inside `http { }` before the servers (upstreams, maps).
        QString httpExtra;
        bool https = true;
        // A leaf of the test's own for the https server; empty: one from ca().
        TestCa::Leaf leaf;
    };

    // Writes the config and starts nginx; false with errorString() on failure.
    bool start(const Options &options);
    bool start();
    void stop();
    QString errorString() const { return m_error; }

    quint16 httpPort() const { return m_httpPort; }
    quint16 httpsPort() const { return m_httpsPort; }
    QString httpUrl() const; // http://127.0.0.1:<port>
    QString httpsUrl() const; // https://localhost:<port> (the leaf's name)

    // The per-run CA; made by start() when no leaf was given.
    TestCa &ca() { return m_ca; }
    // The prefix folder; files under www/ are served at "/" by a location
    // that uses `root www;` (the default root of both servers).
    QString prefix() const;
    bool writeFile(const QString &relativePath, const QByteArray &bytes);

    // The access log's lines so far (flushed at once: no buffer).
    QStringList accessLog() const;
    QString errorLog() const;

private:
    bool writeConfig(const Options &options);
    bool waitListening(quint16 port);

    std::unique_ptr<QTemporaryDir> m_dir;
    TestCa m_ca;
    QProcess m_process;
    quint16 m_httpPort = 0;
    quint16 m_httpsPort = 0;
    QString m_error;
};
