#pragma once
// A pool of floating texts built before the first frame: `maxNum` copies of `pref`, named
// after it with their index, children of the pool and hidden. A text is shown on the first
// hidden copy, placed 0.5 units lower per index; with every copy showing, nothing is shown.
// A text that would meet one still rising (of any pool of the scene) starts just above it
// instead, so a burst of hits stacks into a column that reads; the word and its timing stay.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"

class TitleSkillEffect;

class FloatingTextPool : public engine::Component {
public:
    static constexpr float kStackStep = 0.5f;
    // The room left between a stacked text and the one under it, in world units.
    static constexpr float kStackGap = 0.05f;

    engine::Template pref;
    int maxNum = 0;

    void start() override;
    const std::vector<engine::Ref<engine::GameObject>>& pool() const { return Gos; }

protected:
    void show(engine::Vec3 pos, const std::string& text);

private:
    std::vector<engine::Ref<engine::GameObject>> Gos;
    // The scene's pools, this one among them, whose texts a new one keeps clear of.
    std::vector<engine::Ref<FloatingTextPool>> neighbours;

    // How far up `fresh`, placed where the pool puts it, must start so that it never meets
    // a rising text. Rising texts move alike and slow down as they go, so a text that starts
    // above another stays above it, and one below that is clear of it when that one fades is
    // clear all along: the two moments decide.
    float liftClear(const TitleSkillEffect& fresh, std::string_view text) const;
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
