/*
 * Builds models from short source texts and checks their geometry, skinning, animation and error
 * messages. Build wraps a body in a model named "a", and Load also encodes the result as GLB and
 * decodes it with the engine's reader. Tests on meshes go through Load to cover both halves of
 * that trip, while the clip and error tests look at the built model directly.
 */
#include <gmock/gmock.h>

#include "bake/core/Step.h"
#include "bake/models/Glb.h"
#include "bake/models/ModelBuilder.h"
#include "base/Files.h"
#include "engine/render/Model.h"
#include "support/TempFolder.h"

namespace Pelmar::Bake {
namespace {
using testing::HasSubstr;
using testing::ThrowsMessage;

Model Build(const std::string& body) {
  const Testing::TempFolder folder;
  // The two lines put before the body make its first line the third of the file, which is why the
  // error cases below expect a.model:3, or 4 after a line break.
  Files::Save(folder / "a.model", "color red #FF0000\nmodel a color=red {\n" + body + "\n}");
  return BuildModels(folder / "a.model").at(0);
}

/// As the game reads it.
Engine::ModelPtr Load(const std::string& body) { return Engine::Model::Decode(ToGlb(Build(body)), "a"); }

/// Negative when the triangles face inwards.
float Volume(const Engine::Mesh& mesh) {
  // Adds up the signed tetrahedra between the origin and each triangle. For a closed mesh the sum
  // doesn't depend on where it stands; with a hole it does, hence the shift by 3,1,2 in the test.
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]].position; };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelTest, SolidsReachTheGameClosedAndFacingOutwards) {
  // The volumes come from plain formulas. The ring has a centre circle of radius 2 and a tube of
  // radius 0.5, so 2 * pi^2 * 2 * 0.25 = 9.87. The repeated box has sides 1 and 2, so 1 + 8 = 9,
  // and the warp doubles x to give 18.
  const std::pair<const char*, float> cases[] = {
      {"ball size=2 sides=64", 4.19f},
      {"box size=1,2,3 mirror=x", 12},
      {"cone size=2,3,2 sides=64", 3.14f},
      {"lathe 0,0 1,0 1,1 0,1 sides=64 scale=-1,1,1", 3.14f},
      {"ring size=4 thick=1 sides=64 rings=64", 9.87f},
      {"sweep 0,0,0,1 2,0,0,1 sides=64 ends=flat", 6.28f},
      {"slab 0,0 0,2 1,2 1,1 2,1 2,0 depth=1", 3},
      {"box repeat=2 size=1+i warp=x*2,y,z", 18},
  };
  for (const auto& [shape, volume] : cases) {
    // One percent of leeway covers round shapes being made of flat sides.
    EXPECT_NEAR(Volume(*Load(std::string(shape) + " at=3,1,2")->FindNode("a")->mesh), volume, volume / 100) << shape;
  }
}

TEST(ModelTest, SmoothFacesShareTheirVertices) {
  // Eight rings of faces have seven circles of 12 vertices between them, plus one vertex at each
  // pole: 86.
  EXPECT_EQ(Load("ball sides=12 rings=8")->FindNode("a")->mesh->vertices.size(), 12u * 7 + 2);
}

TEST(ModelTest, BonesAndBlendShapesKeepTheirSides) {
  const auto model = Load(R"(
    blend Grow variable=grow
    node Arm_R at=2,0,0 mirror=x
    node Skin { box at=2,grow,0 bone=Arm_R mirror=x })");
  EXPECT_EQ(model->FindNode("Arm_R")->position, glm::vec3(2, 0, 0));
  const Engine::Mesh& mesh = *model->FindNode("Skin")->mesh;
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
    // The skin's numbers index the mesh's own bone list, not the model's nodes. The mirrored copy
    // of a box bound to Arm_R must follow Arm_L.
    EXPECT_EQ(mesh.bones[mesh.skin[i].bones[0]].name, mesh.vertices[i].position.x > 0 ? "Arm_R" : "Arm_L");
  }
  ASSERT_EQ(mesh.BlendShapeIndex("Grow"), 0);
  // The box stands at y = grow, so raising the variable from 0 to 1 lifts a vertex by exactly 1.
  EXPECT_EQ(mesh.blendShapes[0].offsets.at(0).position, glm::vec3(0, 1, 0));
}

TEST(ModelTest, ReachPutsTheEndOfALimbOnItsTarget) {
  const Model model = Build(R"(
    node Hip at=0,2,0 { node Knee at=0,-1,0 { node Foot at=0,-1,0 } }
    clip step { reach Foot to=t,1,0 bend=0,0,1 })");
  const auto matrices = model.Matrices(model.clips.at(0).poses.back());
  // At the last pose t is 1, so the target is 1,1,0. It lies 1.41 from the hip, less than the
  // leg's 2, so the knee has to bend: it moves about 0.71 along z, the direction given by bend.
  EXPECT_LT(glm::distance(glm::vec3(matrices[model.NodeIndex("Foot")][3]), glm::vec3(1, 1, 0)), 1e-3f);
  EXPECT_GT(matrices[model.NodeIndex("Knee")][3].z, 0.5f);
}

TEST(ModelTest, RefusesBadSourcesWithLineAndReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"bal", "a.model:3: \"bal\" means nothing"},
      {"\nball sise=2", "a.model:4: ball has no use for \"sise\""},
      {"ball size=1/0", "can't work out"},
      {"ball color=blue", "no color \"blue\""},
      {"part p { use p }; use p", "uses itself"},
      {"group {", "braces"},
      {"blend B variable=b; box repeat=1+b", "changes the number of triangles"},
  };
  for (const auto& one : cases) EXPECT_THAT([&] { Build(one.first); }, ThrowsMessage<Error>(HasSubstr(one.second)));
}

}  // namespace
}  // namespace Pelmar::Bake
