#pragma once

#include <QObject>

class ExportController;

// The QML adaptor of the export, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ExportUiController : public QObject
{
    Q_OBJECT

public:
    ExportUiController(ExportController *exportController, QObject *parent = nullptr);

private:
    ExportController *m_exportController;
};
