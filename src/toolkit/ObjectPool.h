#pragma once
// A pool of scene objects copied from one template. Handed-out objects are in ListCurrent (in
// hand-out order), waiting ones in ListAvailable (in return order) under spawnerTrans. Objects
// destroyed behind the pool's back (a scene unload) are dropped from both lists when next seen.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"

namespace JRB::Common {

class ObjectPool {
public:
    ObjectPool(engine::TemplateRef templ, engine::GameObject* spawner);

    // The first waiting object, made first when none waits; its active state is left as it is.
    // Null (logged) when the template cannot be instantiated.
    engine::GameObject* GetObjInPool();
    // Copies the template under spawnerTrans into the waiting list; null when that fails.
    engine::GameObject* InitantiateObj();
    // Back to the waiting list under spawnerTrans (world placement kept); raises OnObjRemoved.
    void RemoveObj(engine::GameObject* obj);
    void RemoveAllCurrentObj();
    void DestroyListAvailable();

    std::vector<engine::GameObject*> ListCurrent();
    std::vector<engine::GameObject*> ListAvailable();

    std::function<void(engine::GameObject*)> OnObjRemoved;

    engine::TemplateRef templ;
    engine::Ref<engine::GameObject> spawnerTrans;

private:
    static void prune(std::vector<engine::Ref<engine::GameObject>>& list);
    std::vector<engine::Ref<engine::GameObject>> listCurrent, listAvailable;
};

}  // namespace JRB::Common
