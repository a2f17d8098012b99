/*
 * Draws widgets and text off screen and judges them by counting bright pixels in parts of the
 * picture. The fixture lays a black box over the whole canvas first, so that what a test adds in
 * white stands out.
 */
#include "engine/render/graphics.h"
#include "engine/render/picture.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/ui_fixture.h"

namespace engine {
namespace {

class UiDrawingTest : public UiTest {
 protected:
  UiDrawingTest() {
    Graphics::StartOffScreen();
    Box(canvas, "Black", kWholeScreen)->node().Get<Image>()->color = kBlack;
  }

  static int CountLit(const Bitmap& picture, Rect area) {
    // Looks at red alone, which is enough for white on black. The far edges are left out, so areas
    // that touch share no pixel.
    int lit = 0;
    for (int y = area.y; y < area.Max().y; ++y) {
      for (int x = area.x; x < area.Max().x; ++x) lit += picture.At(x, y).r > 127;
    }
    return lit;
  }
};

TEST_F(UiDrawingTest, FillsMasksShapesAndTextShowWhatTheyShouldInOneCall) {
  const auto bar = Box(canvas, "Bar", {0, 0, 100, 10})->node().Get<Image>();
  bar->fill = Image::Fill::kFromLeft;
  bar->SetFillAmount(0.3f);
  const auto dial = Box(canvas, "Dial", {200, 0, 100, 100})->node().Get<Image>();
  dial->cornerRadius = kInfinity;
  dial->fill = Image::Fill::kClockwise;
  dial->SetFillAmount(0.75f);
  const Ref<Node> window = Make<Mask>(canvas, "Window", {400, 0, 20, 20})->node();
  Box(window, "Large", {0, 0, 100, 100});
  const Ref<Node> label = Box(canvas, "Label", {600, 0, 100, 40})->node();
  // Without this the white box behind the text would be counted as ink.
  label->Get<Image>()->SetEnabled(false);
  label->Add<Text>("Far too long to fit", 24);

  EXPECT_EQ(Graphics::DrawFrame().drawCalls, 2);  // The large black fill has one of its own.
  const Bitmap screen = Graphics::ReadScreen();
  EXPECT_EQ(CountLit(screen, {0, 0, 30, 10}), 300);
  EXPECT_EQ(CountLit(screen, {30, 0, 70, 10}), 0);
  // The endless corner radius makes the box a circle of radius 50, and three quarters of it are
  // about 5890 pixels. The tolerance is for its rim.
  EXPECT_NEAR(CountLit(screen, {200, 0, 100, 100}), 0.75f * kPi * 50 * 50, 30);
  EXPECT_EQ(CountLit(screen, {200, 50, 50, 50}), 0);
  EXPECT_EQ(CountLit(screen, {400, 0, 100, 100}), 400);
  EXPECT_GT(CountLit(screen, {600, 0, 100, 40}), 100);
  EXPECT_EQ(CountLit(screen, {702, 0, 100, 40}), 0);
}

TEST_F(UiDrawingTest, TextStaysWholeAfterMoreSizesThanTheAtlasHolds) {
  const auto text = AddWidget(canvas, "Text")->node().Add<Text>();
  text->text = "ABCDEFGHIJKLM\nNOPQRSTUVWXYZ";
  const auto litAt = [&](float size) {
    text->size = size;
    Graphics::DrawFrame();
    // Ink grows with the square of the size, so the quotient stays level unless glyphs are lost or
    // damaged.
    return CountLit(Graphics::ReadScreen(), kWholeScreen) / Square(size);
  };
  const float ink = litAt(100);
  for (int size = 101; size < 130; ++size) EXPECT_NEAR(litAt(size), ink, ink * 0.03f) << size;
}

TEST_F(UiDrawingTest, TextInTheWorldReadsFromBehindItsNode) {
  const auto sign = CreateNode("Sign");
  sign->Add<TextMesh>("W")->SetText("M....");
  const Bitmap picture = RenderPicture(sign, {.viewAngles = kZero, .background = kBlack});
  // The M holds most of the ink. It must lie in the left half, or the text would be mirrored.
  EXPECT_GT(CountLit(picture, {0, 0, 128, 256}), 2 * CountLit(picture, {128, 0, 128, 256}));
}

}  // namespace
}  // namespace engine
