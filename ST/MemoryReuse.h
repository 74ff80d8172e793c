// How the C library keeps memory the game frees. Every frame a software
// renderer takes working memory and gives it back, and the puzzle kept aside
// is copied into a fresh block each time; with the library's defaults such
// blocks go back to the system on release and come back page by page, which
// on a 2-core machine cost the menu on Mesa's software renderer most of its
// frame rate (about 15 frames a second instead of over 100).
#pragma once

namespace ZOT {

// Keeps freed blocks of up to a few megabytes for reuse. Whole pictures are
// larger and still go straight back to the system.
void KeepFreedMemory();
// Gives what is kept back to the system: after a puzzle, whose pieces took
// far more than the menu needs.
void ReturnFreedMemory();

}  // namespace ZOT
