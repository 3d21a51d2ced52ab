#pragma once

#include <QObject>
#include <QRect>
#include <QString>

// The camera QR reader the user interface may ask for. This platform has no
// camera reading: every operation does nothing and no code is ever read.
class QRCodeReader : public QObject
{
    Q_OBJECT

public:
    explicit QRCodeReader(QObject *parent = nullptr);

    Q_INVOKABLE QRect cameraSize() const;

public slots:
    void startReading();
    void stopReading();
    void setCameraSize(const QRect &rect);

signals:
    void codeReaded(const QString &code);

private:
    QRect m_cameraSize;
};
