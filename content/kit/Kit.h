#pragma once
// Building blocks for authored scenes and templates. Canvas positions are reference pixels from
// the centre of the 1920x1080 screen, y up; art paths are relative to assets/ ("art/ui/logo.svg").
//
//   GameObject* cam    = kit::camera();                        // main camera, orthographic size 5
//   GameObject* canvas = kit::canvas();                        // root canvas tagged "Canvas"
//   kit::fullScreenImage(canvas, "Background", "art/ui/background_gameplay.svg");
//   Image* logo   = kit::image(canvas, "Logo", "art/ui/logo.svg", {0, 200});   // native size
//   Button* play  = kit::button(canvas, "Play", "art/ui/btn_play.svg", {0, -250}, {260, 260},
//                               [] { ... });
//   GameObject* z = kit::figure(canvas, "Zubby", "Zubby", {-600, -500});      // feet at the point
//   GameObject* m = kit::marker(canvas, "ZubbyPos", {-300, -500});            // a bare position
//
// A figure carries a SkeletonGraphic (its rig from assets/art/characters/<Rig>/rig.json, playing
// `idle`), an AnimationSpineController and an AnimControl whose descriptors name the rig's
// animations (run, jump, idle, excited, head_shake). Effect templates for the spawner pools
// ("FX Blast", "FX Light", "FX Smoke", "FX Drag", "FX Mouse", "FX Bong1".."FX Bong3") are defined
// by kit::defineEffects, which content set-up runs for every runtime.
#include <functional>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {
class Runtime;
}

namespace content::kit {

engine::GameObject* camera();
engine::GameObject* canvas(const std::string& name = "Canvas", int sortingOrder = 0);
// An image of an art file. size {0, 0}: the picture's own size. Images take no pointer hits
// unless raycast is set.
// Puts an art file's picture on an existing object (a group that also carries other components).
engine::Image* picture(engine::GameObject* g, const std::string& art, bool raycast = false);
engine::Image* image(engine::GameObject* parent, const std::string& name, const std::string& art, engine::Vec2 pos,
                     engine::Vec2 size = {}, bool raycast = false);
// An image stretched over the whole parent.
engine::Image* fullScreenImage(engine::GameObject* parent, const std::string& name, const std::string& art,
                               bool raycast = false);
// A transparent image on an existing object that takes pointer hits over its whole rectangle
// (generous grab areas, drop areas, input blockers).
engine::Image* invisibleHit(engine::GameObject* g);
// A plain coloured rectangle (dimmers, blockers) stretched over the parent.
engine::Image* fullScreenColor(engine::GameObject* parent, const std::string& name, engine::Color color,
                               bool raycast = true);
// One piece of a scene drawn in parts, in pixels of the 1920x1080 screen (y down from the top): a
// picture drawn 1:1 at its own size w x h with its top-left corner at (x, y), or, where art is null,
// a flat colour 0xRRGGBB over that box. Large plain areas become flat fills and opaque strips, so a
// scene holds small pictures instead of a full-screen one.
struct ScenePiece {
    const char* art;
    int x, y, w, h;
    unsigned rgb = 0;
};
// One piece as a child of `parent` (a group of the screen's size); `art`, when given, is drawn in
// place of the piece's own (a name completed at run time).
engine::Image* scenePiece(engine::GameObject* parent, const ScenePiece& piece, const char* art = nullptr);
// The pieces as children of `parent`, in drawing order.
void scenePieces(engine::GameObject* parent, std::span<const ScenePiece> pieces);
// Game2's sunny street, where Game3's intro drives the bus too: children wait on the pavement
// (y 700..860 from the top), the bus drives on the road below it.
void street(engine::GameObject* parent);
engine::Button* button(engine::GameObject* parent, const std::string& name, const std::string& art, engine::Vec2 pos,
                       engine::Vec2 size = {}, std::function<void()> onClick = {});
engine::GameObject* figure(engine::GameObject* parent, const std::string& name, const std::string& rig,
                           engine::Vec2 feet, float scale = 1, const std::string& skin = "default");
engine::GameObject* marker(engine::GameObject* parent, const std::string& name, engine::Vec2 pos);
// A rectangle of the given size with nothing drawn (a group to move or hide together).
engine::GameObject* group(engine::GameObject* parent, const std::string& name, engine::Vec2 pos = {},
                          engine::Vec2 size = {1920, 1080});

void defineEffects(engine::Runtime& runtime);

// Turns a mini-game needs (the gameplay scene's ScoreManager.MaxScore while that key runs).
// Mini-game content calls this from its own registration; unknown keys get 0.
void setGameTurns(const std::string& levelKey, int turns);
int gameTurns(const std::string& levelKey);

}  // namespace content::kit
