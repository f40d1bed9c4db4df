/*
 * Ranks the scores from highest to lowest and fills the numbered rows of a leaderboard clip, which
 * stays on the overlay until its close button is tapped.
 */
#include "desktop/standins/leaderboard_view.h"

#include <algorithm>
#include <vector>

namespace vaultmere::desktop {

void LeaderboardView::show(const std::map<std::string, int>& scores, const std::string& player) {
    const stage::ClipPtr made = around_.make("leaderboard");
    if (!made) return;
    stage::Clip& board = around_.stage.overlay().add(made);
    scope_.onTap(board.at("close"), [&board] { board.remove(); });

    std::vector<std::pair<std::string, int>> ranking(scores.begin(), scores.end());
    // The map yields names in order and a stable sort keeps that, so equal scores stand by name.
    std::stable_sort(ranking.begin(), ranking.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    for (std::size_t place = 0; place < ranking.size(); ++place) {
        // Rows count from 1, and the first one the clip lacks ends the list.
        stage::Clip* row = board.find("row" + std::to_string(place + 1));
        if (row == nullptr) break;
        row->at("player").setText(ranking[place].first);
        row->at("score").setNumber(ranking[place].second);
        row->at("own").setVisible(ranking[place].first == player);
    }
}

}  // namespace vaultmere::desktop
