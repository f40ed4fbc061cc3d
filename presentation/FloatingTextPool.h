#pragma once
// A pool of floating texts built before the first frame: `maxNum` copies of `pref`, named
// after it with their index, children of the pool and hidden. A text is shown on the first
// hidden copy, placed 0.5 units lower per index so that texts shown together stack; with
// every copy showing, nothing is shown.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

class FloatingTextPool : public engine::Component {
public:
    static constexpr float kStackStep = 0.5f;

    engine::Template pref;
    int maxNum = 0;

    void start() override;
    const std::vector<engine::Ref<engine::GameObject>>& pool() const { return Gos; }

protected:
    void show(engine::Vec3 pos, const std::string& text);

private:
    std::vector<engine::Ref<engine::GameObject>> Gos;
};

// The damage word over every damaging hit.
class SkillTextManager : public FloatingTextPool {
public:
    static inline engine::Ref<SkillTextManager> Instance;
    static constexpr const char* kDamageKey = "伤害";

    void start() override;
    // Shows the localized damage word near `pos`; `txt` is not shown.
    void playEffect(engine::Vec3 pos, const std::string& txt);
};

// The coins paid for a kill, at the place of death.
class TextCoinManager : public FloatingTextPool {
public:
    static inline engine::Ref<TextCoinManager> Instance;

    void start() override;
    void playEffect(engine::Vec3 pos, const std::string& txt);
};
