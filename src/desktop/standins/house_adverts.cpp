/*
 * Plays an advert as a card on the overlay, with loading, showing and length taken from the
 * settings. A unit goes from load() to show(), then begin() starts the countdown and dismiss()
 * returns to the game. The units share showing_, which keeps a second card from opening while one
 * is up. What belongs to a card runs on cardScope_ and is cleared with it, while scope_ carries
 * the loading and the answers to show().
 */
#include "desktop/standins/house_adverts.h"

#include <algorithm>
#include <utility>

#include "stage/scope.h"

namespace vaultmere::desktop {
namespace {

using platform::AdvertKind;

constexpr stage::Duration soon{0};

const char* nameOf(AdvertKind kind) {
    if (kind == AdvertKind::Rewarded) return "rewarded";
    return kind == AdvertKind::Interstitial ? "interstitial" : "appOpen";
}

}  // namespace

// Keeps a reference to the service, which must outlive it.
class HouseAdverts::Unit final : public platform::AdvertUnit {
public:
    Unit(HouseAdverts& service, AdvertKind kind, std::string id, platform::AdvertEvents events)
        : service_(service),
          settings_(service.around_.settings),
          kind_(kind),
          id_(std::move(id)),
          events_(std::move(events)),
          scope_(service.around_.stage),
          cardScope_(service.around_.stage) {}

    // The overlay has the card too, so it is taken down here rather than left on the stage.
    ~Unit() override { removeCard(); }

    void load() override {
        report("load");
        // A second call during loading is reported but starts no second timer, so one answer
        // serves both.
        if (std::exchange(loading_, true)) return;
        scope_.after(stage::Duration{std::max(settings_.number("standins.adverts.loadMilliseconds"), 0)}, [this] {
            loading_ = false;
            loaded_ = !settings_.flag("standins.adverts.loadFails");
            loaded_ ? events_.loaded() : events_.loadFailed();
        });
    }

    bool loaded() const override { return loaded_; }

    void show() override {
        // The loaded advert is used up first, so even a failed attempt needs a new load().
        // expired() is false while a card is still alive.
        const bool possible = std::exchange(loaded_, false) && service_.showing_.expired() &&
                              !settings_.flag("standins.adverts.showFails");
        if (possible) card_ = service_.around_.make("houseAdvert");
        if (!possible || !card_) {
            report("failedToShow");
            scope_.after(soon, events_.failedToShow);
            return;
        }
        report("show");
        service_.showing_ = card_;
        scope_.stage().overlay().add(card_);
        scope_.after(soon, [this] { begin(); });
    }

private:
    bool rewarded() const { return kind_ == AdvertKind::Rewarded; }

    void begin() {
        // At least one second, so a setting of 0 still runs a countdown.
        const int seconds = std::max(
            settings_.number(rewarded() ? "standins.adverts.rewardedSeconds" : "standins.adverts.interstitialSeconds"),
            1);
        card_->goTo(rewarded() ? "video" : "advert");
        // A video may be given up at any time; the others must be sat through.
        card_->at("btnClose").setVisible(rewarded());
        cardScope_.onTap(card_->at("btnClose"), [this] { dismiss(); });

        stage::Clip& fill = card_->at("fill");
        // Read before the fill is changed, since the tween has to end at this pose.
        const stage::Pose full = fill.pose();
        fill.setPose(full.offsetBy({.scaleX = 0}));
        cardScope_.tween(fill, full, std::chrono::seconds{seconds}, {}, stage::Ease::Linear);
        countDown(seconds);

        events_.shown();
        service_.lifeCycle_.deactivate();
    }

    void countDown(int seconds) {
        // Each second schedules the next: from 3 it shows 3, 2 and 1, and ends after three
        // seconds. The chain runs on cardScope_, so closing a video early stops it before the
        // reward.
        if (seconds > 0) {
            card_->at("seconds").setNumber(seconds);
            cardScope_.after(std::chrono::seconds{1}, [this, seconds] { countDown(seconds - 1); });
            return;
        }
        card_->at("countdown").hide();
        card_->at("btnClose").show();
        if (!rewarded()) return;
        card_->goTo("earned");
        report("reward");
        events_.rewardEarned();
    }

    void dismiss() {
        // The card goes first, so the handler of dismissed finds showing_ free and the game active
        // again.
        removeCard();
        report("dismiss");
        service_.lifeCycle_.activate();
        events_.dismissed();
    }

    void removeCard() {
        // A unit without a card must not reset showing_, which may belong to another unit.
        if (!card_) return;
        // Stops the countdown, the tween and the tap before the clip they use goes.
        cardScope_.clear();
        service_.showing_.reset();
        std::exchange(card_, nullptr)->remove();
    }

    void report(const char* action) const {
        service_.around_.events.report("advert", {{"action", action}, {"kind", nameOf(kind_)}, {"unit", id_}});
    }

    HouseAdverts& service_;
    const core::Settings& settings_;
    AdvertKind kind_;
    std::string id_;
    platform::AdvertEvents events_;
    bool loading_ = false;
    bool loaded_ = false;
    stage::ClipPtr card_;
    stage::Scope scope_;
    stage::Scope cardScope_;
};

void HouseAdverts::initialise() {
    if (around_.settings.flag("standins.adverts.supported"))
        around_.events.report("advert", {{"action", "initialise"}});
}

std::unique_ptr<platform::AdvertUnit> HouseAdverts::makeUnit(AdvertKind kind, const std::string& unitId,
                                                             platform::AdvertEvents events) {
    // Null stands for no support, so a caller has to test the result before using it.
    if (!around_.settings.flag("standins.adverts.supported")) return nullptr;
    return std::make_unique<Unit>(*this, kind, unitId, std::move(events));
}

}  // namespace vaultmere::desktop
