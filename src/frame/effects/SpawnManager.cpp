/*
 * Takes effects from the pools and gives each kind its scale and local position. Each spawn runs
 * in the same order: the pool supplies an object, a null result goes straight back to the caller,
 * and only then is the object adjusted. Particle effects are also told which pool they came from,
 * since ParticleFX releases itself there when its time is up; bubbles are given no pool here.
 */
#include "src/frame/effects/SpawnManager.h"

#include "engine/core/Camera.h"
#include "engine/core/Input.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

using namespace engine;

namespace {
void scaleAll(Transform& t, float s) { t.setLocalScale({s, s, s}); }
// Keeps local x and y but flattens the depth, so the effect lies in its parent's plane.
void zeroZ(Transform& t) {
    Vec3 p = t.localPosition();
    t.setLocalPosition({p.x, p.y, 0});
}
}  // namespace

FX::ParticleFX* SpawnManager::SpawnBlastFx(Vec3 spawnPos) {
    FX::ParticleFX* fx = _blast.SpawnObj(spawnPos, gameObject());
    if (!fx) return nullptr;
    fx->SetPool(&_blast);
    // Scale is set after each spawn, because a reused object may still carry the scale left by its
    // last parent.
    scaleAll(fx->transform(), 150);
    return fx;
}

FX::ParticleFX* SpawnManager::SpawnLightFx(Vec3 spawnPos, GameObject* parentObj) {
    FX::ParticleFX* fx = _lightFx.SpawnObj(spawnPos, parentObj);
    if (!fx) return nullptr;
    fx->SetPool(&_lightFx);
    scaleAll(fx->transform(), 300);
    // Overrides the placement from spawnPos: the effect ends at its parent's origin, moved -10 in
    // local z.
    fx->transform().setLocalPosition({0, 0, -10});
    return fx;
}

FX::ParticleFX* SpawnManager::SpawnSmokeFx(Vec3 spawnPos, GameObject* parentObj) {
    FX::ParticleFX* fx = _smoke.SpawnObj(spawnPos, parentObj);
    if (!fx) return nullptr;
    fx->SetPool(&_smoke);
    scaleAll(fx->transform(), 300);
    fx->transform().setLocalPosition({0, 0, -10});
    return fx;
}

FX::ParticleFX* SpawnManager::DragFx(GameObject* item) {
    if (!item) return nullptr;
    // Parented to the item, so the effect travels with it.
    FX::ParticleFX* fx = _dragFx.SpawnObj(item->transform().position(), item);
    if (!fx) return nullptr;
    fx->SetPool(&_dragFx);
    scaleAll(fx->transform(), 300);
    zeroZ(fx->transform());
    return fx;
}

FX::ParticleFX* SpawnTouchSparkle(FxPool& pool, GameObject* parent) {
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    Vec2 screen = Input::mousePosition();
    // The depth of this point does not matter, as zeroZ flattens it below.
    Vec3 world = cam->screenToWorldPoint({screen.x, screen.y, 0});
    FX::ParticleFX* fx = pool.SpawnObj(world, parent);
    if (!fx) return nullptr;
    fx->SetPool(&pool);
    scaleAll(fx->transform(), 300);
    zeroZ(fx->transform());
    return fx;
}

FX::ParticleFX* SpawnManager::MouseFx() { return SpawnTouchSparkle(_mouseFx, gameObject()); }

FX::FxBong* SpawnManager::SpawnBong(Vec3 spawnPos, GameObject* par) {
    FX::FxBong* b = _bongs.SpawnObj(spawnPos, par);
    if (!b) return nullptr;
    scaleAll(b->transform(), 1);
    zeroZ(b->transform());
    return b;
}

void SpawnManager::ClearAll() {
    _lightFx.ReleaseAll();
    _blast.ReleaseAll();
    _smoke.ReleaseAll();
    _dragFx.ReleaseAll();
}

}  // namespace Game::Scripts::Manager::GAMEPLAY
