// The settings panel and the panels that it opens.
#include <gmock/gmock.h>

#include "package/languages.h"
#include "package/url_encoding.h"
#include "shell/returning_player.h"

namespace vaultmere::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Opens the settings panel on a returning player's title page and follows each of its buttons to
// what it changes: sound, language, mail and chat links, privacy pages, rating and sharing. SetUp
// does this once for every test. A test calls launch again after changing game.settings, or to see
// what outlives a run that was never quit. Launch clears the events last, so the checks see just
// the taps that follow.
class SettingsPanel : public testing::Test {
protected:
    void SetUp() override { launch(); }

    void launch() {
        game.launchToTitle();
        game.tap("set_mc");
        game.clearEvents();
    }

    void chooseLanguage(int index) {
        game.tap("languag");
        game.tap("l" + std::to_string(index));
        // Without this last tap the choice is dropped.
        game.tap("Titlecontinue5");
    }

    std::string mailLink() {
        game.tap("settMC/contact");
        game.tap("settMC/mail");
        game.tap("settMC/close");
        // The events of earlier calls stay in the list, so the newest link is the one just opened.
        return game.events("link", "url").back();
    }

    ReturningPlayer game;
};

TEST_F(SettingsPanel, TheSwitchesWorkAtOnceAndSurviveAKill) {
    game.tap("btnMute");
    // The tap that turns the sounds off is still heard itself.
    EXPECT_THAT(game.events("sound", "name"), ElementsAre("clickingSnd"));
    game.tap("btnSound");
    EXPECT_EQ(game.music(), "");

    launch();
    EXPECT_EQ(game.state("btnMute"), 2);
    EXPECT_EQ(game.state("btnSound"), 2);
    EXPECT_EQ(game.music(), "");
    game.tap("btnMute");
    game.tap("btnSound");
    // Switching both back on starts the music, and neither tap makes a click.
    EXPECT_THAT(game.events("sound", "name"), ElementsAre("bgSnd"));
}

TEST_F(SettingsPanel, OnlyAConfirmedLanguageReachesTheGameAndSurvivesAKill) {
    chooseLanguage(18);
    EXPECT_FALSE(game.shown("languagePanel"));
    EXPECT_EQ(game.clip("play_mc").locale(), "zh_CN");

    game.tap("languag");
    game.tap("l5");
    EXPECT_EQ(game.state("l5"), 2);
    EXPECT_EQ(game.state("l18"), 1);
    // The marks and the panel's own button follow the tapped language at once, while the page
    // below keeps the confirmed one.
    EXPECT_EQ(game.clip("Titlecontinue5").locale(), "de");
    EXPECT_EQ(game.clip("play_mc").locale(), "zh_CN");

    launch();
    EXPECT_EQ(game.clip("play_mc").locale(), "zh_CN");
    // The number is saved as a string, together with a name for the language.
    EXPECT_EQ(game.saved()["str3"], "18");
    EXPECT_EQ(game.saved()["dummyLang"], "chineses");
    game.tap("languag");
    EXPECT_EQ(game.state("l18"), 2);
}

TEST_F(SettingsPanel, TheMailIsPreparedAndPercentEncoded) {
    // The title contains &, = and #, which would split or end the link if they got into it
    // unencoded.
    game.settings["contact"] = {
        {"recipient", "a@x.example"}, {"cc", "b@x.example,c@x.example"}, {"gameTitles", {{"english", "V&to=#"}}}};
    launch();
    // The addresses keep their @ and commas, while subject and body are encoded, with %20 for a
    // space and not a plus sign.
    EXPECT_EQ(mailLink(),
              "mailto:a@x.example?cc=b@x.example,c@x.example&subject=Regarding%20Issue%2FFeedback&body=" +
                  urlEncoded("Device OS : \nDevice Manufacturer : \nDevice Model : \n\nHello Kestrow,\n\nGame: V&to=#\n"
                             "For Version: 1.0.0\n\nWrite Your Issue : \nFor Level: \nComment : "));
}

TEST_F(SettingsPanel, EveryLanguageHasAMailOfItsOwn) {
    // Equal mails fall together in a set, so its size reaches the number of languages only if all
    // of them differ.
    std::set<std::string> links;
    for (int index = 1; index <= static_cast<int>(package::languages.size()); ++index) {
        chooseLanguage(index);
        links.insert(mailLink());
    }
    EXPECT_EQ(links.size(), package::languages.size());
    EXPECT_THAT(links, Contains(HasSubstr(urlEncoded("\n\n안녕하십니까?,\n\n"))));
}

TEST_F(SettingsPanel, EachContactPageHasItsOwnChatLinkAndAnUnsetLinkOpensNothing) {
    game.settings["contact"] = {{"recipient", ""}, {"chat", "https://a.example"}, {"supportChat", "https://b.example"}};
    launch();
    for (const char* button : {"settMC/contact", "settMC/mail", "settMC/photos"}) game.tap(button);
    EXPECT_THAT(game.events("link"), IsEmpty());

    // The way leads from the contact page back to the title page and on to the support popup. The
    // first chat button uses chat, the second supportChat.
    for (const char* button : {"settMC/chat", "settMC/close", "clos", "play_mc", "support", "mailpop/chat"}) {
        game.tap(button);
    }
    EXPECT_THAT(game.events("link", "url"), ElementsAre("https://a.example", "https://b.example"));
}

TEST_F(SettingsPanel, ThePrivacyPopupSlidesAndAlwaysOpensOnItsFirstPage) {
    game.tap("settMC/privacy");
    const Point firstPage = game.clip("privacy/mc").position();
    EXPECT_FALSE(game.touchable("ct"));
    game.tap("nxt");
    // A slide takes 500 ms, and both arrows stay hidden until its last millisecond, so a second
    // tap cannot start another one meanwhile.
    game.wait(499ms);
    EXPECT_FALSE(game.shown("nxt") || game.shown("prev"));
    game.wait(1ms);
    EXPECT_FLOAT_EQ(game.clip("privacy/mc").position().x, firstPage.x - 600);
    game.tap("ct");
    EXPECT_THAT(game.events("link", "url"), ElementsAre(testing::StartsWith("mailto:")));

    game.tap("prev");
    game.wait(500ms);
    game.tap("nxt");
    // The popup is closed 200 ms into a slide. After it is opened again, the wait of a second
    // gives a slide that was not stopped the time to move the page away.
    game.wait(200ms);
    game.tap("cls");
    game.tap("settMC/privacy");
    game.wait(1s);
    EXPECT_EQ(game.clip("privacy/mc").position(), firstPage);
    EXPECT_TRUE(game.shown("nxt"));
    EXPECT_FALSE(game.shown("prev"));
}

TEST_F(SettingsPanel, RatingAndSharingUseTheStorePage) {
    game.settings["store"] = {{"gamePage", "https://store.example/game"}};
    launch();
    for (const char* button : {"rateus", "clos", "sharebtn"}) game.tap(button);
    EXPECT_THAT(game.events("link", "url"), Contains("https://store.example/game"));
    // Sharing leaves no analytics event, so RATE stands alone.
    EXPECT_THAT(game.events("analytics", "name"), ElementsAre("RATE"));
    EXPECT_THAT(game.events("share", "text"), ElementsAre("Download now"));
}

}  // namespace
}  // namespace vaultmere::test
