#pragma once

#include <QObject>

class AllowedDnsController;
class AllowedDnsModel;

// The QML adaptor of the allowed DNS list, published by the composition root. It
// holds the objects it works on; none of them is owned.
class AllowedDnsUiController : public QObject
{
    Q_OBJECT

public:
    AllowedDnsUiController(AllowedDnsController *allowedDnsController,
                           AllowedDnsModel *allowedDnsModel, QObject *parent = nullptr);

private:
    AllowedDnsController *m_allowedDnsController;
    AllowedDnsModel *m_allowedDnsModel;
};
