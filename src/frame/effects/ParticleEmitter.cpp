/*
 * Simulates a particle effect with UI images. onCreate builds a fixed set of inactive objects,
 * Play resets them and emits the burst, and onUpdate emits at the set rate, then moves, fades and
 * retires particles. The objects are reused, never created during play.
 */
#include "src/frame/effects/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::FX {

using namespace engine;

void ParticleEmitter::onCreate() {
    _sprite = sprite.empty() ? nullptr : Sprite::load(sprite);
    _particles.resize(std::max(0, maxParticles));
    for (size_t i = 0; i < _particles.size(); ++i) {
        GameObject* g = GameObject::createUI("Particle", gameObject());
        g->rectTransform()->setSize({1, 1});
        auto* img = g->addComponent<Image>();
        img->raycastTarget = false;
        img->setSprite(_sprite);
        img->setColor(color);
        g->setActive(false);
        _particles[i].obj = g;
    }
}

void ParticleEmitter::Play() {
    _time = 0;
    _emitCarry = 0;
    _playing = true;
    _calm.set(true);
    // A replay during a running effect clears its remaining particles, so the burst has every
    // surviving slot to use.
    for (auto& p : _particles) {
        p.alive = false;
        if (auto* g = p.obj.get()) g->setActive(false);
    }
    for (int i = 0; i < burst; ++i) emit();
}

int ParticleEmitter::liveParticles() const {
    int n = 0;
    for (auto& p : _particles) n += p.alive;
    return n;
}

// Takes the first free slot; when none is free, the particle is silently dropped.
void ParticleEmitter::emit() {
    for (auto& p : _particles) {
        if (p.alive || !p.obj) continue;
        // The spread is centred on the direction: 90 degrees with a spread of 40 gives 70 to 110.
        float dir = (directionDegrees + Random::range(-0.5f, 0.5f) * spreadDegrees) * kDeg2Rad;
        float speed = Random::range(speedMin, speedMax);
        // The square root spreads the starting points evenly over the disc; a plain random radius
        // would crowd them at the centre.
        float r = spawnRadius * std::sqrt(Random::value());
        float a = Random::range(0.0f, 2 * kPi);
        p.pos = {r * std::cos(a), r * std::sin(a)};
        p.vel = {std::cos(dir) * speed, std::sin(dir) * speed};
        p.age = 0;
        // The lower limit keeps the division by life in onUpdate away from zero.
        p.life = std::max(0.01f, lifetime * Random::range(0.8f, 1.2f));
        p.spin = Random::range(-spinMax, spinMax);
        p.angle = Random::range(0.0f, 360.0f);
        p.alive = true;
        p.obj->setActive(true);
        return;
    }
}

void ParticleEmitter::onUpdate() {
    if (!_playing) return;
    float dt = Time::deltaTime();
    _time += dt;
    if (rate > 0 && _time <= emitDuration) {
        // Fractions carry over between frames: a rate of 6 at 0.25 s adds 1.5, so one particle
        // leaves now and two in the next frame.
        _emitCarry += rate * dt;
        while (_emitCarry >= 1) {
            _emitCarry -= 1;
            emit();
        }
    }
    bool any = false;
    // Exponential damping makes the drag over a given time independent of the frame rate.
    float damp = std::exp(-drag * dt);
    for (auto& p : _particles) {
        if (!p.alive) continue;
        GameObject* g = p.obj.get();
        p.age += dt;
        if (!g || p.age >= p.life) {
            p.alive = false;
            if (g) g->setActive(false);
            continue;
        }
        any = true;
        p.vel = p.vel * damp;
        p.vel.y -= gravity * dt;
        p.pos += p.vel * dt;
        p.angle += p.spin * dt;
        float t = p.age / p.life;
        float size = lerpf(startSize, endSize, t);
        g->transform().setLocalPosition({p.pos.x, p.pos.y, 0});
        g->transform().setLocalEulerAngles({0, 0, p.angle});
        g->transform().setLocalScale({size, size, 1});
        if (auto* img = g->getComponent<Image>()) img->setAlpha(color.a * lerpf(startAlpha, endAlpha, t));
    }
    // The effect ends only after the emission time has passed and no particle is left, so a gap
    // between emissions does not stop it.
    if (!any && _time > emitDuration) _playing = false;
    _calm.set(_playing);
}

}  // namespace Game::Scripts::FX
