// The progress bar: redrawn in place on a terminal, blanking what a longer line left; plain
// lines elsewhere, at the first piece of work done and then at each tenth, never twice for one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/ProgressBar.h"

namespace {

// A stream into memory; text() is what was written so far.
struct MemoryStream {
    char* data = nullptr;
    std::size_t size = 0;
    std::FILE* file = open_memstream(&data, &size);
    ~MemoryStream() {
        std::fclose(file);
        std::free(data);
    }
    std::string text() {
        std::fflush(file);
        return std::string(data, size);
    }
};

int count(const std::string& text, const std::string& piece) {
    int n = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
    return n;
}

TEST(ProgressBar, LineShowsTheShareDoneAndTheWork) {
    EXPECT_EQ(ProgressBar::line(0, 4, "Classic_1"), "[..............................]  0/4  Classic_1");
    EXPECT_EQ(ProgressBar::line(3, 4, ""), "[######################........]  3/4");
    EXPECT_EQ(ProgressBar::line(4, 4, "Dojo_3"), "[##############################]  4/4  Dojo_3");
}

TEST(ProgressBar, RedrawsInPlaceOnATerminal) {
    MemoryStream out;
    ProgressBar bar(out.file, 2, true);
    bar.started("Classic_10");
    bar.finished("Dojo_1");
    bar.close();
    std::string text = out.text();
    EXPECT_EQ(text, "\r" + ProgressBar::line(0, 2, "Classic_10") + "\r" + ProgressBar::line(1, 2, "Dojo_1") +
                        "    \n");
}

TEST(ProgressBar, WritesAPlainLineAtEachTenthElsewhere) {
    MemoryStream out;
    ProgressBar bar(out.file, 40, false);
    for (int i = 0; i < 40; ++i) {
        bar.started("Classic_1");
        bar.finished("Classic_1");
    }
    bar.close();
    std::string text = out.text();
    EXPECT_EQ(text.find('\r'), std::string::npos);
    EXPECT_EQ(count(text, "\n"), 11) << "the first run done, then each tenth:\n" << text;
    EXPECT_EQ(count(text, "balance: "), 11);
    EXPECT_NE(text.find("balance: " + ProgressBar::line(40, 40, "Classic_1") + "\n"), std::string::npos) << text;
}

}  // namespace
