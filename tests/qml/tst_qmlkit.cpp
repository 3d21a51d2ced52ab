// The QML control kit under QtQuickTest: the cases are the tst_*.qml files
// in qmlkit/. The set-up gives them what the program's engine has (the
// style, the kit's import path, the language and page controllers) as small
// stand-ins they can steer, drawn by the software scene graph offscreen.
#include "app/ui/syllablelines.h"

#include <QtQuickTest>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QUrl>
#include <qpa/qwindowsysteminterface.h>

namespace {

// Stands in for LanguageUiController: the line height extra of the
// interface language (10 for Burmese), the documentation address and the
// fitting of Burmese lines to syllables.
class FakeLanguage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int lineHeightAppend READ getLineHeightAppend WRITE setLineHeightAppend NOTIFY
                       translationsUpdated)

public:
    Q_INVOKABLE int getLineHeightAppend() const { return m_append; }
    void setLineHeightAppend(int value)
    {
        m_append = value;
        emit translationsUpdated();
    }
    Q_INVOKABLE QString getCurrentDocsUrl(const QString &path) const
    {
        return QStringLiteral("https://docs.example.org/") + path;
    }
    // The program's own line fitting, as the controller hands it on.
    Q_INVOKABLE QObject *syllableLineFitter(QObject *textItem) const
    {
        return SyllableLineFitter::of(textItem);
    }

signals:
    void translationsUpdated();

private:
    int m_append = 0;
};

// Stands in for PageController: counts the pages closed.
class FakePages : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int closed MEMBER m_closed NOTIFY closedChanged)

public:
    Q_INVOKABLE void closePage()
    {
        ++m_closed;
        emit closedChanged();
    }

signals:
    void closedChanged();

private:
    int m_closed = 0;
};

// What the cases cannot do from QML: see the links the kit opens (instead of
// a browser starting) and move the application to the background.
class KitTestHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList openedUrls MEMBER m_urls NOTIFY openedUrlsChanged)

public:
    Q_INVOKABLE void setApplicationState(int state)
    {
        QWindowSystemInterface::handleApplicationStateChanged(Qt::ApplicationState(state));
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    Q_INVOKABLE void clearUrls()
    {
        m_urls.clear();
        emit openedUrlsChanged();
    }

public slots:
    void openUrl(const QUrl &url)
    {
        m_urls.append(url.toString());
        emit openedUrlsChanged();
    }

signals:
    void openedUrlsChanged();

private:
    QStringList m_urls;
};

} // namespace

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        QQuickStyle::setStyle(QStringLiteral("Basic"));
        for (const char *scheme : { "https", "http", "mailto" })
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_helper, "openUrl");
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/ui/qml/Modules"));
        engine->rootContext()->setContextProperty(QStringLiteral("LanguageUiController"),
                                                  &m_language);
        engine->rootContext()->setContextProperty(QStringLiteral("PageController"), &m_pages);
        engine->rootContext()->setContextProperty(QStringLiteral("KitTestHelper"), &m_helper);
    }

    void cleanupTestCase()
    {
        for (const char *scheme : { "https", "http", "mailto" })
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }

private:
    FakeLanguage m_language;
    FakePages m_pages;
    KitTestHelper m_helper;
};

QUICK_TEST_MAIN_WITH_SETUP(qmlkit, Setup)

#include "tst_qmlkit.moc"
