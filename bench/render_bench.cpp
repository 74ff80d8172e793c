// Cost of submitting a frame of sprites on the OpenGL backend, and the draw calls
// it takes: sprites sharing a texture are batched, sprites with their own texture
// cannot be. Run under a display: xvfb-run -a -s "-screen 0 1920x1080x24" render_bench
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ST/ST_GAME.h"
#include "gfx/HELPERS/ZSPRITE.h"

using namespace ZOT;

namespace {

constexpr int kSprites = 2000;

// kSprites sprites over `textures` flat-coloured 32 x 32 textures, consecutive
// sprites sharing one, spread over a 1024 x 768 screen.
struct Scene {
    explicit Scene(int textures) : perTexture(kSprites / textures) {
        ZOTGFX* zot = GetGame()->GetGfx();
        ZOTTEX tex = 0;
        for (int i = 0; i < kSprites; ++i) {
            if (i % perTexture == 0) {
                tex = zot->TextureCreate(32, 32);
                DWORD* p = zot->TextureLock(tex);
                for (int k = 0; k < 32 * 32; ++k) p[k] = 0xFF000000u | (static_cast<DWORD>(i) * 2654435761u);
                zot->TextureUnlock(tex);
            }
            sprites.push_back(std::make_unique<ZSPRITE>(tex));
            sprites.back()->pos = ZST::fPOINT(static_cast<float>((i * 37) % 1000), static_cast<float>((i * 53) % 740));
        }
    }
    // Each texture is freed once, by the sprite that made it.
    ~Scene() {
        for (std::size_t i = 0; i < sprites.size(); ++i)
            if (i % static_cast<std::size_t>(perTexture) != 0) sprites[i]->SetTexture(0);
    }
    const int perTexture;
    std::vector<std::unique_ptr<ZSPRITE>> sprites;
};

void DrawFrames(benchmark::State& st, int textures) {
    ZOTGFX* zot = GetGame()->GetGfx();
    Scene scene(textures);
    for (auto _ : st) {
        zot->BeginFrame();
        for (auto& s : scene.sprites) s->Render(0);
        zot->EndFrame();
        zot->BeginPostFrame();
        zot->EndPostFrame();
    }
    st.counters["draw_calls"] = zot->Device()->DrawCalls();
}

void BM_Frame2000SpritesFrom20Textures(benchmark::State& st) { DrawFrames(st, 20); }
void BM_Frame2000SpritesEachOwnTexture(benchmark::State& st) { DrawFrames(st, kSprites); }

BENCHMARK(BM_Frame2000SpritesFrom20Textures)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame2000SpritesEachOwnTexture)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "render_bench needs a display; run it under xvfb-run\n");
        return 1;
    }
    const auto home = std::filesystem::temp_directory_path() / ("zot-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(home / "bench" / "render");
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    std::ofstream(home / "bench" / "render" / "game.xml")
        << "<Config><Main resX=\"1024\" resY=\"768\" support1024=\"true\" FullScreen=\"false\"/></Config>";
    GetGame()->Init("bench", "render");

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(home);
    return 0;
}
