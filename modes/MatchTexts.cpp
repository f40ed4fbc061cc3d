/*
 * Builds the match texts from pieces looked up through Localization1; the number goes in as given,
 * so resultWinner("1") looks up "player " and " win !" around it.
 */
#include "modes/MatchTexts.h"

#include "settings/Localization1.h"

namespace matchTexts {

std::string shown(std::string_view key) { return Localization1::Get(key); }

std::string bannerWinner(std::string_view number) {
    return shown(BannerPlayer) + std::string(number) + shown(BannerWins);
}

std::string resultWinner(std::string_view number) {
    return shown(ResultPlayer) + std::string(number) + shown(BannerWins);
}

std::string completedMode(std::string_view nameUI) {
    return shown(nameUI) + std::string(LineBreak) + shown(Completed);
}

}  // namespace matchTexts
