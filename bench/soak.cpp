// A long session in one process: the real game on the headless platform plays
// N puzzles through its own controller, as a player would — a picture from the
// book, the scripted player solves it, the win dialog, back to the book — and
// every fifth puzzle is left half done with a save and resumed from the saves
// tab. The resident memory after each puzzle shows whether the game keeps
// something of every puzzle it played.
//
//   soak [N]   (50 by default)
//
// The exit status is 1 when a puzzle could not be played through, or when N is
// at least 10 and the memory after the last puzzle is more than 5 % above the
// memory after the fifth (the first puzzles fill caches that are meant to stay).
// Under LeakSanitizer the run also fails on any leak.
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "GAME/GameGlobals.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "GAME/MENU/FRAME.h"
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/MENU/PUZZLE_BOOK.h"
#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/BOARD/ZDIALOGWIN.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/HeadlessBoot.h"
#include "tests/support/ScriptedPlayer.h"

namespace {

constexpr int kEnter = 0x0D, kEscape = 0x1B;
constexpr int kPicturesTried = 4;  // the first pictures of a category's page

// What the process holds once the allocator has handed its free memory back:
// the game's live data, not the heap the last picture happened to leave behind.
long ResidentKiB() {
    malloc_trim(0);
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

class Session {
public:
    explicit Session(ScriptedPlayer& player) : player_(player) {}

    // Puzzle `i` from the book to the win and back to the book; false with a
    // message when the game did not get there.
    bool Play(int i) {
        GAME::PUZZLE& c = *puzzle;
        if (c.MenuState != GAME::PUZZLE::MENU) return Fail(i, "not in the menu");
        const int tab = i % GAME::PUZZLE_BOOK::kCategoryTabs;
        player_.Click(static_cast<int>(c.cBook->bmass[tab]->pos.x), static_cast<int>(c.cBook->bmass[tab]->pos.y));
        const FRAME_CHOISE_GROUP* group = c.ShownGroup();
        if (!group || group->vFrameList.empty()) return Fail(i, "an empty category");
        const int shown = std::min<int>(kPicturesTried, static_cast<int>(group->vFrameList.size()));
        const FRAME& picture = *group->vFrameList[static_cast<std::size_t>((i / GAME::PUZZLE_BOOK::kCategoryTabs) % shown)];
        player_.DoubleClick(static_cast<int>(picture.pos.x), static_cast<int>(picture.pos.y));
        if (c.MenuState != GAME::PUZZLE::PLAYING || !c.pPieceSys) return Fail(i, "the picture did not start");
        if (!WaitFor([&] { return !c.pPieceSys->pieceList.empty(); }, 5)) return Fail(i, "no pieces");
        player_.Wait(2.5f);  // the pieces fly in; a first player's help shows meanwhile
        CloseHelp();
        // A new player's first press on a piece shows the pocket's help.
        ZST::iPOINT piece;
        if (ScriptedPlayer::GrabPoint(*c.pPieceSys, c.pPieceSys->pieceList.front(), &piece)) player_.Click(piece.x, piece.y);
        CloseHelp();
        if (i % 5 == 4 && !SaveHalfAndResume(i)) return false;
        GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
        if (!player_.Solve(board, 1800)) return Fail(i, "not solved");
        if (!WaitFor([&] { return board.winPanel != nullptr; }, 60)) return Fail(i, "no win dialog");
        player_.Wait(1);
        player_.Click(static_cast<int>(board.winPanel->buttonNo->pos.x), static_cast<int>(board.winPanel->buttonNo->pos.y));
        if (!WaitFor([&] { return c.pPieceSys == nullptr; }, 5)) return Fail(i, "the win dialog did not close");
        return true;
    }

private:
    // Half the pieces placed, then Escape, yes to leaving, yes to saving; the
    // saves tab and Enter bring the puzzle back.
    bool SaveHalfAndResume(int i) {
        GAME::PUZZLE& c = *puzzle;
        GAME::PUZZLE_PIECES_SYSTEM& board = *c.pPieceSys;
        const int half = static_cast<int>(board.pieceList.size()) / 2;
        while (board.regF > half)
            if (!player_.PlaceOne(board)) return Fail(i, "a piece could not be placed");
        player_.Key(kEscape);
        player_.Key(kEnter);
        player_.Key(kEnter);
        if (c.MenuState != GAME::PUZZLE::MENU || !c.saves) return Fail(i, "the puzzle was not saved");
        const auto& tab = c.cBook->bmass[GAME::PUZZLE_BOOK::kCategoryTabs + 1];  // below the own pictures
        player_.Click(static_cast<int>(tab->pos.x), static_cast<int>(tab->pos.y));
        player_.Key(kEnter);
        if (c.MenuState != GAME::PUZZLE::PLAYING || !c.pPieceSys) return Fail(i, "the save did not resume");
        player_.Wait(1);
        return true;
    }

    void CloseHelp() {
        if (puzzle->faqScreen && WaitFor([] { return puzzle->faqScreen && puzzle->faqScreen->active; }, 5))
            player_.Key(kEnter);
    }

    bool WaitFor(const std::function<bool()>& done, float seconds) {
        for (float t = 0; t < seconds; t += ScriptedPlayer::kStepMs / 1000.0f) {
            if (done()) return true;
            player_.Step();
        }
        return done();
    }

    static bool Fail(int i, const char* what) {
        std::fprintf(stderr, "puzzle %d: %s\n", i + 1, what);
        return false;
    }

    ScriptedPlayer& player_;
};

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 50;
    if (n < 1) {
        std::fprintf(stderr, "usage: soak [number of puzzles, at least 1]\n");
        return 2;
    }
    testsupport::GameFolder folder(false);
    folder.AddLastPlayer("Игрок");
    ZOT::platform::HeadlessPlatform* platform = testsupport::BootHeadlessGame(ZST::iPOINT(1024, 768));
    if (!platform) {
        std::fprintf(stderr, "loading did not finish\n");
        return 1;
    }
    ScriptedPlayer player(*platform, *Game);
    player.Wait(0.2f);
    Session session(player);
    std::vector<long> resident;
    for (int i = 0; i < n; ++i) {
        if (!session.Play(i)) return 1;
        resident.push_back(ResidentKiB());
        std::printf("SOAK puzzle %d: %ld KiB resident\n", i + 1, resident.back());
        std::fflush(stdout);
    }
    if (n < 10) return 0;
    const double growth = 100.0 * static_cast<double>(resident.back() - resident[4]) / static_cast<double>(resident[4]);
    std::printf("SOAK after puzzle %d: %+.1f %% since puzzle 5\n", n, growth);
    return growth > 5.0 ? 1 : 0;
}
