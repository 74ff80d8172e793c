// Small system queries: mouse, memory, date, window rectangle.
#pragma once

#include "ST/ST_APP.h"
#include "ST/STDATA.h"

namespace ZOT {

class iSys {
public:
    void GetMousePos(WindowHandle window, int* x, int* y);
    int UpProcess();
    int GetOP() const;
    int GetAppMemUsage() const { return 0; }
    bool isLButtonDown() const;
    bool isRButtonDown() const;
    void GetERect(WindowHandle window);
    // "day:month:year" of the local date, without leading zeros; the caller frees it with delete[].
    char* GetData() const;
    int GetData(ZST::iPOINT3* out) const;
    void SetFocusWindow(WindowHandle window);

    ZST::iPOINT regXY{0, 0};
    ZST::iPOINT regWH{0, 0};
};

extern iSys isys;

}  // namespace ZOT
