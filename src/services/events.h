// Every analytics event of the game. Reports depend on these texts, so their misspellings stay.
#pragma once

#include <string_view>

namespace vaultmere::services {

/// An empty parameter is not sent. In the others, each {} stands for an argument of Analytics::send.
struct Event {
    // Sent as it stands: Analytics fills the other four texts but not this one, so a {} here would
    // reach the service unfilled.
    std::string_view name;
    std::string_view itemId;
    std::string_view levelName;
    std::string_view contentType;
    // May be left out, as most events do; it is then empty and no value is sent.
    std::string_view value = {};
};

namespace events {

// clang-format off
// Start-up and the title page.
inline constexpr Event logPlayerEntryEvent{"app_open", "", "", "", "Player_Entry"};
// An argument of 1.4 gives the item_id "1.4:Vaultmere Mystery-3".
inline constexpr Event logGameversion{"GAME_VERSION", "{}:Vaultmere Mystery-3", "", "GAME_VERSION"};
inline constexpr Event logRatingEvent{"RATE", "{}", "", "RATING_EVENT"};

// Levels.
inline constexpr Event logLevelStartEvent{"LEVEL_START", "", "{}", "LEVEL_STARTED"};
inline constexpr Event logLevelEndEvent{"LEVEL_END", "", "{}", "LEVEL_ENDED"};
// Takes two arguments, coins before level: 50 and 7 give "50_in_L7". Patterns are filled at run
// time, so the compiler notices neither swapped nor missing arguments; with too few, fmt throws.
inline constexpr Event logSpendCoinsEvent{"COINS_SPENT", "{}_in_L{}", "", ""};
// The space before the colon is part of the text: 7 gives "level_download :7".
inline constexpr Event logLeveldownload{"LEVEL_DOWNLOAD", "level_download :{}", "", "LEVEL_DOWNLOAD"};
inline constexpr Event logLevelbulkdownload{"LEVEL_BULK_DOWNLOAD", "level_bulk_download :{}", "", "LEVEL_BULK_DOWNLOAD"};
// The argument of the two server events goes out as level_name, not as item_id.
inline constexpr Event logGameMorvantserver{"Morvant_GAME_SERVER", "", "{}", "Morvant_GAME_SERVER"};
inline constexpr Event logGameCLOUDserver{"CLOUD_SERVER", "", "{}", "CLOUD_SERVER"};

// Adverts and rewards.
inline constexpr Event logFullVideoRequestEvent{"INTERSTITIAL_AD_REQUEST", "INTERSTITIAL_AD", "", "INTERSTITIAL_AD_REQUEST"};
// The name ends in FAIL but the content type in FAILED; the two are separate texts and need not
// match.
inline constexpr Event logFullVideoRequestFailed{"INTERSTITIAL_AD_FAIL", "INTERSTITIAL_AD", "", "INTERSTITIAL_AD_FAILED"};
inline constexpr Event logFullVideoSuccessEvent{"INTERSTITIAL_AD_SUCCESS", "INTERSTITIAL_AD", "", "INTERSTITIAL_AD_SUCCESS"};
// The name has a hyphen where the item_id has an underscore, here and in the next event.
inline constexpr Event logAPPOPENADSuccessEvent{"APPOPEN_AD-SUCCESS", "APPOPEN_AD_SUCCESS", "", "APPOPEN_SUCCESS"};
inline constexpr Event logAPPOPENADfaildEvent{"APPOPEN_AD-FAILD", "APPOPEN_AD_FAILD", "", "APPOPEN_FAILD"};
// Unlike the interstitial events, whose item_id is fixed, the rewarded ones take theirs from the
// argument.
inline constexpr Event logRewardVideoOpenedEvent{"REWARDED_AD_OPEN", "{}", "", "REWARD_AD_OPEN"};
inline constexpr Event logDailyRewardAdEvent{"Daily_RewardAd", "{}", "", "Daily_RewardAd"};

// Object highlighting; each takes the level number.
inline constexpr Event logGliterGlowClicked{"CLICK_GLITTER", "", "Gliter Button Clicked {}", "CLICK_GLITTER"};
// Level 12 gives the level_name "Gliter On Level 12"; the item_id is empty and not sent.
inline constexpr Event logGliterGlowYes{"PURCHASE_YES_GLITTER", "", "Gliter On Level {}", "PURCHASE_YES_GLITTER"};
inline constexpr Event logGliterGlowNo{"PURCHASE_NO_GLITTER", "", "Gliter Pop Closed {}", "PURCHASE_NO_GLITTER"};
inline constexpr Event logGliterGlowOFF{"CLICK_GLITTER_OFF", "", "Gliter OFF {}", "CLICK_GLITTER_OFF"};

// Promotions.
inline constexpr Event logMoreGamesEvent{"MORE_GAMES", "{}", "", "MORE_GAMES"};
inline constexpr Event logNewReleaseEvent{"NEW_RELEASE", "{}", "", "NEW_RELEASE"};
inline constexpr Event logNewReleaseFullPromotion{"FULL_PROMOTION", "{}", "", "FULL_PROMOTION"};
// With no content type, this event sends its item_id alone.
inline constexpr Event logMoreGameTitlePage{"TITLE_MOREGAMES", "{}", "", ""};
// No {} in this event or the next, so they need no argument, and fmt would ignore one that was
// passed.
inline constexpr Event logLevelendrewardpromo{"LEVELENDREWARD_PROMO", "LEVELENDREWARD_PROMO", "", "LEVELENDREWARD_PROMO"};
inline constexpr Event logDailyrewardpromo{"DAILYREWARD_PROMO", "DAILYREWARD_PROMO", "", "DAILYREWARD_PROMO"};
// From here to the offline promotion the argument moves to level_name, while the promotions above
// that take one put it in item_id.
inline constexpr Event logGamecongrate_promo{"CONG_PROMO", "", "{}", "CONG_PROMO"};
inline constexpr Event logGameExit_promo{"EXIT_PROMO", "", "{}", "EXIT_PROMO"};
inline constexpr Event logGameoffline_promo{"OFFLINE_PROMO", "", "{}", "OFFLINE_PROMO"};

// Invitations.
inline constexpr Event loginvitefrends{"INVITE_FRENDS", "INVITE_FRENDS", "", "INVITE_FRENDS"};
inline constexpr Event logsharecomplete{"SHARE_COMPLETE", "SHARE_COMPLETE", "", "SHARE_COMPLETE"};
inline constexpr Event logreferalrewardclaim{"REFERRAL_REWARD_CLAIMED", "REFERRAL_REWARD_CLAIMED", "", "REFERRAL_REWARD_CLAIMED"};

// Events that the reports know, but that the game does not send at present.
inline constexpr Event logRewardEvent{"RewardCong", "RewardCong", "", "REWARD_CONG_EVENT"};
inline constexpr Event logSpendPuzzleCoinsEvent{"PUZZLESKIPCOINS_SPENT", "{}", "", "PUZZLESKIPCOINS_SPENT"};
inline constexpr Event loglangugeEvent{"languge", "{}", "", "languge_SELECTED"};
inline constexpr Event logGamepause_promo{"PAUSE_PROMO", "", "{}", "PAUSE_PROMO"};
inline constexpr Event logGamedeactivate_promo{"DEACTIVATE_PROMO", "", "{}", "DEACTIVATE_PROMO"};
// Sends a fixed item_id and nothing else.
inline constexpr Event LogRIPopSkippedEvent{"RI_SKIPPED", "RI_SKIPPED", "", ""};
// clang-format on

}  // namespace events
}  // namespace vaultmere::services
