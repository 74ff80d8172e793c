/*
 * Builds one category's thumbnails and lets the player pick one, a spread at a time. The page
 * buttons are loaded from the menu pack and each thumbnail from the thumbnail pack, each inside
 * its own scoped pack selection, and any picture the picture pack lacks is greyed. Reset lays the
 * list out on the book's spread and places the buttons and the page counter. Update polls only the
 * shown spread's thumbnails, then the page buttons, and Render draws that spread. numpushed
 * indexes the whole list and numPage the spread, and Select keeps the two and the buttons'
 * activity in step.
 */
#include "GAME/MENU/FRAME_CHOISE_GROUP.h"

#include <algorithm>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/PackScope.h"
#include "ST/iFile.h"
#include "gfx/HELPERS/ZFONT.h"

FRAME_CHOISE_GROUP::FRAME_CHOISE_GROUP(const GAME::PUZZLE_CATEGORY& pictures, const char* thumbPack,
                                       const char* picturePack_)
    : picturePack(picturePack_) {
    {
        // The scope keeps the menu pack current only for these two buttons; it ends with the
        // block, before the thumbnail pack is chosen.
        GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
        forward = std::make_unique<ZBUTTONMAP4>(chGUI_BUTTON_SAVE_RIGHT);
        backward = std::make_unique<ZBUTTONMAP4>(chGUI_BUTTON_SAVE_LEFT);
    }
    {
        GAME::PackScope pack(thumbPack, C_PAS_IMAGE);
        for (const GAME::PUZZLE_ITEM& p : pictures) {
            auto frame = std::make_unique<FRAME>(p.adrSm.c_str(), p.amount, p.rot);
            frame->adrFm = p.adrFm;
            // A picture no pack holds would be cut from the stand-in texture.
            if (picturePack && !ZOT::ifile.ZipHolds(picturePack, p.adrFm.c_str()))
                GAME::GreyOut(*frame, GAME::kPictureMissing);
            vFrameList.push_back(std::move(frame));
        }
    }
    const int count = static_cast<int>(vFrameList.size());
    // The second picture is offered first, or the only one there is.
    numpushed = std::min(1, std::max(0, count - 1));
    GAME::CheckPageButtons(vFrameList, numPage, *forward, *backward);
    // Rounded up: 17 pictures make (17 + 7) / 8 = 3 spreads. An empty category makes 0, so Render
    // shows no counter.
    pageCount = (count + GAME::kFramesPerPage - 1) / GAME::kFramesPerPage;
}

FRAME_CHOISE_GROUP::FRAME_CHOISE_GROUP(const GAME::PUZZLE_CATEGORY& pictures)
    : FRAME_CHOISE_GROUP(pictures, C_NAME_PACK_IMAGE_PREV, C_NAME_PACK_IMAGE_SMAL) {}

void FRAME_CHOISE_GROUP::Reset(int w, int h) {
    // An empty category places nothing, so its buttons and counter keep their earlier positions.
    if (vFrameList.empty()) return;
    const GAME::PageArea a = GAME::FramePageArea(w, h);
    GAME::PlaceFrames(vFrameList, a);
    const auto x2 = static_cast<float>(a.x2), y2 = static_cast<float>(a.y2);
    forward->SetPos(static_cast<int>(x2 * 0.78f), static_cast<int>(y2 * 0.98f));
    backward->SetPos(static_cast<int>(x2 * 0.38f), static_cast<int>(y2 * 0.98f));
    // The counter sits between the two buttons, which lie at 0.38 and 0.78 of the area's right
    // edge.
    xTextPage = static_cast<int>(x2 * 0.565f);
    yTextPage = a.y2 - 32;
}

int FRAME_CHOISE_GROUP::Update() {
    if (vFrameList.empty()) return -1;
    // Only the shown spread is polled. The first thumbnail that reports a press ends the frame, so
    // the page buttons are not updated on that frame.
    for (int i = numPage * GAME::kFramesPerPage; i <= GAME::LastOnPage(vFrameList, numPage); ++i) {
        const int r = vFrameList[static_cast<std::size_t>(i)]->Update(0, 0);
        if (r == 1 || r == 2) {
            numpushed = i;
            Play(ePuzzleSelection);
            return i;
        }
        if (r == 3) {
            numpushed = i;
            return kDoubleClick;
        }
    }
    // A page button reports clicks even while inactive; only an active one turns.
    // The next spread selects its first thumbnail.
    if (forward->Update(0, 0) == 1 && forward->active) Select((numPage + 1) * GAME::kFramesPerPage);
    if (backward->Update(0, 0) == 1 && backward->active) Select((numPage - 1) * GAME::kFramesPerPage);
    return 0;
}

void FRAME_CHOISE_GROUP::Select(int i) {
    numpushed = i;
    // Worked: i = 9 gives spread 9 / 8 = 1, the second.
    numPage = i / GAME::kFramesPerPage;
    GAME::CheckPageButtons(vFrameList, numPage, *forward, *backward);
}

void FRAME_CHOISE_GROUP::Render() {
    if (vFrameList.empty()) return;
    GAME::RenderFramePage(vFrameList, numPage, numpushed);
    forward->Render(0);
    backward->Render(0);
    if (pageCount > 1) big->Render(xTextPage, yTextPage, "%i/%i", numPage + 1, pageCount);
}

FRAME* FRAME_CHOISE_GROUP::Selected() const {
    if (numpushed < 0 || numpushed >= static_cast<int>(vFrameList.size())) return nullptr;
    FRAME* frame = vFrameList[static_cast<std::size_t>(numpushed)].get();
    // An index out of range and a greyed frame (non-empty fault) both yield null, so a picture its
    // pack lacks is never started.
    return frame->fault.empty() ? frame : nullptr;
}
