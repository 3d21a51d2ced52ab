#pragma once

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

private:
    NewsModel *m_newsModel;
    NewsController *m_newsController;
};
