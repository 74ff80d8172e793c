/*
 * Keeps a particle effect: the constructor loads the texture, SetType copies a preset into the
 * system and a prototype particle, and Feuer starts emission. Each Update emits at most one
 * particle when its period has passed, unlinks the dead, then ages, colours and moves the rest;
 * Render hands the whole list to the renderer. SetType empties the list and stops emission, so
 * Feuer must follow it.
 */
#include "gfx/HELPERS/PARTICLE.h"

#include <cmath>
#include <numbers>

#include "ST/ST_GAME.h"
#include "ST/iFile.h"
#include "ST/Log.h"

namespace ZOT {

namespace {

// One effect's settings; SetType copies them into Sys and the prototype `partic`.
struct Preset {
    float size, spread, lifetime;
    float dx, dy, gx, gy;
    float wobble;  // all four amplitudes
    float timem;
    ZOTCOLOR startcol, middlecol, endcol;
    float emission;  // per second; 0 keeps the current rate
};

constexpr float kPi = std::numbers::pi_v<float>;

// Indexed by ZPENUM. Fire is the default with a rising, longer, wider flame.
constexpr Preset kPresets[] = {
    {0.15f, 0.8f * kPi, 3.5f, 3, 8, 6, 10, 1, 10, 0x00FF2400u, 0xFFFF2400u, 0x0003C03Cu, 15},
    {0.5f, kPi / 2, 4.0f, 0, 5, 0, -8, 1, 10, 0xFFFF2400u, 0xFFFF2400u, 0xFFFF2400u, 100},
    {0.12f, 2 * kPi, 1.8f, 15, 0, 0, 0, 2, 20, 0x00FF2400u, 0xFFCFB53Bu, 0x00CCFF00u, 0},
    {0.3f, 0, 5.0f, 0, 5, 0, 15, 0, 10, 0xFF003399u, 0x006077A6u, 0xFFFFFFFFu, 1},
};

}  // namespace

PARTIC::PARTIC(const char* adr, ZENUM::IMGTYPE, int max) : zot(GetGame()->GetGfx()) {
    Sys.tex = ifile.ZipCurrentPack ? zot->TextureLoadZip(ifile.ZipCurrentPack, adr, ifile.ZipCurrentPass)
                                   : zot->TextureLoad(adr);
    // Read from the info of the last texture load, so it must follow the load directly.
    Sys.height = zot->lastTextureInfo.y;
    Sys.size = 0.15f;
    Sys.maxcount = max;
    Sys.count = 0;
    SetType(PARTIC_TYPE_DEFAULT);
}

PARTIC::~PARTIC() {
    ZOT::LogDebug("~PARTIC\n");
    zot->TextureFree(Sys.tex);
    FreeAll();
    ZOT::LogDebug("~PARTIC OK!\n");
}

void PARTIC::FreeAll() {
    while (ZOTPARTIC* p = Sys.first) {
        Sys.first = p->next;
        delete p;
    }
    Sys.count = 0;
}

void PARTIC::SetType(int t) {
    // Any type outside the SNOW..DEFAULT range takes the SNOW preset.
    const Preset& p = kPresets[t >= PARTIC_TYPE_SNOW && t <= PARTIC_TYPE_DEFAULT ? t : PARTIC_TYPE_SNOW];
    const ZST::iPOINT middle = GetGame()->MiddleScreen;
    Sys.pos = {static_cast<float>(middle.x), static_cast<float>(middle.y)};
    FreeAll();
    strtCount = 0;
    // Emission stays off until Feuer is called again.
    bFeuer = false;
    Sys.blend = ZENUM::BLEND_PART_MULTIPLY;
    Sys.size = p.size;
    Sys.spread = p.spread;
    Sys.startcol = p.startcol;
    Sys.middlecol = p.middlecol;
    Sys.endcol = p.endcol;
    if (p.emission != 0) SetEmission(p.emission);

    partic.alive = true;
    partic.x = Sys.pos.x;
    partic.y = Sys.pos.y;
    partic.z = partic.life = partic.dz = partic.dv = partic.gz = 0;
    partic.lifetime = p.lifetime;
    partic.dx = p.dx;
    partic.dy = p.dy;
    partic.gx = p.gx;
    partic.gy = p.gy;
    partic.vmax = 100;
    partic.sinx = partic.siny = partic.cosx = partic.cosy = p.wobble;
    partic.timem = p.timem;
    partic.curcol = p.startcol;
}

void PARTIC::SetEmission(float rate) {
    Sys.emmission = rate;
    // The period in seconds between particles: a rate of 15 gives about 0.067 s. SetType never
    // passes 0 here.
    Sys.emp = 1 / rate;
    emTime = 0;
}

void PARTIC::SetPos(float x, float y) { Sys.pos = {x, y}; }

void PARTIC::NewParticle(float x, float y) {
    ST_RANDOM& rnd = GetGame()->jrand;
    auto* p = new ZOTPARTIC(partic);
    p->x = x;
    p->y = y;
    // With a draw between 0 and spread, a lies within ±spread/2 and turns the base velocity by
    // that angle; a spread of 0 keeps (dx, dy) as set.
    const float a = Sys.spread / 2 - rnd.GetRandomF(0, Sys.spread, 0);
    const float c = std::cos(a), s = std::sin(a);
    p->dx = partic.dx * c - partic.dy * s;
    p->dy = partic.dx * s + partic.dy * c;
    p->sinx = rnd.GetRandomF(0, partic.sinx, 0);
    p->siny = rnd.GetRandomF(0, partic.siny, 0);
    p->cosx = rnd.GetRandomF(0, partic.cosx, 0);
    p->cosy = rnd.GetRandomF(0, partic.cosy, 0);
    // Each particle lives between half and all of the preset lifetime, and goes on the front of
    // the list.
    p->lifetime = rnd.GetRandomF(partic.lifetime / 2, partic.lifetime, 0);
    p->next = Sys.first;
    Sys.first = p;
    ++Sys.count;
}

void PARTIC::Feuer() {
    for (int i = 0; i < strtCount; ++i) NewParticle(partic.x, partic.y);
    bFeuer = true;
}

void PARTIC::Shoot(int n) { ShootAt(n, static_cast<int>(partic.x), static_cast<int>(partic.y)); }

void PARTIC::ShootAt(int n, int x, int y) {
    for (int i = 0; i < n; ++i) NewParticle(static_cast<float>(x), static_cast<float>(y));
}

bool PARTIC::EmissionDue() const { return bFeuer && emTime >= Sys.emp && Sys.count < Sys.maxcount; }

void PARTIC::Emission() {
    if (!EmissionDue()) return;
    NewParticle(Sys.pos.x, Sys.pos.y);
    // emTime is reset rather than reduced, so at most one particle comes per update: a period of
    // 0.01 s at 30 updates a second gives 30 particles, not 100.
    emTime = 0;
}

void PARTIC::StealKill() {
    // Walks by the address of each link, so a dead particle is unlinked in place, the head
    // included.
    ZOTPARTIC** link = &Sys.first;
    while (ZOTPARTIC* p = *link) {
        if (p->alive) {
            link = &p->next;
        } else {
            *link = p->next;
            delete p;
            --Sys.count;
        }
    }
}

int PARTIC::Update(int, float) {
    const float dt = GetGame()->GetDt();
    emTime += dt;
    Emission();
    StealKill();

    const ZOTCOLORRGBA start(Sys.startcol), middle(Sys.middlecol), end(Sys.endcol);
    for (ZOTPARTIC* p = Sys.first; p; p = p->next) {
        if (!p->alive) continue;
        // Past its lifetime it still moves this frame and goes at the next update.
        if (p->life > p->lifetime) p->alive = false;
        p->life += dt;

        const float half = p->lifetime / 2;
        // Start to middle over the first half, then middle toward end: with lifetime 4 and life 3
        // the factor is -0.5, halfway from middle to end.
        p->curcol = p->life < half ? start + (middle - start) * (p->life / half)
                                   : middle + (middle - end) * (1 - 2 * p->life / p->lifetime);

        // The wobble: sine and cosine of life times timem, scaled by the particle's own
        // amplitudes, added as acceleration.
        const float w = p->life * p->timem;
        p->dx += std::sin(w) * dt * p->sinx + std::cos(w) * dt * p->cosx;
        p->dy += std::sin(w) * dt * p->siny + std::cos(w) * dt * p->cosy;

        p->dx += p->gx * dt - p->dv * dt;
        p->dy += p->gy * dt - p->dv * dt;
        p->dz += p->gz * dt - p->dv * dt;
        // vmax bounds each component from above only.
        if (p->dx > p->vmax) p->dx = p->vmax;
        if (p->dy > p->vmax) p->dy = p->vmax;
        if (p->dz > p->vmax) p->dz = p->vmax;

        p->x += p->dx * dt;
        p->y += p->dy * dt;
        p->z += p->dz * dt;
    }
    return 0;
}

int PARTIC::Render(int) {
    zot->RenderZPARTIC(&Sys);
    return 0;
}

}  // namespace ZOT
