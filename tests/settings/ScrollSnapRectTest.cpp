// A paged scroll view ends every drag on a page: a short quick drag turns one page its way,
// any other settles on the nearest page; page buttons and icons follow the current page.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "settings/ScrollSnapRect.h"
#include "tests/support/CaseName.h"
#include "tests/ui/UiFixture.h"

namespace {

using engine::Vec2;

// Page i of three 400-wide pages shows when the content sits at 400 - 400 * i.
float pageAt(int page) { return 400.0f - 400.0f * static_cast<float>(page); }

// A 400 by 300 scroll view holding three pages of its own size. The paging component is added last
// and reads its settings in the first frame, so a test sets the starting page, buttons and icons
// before its first engine.frame().
struct Pages : ui_testing::UiFixture {
    engine::GameObject* view = makeBox("scrModes", {960, 540}, {400, 300});
    engine::ScrollView* scroll = view->addComponent<engine::ScrollView>();
    engine::RectTransform* content = nullptr;
    ScrollSnapRect* snap = nullptr;
    engine::GameObject* icons = nullptr;

    explicit Pages(bool horizontal = true, bool vertical = false) {
        scroll->horizontal = horizontal;
        scroll->vertical = vertical;
        engine::GameObject* row = engine.createObject("content", view);
        content = row->addComponent<engine::RectTransform>();
        scroll->content = content;
        for (int i = 0; i < 3; ++i) {
            auto* page = engine.createObject("page" + std::to_string(i), row)->addComponent<engine::RectTransform>();
            page->size = {400, 300};
        }
        snap = view->addComponent<ScrollSnapRect>();
    }
    // The two looks differ in colour and in size, 20 against 32, so a test can tell which one an
    // icon wears. Without images the icons exist but have nothing to colour.
    void addIcons(int count, bool withImages = true) {
        icons = engine.createObject("icons", canvasObject);
        icons->addComponent<engine::RectTransform>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject* icon = engine.createObject("icon" + std::to_string(i), icons);
            icon->addComponent<engine::RectTransform>();
            if (withImages) icon->addComponent<engine::Image>();
        }
        snap->pageSelectionIcons = icons;
        snap->unselectedPage = PageIconSprite{engine::Color::rgba8(0x4A, 0x4E, 0x66), {20, 20}};
        snap->selectedPage = PageIconSprite{engine::Color::rgba8(0xF2, 0xD1, 0x6B), {32, 32}};
    }
    // Runs the drag handlers as the scroll view's events would, moving the content by
    // `distance` (positive: towards the next page) over `seconds` of real time.
    void drag(float distance, float seconds) {
        snap->OnBeginDrag();
        snap->OnDrag();
        // Adding 0.5 rounds to the nearest frame instead of cutting down: 0.2 seconds gives 12
        // frames, so a drag of 150 moves 12.5 a frame.
        int frames = static_cast<int>(seconds * 60.0f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            // Later pages sit at lower content positions, 400 then 0 then -400, so moving towards
            // the next page subtracts.
            content->position.x -= distance / static_cast<float>(frames);
            engine.frame();
            snap->OnDrag();
        }
        snap->OnEndDrag();
    }
    void settle() { engine.runFrames(120); }
};

struct DragCase {
    const char* name;
    bool pressNextFirst;  // the next button was tapped and the content has not moved yet
    float distance;
    float seconds;
    int expectedPage;
};

// Lets a failing case be reported by its name, where the test library would otherwise print the
// struct's raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

struct DragEnds : Pages, ::testing::WithParamInterface<DragCase> {};

TEST_P(DragEnds, OnTheExpectedPage) {
    const DragCase& row = GetParam();
    engine.frame();
    ASSERT_FLOAT_EQ(content->position.x, pageAt(0));
    // Page 1 is now chosen while the content still stands at page 0, so the drag that follows
    // starts from a choice and a position that disagree.
    if (row.pressNextFirst) snap->NextScreen();
    drag(row.distance, row.seconds);
    settle();
    EXPECT_EQ(snap->currentPage(), row.expectedPage);
    EXPECT_FLOAT_EQ(content->position.x, pageAt(row.expectedPage));
    EXPECT_FALSE(snap->snapping());
}

// A swipe needs a short time and a distance within bounds. Slow 150 leaves the content at 250, 150
// from page 0 and 250 from page 1, so it returns. The quick 450 ends at -50, which is 50 from page
// 1 and 350 from page 2.
INSTANTIATE_TEST_SUITE_P(
    ScrollSnapRect, DragEnds,
    ::testing::Values(DragCase{"Quick150IsASwipeToTheNextPage", false, 150, 0.2f, 1},
                      DragCase{"Slow150SettlesOnTheNearestPage", false, 150, 0.5f, 0},
                      DragCase{"Quick80IsTooShortForASwipe", false, 80, 0.1f, 0},
                      DragCase{"Quick150BackFromTheFirstPageStaysThere", false, -150, 0.2f, 0},
                      // One past the page chosen by the button would be 2; nearest is 1.
                      DragCase{"Quick450IsNoSwipe", true, 450, 0.2f, 1},
                      DragCase{"Quick150AfterTheButtonTurnsOnFromTheChosenPage", true, 150, 0.2f, 2}),
    testing_support::CaseName{});

TEST_F(Pages, APointerDragThroughTheViewTurnsThePage) {
    engine.frame();
    Vec2 at{1060, 540};
    down(at);
    // The total of 160 is under half a page, so the nearest page is still page 0; reaching page 1
    // proves the swipe rule was used.
    for (int i = 0; i < 10; ++i) move(at = at + Vec2{-16, 0});  // 160 in 11 frames
    up(at);
    settle();
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->position.x, pageAt(1));
    EXPECT_EQ(scroll->velocity().x, 0.0f) << "the snap leaves no glide behind";
}

TEST_F(Pages, PagesAreLaidSideBySideAndTheStartingPageShows) {
    snap->startingPage = 7;  // clamped to the last page
    engine.frame();
    EXPECT_EQ(snap->pageCount(), 3);
    // Three widths of 400 make 1200; the height stays 0 because the pages run sideways.
    EXPECT_EQ(content->size, (Vec2{1200, 0}));
    for (int i = 0; i < 3; ++i) {
        auto* page = content->gameObject().children()[static_cast<std::size_t>(i)]->getComponent<engine::RectTransform>();
        // Pages sit at -400, 0 and 400. Added to the content position for the same page, 400, 0
        // and -400, each gives 0, which puts that page in the middle of the view.
        EXPECT_FLOAT_EQ(page->position.x, -400.0f + 400.0f * static_cast<float>(i));
    }
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_FLOAT_EQ(content->position.x, pageAt(2));
}

TEST_F(Pages, NextScreenOnTheLastPageStaysThere) {
    engine.frame();
    snap->SetPage(2);
    snap->NextScreen();
    settle();
    EXPECT_EQ(snap->currentPage(), 2);
    EXPECT_FLOAT_EQ(content->position.x, pageAt(2));
    // Going back lands on 1, so the refused press was not counted: had the page gone on to 3, one
    // step back would give 2.
    snap->PreviousScreen();
    settle();
    EXPECT_EQ(snap->currentPage(), 1);
}

TEST_F(Pages, PageButtonsTurnPages) {
    int unused = 0;
    snap->nextButton = &makeButton("btnNextPage", {1500, 900}, unused)->gameObject();
    snap->prevButton = &makeButton("btnPrevPage", {400, 900}, unused)->gameObject();
    engine.frame();
    tap({1500, 900});
    // Tapped again before the first turn has settled. The second tap counts from the chosen page
    // 1, not from where the content is, and so ends on 2.
    tap({1500, 900});
    settle();
    EXPECT_EQ(snap->currentPage(), 2);
    tap({400, 900});
    settle();
    EXPECT_EQ(snap->currentPage(), 1);
}

// The page buttons and the view outlive a paging component taken off the view: their calls
// find it gone and do nothing (the address sanitizer build shows any reach into freed memory).
TEST_F(Pages, ButtonsAndDragsAfterThePagingIsGoneDoNothing) {
    int unused = 0;
    snap->nextButton = &makeButton("btnNextPage", {1500, 900}, unused)->gameObject();
    snap->prevButton = &makeButton("btnPrevPage", {400, 900}, unused)->gameObject();
    // The paging must run a frame first, so that the buttons are connected to it before it is
    // destroyed.
    engine.frame();
    engine.destroy(snap);
    engine.frame();
    tap({1500, 900});
    tap({400, 900});
    Vec2 at{1060, 540};
    down(at);
    for (int i = 0; i < 10; ++i) move(at = at + Vec2{-16, 0});
    up(at);
    settle();
    EXPECT_FALSE(view->getComponent<ScrollSnapRect>());
    EXPECT_NE(content->position.x, pageAt(1)) << "nothing snapped the content to a page";
}

TEST_F(Pages, NearestPageTakesTheLowerIndexOnATie) {
    engine.frame();
    // 400 - 200 = 200 is exactly halfway between page 0 at 400 and page 1 at 0. One unit further,
    // at 199, page 1 is 199 away and page 0 is 201.
    content->position.x = pageAt(0) - 200.0f;
    EXPECT_EQ(snap->GetNearestPage(), 0);
    content->position.x -= 1.0f;
    EXPECT_EQ(snap->GetNearestPage(), 1);
}

// A fixture is built without arguments, so each other direction gets its own type that passes the
// flags to Pages.
struct BothWays : Pages {
    BothWays() : Pages(true, true) {}
};

TEST_F(BothWays, ConfusingDirectionsWarnAndPageSideways) {
    engine.frame();
    EXPECT_TRUE(engine::Log::contains("Confusing setting of horizontal/vertical direction. Default set to horizontal."));
    EXPECT_TRUE(snap->horizontal());
    EXPECT_EQ(content->size, (Vec2{1200, 0}));
}

struct Upright : Pages {
    Upright() : Pages(false, true) {}
};

TEST_F(Upright, VerticalPagesRunDownwards) {
    engine.frame();
    EXPECT_FALSE(snap->horizontal());
    EXPECT_EQ(content->size, (Vec2{0, 900}));
    // Upright pages step by the height of 300: the first shows at 300 and the second at 0.
    EXPECT_FLOAT_EQ(content->position.y, 300.0f);
    snap->OnBeginDrag();
    snap->OnDrag();
    content->position.y -= 120.0f;  // the content pulled up: towards the page below
    // The move is made in one step, and these frames only let time pass so that the drag lasts
    // about a tenth of a second. Its 120 is less than half of 300, so the page turns by the swipe
    // rule and not by nearness.
    engine.runFrames(6);
    snap->OnEndDrag();
    settle();
    EXPECT_EQ(snap->currentPage(), 1);
    EXPECT_FLOAT_EQ(content->position.y, 0.0f);
}

TEST_F(Pages, IconsMarkTheCurrentPage) {
    addIcons(3);
    engine.frame();
    ASSERT_TRUE(snap->showsPageSelection());
    auto icon = [this](int i) {
        return icons->children()[static_cast<std::size_t>(i)]->getComponent<engine::Image>();
    };
    EXPECT_EQ(icon(0)->getComponent<engine::RectTransform>()->size, (Vec2{32, 32}));
    snap->NextScreen();
    settle();
    EXPECT_EQ(icon(1)->color, snap->selectedPage->color);
    EXPECT_EQ(icon(0)->color, snap->unselectedPage->color);
    // The icon left behind must shrink back from 32 to 20, as well as change colour.
    EXPECT_EQ(icon(0)->getComponent<engine::RectTransform>()->size, (Vec2{20, 20}));
}

// `setIcons` false leaves the paging without an icon parent at all. A null `warning` means that no
// icon message may be logged.
struct IconCase {
    const char* name;
    int icons;
    bool withImages;
    bool setIcons;
    bool shown;
    const char* warning;
};

void PrintTo(const IconCase& c, std::ostream* out) { *out << c.name; }

struct PageIcons : Pages, ::testing::WithParamInterface<IconCase> {};

TEST_P(PageIcons, WarnWhenTheyDoNotFit) {
    const IconCase& row = GetParam();
    if (row.setIcons) addIcons(row.icons, row.withImages);
    engine.frame();
    EXPECT_EQ(snap->showsPageSelection(), row.shown);
    if (row.warning) {
        EXPECT_TRUE(engine::Log::contains(row.warning));
    } else {
        // This fragment occurs in both warnings of the table below, so either one would fail the
        // case that expects none.
        EXPECT_FALSE(engine::Log::contains("selection icon"));
    }
}

// A wrong count, or no parent, turns the page selection off with a warning. Icons without an image
// also warn, but the selection stays on.
INSTANTIATE_TEST_SUITE_P(
    ScrollSnapRect, PageIcons,
    ::testing::Values(
        IconCase{"OnePerPage", 3, true, true, true, nullptr},
        IconCase{"TooFew", 2, true, true, false, "Different count of pages and selection icons - will not show page selection"},
        IconCase{"NoParent", 0, true, false, false, "Different count of pages and selection icons - will not show page selection"},
        IconCase{"WithoutImage", 3, false, true, true, "Page selection icon at position 0 is missing Image component"}),
    testing_support::CaseName{});

}  // namespace
