// The options panel, in two pages under a row of tabs: "Sound and play" (music and sound,
// vibration, the joystick side and, in the menu, the game speed) and "Fight and view" (slow
// motion, reduced motion, the colour-blind palette). Each switch, side and choice button
// carries two faces, one shown for each state, so the stored choice is plain at a glance.
// Every row is a full-width plate 120 units tall with its buttons flush right, 24 apart, so
// each page holds up to five rows inside the card at any aspect from 4:3 to 21:9.
#include "content/screens/OptionsPanel.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/screens/ControlsPanel.h"
#include "content/screens/IconMeaning.h"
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
#include "settings/OptionChoice.h"
#include "settings/OptionManager.h"
#include "settings/PlayOptions.h"

namespace screens {
namespace {

using engine::GameObject;
using engine::Vec2;

// The card: 1060 wide keeps it clear of the menu's coin badge on a 16:9 screen; five rows
// under the tabs keep it inside the safe margin on the 1080 units of a 16:9 or wider one.
constexpr float kPad = 40.0f;
constexpr int kRowsPerPage = 5;
constexpr float kCardWidth = 1060.0f;
constexpr float kRowWidth = kCardWidth - 2.0f * kPad;
constexpr float kFirstRow = kPad + kTarget + kPad;
constexpr float kRowStep = kTarget + kGap;
constexpr Vec2 kCard{kCardWidth, kFirstRow + kRowsPerPage * kTarget + (kRowsPerPage - 1) * kGap + kPad};
constexpr Vec2 kRow{kRowWidth, kTarget};
constexpr Vec2 kSwitch{240.0f, kTarget};
constexpr Vec2 kChoice{200.0f, kTarget};
constexpr float kCaptionLeft = 40.0f;
constexpr Vec2 kSpeedBar{440.0f, kTarget};  // the slider takes the pointer over its whole height
constexpr float kTrack = 40.0f;
constexpr float kKnob = 88.0f;
// The game-speed range and one key press's step on it.
constexpr float kSlowest = 0.5f;
constexpr float kFastest = 2.0f;
constexpr float kSpeedStep = 0.1f;

float rowTop(int index) { return kFirstRow + kRowStep * static_cast<float>(index); }

// One face of a two-state button: a plate filling the button, the icon if it has one, the
// caption.
GameObject* face(GameObject* button, const char* name, std::optional<IconKind> kind, std::string_view key,
                 ButtonLook look) {
    GameObject* o = filled(button, name);
    plate(o, look.face, kButtonRadius, kButtonShadow);
    Vec2 size = rectOf(button).size;
    float inset = (size.y - kIcon) * 0.5f;
    float left = inset;
    if (kind) {
        icon(placed(o, "Icon", {0.0f, 0.5f}, {inset, 0.0f}, {kIcon, kIcon}), *kind, look.ink);
        left = inset + kIcon + 8.0f;
    } else {
        left = 20.0f;
        inset = 20.0f;
    }
    label(placed(o, "Caption", {0.0f, 0.5f}, {left, 0.0f}, {size.x - left - inset, 60.0f}), key, type::kButton,
          look.ink);
    return o;
}

// A row: the plate and its caption on the left, as wide as the buttons on its right leave.
GameObject* row(GameObject* page, std::string name, int index, std::string_view key, float buttonsWidth) {
    GameObject* o = placed(page, std::move(name), {0.5f, 0.0f}, {0.0f, rowTop(index)}, kRow);
    plate(o, colors::kPlate, kButtonRadius);
    float width = kRowWidth - buttonsWidth - kCaptionLeft - kGap;
    engine::Text* text = label(placed(o, "Caption", {0.0f, 0.5f}, {kCaptionLeft, 0.0f}, {width, 64.0f}), key,
                               type::kButton, colors::kText);
    text->alignment = engine::TextAlign::Left;
    return o;
}

// The right offset of the `index`-th of `count` buttons of `width`, counted from the left.
float slot(int index, int count, float width) {
    return -(width + kGap) * static_cast<float>(count - 1 - index);
}

struct Switch {
    const char* button;
    std::string_view storedKey;
    const char* onCaption;
    const char* offCaption;
    std::optional<IconKind> on;
    std::optional<IconKind> off;
};

void addSwitch(GameObject* r, float x, const Switch& s) {
    GameObject* o = placed(r, s.button, {1.0f, 0.5f}, {x, 0.0f}, kSwitch);
    auto* button = o->addComponent<engine::Button>();
    auto* chil = o->addComponent<OptionChil>();
    chil->key = std::string(s.storedKey);
    chil->bttn.emplace_back(button);
    chil->go_On = face(o, "On", s.on, s.onCaption, primaryLook());
    chil->go_Off = face(o, "Off", s.off, s.offCaption, secondaryLook());
}

// A row with one switch whose faces say "On" and "Off".
void addSwitchRow(GameObject* page, int index, const char* rowName, const char* caption, const Switch& s) {
    addSwitch(row(page, rowName, index, caption, kSwitch.x), 0.0f, s);
}

// Music and sound share a row: each switch names what it switches.
void addAudio(GameObject* page, int index) {
    GameObject* r = row(page, "Audio", index, "Music and sound", 2.0f * kSwitch.x + kGap);
    addSwitch(r, slot(0, 2, kSwitch.x), {"btnMusic", StoredKeys::MUSIC, "Music", "Music", IconKind::Note, IconKind::NoteOff});
    addSwitch(r, slot(1, 2, kSwitch.x),
              {"btnSound", StoredKeys::SOUND, "Sound", "Sound", IconKind::Speaker, IconKind::SpeakerOff});
}

// A side button: the chosen face lit, the other one plain.
engine::Button* sideButton(GameObject* r, const char* name, float x, const char* caption, GameObject*& chosen,
                           GameObject*& choose) {
    GameObject* o = placed(r, name, {1.0f, 0.5f}, {x, 0.0f}, kSwitch);
    auto* button = o->addComponent<engine::Button>();
    chosen = face(o, "Chosen", IconKind::Joystick, caption, primaryLook());
    choose = face(o, "Choose", IconKind::Joystick, caption, secondaryLook());
    return button;
}

void addJoystickSide(GameObject* page, int index) {
    GameObject* r = row(page, "JoystickSide", index, "Joystick", 2.0f * kSwitch.x + kGap);
    auto* manager = r->addComponent<OptionManager>();
    GameObject* chosenLeft = nullptr;
    GameObject* chooseLeft = nullptr;
    GameObject* chosenRight = nullptr;
    GameObject* chooseRight = nullptr;
    engine::Button* left = sideButton(r, "btnJoySideLeft", slot(0, 2, kSwitch.x), "Left", chosenLeft, chooseLeft);
    engine::Button* right = sideButton(r, "btnJoySideRight", slot(1, 2, kSwitch.x), "Right", chosenRight, chooseRight);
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
void addGameSpeed(GameObject* page, int index) {
    GameObject* r = placed(page, "GameSpeed", {0.5f, 0.0f}, {0.0f, rowTop(index)}, kRow);
    plate(r, colors::kPlate, kButtonRadius);
    float captionWidth = kRowWidth - kSpeedBar.x - kKnob - kCaptionLeft - kGap;
    engine::Text* text = valueLabel(placed(r, "txtGameSpeed", {0.0f, 0.5f}, {kCaptionLeft, 0.0f}, {captionWidth, 64.0f}),
                                    type::kButton, colors::kText);
    text->alignment = engine::TextAlign::Left;
    GameObject* bar = placed(r, "sldGameSpeed", {1.0f, 0.5f}, {-kKnob * 0.5f - 16.0f, 0.0f}, kSpeedBar);
    GameObject* track = placed(bar, "Track", {0.5f, 0.5f}, {}, {kSpeedBar.x, kTrack});
    rectOf(track).pivot = {0.5f, 0.5f};
    plate(track, colors::kSecondary, kTrack * 0.5f);
    auto* slider = bar->addComponent<engine::Slider>();
    slider->minValue = kSlowest;
    slider->maxValue = kFastest;
    slider->keyStep = kSpeedStep / (kFastest - kSlowest);
    GameObject* fill = filled(track, "Fill");
    rectOf(fill).anchorMax.x = 0.0f;
    plate(fill, colors::kPrimary, kTrack * 0.5f);
    GameObject* knob = placed(track, "Handle", {0.0f, 0.5f}, {}, {kKnob, kKnob});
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

struct ChoiceButton {
    const char* button;
    const char* caption;
    int value;
};

// A row of a few choices, one lit.
OptionChoice* addChoiceRow(GameObject* page, int index, const char* rowName, const char* caption,
                           const std::vector<ChoiceButton>& buttons) {
    int count = static_cast<int>(buttons.size());
    GameObject* r = row(page, rowName, index, caption, count * kChoice.x + (count - 1) * kGap);
    auto* choice = r->addComponent<OptionChoice>();
    for (int i = 0; i < count; ++i) {
        GameObject* o = placed(r, buttons[i].button, {1.0f, 0.5f}, {slot(i, count, kChoice.x), 0.0f}, kChoice);
        OptionChoice::Choice c;
        c.value = buttons[i].value;
        c.button = o->addComponent<engine::Button>();
        c.chosen = face(o, "Chosen", std::nullopt, buttons[i].caption, primaryLook());
        c.choose = face(o, "Choose", std::nullopt, buttons[i].caption, secondaryLook());
        choice->choices.push_back(c);
    }
    return choice;
}

void addSlowMotion(GameObject* page, int index) {
    using PlayOptions::SlowMotion;
    OptionChoice* choice = addChoiceRow(page, index, "SlowMotion", "Slow motion",
                                        {{"btnSlowEveryHit", "Every hit", static_cast<int>(SlowMotion::EveryHit)},
                                         {"btnSlowKillsOnly", "Kills only", static_cast<int>(SlowMotion::KillsOnly)},
                                         {"btnSlowOff", "Off", static_cast<int>(SlowMotion::Off)}});
    choice->read = [] { return static_cast<int>(PlayOptions::slowMotion()); };
    choice->write = [](int value) { PlayOptions::setSlowMotion(static_cast<SlowMotion>(value)); };
}

// The kill replay is on unless switched off, so it reads the option, not the bare stored key.
void addKillReplay(GameObject* page, int index) {
    OptionChoice* choice = addChoiceRow(page, index, "KillReplay", "Kill replay",
                                        {{"btnKillReplayOn", "On", 1}, {"btnKillReplayOff", "Off", 0}});
    choice->read = [] { return PlayOptions::killReplay() ? 1 : 0; };
    choice->write = [](int value) { PlayOptions::setKillReplay(value == 1); };
}

void addInterfaceSize(GameObject* page, int index) {
    OptionChoice* choice = addChoiceRow(page, index, "InterfaceSize", "Interface size",
                                        {{"btnUiScale100", "100 %", 100},
                                         {"btnUiScale125", "125 %", 125},
                                         {"btnUiScale150", "150 %", 150}});
    choice->read = [] { return PlayOptions::uiScale(); };
    choice->write = [](int value) { PlayOptions::setUiScale(value); };
}

// The page's tab: lit while its page shows.
struct Tab {
    engine::Ref<GameObject> page;
    engine::Ref<GameObject> lit;
    engine::Ref<GameObject> plain;
};

void showPage(const std::vector<Tab>& tabs, std::size_t shown) {
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (GameObject* p = tabs[i].page.get()) p->setActive(i == shown);
        if (GameObject* f = tabs[i].lit.get()) f->setActive(i == shown);
        if (GameObject* f = tabs[i].plain.get()) f->setActive(i != shown);
    }
}

// The tabs beside the Back button, one per page; the first page shows first.
void addTabs(GameObject* card, const std::vector<std::pair<const char*, GameObject*>>& pages, const char* const* names) {
    float left = kPad + kTarget + kGap;
    float width = (kCardWidth - kPad - left - kGap * static_cast<float>(pages.size() - 1)) /
                  static_cast<float>(pages.size());
    auto tabs = std::make_shared<std::vector<Tab>>();
    std::vector<engine::Button*> buttons;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        float x = left + (width + kGap) * static_cast<float>(i);
        GameObject* o = placed(card, names[i], {0.0f, 0.0f}, {x, kPad}, {width, kTarget});
        buttons.push_back(o->addComponent<engine::Button>());
        Tab tab;
        tab.page = pages[i].second;
        tab.lit = face(o, "Chosen", std::nullopt, pages[i].first, primaryLook());
        tab.plain = face(o, "Choose", std::nullopt, pages[i].first, secondaryLook());
        tabs->push_back(tab);
    }
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        buttons[i]->onClick.addListener([tabs, i] { showPage(*tabs, i); });
    }
    showPage(*tabs, 0);
}

// The controls row: its button swaps the options for the controls page until that page's Back.
void addControlsRow(GameObject* canvas, GameObject* panel, GameObject* page, int index) {
    GameObject* controls = buildControlsPanel(canvas, [options = engine::Ref<GameObject>(panel)] {
        if (GameObject* p = options.get()) p->setActive(true);
    });
    controls->setActive(false);
    GameObject* r = row(page, "Controls", index, "Controls", kTarget);
    GameObject* o = placed(r, "btnOptionsControls", {1.0f, 0.5f}, {slot(0, 1, kTarget), 0.0f}, {kTarget, kTarget});
    iconButton(o, iconFor(IconMeaning::NextPage), secondaryLook())
        ->onClick.addListener([options = engine::Ref<GameObject>(panel), shown = engine::Ref<GameObject>(controls)] {
            if (GameObject* p = options.get()) p->setActive(false);
            if (GameObject* c = shown.get()) c->setActive(true);
        });
}

// The language row: the button names the language in use, in that language.
void addLanguageRow(GameObject* page, int index) {
    constexpr Vec2 kLanguage{340.0f, kTarget};
    GameObject* r = row(page, "Language", index, "Language", kLanguage.x);
    languageButton(r, "btnLanguage", {1.0f, 0.5f}, {slot(0, 1, kLanguage.x), 0.0f}, kLanguage);
}

}  // namespace

GameObject* buildOptionsPanel(GameObject* canvas, std::function<void()> onBack, bool withGameSpeed) {
    GameObject* panel = filled(canvas, "OptionsPanel");
    panel->addComponent<engine::Panel>();
    GameObject* card = panelCard(panel, kCard);

    // Sound and play. In a fight it has a free row under the joystick side; in the menu the
    // game speed takes it.
    GameObject* play = filled(card, "PageSoundPlay");
    int index = 0;
    addAudio(play, index++);
    addSwitchRow(play, index++, "Vibration", "Vibration",
                 {"btnVibration", StoredKeys::VIBRATION, "On", "Off", IconKind::Phone, IconKind::PhoneOff});
    addJoystickSide(play, index++);
    if (withGameSpeed) addGameSpeed(play, index++);

    // Fight and view: a full page of five rows.
    GameObject* view = filled(card, "PageFightView");
    addSlowMotion(view, 0);
    addSwitchRow(view, 1, "ReduceMotion", "Reduce motion",
                 {"btnReduceMotion", StoredKeys::REDUCEMOTION, "On", "Off", std::nullopt, std::nullopt});
    addSwitchRow(view, 2, "ColourBlind", "Colour-blind sides",
                 {"btnColourBlind", StoredKeys::PALETTE, "On", "Off", std::nullopt, std::nullopt});
    addKillReplay(view, 3);
    addInterfaceSize(view, 4);

    // Controls: the language and the page of keys and buttons.
    GameObject* more = filled(card, "PageControls");
    addLanguageRow(more, 0);
    addControlsRow(canvas, panel, more, 1);

    static constexpr const char* kTabNames[] = {"btnTabSoundPlay", "btnTabFightView", "btnTabControls"};
    addTabs(card, {{"Sound and play", play}, {"Fight and view", view}, {"Controls", more}}, kTabNames);

    GameObject* back = placed(card, "btnOptionsBack", {0.0f, 0.0f}, {kPad, kPad}, {kTarget, kTarget});
    closesPanel(iconButton(back, IconKind::Back, secondaryLook()), panel, std::move(onBack));
    return panel;
}

}  // namespace screens
