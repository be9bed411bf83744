#pragma once
// Content (scenes, templates) registers itself from static initialisers in its own files, so
// adding a scene never means editing a central list. The app runs them once per runtime.
#include <functional>
#include <vector>

namespace engine {

class Runtime;

class Registrations {
public:
    using Fn = void (*)(Runtime&);
    static bool add(Fn fn, int order = 0);
    static void runAll(Runtime& runtime);
};

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers fn(Runtime&) to run whenever the content is set up.
#define ENGINE_REGISTER(fn) \
    static const bool ENGINE_CONCAT(engine_registered_, __LINE__) = ::engine::Registrations::add(&fn)

}  // namespace engine
