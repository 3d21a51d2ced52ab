/*
 * Drives the openssl command line to build a small certificate authority and to sign, back-date or
 * self-sign leaves. create() has to succeed first: it sets m_folder, which is the working
 * directory of every openssl run, and writes the ca.crt, ca.key and small database that the
 * signing commands name by relative path. issue() and issueExpired() both make a key and request,
 * then an extension file, then a certificate, while selfSigned() does it in one command without
 * the CA. A step that fails in openssl leaves its output in m_error and ends the chain with an
 * empty Leaf.
 */
#include "testca.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

TestCa::TestCa() = default;
// Defined here because the header only forward-declares QTemporaryDir, and unique_ptr needs the
// complete type to delete it. Destroying m_dir removes the temporary folder, so the paths handed
// out from it are valid only while this object lives.
TestCa::~TestCa() = default;

QString TestCa::path(const QString &name) const
{
    return m_folder + QLatin1Char('/') + name;
}

QString TestCa::caFile() const
{
    return path(QStringLiteral("ca.crt"));
}

QString TestCa::caKeyFile() const
{
    return path(QStringLiteral("ca.key"));
}

bool TestCa::openssl(const QStringList &arguments)
{
    QProcess process;
    process.setWorkingDirectory(m_folder);
    // openssl writes its diagnostics to standard error; merging the channels puts them into
    // m_error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // waitForFinished() is false both when openssl could not be started and when it runs past 60
    // seconds. The exit status is tested before the code because a crashed process has no
    // meaningful exit code.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = QStringLiteral("openssl %1 failed: %2")
                          .arg(arguments.join(QLatin1Char(' ')),
                               QString::fromUtf8(process.readAll()));
        return false;
    }
    return true;
}

static bool writeText(const QString &file, const QByteArray &text)
{
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A failed write returns -1 and so never equals the size, while an empty text gives 0 == 0 and
    // counts as written, as for index.txt.
    return f.write(text) == text.size();
}

bool TestCa::create(const QString &folder)
{
    if (folder.isEmpty()) {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid()) {
            m_error = QStringLiteral("no temporary folder");
            return false;
        }
        m_folder = m_dir->path();
    } else {
        // m_dir is left alone here, so a folder given by the caller is not deleted with this
        // object.
        m_folder = folder;
        QDir().mkpath(folder);
    }
    // QTemporaryDir makes its folder for the owner only; without read and enter rights for others,
    // the readable files inside would still be out of reach.
    QFile::setPermissions(m_folder,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                  QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                  QFile::ExeOther);
    // The minimal database `openssl ca` needs for the back-dated leaf.
    QDir(m_folder).mkpath(QStringLiteral("issued"));
    writeText(path(QStringLiteral("index.txt")), {});
    // "dir = ." and the bare file names resolve because openssl runs inside m_folder.
    // "unique_subject = no" lets the same name be issued more than once, and "copy_extensions =
    // none" means a leaf's extensions come from its .ext file, not from the request.
    writeText(path(QStringLiteral("ca.cnf")),
              "[ca]\ndefault_ca = testca\n"
              "[testca]\ndir = .\ndatabase = index.txt\nnew_certs_dir = issued\n"
              "certificate = ca.crt\nprivate_key = ca.key\nserial = serial\n"
              "default_md = sha256\npolicy = anything\nunique_subject = no\n"
              "copy_extensions = none\n"
              "[anything]\ncommonName = supplied\n");
    // Hexadecimal number of the first certificate from `openssl ca`, which advances this file
    // itself. issue() does not use it: `x509 -CAcreateserial` keeps a serial file of its own.
    writeText(path(QStringLiteral("serial")), "1000\n");
    return openssl({ QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), QStringLiteral("ca.key"), QStringLiteral("-out"),
                     QStringLiteral("ca.crt"), QStringLiteral("-days"), QStringLiteral("3"),
                     QStringLiteral("-subj"), QStringLiteral("/CN=Corvane Test CA"),
                     QStringLiteral("-addext"), QStringLiteral("basicConstraints=critical,CA:TRUE"),
                     QStringLiteral("-addext"),
                     QStringLiteral("keyUsage=critical,keyCertSign,cRLSign") }) &&
            QFile::setPermissions(caKeyFile(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
}

// Writes base.key and base.csr, relative to m_folder. -nodes leaves the key unencrypted, so
// neither openssl nor a server asks for a passphrase. The name goes into -subj, where a slash
// starts a new field, so it should hold none.
bool TestCa::makeKeyAndRequest(const QString &base, const QString &name)
{
    return openssl({ QStringLiteral("req"), QStringLiteral("-new"), QStringLiteral("-newkey"),
                     QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                     QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                     QStringLiteral("-keyout"), base + QStringLiteral(".key"),
                     QStringLiteral("-out"), base + QStringLiteral(".csr"), QStringLiteral("-subj"),
                     QStringLiteral("/CN=") + name }) &&
            QFile::setPermissions(path(base + QStringLiteral(".key")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                          QFile::ReadOther);
}

QString TestCa::extFile(const QString &base, const QStringList &sans, const QString &name)
{
    const QStringList list = sans.isEmpty() ? QStringList{ QStringLiteral("DNS:") + name } : sans;
    const QString file = base + QStringLiteral(".ext");
    writeText(path(file),
              "basicConstraints=critical,CA:FALSE\n"
              "keyUsage=critical,digitalSignature,keyEncipherment\n"
              "extendedKeyUsage=serverAuth\n"
              "subjectAltName=" +
                      list.join(QLatin1Char(',')).toUtf8() + "\n");
    return file;
}

TestCa::Leaf TestCa::issue(const QString &name, const QStringList &subjectAltNames)
{
    // The counter is shared by all three kinds of leaf and moves on even when a step fails, so
    // leaf1, leaf2 and so on never overwrite each other's files within one object.
    const QString base = QStringLiteral("leaf%1").arg(m_serial++);
    if (!makeKeyAndRequest(base, name))
        return {};
    const QString ext = extFile(base, subjectAltNames, name);
    if (!openssl({ QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                   base + QStringLiteral(".csr"), QStringLiteral("-CA"), QStringLiteral("ca.crt"),
                   QStringLiteral("-CAkey"), QStringLiteral("ca.key"),
                   QStringLiteral("-CAcreateserial"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-extfile"), ext, QStringLiteral("-out"),
                   base + QStringLiteral(".crt") }))
        return {};
    return { path(base + QStringLiteral(".crt")), path(base + QStringLiteral(".key")) };
}

TestCa::Leaf TestCa::issueExpired(const QString &name, const QStringList &subjectAltNames)
{
    const QString base = QStringLiteral("leaf%1").arg(m_serial++);
    if (!makeKeyAndRequest(base, name))
        return {};
    const QString ext = extFile(base, subjectAltNames, name);
    // -batch answers the signing questions that would otherwise wait for a terminal. The dates
    // read as YYYYMMDDHHMMSSZ in UTC, and -notext keeps the readable dump out of the .crt, leaving
    // only the PEM block.
    if (!openssl({ QStringLiteral("ca"), QStringLiteral("-batch"), QStringLiteral("-config"),
                   QStringLiteral("ca.cnf"), QStringLiteral("-startdate"),
                   QStringLiteral("20200101000000Z"), QStringLiteral("-enddate"),
                   QStringLiteral("20200102000000Z"), QStringLiteral("-extfile"), ext,
                   QStringLiteral("-in"), base + QStringLiteral(".csr"), QStringLiteral("-out"),
                   base + QStringLiteral(".crt"), QStringLiteral("-notext") }))
        return {};
    return { path(base + QStringLiteral(".crt")), path(base + QStringLiteral(".key")) };
}

TestCa::Leaf TestCa::selfSigned(const QString &name, const QStringList &subjectAltNames)
{
    const QString base = QStringLiteral("leaf%1").arg(m_serial++);
    const QStringList list = subjectAltNames.isEmpty()
            ? QStringList{ QStringLiteral("DNS:") + name }
            : subjectAltNames;
    // `req -x509` signs with the key it has just made, so ca.crt does not vouch for the result.
    // There is no request or .ext file; the alternative names go in through -addext.
    if (!openssl({ QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                   QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                   QStringLiteral("ec_paramgen_curve:P-256"), QStringLiteral("-nodes"),
                   QStringLiteral("-keyout"), base + QStringLiteral(".key"), QStringLiteral("-out"),
                   base + QStringLiteral(".crt"), QStringLiteral("-days"), QStringLiteral("2"),
                   QStringLiteral("-subj"), QStringLiteral("/CN=") + name,
                   QStringLiteral("-addext"),
                   QStringLiteral("subjectAltName=") + list.join(QLatin1Char(',')) }))
        return {};
    QFile::setPermissions(path(base + QStringLiteral(".key")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                  QFile::ReadOther);
    return { path(base + QStringLiteral(".crt")), path(base + QStringLiteral(".key")) };
}
