#pragma once
// Pages a scroll view: its content's children become pages of the view's size, laid side by
// side (or one under the other), and a drag ends on a page. A short quick drag turns one page
// in its direction; any other drag settles on the nearest page. Optional page buttons turn
// pages, and an optional row of icons marks the current page.
//
// Positions are the content's `position` in reference units, x right and y down, so the
// next page lies further right (or further down) on both axes alike. The content is anchored
// at the view's centre along the paging axis and fills the view across it; each page is
// centred on its slot along the paging axis.
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

// A page icon's look: its colour and its own size.
struct PageIconSprite {
    engine::Color color;
    engine::Vec2 nativeSize{24.0f, 24.0f};
};

class ScrollSnapRect : public engine::Component {
public:
    int startingPage = 0;
    // Longest drag (real seconds) that can be a fast swipe.
    float fastSwipeThresholdTime = 0.3f;
    // Shortest drag (reference units) that can be a fast swipe.
    int fastSwipeThresholdDistance = 100;
    float decelerationRate = 10.0f;
    engine::Ref<engine::GameObject> prevButton;
    engine::Ref<engine::GameObject> nextButton;
    std::optional<PageIconSprite> unselectedPage;
    std::optional<PageIconSprite> selectedPage;
    engine::Ref<engine::GameObject> pageSelectionIcons;

    void start() override;
    void update() override;

    void SetPage(int aPageIndex);
    void LerpToPage(int aPageIndex);
    void NextScreen();
    void PreviousScreen();
    int GetNearestPage() const;
    void InitPageSelection();
    void SetPageSelection(int aPageIndex);

    // Bound to the scroll view's drag events.
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    int currentPage() const { return _currentPage; }
    int pageCount() const { return _pageCount; }
    bool horizontal() const { return _horizontal; }
    bool snapping() const { return _lerp; }
    bool showsPageSelection() const { return _showPageSelection; }

private:
    void SetPagePositions();
    int clampPage(int aPageIndex) const;
    float along(engine::Vec2 v) const { return _horizontal ? v.x : v.y; }

    int _fastSwipeThresholdMaxLimit = 0;
    engine::Ref<engine::ScrollView> _scrollRectComponent;
    engine::Ref<engine::RectTransform> _scrollRectRect;
    engine::Ref<engine::RectTransform> _container;
    bool _horizontal = true;
    int _pageCount = 0;
    int _currentPage = 0;
    bool _lerp = false;
    engine::Vec2 _lerpTo;
    std::vector<engine::Vec2> _pagePositions;
    bool _dragging = false;
    float _timeStamp = 0.0f;
    engine::Vec2 _startPosition;
    bool _showPageSelection = false;
    int _previousPageSelectionIndex = -1;
    std::vector<engine::Ref<engine::Image>> _pageSelectionImages;
};
