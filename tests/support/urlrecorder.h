#pragma once

#include <QList>
#include <QObject>
#include <QStringList>
#include <QUrl>

// Stands in for the desktop's browser, mail program and file manager while it
// lives: every address the program asks the desktop to open, of the schemes a
// page could be given (the safe ones and those that must be refused), is
// recorded here instead.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> opened;
    QStringList texts() const;

public slots:
    void open(const QUrl &url);
};
