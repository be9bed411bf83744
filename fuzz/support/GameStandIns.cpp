// What the settings records call into beyond their readers, standing in for the rest of the game
// and the HTTP layer (which the fuzz build does not compile).
#include "engine/core/Application.h"
#include "engine/net/HttpRequest.h"
#include "src/toolkit/Master.h"

namespace JRB::Common {

bool Master::IsAndroid() { return true; }

}  // namespace JRB::Common

namespace engine {

bool HttpRequest::isSecureOrLocal(std::string_view) { return false; }

// No runtime in the fuzz build: the records read the description of a game in the build tree.
const AppDescription& Application::description() {
    static const AppDescription app;
    return app;
}

}  // namespace engine
