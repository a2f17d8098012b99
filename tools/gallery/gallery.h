#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/audio/sound.h"
#include "engine/core/mesh.h"
#include "engine/core/vocabulary.h"
#include "engine/render/graphics.h"
#include "engine/render/picture.h"

/// Pictures and recordings of the art kit, for judging it outside the games. Each file of this
/// folder offers its own exhibits:
///
///     const Exhibit kCrates("crates", [] {
///       Sheet sheet(4, 400, 300);
///       sheet.AddMesh("Supply crate", art::CrateMesh());
///       sheet.Save("crates");
///     });
namespace gallery {

using namespace engine::vocabulary;

/// Something that the command line can ask for by name. It starts with an empty scene.
struct Exhibit {
  Exhibit(std::string name, std::function<void()> write);
};

/// A grid of captioned pictures, filled row by row.
class Sheet {
 public:
  Sheet(int columns, int cellWidth, int cellHeight);

  void Add(std::string caption, engine::Bitmap picture);
  /// These take the picture's size from the cell, and add the triangle count to the caption.
  void AddModel(std::string caption, const engine::TemplateBuilder& build,
                engine::PictureOptions options = {});
  void AddMesh(std::string caption, engine::MeshPtr mesh, engine::PictureOptions options = {});
  /// A whole row of the model at even steps through the clip. Set `options.frame` to hold the
  /// camera still.
  void AddStrip(std::string caption, const engine::TemplateBuilder& build, const engine::Clip& clip,
                engine::PictureOptions options = {});
  /// What the scene's cameras and canvases show now.
  void AddScreen(std::string caption);
  void EndRow();

  /// Writes `name`.png. It empties the scene.
  void Save(const std::string& name) const;

 private:
  struct Cell {
    std::string caption;
    engine::Bitmap picture;
  };

  engine::Bitmap Photograph(Ref<Node> model, engine::PictureOptions options) const;
  engine::Rect PlaceOf(int cell) const;
  int RowCount() const;

  int columns_;
  int cellWidth_;
  int cellHeight_;
  std::vector<Cell> cells_;
};

/// Runs the scene's frames, without drawing.
void Advance(float seconds);
void ClearScene();
/// A camera tagged "MainCamera" at `from`, looking at `to`, that sees to the horizon.
void AddCamera(Vec3 from, Vec3 to, float fieldOfView = 50);
/// Draws the scene as it stands, on a screen of that size.
engine::Bitmap Screenshot(int width, int height);
/// What the last screenshot drew.
engine::DrawStats LastDrawStats();

/// Each writes a file of that name, which may include a folder, and adds the extension.
void SavePicture(const std::string& name, const engine::Bitmap& picture);
void SaveSound(const std::string& name, const engine::Sound& sound);

}  // namespace gallery
