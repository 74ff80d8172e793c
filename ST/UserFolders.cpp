/*
 * Picks the per-user data folder: an absolute $XDG_DATA_HOME as it stands, else .local/share under
 * $HOME, under the account's home entry, or under /tmp.
 */
#include "ST/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace ZOT {

std::string DocumentsFolder() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !home[0]) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : "/tmp";
    }
    return std::string(home) + "/.local/share";
}

}  // namespace ZOT
