#include "content/menu/LevelListPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/menu/StartAction.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "content/screens/UiIcon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/ButtonLevel.h"
#include "modes/LevelLaunch.h"
#include "modes/LevelManager.h"

using engine::GameObject;
using engine::Vec2;
using screens::placed;
namespace colors = screens::colors;
namespace type = screens::type;

namespace {

constexpr int kColumns = 5;
constexpr Vec2 kButton{216.0f, 190.0f};
constexpr Vec2 kCell{kButton.x + 40.0f, kButton.y + 28.0f};
constexpr float kGridTop = 176.0f;
constexpr float kGridBottom = 40.0f;  // below the last row
constexpr Vec2 kCard{1360.0f, kGridTop + 3.0f * kCell.y - (kCell.y - kButton.y) + kGridBottom};
constexpr float kStar = 46.0f;
constexpr float kRing = 8.0f;
constexpr float kCardDown = 50.0f;  // the card's centre below the screen's

// Keeps the card as tall as the rows of levels the listed mode shows, and a single short row
// centred, so a short mode does not sit in a half-empty card.
class FitCardToLevels : public engine::Component {
public:
    engine::Ref<engine::RectTransform> card;
    engine::Ref<engine::RectTransform> grid;
    int shownLevels = -1;

    void update() override {
        const LevelManager* list = LevelManager::Instance.get();
        engine::RectTransform* rect = card.get();
        engine::RectTransform* levelGrid = grid.get();
        if (!list || !rect || !levelGrid) return;
        int levels = std::clamp(list->maxLevel, 1, LevelManager::kLevelSlots);
        if (levels == shownLevels) return;
        shownLevels = levels;
        int rows = (levels + kColumns - 1) / kColumns;
        rect->size.y = kGridTop + rows * kCell.y - (kCell.y - kButton.y) + kGridBottom;
        levelGrid->position.x = (kColumns - std::min(levels, kColumns)) * kCell.x * 0.5f;
    }
};

// The amber ring of a level that can be played and has not been won.
GameObject* reachableRing(GameObject* button) {
    // The amber plate fills the button and a face inset by 8 covers its middle, so just a rim
    // shows. It must be added before the number and stars, or the face would hide them.
    GameObject* ring = screens::filled(button, "Reachable");
    screens::plate(ring, colors::kPrimary, screens::kButtonRadius);
    screens::plate(screens::filled(ring, "Face", kRing), colors::kSecondary, screens::kButtonRadius - kRing);
    return ring;
}

// Three star slots: a dim star always, the lit star over it when earned; none while locked.
void starRow(GameObject* button, ButtonLevel* level) {
    GameObject* row = placed(button, "Stars", {0.5f, 1.0f}, {0.0f, -22.0f}, {3.0f * kStar + 16.0f, kStar});
    for (int j = 0; j < 3; ++j) {
        GameObject* slot = placed(row, "star" + std::to_string(j + 1), {0.0f, 0.5f}, {j * (kStar + 8.0f), 0.0f},
                                  {kStar, kStar});
        screens::icon(slot, IconKind::Star, colors::kStarEmpty);
        level->sprStar[j] = screens::icon(screens::filled(slot, "Lit"), IconKind::Star, colors::kStarEarned);
    }
    level->starRow = row;
}

ButtonLevel* levelButton(GameObject* grid, int index) {
    int level = index + 1;
    Vec2 at{(index % kColumns) * kCell.x, (index / kColumns) * kCell.y};
    GameObject* o = placed(grid, "btnLevel" + std::to_string(level), {0.0f, 0.0f}, at, kButton);
    screens::plate(o, colors::kSecondary, screens::kButtonRadius, screens::kButtonShadow);
    auto* button = o->addComponent<engine::Button>();
    auto* script = o->addComponent<ButtonLevel>();
    script->colorStarNormal = colors::kStarEmpty;
    script->colorStarActive = colors::kStarEarned;
    script->markReachable = reachableRing(o);
    engine::Text* number = screens::valueLabel(placed(o, "txtLevel", {0.5f, 0.0f}, {0.0f, 18.0f}, {kButton.x - 24.0f, 110.0f}),
                                               type::kTitle * 0.8f, colors::kText);
    number->tabularDigits = true;
    number->setText(std::to_string(level));
    script->txtInfo = number;
    starRow(o, script);
    GameObject* cover = screens::lockCover(o, "panelBlock", {0.5f, 0.5f}, {}, kButton);
    // The lock sits where the stars would be, under the dimmed number.
    screens::rectOf(cover->findChild("Lock")).position = {0.0f, 48.0f};
    script->panelBlock = cover;
    // Locked until the list is filled with a mode.
    for (const auto& star : script->sprStar) star->setEnabled(false);
    script->starRow->setActive(false);
    script->markReachable->setActive(false);
    button->interactable = false;
    engine::Ref<ButtonLevel> ref(script);
    // The level starts on the button's routine: the menu closes and fades out, and the level loads.
    script->startLevel = [ref](LevelChoice choice) {
        if (ButtonLevel* b = ref.get()) startLevelFromMenu(*b, std::move(choice), "Level list");
    };
    button->onClick.addListener([ref] {
        if (ButtonLevel* b = ref.get()) b->OnClickButton();
    });
    return script;
}

}  // namespace

GameObject* buildLevelListPanel(GameObject* canvas) {
    GameObject* panel = screens::filled(canvas, "GUISelect");
    auto* manager = panel->addComponent<LevelManager>();
    // Low enough that the coin badge above its right corner stays clear of it.
    GameObject* card = placed(panel, "Card", {0.5f, 0.5f}, {0.0f, kCardDown}, kCard);
    auto* fit = panel->addComponent<FitCardToLevels>();
    fit->card = &screens::rectOf(card);
    screens::plate(card, colors::kPanel, screens::kPanelRadius, screens::kPanelShadow);
    manager->Title = screens::valueLabel(placed(card, "txtTitle", {0.5f, 0.0f}, {0.0f, 36.0f}, {kCard.x - 360.0f, 100.0f}),
                                         type::kHeading, colors::kHighlight);
    Vec2 gridSize{kColumns * kCell.x - (kCell.x - kButton.x), 3.0f * kCell.y - (kCell.y - kButton.y)};
    GameObject* grid = placed(card, "Levels", {0.5f, 0.0f}, {0.0f, kGridTop}, gridSize);
    fit->grid = &screens::rectOf(grid);
    for (int i = 0; i < LevelManager::kLevelSlots; ++i) manager->btnLevels.emplace_back(levelButton(grid, i));
    GameObject* back = placed(card, "btnBackLevels", {0.0f, 0.0f}, {40.0f, 32.0f}, {120.0f, 120.0f});
    engine::Button* button = screens::iconButton(back, IconKind::Back, screens::secondaryLook());
    button->backAction = true;
    button->onClick.addListener(menu::startAction(&StartManager::levelMan_clickBack));
    return panel;
}
