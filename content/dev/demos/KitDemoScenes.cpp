// The interaction kit's demonstrations as scenes of their own, opened with `--scene NAME` to look at
// a kit piece in a window or in headless screenshots (nothing in the game opens them):
//   "Demo1"               the hand points at a button until it is clicked
//   "Demo2"               the hand follows a button that slides back and forth
//   "Demo3"               the hand slides from one place to another
//   "DemoDragObject"      two boxes to drag about
//   "DragFollowPathDemo"  a box pushed along a curved path, its progress in a text; R starts again
//   "MoveFollowPathDemo"  a ball on the same path: A next point, M walk to the end, S stop
//   "TestAnim"            Zubby plays "excited", looping, on Space
// The hand appears after 1.5 s without a touch here (5 s in the game) so a short run shows it.
#include <string>
#include <vector>

#include "content/dev/demos/Demo1.h"
#include "content/dev/demos/Demo2.h"
#include "content/dev/demos/Demo3.h"
#include "content/dev/demos/DemoDragObject.h"
#include "content/dev/demos/DragFollowPathDemo.h"
#include "content/dev/demos/MoveFollowPathDemo.h"
#include "content/dev/demos/TestAnim.h"
#include "content/kit/Kit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "src/interaction/CustomPath.h"
#include "src/interaction/DragFollowPath.h"
#include "src/interaction/DragObject.h"
#include "src/interaction/PointDir.h"
#include "src/interaction/TutorialManager.h"

namespace content::dev {

using namespace engine;
using JRB::ActionLib::CustomPath;
using JRB::ActionLib::PointDir;

namespace {

constexpr float kHandDelay = 1.5f;
constexpr float kUnitsPerWorld = 108;  // canvas units in one world unit (1080 / 2 / orthographic size 5)

GameObject* stage() {
    kit::camera();
    GameObject* canvas = kit::canvas();
    kit::fullScreenImage(canvas, "Background", "art/ui/background_gameplay.svg");
    return canvas;
}

Text* caption(GameObject* canvas, const std::string& name, const std::string& words, Vec2 pos) {
    GameObject* g = kit::group(canvas, name, pos, {1600, 90});
    auto* t = g->addComponent<Text>();
    t->setText(words);
    t->fontSize = 56;
    t->outline = true;
    return t;
}

Image* box(GameObject* canvas, const std::string& name, Vec2 pos, Vec2 size, Color color) {
    GameObject* g = kit::group(canvas, name, pos, size);
    auto* img = g->addComponent<Image>();
    img->setColor(color);
    return img;
}

void handSoon() {
    if (auto* tm = JRB::Tutorial::TutorialManager::Instance()) tm->noReactTime = kHandDelay;
}

// The tutorial demos: a button and two places, left and right.
struct ButtonStage {
    GameObject* canvas;
    Button* button;
    std::vector<Ref<GameObject>> places;
};

ButtonStage buttonStage(const std::string& words) {
    GameObject* canvas = stage();
    caption(canvas, "Caption", words, {0, 400});
    handSoon();
    ButtonStage s{canvas, kit::button(canvas, "Button", "art/ui/btn_play.svg", {-500, 0}, {220, 220}), {}};
    s.places = {kit::marker(canvas, "Left", {-500, 0}), kit::marker(canvas, "Right", {500, 0})};
    return s;
}

void buildDemo1(Scene&) {
    ButtonStage s = buttonStage("The hand points at the button until it is clicked");
    GameObject::create("Demo")->addComponent<JRB::Tutorial::Demo1>()->button = s.button;
}

void buildDemo2(Scene&) {
    ButtonStage s = buttonStage("The hand follows the sliding button");
    auto* demo = GameObject::create("Demo")->addComponent<JRB::Tutorial::Demo2>();
    demo->button = s.button;
    demo->pos = s.places;
}

void buildDemo3(Scene&) {
    ButtonStage s = buttonStage("The hand slides from left to right; a click stops it");
    auto* demo = GameObject::create("Demo")->addComponent<JRB::Tutorial::Demo3>();
    demo->button = s.button;
    demo->pos = s.places;
}

JRB::ActionLib::DragObject* draggable(GameObject* canvas, const std::string& name, Vec2 pos, Color color) {
    GameObject* g = box(canvas, name, pos, {220, 220}, color)->gameObject();
    auto* drag = g->addComponent<JRB::ActionLib::DragObject>();
    drag->eventTrigger = g->addComponent<EventTrigger>();
    return drag;
}

void buildDemoDragObject(Scene&) {
    GameObject* canvas = stage();
    caption(canvas, "Caption", "Drag either box", {0, 400});
    auto* demo = GameObject::create("Demo")->addComponent<JRB::ActionLib::DemoDragObject>();
    demo->dragObject1 = draggable(canvas, "Box1", {-400, 0}, {0.95f, 0.45f, 0.25f, 1});
    demo->dragObject2 = draggable(canvas, "Box2", {400, 0}, {0.25f, 0.55f, 0.95f, 1});
}

// An anchor at p (canvas units) with its handles at p + in and p + out.
void anchor(GameObject* path, Vec2 p, Vec2 in, Vec2 out, PointDir::DirOption dir) {
    auto world = [](Vec2 c) { return Vec3{c.x / kUnitsPerWorld, c.y / kUnitsPerWorld, 0}; };
    GameObject* a = GameObject::create("Anchor", path);
    a->transform().setPosition(world(p));
    GameObject::create("In", a)->transform().setPosition(world(p + in));
    GameObject::create("Out", a)->transform().setPosition(world(p + out));
    if (dir != PointDir::DirOption::None) a->addComponent<PointDir>()->dir = dir;
}

// A path rising to the right over two arcs, with a dot on each of its 31 stops.
CustomPath* curvedPath(GameObject* canvas) {
    auto* path = GameObject::create("Path")->addComponent<CustomPath>();
    using Dir = PointDir::DirOption;
    anchor(path->gameObject(), {-700, -250}, {0, 0}, {200, 250}, Dir::Right);
    anchor(path->gameObject(), {0, 0}, {-250, 0}, {250, 0}, Dir::Right);
    anchor(path->gameObject(), {700, 250}, {-200, -250}, {0, 0}, Dir::None);
    path->Measure();
    for (int i = 0; i <= JRB::ActionLib::MoveFollowPathDemo::kSteps; ++i) {
        Vec3 at = path->GetPos(float(i) / JRB::ActionLib::MoveFollowPathDemo::kSteps);
        box(canvas, "Stop", {at.x * kUnitsPerWorld, at.y * kUnitsPerWorld}, {18, 18}, {1, 1, 1, 0.8f});
    }
    return path;
}

void buildDragFollowPathDemo(Scene&) {
    GameObject* canvas = stage();
    caption(canvas, "Caption", "Push the box along the path; R starts again", {0, 400});
    CustomPath* path = curvedPath(canvas);
    Image* pushed = box(canvas, "Box", {0, 0}, {150, 150}, {0.95f, 0.45f, 0.25f, 1});
    auto* follower = GameObject::create("Follower")->addComponent<JRB::ActionLib::DragFollowPath>();
    follower->dragObject = pushed->gameObject()->addComponent<EventTrigger>();
    follower->movePath = path;
    auto* demo = GameObject::create("Demo")->addComponent<JRB::ActionLib::DragFollowPathDemo>();
    demo->dragFollowPath = follower;
    demo->text = caption(canvas, "Progress", "", {0, -420});
}

void buildMoveFollowPathDemo(Scene&) {
    GameObject* canvas = stage();
    caption(canvas, "Caption", "A: next point   M: walk to the end   S: stop", {0, 400});
    CustomPath* path = curvedPath(canvas);
    Image* mover = box(canvas, "Mover", {-700, -250}, {90, 90}, {0.25f, 0.55f, 0.95f, 1});
    auto* demo = GameObject::create("Demo")->addComponent<JRB::ActionLib::MoveFollowPathDemo>();
    demo->path = path;
    demo->mover = mover->gameObject();
}

void buildTestAnim(Scene&) {
    GameObject* canvas = stage();
    caption(canvas, "Caption", "Space: Zubby gets excited", {0, 400});
    GameObject* zubby = kit::figure(canvas, "Zubby", "Zubby", {0, -400});
    auto* test = zubby->addComponent<JRB::Animation::TestAnim>();
    test->anim = {"excited", {}};
}

void registerScenes(Runtime& rt) {
    rt.scenes().registerScene("Demo1", buildDemo1);
    rt.scenes().registerScene("Demo2", buildDemo2);
    rt.scenes().registerScene("Demo3", buildDemo3);
    rt.scenes().registerScene("DemoDragObject", buildDemoDragObject);
    rt.scenes().registerScene("DragFollowPathDemo", buildDragFollowPathDemo);
    rt.scenes().registerScene("MoveFollowPathDemo", buildMoveFollowPathDemo);
    rt.scenes().registerScene("TestAnim", buildTestAnim);
}

}  // namespace

}  // namespace content::dev

ENGINE_REGISTER(content::dev::registerScenes);
