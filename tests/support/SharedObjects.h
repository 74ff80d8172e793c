// The game's process-wide objects for a test or benchmark on a booted engine:
// the game's folder is the working folder and its tables are read, the engine
// globals point at the engine, and the fonts and shared pictures the caller
// hands over take the places start-up fills. At the end all of it is freed and
// cleared, and the working folder is what it was.
#pragma once

#include <filesystem>

namespace ZOT {
class ST_GAME;
class ZFONT;
}  // namespace ZOT
class ZSPRITE;

namespace testsupport {

class SharedObjects {
public:
    SharedObjects(ZOT::ST_GAME& game, const std::filesystem::path& folder);
    ~SharedObjects();
    SharedObjects(const SharedObjects&) = delete;
    SharedObjects& operator=(const SharedObjects&) = delete;

    // Takes the fonts for `comix`, `big` and `expenseFont`.
    void SetFonts(ZOT::ZFONT* small, ZOT::ZFONT* large, ZOT::ZFONT* expense);
    // Takes the pictures for `blackTranslucent`, `sprRotPzl` and `sprNotRotPzl`.
    void SetPictures(ZSPRITE* dim, ZSPRITE* turned, ZSPRITE* notTurned);
    // Takes the plates `whiteSplain` and `shadowSplain`.
    void SetPlates(ZSPRITE* white, ZSPRITE* shadow);
    // Empty fonts (they draw nothing) and small blank pictures, for tests that
    // never look at text.
    void SetBlanks();

private:
    std::filesystem::path old_;
};

}  // namespace testsupport
