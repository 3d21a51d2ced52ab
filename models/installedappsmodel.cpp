/*
 * Serves a JSON array of applications as a flat list and keeps the ticks beside it as row numbers,
 * which getSelectedAppsInfo resolves through data().
 */
#include "models/installedappsmodel.h"

#include <QJsonObject>

namespace {

const QString keyName = QStringLiteral("name");
const QString keyPackage = QStringLiteral("package");

} // namespace

InstalledAppsModel::InstalledAppsModel(QObject *parent) : QAbstractListModel(parent) { }

int InstalledAppsModel::rowCount(const QModelIndex &) const
{
    return int(m_apps.size());
}

QVariant InstalledAppsModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.model() != this || index.column() != 0 ||
        index.row() >= m_apps.size())
        return {};
    // An entry that is not an object becomes an empty one, so its texts read empty.
    const QJsonObject app = m_apps.at(index.row()).toObject();
    switch (role) {
    case AppNameRole: {
        const QString name = app.value(keyName).toString();
        // An application without a name is shown under its package name.
        return name.isEmpty() ? app.value(keyPackage).toString() : name;
    }
    case PackageNameRole:
        return QVariant::fromValue(app.value(keyPackage));
    case AppIconRole:
        // The icon role hands out the package name, not an image.
        return app.value(keyPackage).toString();
    case IsAppSelectedRole:
        return m_selectedRows.contains(index.row());
    default:
        return {};
    }
}

QHash<int, QByteArray> InstalledAppsModel::roleNames() const
{
    return {
        { AppNameRole, "appName" },
        { PackageNameRole, "packageName" },
        { AppIconRole, "appIcon" },
        { IsAppSelectedRole, "isAppSelected" },
    };
}

void InstalledAppsModel::updateModel() { }

void InstalledAppsModel::selectedStateChanged(int index, bool selected)
{
    // A set keeps one entry per row, so ticking a row twice still reports it once.
    if (selected)
        m_selectedRows.insert(index);
    else
        m_selectedRows.remove(index);
}

QList<QPair<QString, QString>> InstalledAppsModel::getSelectedAppsInfo()
{
    QList<QPair<QString, QString>> selected;
    selected.reserve(m_selectedRows.size());
    for (int row : std::as_const(m_selectedRows)) {
        // With two applications listed, a tick on row 5 gives an invalid index, and data() answers
        // with an empty variant, so the pair is two empty texts.
        const QString packageName = data(index(row, 0), PackageNameRole).toString();
        QString appName = data(index(row, 0), AppNameRole).toString();
        if (appName.isEmpty())
            appName = packageName;
        selected.append({ appName, packageName });
    }
    return selected;
}
