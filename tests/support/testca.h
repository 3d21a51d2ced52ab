#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class QTemporaryDir;

// A throw-away certificate authority for TLS tests, made with the openssl CLI
// in a folder of its own (EC P-256 keys, so it takes milliseconds). Leaves are
// issued for a name with subjectAltName entries; an expired leaf goes through
// `openssl ca`, whose -startdate/-enddate can back-date (`x509` cannot).
class TestCa
{
public:
    TestCa();
    ~TestCa();
    TestCa(const TestCa &) = delete;
    TestCa &operator=(const TestCa &) = delete;

    // Makes the CA in `folder` (created when missing) or, when empty, in a
    // temporary folder of its own. Files are world-readable so that servers
    // dropping to another user can read them.
    bool create(const QString &folder = {});
    QString errorString() const { return m_error; }
    QString folder() const { return m_folder; }
    QString caFile() const; // PEM of the CA certificate
    QString caKeyFile() const;

    struct Leaf
    {
        QString certFile;
        QString keyFile;
    };
    // A leaf signed by the CA for `name`, SANs "DNS:..." / "IP:..." as given
    // (default: DNS:<name>). Empty files on failure.
    Leaf issue(const QString &name, const QStringList &subjectAltNames = {});
    // A leaf that expired long ago (2020-01-01 to 2020-01-02).
    Leaf issueExpired(const QString &name, const QStringList &subjectAltNames = {});
    // A self-signed leaf, signed by no CA.
    Leaf selfSigned(const QString &name, const QStringList &subjectAltNames = {});

    // Runs the openssl CLI in the CA folder; false with errorString() on failure.
    bool openssl(const QStringList &arguments);

private:
    QString path(const QString &name) const;
    bool makeKeyAndRequest(const QString &base, const QString &name);
    QString extFile(const QString &base, const QStringList &sans, const QString &name);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_folder;
    QString m_error;
    int m_serial = 1;
};
