// A point-sprite particle emitter: a template particle copied into every new
// one, continuous emission at a rate up to a limit, bursts, gravity, drag, wobble
// and a colour that fades from a start through a middle to an end colour.
#pragma once

#include "ST/ST.h"
#include "ST/STDATA.h"
#include "gfx/ZOTGL/ZOTGFX.h"

namespace ZOT {

enum ZPENUM : int {
    PARTIC_TYPE_SNOW = 0,
    PARTIC_TYPE_FIRE = 1,
    PARTIC_TYPE_BLOW = 2,
    PARTIC_TYPE_DEFAULT = 3,
};

class PARTIC : public ZST::ST {
public:
    // The particle picture `adr` from the current pack when one is set, else from
    // the file system; `max` limits continuous emission. `type` is not used.
    PARTIC(const char* adr, ZENUM::IMGTYPE type, int max);
    ~PARTIC() override;
    PARTIC(const PARTIC&) = delete;
    PARTIC& operator=(const PARTIC&) = delete;

    int Update(int v, float t) override;
    int Render(int v) override;
    // n particles at the template's position.
    virtual void Shoot(int n);
    // n particles at (x, y) at once, whatever `maxcount` and the emission timer say.
    virtual void ShootAt(int n, int x, int y);
    // One particle at Sys.pos when emission is on, due and under the limit.
    virtual void Emission();

    // A preset (ZPENUM; any other value is snow): emitter and template reset, the
    // living particles dropped.
    void SetType(int t);
    void SetEmission(float rate);
    // A burst of `strtCount` particles at the template's position, then
    // continuous emission.
    void Feuer();
    // No new particles; the living ones finish.
    void Stoppen() { bFeuer = false; }
    // Continuous emission again, without the burst.
    void Resume() { bFeuer = true; }
    // Where continuous emission happens.
    void SetPos(float x, float y);
    // Unlinks and frees every dead particle.
    void StealKill();

    float emTime = 0;  // since the last continuous emission
    int strtCount = 0;
    bool bFeuer = false;
    ZOTPARTIC partic{};
    ZOTPARTICSYS Sys{};

protected:
    // Emission is on, due and under the limit.
    bool EmissionDue() const;
    // A copy of the template at (x, y): velocity turned within the spread,
    // wobble and lifetime drawn at random; put at the head of the list.
    void NewParticle(float x, float y);

private:
    void FreeAll();

    ZOTGFX* zot = nullptr;
};

}  // namespace ZOT
