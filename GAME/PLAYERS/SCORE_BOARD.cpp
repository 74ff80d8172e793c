#include "GAME/PLAYERS/SCORE_BOARD.h"

#include <cmath>

#include "GAME/GLOBAL_VARIBLES.h"
#include "ST/iFile.h"

namespace GAME {

namespace {

constexpr int kVisible = 3;
constexpr int kRowStep = 140;

// Whole seconds of a play time; a time no game can take counts as none.
int Seconds(float time) { return std::isfinite(time) && time >= 0 && time < 2e9f ? static_cast<int>(time) : 0; }

}  // namespace

SCORE_BOARD::SCORE_BOARD(ZOT::ZFONT* font_) : SCROLL_BOARD(font_, chSCOREFON, kVisible) {
    blueSprite->SetPos(static_cast<int>(pos.x + 264), static_cast<int>(pos.y - 0.3f * static_cast<float>(texture_size.y)));
    // Short enough that the plus button stays on the paper above the frame.
    slider->SetTotalSize(390);
    slider->SetPos(static_cast<int>(pos.x + 320), static_cast<int>(blueSprite->pos.y + 40));
}

SCORE_BOARD::~SCORE_BOARD() {
    vectLiders.clear();
    for (const auto& [face, tex] : texManager) zot->TextureFree(tex);
}

ZOT::ZOTTEX SCORE_BOARD::LoadTexture(const char* face) {
    if (const auto found = texManager.find(face); found != texManager.end()) return found->second;
    // A result's name is a plain file name, so it stays inside the folder. The
    // folder is asked first: asking the pack would unpack every thumbnail twice.
    const std::string ownPath = ownDir + face;
    const bool own = !ownDir.empty() && ZOT::ifile.CheckFileExist(ownPath.c_str());
    const ZOT::ZOTTEX tex = own ? zot->TextureLoad(ownPath.c_str())
                                : zot->TextureLoadZip(C_NAME_PACK_IMAGE_PREV, face, C_PAS_IMAGE);
    texManager.emplace(face, tex);
    return tex;
}

void SCORE_BOARD::AddScoreItem(std::unique_ptr<REG> reg, const char* face) {
    auto item = std::make_unique<ITEM_SCORE>(LoadTexture(face), std::move(reg), font);
    item->pos.x = pos.x;
    vectLiders.push_back(std::move(item));
    vectLiders.back()->index = Rows();
    RowsChanged();
}

void SCORE_BOARD::AddProgress(const std::vector<PROGRESS_ITEM>& items) {
    for (const PROGRESS_ITEM& item : items) {
        auto reg = std::make_unique<REG>();
        const int t = Seconds(item.time);
        reg->score = item.score;
        reg->countPiece = item.count;
        reg->mo = t / 60;  // minutes are not folded into hours
        reg->s = t % 60;
        AddScoreItem(std::move(reg), item.face.c_str());
    }
}

int SCORE_BOARD::Render(int) {
    const auto top = static_cast<int>(blueSprite->pos.y);
    RenderFrame(chTEXT_SCORE_BOARD_HEADER, static_cast<int>(pos.x), top - 30);
    for (int k = curIndex; k < EndShown(); ++k)
        vectLiders[static_cast<std::size_t>(k)]->Render(top + 80 + kRowStep * (k - curIndex));
    return 0;
}

}  // namespace GAME
