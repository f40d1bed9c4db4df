// Pieces s1, s2, ... that are dragged to their places ss1, ss2, ... A piece is placed when its part `hit` touches its
// own place, and otherwise goes back. The pieces start afresh at each visit.
//
//     jigsaw: {pieces: 8}
#include "room/families.h"

namespace vaultmere::room {
namespace {

class JigsawSkin : public Skin {
public:
    JigsawSkin(Prop& prop, std::size_t count) : Skin(prop) {
        for (std::size_t number = 1; number <= count; ++number) {
            stage::Clip& clip = prop.part(numbered("s", number));
            pieces_.push_back({&clip, &prop.part(numbered("ss", number)), clip.position()});
        }
    }

    void arm() override {
        stage::Scope& touches = prop_.touches();
        for (Piece& piece : pieces_) touches.onPress(*piece.clip, [this, &piece] { lift(piece); });
        touches.on(touches.stage().root(), stage::Touch::Release, [this] { release(); });
        touches.on(touches.stage().root(), stage::Touch::Leave, [this] { sendBack(); });
    }

private:
    struct Piece {
        stage::Clip* clip;
        stage::Clip* place;
        Point home;
    };

    void lift(Piece& piece) {
        sendBack();
        held_ = &piece;
        piece.clip->bringToFront();
        prop_.world().stage().pointer().drag(*piece.clip);
    }

    void release() {
        if (held_ == nullptr || !held_->clip->at("hit").overlaps(*held_->place)) return sendBack();
        held_->place->setOpacity(1);
        held_->clip->hide();
        held_ = nullptr;
        if (++si_ == pieces_.size()) prop_.pass();
    }

    /// Sends the held piece back.
    void sendBack() {
        if (held_ != nullptr) held_->clip->setPosition(held_->home);
        held_ = nullptr;
    }

    std::vector<Piece> pieces_;
    Piece* held_ = nullptr;
    std::size_t si_ = 0;  ///< Pieces placed.
};

}  // namespace

void readJigsaw(const StepSource& source) {
    source.row.allow({"pieces"});
    const auto count = static_cast<std::size_t>(source.row["pieces"].number());
    for (std::size_t number = 1; number <= count; ++number) {
        source.part(numbered("s", number) + "/hit");
        source.part(numbered("ss", number));
    }
    source.plan.solve = [count](stage::Clip& /*prop*/) {
        std::vector<Move> moves;
        for (std::size_t number = 1; number <= count; ++number) {
            moves.push_back({numbered("s", number), numbered("ss", number)});
        }
        return moves;
    };
    source.skin<JigsawSkin>(count);
}

}  // namespace vaultmere::room
