/*
 * Builds the match's messages by looking up each fixed part by its key and joining the results
 * around a number, which goes in as given.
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

std::string roundWinner(std::string_view number) {
    return shown(BannerPlayer) + std::string(number) + shown(RoundTaken);
}

// Where the tables give the keys back unchanged, "2" yields "Time! Player 2 takes the round" and
// an empty number "Time! Draw!".
std::string timeUp(std::string_view number) {
    return shown(TimeUp) + (number.empty() ? shown(Draw) : roundWinner(number));
}

std::string roundNumber(std::string_view number) { return shown(RoundCaption) + std::string(number); }

std::string completedMode(std::string_view nameUI) {
    return shown(nameUI) + std::string(LineBreak) + shown(Completed);
}

}  // namespace matchTexts
