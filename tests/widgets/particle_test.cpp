// Particle emitters: presets, how many particles emission and bursts make, how
// a particle moves and changes colour, and that dead ones leave the list.
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "gfx/HELPERS/PARTICLE.h"
#include "gfx/HELPERS/PARTICLE_CIRCLE.h"
#include "tests/widgets/WidgetTest.h"

using namespace ZOT;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Make builds an emitter from a 16 × 24 picture that holds at most max particles. Update sets the
// frame time before calling Update(0, 0), since that frame time is what moves the emitter on.
class ParticleTest : public WidgetTest {
protected:
    std::unique_ptr<PARTIC> Make(int max = 10) {
        return std::make_unique<PARTIC>(Picture(16, 24).c_str(), ZENUM::IMG_ALLINCLUDED, max);
    }
    void Update(PARTIC& p, float dt) {
        SetDt(dt);
        p.Update(0, 0);
    }
};

// Walks the singly linked list from Sys.first by next, which yields the newest particle first.
std::vector<ZOTPARTIC*> List(const PARTIC& p) {
    std::vector<ZOTPARTIC*> out;
    for (ZOTPARTIC* q = p.Sys.first; q; q = q->next) out.push_back(q);
    return out;
}

}  // namespace

// SetType empties the list, stops emission and recentres both emitter and template on the screen,
// ignoring SetPos. emp is the reciprocal of the rate, so 15 a second gives 1/15 s.
TEST_F(ParticleTest, PresetsResetEmitterAndTemplate) {
    auto p = Make();
    EXPECT_EQ(p->Sys.height, 24);
    EXPECT_EQ(p->Sys.maxcount, 10);
    struct Case {
        int type;
        float size, spread, lifetime, dx, dy, gy, wobble, emission;
        ZOTCOLOR start, middle, end;
    };
    // Blow keeps the rate it finds (42 here); any unknown type is snow.
    const Case cases[] = {
        {PARTIC_TYPE_SNOW, 0.15f, 0.8f * kPi, 3.5f, 3, 8, 10, 1, 15, 0x00FF2400u, 0xFFFF2400u, 0x0003C03Cu},
        {PARTIC_TYPE_FIRE, 0.5f, kPi / 2, 4.0f, 0, 5, -8, 1, 100, 0xFFFF2400u, 0xFFFF2400u, 0xFFFF2400u},
        {PARTIC_TYPE_BLOW, 0.12f, 2 * kPi, 1.8f, 15, 0, 0, 2, 42, 0x00FF2400u, 0xFFCFB53Bu, 0x00CCFF00u},
        {PARTIC_TYPE_DEFAULT, 0.3f, 0, 5.0f, 0, 5, 15, 0, 1, 0xFF003399u, 0x006077A6u, 0xFFFFFFFFu},
        {7, 0.15f, 0.8f * kPi, 3.5f, 3, 8, 10, 1, 15, 0x00FF2400u, 0xFFFF2400u, 0x0003C03Cu},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case first sets a rate, a burst of three, running emission and a position, so the
        // checks show that SetType resets each of them.
        p->SetEmission(42);
        p->ShootAt(3, 1, 1);
        p->Feuer();
        p->SetPos(5, 5);
        p->SetType(c.type);
        EXPECT_EQ(p->Sys.count, 0);
        EXPECT_EQ(p->Sys.first, nullptr);
        EXPECT_FALSE(p->bFeuer);
        EXPECT_FLOAT_EQ(p->Sys.pos.x, 512);  // the middle of 1024 x 768
        EXPECT_FLOAT_EQ(p->Sys.pos.y, 384);
        EXPECT_FLOAT_EQ(p->partic.x, 512);
        EXPECT_EQ(p->Sys.blend, ZENUM::BLEND_PART_MULTIPLY);
        EXPECT_FLOAT_EQ(p->Sys.size, c.size);
        EXPECT_FLOAT_EQ(p->Sys.spread, c.spread);
        EXPECT_FLOAT_EQ(p->partic.lifetime, c.lifetime);
        EXPECT_EQ(p->partic.dx, c.dx);
        EXPECT_EQ(p->partic.dy, c.dy);
        EXPECT_EQ(p->partic.gy, c.gy);
        EXPECT_EQ(p->partic.cosy, c.wobble);
        EXPECT_EQ(p->partic.vmax, 100);
        EXPECT_FLOAT_EQ(p->Sys.emmission, c.emission);
        EXPECT_FLOAT_EQ(p->Sys.emp, 1 / c.emission);
        EXPECT_EQ(p->Sys.startcol, c.start);
        EXPECT_EQ(p->partic.curcol, c.start);
        EXPECT_EQ(p->Sys.middlecol, c.middle);
        EXPECT_EQ(p->Sys.endcol, c.end);
    }
}

// At 100 a second and 0.1 s updates, ten particles would be due each update. Yet only one arrives
// per update, until maxcount 10 stops them.
TEST_F(ParticleTest, EmissionMakesOneParticlePerDueUpdateUpToTheLimit) {
    auto fast = Make(10);
    fast->SetEmission(100);
    fast->Feuer();
    for (int i = 1; i <= 15; ++i) {
        Update(*fast, 0.1f);
        EXPECT_EQ(fast->Sys.count, std::min(i, 10)) << "update " << i;
    }
    EXPECT_EQ(List(*fast).size(), 10u);

    auto slow = Make(10);  // one a second
    slow->Feuer();
    // The default rate is one a second: twelve updates of 0.25 s make 3 s and three particles.
    for (int i = 0; i < 12; ++i) Update(*slow, 0.25f);
    EXPECT_EQ(slow->Sys.count, 3);

    // A burst first; then nothing new once stopped, and every particle is gone
    // one lifetime (at most 5 s) and a couple of updates later.
    slow->strtCount = 4;
    // Feuer with strtCount 4 adds a burst of four at once: 3 + 4 = 7.
    slow->Feuer();
    EXPECT_EQ(slow->Sys.count, 7);
    slow->Stoppen();
    int last = slow->Sys.count;
    // 23 updates of 0.25 s run 5.75 s, past the 5 s lifetime, and once stopped the count never
    // rises.
    for (int i = 0; i < 23; ++i) {
        Update(*slow, 0.25f);
        EXPECT_LE(slow->Sys.count, last);
        last = slow->Sys.count;
    }
    EXPECT_EQ(slow->Sys.count, 0);
    EXPECT_EQ(slow->Sys.first, nullptr);
}

// ShootAt and Shoot add their whole count at once, even past maxcount 10. Shoot places particles
// at the template's position cut to whole pixels, so 40.7 becomes 40.
TEST_F(ParticleTest, BurstsIgnoreTheLimitAndTheTimer) {
    auto p = Make(10);
    p->ShootAt(50, 300, 200);
    EXPECT_EQ(p->Sys.count, 50);
    EXPECT_EQ(List(*p).size(), 50u);
    for (const ZOTPARTIC* q : List(*p)) {
        EXPECT_EQ(q->x, 300);
        EXPECT_EQ(q->y, 200);
    }
    p->partic.x = 40.7f;
    p->partic.y = 60.2f;
    p->Shoot(2);
    EXPECT_EQ(p->Sys.count, 52);
    EXPECT_EQ(p->Sys.first->x, 40) << "newest first, at the template's whole position";
    EXPECT_EQ(p->Sys.first->y, 60);
    Update(*p, 0.1f);
    EXPECT_EQ(p->Sys.count, 52) << "no emission without Feuer";
}

// New particles keep the template's speed, 5 from 3 and 4, and turn at most half the spread either
// way. sinx lies between 0 and the template's 2, and lifetime between half and all of the
// template's 4.
TEST_F(ParticleTest, NewParticlesTurnWithinTheSpreadAndDrawWobbleAndLifetime) {
    struct Case {
        float spread;
        bool allAlong;
    };
    for (const Case c : {Case{0, true}, Case{kPi / 2, false}}) {
        SCOPED_TRACE(c.spread);
        auto p = Make();
        p->Sys.spread = c.spread;
        p->partic.dx = 3;
        p->partic.dy = 4;
        p->partic.sinx = p->partic.cosy = 2;
        p->partic.lifetime = 4;
        p->ShootAt(40, 0, 0);
        float lo = kPi, hi = -kPi;
        for (const ZOTPARTIC* q : List(*p)) {
            if (c.allAlong) {
                EXPECT_EQ(q->dx, 3);
                EXPECT_EQ(q->dy, 4);
            }
            EXPECT_NEAR(std::hypot(q->dx, q->dy), 5, 1e-4);
            const float turn = std::atan2(q->dy, q->dx) - std::atan2(4.0f, 3.0f);
            lo = std::min(lo, turn);
            hi = std::max(hi, turn);
            EXPECT_GE(q->sinx, 0);
            EXPECT_LE(q->sinx, 2);
            EXPECT_GE(q->lifetime, 2);
            EXPECT_LE(q->lifetime, 4);
        }
        EXPECT_GE(lo, -c.spread / 2 - 1e-5f);
        EXPECT_LE(hi, c.spread / 2 + 1e-5f);
        if (!c.allAlong) {
            // Forty particles spread over more than half the cone show that the turns are not all
            // alike.
            EXPECT_GT(hi - lo, c.spread / 2) << "turns spread over the cone";
        }
    }
}

// With lifetime 2, the colour moves from start to middle over the first second and from middle to
// end over the next. At 1.5 s red is (0x80 + 0xFE) / 2 = 0xBF.
TEST_F(ParticleTest, ColourRunsFromStartThroughMiddleToEnd) {
    auto p = Make();
    // Even channel sums, so the half-way colours are whole bytes.
    p->Sys.startcol = p->partic.curcol = 0xFE000000u;
    p->Sys.middlecol = 0x00804020u;
    p->Sys.endcol = 0xFEFEFEFEu;
    p->ShootAt(1, 0, 0);
    // Lifetime is set after the shot so that the middle colour falls exactly at 1 s.
    p->Sys.first->lifetime = 2;
    EXPECT_EQ(p->Sys.first->curcol, 0xFE000000u) << "at birth";
    struct Step {
        float dt;
        ZOTCOLOR colour;
    };
    // Per channel, alpha included: at 0.5 s half way to the middle, at 1.5 s
    // half way from the middle to the end.
    const Step steps[] = {{0, 0xFE000000u}, {0.5f, 0x7F402010u}, {0.5f, 0x00804020u}, {0.5f, 0x7FBF9F8Fu},
                          {0.5f, 0xFEFEFEFEu}};
    float t = 0;
    for (const Step& s : steps) {
        Update(*p, s.dt);
        t += s.dt;
        EXPECT_EQ(p->Sys.first->curcol, s.colour) << "at " << t << " s";
    }
}

// Gravity gives 5 + 15 × 0.5 = 12.5. Drag takes dv × dt = 1 from each axis, leaving dx at −1, and
// vmax caps dy at 10. Wobble adds sinx·sin(phase)·dt to dx and cosy·cos(phase)·dt to dy. Position
// then moves by the new velocity times 0.5 s.
TEST_F(ParticleTest, VelocityTakesWobbleGravityDragAndTheUpperLimit) {
    struct Case {
        const char* what;
        float sinx, cosy, dv, vmax;
        float dx, dy;
    };
    // Default preset: falling at 5 px/s with gravity 15; one update of 0.5 s,
    // so the wobble phase is 0.5 * 10 = 5 rad.
    const Case cases[] = {
        {"gravity", 0, 0, 0, 100, 0, 12.5f},
        {"drag on every axis, no lower limit", 0, 0, 2, 100, -1, 11.5f},
        {"upper limit", 0, 0, 0, 10, 0, 10},
        {"wobble", 1, 2, 0, 100, 0.5f * std::sin(5.0f), 12.5f + std::cos(5.0f)},
    };
    for (const Case& c : cases) {
        auto p = Make();
        p->partic.dv = c.dv;
        p->partic.vmax = c.vmax;
        p->ShootAt(1, 100, 100);
        ZOTPARTIC& q = *p->Sys.first;
        q.sinx = c.sinx;
        q.cosy = c.cosy;
        Update(*p, 0.5f);
        EXPECT_NEAR(q.dx, c.dx, 1e-4) << c.what;
        EXPECT_NEAR(q.dy, c.dy, 1e-4) << c.what;
        EXPECT_NEAR(q.x, 100 + c.dx * 0.5f, 1e-4) << c.what;
        EXPECT_NEAR(q.y, 100 + c.dy * 0.5f, 1e-4) << c.what;
    }
}

// StealKill unlinks dead particles wherever they sit, at the head, in the middle or at the tail,
// and lowers count to match.
TEST_F(ParticleTest, DeadParticlesLeaveTheListAtTheNextUpdate) {
    auto p = Make();
    p->ShootAt(6, 0, 0);
    std::vector<ZOTPARTIC*> all = List(*p);
    for (std::size_t i : {0u, 2u, 5u}) all[i]->alive = false;
    p->StealKill();
    EXPECT_EQ(List(*p), (std::vector<ZOTPARTIC*>{all[1], all[3], all[4]}));
    EXPECT_EQ(p->Sys.count, 3);

    // Past its lifetime a particle still moves once, then goes.
    ZOTPARTIC* q = all[1];
    q->lifetime = 0.4f;
    q->life = 0.5f;
    const float y = q->y;
    // Life 0.5 already exceeds lifetime 0.4, so this update marks the particle dead yet still
    // moves it. It leaves the list only at the following update.
    Update(*p, 0.1f);
    EXPECT_FALSE(q->alive);
    EXPECT_GT(q->y, y);
    EXPECT_EQ(p->Sys.count, 3);
    Update(*p, 0.1f);
    EXPECT_EQ(List(*p), (std::vector<ZOTPARTIC*>{all[3], all[4]}));
    EXPECT_EQ(p->Sys.count, 2);
}

// Continuous emission starts particles on the disc set by SetZone, not at SetPos. ShootAt uses a
// disc of the same radius around its own point. A farthest distance past 15 shows the particles do
// not all sit near the centre.
TEST_F(ParticleTest, CircleEmitsAnywhereOnItsDisc) {
    PARTIC_CIRCLE p(Picture(16, 24).c_str(), ZENUM::IMG_ALLINCLUDED, 40);
    p.partic.dy = p.partic.gy = 0;  // particles stay where they start
    p.partic.lifetime = 100;
    p.SetZone(100, 200, 30);
    p.SetPos(700, 700);  // continuous emission uses the disc, not this
    p.SetEmission(100);
    p.Feuer();
    // Forty updates of 0.1 s at 100 a second fill the 40-particle limit.
    for (int i = 0; i < 40; ++i) Update(p, 0.1f);
    p.Stoppen();
    p.ShootAt(40, 500, 500);
    ASSERT_EQ(p.Sys.count, 80);
    int n = 0;
    float far[2] = {0, 0};
    for (const ZOTPARTIC* q : List(p)) {
        const int k = n++ < 40 ? 1 : 0;  // newest first: the shot, then the emitted ones
        const float cx = k ? 500.0f : 100.0f, cy = k ? 500.0f : 200.0f;
        const float d = std::hypot(q->x - cx, q->y - cy);
        EXPECT_LE(d, 30.001f);
        EXPECT_NEAR(d, std::round(d), 1e-3) << "whole distances";
        far[k] = std::max(far[k], d);
    }
    EXPECT_GT(far[0], 15);
    EXPECT_GT(far[1], 15);
}
