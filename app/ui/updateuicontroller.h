#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class UpdateController;

// The QML adaptor of the application update, published by the composition root. It
// holds the objects it works on; none of them is owned. It only relays: the update
// controller checks and downloads on its own, without blocking.
class UpdateUiController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString version READ version NOTIFY updateFound)
    Q_PROPERTY(QString releaseInfoText READ releaseInfoText NOTIFY updateFound)
    Q_PROPERTY(QString description READ description NOTIFY updateFound)
    Q_PROPERTY(QStringList tags READ tags NOTIFY updateFound)
    Q_PROPERTY(QStringList newFeatures READ newFeatures NOTIFY updateFound)
    Q_PROPERTY(QStringList improvements READ improvements NOTIFY updateFound)
    Q_PROPERTY(QStringList bugFixes READ bugFixes NOTIFY updateFound)
    Q_PROPERTY(int updateState READ updateState NOTIFY updateStateChanged)
    Q_PROPERTY(bool isStoreUpdate READ isStoreUpdate CONSTANT)
    Q_PROPERTY(bool isCheckRunning READ isCheckRunning NOTIFY isCheckRunningChanged)

public:
    // A null controller is allowed: every property then reads empty, 0 or
    // false and the actions do nothing.
    UpdateUiController(UpdateController *updateController, QObject *parent = nullptr);

    QString version() const;
    // "d MMM · version" in the default locale when the release date is an
    // ISO date; the version alone otherwise.
    QString releaseInfoText() const;
    QString description() const;
    QStringList tags() const;
    QStringList newFeatures() const;
    QStringList improvements() const;
    QStringList bugFixes() const;
    int updateState() const;
    bool isStoreUpdate() const;
    bool isCheckRunning() const;

public slots:
    void checkForUpdates();
    void update();
    void retry();
    void install();

signals:
    void updateFound();
    void updateNotFound();
    void updateCheckFailed();
    // The check could not be made at all; `message` says why in plain words.
    void updateCheckUnavailable(const QString &message);
    void updateStateChanged();
    void isCheckRunningChanged();

private:
    UpdateController *m_updateController;
};
