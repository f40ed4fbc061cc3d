/*
 * Plays the star and coin rewards as a function of the real time since begin(). The StarsEarned
 * event only stores a count; begin() resets the clock and the labels, and update() then advances
 * the clock and lets showStars() and showCoins() catch up with it. Since both read their targets
 * anew each frame, stars or coins that arrive after begin() still appear.
 */
#include "modes/EndCelebration.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "economy/Wallet.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/MatchEvents.h"
#include "settings/PlayOptions.h"

void EndCelebration::awake() {
    MatchEvents::subscribe<match::StarsEarned>(engine(), *this, Reaction::Display, [this](const match::StarsEarned& e) {
        // The clamp also keeps showStars() inside the litStars array.
        stars_ = std::clamp(e.stars, 0, kStars);
    });
}

void EndCelebration::begin() {
    running_ = true;
    elapsed_ = 0.0;
    begunFrame_ = engine().time().frameCount();
    for (const auto& star : litStars) {
        if (engine::GameObject* lit = star.get()) lit->setActive(false);
    }
    // No count starts at -1, so the first showCoins() writes "+0" even when nothing was earned.
    earnedShown_ = -1;
    balanceShown_ = -1;
    showCoins();
}

int EndCelebration::starsShown() const {
    return static_cast<int>(std::count_if(litStars.begin(), litStars.end(), [](const auto& star) {
        const engine::GameObject* lit = star.get();
        return lit && lit->activeSelf();
    }));
}

int EndCelebration::earnedTarget() {
    const Wallet* wallet = Wallet::of(engine());
    return wallet ? wallet->earnedHere() : 0;
}

void EndCelebration::update() {
    if (!running_) return;
    // The frame the screen opens in shows its first pose.
    if (engine().time().frameCount() == begunFrame_) return;
    elapsed_ += engine().time().unscaledDeltaTime();
    showStars();
    showCoins();
}

void EndCelebration::showStars() {
    for (int i = 0; i < stars_; ++i) {
        engine::GameObject* lit = litStars[static_cast<std::size_t>(i)].get();
        // Star i is due at 0.35 + 0.3 * i seconds: 0.35, 0.65 and 0.95. The active check lets each
        // one pop only once.
        if (!lit || lit->activeSelf() || elapsed_ < kFirstStar + kStarStep * i) continue;
        if (auto* pop = lit->getComponent<engine::UiEffect>()) {
            pop->scale = !PlayOptions::reduceMotion();
            pop->fromScale = kPopFrom;
            pop->overshoot = kPopOvershoot;
            pop->showSeconds = kPopSeconds;
        }
        lit->setActive(true);
    }
}

void EndCelebration::showCoins() {
    int target = earnedTarget();
    double t = std::clamp((elapsed_ - kFirstStar) / kCountSeconds, 0.0, 1.0);
    // Cubic ease-out: halfway through, t = 0.5 gives 0.875, so 40 earned coins show as 35.
    double eased = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    // The end takes the target itself, so rounding down cannot leave the count a coin short.
    int earned = t >= 1.0 ? target : static_cast<int>(std::floor(target * eased));
    // The wallet already holds the coins, so those not yet counted are taken off: 140 in the
    // wallet with 35 of 40 counted shows 135.
    int balance = Wallet::balance() - (target - earned);
    if (earned != earnedShown_) {
        earnedShown_ = earned;
        if (engine::Text* text = txtEarned.get()) text->setText("+" + std::to_string(earned));
    }
    if (balance != balanceShown_) {
        balanceShown_ = balance;
        if (engine::Text* text = txtBalance.get()) text->setText(std::to_string(balance));
    }
}
