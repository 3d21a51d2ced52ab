#include "app/ui/apinewsuicontroller.h"

ApiNewsUiController::ApiNewsUiController(NewsModel *newsModel, NewsController *newsController,
                                         QObject *parent)
    : QObject(parent), m_newsModel(newsModel), m_newsController(newsController)
{
}
