/*
 * Builds the platform's services and gathers references to them in one platform::Platform. Parts
 * holds them in a single heap object, wired together by its member initializers. The references
 * that platform() and web() hand out point into that object, so they last only as long as the
 * Services.
 */
#include "desktop/services.h"

#include "desktop/device_id.h"
#include "desktop/file_storage.h"
#include "desktop/standins/configured_referrer.h"
#include "desktop/standins/configured_updates.h"
#include "desktop/standins/consent_form.h"
#include "desktop/standins/file_analytics.h"
#include "desktop/standins/folder_database.h"
#include "desktop/standins/folder_game_services.h"
#include "desktop/standins/house_adverts.h"
#include "desktop/standins/logged_rating.h"
#include "desktop/standins/mail_sharing.h"

namespace vaultmere::desktop {

struct Services::Parts {
    Host host;
    stage::Stage& stage;
    const core::Settings& settings;

    EventSink events{host.onEvent};
    FileStorage files{host.storage, host.bundle};
    // Without a filter this is files itself. With one, it is whatever the filter returns, held by
    // reference, so that storage must outlive the parts.
    platform::Storage& storage = host.filterStorage ? host.filterStorage(files) : files;
    WebClient web{events};
    platform::LifeCycle lifeCycle;

    Surroundings around{settings, stage, events, host.clock, host.log, host.links, storage, host.storage};
    MailSharing sharing{around};
    LoggedRating rating{around};
    ConfiguredUpdates updates{around};
    HouseAdverts adverts{around, lifeCycle};
    ConsentForm consent{around};
    FileAnalytics analytics{around};
    FolderDatabase database{around};
    ConfiguredReferrer installReferrer{around};
    FolderGameServices gameServices{around};

    // Stands last because it refers to the members above. The device id comes from the filtered
    // storage, not directly from files.
    platform::Platform platform{
        .deviceId = deviceId(storage),
        .version = VAULTMERE_VERSION,
        .seed = host.seed,
        .clock = host.clock,
        .log = host.log,
        .storage = storage,
        .web = web,
        .audio = host.audio,
        .lifeCycle = lifeCycle,
        .links = host.links,
        .sharing = sharing,
        .rating = rating,
        .updates = updates,
        .adverts = adverts,
        .consent = consent,
        .analytics = analytics,
        .database = database,
        .installReferrer = installReferrer,
        .gameServices = gameServices,
    };

    // Sets only the first three members; the initializers above do the rest. They read host, as
    // `from` has been moved from by then.
    Parts(Host from, stage::Stage& display, const core::Settings& configuration)
        : host(std::move(from)), stage(display), settings(configuration) {}
};

// The host is copied, so its paths and callbacks belong to the parts, while its references still
// point to the caller's objects.
Services::Services(const Host& host, stage::Stage& stage, const core::Settings& settings)
    : parts_(std::make_unique<Parts>(host, stage, settings)) {}

// Defined here, where Parts is complete, since unique_ptr cannot delete an incomplete type.
Services::~Services() = default;

platform::Platform& Services::platform() {
    return parts_->platform;
}

WebClient& Services::web() {
    return parts_->web;
}

}  // namespace vaultmere::desktop
