#pragma once
// The main menu's title sequence: the logo fades in, a scare sound, the music starts while the
// home pictures cross-fade and the logo settles, then Play appears and, at 5.7 s, accepts a press.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace Game::Scripts::Manager::MENU {

class LoadMenu : public engine::Component {
public:
    static constexpr float kPlayReadyAt = 5.7f;

    engine::Ref<engine::Image> _home1, _home2, _logo;
    engine::Ref<engine::GameObject> _logoPos, _btnPlay;
    engine::Ref<engine::GameObject> _zubby, _moffle, _tizzy;
    engine::Ref<engine::GameObject> _zubbyPos, _mofflePos, _tizzyPos;
    bool _canClickBtn = false;

    void PlayBtn_Click();
    void MoveCharacter();

    void onCreate() override;
};

}  // namespace Game::Scripts::Manager::MENU
