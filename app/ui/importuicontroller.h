#pragma once

#include <QObject>

class ImportController;

// The QML adaptor of the import, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ImportUiController : public QObject
{
    Q_OBJECT

public:
    ImportUiController(ImportController *importController, QObject *parent = nullptr);

private:
    ImportController *m_importController;
};
