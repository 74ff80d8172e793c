/*
 * Renders the fractal pictures of one puzzle category and registers them. Most pictures build a
 * View that maps pixels to the complex plane, pass a per-point colour function to ShadeSmooth, and
 * then call FinishPicture with a seed taken from the picture's Rng. ShadeSmooth samples that
 * function at pixel corners and refines only where neighbouring corners disagree. MandelbrotPoint
 * serves both the Mandelbrot and Burning Ship pictures through its ship flag, and JuliaPoint
 * serves both Julia pictures. Newton and Lyapunov compute their colours inline. Flame instead
 * gathers a hit histogram by the chaos game before a single Shade pass, then blooms the result.
 */
#include "../Catalogue.h"
#include "../Noise.h"
#include "Finish.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace assetgen {

namespace {

using Complex = std::complex<double>;

// Anti-aliased shading: f is sampled at every pixel corner (each sample is
// shared by four pixels); where the corners disagree, at fractal edges, four
// more samples inside the pixel refine it. Smooth areas cost one sample per
// pixel, edges eight.
template <class F> void ShadeSmooth(Canvas& canvas, F&& f)
{
    const int W = canvas.Width(), H = canvas.Height();
    // The grid is (W+1)×(H+1) because f is sampled at integer coordinates, which are the pixel
    // corners, and every pixel reads four of them; an 800×600 canvas stores 801×601 samples.
    std::vector<Rgb> corners(size_t(W + 1) * (H + 1));
    for (int y = 0; y <= H; ++y)
        for (int x = 0; x <= W; ++x)
            corners[size_t(y) * (W + 1) + x] = f(static_cast<float>(x), static_cast<float>(y));
    canvas.Shade([&](float fx, float fy) {
        // Truncating the coordinates gives the pixel's top-left corner index. The refinement
        // samples below sit a quarter pixel either side of (fx, fy).
        const int x = static_cast<int>(fx), y = static_cast<int>(fy);
        const Rgb c[4] = {corners[size_t(y) * (W + 1) + x], corners[size_t(y) * (W + 1) + x + 1],
                          corners[size_t(y + 1) * (W + 1) + x], corners[size_t(y + 1) * (W + 1) + x + 1]};
        Rgb sum = c[0] + c[1] + c[2] + c[3];
        // spread is the largest sum of absolute channel differences between corner 0 and any other
        // corner.
        float spread = 0.f;
        for (int i = 1; i < 4; ++i)
            spread = std::max(spread, std::fabs(c[i].r - c[0].r) + std::fabs(c[i].g - c[0].g) + std::fabs(c[i].b - c[0].b));
        // Below the threshold the four corners are simply averaged. For example, corners that
        // differ by 0.05 in every channel give a spread of 0.15, which triggers refinement.
        if (spread < 0.12f)
            return sum * 0.25f;
        for (int i = 0; i < 4; ++i)
            sum += f(fx - 0.25f + 0.5f * (i & 1), fy - 0.25f + 0.5f * (i >> 1));
        // Dividing by eight weights the four corners and the four interior samples equally.
        return sum * 0.125f;
    });
}

// Maps pixel coordinates to the complex plane: `centre`, `span` across the
// longer side, turned by `angle`.
struct View {
    // W and H are kept as doubles so that At works in floating point throughout.
    View(const Canvas& canvas, Complex centre, double span, double angle)
        : centre(centre), span(span), angle(angle), W(canvas.Width()), H(canvas.Height())
    {
    }
    Complex centre;
    double span;
    double angle;
    double W, H;
    Complex At(float x, float y) const
    {
        // s is plane units per pixel, taken from the longer side. For example, span 0.0085 on
        // 800×600 gives about 1.06e-5, so the 600-pixel side covers 0.006375.
        const double s = span / std::max(W, H);
        const Complex d((x - W / 2) * s, (y - H / 2) * s);
        // The offset from the canvas middle is rotated by `angle` radians through multiplication
        // by the unit complex number polar(1, angle).
        return centre + d * std::polar(1.0, angle);
    }
};

// Escape-time Mandelbrot with smooth count, derivative lighting (an embossed
// relief) and stripe averaging for fine texture inside the bands. Plain
// doubles instead of std::complex: its multiply guards against infinities
// and is several times slower.
Rgb MandelbrotPoint(Complex c, int maxIter, const Gradient& palette, double cycle, double lightAngle, bool ship)
{
    const double cr = c.real(), ci = c.imag();
    // dr, di hold dz/dc, advanced as dz' = 2·z·dz + 1 from the value of z before this step's
    // update.
    double zr = 0, zi = 0, dr = 0, di = 0;
    double stripes = 0.0, lastStripe = 0.0;
    double saveR = 0, saveI = 0;
    // The saved point is refreshed when n reaches 8, 16, 32 and so on, doubling each time, so
    // cycles of growing length can be caught.
    int period = 8;
    int n = 0;
    for (; n < maxIter; ++n) {
        const double ndr = 2.0 * (zr * dr - zi * di) + 1.0, ndi = 2.0 * (zr * di + zi * dr);
        dr = ndr;
        di = ndi;
        // Folding both parts to their absolute values before squaring gives the Burning Ship
        // iteration. The derivative is not folded, which is why lighting is skipped for ship
        // below.
        if (ship) {
            zr = std::fabs(zr);
            zi = std::fabs(zi);
        }
        const double nzr = zr * zr - zi * zi + cr;
        zi = 2.0 * zr * zi + ci;
        zr = nzr;
        const double r2 = zr * zr + zi * zi;
        // The bailout radius is 1000 (r² above 1e6). A large radius keeps the smooth count below
        // accurate.
        if (r2 > 1e6)
            break;
        // sin(4 arg z) without a trigonometric call.
        lastStripe = 0.5 + 0.5 * (4.0 * zr * zi * (zr * zr - zi * zi)) / (r2 * r2 + 1e-300);
        stripes += lastStripe;
        // Orbits that return to a saved point are periodic: inside the set.
        if (std::fabs(zr - saveR) < 1e-13 && std::fabs(zi - saveI) < 1e-13) {
            // Setting n to maxIter makes the inside test below treat this point like one that
            // never escaped.
            n = maxIter;
            break;
        }
        if (n == period) {
            saveR = zr;
            saveI = zi;
            period *= 2;
        }
    }
    if (n == maxIter) {
        // Inside: a quiet glow from the orbit's last position, never one flat colour.
        const double m = std::min(1.0, std::sqrt(zr * zr + zi * zi));
        return palette.Cyclic(static_cast<float>(0.62 + 0.1 * m)) * static_cast<float>(0.15 + 0.25 * m);
    }
    // logZn is ln|z| at escape.
    const double logZn = std::log(zr * zr + zi * zi) / 2.0;
    // mu is a continuous iteration count, n + 1 − log2(log2|z|). With |z| = 1000, log2|z| ≈ 9.97,
    // so mu ≈ n − 2.32.
    const double mu = n + 1 - std::log(logZn / std::log(2.0)) / std::log(2.0);
    // The last accumulated stripe is dropped from the average. max(1, n) keeps an escape at n = 0
    // from dividing by zero.
    const double avg = (stripes - lastStripe) / std::max(1, n);
    // Taking sqrt(mu) widens the colour bands as the count grows; cycle sets how fast the cyclic
    // palette repeats.
    Rgb col = palette.Cyclic(static_cast<float>(std::sqrt(mu) * cycle));
    // The stripe average scales brightness between 0.75 and 1.2.
    col = col * static_cast<float>(0.75 + 0.45 * avg);
    if (!ship) {
        // Normal of the potential: z / dz, normalised.
        const double den = dr * dr + di * di;
        // u = z / dz, computed as z·conj(dz)/|dz|².
        double ur = (zr * dr + zi * di) / den, ui = (zi * dr - zr * di) / den;
        const double len = std::sqrt(ur * ur + ui * ui);
        ur /= len;
        ui /= len;
        // The dot product with the light direction lies in [−1, 1], so t lies in [0.2, 1] and the
        // brightness factor in [0.52, 1.2].
        const double t = (ur * std::cos(lightAngle) + ui * std::sin(lightAngle) + 1.5) / 2.5;
        col = col * static_cast<float>(0.35 + 0.85 * std::max(0.0, t));
    }
    return col;
}

// These two palettes are shared at file scope; Seahorses uses kEmber and Spiral uses kReef.
const Gradient kEmber{{0.f, Hex(0x0A0A3A)}, {0.16f, Hex(0x1A5AB0)}, {0.32f, Hex(0x9AE8F8)}, {0.42f, Hex(0xFFF8E0)},
                      {0.55f, Hex(0xFFB030)}, {0.7f, Hex(0xC83A1A)}, {0.85f, Hex(0x4A0A3A)}};
const Gradient kReef{{0.f, Hex(0x04302E)}, {0.2f, Hex(0x0E8A7A)}, {0.35f, Hex(0xB8F0C0)}, {0.5f, Hex(0xFFD0E0)},
                     {0.65f, Hex(0xE0508A)}, {0.8f, Hex(0x5A1A7A)}, {0.92f, Hex(0x1A1A5A)}};

void Seahorses(Canvas& c, Rng& rng)
{
    // The View arguments are the plane centre, the span across the longer side and the rotation in
    // radians.
    const View v(c, {-0.7435669, 0.1314023}, 0.0085, 0.6);
    // The trailing arguments are 700 iterations, palette cycle 0.9, light angle 0.8 rad and the
    // Mandelbrot (not ship) variant.
    ShadeSmooth(c, [&](float x, float y) { return MandelbrotPoint(v.At(x, y), 700, kEmber, 0.9, 0.8, false); });
    FinishPicture(c, 0.015f, 0.15f, rng.NextU64());
}

void Spiral(Canvas& c, Rng& rng)
{
    const View v(c, {-0.761574, -0.0847596}, 0.0032, 1.4);
    ShadeSmooth(c, [&](float x, float y) { return MandelbrotPoint(v.At(x, y), 600, kReef, 1.1, 2.2, false); });
    FinishPicture(c, 0.015f, 0.15f, rng.NextU64());
}

void BurningShip(Canvas& c, Rng& rng)
{
    const Gradient fire{{0.f, Hex(0x10041A)}, {0.2f, Hex(0x6A0A2A)}, {0.4f, Hex(0xE83A0A)}, {0.55f, Hex(0xFFC040)},
                        {0.65f, Hex(0xFFF8D0)}, {0.8f, Hex(0x3A8AC8)}, {0.92f, Hex(0x1A2A6A)}};
    // The angle is zero, so the picture is unrotated; iteration uses the ship fold, with 500
    // iterations and no lighting.
    const View v(c, {-1.7625, -0.0318}, 0.09, 0.0);
    ShadeSmooth(c, [&](float x, float y) { return MandelbrotPoint(v.At(x, y), 500, fire, 1.3, 0.0, true); });
    FinishPicture(c, 0.015f, 0.2f, rng.NextU64());
}

// Julia set: smooth exterior colouring and, inside, an orbit trap that
// draws the bounded orbits' closest approach to a cross.
Rgb JuliaPoint(Complex z0, Complex k, const Gradient& outside, const Gradient& inside, int maxIter)
{
    double zr = z0.real(), zi = z0.imag();
    const double kr = k.real(), ki = k.imag();
    // trap starts huge so that the first orbit point always sets it.
    double trap = 1e9;
    int n = 0;
    for (; n < maxIter; ++n) {
        const double nr = zr * zr - zi * zi + kr;
        zi = 2.0 * zr * zi + ki;
        zr = nr;
        const double r2 = zr * zr + zi * zi;
        // The trap distance is the distance to the nearer axis plus 5% of |z|, which favours
        // approaches near the origin over far points on the arms.
        trap = std::min(trap, std::min(std::fabs(zr), std::fabs(zi)) + std::sqrt(r2) * 0.05);
        // Julia points escape once |z| exceeds 100.
        if (r2 > 1e4)
            break;
    }
    if (n == maxIter)
        return inside.At(static_cast<float>(std::min(1.0, std::sqrt(trap) * 1.6)));
    const double mu = n + 1 - std::log(0.5 * std::log(zr * zr + zi * zi)) / std::log(2.0);
    // The glow falls off as exp(−6·trap). For example, trap 0.1 gives about 0.55, which screens
    // white at 35% of that strength.
    const float glow = static_cast<float>(std::exp(-trap * 6.0));
    return Screen(outside.Cyclic(static_cast<float>(std::sqrt(mu) * 0.35)), Hex(0xFFFFFF) * (glow * 0.35f));
}

void JuliaSpiral(Canvas& c, Rng& rng)
{
    const Gradient out{{0.f, Hex(0x120A3A)}, {0.25f, Hex(0x4A2AA8)}, {0.45f, Hex(0xE86AC8)}, {0.6f, Hex(0xFFE0C0)},
                       {0.75f, Hex(0x3AC0C8)}, {0.9f, Hex(0x0A3A6A)}};
    const Gradient in{{0.f, Hex(0xFFF0B0)}, {0.3f, Hex(0xFF9A3A)}, {0.6f, Hex(0xA82A4A)}, {1.f, Hex(0x2A0A3A)}};
    const View v(c, {0.0, 0.0}, 2.1, 0.3);
    // The constant k = −0.8 + 0.156i is shared by every pixel, while the starting point z0 varies
    // with the pixel.
    ShadeSmooth(c, [&](float x, float y) { return JuliaPoint(v.At(x, y), {-0.8, 0.156}, out, in, 400); });
    FinishPicture(c, 0.015f, 0.2f, rng.NextU64());
}

void JuliaDendrite(Canvas& c, Rng& rng)
{
    const Gradient out{{0.f, Hex(0x04202A)}, {0.2f, Hex(0x0A6A5A)}, {0.4f, Hex(0xA8E060)}, {0.55f, Hex(0xFFF8C0)},
                       {0.7f, Hex(0xF09A3A)}, {0.85f, Hex(0x8A2A5A)}};
    const Gradient in{{0.f, Hex(0xFFFFFF)}, {0.3f, Hex(0x9AD8FF)}, {0.7f, Hex(0x2A5AA8)}, {1.f, Hex(0x0A1A3A)}};
    const View v(c, {0.0, 0.0}, 1.7, 1.5708);
    ShadeSmooth(c, [&](float x, float y) { return JuliaPoint(v.At(x, y), {-0.4, 0.6}, out, in, 400); });
    FinishPicture(c, 0.015f, 0.2f, rng.NextU64());
}

// Newton's method on z^5 - 1: five basins of attraction, each its own
// colour, shaded by how quickly the point settles.
void NewtonStar(Canvas& c, Rng& rng)
{
    // There is one base colour per root. The root index k below picks it, and k + 2 picks the
    // tint.
    const Rgb roots[5] = {Hex(0xE8463A), Hex(0xF8C030), Hex(0x3AB86A), Hex(0x2A7AD8), Hex(0x9A4AD0)};
    const View v(c, {0.0, 0.0}, 1.7, 0.1);
    ShadeSmooth(c, [&](float x, float y) {
        const Complex start = v.At(x, y);
        double zr = start.real(), zi = start.imag();
        double firstAngle = 0.0;
        int n = 0;
        for (; n < 60; ++n) {
            // z -= (z^5 - 1) / (5 z^4), in plain doubles.
            const double r2 = zr * zr - zi * zi, i2 = 2.0 * zr * zi;     // z^2
            const double r4 = r2 * r2 - i2 * i2, i4 = 2.0 * r2 * i2;     // z^4
            // r5, i5 hold z⁵ − 1.
            const double r5 = r4 * zr - i4 * zi - 1.0, i5 = r4 * zi + i4 * zr;
            // den is |5z⁴|². The 1e-300 keeps z = 0 from dividing by zero.
            const double dr = 5.0 * r4, di = 5.0 * i4, den = dr * dr + di * di + 1e-300;
            // The step (z⁵ − 1)/(5z⁴) is formed by multiplying by the conjugate of the derivative
            // and dividing by den.
            const double sr = (r5 * dr + i5 * di) / den, si = (i5 * dr - r5 * di) / den;
            zr -= sr;
            zi -= si;
            // firstAngle records the direction after the second step, not the starting direction.
            if (n == 1)
                firstAngle = std::atan2(zi, zr);
            // Iteration stops once a step is shorter than 1e-5, or after 60 steps. n then counts
            // the steps taken.
            if (sr * sr + si * si < 1e-10)
                break;
        }
        // The roots lie at angles 2πk/5, so scaling the final angle by 5/(2π) and rounding gives
        // k.
        const double a = std::atan2(zi, zr) / (2 * 3.14159265358979) * 5.0;
        // The double modulo maps negative results into 0–4. For example, a root at angle −2π/5
        // gives −1, which becomes 4.
        const int k = (static_cast<int>(std::lround(a)) % 5 + 5) % 5;
        // shade decays with the step count; 10 steps give about 0.41.
        const float shade = static_cast<float>(std::exp(-n * 0.09));
        const float band = 0.5f + 0.5f * static_cast<float>(std::cos(n * 0.9));
        // Ripples from where the orbit first went keep wide basins textured.
        const float ripple = 0.85f + 0.15f * static_cast<float>(std::cos(firstAngle * 10.0));
        // The base colour, darkened for slow points, is mixed towards a lightened colour from two
        // roots along. The weight, at most 0.35, grows for slow points and pulses with band.
        return Mix(roots[k] * (0.25f + 0.95f * shade) * ripple, Mix(roots[(k + 2) % 5], Hex(0xFFFFFF), 0.4f),
                   (1.f - shade) * band * 0.35f);
    });
    FinishPicture(c, 0.015f, 0.2f, rng.NextU64());
}

// Lyapunov exponent of the logistic map driven by the sequence AABAB.
void Lyapunov(Canvas& c, Rng& rng)
{
    const float W = static_cast<float>(c.Width()), H = static_cast<float>(c.Height());
    const Gradient stable{{0.f, Hex(0xFFF4C0)}, {0.35f, Hex(0xF8B830)}, {0.7f, Hex(0xB8601A)}, {1.f, Hex(0x4A1A0A)}};
    const Gradient chaotic{{0.f, Hex(0x0A1A3A)}, {0.4f, Hex(0x1A5AA8)}, {1.f, Hex(0x9AE0F0)}};
    const char pattern[] = "AABAB";
    ShadeSmooth(c, [&](float x, float y) {
        // a runs from 3.4 to 4.0 across the width, and b from 2.6 at the bottom up to 3.8 at the
        // top.
        const double a = 3.4 + 0.6 * x / W, b = 2.6 + 1.2 * (1.0 - y / H);
        double r = 0.5, sum = 0.0, product = 1.0;
        // The first 50 iterations are discarded so that the transient does not count, and the
        // exponent is averaged over the next 150.
        const int warm = 50, count = 150;
        for (int i = 0; i < warm + count; ++i) {
            // The letter at i mod 5 of the pattern chooses which parameter drives this step.
            const double k = pattern[i % 5] == 'A' ? a : b;
            r = k * r * (1.0 - r);
            if (i < warm)
                continue;
            // Multiply derivatives and take one logarithm per handful.
            product *= std::fabs(k * (1.0 - 2.0 * r)) + 1e-12;
            if (i % 10 == 9) {
                sum += std::log(product);
                product = 1.0;
            }
        }
        // The leftover log(product) adds any factors since the last flush. With 150 steps ending
        // on i = 199 it is log(1) = 0, but it keeps the sum complete if count changes.
        const double lambda = (sum + std::log(product)) / count;
        // A negative exponent means an attracting orbit and a positive one chaos. The stable
        // gradient saturates at λ ≈ −1.11 and the chaotic one at λ ≈ 0.45.
        if (lambda < 0.0)
            return stable.At(static_cast<float>(std::min(1.0, -lambda * 0.9)));
        return chaotic.At(static_cast<float>(std::min(1.0, lambda * 2.2)));
    });
    FinishPicture(c, 0.015f, 0.2f, rng.NextU64());
}

// A fractal flame: the chaos game over a few non-linear maps plus five-fold
// rotations, drawn as a log-density histogram so thin filaments glow.
void Flame(Canvas& c, Rng& rng)
{
    const int W = c.Width(), H = c.Height();
    struct Map {
        // a, b, cc, d, e, f are the affine coefficients applied before the variations. The next
        // four fields weight the variations, and colour is the map's position on the palette.
        double a, b, cc, d, e, f;
        double linear, spherical, swirl, horseshoe;
        float colour;
    };
    const Map maps[3] = {
        {0.62, -0.31, 0.0, 0.31, 0.62, 0.0, 0.5, 0.5, 0.0, 0.0, 0.f},
        {0.4, 0.0, 0.55, 0.0, 0.4, 0.1, 0.0, 0.0, 1.0, 0.0, 0.5f},
        {-0.35, 0.2, -0.3, -0.2, -0.35, 0.4, 0.3, 0.0, 0.0, 0.7, 1.f},
    };
    constexpr int kSymmetry = 5;
    std::vector<float> density(size_t(W) * H, 0.f), hue(size_t(W) * H, 0.f);
    double x = 0.1, y = 0.1;
    float col = 0.5f;
    const int iterations = 4000000;
    const double scale = std::min(W, H) * 0.36;
    for (int i = 0; i < iterations; ++i) {
        // Values 0–2 apply one of the maps; higher values rotate the point by (pick − 2) fifths of
        // a turn.
        const int pick = rng.Int(0, 2 + kSymmetry - 1);
        if (pick >= 3) {
            // Rotational symmetry: turn the point, keep its colour.
            const double a = 2.0 * 3.14159265358979 * (pick - 2) / kSymmetry;
            const double ca = std::cos(a), sa = std::sin(a);
            const double nx = x * ca - y * sa;
            y = x * sa + y * ca;
            x = nx;
        } else {
            const Map& m = maps[pick];
            const double u = m.a * x + m.b * y + m.cc, v = m.d * x + m.e * y + m.f;
            // The 1e-9 keeps the spherical and horseshoe divisions finite at the origin.
            const double r2 = u * u + v * v + 1e-9, r = std::sqrt(r2);
            double nx = m.linear * u + m.spherical * u / r2, ny = m.linear * v + m.spherical * v / r2;
            nx += m.swirl * (u * std::sin(r2) - v * std::cos(r2));
            ny += m.swirl * (u * std::cos(r2) + v * std::sin(r2));
            nx += m.horseshoe * (u - v) * (u + v) / r;
            ny += m.horseshoe * 2.0 * u * v / r;
            x = nx;
            y = ny;
            // Each map application moves the running colour coordinate halfway towards that map's
            // colour.
            col = (col + m.colour) * 0.5f;
        }
        // The first 20 points are not plotted, which gives the start point (0.1, 0.1) time to fall
        // onto the attractor.
        if (i < 20)
            continue;
        // Points are scaled by 36% of the shorter side about the canvas middle; hits outside the
        // canvas are dropped.
        const int px = static_cast<int>(W / 2 + x * scale), py = static_cast<int>(H / 2 + y * scale);
        if (px >= 0 && px < W && py >= 0 && py < H) {
            density[size_t(py) * W + px] += 1.f;
            hue[size_t(py) * W + px] += col;
        }
    }
    // peak starts at 1, so logPeak is positive even if nothing lands on the canvas.
    float peak = 1.f;
    for (float d : density)
        peak = std::max(peak, d);
    const float logPeak = std::log(peak + 1.f);
    const Gradient palette{{0.f, Hex(0x2A8AE8)}, {0.3f, Hex(0x8AF0E0)}, {0.5f, Hex(0xFFF0B0)}, {0.7f, Hex(0xFF8A3A)}, {1.f, Hex(0xE83A8A)}};
    const Noise n(rng.NextU64());
    // A soft smoke of the same colours behind the flame keeps the background alive.
    c.Shade([&](float fx, float fy) {
        const size_t i = size_t(fy) * W + size_t(fx);
        const float smoke = 0.5f + 0.5f * n.Fbm(fx / W * 3.f, fy / H * 3.f, 5);
        const float swirl = 0.5f + 0.5f * n.Fbm(fx / W * 9.f + smoke * 2.f, fy / H * 9.f, 4);
        Rgb bg = Mix(Hex(0x0C0A24), Hex(0x34204E), smoke) + palette.At(swirl) * (0.12f * smoke);
        if (density[i] <= 0.f)
            return bg;
        // a is the square root of log density relative to log peak, so it lies in [0, 1] and lifts
        // faint filaments.
        const float a = std::pow(std::log(density[i] + 1.f) / logPeak, 0.5f);
        // hue holds the sum of colour coordinates over a pixel's hits, so dividing by density
        // gives their mean.
        const Rgb flame = palette.At(hue[i] / density[i]) * (0.25f + 1.15f * a);
        return Mix(bg, flame, Clamp01(a * 1.4f));
    });
    // Let the brightest filaments bloom a little.
    cairo_t* cr = c.Cr();
    // The group starts with a copy of the current target. PopBlurred is then called while SCREEN
    // is the operator, and OVER is restored afterwards so later drawing composites normally.
    cairo_push_group(cr);
    cairo_set_source_surface(cr, cairo_get_target(cr), 0, 0);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SCREEN);
    PopBlurred(cr, 4, 0.3);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    FinishPicture(c, 0.02f, 0.2f, rng.NextU64());
}

} // namespace

PuzzleCategory MakeFractals()
{
    // The category title is followed by its pictures in listed order. Each entry gives an id, a
    // title, width, height, two further MakePicture arguments and the painting function.
    return {"Фракталы",
            {
                MakePicture("fractal_seahorse", "Долина морских коньков", 800, 600, 6, false, Seahorses),
                MakePicture("fractal_julia", "Спираль Жюлиа", 800, 600, 6, true, JuliaSpiral),
                MakePicture("fractal_spiral", "Спираль", 480, 640, 7, false, Spiral),
                MakePicture("fractal_newton", "Звезда Ньютона", 800, 600, 7, true, NewtonStar),
                MakePicture("fractal_flame", "Огненный цветок", 800, 600, 8, true, Flame),
                MakePicture("fractal_lyapunov", "Фрактал Ляпунова", 480, 640, 8, false, Lyapunov),
                MakePicture("fractal_ship", "Горящий корабль", 800, 600, 9, false, BurningShip),
                MakePicture("fractal_dendrite", "Кружево Жюлиа", 480, 640, 9, true, JuliaDendrite),
            }};
}

} // namespace assetgen
