// The kinds of stage that props are made of. A new kind is one file in props/ or puzzles/, and one row here.
#pragma once

#include <array>
#include <string_view>

#include "room/prop.h"
#include "room/tables/reader.h"

namespace vaultmere::room {

/// What a family reads its stage from, and into.
struct StepSource {
    const Row& row;  ///< The value under the family's key.
    Reader& reader;
    /// Where the family checks for the parts that it will use: the prop's clip, or the part that the stage names
    /// `within`, as it shows in the state in which the stage comes up.
    stage::Clip& art;
    StepPlan& plan;

    stage::Clip& part(const std::string& path, int states = 1) const { return Reader::part(row, art, path, states); }
    /// What its numbered parts are called: the family's own stem, unless the stage names another.
    std::string stem(const char* usual = "s") const {
        plan.takesStem = true;
        return plan.stem.empty() ? usual : plan.stem;
    }
    /// Its skins ask Prop::ready, so that the stage may say what it `needs`.
    void takesNeeds() const { plan.takesNeeds = true; }
    /// It has no parts to look for `within` another.
    void takesNoParts() const { plan.takesParts = false; }
    /// It stays with its view and is never passed: its stage has no pause, input, `then` or `consumes`, and no stage
    /// after it.
    void neverPassed() const {
        plan.passed = Condition::never();
        plan.neverPassed = true;
    }

    /// At each visit of the view the stage gets a SkinType(prop, details...).
    template <typename SkinType, typename... Details>
    void skin(Details... details) const {
        plan.makeSkin = [=](Prop& prop) { return std::make_unique<SkinType>(prop, details...); };
    }
};

void readLid(const StepSource& source);
void readUseTarget(const StepSource& source);
void readRattle(const StepSource& source);
void readSockets(const StepSource& source);
void readFollower(const StepSource& source);
void readNote(const StepSource& source);
void readWheels(const StepSource& source);
void readPressTiles(const StepSource& source);
void readPressButtons(const StepSource& source);
void readPressCount(const StepSource& source);
void readTilePick(const StepSource& source);
void readSwapBoard(const StepSource& source);
void readSwapAnyTwo(const StepSource& source);
void readTokenSlide(const StepSource& source);
void readRotationBoard(const StepSource& source);
void readJigsaw(const StepSource& source);
void readSliders(const StepSource& source);
void readNeighbourGrid(const StepSource& source);
void readTripleSelect(const StepSource& source);
void readColumnFill(const StepSource& source);
void readButtonMaze(const StepSource& source);
void readSlidingBlocks(const StepSource& source);

/// A family reads its own words and its parts, makes the skin of each visit, and tells the explorer how it is worked
/// out (StepPlan::solve), so that nothing else needs to know it.
struct Family {
    std::string_view key;
    void (*read)(const StepSource&);
    bool setsFlag = true;  ///< Its stages must say what they set. The other families name flags of their own.
};

inline constexpr std::array families{
    Family{"lid", readLid},
    Family{"use", readUseTarget},
    Family{"rattle", readRattle},
    Family{"sockets", readSockets, false},
    Family{"follows", readFollower, false},
    Family{"note", readNote},
    Family{"wheels", readWheels},
    Family{"pressTiles", readPressTiles},
    Family{"pressButtons", readPressButtons},
    Family{"pressCount", readPressCount},
    Family{"tilePick", readTilePick},
    Family{"swapBoard", readSwapBoard},
    Family{"swapAnyTwo", readSwapAnyTwo},
    Family{"tokenSlide", readTokenSlide},
    Family{"rotationBoard", readRotationBoard},
    Family{"jigsaw", readJigsaw},
    Family{"sliders", readSliders, false},
    Family{"neighbourGrid", readNeighbourGrid},
    Family{"tripleSelect", readTripleSelect},
    Family{"columnFill", readColumnFill},
    Family{"buttonMaze", readButtonMaze},
    Family{"slidingBlocks", readSlidingBlocks},
};

}  // namespace vaultmere::room
