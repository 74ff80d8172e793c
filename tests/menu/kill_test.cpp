// The game killed outright in the middle of a puzzle, over and over: every
// restart offers the puzzle back with every join made two seconds or more
// before the kill, and nothing in the player's folder is left unreadable.
//
// Each round is a child process running the real game on the headless
// platform in real time (its clock follows the wall clock, so the file kept
// aside is written when it would be for a player); it tells the test what it
// does through a pipe, and the test kills it at a random moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "GAME/BOARD/PUZZLE_PIECES_SYSTEM.h"
#include "GAME/GameGlobals.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE.h"
#include "GAME/KEEPING/PUZZLE_PLAYER_PROFILE_FILE.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/MENU/PUZZLE.h"
#include "GAME/SAVE_LOAD_CONFIG.h"
#include "GAME/WINDOWS/FAQ_SCREEN.h"
#include "tests/gamedata/GameFolder.h"
#include "tests/support/HeadlessBoot.h"
#include "tests/support/ScriptedPlayer.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 20, kEnter = 0x0D;

// What a round's game tells the test, one line each.
struct Report {
    char what = 0;  // 'o' offered (n: 1 or 0), 'r' resumed with n joins, 'p' played on with n joins, 'j' joined: n joins, 'x' failed
    int n = 0;
    Clock::time_point at;
};

// The game of one round: boots, takes the puzzle offered back (or starts the
// selected picture), then joins a piece now and then until it is killed.
// Never returns.
[[noreturn]] void PlayUntilKilled(int out, std::uint32_t seed) {
    auto tell = [out](char what, int n) {
        char line[32];
        const int len = std::snprintf(line, sizeof line, "%c %d\n", what, n);
        if (::write(out, line, static_cast<std::size_t>(len)) != len) ::_exit(3);
    };
    ZOT::platform::HeadlessPlatform* platform = testsupport::BootHeadlessGame({1024, 768});
    if (!platform) tell('x', 0), ::_exit(2);
    ScriptedPlayer player(*platform, *Game);
    // The game's clock keeps to the wall clock, as for a player.
    auto last = Clock::now();
    auto live = [&](double seconds) {
        const auto until = Clock::now() + std::chrono::duration<double>(seconds);
        while (Clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(8));
            const auto now = Clock::now();
            player.Step(static_cast<std::uint32_t>(
                std::max<long long>(1, std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count())));
            last = now;
        }
    };
    live(0.2);
    tell('o', puzzle->asideOffer != nullptr);
    player.Key(kEnter);  // yes to the offer, or the selected picture at once
    if (puzzle->MenuState != GAME::PUZZLE::PLAYING) tell('x', 1), ::_exit(2);
    GAME::PUZZLE_PIECES_SYSTEM& board = *puzzle->pPieceSys;
    tell('r', board.regCg);
    std::mt19937 random(seed);
    for (;;) {
        live(0.3 + (random() % 700) / 1000.0);
        const int joins = board.regCg;
        if (puzzle->faqScreen)
            player.Key(kEnter);  // a help card: read and closed
        else if (board.regF > 3)  // the last pieces stay apart: a won puzzle leaves nothing to offer
            player.PlaceOne(board);
        tell(board.regCg != joins ? 'j' : 'p', board.regCg);
    }
}

class KilledInPlay : public testing::Test {
protected:
    void SetUp() override {
        folder.AddLastPlayer("Игрок");
        // The game's names for its packs, to check the files the rounds leave.
        LoadConfig();
    }

    // Starts a round's game and kills it `after` seconds from its first
    // report; what it told until then.
    std::vector<Report> Round(int round, double after) {
        int pipeEnds[2];
        EXPECT_EQ(::pipe(pipeEnds), 0);
        std::fflush(nullptr);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            PlayUntilKilled(pipeEnds[1], static_cast<std::uint32_t>(round));
        }
        ::close(pipeEnds[1]);
        std::vector<Report> reports;
        std::FILE* in = ::fdopen(pipeEnds[0], "r");
        char line[32];
        Clock::time_point deadline = Clock::now() + std::chrono::minutes(2);
        // The first report comes once the game has loaded; the kill is timed
        // from it. Reports come at least once a second, so the kill is never
        // more than that late.
        while (Clock::now() < deadline && std::fgets(line, sizeof line, in)) {
            Report r;
            r.at = Clock::now();
            std::sscanf(line, "%c %d", &r.what, &r.n);
            if (reports.empty()) deadline = r.at + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(after));
            reports.push_back(r);
            if (r.what == 'x') break;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        std::fclose(in);
        return reports;
    }

    fs::path Dir() { return folder.Profiles() / "Игрок"; }

    testsupport::GameFolder folder{false};
};

}  // namespace

TEST_F(KilledInPlay, EveryRestartOffersThePuzzleWithEveryJoinMadeTwoSecondsBeforeTheKill) {
    std::mt19937 random(2612);
    int kept = -1;  // joins in the file kept aside after the last kill; -1: no file
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double after = 1.0 + (random() % 4000) / 1000.0;
        const std::vector<Report> reports = Round(round, after);
        ASSERT_GE(reports.size(), 2u);
        ASSERT_NE(reports.back().what, 'x') << "the game did not get to play";
        EXPECT_EQ(reports[0].n, kept >= 0 ? 1 : 0) << "the puzzle kept aside is offered, and only then";
        if (kept >= 0) {
            EXPECT_EQ(reports[1].n, kept) << "resumed with every join it kept";
        }

        // The kill came after the last report; a join told two seconds before
        // that is on disk.
        const Clock::time_point killed = reports.back().at;
        int safe = reports[1].n;
        for (const Report& r : reports)
            if (r.what == 'j' && killed - r.at >= std::chrono::seconds(2)) safe = r.n;

        const fs::path aside = Dir() / "interrupted.pzr";
        GAME::SAVE_FILE s;
        std::string reason;
        if (fs::exists(aside)) {
            ASSERT_TRUE(GAME::ReadSaveFile(aside.string(), s, &reason)) << reason;
            EXPECT_GE(s.regCg, safe);
            kept = s.regCg;
        } else {
            EXPECT_EQ(safe, 0) << "joins were made but nothing was kept aside";
            kept = -1;
        }
        for (const auto& entry : fs::directory_iterator(Dir())) {
            const std::string name = entry.path().filename().string(), ext = entry.path().extension().string();
            if (ext == ".pzl" || ext == ".pzr") {
                EXPECT_TRUE(GAME::ReadSaveFile(entry.path().string(), s, &reason)) << name << ": " << reason;
            } else if (name == "set.bin") {
                GAME::PUZZLE_PLAYER_PROFILE record;
                EXPECT_TRUE(GAME::LoadPlayerRecord(entry.path().string(), record)) << name;
            }
        }
    }
}
