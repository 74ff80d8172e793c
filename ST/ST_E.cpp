/*
 * Steps and draws a list of effects in order. Each effect whose Update returns KILLME is deleted
 * and erased; the iterator returned by erase keeps the walk from skipping the next effect.
 */
#include "ST/ST_E.h"

namespace ZST {

void UpdateEffects(std::vector<STE*>& effects) {
    for (auto it = effects.begin(); it != effects.end();) {
        if ((*it)->Update() == ZOT::ZENUM::KILLME) {
            delete *it;
            it = effects.erase(it);
        } else {
            ++it;
        }
    }
}

void RenderEffects(const std::vector<STE*>& effects) {
    for (STE* e : effects) e->Render();
}

}  // namespace ZST
