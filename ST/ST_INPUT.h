// Mouse and keyboard counters. The window procedure feeds events; the engine ages
// the counters once per logic step, after the game's update, so a press is seen as
// "just pressed" by exactly one update. A release that arrives in the same step as
// its press (a tap on a touchpad, a scripted click) waits for the next step, so the
// game always sees the press first.
#pragma once

#include <string>
#include <string_view>

#include "ST/STDATA.h"

namespace ZOT {

class ST_INPUT {
public:
    struct INP_MOUSE {
        ZST::iPOINT pos{0, 0};
        ZST::iPOINT lpos{0, 0};
        ZST::iPOINT offset{0, 0};
        int lkm = 0, rkm = 0, mkm = 0;
        bool lock = false;
        bool exist = false;
        bool inframe = false;
        bool dblClick = false;
        // Where each button last went down and where it last came up (left,
        // middle, right; logical pixels). At a low frame rate the cursor has moved
        // on by the time the game looks, and a press must act where it happened.
        ZST::iPOINT press[3];
        ZST::iPOINT release[3];
    };

    struct INP_KEYBOARD {
        BYTE k[256] = {};
        int lastkey = 0;
        char lastchar = 0;
        bool event = false;
    };

    static constexpr int kShiftLatch = 0x14;
    enum MouseButton { kLeft = 0, kMiddle = 1, kRight = 2 };

    // Events. A button event carries the logical position it happened at; the
    // forms without one press or release where the cursor is.
    void EventMouseMove(int x, int y);
    void EventMouseLkm(bool down, ZST::iPOINT at) { Button(kLeft, down, at); }
    void EventMouseMkm(bool down, ZST::iPOINT at) { Button(kMiddle, down, at); }
    void EventMouseRkm(bool down, ZST::iPOINT at) { Button(kRight, down, at); }
    void EventMouseLkm(bool down) { Button(kLeft, down, mouse.pos); }
    void EventMouseRkm(bool down) { Button(kRight, down, mouse.pos); }
    void EventMouseDblClick() { mouse.dblClick = true; }
    void EventKeyDown(int code);
    void EventKeyUp(int code);
    // Text that came without a key press of its own (an input method's commit).
    void EventText(std::u16string_view text) { typed.append(text); }

    // Queries.
    int Lkm() const { return mouse.lkm; }
    int Rkm() const { return mouse.rkm; }
    char Key(int code) const { return static_cast<char>(keys.k[code & 0xFF]); }
    // Pressed in this step.
    bool KeyPressed(int code) const { return keys.k[code & 0xFF] == 1; }
    // Pressed this step or still held; the step of its release does not count.
    bool KeyDown(int code) const { return keys.k[code & 0xFF] != 0 && keys.k[code & 0xFF] != 0xFF; }
    BYTE* GetKeysMap() { return keys.k; }
    void GetMousePos(float* x, float* y) const;
    void GetMousePos(int* x, int* y) const;
    int GetMouseX() const { return mouse.pos.x; }
    int GetMouseY() const { return mouse.pos.y; }
    void GetMouseOffset(int* x, int* y) const;
    // Where the mouse acted in this step: where a button went down in it (left,
    // then right, then middle), else where one came up, else the cursor. The
    // two tests below ask about this point, so whatever answers a press or a
    // release answers it where the hand pressed or let go.
    ZST::iPOINT ActionPos() const;
    int IsMouseNear(float x, float y, float r) const;
    int IsMouseInFrame(int x, int y, int w, int h) const;
    char GetLastChar() const { return keys.event ? keys.lastchar : 0; }
    bool Event() const { return keys.event; }
    // Everything typed during the current step, in order, as UTF-16: the text of
    // each key press and each text event. Empty after `Update`.
    const std::u16string& Typed() const { return typed; }
    void DropMouse() {
        mouse.lkm = mouse.rkm = mouse.mkm = 0;
        for (bool& r : heldRelease) r = false;
    }
    // Forgets a key's press, held or not, until it is pressed anew: the key that
    // answered a window must not act again on the screen behind it.
    void DropKey(int code) {
        keys.k[code & 0xFF] = 0;
        keyRelease[code & 0xFF] = false;
    }
    void UnLock() { mouse.lock = false; }
    int Update(int);

    // Stores the UTF-16 text a key press typed (at most 15 units), as the
    // platform keyboard layout produced it.
    void SetTypedText(const char16_t* units, int count);

    INP_MOUSE mouse;
    INP_KEYBOARD keys;
    char lastSumbol[60] = {};  // UTF-16 units of the last key press's text

private:
    void Button(int button, bool down, ZST::iPOINT at);
    // The text of the last key press: `lastSumbol` up to its first zero unit.
    std::u16string LastSumbolText() const;

    // Releases that came before the game saw their press: left, middle, right
    // button, then the keys.
    bool heldRelease[3] = {};
    bool keyRelease[256] = {};
    std::u16string typed;
};

}  // namespace ZOT
