/*
 * Takes over the listed URL schemes in QDesktopServices while the object lives, appending each URL
 * passed to the slot to a list that texts() renders as strings.
 */
#include "urlrecorder.h"

#include <QDesktopServices>

namespace {

const char *const recordedSchemes[] = { "https",  "http", "file", "javascript",
                                        "mailto", "data", "ftp" };

} // namespace

UrlRecorder::UrlRecorder()
{
    // The slot is found by its name at run time, so renaming it breaks the recording without a
    // compile error.
    for (const char *scheme : recordedSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder()
{
    for (const char *scheme : recordedSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

QStringList UrlRecorder::texts() const
{
    QStringList result;
    for (const QUrl &url : opened)
        result << url.toString();
    return result;
}

void UrlRecorder::open(const QUrl &url)
{
    opened.append(url);
}
