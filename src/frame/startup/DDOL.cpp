/*
 * Creates the host on demand: Instance runs Setup first, and Setup returns at once while
 * g_instance is set, so repeated calls share one object.
 */
#include "src/frame/startup/DDOL.h"

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"

namespace JRB::Common {

namespace {
engine::Ref<DDOL> g_instance;
}

void DDOL::Setup() {
    if (g_instance) return;
    engine::GameObject* g = engine::GameObject::create("DDOL");
    g_instance = g->addComponent<DDOL>();
    engine::Runtime::current().scenes().dontDestroyOnLoad(g);
}

DDOL* DDOL::Instance() {
    Setup();
    return g_instance.get();
}

}  // namespace JRB::Common
