#pragma once

#include <QObject>

// Where the download of an offered update stands; published to QML as the
// uncreatable type "UpdateState".
namespace UpdateState {
Q_NAMESPACE

enum class State {
    Idle = 0, // no download started for the current offer
    Downloading = 1,
    ReadyToInstall = 2, // a verified installer is on disk
    DownloadError = 3,
};
Q_ENUM_NS(State)

} // namespace UpdateState
