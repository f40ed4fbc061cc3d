// The options panel: music, sound and vibration switches and the joystick side. Each switch
// and each side button carries two faces, one shown for each state, so the stored choice is
// plain at a glance.
#include "content/screens/OptionsPanel.h"

#include <string>
#include <utility>

#include "content/screens/ControlsPanel.h"
#include "content/screens/LanguageButton.h"
#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/StoredKeys.h"
#include "modes/SpeedgameScript.h"
#include "settings/OptionChil.h"
#include "settings/OptionManager.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kRow{1040.0f, 124.0f};

// The card and where its rows go: the plain four rows, or five with the game speed, packed a
// little closer so the card stays clear of the coin badge and the screen's edges.
struct Layout {
    Vec2 card;
    float firstRow;
    float rowStep;
    float top(int index) const { return firstRow + rowStep * static_cast<float>(index); }
};
constexpr Layout kFourRows{{1240.0f, 960.0f}, 196.0f, 144.0f};
constexpr Layout kFiveRows{{1120.0f, 1040.0f}, 168.0f, 138.0f};
constexpr Vec2 kSwitch{300.0f, 96.0f};
constexpr Vec2 kSide{260.0f, 96.0f};
constexpr Vec2 kSpeedBar{520.0f, 40.0f};
constexpr float kKnob = 72.0f;
// The game-speed range and one key press's step on it.
constexpr float kSlowest = 0.5f;
constexpr float kFastest = 2.0f;
constexpr float kSpeedStep = 0.1f;

// One face of a two-state button: a plate filling the button, the icon, the caption.
GameObject* face(GameObject* button, const char* name, IconKind kind, std::string_view key, ButtonLook look) {
    GameObject* o = filled(button, name);
    plate(o, look.face, kButtonRadius, kButtonShadow);
    Vec2 size = rectOf(button).size;
    float inset = (size.y - kIcon) * 0.5f;
    icon(placed(o, "Icon", {0.0f, 0.5f}, {inset, 0.0f}, {kIcon, kIcon}), kind, look.ink);
    float left = inset + kIcon + 8.0f;
    label(placed(o, "Caption", {0.0f, 0.5f}, {left, 0.0f}, {size.x - left - inset, 60.0f}), key, type::kButton,
          look.ink);
    return o;
}

GameObject* row(GameObject* card, std::string name, float top, std::string_view key) {
    GameObject* o = placed(card, std::move(name), {0.5f, 0.0f}, {0.0f, top}, kRow);
    plate(o, colors::kPlate, kButtonRadius);
    engine::Text* text = label(placed(o, "Caption", {0.0f, 0.5f}, {40.0f, 0.0f}, {420.0f, 64.0f}), key,
                               type::kButton, colors::kText);
    text->alignment = engine::TextAlign::Left;
    return o;
}

struct Switch {
    const char* row;
    const char* button;
    std::string_view storedKey;
    const char* caption;
    IconKind on;
    IconKind off;
};

void addSwitch(GameObject* card, float top, const Switch& s) {
    GameObject* r = row(card, s.row, top, s.caption);
    GameObject* o = placed(r, s.button, {1.0f, 0.5f}, {-14.0f, 0.0f}, kSwitch);
    auto* button = o->addComponent<engine::Button>();
    auto* chil = o->addComponent<OptionChil>();
    chil->key = std::string(s.storedKey);
    chil->bttn.emplace_back(button);
    chil->go_On = face(o, "On", s.on, "On", primaryLook());
    chil->go_Off = face(o, "Off", s.off, "Off", secondaryLook());
}

// A side button: the chosen face lit, the other one plain.
engine::Button* sideButton(GameObject* r, const char* name, float x, const char* caption, GameObject*& chosen,
                           GameObject*& choose) {
    GameObject* o = placed(r, name, {1.0f, 0.5f}, {x, 0.0f}, kSide);
    auto* button = o->addComponent<engine::Button>();
    chosen = face(o, "Chosen", IconKind::Joystick, caption, primaryLook());
    choose = face(o, "Choose", IconKind::Joystick, caption, secondaryLook());
    return button;
}

void addJoystickSide(GameObject* card, float top) {
    GameObject* r = row(card, "JoystickSide", top, "Joystick");
    auto* manager = r->addComponent<OptionManager>();
    GameObject* chosenLeft = nullptr;
    GameObject* chooseLeft = nullptr;
    GameObject* chosenRight = nullptr;
    GameObject* chooseRight = nullptr;
    engine::Button* left = sideButton(r, "btnJoySideLeft", -14.0f - kSide.x - kGap, "Left", chosenLeft, chooseLeft);
    engine::Button* right = sideButton(r, "btnJoySideRight", -14.0f, "Right", chosenRight, chooseRight);
    // The chosen side shows its lit face: btnLeft and btnRight while chosen, JoyLeft and
    // JoyRight (the plain faces) while the other side is.
    manager->btnLeft = chosenLeft;
    manager->JoyLeft = chooseLeft;
    manager->btnRight = chosenRight;
    manager->JoyRight = chooseRight;
    engine::Ref<OptionManager> ref(manager);
    left->onClick.addListener([ref] {
        if (OptionManager* m = ref.get()) m->clickActiveLeft();
    });
    right->onClick.addListener([ref] {
        if (OptionManager* m = ref.get()) m->clickActiveRight();
    });
}

// The game-speed row: the label shows the value, the slider on the right changes it.
void addGameSpeed(GameObject* card, float top) {
    GameObject* r = placed(card, "GameSpeed", {0.5f, 0.0f}, {0.0f, top}, kRow);
    plate(r, colors::kPlate, kButtonRadius);
    engine::Text* text = valueLabel(placed(r, "txtGameSpeed", {0.0f, 0.5f}, {40.0f, 0.0f}, {420.0f, 64.0f}),
                                    type::kButton, colors::kText);
    text->alignment = engine::TextAlign::Left;
    GameObject* bar = placed(r, "sldGameSpeed", {1.0f, 0.5f}, {-14.0f - kKnob * 0.5f, 0.0f}, kSpeedBar);
    plate(bar, colors::kSecondary, kSpeedBar.y * 0.5f);
    auto* slider = bar->addComponent<engine::Slider>();
    slider->minValue = kSlowest;
    slider->maxValue = kFastest;
    slider->keyStep = kSpeedStep / (kFastest - kSlowest);
    GameObject* fill = filled(bar, "Fill");
    rectOf(fill).anchorMax.x = 0.0f;
    plate(fill, colors::kPrimary, kSpeedBar.y * 0.5f);
    GameObject* knob = placed(bar, "Handle", {0.0f, 0.5f}, {}, {kKnob, kKnob});
    rectOf(knob).pivot = {0.5f, 0.5f};
    plate(knob, colors::kText, 0.0f, kButtonShadow)->circle = true;
    slider->fill = &rectOf(fill);
    slider->handle = &rectOf(knob);
    auto* speed = r->addComponent<SpeedgameScript>();
    speed->slider = slider;
    speed->txtInfo = text;
    engine::Ref<SpeedgameScript> ref(speed);
    slider->onValueChanged.addListener([ref](float) {
        if (SpeedgameScript* s = ref.get()) s->onChangeValue();
    });
}

// The bottom line: the language, the controls page, back.
constexpr Vec2 kBottom{340.0f, 120.0f};
constexpr float kBottomStep = kBottom.x + kGap;

// Swaps the options for the controls page until its Back.
void addControlsButton(GameObject* canvas, GameObject* panel, GameObject* card) {
    GameObject* controls = buildControlsPanel(canvas, [options = engine::Ref<GameObject>(panel)] {
        if (GameObject* p = options.get()) p->setActive(true);
    });
    controls->setActive(false);
    GameObject* o = placed(card, "btnOptionsControls", {0.5f, 1.0f}, {0.0f, -48.0f}, kBottom);
    plate(o, colors::kSecondary, kButtonRadius, kButtonShadow);
    label(filled(o, "Caption", 16.0f), "Controls", type::kButton, colors::kText);
    o->addComponent<engine::Button>()->onClick.addListener(
        [options = engine::Ref<GameObject>(panel), shown = engine::Ref<GameObject>(controls)] {
            if (GameObject* p = options.get()) p->setActive(false);
            if (GameObject* c = shown.get()) c->setActive(true);
        });
}

}  // namespace

GameObject* buildOptionsPanel(GameObject* canvas, std::function<void()> onBack, bool withGameSpeed) {
    GameObject* panel = filled(canvas, "OptionsPanel");
    panel->addComponent<engine::Panel>();
    const Layout& layout = withGameSpeed ? kFiveRows : kFourRows;
    GameObject* card = panelCard(panel, layout.card);
    label(placed(card, "txtOptions", {0.5f, 0.0f}, {0.0f, 40.0f}, {layout.card.x - 96.0f, 128.0f}), "OPTIONS",
          type::kTitle, colors::kText);
    const Switch switches[] = {
        {"Music", "btnMusic", StoredKeys::MUSIC, "Music", IconKind::Note, IconKind::NoteOff},
        {"Sound", "btnSound", StoredKeys::SOUND, "Sound", IconKind::Speaker, IconKind::SpeakerOff},
        {"Vibration", "btnVibration", StoredKeys::VIBRATION, "Vibration", IconKind::Phone, IconKind::PhoneOff},
    };
    int index = 0;
    for (const Switch& s : switches) addSwitch(card, layout.top(index++), s);
    addJoystickSide(card, layout.top(index++));
    if (withGameSpeed) addGameSpeed(card, layout.top(index));

    languageButton(card, "btnLanguage", {0.5f, 1.0f}, {-kBottomStep, -48.0f}, kBottom);
    addControlsButton(canvas, panel, card);
    GameObject* back = placed(card, "btnOptionsBack", {0.5f, 1.0f}, {kBottomStep, -48.0f}, kBottom);
    engine::Button* button = wideButton(back, IconKind::Back, "Back", secondaryLook());
    button->backAction = true;
    engine::Ref<GameObject> self(panel);
    button->onClick.addListener([self, onBack = std::move(onBack)] {
        if (GameObject* p = self.get()) p->setActive(false);
        if (onBack) onBack();
    });
    return panel;
}

}  // namespace screens
