#include "ST/iSys.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace ZOT {

iSys isys;

void iSys::GetMousePos(WindowHandle window, int* x, int* y) {
    if (window && window->HasWindow())
        regXY = window->GetWindowPos();
    else
        std::printf("Error iSys::GetMousePos\n");
    const ZST::iPOINT global = platform::GetPlatform().GetGlobalMousePos();
    *x = global.x - regXY.x;
    *y = global.y - regXY.y;
}

int iSys::UpProcess() {
    // Only a privileged process may raise its priority; an ordinary player just
    // keeps the default one.
    setpriority(PRIO_PROCESS, 0, -5);
    return 0;
}

int iSys::GetOP() const {
    const long long bytes = static_cast<long long>(sysconf(_SC_PHYS_PAGES)) * sysconf(_SC_PAGE_SIZE);
    return static_cast<int>(bytes >> 20);
}

bool iSys::isLButtonDown() const { return platform::GetPlatform().IsButtonDown(1); }
bool iSys::isRButtonDown() const { return platform::GetPlatform().IsButtonDown(3); }

void iSys::GetERect(WindowHandle window) {
    if (!window || !window->HasWindow()) {
        std::printf("ERECT BAD\n");
        regXY = ZST::iPOINT(0, 0);
        regWH = ZST::iPOINT(0, 0);
        return;
    }
    regXY = ZST::iPOINT(0, 0);
    regWH = window->GetClientSize();
}

int iSys::GetData(ZST::iPOINT3* out) const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    out->x = local.tm_mday;
    out->y = local.tm_mon + 1;
    out->z = local.tm_year + 1900;
    return 0;
}

char* iSys::GetData() const {
    ZST::iPOINT3 d;
    GetData(&d);
    // A real date always fits the 15 bytes callers expect; format with room to
    // spare and keep what fits.
    char full[40];
    const int length = std::snprintf(full, sizeof full, "%d:%d:%d", d.x, d.y, d.z);
    char* text = new char[15];
    const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(length), 14);
    std::memcpy(text, full, kept);
    text[kept] = 0;
    return text;
}

void iSys::SetFocusWindow(WindowHandle window) {
    // After a video mode change the window must come back as the active one.
    if (window) window->RaiseWindow();
}

}  // namespace ZOT
