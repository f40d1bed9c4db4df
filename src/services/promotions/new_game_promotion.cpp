/*
 * Decides whether to announce a new game, shows the popup and records the answer. checkOnLeaving()
 * starts the whole chain: fetch the list, bring the stored package up to date, apply the rules,
 * load and show. readList() stops after the first step, which is enough for hasNews(). The saved
 * flags and counters carry the decision from one launch to the next, and a higher change id resets
 * them.
 */
#include "services/promotions/new_game_promotion.h"

#include "services/promotions/promotion_card.h"

namespace vaultmere::services {
namespace {

const std::string packageName = "newGamepromotionsize1new";
constexpr int firstLaunchToShow = 3;
// Counted in postponements: once remind_me_ reaches this, the popup stays away until a higher
// change id resets it.
constexpr int mostShowings = 5;

// The values of promoshowed.
constexpr int unanswered = 1;
constexpr int answered = 2;

}  // namespace

NewGamePromotion::NewGamePromotion(core::Context& context, const Hooks& hooks, Analytics& analytics)
    : context_(context),
      hooks_(hooks),
      analytics_(analytics),
      file_(context, packageName),
      NG_(context, "NG"),
      glitter_(context, "glitter"),
      ChangeIdNewCheck_(context.state, "ChangeIdNewCheck"),
      promoshowed_(context.state, "promoshowed"),
      remind_me_(context.state, "remind_me"),
      remindLater_(context.state, "remindLater"),
      SessionCheckFull_(context.state, "SessionCheckFull"),
      dont_showN_(context.state, "dont_showN"),
      get_now_(context.state, "get_now"),
      FullPromotion_(context.state, "FullPromotion"),
      requests_(context.platform.web),
      scope_(context.stage) {
    scope_.onTap(NG_["newReleaseButton"], [this] { getNow(); });
    scope_.onTap(NG_["remind_mc"], [this] { askLater(); });
    scope_.onTap(NG_["close_mc"], [this] { askLater(); });
    scope_.onTap(NG_["dont_mc"], [this] { neverAgain(); });
    stage::Clip& entrance = NG_["newReleaseButton_mc"];
    // A way to postpone appears only when the entrance has ended. At the fifth showing remind_me_
    // is 4, so close_mc takes the place of remind_mc; both lead to askLater().
    scope_.onState(entrance, entrance.lastState(),
                   [this] { NG_[*remind_me_ >= mostShowings - 1 ? "close_mc" : "remind_mc"].show(); });
    scope_.onState(glitter_.clip(), glitter_.clip().lastState(), [this] { glitter_.hide(); });
}

void NewGamePromotion::readList() {
    requestList([] {});
}

void NewGamePromotion::checkOnLeaving() {
    // A popup that got no answer counts as postponed. This comes before the request, so it is
    // recorded even if no list arrives.
    if (*promoshowed_ == unanswered) postpone();
    requestList([this] { updatePackage(); });
}

void NewGamePromotion::requestList(std::function<void()> then) {
    // The changing number after the question mark makes each address new, so that a cached list is
    // not served.
    const std::string uncached = "newGamePromotion.xml?" + std::to_string(context_.stage.now().count());
    requests_.get(context_.settings.address("services.promotions.newGameList", uncached),
                  [this, then = std::move(then)](const platform::Reply& reply) {
                      auto list = PromotionList::from(reply);
                      // Without a usable list, the earlier one stays and the chain ends here.
                      if (!list) return;
                      list_ = std::move(*list);
                      then();
                  });
}

// The rules wait for a download, so that the popup never pairs a new game's link with an old game's picture.
void NewGamePromotion::updatePackage() {
    const int version = list_.number("VaultmereMystery_100");
    // A version of zero or less asks for no download. Otherwise the stored number must be high
    // enough and the file must still exist, so a deleted file is fetched again.
    if (version <= 0 || (*FullPromotion_ >= version && file_.exists())) {
        applyRules();
        return;
    }
    file_.download(file_.address("services.promotions.newGame", packageName, "?"),
                   file_.address("services.promotions.newGameList", packageName, "?"),
                   [this, version](bool fromFallback) {
                       // Set here and not before the download, so that a download cut short leaves
                       // the old number and is tried again at the next check.
                       FullPromotion_.set(version);
                       analytics_.send(fromFallback ? events::logGameCLOUDserver : events::logGameMorvantserver,
                                       "ingamepromotion");
                       applyRules();
                   });
}

void NewGamePromotion::applyRules() {
    const int launch = *context_.player.SessionNumber;
    if (!switchedOn() || launch < firstLaunchToShow) return;
    // The game does not announce itself.
    if (list_.text("PromoID") == context_.settings.text("store.appId")) return;

    // The ids are compared as text, character by character, so "2" ranks above "10".
    if (*ChangeIdNewCheck_ < list_.text("ChangeId")) {
        dont_showN_.set(false);
        remindLater_.set(false);
        remind_me_.set(0);
        get_now_.set(false);
    }
    if (*dont_showN_ || *remind_me_ >= mostShowings) return;
    if (*remindLater_) {
        // After a postponement in launch 7 with a MaxsessionId of 2, the popup is due in launch 1
        // + 7 + 2 = 10. The sum is a long long, so a large MaxsessionId cannot overflow it.
        if (launch != 1LL + *SessionCheckFull_ + list_.number("MaxsessionId")) return;
        remindLater_.set(false);
    }
    loadAndShow();
}

void NewGamePromotion::loadAndShow() {
    const auto catalogue = file_.load();
    if (!catalogue) return;
    ChangeIdNewCheck_.set(list_.text("ChangeId"));
    // The list and the download take time, so the player may be in another room by now.
    if (context_.screens.showing(core::Screen::GamePage) && !hooks_.atEndView()) return;

    promoshowed_.set(unanswered);
    report("promotionshow");
    showOnCard(NG_.clip(), catalogue->newReleases().front());
    // Both stay hidden until the entrance reaches its last state, whose handler shows one of them.
    NG_["remind_mc"].hide();
    NG_["close_mc"].hide();
    NG_["newReleaseButton_mc"].play(2);
    NG_.show();
    markNews();
    analytics_.send(events::logMoreGameTitlePage, "sucess");
}

void NewGamePromotion::postpone() {
    promoshowed_.set(answered);
    // applyRules() counts the wait from this launch.
    SessionCheckFull_.set(*context_.player.SessionNumber);
    remindLater_.set(true);
    remind_me_.set(*remind_me_ + 1);
}

void NewGamePromotion::askLater() {
    postpone();
    dismiss();
    // Comes after postpone(), so the number includes this postponement.
    report("remind_later " + std::to_string(*remind_me_));
}

void NewGamePromotion::neverAgain() {
    promoshowed_.set(answered);
    dont_showN_.set(true);
    dismiss();
    report("dont_show");
}

void NewGamePromotion::getNow() {
    promoshowed_.set(answered);
    context_.sounds.click();
    dont_showN_.set(true);
    get_now_.set(true);
    const std::string link = list_.text("NewGamelink");
    // This link comes from the list and not from the catalogue, whose links listOf() has checked,
    // so it needs its own check.
    if (isWebOrStoreLink(link)) context_.platform.links.open(link + "&Vaultmere_Mystery");
    // Not through dismiss(): get_now_ is set, so there is no news left to mark, and no sparkle is
    // played.
    NG_.hide();
    report(" installed remindme" + std::to_string(*remind_me_) + " time");
}

void NewGamePromotion::dismiss() {
    NG_.hide();
    glitter_.show();
    glitter_.clip().play(1);
    markNews();
}

void NewGamePromotion::markNews() {
    const core::Screens& screens = context_.screens;
    if (hasNews() && (screens.showing(core::Screen::Title) || screens.showing(core::Screen::LevelSelect)))
        hooks_.showNews();
}

// The game does not count days, so the launch number stands for the day.
void NewGamePromotion::report(const std::string& what) {
    // In launch 7, a refusal reads as the game's name followed by "7DAY dont_show".
    analytics_.send(events::logMoreGameTitlePage,
                    fmt::format("{} {}DAY {}", list_.text("NewGameName"), *context_.player.SessionNumber, what));
}

}  // namespace vaultmere::services
