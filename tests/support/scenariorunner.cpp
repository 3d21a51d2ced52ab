/*
 * Drives the program's whole QML interface inside a test process: it finds items, clicks, types,
 * answers the file dialog, takes screenshots and gathers QML errors. The constructor prepares a
 * fake privileged service, empty settings and example addresses; load() then builds the engine,
 * the controller and the window that the other calls work on. Until load() has made a window,
 * lookups find nothing and input does nothing. Errors arrive through a message handler installed
 * for the whole process, into one list shared by all runners and guarded by problemsMutex, so
 * runners should live one after another. The destructor takes all this down in a fixed order.
 */
#include "scenariorunner.h"

#include "app/corecontroller.h"
#include "app/corvaneapplication.h"
#include "app/services/buildaddresses.h"
#include "app/services/linkopener.h"
#include "app/sortfilter/sortfilterqml.h"
#include "core/logger.h"
#include "core/secureqsettings.h"
#include "fakeprivilegedservice.h"
#include "vpn/ipcclient.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QHash>
#include <QMutex>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <QTest>

#include <optional>

namespace {

const char fileDialogName[] = "mainFileDialog";

// The runner that hears the messages now, and what it heard. Messages may come
// from any thread.
QMutex problemsMutex;
// Null while nothing records; otherwise it points to the static list in load(). Read and changed
// only under problemsMutex.
QStringList *activeProblems = nullptr;
QtMessageHandler previousHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The lock covers the append alone and is released before the message is passed on. The mutex
    // is not recursive, so a previous handler that logs a QML problem itself would otherwise block
    // on it.
    if (ScenarioRunner::isQmlProblem(type, context.category, message)) {
        QMutexLocker lock(&problemsMutex);
        if (activeProblems)
            activeProblems->append(message);
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Stands in for the user at the file dialog. Qt 6.4's QML dialog takes its
// answer from the selection it opened with (a selection set while it shows
// is replaced by its own fields on accept), so the choice goes in before the
// dialog opens, and again if the caller proposes another file just before
// opening it. Once the dialog shows, the answer comes from the event loop, as
// a click would. Goes with the dialog if the dialog goes first.
class DialogAnswer : public QObject
{
    Q_OBJECT

public:
    DialogAnswer(QObject *dialog, const QUrl &choice, bool accept)
        : QObject(dialog), m_dialog(dialog), m_choice(choice), m_accept(accept)
    {
        // Connected by name, because the dialog is known here only as a QObject with these signals
        // and properties.
        connect(dialog, SIGNAL(visibleChanged()), this, SLOT(onVisibleChanged()));
        if (m_accept) {
            connect(dialog, SIGNAL(selectedFileChanged()), this, SLOT(keepChoice()));
            keepChoice();
        }
    }

private slots:
    void keepChoice()
    {
        // The comparison ends the loop between signal and slot. If the caller proposes b.txt while
        // the choice is a.txt, the change calls this slot, which sets a.txt; that change calls it
        // again, finds both equal and stops.
        if (m_dialog->property("selectedFile").toUrl() != m_choice)
            m_dialog->setProperty("selectedFile", m_choice);
    }

    void onVisibleChanged()
    {
        // The signal also comes when the dialog hides, which needs no answer.
        if (!m_dialog->property("visible").toBool() || m_answered)
            return;
        m_answered = true;
        // From here on the selection is left to the dialog. The object answers one showing and
        // then deletes itself, so the next opening has to be armed anew.
        disconnect(m_dialog, nullptr, this, nullptr);
        QMetaObject::invokeMethod(m_dialog, m_accept ? "accept" : "reject", Qt::QueuedConnection);
        deleteLater();
    }

private:
    QObject *m_dialog;
    QUrl m_choice;
    bool m_accept;
    bool m_answered = false;
};

QString safeFileName(const QString &text)
{
    // A run of other characters becomes one underscore: "Save & close (2)" gives "Save_close_2_".
    // Different texts can end up the same; the step number in shot() keeps one runner's pictures
    // apart.
    QString name = text;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    return name.left(80);
}

// Tells whether a user could act on the item. The Qt Quick classes are named as strings because
// their C++ types are private to Qt. A tap handler is no item itself, so it is looked for among
// the item's QObject children. Flickables that take focus by Tab do not count for that alone.
bool isInteractive(QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    if (meta->inherits(&QQuickItem::staticMetaObject) &&
        (item->inherits("QQuickMouseArea") || item->inherits("QQuickAbstractButton") ||
         item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return true;
    for (QObject *child : item->children()) {
        if (child->inherits("QQuickTapHandler"))
            return true;
    }
    return item->activeFocusOnTab() && !item->inherits("QQuickFlickable");
}

QString describe(QQuickItem *item)
{
    QString text = QString::fromLatin1(item->metaObject()->className());
    const QVariant label = item->property("text");
    if (label.isValid() && !label.toString().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(label.toString().left(40));
    // An item without a name is located by its nearest named ancestor, giving for example:
    // QQuickMouseArea under "menuPage".
    QQuickItem *named = item->parentItem();
    while (named && named->objectName().isEmpty())
        named = named->parentItem();
    text += named ? QStringLiteral(" under \"%1\"").arg(named->objectName())
                  : QStringLiteral(" under the window");
    return text;
}

// Goes on below named and unnamed items alike, since a named control may hold an unnamed one.
// Visibility plays no part, so hidden items are listed too.
void collectUnnamed(QQuickItem *item, QStringList &out)
{
    if (isInteractive(item) && item->objectName().isEmpty())
        out << describe(item);
    for (QQuickItem *child : item->childItems())
        collectUnnamed(child, out);
}

// Searches depth first along the visual tree, a parent before its children, and returns the first
// match when a name occurs twice.
QObject *searchItems(QQuickItem *item, const QString &name)
{
    if (item->objectName() == name)
        return item;
    for (QQuickItem *child : item->childItems()) {
        if (QObject *found = searchItems(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

ScenarioRunner::ScenarioRunner(const QString &scenario) : m_scenario(safeFileName(scenario))
{
    prepareProcess();
    // Test mode moves Qt's standard writable locations away from the user's own, so it is switched
    // on before the service and the settings are made.
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = qEnvironmentVariable("CORVANE_SCENARIO_SHOTS");
    // Without the variable the pictures go into a temporary folder that is deleted with the
    // runner; a folder named by it keeps them.
    if (folder.isEmpty()) {
        m_ownShots = std::make_unique<QTemporaryDir>();
        m_shots = m_ownShots->path();
    } else {
        m_shots = folder;
        QDir().mkpath(m_shots);
    }

    // The fake service on a private socket, so the settings and logging
    // switches have a service to talk to and wait for nothing.
    m_service = std::make_unique<FakePrivilegedService>(m_dir.filePath(QStringLiteral("svc")));
    // A failed start only warns, and the scenario goes on with the client pointed at a socket
    // nobody serves.
    if (!m_service->start())
        qWarning("The fake privileged service did not start: %s",
                 qPrintable(m_service->errorString()));
    IpcClient::setServiceSocketPathForTesting(m_service->socketPath());
    IpcClient::setWaitsForTesting(200, 200, 200);

    m_settings = std::make_unique<SecureQSettings>(CorvaneApplication::organizationNameText(),
                                                   QCoreApplication::applicationName());
    // Each scenario begins with empty settings, whatever an earlier one stored.
    m_settings->clearSettings();

    // The pages as a build that sets its own site and contacts shows them
    // (the test build sets none); a scenario may take them away again.
    using corvane::buildAddresses::Address;
    const std::pair<Address, const char *> addresses[] = {
        { Address::Website, "https://www.example.org" },
        { Address::WebsiteMirror, "https://mirror.example.org/site/index.html" },
        { Address::ChatGroup, "https://chat.example.org/group" },
        { Address::SupportBot, "https://chat.example.org/support-bot" },
        { Address::SupportEmail, "support@example.org" },
        { Address::Source, "https://source.example.org/program" },
        { Address::Docs, "https://docs.example.org" },
        { Address::DocsMirror, "https://mirror.example.org/docs/index.html" },
        { Address::Hosting, "https://hosting.example.org" },
        { Address::HostingMirror, "https://mirror.example.org/hosting/index.html" },
        { Address::SftpInstructions, "https://docs.example.org/sftp-mount" },
        { Address::Messaging, "https://messaging.example.org" },
    };
    for (const auto &[address, value] : addresses)
        corvane::buildAddresses::setForTesting(address, QString::fromLatin1(value));
}

ScenarioRunner::~ScenarioRunner()
{
    {
        // Recording ends before anything is destroyed, so messages logged during the teardown go
        // to the previous handler and count as no problem.
        QMutexLocker lock(&problemsMutex);
        if (activeProblems) {
            activeProblems = nullptr;
            qInstallMessageHandler(previousHandler);
            previousHandler = nullptr;
        }
    }
    if (m_window)
        m_window->hide();
    // The program's order: the engine goes before the root.
    m_compiled.clear();
    m_engine.reset();
    m_root.reset();
    // Carries out pending deleteLater() calls now, without an event loop, while the settings and
    // the service those objects may use still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_settings.reset();
    m_service.reset();
    corvane::buildAddresses::resetForTesting();
}

void ScenarioRunner::prepareProcess()
{
    // The graphics API has to be chosen before the first Qt Quick window exists, so this part runs
    // even without an application object. The registration below waits for one: a call made too
    // early leaves it to a later call, and it happens once per process.
    static bool softwareSceneGraph = false;
    if (!softwareSceneGraph) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        softwareSceneGraph = true;
    }
    static bool registered = false;
    if (registered || !QCoreApplication::instance())
        return;
    registered = true;
    if (auto *application = qobject_cast<CorvaneApplication *>(QCoreApplication::instance())) {
        application->registerTypes();
        application->loadFonts();
    }
    SortFilterQml::registerTypes();
    LinkOpener::registerQmlType();
}

SecureQSettings *ScenarioRunner::settings() const
{
    return m_settings.get();
}

bool ScenarioRunner::load(const QUrl &mainQml, bool show)
{
    // Static, so that the handler's pointer stays valid whatever runner is destroyed.
    static QStringList problems;
    {
        QMutexLocker lock(&problemsMutex);
        // Installed only when nothing records yet. A second load() would otherwise get
        // recordMessage itself back as the previous handler, and it would then call itself without
        // end. The list also keeps what the first load() gathered.
        if (!activeProblems) {
            problems.clear();
            activeProblems = &problems;
            previousHandler = qInstallMessageHandler(recordMessage);
        }
    }

    m_engine = std::make_unique<QQmlApplicationEngine>();
    QQmlContext *context = m_engine->rootContext();
    // The program's own globals, as the application object sets them.
    context->setContextProperty(QStringLiteral("Debug"), Logger::Instance());
    context->setContextProperty(QStringLiteral("IsMacOsNeBuild"), false);
    context->setContextProperty(QStringLiteral("IsPlayBuild"), false);
    // The context properties and the controller are in place before the QML loads, because its
    // bindings are evaluated during the load.
    m_root = std::make_unique<CoreController>(nullptr, m_settings.get(), m_engine.get());
    m_engine->addImportPath(QStringLiteral("qrc:/ui/qml/Modules/"));
    m_engine->load(mainQml);

    // With a failed load the list is empty and value(0) gives null, which ends in the same branch
    // as a root object that is not a window.
    QObject *top = m_engine->rootObjects().value(0);
    m_window = qobject_cast<QQuickWindow *>(top);
    if (!m_window) {
        QMutexLocker lock(&problemsMutex);
        problems.append(QStringLiteral("%1 made no window").arg(mainQml.toString()));
        return false;
    }
    m_root->setQmlRoot();
    // Without showing, true means only that the window was made. Otherwise it must also be exposed
    // within 20 seconds.
    if (!show)
        return true;
    m_window->show();
    return QTest::qWaitForWindowExposed(m_window.data(), 20000);
}

QQmlApplicationEngine *ScenarioRunner::engine() const
{
    return m_engine.get();
}

void ScenarioRunner::compilePages()
{
    if (!m_engine)
        return;
    for (const QString &folder : { QStringLiteral("Pages2"), QStringLiteral("Components") }) {
        const QDir dir(QStringLiteral(":/ui/qml/") + folder);
        for (const QString &file : dir.entryList({ QStringLiteral("*.qml") }, QDir::Files)) {
            // The engine keeps what it compiled for the address the pages
            // are later loaded from, while the component holds it.
            auto component = std::make_unique<QQmlComponent>(
                    m_engine.get(), QUrl(QStringLiteral("qrc:/ui/qml/%1/%2").arg(folder, file)),
                    QQmlComponent::PreferSynchronous);
            // A file that does not compile is no failure here. It is logged as information, which
            // isQmlProblem() passes over unless the text names a ReferenceError or TypeError.
            if (component->isError())
                qInfo().noquote() << component->errorString();
            m_compiled.push_back(std::move(component));
        }
    }
}

CoreController *ScenarioRunner::root() const
{
    return m_root.get();
}

QQuickWindow *ScenarioRunner::window() const
{
    return m_window.data();
}

FakePrivilegedService *ScenarioRunner::privilegedService() const
{
    return m_service.get();
}

QObject *ScenarioRunner::findObject(const QString &objectName, int timeoutMs) const
{
    QObject *found = nullptr;
    const auto search = [&] {
        if (!m_window)
            return false;
        // The two searches follow different trees: findChild() goes by QObject ownership,
        // searchItems() by visual parents. An item made by a view's delegate may be reachable only
        // through the second.
        found = m_window->findChild<QObject *>(objectName);
        if (!found)
            found = searchItems(m_window->contentItem(), objectName);
        return found != nullptr;
    };
    // The first look happens without handling events. Only after a miss does qWaitFor() run the
    // event loop, in which pages can finish loading, and repeat the search.
    if (!search() && !QTest::qWaitFor(search, timeoutMs))
        return nullptr;
    return found;
}

QQuickItem *ScenarioRunner::findItem(const QString &objectName, int timeoutMs) const
{
    // Null also when the name belongs to an object that is not an item, such as a dialog;
    // findObject() returns those.
    return qobject_cast<QQuickItem *>(findObject(objectName, timeoutMs));
}

namespace {

// The middle of the item in its window, when the item is shown and that
// point lies inside the window.
std::optional<QPoint> clickPoint(const QQuickItem *item, const QWindow *window)
{
    if (!item || !item->isVisible() || !window)
        return std::nullopt;
    // An unscaled item of 100 by 40 at (20, 300) gives (70, 320), which lies inside a window of
    // 360 by 640. At (20, 630) the middle is (70, 650), outside, so the item counts as not
    // clickable until it is scrolled in.
    const QPoint point = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    if (!QRect(QPoint(0, 0), window->size()).contains(point))
        return std::nullopt;
    return point;
}

} // namespace

bool ScenarioRunner::click(const QString &objectName)
{
    const std::optional<QPoint> point = clickPoint(findItem(objectName), m_window.data());
    if (!point)
        return false;
    // The event goes to the window, which delivers it to whatever lies at that point. True
    // therefore means the click was sent, not that the named item handled it.
    QTest::mouseClick(m_window.data(), Qt::LeftButton, Qt::NoModifier, *point);
    return true;
}

bool ScenarioRunner::canClick(const QString &objectName) const
{
    // Looks with a timeout of 0, so it tells the present state instead of waiting for the item to
    // appear.
    return clickPoint(findItem(objectName, 0), m_window.data()).has_value();
}

namespace {

// Qt 6.4 types strings into widgets only: one key at a time here.
void typeKeys(QWindow *window, const QString &text)
{
    for (const QChar c : text) {
        // A character such as "ä" (228) has no plain char key here, so it travels as the text of
        // an event with an unknown key.
        if (c.unicode() < 128)
            QTest::keyClick(window, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

bool ScenarioRunner::typeText(const QString &objectName, const QString &text)
{
    // The click gives the field its focus. What the field already holds is not cleared;
    // replaceText() does that.
    if (!click(objectName))
        return false;
    typeKeys(m_window.data(), text);
    return true;
}

bool ScenarioRunner::replaceText(const QString &objectName, const QString &text)
{
    QObject *input = findObject(objectName);
    if (!input || !m_window)
        return false;
    // Focus is set directly, without a click, so the field need not lie inside the window.
    QMetaObject::invokeMethod(input, "forceActiveFocus");
    QMetaObject::invokeMethod(input, "selectAll");
    QTest::keyClick(m_window.data(), Qt::Key_Delete);
    typeKeys(m_window.data(), text);
    // Compares what the field holds in the end: typing "12a" into one that takes digits only
    // leaves "12" and returns false.
    return input->property("text").toString() == text;
}

void ScenarioRunner::pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // The key goes to whatever has the focus in the window.
    if (m_window)
        QTest::keyClick(m_window.data(), key, modifiers);
}

void ScenarioRunner::answerFileDialog(const QString &path)
{
    armFileDialog(path, true);
}

void ScenarioRunner::cancelFileDialog()
{
    armFileDialog(QString(), false);
}

void ScenarioRunner::armFileDialog(const QString &path, bool accept)
{
    // The dialog must already exist, and this must be called before the step that opens it, as the
    // answer is given when it becomes visible. The callers return nothing, so a missing dialog is
    // recorded among the problems, provided load() has begun recording.
    QObject *dialog = findObject(QLatin1String(fileDialogName), 0);
    if (!dialog) {
        QMutexLocker lock(&problemsMutex);
        if (activeProblems)
            activeProblems->append(QStringLiteral("No \"%1\" to answer").arg(fileDialogName));
        return;
    }
    // Owned by the dialog, its QObject parent, so no pointer is kept here.
    new DialogAnswer(dialog, path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path), accept);
}

QImage ScenarioRunner::shot(const QString &step)
{
    if (!m_window)
        return QImage();
    const QImage image = m_window->grabWindow();
    // Scenario "login" with a first step "Home page" gives login-01-Home_page.png. Both texts have
    // been through safeFileName() and hold no percent sign, so the chained arg() calls cannot
    // mistake them for placeholders.
    m_lastShot = QDir(m_shots).filePath(QStringLiteral("%1-%2-%3.png")
                                                .arg(m_scenario)
                                                .arg(++m_step, 2, 10, QLatin1Char('0'))
                                                .arg(safeFileName(step)));
    if (!image.save(m_lastShot, "PNG"))
        qWarning("Cannot save the screenshot %s", qPrintable(m_lastShot));
    return image;
}

QString ScenarioRunner::lastShotPath() const
{
    return m_lastShot;
}

QString ScenarioRunner::shotsFolder() const
{
    return m_shots;
}

QStringList ScenarioRunner::problems() const
{
    QMutexLocker lock(&problemsMutex);
    return activeProblems ? *activeProblems : QStringList();
}

QStringList ScenarioRunner::takeProblems()
{
    QMutexLocker lock(&problemsMutex);
    if (!activeProblems)
        return {};
    // Unlike problems(), this empties the list, so a later check sees only what came after it.
    QStringList taken = *activeProblems;
    activeProblems->clear();
    return taken;
}

bool ScenarioRunner::isQmlProblem(QtMsgType type, const char *category, const QString &message)
{
    // Script errors count at any severity, so this test comes before the one that drops debug and
    // information messages, where console.log() output ends.
    if (message.contains(QLatin1String("ReferenceError")) ||
        message.contains(QLatin1String("TypeError")))
        return true;
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    const QLatin1String name(category ? category : "");
    // The dot in the prefixes keeps out categories that merely begin with the same letters. A
    // message that mentions a qrc: address counts whatever its category.
    return name == QLatin1String("qml") || name == QLatin1String("js") ||
            name.startsWith(QLatin1String("qml.")) || name.startsWith(QLatin1String("js.")) ||
            message.contains(QLatin1String("qrc:"));
}

bool ScenarioRunner::looksDrawn(const QImage &image)
{
    if (image.isNull())
        return false;
    // The conversion gives each pixel one 32-bit value, so a line can be read as an array of QRgb.
    const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, qint64> counts;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            ++counts[line[x]];
    }
    qint64 largest = 0;
    for (const qint64 count : std::as_const(counts))
        largest = qMax(largest, count);
    const qint64 total = qint64(pixels.width()) * pixels.height();
    // Needs at least nine colours, and the commonest one below 99 percent. Of 400 by 300 pixels,
    // 120000 in all, it may fill at most 118799; a blank page or one with a few stray pixels
    // fails.
    return counts.size() > 8 && largest * 100 < total * 99;
}

QStringList ScenarioRunner::unnamedInteractiveItems(QQuickItem *root)
{
    QStringList out;
    if (!root)
        return out;
    // Objects the engine makes in the window's idle time (the rows a list
    // makes beyond its visible ones) are placed first and get their bindings,
    // their names among them, over later frames: they are finished before
    // anything is judged, with nothing else running meanwhile.
    const QQmlEngine *engine = qmlEngine(root);
    // An item not made by QML has no engine, and an engine may have no incubation controller;
    // either way the search starts at once.
    if (QQmlIncubationController *incubation = engine ? engine->incubationController() : nullptr) {
        const QDeadlineTimer deadline(10000);
        // Works in slices of 50 ms and gives up after ten seconds, then judges the items as they
        // are.
        while (incubation->incubatingObjectCount() > 0 && !deadline.hasExpired())
            incubation->incubateFor(50);
    }
    collectUnnamed(root, out);
    return out;
}

#include "scenariorunner.moc"
