#include "engine/render/shader_warmup.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/noise.h"
#include "engine/platform/files.h"
#include "engine/render/gl.h"
#include "engine/render/terrain.h"
#include "stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// The driver's cache in a folder of this process's own, which must be chosen before graphics
/// start: each test runs in a process of its own.
class ShaderWarmupTest : public testing::Test {
 protected:
  ShaderWarmupTest() { setenv("MESA_SHADER_CACHE_DIR", cache.Path().c_str(), 1); }

  static bool CachesShaders() {
    const char* off = std::getenv("MESA_SHADER_CACHE_DISABLE");
    if (off && (std::string_view(off) == "true" || std::string_view(off) == "1")) return false;
    const std::string_view card = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return card.find("llvmpipe") != card.npos;
  }

  TemporaryFolder cache;
};

/// What a scene of the game draws: a soldier, gear with a texture and a highlight, ground with its
/// map, water and a glass pane, under the sun's shadows and by a lamp, under a starry sky.
void BuildScene() {
  const auto camera = CreateNode("Camera")->Add<Camera>();
  camera->clear = Camera::Clear::kSky;
  camera->farClip = 1000;
  CreateNode("Sun", kZero, Euler(40, 20, 0))->Add<Light>(Light::Kind::kSun);
  CreateNode("Lamp", {1, 0, 4})->Add<Light>()->range = 4;
  SceneEnvironment().starlight = 1;
  const TexturePtr texture = Texture::FromBitmap(Bitmap(32, 32));
  const auto body = CreateNode("Soldier", {-1, 0, 5});
  body->Add<SkinnedMeshRenderer>(SquareMesh())->Bind({body->AddChild("Bone")});
  CreateNode("Gear", {1, 0, 4})
      ->Add<MeshRenderer>(SquareMesh(), Share(Material{.gloss = 0.6f, .texture = texture}));
  CreateNode("Glass", {0, 1, 3})
      ->Add<MeshRenderer>(SquareMesh(), Share(Material{.color = {1, 1, 1, 0.4f}}));
  CreateNode("Pond", {0, -1, 6})
      ->Add<MeshRenderer>(SquareMesh(),
                          Share(Material{.shading = Shading::kWater, .blend = Blend::kAlpha}));
  auto field = std::make_shared<HeightField>(17, 17, 2);
  for (int i = 0; i < 17 * 17; ++i) field->heights[i] = FractalNoise(Vec2(i % 17, i / 17), 2);
  const auto land = CreateNode("Land", {-16, -2, 0})->Add<Terrain>(std::move(field));
  land->groundMap = texture;
}

/// The files in `folder`, once the cache's writer, which works beside the drawing, has caught up.
int FilesIn(const fs::path& folder) {
  glFinish();
  int count = 0;
  for (int quiet = 0, last = -1; quiet < 4; last = count) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    count = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error)) {
      count += entry.is_regular_file() && entry.path().filename() != "index";
    }
    quiet = count == last ? quiet + 1 : 0;
  }
  return count;
}

/// How many files `draw` adds to the cache in `folder`, in a process of its own which starts
/// graphics afresh, as the game and each warm-up process do.
int AddedByAProcessOfItsOwn(const fs::path& folder, void (*draw)()) {
  const pid_t child = fork();
  if (child == 0) {
    setenv("MESA_SHADER_CACHE_DIR", folder.c_str(), 1);
    Graphics::StartOffScreen();
    const int before = FilesIn(folder);
    draw();
    std::_Exit(std::clamp(FilesIn(folder) - before, 0, 255));
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void DrawTheScene() {
  BuildScene();
  Graphics::DrawFrame();
}

void WarmUp() { DrawEveryShaderVariant(); }

/// The scene as one of two processes that share the compiling of its programs draws it. Nothing
/// that it leaves out may reach the driver as an error.
template <int kPart>
void DrawShareOfTheScene() {
  CompileShareOfDrawings(kPart, 2);
  BuildScene();
  const DrawStats drawn = Graphics::DrawFrame();
  if (drawn.drawCalls == 0 || glGetError() != GL_NO_ERROR) std::_Exit(255);
}

TEST_F(ShaderWarmupTest, KeepsEachKindAsALaterProcessMeetsIt) {
  Screen::width = 320;
  Screen::height = 180;
  // Every drawing is done in a child, forked before this process starts graphics of its own.
  const TemporaryFolder alone;
  const int compiled = AddedByAProcessOfItsOwn(alone.Path(), DrawTheScene);
  // The driver names what it keeps after the program's code as a first drawing in that state
  // leaves it, and a drawing that meets its state after another sees other code: each kind is
  // kept as the game, finding them all, meets it.
  const int warmed = AddedByAProcessOfItsOwn(cache.Path(), WarmUp);
  const int warmedAgain = AddedByAProcessOfItsOwn(cache.Path(), WarmUp);
  const int afterWarmUp = AddedByAProcessOfItsOwn(cache.Path(), DrawTheScene);
  Graphics::StartOffScreen();
  if (!CachesShaders()) GTEST_SKIP() << "a driver without llvmpipe's cache of shaders";
  ASSERT_GT(compiled, 10) << "the scene alone compiles its programs";
  EXPECT_GT(warmed, 4 * compiled) << "the warm-up filled the cache with every kind";
  EXPECT_EQ(warmedAgain, 0) << "a second warm-up finds them all";
  // A few drawings of the scene are still compiled anew, though the warm-up draws their programs
  // in what looks the same state.
  EXPECT_LT(afterWarmUp, compiled / 4) << "of " << compiled;
}

TEST_F(ShaderWarmupTest, ProcessesThatShareASceneLeaveItLittleToCompile) {
  Screen::width = 320;
  Screen::height = 180;
  const TemporaryFolder alone;
  const int compiled = AddedByAProcessOfItsOwn(alone.Path(), DrawTheScene);
  const int first = AddedByAProcessOfItsOwn(cache.Path(), DrawShareOfTheScene<0>);
  const int second = AddedByAProcessOfItsOwn(cache.Path(), DrawShareOfTheScene<1>);
  const int afterShares = AddedByAProcessOfItsOwn(cache.Path(), DrawTheScene);
  Graphics::StartOffScreen();
  if (!CachesShaders()) GTEST_SKIP() << "a driver without llvmpipe's cache of shaders";
  ASSERT_GT(compiled, 10) << "the scene alone compiles its programs";
  ASSERT_NE(first, 255) << "the first share drew nothing, or set a program that it left out";
  ASSERT_NE(second, 255) << "the second share drew nothing, or set a program that it left out";
  // Each compiles only its own programs' drawings, though both link all the programs.
  EXPECT_LT(first, compiled);
  EXPECT_GT(second, 0);
  EXPECT_LT(first + second, compiled + compiled / 4) << "together they compile the scene once";
  EXPECT_LT(afterShares, compiled / 4) << "of " << compiled;
}

TEST_F(ShaderWarmupTest, DrawsItsShareWithTheCacheSwitchedOff) {
  setenv("MESA_SHADER_CACHE_DISABLE", "true", 1);
  Screen::width = 320;
  Screen::height = 180;
  Graphics::StartOffScreen();
  const DrawStats share = DrawEveryShaderVariant(1, 4);
  EXPECT_GT(share.drawCalls, 100);
  EXPECT_TRUE(fs::is_empty(cache.Path())) << "nothing kept";
}

}  // namespace
}  // namespace engine
