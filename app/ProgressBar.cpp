/*
 * Draws the progress of a batch of jobs as text. On a terminal both started and finished redraw
 * one line in place, and close ends it; elsewhere only finished prints, and only when the tenth of
 * the total reached has changed.
 */
#include "app/ProgressBar.h"

namespace {
constexpr int kBarWidth = 30;
}

ProgressBar::ProgressBar(std::FILE* out, int total, bool terminal) : out_(out), total_(total), terminal_(terminal) {}

std::string ProgressBar::line(int done, int total, const std::string& what) {
    // Whole-number division rounds down: 7 of 20 gives 10 marks of 30. A total of 0 shows a full
    // bar.
    int filled = total > 0 ? done * kBarWidth / total : kBarWidth;
    std::string text = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '.') + "]  " +
                       std::to_string(done) + "/" + std::to_string(total);
    return what.empty() ? text : text + "  " + what;
}

void ProgressBar::started(const std::string& what) {
    what_ = what;
    if (terminal_) show();
}

void ProgressBar::finished(const std::string& what) {
    ++done_;
    what_ = what;
    show();
}

void ProgressBar::show() {
    std::string text = line(done_, total_, what_);
    if (terminal_) {
        // Blanks over the rest of a longer line drawn before.
        std::size_t width = text.size();
        if (width < drawnWidth_) text += std::string(drawnWidth_ - width, ' ');
        // The width without the added blanks is kept, as that is what the next redraw must cover.
        drawnWidth_ = width;
        std::fprintf(out_, "\r%s", text.c_str());
        std::fflush(out_);
        return;
    }
    int tenth = total_ > 0 ? done_ * 10 / total_ : 10;
    if (tenth == lastTenth_) return;
    lastTenth_ = tenth;
    std::fprintf(out_, "balance: %s\n", text.c_str());
    std::fflush(out_);
}

void ProgressBar::close() {
    if (!terminal_ || drawnWidth_ == 0) return;
    std::fputc('\n', out_);
    std::fflush(out_);
}
