#pragma once
// The gameplay scene's effect spawner: six pools and the placement each kind of effect gets.
// Lives on an object under the canvas (the effects are canvas graphics).
#include "engine/core/Component.h"
#include "src/frame/effects/BongPool.h"
#include "src/frame/effects/FxPool.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Manager::GAMEPLAY {

class SpawnManager : public Game::SceneSingleton<SpawnManager> {
public:
    FxPool _blast, _lightFx, _smoke, _dragFx, _mouseFx;
    BongPool _bongs;

    FX::ParticleFX* SpawnBlastFx(engine::Vec3 spawnPos);
    FX::ParticleFX* SpawnLightFx(engine::Vec3 spawnPos, engine::GameObject* parentObj);
    FX::ParticleFX* SpawnSmokeFx(engine::Vec3 spawnPos, engine::GameObject* parentObj);
    FX::ParticleFX* DragFx(engine::GameObject* item);
    FX::ParticleFX* MouseFx();
    FX::FxBong* SpawnBong(engine::Vec3 spawnPos, engine::GameObject* par);
    // Takes back every light, blast, smoke and drag effect; touch sparkles and bubbles stay.
    void ClearAll();
};

// Touch sparkle placement shared with GameManager: at the pointer, under `parent`.
FX::ParticleFX* SpawnTouchSparkle(FxPool& pool, engine::GameObject* parent);

}  // namespace Game::Scripts::Manager::GAMEPLAY
