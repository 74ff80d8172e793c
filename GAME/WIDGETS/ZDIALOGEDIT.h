// The new-player dialog: a small window with a title, a prompt, a text box for
// the name and OK / Cancel side by side on its lower part. Enter accepts,
// Escape cancels. A name that reached the box's limit is told so under it.
#pragma once

#include <memory>
#include <string>

#include "gfx/HELPERS/BOTTONMAP4.h"
#include "gfx/HELPERS/ZSPRITE.h"
#include "gfx/HELPERS/ZTEXTBOX.h"

namespace ZOT {

class ZFONT;

class ZDIALOGEDIT : public ZSPRITE {
public:
    // The window and its buttons from the current pack (the GUI pack); the text
    // box shows the picture `editBox` and types in `font`. The title is in the
    // large font, the prompt in the small one.
    ZDIALOGEDIT(const char* editBox, ZFONT* font);
    ZDIALOGEDIT(const ZDIALOGEDIT&) = delete;
    ZDIALOGEDIT& operator=(const ZDIALOGEDIT&) = delete;

    // Centres the window on the screen and lays its parts out around it.
    void Reset();
    // 1 when a name was accepted: it is in `string` and the box is empty again.
    // -1 for Cancel or Escape (the box is emptied), and for OK or Enter on an
    // empty box (which stays as it was). Else 0.
    int Update(int, float) override;
    int Render(int) override;

    std::unique_ptr<ZBUTTONMAP4> buttonOk;
    std::unique_ptr<ZBUTTONMAP4> buttonCancel;
    std::unique_ptr<ZTEXTBOX> editText;
    std::string string;  // the name last accepted, UTF-8
};

}  // namespace ZOT
