#pragma once
// An authored list of the studio's apps: each child of `content` carries an ItemCrossPromo, and
// `icons` holds one picture per child whose asset name is the app's package id.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace JRB::Ads::CrossPromo {

class CrossPromo : public engine::Component {
public:
    engine::Ref<engine::GameObject> content;
    std::vector<std::shared_ptr<engine::Sprite>> icons;

    void onStart() override;
};

}  // namespace JRB::Ads::CrossPromo
