#pragma once
// Game9, gift delivery: each turn three children pop up in smoke and say hello; Zubby walks across
// with his sack and leaves three gifts, one per child's colour. The child drags each gift onto the
// child of its colour, who says thank you and jumps; a gift for someone of another colour, or for a
// child who already has one, is refused with a disappointed voice and flies back. When the turn's
// gifts are given everyone says goodbye and vanishes; one point per turn, the finish at the maximum.
//
// What a bot can read (it acts only through pointer input):
//   Instance()          the live manager (null outside Game9)
//   CharacterActive()   this turn's children (CharacterGame9Controller: ItemColor(), HaveGift())
//   GiftActive()        this turn's gifts (GiftGame9: ItemColor(), CorrectItem(), DefaultPos());
//                       a gift is on the ground once it is active and its DefaultPos is set
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "src/frame/flow/Singleton.h"

namespace Game::Scripts::Gameplay::Game9 {

class Game9Manager : public Game::SceneSingleton<Game9Manager> {
public:
    // Authored.
    std::vector<engine::Ref<engine::GameObject>> _characterEndPos;
    std::vector<engine::Ref<engine::GameObject>> _characterList;
    std::vector<engine::Ref<engine::GameObject>> _gifts;
    std::vector<engine::Ref<engine::GameObject>> _spawnGiftPos;
    engine::Ref<engine::GameObject> _satanStartPos, _satanEndPos;
    engine::Ref<engine::GameObject> _satan;

    // State.
    int _countGift = 0;
    std::vector<engine::Ref<engine::GameObject>> _characterActive;
    std::vector<engine::Ref<engine::GameObject>> _giftActive;

    const std::vector<engine::Ref<engine::GameObject>>& CharacterActive() const { return _characterActive; }
    const std::vector<engine::Ref<engine::GameObject>>& GiftActive() const { return _giftActive; }
    int CharactersLeft() const { return int(_characterList.size()); }

    void StartGame();
    void GetCharacter();
    void ShowCharacter(engine::GameObject* snowBallPos);
    void ShowSatan();
    void ShowGift();
    void RemoveGift(engine::GameObject* gift);
    void CheckFinishGame();

    void onStart() override;

private:
    void LeaveGift(std::vector<engine::Ref<engine::GameObject>>& working, size_t place);
    void PointAtNextGift();
    void EndRound(const char* why);
    bool _ended = false;
};

}  // namespace Game::Scripts::Gameplay::Game9
