// The "Parental Gate" template: a dimmed screen over everything (adverts included) with the
// grown-ups' panel: the task, eight picture tiles in two rows, the hold bar and the close button.
#include "content/kit/Kit.h"
#include "content/parents/ParentsUi.h"
#include "engine/core/Registrations.h"
#include "engine/core/Runtime.h"
#include "src/parents/ParentalGate.h"

namespace {

using namespace engine;
using Game::Scripts::Parents::ParentalGate;
namespace kit = content::kit;
namespace parents = content::parents;

const char* kPictures[] = {"sun", "moon", "fish", "boat", "apple", "tree", "car", "house"};

GameObject* buildGate(GameObject* staging) {
    GameObject* root = parents::overlayCanvas(staging, ParentalGate::kTemplateName, 1000);
    auto* gate = root->addComponent<ParentalGate>();
    // Takes every press that misses the panel, so nothing under the gate reacts.
    kit::fullScreenColor(root, "Dimmer", {0.10f, 0.12f, 0.22f, 0.72f});

    GameObject* panel =
        kit::image(root, "Panel", "art/parents/panel_gate.svg", {0, 20}, {1400, 860}, true)->gameObject();
    gate->_roundText = parents::label(panel, "Step", "For grown-ups", {0, 370}, {600, 80}, 36, Color::white());
    gate->_prompt = parents::label(panel, "Prompt", "", {0, 225}, {1240, 140}, 44);

    for (int i = 0; i < 8; ++i) {
        const Vec2 pos{-375.0f + 250.0f * float(i % 4), 50.0f - 240.0f * float(i / 4)};
        gate->_tiles.emplace_back(
            kit::image(panel, "Tile" + std::to_string(i + 1), "art/parents/pic_sun.svg", pos, {200, 200}, true));
    }
    for (const char* p : kPictures) {
        gate->_pictureNames.emplace_back(p);
        gate->_pictureArt.push_back(std::string("art/parents/pic_") + p + ".svg");
    }

    kit::image(panel, "HoldBar", "art/parents/hold_bar_back.svg", {0, -350}, {700, 50});
    Image* fill = kit::image(panel, "HoldFill", "art/parents/hold_bar_fill.svg", {0, -350}, {700, 50});
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->setFillAmount(0);
    gate->_holdFill = fill;

    // Top left: the gate may open over an advert, whose own close button sits top right.
    gate->_btnClose = kit::button(panel, "Close", "art/ui/btn_close.svg", {-640, 380}, {140, 140});
    return root;
}

void registerGate(Runtime& rt) { rt.templates().define(ParentalGate::kTemplateName, buildGate); }

}  // namespace

ENGINE_REGISTER(registerGate);
