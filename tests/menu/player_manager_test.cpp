// The player manager in the running game: open on a first start and from the
// menu's change-player plate, new players typed in, players switched and
// deleted, and names that must never become folders refused.
#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/PLAYERS/PAZZLE_PROFILE_MANAGER.h"
#include "GAME/PLAYERS/PUZZLE_PROFILE.h"
#include "GAME/KEEPING/PUZZLE_PROGRESS.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/ZBUTTON.h"
#include "tests/menu/MenuGame.h"

namespace fs = std::filesystem;
using GAME::PUZZLE;
using testsupport::ReadBytes;
using testsupport::WriteBytes;

namespace {

constexpr int kBackspace = 0x08, kEnter = 0x0D, kEscape = 0x1B;

class PlayerManager : public MenuGame {
protected:
    const ZLISTBOX& List() { return *Manager()->list; }
    // The names as the rows show them, top first.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (auto e = List().vect.rbegin(); e != List().vect.rend(); ++e) rows.push_back(e->string);
        return rows;
    }
    std::string Selected() {
        const char* s = Manager()->GetCurString();
        return s ? s : "(none)";
    }
    // Add, the text typed as one commit, then Enter (nothing typed for an empty text).
    void TypeNewName(const char* typed) {
        ClickOn(Manager()->buttonAdd.get());
        ASSERT_FALSE(Manager()->upd) << "the new-player dialog is open";
        if (*typed) player->Type(typed);
        player->Key(kEnter);
        EXPECT_TRUE(Manager()->upd) << "and closed again";
    }
    // The delete button, then the answer to its question.
    void Delete(bool yes = true) {
        const std::string who = Selected();
        ClickOn(Manager()->buttonDel.get());
        ASSERT_NE(Manager()->deleteQ, nullptr) << "a delete is asked first";
        EXPECT_NE(std::string(Manager()->deleteQ->question).find(who), std::string::npos) << "naming the player";
        EXPECT_FALSE(Manager()->deleteQ->IsNotice());
        player->Key(yes ? kEnter : kEscape);
        EXPECT_EQ(Manager()->deleteQ, nullptr);
    }
    fs::path Profiles() const { return folder.Profiles(); }
    void Restart() {
        delete puzzle;
        puzzle = new PUZZLE();
        player->Wait(0.2f);
    }
};

class FirstStart : public PlayerManager {
protected:
    FirstStart() { firstStart = true; }
};

// Every entry below `root` except the subtree `skip`: folders as "/", links as
// their target, files by content. Links are never followed.
std::map<std::string, std::string> Tree(const fs::path& root, const fs::path& skip) {
    std::map<std::string, std::string> tree;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path() == skip) {
            it.disable_recursion_pending();
            continue;
        }
        const std::string at = fs::relative(it->path(), root).string();
        if (it->is_symlink())
            tree[at] = "-> " + fs::read_symlink(it->path()).string();
        else if (it->is_directory())
            tree[at] = "/";
        else
            tree[at] = ReadBytes(it->path());
    }
    return tree;
}

std::vector<std::string> Entries(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using Names = std::vector<std::string>;

}  // namespace

TEST_F(FirstStart, TheFirstPlayerIsAskedHisNameAndOnlyADeclineMakesTheDefaultPlayer) {
    struct Case {
        const char* what;
        const char* typed;  // then Enter; null for Escape
        const char* player;
    };
    const Case cases[] = {
        {"a name typed", "Маша", "Маша"},
        {"declined with Escape", nullptr, "Игрок"},
        {"Enter on an empty field", "", "Игрок"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        for (const auto& e : fs::directory_iterator(Profiles()))
            if (e.path().filename() != "game.xml") fs::remove_all(e.path());
        Restart();
        PUZZLE& c = controller();
        ASSERT_NE(Manager(), nullptr);
        EXPECT_TRUE(Manager()->AsksFirstName());
        EXPECT_FALSE(Manager()->upd) << "the new-player dialog is open";
        EXPECT_TRUE(Manager()->InputName->editText->enable) << "and its field takes the keys";
        EXPECT_EQ(Entries(Profiles()), Names{"game.xml"}) << "nobody has a folder before he answers";

        if (k.typed) {
            if (*k.typed) player->Type(k.typed);
            player->Key(kEnter);
        } else {
            player->Key(kEscape);
        }
        EXPECT_EQ(Manager(), nullptr) << "one answer closes it";
        EXPECT_EQ(c.quitQ, nullptr) << "and does not reach the menu";
        EXPECT_EQ(c.profile->name, k.player);
        EXPECT_EQ(ReadBytes(Profiles() / "LC.pzl"), k.player);
        EXPECT_TRUE(fs::exists(Profiles() / k.player / "set.bin"));
        EXPECT_EQ(Entries(Profiles()), (Names{"LC.pzl", "game.xml", k.player}));

        Restart();
        EXPECT_EQ(controller().profile->name, k.player);
        EXPECT_EQ(Manager(), nullptr);
    }
}

TEST_F(PlayerManager, ThePlateSwitchesPlayersAndDeletesThem) {
    PUZZLE& c = controller();
    fs::create_directories(Profiles() / "Борис");
    GAME::PROGRESS_ITEM finished;
    finished.face = "1.jpg";
    ASSERT_TRUE(GAME::AppendProgress((Profiles() / "Борис" / C_NAME_PROGRESS_FILE).string(), finished));
    EXPECT_FALSE(c.BtnScors->active);

    ClickOn(c.changePlayer);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Rows(), (Names{"Игрок", "Борис"}));
    EXPECT_EQ(Selected(), "Игрок") << "the current player, on top";
    ClickName("Борис");
    EXPECT_EQ(Selected(), "Борис");
    ClickOn(Manager()->buttonOk.get());
    ASSERT_EQ(Manager(), nullptr);
    EXPECT_EQ(c.profile->name, "Борис");
    EXPECT_EQ(ReadBytes(Profiles() / "LC.pzl"), "Борис");
    EXPECT_TRUE(fs::exists(Profiles() / "Борис" / "set.bin"));
    EXPECT_TRUE(c.BtnScors->active) << "his finished puzzle is on his score board";

    // The top panel opens it as well. Deleting the current player makes the
    // next one current; the manager stays open.
    ClickOn(c.UpPanelka);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Selected(), "Борис");
    Delete(false);
    EXPECT_TRUE(fs::exists(Profiles() / "Борис" / C_NAME_PROGRESS_FILE)) << "no is no";
    EXPECT_EQ(Rows(), (Names{"Борис", "Игрок"}));
    Delete();
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(fs::exists(Profiles() / "Борис"));
    EXPECT_EQ(Rows(), Names{"Игрок"});
    EXPECT_EQ(c.profile->name, "Игрок");
    EXPECT_EQ(ReadBytes(Profiles() / "LC.pzl"), "Игрок");
    EXPECT_FALSE(c.BtnScors->active);

    // The last one deleted: the default player is back, with a fresh folder.
    WriteBytes(Profiles() / "Игрок" / "1.pzl", "<save/>");
    Delete();
    EXPECT_EQ(Rows(), Names{"Игрок"});
    EXPECT_EQ(Selected(), "Игрок");
    EXPECT_EQ(Entries(Profiles() / "Игрок"), Names{"set.bin"});
    ClickOn(Manager()->buttonCancel.get());
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(c.profile->name, "Игрок");
}

TEST_F(PlayerManager, EveryNameTypedInIsAPlayerAfterOkWhicheverIsSelected) {
    PUZZLE& c = controller();
    fs::create_directories(Profiles() / "Маша");
    struct Case {
        const char* what;
        Names typed;
        bool deleteSelected;  // the selected name deleted (answered yes) next
        const char* click;    // then a name clicked, or none
        bool ok;              // OK, else Cancel
        const char* current;
        Names players;  // of the names typed, those with a folder and settings afterwards
    };
    const Case cases[] = {
        {"added, then another selected", {"Петя"}, false, "Маша", true, "Маша", {"Петя"}},
        {"added and kept selected", {"Петя"}, false, nullptr, true, "Петя", {"Петя"}},
        {"two added", {"Петя", "Вася"}, false, nullptr, true, "Вася", {"Петя", "Вася"}},
        {"two added, the second deleted again", {"Петя", "Вася"}, true, "Петя", true, "Петя", {"Петя"}},
        // Cancel leaves everything as it was before the manager opened.
        {"added, then the manager cancelled", {"Петя"}, false, nullptr, false, "Игрок", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ClickOn(c.changePlayer);
        ASSERT_NE(Manager(), nullptr);
        for (const std::string& name : k.typed) TypeNewName(name.c_str());
        if (k.deleteSelected) Delete();
        if (k.click) ClickName(k.click);
        ClickOn(k.ok ? Manager()->buttonOk.get() : Manager()->buttonCancel.get());
        ASSERT_EQ(Manager(), nullptr);
        EXPECT_EQ(c.profile->name, k.current);
        for (const std::string name : {"Петя", "Вася"}) {
            const bool made = std::find(k.players.begin(), k.players.end(), name) != k.players.end();
            EXPECT_EQ(fs::exists(Profiles() / name / "set.bin"), made) << name;
            EXPECT_EQ(fs::exists(Profiles() / name), made) << name;
        }
        // Reopened, the manager lists them; the default player again for the next case.
        ClickOn(c.changePlayer);
        ASSERT_NE(Manager(), nullptr);
        for (const std::string& name : k.players) EXPECT_TRUE(Manager()->list->SearchMatches(name.c_str())) << name;
        ClickName("Игрок");
        ClickOn(Manager()->buttonOk.get());
        ASSERT_EQ(Manager(), nullptr);
        for (const char* name : {"Петя", "Вася"}) fs::remove_all(Profiles() / name);
    }
}

TEST_F(PlayerManager, NamesThatCannotBeAFolderOfTheirOwnAreRefused) {
    PUZZLE& c = controller();
    const fs::path outside = folder.Home() / "Чужая";
    fs::create_directories(outside / "inner");
    WriteBytes(outside / "secret.txt", "keep");
    fs::create_directory_symlink(outside, Profiles() / "Ссылка");
    // Names come from folders, and a folder's name may hold '%'.
    fs::create_directories(Profiles() / "%s%n");
    fs::create_directory_symlink(outside, Profiles() / "%s%n" / "link");
    fs::create_directories(Profiles() / "Пётр");
    const auto elsewhere = Tree(folder.Home(), Profiles());

    ClickOn(c.UpPanelka);
    ASSERT_NE(Manager(), nullptr);
    EXPECT_EQ(Rows(), (Names{"Игрок", "%s%n", "Пётр"})) << "a link is no player's folder";
    struct Case {
        const char* typed;
        Names rows;
    };
    const Case cases[] = {
        {"..", {"Игрок", "%s%n", "Пётр"}},
        {".", {"Игрок", "%s%n", "Пётр"}},
        {"", {"Игрок", "%s%n", "Пётр"}},
        {"a/b", {"ab", "Игрок", "%s%n", "Пётр"}},
        {"%s%n", {"sn", "ab", "Игрок", "%s%n", "Пётр"}},
        {"Игрок", {"sn", "ab", "Игрок", "%s%n", "Пётр"}},
        {"Ссылка", {"sn", "ab", "Игрок", "%s%n", "Пётр"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.typed);
        TypeNewName(k.typed);
        EXPECT_EQ(Rows(), k.rows);
    }
    EXPECT_EQ(Selected(), "sn") << "a refused name leaves the selection";

    // A folder turned into a link after it was listed is not deleted, and says so.
    fs::remove(Profiles() / "Пётр");
    fs::create_directory_symlink(outside, Profiles() / "Пётр");
    ClickName("Пётр");
    testing::internal::CaptureStdout();
    Delete();
    const std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("Player not deleted"), std::string::npos);
    EXPECT_TRUE(Manager()->list->SearchMatches("Пётр")) << "still listed";
    EXPECT_TRUE(fs::is_symlink(Profiles() / "Пётр"));
    EXPECT_EQ(c.profile->name, "Игрок");

    // A player's folder goes with the link inside it, never what the link points
    // to. The next in the list, now a link, does not become current.
    ClickName("%s%n");
    Delete();
    EXPECT_FALSE(fs::exists(Profiles() / "%s%n"));
    EXPECT_FALSE(Manager()->list->SearchMatches("%s%n"));
    EXPECT_EQ(Selected(), "Пётр");
    EXPECT_EQ(c.profile->name, "Игрок");
    ClickOn(Manager()->buttonCancel.get());
    ASSERT_EQ(Manager(), nullptr);

    // Last played by a link: the default player instead, and nothing written through it.
    WriteBytes(Profiles() / "LC.pzl", "Ссылка");
    Restart();
    EXPECT_EQ(controller().profile->name, "Игрок");
    EXPECT_EQ(Manager(), nullptr);
    EXPECT_EQ(Tree(folder.Home(), Profiles()), elsewhere);
    EXPECT_EQ(Entries(Profiles()), (Names{"LC.pzl", "game.xml", "Игрок", "Пётр", "Ссылка"}));
}
