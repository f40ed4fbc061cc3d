/*
 * Turns a scroll view's content into pages and brings it to rest on one of them. start lays the
 * pages out, records in _pagePositions where the container must stand for each, and binds the
 * buttons and drag events. Page buttons and the end of a drag go through LerpToPage, which sets a
 * target and _lerp; update then glides the container there frame by frame. A new drag clears
 * _lerp, so the glide does not pull against the player. While the content moves, the icons follow
 * the nearest page, not _currentPage.
 */
#include "settings/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiRaycast.h"

using engine::Vec2;

void ScrollSnapRect::start() {
    _scrollRectComponent = getComponent<engine::ScrollView>();
    _scrollRectRect = getComponent<engine::RectTransform>();
    engine::ScrollView* view = _scrollRectComponent.get();
    if (!view || !view->content || !_scrollRectRect) {
        engine::Log::error("ScrollSnapRect on \"" + gameObject().name() +
                           "\" needs a scroll view with content on its object; it will not page.");
        return;
    }
    _container = view->content;
    _pageCount = static_cast<int>(_container->gameObject().children().size());

    if (view->horizontal && !view->vertical) {
        _horizontal = true;
    } else if (view->vertical && !view->horizontal) {
        _horizontal = false;
    } else {
        engine::Log::warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
        _horizontal = true;
    }

    _lerp = false;
    // The order matters: SetPage does nothing until SetPagePositions has filled _pagePositions,
    // and SetPageSelection does nothing until InitPageSelection has set _showPageSelection.
    SetPagePositions();
    SetPage(startingPage);
    InitPageSelection();
    if (_showPageSelection) SetPageSelection(startingPage);

    // The buttons and the view may outlive this component: their calls check that it is there.
    engine::Ref<ScrollSnapRect> self(this);
    auto bound = [self](void (ScrollSnapRect::*operation)()) {
        return [self, operation] {
            if (ScrollSnapRect* snap = self.get()) (snap->*operation)();
        };
    };
    if (engine::GameObject* next = nextButton.get()) {
        if (auto* button = next->getComponent<engine::Button>()) button->onClick.addListener(bound(&ScrollSnapRect::NextScreen));
    }
    if (engine::GameObject* prev = prevButton.get()) {
        if (auto* button = prev->getComponent<engine::Button>()) {
            button->onClick.addListener(bound(&ScrollSnapRect::PreviousScreen));
        }
    }
    view->onBeginDrag.addListener([begin = bound(&ScrollSnapRect::OnBeginDrag)](Vec2) { begin(); });
    view->onDrag.addListener([drag = bound(&ScrollSnapRect::OnDrag)](Vec2) { drag(); });
    view->onEndDrag.addListener([end = bound(&ScrollSnapRect::OnEndDrag)](Vec2) { end(); });
}

void ScrollSnapRect::SetPagePositions() {
    engine::RectTransform* container = _container.get();
    if (!container) return;
    // The view's laid-out size, or its own size when it is not on a canvas yet.
    Vec2 viewSize = _scrollRectRect->size;
    if (auto frame = engine::Canvas::locate(gameObject(), engine::uiOutputSize(engine()))) viewSize = frame->local.size();
    // Cut to whole units: a view 360.5 wide gives pages of 360. The same number caps a fast swipe,
    // so a drag of a full page or more settles on the nearest page.
    int pageSize = static_cast<int>(along(viewSize));
    _fastSwipeThresholdMaxLimit = pageSize;

    int length = _pageCount * pageSize;
    Vec2 containerSize = _horizontal ? Vec2{static_cast<float>(length), 0.0f} : Vec2{0.0f, static_cast<float>(length)};
    if (_horizontal) {
        container->anchorMin = {0.5f, 0.0f};
        container->anchorMax = {0.5f, 1.0f};
    } else {
        container->anchorMin = {0.0f, 0.5f};
        container->anchorMax = {1.0f, 0.5f};
    }
    container->pivot = {0.5f, 0.5f};
    container->size = containerSize;
    container->position = containerSize / 2.0f;

    _pagePositions.clear();
    const std::vector<engine::GameObject*>& pages = container->gameObject().children();
    for (int i = 0; i < _pageCount; ++i) {
        // The slots lie around the content's middle: three pages of 300 make a length of 900 and
        // centres at 150 - 450 + i * 300, which is -300, 0 and 300.
        float placed = static_cast<float>(pageSize / 2 - length / 2 + i * pageSize);
        if (auto* page = pages[static_cast<std::size_t>(i)]->getComponent<engine::RectTransform>()) {
            if (_horizontal) {
                page->anchorMin.x = page->anchorMax.x = page->pivot.x = 0.5f;
                page->position.x = placed;
            } else {
                page->anchorMin.y = page->anchorMax.y = page->pivot.y = 0.5f;
                page->position.y = placed;
            }
        }
        // The container moves opposite to the page it centres: for slots at -300, 0 and 300 it
        // rests at 300, 0 and -300. A page without a RectTransform still gets an entry, so the
        // index stays the page number.
        _pagePositions.push_back(_horizontal ? Vec2{-placed, 0.0f} : Vec2{0.0f, -placed});
    }
}

// With no pages the upper bound stays 0, because std::clamp is undefined when its upper bound is
// below the lower one.
int ScrollSnapRect::clampPage(int aPageIndex) const { return std::clamp(aPageIndex, 0, std::max(_pageCount - 1, 0)); }

void ScrollSnapRect::SetPage(int aPageIndex) {
    if (_pagePositions.empty() || !_container) return;
    aPageIndex = clampPage(aPageIndex);
    _container->position = _pagePositions[static_cast<std::size_t>(aPageIndex)];
    _currentPage = aPageIndex;
}

// _currentPage changes at once, not on arrival, so a second button press during the glide counts
// on from the new target. Beyond either end the target is the first or last page.
void ScrollSnapRect::LerpToPage(int aPageIndex) {
    if (_pagePositions.empty()) return;
    aPageIndex = clampPage(aPageIndex);
    _lerpTo = _pagePositions[static_cast<std::size_t>(aPageIndex)];
    _lerp = true;
    _currentPage = aPageIndex;
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }

void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

int ScrollSnapRect::GetNearestPage() const {
    engine::RectTransform* container = _container.get();
    if (!container) return 0;
    int nearest = 0;
    float best = 0.0f;
    for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
        float distance = (container->position - _pagePositions[i]).sqrLength();
        // The strict comparison gives a tie to the lower page: at 150, halfway between rests at
        // 300 and 0, page 0 wins.
        if (i == 0 || distance < best) {
            best = distance;
            nearest = static_cast<int>(i);
        }
    }
    return nearest;
}

void ScrollSnapRect::update() {
    engine::RectTransform* container = _container.get();
    if (!_lerp || !container) return;
    // Real frame time, like the scroll view's own glide: menus snap while the game is paused.
    float t = std::min(decelerationRate * engine().time().unscaledDeltaTime(), 1.0f);
    // Covers the share t of the way left: at rate 10 and a frame of 1/60 s about a sixth, so 300
    // units become 250. The cap of 1 on t keeps a long frame from overshooting.
    container->position = container->position + (_lerpTo - container->position) * t;
    // Shrinking steps only creep towards the target, so within half a unit (0.25 squared) the
    // container is put on it and the glide ends.
    if ((container->position - _lerpTo).sqrLength() < 0.25f) {
        container->position = _lerpTo;
        _lerp = false;
        if (engine::ScrollView* view = _scrollRectComponent.get()) view->stop();
    }
    if (_showPageSelection) SetPageSelection(GetNearestPage());
}

void ScrollSnapRect::OnBeginDrag() {
    _lerp = false;
    _dragging = false;
}

void ScrollSnapRect::OnDrag() {
    engine::RectTransform* container = _container.get();
    if (!container) return;
    // The first drag event after OnBeginDrag records the time and position that OnEndDrag measures
    // from.
    if (!_dragging) {
        _dragging = true;
        _timeStamp = static_cast<float>(engine().time().realtimeSinceStartup());
        _startPosition = container->position;
    } else if (_showPageSelection) {
        SetPageSelection(GetNearestPage());
    }
}

void ScrollSnapRect::OnEndDrag() {
    engine::RectTransform* container = _container.get();
    if (!container) return;
    // Positive when the content moved towards the next page. From 300 to 180 in 0.2 s gives 120,
    // which is over 100 and under a page of 300, so page 1 follows although page 0 is still
    // nearest; a slower drag would return to page 0.
    float travelled = along(_startPosition) - along(container->position);
    float lasted = static_cast<float>(engine().time().realtimeSinceStartup()) - _timeStamp;
    float size = std::abs(travelled);
    if (lasted < fastSwipeThresholdTime && size > static_cast<float>(fastSwipeThresholdDistance) &&
        size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
        LerpToPage(travelled > 0.0f ? _currentPage + 1 : _currentPage - 1);
    } else {
        LerpToPage(GetNearestPage());
    }
    // The snap takes over from the view's own glide.
    if (engine::ScrollView* view = _scrollRectComponent.get()) view->stop();
    _dragging = false;
}

void ScrollSnapRect::InitPageSelection() {
    engine::GameObject* icons = pageSelectionIcons.get();
    // Needs both looks and exactly one icon per page; SetPageSelection dereferences the looks
    // relying on this flag. A missing look alone turns the icons off without a warning.
    _showPageSelection = unselectedPage && selectedPage && icons &&
                         static_cast<int>(icons->children().size()) == _pageCount;
    _pageSelectionImages.clear();
    if (!_showPageSelection) {
        if (!icons || static_cast<int>(icons->children().size()) != _pageCount) {
            engine::Log::warning("Different count of pages and selection icons - will not show page selection");
        }
        return;
    }
    _previousPageSelectionIndex = -1;
    for (std::size_t i = 0; i < icons->children().size(); ++i) {
        auto* image = icons->children()[i]->getComponent<engine::Image>();
        if (!image) {
            engine::Log::warning("Page selection icon at position " + std::to_string(i) + " is missing Image component");
        }
        // An icon without an image still gets an entry, so the list index stays the page number;
        // showIcon skips it.
        _pageSelectionImages.emplace_back(image);
    }
}

namespace {

void showIcon(engine::Image* image, const PageIconSprite& sprite) {
    if (!image) return;
    image->color = sprite.color;
    if (auto* rect = image->getComponent<engine::RectTransform>()) rect->size = sprite.nativeSize;
}

}  // namespace

void ScrollSnapRect::SetPageSelection(int aPageIndex) {
    // update and OnDrag call this repeatedly, so an unchanged page returns before touching the
    // icons.
    if (aPageIndex == _previousPageSelectionIndex || !_showPageSelection) return;
    auto at = [this](int index) -> engine::Image* {
        if (index < 0 || index >= static_cast<int>(_pageSelectionImages.size())) return nullptr;
        return _pageSelectionImages[static_cast<std::size_t>(index)].get();
    };
    if (_previousPageSelectionIndex >= 0) showIcon(at(_previousPageSelectionIndex), *unselectedPage);
    showIcon(at(aPageIndex), *selectedPage);
    _previousPageSelectionIndex = aPageIndex;
}
