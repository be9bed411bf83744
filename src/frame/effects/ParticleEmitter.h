#pragma once
// A minimal particle system drawn as small images: a burst and/or a steady stream of particles
// that fly out, slow, fall, spin, shrink and fade. It plays from the start each time its object
// is activated and runs on scaled time. Every particle object is made once, at creation, so
// playing allocates nothing. Units are the emitter's local units.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Calm.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace Game::Scripts::FX {

class ParticleEmitter : public engine::Component {
public:
    // Authored before creation.
    std::string sprite;  // assets-relative picture of one particle
    int maxParticles = 12;
    int burst = 12;          // particles emitted at once when playing starts
    float rate = 0;          // further particles per second while emitting
    float emitDuration = 0;  // seconds of the stream after the burst
    float lifetime = 0.6f;   // seconds per particle (varies by +-20 %)
    float speedMin = 0.5f, speedMax = 1.5f;
    float directionDegrees = 90;  // centre of the spray, counter-clockwise from +x
    float spreadDegrees = 360;    // full width of the spray
    float gravity = 0;            // units per second squared, downwards
    float drag = 1.5f;            // per second: speed falls off smoothly
    float startSize = 0.25f, endSize = 0.05f;
    float spinMax = 180;  // degrees per second, random sign
    float startAlpha = 1, endAlpha = 0;
    engine::Color color = engine::Color::white();
    float spawnRadius = 0;  // particles start anywhere in this disc

    int liveParticles() const;
    bool isPlaying() const { return _playing; }
    void Play();

    void onCreate() override;
    void onEnable() override { Play(); }
    void onUpdate() override;
    void onDisable() override { _calm.set(false); }

private:
    struct Particle {
        engine::Ref<engine::GameObject> obj;
        engine::Vec2 pos, vel;
        float age = 0, life = 0, spin = 0, angle = 0;
        bool alive = false;
    };
    void emit();
    std::vector<Particle> _particles;
    std::shared_ptr<engine::Sprite> _sprite;
    float _time = 0, _emitCarry = 0;
    bool _playing = false;
    engine::CalmHold _calm{engine::CalmSource::Motion};  // while particles fly: full frame rate
};

}  // namespace Game::Scripts::FX
