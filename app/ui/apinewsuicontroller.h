#pragma once

#include "core/errorcode.h"

#include <QObject>

class NewsController;
class NewsModel;

// The QML adaptor of the hosted-service news, published by the composition root. It
// holds the objects it works on; none of them is owned.
class ApiNewsUiController : public QObject
{
    Q_OBJECT

public:
    ApiNewsUiController(NewsModel *newsModel, NewsController *newsController,
                        QObject *parent = nullptr);

    // Asks for the news without waiting; the answer fills the model (then
    // fetchNewsFinished) or is reported as errorOccurred with showError
    // passed on. Overlapping calls each complete; the last to finish leaves
    // its list. An answer that arrives after this object is gone is dropped.
    Q_INVOKABLE void fetchNews(bool showError);

signals:
    void errorOccurred(corvane::ErrorCode errorCode, bool showError);
    void fetchNewsFinished();

private:
    NewsModel *m_newsModel;
    NewsController *m_newsController;
};
