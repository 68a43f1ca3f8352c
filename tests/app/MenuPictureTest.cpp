#include <gtest/gtest.h>

#include <set>

#include "app/GameRenderer.h"
#include "platform/core/Application.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/Texture.h"
#include "support/GameFixture.h"

namespace bw {
namespace {

class MenuPictureTest : public GameFixture {};

// The menu a returning player sees, drawn for real: many colours, not one flat fill, and the dark text ink.
TEST_F(MenuPictureTest, StartUpMenuIsReallyDrawn) {
    folder.Write("StatData.json", R"({"PLAYERNAME":"ANNA","SET_NAME":true})");
    StartAndLoad();
    Advance(3.0);
    std::unique_ptr<GameRenderer> renderer = GameRenderer::Offscreen(app->engine());
    if (!renderer) GTEST_FAIL() << "no off-screen GL ES 3 context can be made here";
    Texture frame;
    frame.Resize(Application::screenSize.x, Application::screenSize.y);
    ASSERT_TRUE(renderer->backend().RenderToTexture(app->engine().scene(), frame));

    std::set<uint32_t> colours;
    int ink = 0;
    for (int y = 0; y < frame.height; y += 2) {
        for (int x = 0; x < frame.width; x += 2) {
            const glm::u8vec4 p = frame.GetPixel(x, y);
            colours.insert((p.r >> 3) << 10 | (p.g >> 3) << 5 | (p.b >> 3));
            if (p.r < 110 && p.g < 90 && p.b < 120) ++ink;  // the plum text colour
        }
    }
    EXPECT_GT(colours.size(), 200u) << "a flat or nearly flat picture";
    EXPECT_GT(ink, 300) << "no text drawn";
}

}  // namespace
}  // namespace bw
