#pragma once
// Moves its object's text up, pops it a little bigger at the start and fades it out, on game
// time: damage numbers and coin texts. Needs a TextRenderer on the same object; the text's
// colour, height and the object's position at play() are the starting look. When done the
// text renderer is disabled (hidden) with its starting colour and height back, so the object
// can be set up and played again; the object stays where the text rose to.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/TextRenderer.h"

namespace engine {

class FloatingText : public Component {
public:
    static constexpr float kDefaultRise = 1.5f;     // world units
    static constexpr float kDefaultSeconds = 0.8f;  // game seconds
    static constexpr float kPopScale = 1.25f;       // largest size during the pop
    static constexpr float kPopFraction = 0.2f;     // share of the time the pop takes

    // Starts (or restarts) the motion from the object's current position.
    void play(float riseUnits = kDefaultRise, float seconds = kDefaultSeconds);
    // True from play() until the text has faded out.
    bool isPlaying() const { return playing_; }
    // Visible: playing and not yet fully faded.
    bool visible() const;
    // Game seconds until the text has faded out; 0 when it is not playing.
    float secondsLeft() const { return playing_ ? seconds_ - elapsed_ : 0.0f; }
    // How far above its place now the object will be `seconds` of game time from now. A text
    // that is not playing is taken as played now with the default rise and time, so a pool
    // can ask where a text it is about to show will go.
    float riseAfter(float seconds) const;
    // Removes the object once the text has faded (for texts made just to float once).
    void setDestroyWhenDone(bool destroy) { destroyWhenDone_ = destroy; }

    // Advances the motion by `seconds` of game time; update() does it every frame.
    void advance(float seconds);
    void update() override;

    // The curves, by fraction of the time (0..1): height gained as a share of the rise,
    // size as a factor of the starting height, and opacity as a factor of the start's.
    static float riseAt(float fraction);
    static float scaleAt(float fraction);
    static float opacityAt(float fraction);

private:
    void apply(TextRenderer& text);
    void finish(TextRenderer& text);

    Ref<TextRenderer> text_;
    Vec3 start_;
    Color color_;
    float height_ = 0.0f;
    float rise_ = kDefaultRise;
    float seconds_ = kDefaultSeconds;
    float elapsed_ = 0.0f;
    bool playing_ = false;
    bool destroyWhenDone_ = false;
};

}  // namespace engine
