// The saves tab of the puzzle book: one tilted thumbnail per saved puzzle in
// the player's folder, eight to a spread like a category's pictures, each with
// its piece count and how far it was put together. A click selects a save, the
// page buttons turn the spread and the trash button deletes the selected save
// at once. A save that cannot be started is shown greyed with the reason; the
// player may select and delete it, but it is never started, and the panel never
// rewrites or deletes a file on its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/MENU/FRAME_PAGE.h"
#include "gfx/HELPERS/BOTTONATION.h"
#include "gfx/HELPERS/BOTTONMAP4.h"

class PUZZLE_SAVEPANEL {
public:
    // An empty panel with its buttons from the menu pack; no pack is current
    // afterwards.
    PUZZLE_SAVEPANEL();

    // Adds a place for every numbered ".pzl" file in `folder` (ending in a
    // separator), in the order of their numbers, and returns how many. The
    // caller lays them out with SetPos. Nothing is read yet: the saves of a
    // spread are read, and their thumbnails made, when it is first shown
    // (by Update or Render); until then their places in vFrameList are null.
    int Fill(const char* folder);
    void Clear();
    // Lays the thumbnails out on the book's pages of a w x h screen.
    void SetPos(int w, int h);
    // -1 when the list is empty or a save was just deleted (the owner reloads);
    // else 0.
    int Update();
    void Render();
    // The page buttons lead only to other spreads.
    void CheckButtons();
    // Deletes save n, or the selected one for -1; the selection moves to the
    // save before it. 1 when the file was deleted, 0 when it was not (the
    // thumbnail stays), -1 when it was and the list is now empty.
    int DeleteSave(int n);
    // The save a start takes, or null: none selected, not read yet, or it
    // cannot be started.
    FRAME* Selected() const;

    int numpushed = 0;  // index of the selected save in the whole list
    int numPage = 0;
    GAME::FrameList vFrameList;
    std::unique_ptr<ZBUTTONMAP4> forward, backward;
    std::unique_ptr<BUTTONACT> del;

private:
    void Reset(const GAME::PageArea& a);
    // Reads the saves of the spread shown that are not read yet.
    void ReadShownPage();
    // Selection and page inside the list after it changed.
    void KeepInRange();

    std::vector<std::string> paths;  // of every save, as vFrameList
    GAME::PageArea area{0, 0, 0, 0};
};
