/*
 * Builds a button that steps through the language tables, one per press, wrapping from the last
 * back to the first.
 */
#include "content/screens/LanguageButton.h"

#include <algorithm>
#include <vector>

#include "content/screens/ScreenKit.h"
#include "content/screens/ScreenStyle.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "settings/CurrentLanguage.h"
#include "settings/Languages.h"

namespace screens {

std::string nextLanguage() {
    std::vector<std::string> names = Languages::available();
    // With no tables the current language is its own successor, and front() below never meets an
    // empty list.
    if (names.empty()) return CurrentLanguage::language();
    auto at = std::find(names.begin(), names.end(), CurrentLanguage::language());
    // The end test must come before the increment, as end() can't be advanced. An unlisted or last
    // language gives the first: of A, B, C, B leads to C and C to A.
    if (at == names.end() || ++at == names.end()) return names.front();
    return *at;
}

engine::GameObject* languageButton(engine::GameObject* parent, std::string name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size) {
    engine::GameObject* o = placed(parent, std::move(name), anchor, position, size);
    plate(o, colors::kSecondary, kButtonRadius, kButtonShadow);
    engine::Text* heading = label(placed(o, "Caption", {0.5f, 0.0f}, {0.0f, 8.0f}, {size.x - 32.0f, 36.0f}), "Language",
                                  type::kCaption, colors::kMuted);
    heading->minSize = type::kCaption;
    // Each table names its own language under this key.
    label(placed(o, "txtLanguage", {0.5f, 1.0f}, {0.0f, -10.0f}, {size.x - 32.0f, 60.0f}), "This language",
          type::kButton, colors::kText);
    // Captures nothing: the successor is worked out at each press, from the language current then.
    o->addComponent<engine::Button>()->onClick.addListener([] { Languages::chooseAndStore(nextLanguage()); });
    return o;
}

}  // namespace screens
