#pragma once

// The privileged service keeps a log of its own, which the logger switches on
// and off and clears. The core library cannot link the tunnel runtime that
// talks to the service, so the runtime installs an implementation of this
// interface at start-up; until then the service's log is left alone.
class ServiceLogControl
{
public:
    virtual ~ServiceLogControl() = default;

    // Each returns false when the service could not be reached (absent, not
    // answering within its wait, or no usable replica); the request is then skipped.
    virtual bool setServiceLogsEnabled(bool enabled) = 0;
    virtual bool clearServiceLogs() = 0;

    // The installed implementation, or null. Not owned; the installer keeps it
    // alive until it installs null again.
    static ServiceLogControl *instance();
    static void install(ServiceLogControl *control);
};
