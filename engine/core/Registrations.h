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

#define ZUBBY_CONCAT_INNER(a, b) a##b
#define ZUBBY_CONCAT(a, b) ZUBBY_CONCAT_INNER(a, b)
// Registers fn(Runtime&) to run whenever the content is set up.
#define ZUBBY_REGISTER(fn) static const bool ZUBBY_CONCAT(zubby_registered_, __LINE__) = ::engine::Registrations::add(&fn)

}  // namespace engine
