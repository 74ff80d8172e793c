// Which GL renderers fill pixels on the processor, by the names drivers report.
#include <gtest/gtest.h>

#include "gfx/ZOTGL/SoftwareRenderer.h"

// Each case pairs a renderer string, as a GL driver reports it, with the answer IsSoftwareRenderer
// must give. The second case expects upper-case letters to match too, and the empty string must
// not match.
TEST(SoftwareRenderer, MesaProcessorRenderersAreKnownByName) {
    struct Case {
        const char* renderer;
        bool software;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"LLVMPIPE (LLVM 19.1.7, 128 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 580 Series (radeonsi, polaris10, LLVM 15.0.6)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    // The renderer string is streamed into the failure message, so a failing case names itself.
    for (const Case& c : cases) EXPECT_EQ(ZOT::IsSoftwareRenderer(c.renderer), c.software) << c.renderer;
}
