// The kinds of view that a room shows.
#pragma once

namespace vaultmere::room {

/// Start is the view "start", Setup "game" and End "end"; a level names the others.
enum class ViewKind { Start, Setup, Scene, CloseUp, Inspection, End };

}  // namespace vaultmere::room
