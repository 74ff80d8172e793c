#include "ST/ST_INPUT.h"
#include "ST/Log.h"

#include <cmath>
#include <cstring>
#include <initializer_list>

namespace ZOT {

namespace {
constexpr int kShift = 0x10;

// Keys that edit or move rather than type; they never report typed text.
bool IsEditingKey(int code) {
    return code == 0x08 || code == 0x0D || code == 0x11 || (code >= 0x23 && code <= 0x28) || code == 0x2D ||
           code == 0x2E || code == 0x6B;
}

// A button's counter, in the order of `ST_INPUT::MouseButton`.
template <class Mouse>
auto& CounterOf(Mouse& mouse, int button) {
    return button == ST_INPUT::kLeft ? mouse.lkm : button == ST_INPUT::kMiddle ? mouse.mkm : mouse.rkm;
}
}  // namespace

void ST_INPUT::EventMouseMove(int x, int y) {
    mouse.lpos = mouse.pos;
    mouse.pos = ZST::iPOINT(x, y);
    mouse.inframe = true;
    mouse.offset = ZST::iPOINT(mouse.pos.x - mouse.lpos.x, mouse.pos.y - mouse.lpos.y);
}

void ST_INPUT::Button(int button, bool down, ZST::iPOINT at) {
    int& counter = CounterOf(mouse, button);
    bool& release = heldRelease[button];
    (down ? mouse.press : mouse.release)[button] = at;
    if (down) {
        // A press right after a release (waiting or just seen) starts afresh.
        counter = (release || counter < 0) ? 1 : counter + 1;
        release = false;
    } else if (counter == 1) {
        release = true;  // the game has not seen this press yet
    } else if (counter > 0) {
        counter = -1;
    }
    mouse.inframe = true;
}

void ST_INPUT::EventKeyDown(int code) {
    code &= 0xFF;
    ZOT::LogDebug("%d\n", code);
    if (code == kShift) {
        // The latch makes auto-repeated Shift presses count up like a held key.
        if (keys.k[kShiftLatch] == 1) {
            keys.k[kShift] += 1;
        } else {
            keys.k[kShiftLatch] = 1;
            keys.k[kShift] = 1;
        }
        return;
    }
    keys.k[code] = keyRelease[code] ? 1 : static_cast<BYTE>(keys.k[code] + 1);
    keyRelease[code] = false;
    keys.lastkey = code;
    keys.lastchar = static_cast<char>(code);
    if (IsEditingKey(code)) return;
    // Read in whole UTF-16 units, so a character whose low byte is zero still
    // counts as typed text.
    const std::u16string text = LastSumbolText();
    if (text.empty()) return;
    // Only ever raised here: a later key without text in the same step must not
    // hide the text typed before it.
    keys.event = true;
    // Several presses in one step each keep their text, so fast typing loses none.
    typed.append(text);
}

std::u16string ST_INPUT::LastSumbolText() const {
    std::u16string text;
    for (std::size_t i = 0; i < 15; ++i) {
        char16_t unit;
        std::memcpy(&unit, lastSumbol + i * 2, 2);
        if (unit == 0) break;
        text.push_back(unit);
    }
    return text;
}

void ST_INPUT::EventKeyUp(int code) {
    code &= 0xFF;
    if (code == kShift) {
        keys.k[kShiftLatch] = 0;
        ZOT::LogDebug("shift unlock\n");
    }
    if (keys.k[code] == 1)
        keyRelease[code] = true;  // the game has not seen this press yet
    else if (keys.k[code] != 0)
        keys.k[code] = 0xFF;
}

void ST_INPUT::GetMousePos(float* x, float* y) const {
    *x = static_cast<float>(mouse.pos.x);
    *y = static_cast<float>(mouse.pos.y);
}

void ST_INPUT::GetMousePos(int* x, int* y) const {
    *x = mouse.pos.x;
    *y = mouse.pos.y;
}

void ST_INPUT::GetMouseOffset(int* x, int* y) const {
    *x = mouse.offset.x;
    *y = mouse.offset.y;
}

ZST::iPOINT ST_INPUT::ActionPos() const {
    constexpr int kOrder[] = {kLeft, kRight, kMiddle};
    for (const int b : kOrder)
        if (CounterOf(mouse, b) == 1) return mouse.press[b];
    for (const int b : kOrder)
        if (CounterOf(mouse, b) == -1) return mouse.release[b];
    return mouse.pos;
}

int ST_INPUT::IsMouseNear(float x, float y, float r) const {
    if (mouse.lock) return 0;
    const ZST::iPOINT at = ActionPos();
    const float dx = static_cast<float>(at.x) - x;
    const float dy = static_cast<float>(at.y) - y;
    return r > std::sqrt(dx * dx + dy * dy) ? 1 : 0;
}

int ST_INPUT::IsMouseInFrame(int x, int y, int w, int h) const {
    const ZST::iPOINT at = ActionPos();
    return (x < at.x && at.x < x + w && y < at.y && at.y < y + h) ? 1 : 0;
}

void ST_INPUT::SetTypedText(const char16_t* units, int count) {
    // Only as far as the layout wrote: the rest of the buffer keeps older text.
    if (count < 0) count = 0;
    if (count > 15) count = 15;
    if (count > 0) std::memcpy(lastSumbol, units, static_cast<std::size_t>(count) * 2);
    if (count < 15) std::memset(lastSumbol + count * 2, 0, 2);
}

int ST_INPUT::Update(int) {
    mouse.lock = false;
    for (int b = 0; b < 3; ++b) {
        int& counter = CounterOf(mouse, b);
        if (heldRelease[b]) {
            heldRelease[b] = false;
            counter = -1;
            continue;
        }
        if (counter > 127) counter = 2;
        if (counter != 0) counter += 1;
    }
    for (int code = 0; code < 256; ++code) {
        if (keyRelease[code]) {
            keyRelease[code] = false;
            keys.k[code] = 0xFF;
            continue;
        }
        if (code == kShiftLatch || keys.k[code] == 0) continue;
        keys.k[code] = static_cast<BYTE>(keys.k[code] + 1);
        if (keys.k[code] >= 128) keys.k[code] = 2;
    }
    keys.lastkey = 0;
    keys.lastchar = 0;
    keys.event = false;
    typed.clear();
    mouse.dblClick = false;
    mouse.offset = ZST::iPOINT(0, 0);
    return 1;
}

}  // namespace ZOT
