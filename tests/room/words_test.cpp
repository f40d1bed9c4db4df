// The words of a level's tables beyond level 1's own, each tried in the test room.
#include "room/fixture.h"

namespace vaultmere::test {
namespace {

using Words = TestRoom;

// Returns a reference into the tables, so that a test can change a view in place. A misspelt
// section or view is added as a new entry and does not fail here.
Json& views(Json& tables, const std::string& section, const std::string& view) {
    return tables["views"][section][view];
}

TEST_F(Words, HooksRunAtSetupAtALandingAndWhenTheCloseButtonClosesAnInspection) {
    install([](Json& tables) {
        // The flag is expected before the first tap, so setup alone must have set it.
        tables["level"]["onSetup"] = {{{"set", "open20"}}};
        // The condition is tested afresh at each landing: false after object2, true once object3
        // has been taken.
        tables["level"]["onLanding"] = {{{"task", 2}, {"when", "obj_taken3"}}};
    });
    resume("main1");
    play("expect open20\n tap object2\n expect hidden taskcompl\n tap object3\n expect task2\n expect shown taskcompl");

    resume("main1", {}, {7});
    // The same button closes the inspection twice. The first time nothing has been taken from the
    // letter, so it stays in the inventory; the second time the seal is out and the letter is
    // gone.
    play(R"(inspect letter
            tap closeBtn1
            expect holding letter
            inspect letter
            tap mc seal btclose closeBtn1
            expect holding seal and not holding letter)");
}

TEST_F(Words, AViewMaySetSeveralFlagsAsItIsSeenAndItsPropsShowThemAtOnce) {
    install([](Json& tables) {
        views(tables, "closeUps", "zoom3")["seen"] = {"Clue3_saw", "Clue4_saw"};
        // A cover that drops as soon as its view is seen.
        views(tables, "closeUps", "zoom1")["seen"] = "open1";
        // The prop follows the very flag that seeing the view sets, so the flag has to be set
        // before the props are shown. There is no wait ahead of the check for state 2.
        views(tables, "closeUps", "zoom1")["props"][0] = {{"clip", "box"}, {"follows", "open1"}};
    });
    resume("main1");
    play("tap zoom3\n expect Clue3_saw and Clue4_saw");
    play("tap backbtn zoom1");
    EXPECT_EQ(game.state("box"), 2);
}

TEST_F(Words, ActionsTakeAConditionAStateToPlayFromAndAVisitToLapseWith) {
    install([](Json& tables) {
        // Played from 9, the door needs only a moment to reach 10, which is why 100 ms are enough
        // below.
        views(tables, "scenes", "main1")["onEntry"] = {{{"when", "open1"}, {"play", "door"}, {"from", 9}}};
        views(tables, "scenes", "main1")["props"][0]["inState"]["10"] = {{{"removel", nullptr}, {"when", "task1"}}};
        // The step is tied to the visit by inView; without that it would still fire after the
        // player has gone elsewhere.
        views(tables, "closeUps", "zoom2")["onEntry"] = {{{"go", "main1"}, {"after", 500}, {"inView", true}}};
        views(tables, "inspections", "iner1")["props"][0]["then"] = {"giveBack", {{"go", "lastFrame"}, {"after", 100}}};
    });
    resume("main1", {"open1"});
    game.wait(100ms);
    EXPECT_EQ(game.state("door"), 10);

    // Left before its time, a view's own delayed step lapses.
    game.tap("zoom2");
    game.wait(100ms);
    game.tap("backbtn");
    // The test moves on to zoom3 because a late jump to main1 would go unnoticed in main1 itself.
    // By the check 1.1 seconds have passed, well beyond the 500 ms of the step.
    game.tap("zoom3");
    game.wait(1s);
    EXPECT_EQ(game.view(), "zoom3");

    resume("main1", {}, {7});
    play("inspect letter");
    // The two steps of then part here: giveBack shows its tween at once, while the move to
    // lastFrame, the view the letter was opened from, comes 100 ms later.
    game.tap("mc");
    EXPECT_TRUE(game.shown("pos1/tweenMc"));
    EXPECT_EQ(game.view(), "iner1");
    game.wait(200ms);
    EXPECT_EQ(game.view(), "main1");

    // removel waits for task 1, so the door leaves the inventory working.
    resume("main1", {"obj_taken1"}, {1, 7});
    play("use key on door\n inspect letter\n expect view iner1");
}

TEST_F(Words, ConditionsAskForAStackAndForAClipsState) {
    install([](Json& tables) {
        // Hint steps are tried from the front, so the new one has to stand first to win over the
        // ladder's own.
        tables["hints"]["ladders"]["main1"].insert(tables["hints"]["ladders"]["main1"].begin(),
                                                   Json::object({{"when", "holding 3 coin"}, {"glow", "zoom3"}}));
        tables["hints"]["ladders"]["zoom2"].insert(tables["hints"]["ladders"]["zoom2"].begin(),
                                                   Json::object({{"when", "zm2 is at 2"}, {"picture", 1}}));
    });
    resume("main1", {"obj_taken1"});
    // Two coins leave the condition unmet, and the ladder's old step still answers. The third,
    // from object4, makes the stack 3 and brings up the new step.
    play("tap object2 object3");
    EXPECT_EQ(nextHint(), "glow 2");
    play("tap object4");
    EXPECT_EQ(nextHint(), "glow 3");

    resume("zoom2", {}, {5});
    EXPECT_EQ(nextHint(), "item 5");
    // The range sets obj_hit5 and obj_hit6. With both sockets filled the group is restored at
    // state 2, which the picture's condition asks for; in the visit before, it was not.
    resume("zoom2", {"obj_hit5..6"});
    EXPECT_EQ(nextHint(), "picture 1");
}

TEST_F(Words, SocketsOfAnItemEachFillWhereverTheGroupIsHitAndGiveWayToAWheelOfTheSameName) {
    install();
    resume("zoom2", {}, {5, 6});
    // The pearl, dropped over the ruby's place, still goes into its own.
    game.drag(game.touchPoint("pos2"), game.clip("s1").bounds().centre());
    play("expect obj_hit6 and not obj_hit5");
    // Both sockets are full now, but the group stays at 1 until the pause is over, and only then
    // opens to 2.
    game.drag(game.touchPoint("pos1"), {700, 250});
    EXPECT_EQ(game.state("zm2"), 1) << "the opening waits for the stage's pause";
    game.wait(150ms);
    EXPECT_EQ(game.state("zm2"), 2);
    // From here s1 means the wheel of the next stage and no longer the socket. Two turns solve it.
    play("tap s1*2\n expect puzzlesolved1");
    EXPECT_EQ(game.state("zm2"), 3);

    // Left during the pause, the group comes up open on the next visit, with its wheel.
    resume("zoom2", {}, {5, 6});
    // Nothing waits between the second drop and the back button, so the view is left before the
    // opening has played.
    game.drag("pos2", "zm2");
    game.drag("pos1", "zm2");
    play("tap backbtn zoom2\n tap s1*2\n expect puzzlesolved1");
}

TEST_F(Words, AStageFindsItsPartsUnderItsOwnStemWithinAPartOfTheClip) {
    install();
    resume("zoom3", {"obj_taken2..4"}, {}, {{"inv1", {true, 1, 2, 3}}});
    // Here each socket takes the coin dropped on it: c1 sets obj_hit2, c2 sets obj_hit3 and c3
    // sets obj_hit4. The group opens only after the third.
    play("use coin on c3 c1\n expect obj_hit4 and obj_hit2 and not obj_hit3\n use coin on c2\n expect obj_hit3");
    game.wait(500ms);
    EXPECT_EQ(game.state("zm3"), 2);

    // Taking the group for its target, a coin dropped over the last socket fills the first.
    install([](Json& tables) { views(tables, "closeUps", "zoom3")["props"][0]["sockets"]["anywhere"] = true; });
    resume("zoom3", {"obj_taken2..4"}, {}, {{"inv1", {true, 1, 2, 3}}});
    // The target no longer matters, only how many are filled: the first coin sets obj_hit2 though
    // dropped on c3, the second obj_hit3 though dropped on the group as a whole.
    play("use coin on c3\n expect obj_hit2 and not obj_hit4\n use coin on zm3\n expect obj_hit3");
}

TEST_F(Words, ASpareUnitDroppedOnFullSocketsReplaysTheirOpeningAndIsKept) {
    for (const bool replays : {true, false}) {
        install([replays](Json& tables) {
            Json& tray = views(tables, "closeUps", "zoom3")["props"][0];
            // This must be atState and not inState: an inState step also runs when the view is
            // restored, and would set open9 before any coin is dropped.
            tray["atState"]["2"] = {{{"set", "open9"}}};  // shows that the opening played
            if (replays) tray["sockets"]["replays"] = true;
        });
        // The sockets start full while the stack still holds coins, so the coin used below is a
        // spare one.
        resume("zoom3", {"obj_taken2..4", "obj_hit2..4"}, {}, {{"inv1", {true, 1, 2, 3}}});
        play("use coin on c1");
        play(replays ? "expect open9 and holding coin" : "expect not open9 and holding coin");
    }
}

TEST_F(Words, AStageMayUseUpSeveralItemsAsItIsPassed) {
    install([](Json& tables) {
        // The key is held as well but not listed, and has to survive the stage.
        views(tables, "closeUps", "zoom2")["props"][0]["stages"][1]["consumes"] = {"letter", "lens"};
    });
    resume("zoom2", {"obj_hit5..6"}, {7, 3, 1});
    play("tap s1*2\n expect puzzlesolved1 and not holding letter and not holding lens and holding key");
}

TEST_F(Words, AStageSaysHowLongItsOpeningWaitsAndWhetherTheRoomTakesInputMeanwhile) {
    for (const bool inputOn : {false, true}) {
        install([inputOn](Json& tables) {
            Json& wheel = views(tables, "closeUps", "zoom2")["props"][0]["stages"][1];
            // The checks fall on either side of the 600 ms: after 500 ms the group is still at 2,
            // and after 1000 ms it has reached 3.
            wheel["pause"] = 600;
            if (inputOn) wheel["input"] = "on";
        });
        resume("zoom2", {"obj_hit5..6"});
        game.tap("s1");
        game.tap("s1");
        game.wait(500ms);
        EXPECT_EQ(game.state("zm2"), 2);
        // Input is off during the pause unless the stage turns it on, so the back button tells the
        // two cases apart.
        EXPECT_EQ(game.touchable("backbtn"), inputOn);
        game.wait(500ms);
        EXPECT_EQ(game.state("zm2"), 3);
    }
}

TEST_F(Words, AnInStateStepAlsoRunsWhenAVisitRestoresTheState) {
    for (const char* key : {"atState", "inState"}) {
        install([key](Json& tables) {
            Json& door = views(tables, "scenes", "main1")["props"][0];
            // Moves the door's steps under the key being tried. For inState the copy lands on
            // itself; for atState the original has to be erased, or the restored visit would still
            // run it.
            door[key] = door["inState"];
            if (std::string(key) == "atState") door.erase("inState");
        });
        resume("main1", {"obj_taken1"}, {1});
        // The player leaves while the door swings open.
        game.drag("pos1", "door");
        // Coming back restores the door at its end without playing the rest. An inState step still
        // runs then and sets task2, while an atState step has been missed.
        play("tap zoom2 backbtn");
        EXPECT_EQ(game.level().value("task2", false), std::string(key) == "inState") << key;
    }
}

TEST_F(Words, ATargetThatTakesItsItemEveryTimeKeepsItAndWaitsWhileItPlays) {
    install();
    resume("main1", {}, {7, 3});
    play("inspect letter");
    // The lens is the second item held, hence pos2. The 100 ms let the clue start without letting
    // it finish.
    const auto dropLens = [&] {
        game.drag("pos2", "clue");
        game.wait(100ms);
    };
    dropLens();
    // Kept to compare with the state after a second drop: a restart would bring the clue back to a
    // lower one.
    const int playing = game.state("clue");
    EXPECT_GT(playing, 2);
    // obj_hit7 is set as soon as the lens is taken, but Clue3_saw has to wait until the clue has
    // played to its end.
    play("expect obj_hit7 and holding lens and not Clue3_saw");
    game.drag("pos2", "clue");
    EXPECT_GE(game.state("clue"), playing) << "a drop while it plays does not start it again";
    game.wait(300ms);
    play("expect clue is closed\n expect Clue3_saw and holding lens");

    dropLens();
    EXPECT_GT(game.state("clue"), 2) << "at rest, it takes the lens again";
    // Left while it plays, it comes up at rest.
    play("tap closeBtn1\n inspect letter\n expect clue is closed");
    dropLens();
    EXPECT_GT(game.state("clue"), 2);
}

TEST_F(Words, APickUpOfAnyNameHasItsOwnFlag) {
    // The seal lies in the flap, so it may also be named through the flap's name or its class.
    for (const char* clip : {"seal", "flap/seal", "Flap/seal"}) {
        SCOPED_TRACE(clip);
        install([&](Json& tables) { tables["items"]["seal"]["pickUps"][0]["clip"] = clip; });
        // Whichever name finds the clip, the flag has to be obj_taken8, after the item.
        resume("main1", {}, {7});
        play("inspect letter\n tap mc seal\n expect obj_taken8 and holding seal and task1");
    }
}

TEST_F(Words, ALadderStepMayOnlyMoveOrMoveBackWhereAnInspectionWasOpened) {
    install([](Json& tables) {
        Json& ladders = tables["hints"]["ladders"];
        // With open1 unset this is the first step to match, and it holds nothing but a move.
        ladders["main1"].insert(ladders["main1"].begin(), Json::object({{"when", "not open1"}, {"go", "zoom1"}}));
        ladders["iner1"].insert(ladders["iner1"].begin(),
                                Json::object({{"when", "holding pearl"}, {"goFirst", "lastFrame"}, {"item", "pearl"}}));
    });
    resume("main1", {}, {6, 7});
    const int coins = game.saved().at("tcoin");
    play("tap hint_btn\n expect view zoom1");
    EXPECT_EQ(game.saved().at("tcoin"), coins) << "a move is free";

    // The letter is opened from zoom2, so lastFrame means zoom2 here and not main1.
    play("tap backbtn zoom2\n inspect letter");
    game.tap("hint_btn");
    EXPECT_EQ(game.view(), "zoom2") << "the move comes before the charge";
    game.wait(1450ms);
    EXPECT_TRUE(over("Hand_Mc", "zm2")) << "the pearl's hint is shown where the inspection was opened";
}

TEST_F(Words, AnInspectionViewsBackArrowIsItsCloseButton) {
    install();
    resume("main1", {"open3"}, {7});
    play("inspect letter\n tap hint_btn");
    // An inspection is left by closeBtn1, so a hint that points the way back has to lie there and
    // not on backbtn.
    EXPECT_TRUE(over("MHintani_mc", "closeBtn1"));
}

TEST_F(Words, AHandMayShowTheWayOutOfACloseUpOnItsBackButton) {
    install([](Json& tables) {
        Json& zoom1 = tables["hints"]["ladders"]["zoom1"];
        // obj_taken2 is not set on resuming, so this step, put first, is the one chosen.
        zoom1.insert(zoom1.begin(), Json::object({{"when", "not obj_taken2"}, {"hand", "backbtn"}, {"number", 9}}));
    });
    resume("zoom1");
    play("tap hint_btn");
    game.wait(1s);
    EXPECT_TRUE(over("MHintani_mc", "backbtn"));
}

TEST_F(Words, AnItemHintLeadsToTheSocketOfItsOwnKind) {
    for (const bool anywhere : {true, false}) {
        install([anywhere](Json& tables) {
            views(tables, "closeUps", "zoom2")["props"][0]["stages"][0]["sockets"]["anywhere"] = anywhere;
        });
        resume("zoom2", {"obj_hit5"}, {6});
        game.tap("hint_btn");
        game.wait(1450ms);
        // The pearl's own socket is pointed out only where the socket matters. If it may be
        // dropped anywhere, the hand goes to the group as a whole. The check on zm2 holds in both
        // cases, as s2 lies within it.
        EXPECT_EQ(over("Hand_Mc", "s2"), !anywhere);
        EXPECT_TRUE(over("Hand_Mc", "zm2"));
    }
}

TEST_F(Words, AGlowIsChosenByItsNumberAndACountedFlagPassesItsStepsOver) {
    install([](Json& tables) {
        // One target now has two glows, so a step has to say by its number which of them it means.
        tables["hints"]["glows"]["main1"]["zoom1"] = {1, 4};
        Json& main1 = tables["hints"]["ladders"]["main1"];
        // This has to come before the insertion below, which shifts the step from index 0 to 1.
        main1[0]["number"] = 4;
        main1.insert(main1.begin(), Json::object({{"when", "not Clue2_saw"}, {"glow", "zoom2"}}));
        main1.push_back(Json::object({{"glow", "zoom1"}, {"number", 1}}));
        // puzzlesolved1 now counts as Clue2_saw, so a hint towards the clue is dropped once the
        // puzzle is solved without it.
        tables["hints"]["counts"] = {{"Clue2_saw", "puzzlesolved1"}};
    });
    resume("main1");
    EXPECT_EQ(nextHint(), "glow 2");
    // Clue2_saw itself is still unset. The step for glow 2 is passed over only because of the
    // count, and the step numbered 4 comes next.
    resume("main1", {"puzzlesolved1"});
    EXPECT_EQ(nextHint(), "glow 4");
}

}  // namespace
}  // namespace vaultmere::test
