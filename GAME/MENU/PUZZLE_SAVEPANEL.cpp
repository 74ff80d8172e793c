#include "GAME/MENU/PUZZLE_SAVEPANEL.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "GAME/GLOBAL_VARIBLES.h"
#include "GAME/GameGlobals.h"
#include "GAME/KEEPING/PUZZLE_SAVE_FILE.h"
#include "GAME/PackScope.h"
#include "ST/iFile.h"
#include "ST/Log.h"

namespace {

constexpr std::string_view kExtension = ".pzl";

// The number of a save file named "<number>.pzl".
bool SaveNumber(std::string_view name, int& number) {
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) return false;
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    const auto [end, ec] = std::from_chars(stem.data(), stem.data() + stem.size(), number);
    return ec == std::errc() && end == stem.data() + stem.size();
}

// The numbered save files of `folder`, by number.
std::vector<std::string> SaveFiles(const char* folder) {
    std::vector<std::pair<int, std::string>> found;
    ZOT::ZOTVECPTR<char*>* node = ZOT::ifile.FindDir(folder, "*.pzl", 0);
    while (node) {
        ZOT::LogDebug("detected save %s\n", node->p);
        if (int n = 0; SaveNumber(node->p, n)) found.emplace_back(n, node->p);
        ZOT::ZOTVECPTR<char*>* next = node->next;
        delete[] node->p;
        delete node;
        node = next;
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> names;
    for (auto& f : found) names.push_back(std::move(f.second));
    return names;
}

// The thumbnail of the save at `path`; greyed with the reason when it cannot
// be started.
std::unique_ptr<FRAME> ReadSave(const std::string& path) {
    // A refused save keeps an empty record: its thumbnail only carries the reason.
    GAME::SAVE_FILE save;
    std::string fault;
    bool usable = GAME::ReadSaveFile(path, save, &fault);
    // The tab also needs the thumbnail, which a board does not; an own
    // picture's lies beside it.
    const bool own = usable && save.OwnPicture();
    if (usable && !(own ? ZOT::ifile.CheckFileExist(save.imgSmAdr.c_str())
                        : GAME::PictureInPack(C_NAME_PACK_IMAGE_PREV, save.imgSmAdr))) {
        usable = false;
        fault = GAME::kPictureMissing;
    }
    std::unique_ptr<FRAME> frame;
    {
        GAME::PackScope pack(own ? nullptr : C_NAME_PACK_IMAGE_PREV, C_PAS_IMAGE);
        frame = std::make_unique<FRAME>(save.imgSmAdr.c_str(), save.rotata, save.minCount);
    }
    frame->adrFm = save.imgAdr;
    frame->adrSave = path;
    if (usable) {
        frame->info.SetPercent(GAME::SavePercent(save.regCg, frame->info._amount));
    } else {
        std::printf("Save not usable %s: %s\n", path.c_str(), fault.c_str());
        GAME::GreyOut(*frame, fault);
        // Its picture did not load and has the size of whatever loaded last:
        // a plate of a photo's shape holds the reason readably.
        frame->texture_size = ZST::iPOINT(4, 3);
    }
    return frame;
}

}  // namespace

PUZZLE_SAVEPANEL::PUZZLE_SAVEPANEL() {
    ZOT::LogDebug("SavePanel created\n");
    GAME::PackScope pack(C_NAME_PACK_MENU, C_PAS_MENY);
    forward = std::make_unique<ZBUTTONMAP4>(chGUI_BUTTON_SAVE_RIGHT);
    backward = std::make_unique<ZBUTTONMAP4>(chGUI_BUTTON_SAVE_LEFT);
    del = std::make_unique<BUTTONACT>(chGUI_BUTTON_TRASH, nullptr);
}

int PUZZLE_SAVEPANEL::Fill(const char* folder) {
    ZOT::LogDebug("Adr in fill %s\n", folder);
    // Only the names: a save is read when its spread is first shown, so a
    // player with hundreds of them does not wait for all at every visit to the menu.
    for (const std::string& name : SaveFiles(folder)) {
        paths.push_back(std::string(folder) + name);
        vFrameList.push_back(nullptr);
    }
    KeepInRange();
    CheckButtons();
    return static_cast<int>(paths.size());
}

void PUZZLE_SAVEPANEL::ReadShownPage() {
    bool read = false;
    for (int i = numPage * GAME::kFramesPerPage; i <= GAME::LastOnPage(vFrameList, numPage); ++i) {
        std::unique_ptr<FRAME>& frame = vFrameList[static_cast<std::size_t>(i)];
        if (frame) continue;
        frame = ReadSave(paths[static_cast<std::size_t>(i)]);
        read = true;
    }
    if (read) Reset(area);
}

void PUZZLE_SAVEPANEL::Clear() {
    ZOT::LogDebug("Clear start... \n");
    if (vFrameList.empty()) return;
    ZOT::LogDebug("Clearing... %zu\n", vFrameList.size());
    vFrameList.clear();
    paths.clear();
    ZOT::LogDebug("Clear ok\n");
}

void PUZZLE_SAVEPANEL::SetPos(int w, int h) {
    area = GAME::FramePageArea(w, h);
    if (vFrameList.empty()) return;
    Reset(area);
}

void PUZZLE_SAVEPANEL::Reset(const GAME::PageArea& a) {
    GAME::PlaceFrames(vFrameList, a);
    const auto x2 = static_cast<float>(a.x2), y2 = static_cast<float>(a.y2);
    forward->SetPos(static_cast<int>(x2 * 0.65f), static_cast<int>(y2 * 0.98f));
    backward->SetPos(static_cast<int>(x2 * 0.51f), static_cast<int>(y2 * 0.98f));
    // In the row of the page buttons: higher up it would cover the last
    // thumbnail's info box.
    del->SetPos(static_cast<int>(x2 * 0.95f), static_cast<int>(y2 * 0.98f));
}

void PUZZLE_SAVEPANEL::CheckButtons() {
    GAME::CheckPageButtons(vFrameList, numPage, *forward, *backward);
    del->Activate(true);
}

void PUZZLE_SAVEPANEL::KeepInRange() {
    const int last = static_cast<int>(vFrameList.size()) - 1;
    numpushed = std::clamp(numpushed, 0, std::max(last, 0));
    numPage = numpushed / GAME::kFramesPerPage;
}

int PUZZLE_SAVEPANEL::Update() {
    if (vFrameList.empty()) return -1;
    ReadShownPage();
    // Every thumbnail is asked, so where hit boxes overlap the later one wins.
    for (int i = numPage * GAME::kFramesPerPage; i <= GAME::LastOnPage(vFrameList, numPage); ++i)
        if (vFrameList[static_cast<std::size_t>(i)]->Update(0, 0) != 0) numpushed = i;
    // A page button reports clicks even while inactive; only an active one turns.
    const int turn =
        (forward->Update(0, 0) == 1 && forward->active) - (backward->Update(0, 0) == 1 && backward->active);
    if (turn != 0) {
        numPage += turn;
        numpushed = numPage * GAME::kFramesPerPage;
        CheckButtons();
        ReadShownPage();
    }
    if (del->Update(0, 0) == 1 && DeleteSave(-1) != 0) return -1;
    return 0;
}

int PUZZLE_SAVEPANEL::DeleteSave(int n) {
    const int k = n == -1 ? numpushed : n;
    if (k < 0 || k >= static_cast<int>(vFrameList.size())) return 0;
    const std::string path = paths[static_cast<std::size_t>(k)];
    ZOT::LogDebug("Deleting... %s\n", path.c_str());
    ZOT::ifile.FileDel(path.c_str());
    // A file that is gone, by this delete or before it, is deleted; one that is
    // still there keeps its thumbnail.
    if (ZOT::ifile.CheckFileExist(path.c_str())) {
        std::printf("Save not deleted %s\n", path.c_str());
        Play(Game->aErr);
        return 0;
    }
    vFrameList.erase(vFrameList.begin() + k);
    paths.erase(paths.begin() + k);
    ZOT::LogDebug("Erasing...\n");
    // The selection stays on its save, or moves to the one before the deleted
    // one.
    if (k <= numpushed) --numpushed;
    if (vFrameList.empty()) return -1;
    KeepInRange();
    SetPos(Game->GetScreenWidth(), Game->GetScreenHeight());
    CheckButtons();
    return 1;
}

void PUZZLE_SAVEPANEL::Render() {
    if (vFrameList.empty()) return;
    ReadShownPage();
    GAME::RenderFramePage(vFrameList, numPage, numpushed);
    forward->Render(0);
    backward->Render(0);
    del->Render(0);
}

FRAME* PUZZLE_SAVEPANEL::Selected() const {
    if (numpushed < 0 || numpushed >= static_cast<int>(vFrameList.size())) return nullptr;
    FRAME* frame = vFrameList[static_cast<std::size_t>(numpushed)].get();
    return frame && frame->fault.empty() ? frame : nullptr;
}
