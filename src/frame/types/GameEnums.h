#pragma once
// Enumerations shared by the mini-games (32-bit, members in value order).
#include <cstdint>

namespace Game::Scripts::Manager::All {

enum class ItemType : int32_t { Tat = 0, Ao = 1, Quan = 2, GangTay = 3, Mu = 4, Khan = 5 };
// `Whilte` is spelled so; its voice clip is "White".
enum class ItemColor : int32_t {
    Red = 0,
    Blue = 1,
    Yellow = 2,
    Pink = 3,
    Green = 4,
    Whilte = 5,
    Orange = 6,
    Violet = 7,
    Black = 8,
    Brown = 9
};
enum class ItemDirection : int32_t { Left = 0, Right = 1 };
enum class Gender : int32_t { Girl = 0, Boy = 1 };
enum class StateAnim : int32_t { EXCITED = 0, LACDAU = 1, RUN = 2, JUMP = 3, IDLE = 4 };
enum class TrainState : int32_t { None = 0, Character = 1, Candy = 2, GiftForZB = 3 };
enum class Game10State : int32_t { State1 = 0, State2 = 1, State3 = 2, State4 = 3 };

}  // namespace Game::Scripts::Manager::All
