#pragma once
// Names of the child objects of a surprise egg (Game5). The design calls the holder EnumGame; it
// holds names, not an enumeration.
namespace Game::Scripts::Manager::All {

struct EnumGame {
    static constexpr const char* Moc = "Moc";
    static constexpr const char* Trung = "Trung";
    static constexpr const char* CatTren = "CatTren";
    static constexpr const char* CatDuoi = "CatDuoi";
    static constexpr const char* VetNut2 = "VetNut2";
    static constexpr const char* VetNut1 = "VetNut1";
    static constexpr const char* AnhSang = "AnhSang";
};

}  // namespace Game::Scripts::Manager::All
