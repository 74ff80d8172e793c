// Thumbnails on the pages of the puzzle book: the area of the pages they take,
// their eight places on a spread (two rows of four, every spread the same), the
// page buttons and how one spread is drawn.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GAME/MENU/FRAME.h"

class ZBUTTONMAP4;

namespace GAME {

inline constexpr int kFramesPerPage = 8;
// How far the category tabs reach over the left edge of the thumbnails' area.
inline constexpr int kTabReach = 47;

using FrameList = std::vector<std::unique_ptr<FRAME>>;

struct PageArea {
    int x1, y1, x2, y2;
};

// The area the thumbnails take on the book's pages on a w x h screen.
PageArea FramePageArea(int w, int h);
// Every thumbnail to its place on its spread, sized by the column width; a
// place whose thumbnail is not made yet (null) is passed over.
void PlaceFrames(const FrameList& frames, const PageArea& area);
// The index of the last thumbnail on spread `numPage`.
int LastOnPage(const FrameList& frames, int numPage);
// Each button is active only where it leads to another spread.
void CheckPageButtons(const FrameList& frames, int numPage, ZBUTTONMAP4& forward, ZBUTTONMAP4& backward);
// Marks a thumbnail that cannot be started: drawn darker, with `reason` (a few
// short lines) written over it.
void GreyOut(FRAME& frame, std::string reason);
// Spread `numPage`: every thumbnail on a white plate with its info box, the
// selected one over a shadow, the reason over each greyed one.
void RenderFramePage(const FrameList& frames, int numPage, int selected);

}  // namespace GAME
