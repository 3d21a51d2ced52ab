#include "app/ui/apinewsuicontroller.h"

#include "core/logger.h"
#include "gateway/newscontroller.h"
#include "models/newsmodel.h"

#include <QFutureWatcher>

namespace {

Logger apiNewsUiControllerLogger(QStringLiteral("ApiNewsUiController"));

} // namespace

ApiNewsUiController::ApiNewsUiController(NewsModel *newsModel, NewsController *newsController,
                                         QObject *parent)
    : QObject(parent), m_newsModel(newsModel), m_newsController(newsController)
{
}

void ApiNewsUiController::fetchNews(bool showError)
{
    if (m_newsController == nullptr) {
        apiNewsUiControllerLogger.warning() << "NewsController is null, skip fetchNews";
        return;
    }

    // The watcher is this object's child: deleting the controller deletes
    // the watcher, and with it the continuation, before a late answer can
    // reach a model or a signal of an object that is gone. Each call has its
    // own watcher, so overlapping calls complete independently.
    auto *watcher = new QFutureWatcher<NewsController::Result>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, showError] {
        watcher->deleteLater();
        if (watcher->isCanceled() || watcher->future().resultCount() == 0) {
            // A future that ends without a result is a request that never
            // completed; it is reported as the gateway's own download failure.
            emit errorOccurred(corvane::ErrorCode::ApiConfigDownloadError, showError);
            return;
        }
        const NewsController::Result result = watcher->result();
        if (result.first != corvane::ErrorCode::NoError) {
            emit errorOccurred(result.first, showError);
            return;
        }
        m_newsModel->setNewsList(result.second);
        emit fetchNewsFinished();
    });
    watcher->setFuture(m_newsController->fetchNews());
}
