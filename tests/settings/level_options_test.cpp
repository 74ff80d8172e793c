// The options a player opens from the play panel: a colour swatch colours the
// table under the pieces while he looks, OK keeps it in his record, Cancel
// takes it back; fast assembly can be switched there too.
#include <functional>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/WINDOWS/PUZZLE_OPTIONS_GAME.h"
#include "tests/menu/PlayingGame.h"
#include "tests/settings/SettingsGame.h"

using settingstest::Record;
using settingstest::SavedRecord;

namespace {

class LevelOptions : public PlayingGame {
protected:
    // The table colour is read from the board's Colored sprite, which is what the swatches change.
    ZOT::ZOTCOLOR TableColour() { return board().Colored->GetColor(); }
};

}  // namespace

TEST_F(LevelOptions, TheChosenColourStaysOnOkAndCancelTakesItBack) {
    struct Case {
        const char* how;
        int swatch;
        bool rightButton;  // either button chooses
        bool keep;
    };
    // The cases run in order on one game, so the third case starts from the colour the OK case
    // kept.
    const Case cases[] = {
        {"Cancel", 1, false, false},
        {"OK", 2, true, true},
        {"Cancel after OK", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const ZOT::ZOTCOLOR before = TableColour();
        // At the start of each case the table must show the colour in the record.
        ASSERT_EQ(static_cast<ZOT::ZOTCOLOR>(Record(controller()).color), before);
        ClickOn(panel().bnSettings.get());
        GAME::PUZZLE_OPTIONS_GAME* options = controller().levelOpt;
        ASSERT_NE(options, nullptr);
        // The same index picks the swatch button in color and its colour in massCol.
        const ZBUTTON* swatch = options->choiceColor->color[static_cast<std::size_t>(c.swatch)].get();
        const int x = static_cast<int>(swatch->pos.x), y = static_cast<int>(swatch->pos.y);
        if (c.rightButton)
            player->RightClick(x, y);
        else
            player->Click(x, y);
        const ZOT::ZOTCOLOR chosen = options->choiceColor->massCol[static_cast<std::size_t>(c.swatch)];
        // The chosen colour must differ from the current one, or keeping and taking back could not
        // be told apart.
        ASSERT_NE(chosen, before);
        EXPECT_EQ(TableColour(), chosen) << "the table shows the colour while the player looks";
        // While the window is open only the table changes and the record keeps its old colour.
        EXPECT_EQ(static_cast<ZOT::ZOTCOLOR>(Record(controller()).color), before);

        ClickOn(c.keep ? options->buttonOk.get() : options->buttonCansel.get());
        ASSERT_EQ(controller().levelOpt, nullptr);
        const ZOT::ZOTCOLOR expected = c.keep ? chosen : before;
        EXPECT_EQ(TableColour(), expected);
        EXPECT_EQ(static_cast<ZOT::ZOTCOLOR>(Record(controller()).color), expected);
        // SavedRecord reads set.bin, so Cancel must also leave the old colour on disk.
        EXPECT_EQ(static_cast<ZOT::ZOTCOLOR>(SavedRecord(controller()).color), expected);
        EXPECT_EQ(controller().MenuState, GAME::PUZZLE::PLAYING);
    }
}

TEST_F(LevelOptions, FastAssemblyIsSwitchedDuringPlayAndKeptOnOk) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        // The value is read again each round, since the OK round starts after the Cancel round.
        const bool before = Record(controller()).bFastCollector;
        ClickOn(panel().bnSettings.get());
        GAME::PUZZLE_OPTIONS_GAME* options = controller().levelOpt;
        ASSERT_NE(options, nullptr);
        // The check box opens showing the record's value.
        EXPECT_EQ(options->GetFastCollectorState(), before);
        ClickOn(options->checkFastCollector.get());
        EXPECT_EQ(options->GetFastCollectorState(), !before);
        EXPECT_EQ(Record(controller()).bFastCollector, before) << "only OK writes the record";

        ClickOn(keep ? options->buttonOk.get() : options->buttonCansel.get());
        ASSERT_EQ(controller().levelOpt, nullptr);
        EXPECT_EQ(Record(controller()).bFastCollector, keep ? !before : before);
        // set.bin changes only on OK.
        EXPECT_EQ(SavedRecord(controller()).bFastCollector, keep ? !before : before);
    }
}
