#pragma once

#include "platform/wirebay/Services.h"
#include "vx/base/Log.h"

// Wraps a vx::TestBaseVX so that the results service hears when it begins and gets its result.
// A test that the service does not hear of counts as failed.
template <class Host>
class Communitizer : public Host {
public:
    bool init() override {
        wirebay::Services& services = wirebay::Services::instance();
        if (!services.initialized() || !services.testBegin(this->descriptorJson()).good()) {
            this->setError(kNetworkError);
            return false;
        }
        ready = Host::init();
        if (ready) return true;

        vx::logInfo("COMMUNITIZER POST INIT");
        reportEnd();
        return false;
    }

    void run() override {
        if (!ready) return;  // the service has heard the end already, or never the beginning
        Host::run();
        vx::logInfo("COMMUNITIZER POST RUN");
        reportEnd();
    }

private:
    static constexpr char kNetworkError[] = "NETWORK_ERROR";

    void reportEnd() {
        wirebay::Services& services = wirebay::Services::instance();
        if (!services.initialized() || !services.endTest(this->resultJson()).good()) this->setError(kNetworkError);
    }

    bool ready = false;
};
