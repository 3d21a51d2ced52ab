/*
 * Supplies bodies without effect: setCameraSize drops its rectangle, and cameraSize returns a null
 * one.
 */
#include "exchange/qrcodereader.h"

QRCodeReader::QRCodeReader(QObject *parent) : QObject(parent) { }

QRect QRCodeReader::cameraSize() const
{
    return QRect();
}

void QRCodeReader::startReading() { }

void QRCodeReader::stopReading() { }

void QRCodeReader::setCameraSize(const QRect &rect)
{
    Q_UNUSED(rect)
}
