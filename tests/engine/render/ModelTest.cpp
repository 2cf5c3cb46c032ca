/*
 * Decodes a small glTF model held in a string, instantiates it under a game object and checks
 * where one vertex ends up once the skin, a blend shape and an animation have acted on it. Broken
 * variants of the same string, and a file that is no picture, must each raise an AssetError whose
 * message names the culprit.
 */
#include <gmock/gmock.h>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/animation/Animator.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

// One triangle, (0,0,0) (1,0,0) (0,1,0), on one bone. Its blend shape doubles it; its clip turns the bone 90 degrees
// about y.
const std::string kFlag = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0, 1]}],
  "nodes": [{"name": "Cloth", "mesh": 0, "skin": 0}, {"name": "Pole", "translation": [5, 0, 0], "children": [2]},
            {"name": "Knob", "extras": {"hidden": true}}],
  "skins": [{"joints": [1]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "targets": [{"POSITION": 0}]}],
              "extras": {"targetNames": ["Grow"]}}],
  "animations": [{"name": "turn", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 2, "type": "SCALAR"},
                {"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC4"}],
  "bufferViews": [{"buffer": 0, "byteLength": 76}],
  "buffers": [{"byteLength": 76, "uri": "data:application/octet-stream;base64,)"
                          "AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAAAAAA"
                          "AAAAgD8AAAAAAAAAAAAAAAAAAIA/AAAAAPMENT8AAAAA8wQ1Pw==\"}]}";

// Replaces just the first match. The text must occur in kFlag, since otherwise find gives npos and
// replace throws std::out_of_range.
std::string Edited(const std::string& from, const std::string& to) {
  return std::string(kFlag).replace(kFlag.find(from), from.size(), to);
}

using ModelTest = WorldTest;

TEST_F(ModelTest, ComesMirroredIntoOurSpaceAndMoves) {
  GameObject& flag = GameObject::Create();
  Model::Decode(kFlag, "flag")->Instantiate(flag);
  auto& cloth = *flag.Find("Cloth")->Get<SkinnedMeshRenderer>();
  const auto tip = [&] { return cloth.Posed().vertices[1].position; };
  EXPECT_FALSE(flag.Find("Pole/Knob")->ActiveSelf());
  // The vertex at x = 1 rides on the bone at x = 5, which makes 6, and mirroring x gives -6.
  EXPECT_EQ(tip(), Vec3(-6, 0, 0));
  EXPECT_EQ(cloth.Posed().vertices[1].normal, kForward);

  // Half of Grow moves the vertex from 1 to 1.5 along the bone. The quarter turn about y carries
  // that to z = -1.5, and the mirrored bone stays at x = -5.
  cloth.SetBlendShapeWeight(cloth.BlendShapeIndex("Grow"), 50);
  // A shape the mesh lacks must leave the pose as it is.
  cloth.SetBlendShapeWeight(cloth.BlendShapeIndex("Missing"), 50);
  flag.Get<Animator>()->SetController(std::make_shared<AnimatorController>(
      AnimatorController{.states = {{.name = "Turn", .clip = "turn", .loop = false}}}));
  RunFor(2);
  EXPECT_LT(glm::distance(tip(), Vec3(-5, 0, -1.5f)), 1e-4f);
}

TEST_F(ModelTest, ADamagedOneIsRefusedByName) {
  const std::string picture = R"("textures": [{"source": 0}], "images": [{"bufferView": 0}], "skins")";
  // The explicit length 8 keeps the zero bytes, at which a plain C string would end. The edits
  // make one fault each: for example, 300 positions of 12 bytes need 3600 where the buffer has 76,
  // and Pole, which is node 1, becomes its own child.
  for (const std::string& bytes :
       {std::string(), std::string("glTF\2\0\0\0", 8), kFlag.substr(0, 400), Edited(R"("count": 3)", R"("count": 300)"),
        Edited(R"("children": [2])", R"("children": [1])"), Edited(R"("joints": [1])", R"("joints": [9])"),
        Edited(R"("byteLength": 76}])", R"("byteLength": 760}])"), Edited(R"("output": 2)", R"("output": 7)"),
        Edited(R"("attributes")", R"("indices": 2, "mode": 1, "attributes")"), Edited(R"("skins")", picture),
        Edited("data:application/octet-stream;base64,", "/etc/passwd?")}) {
    EXPECT_THAT([&] { Model::Decode(bytes, "flag.glb"); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("flag.glb")))
        << bytes;
  }
}

TEST_F(ModelTest, APictureThatIsNoneIsRefusedByName) {
  EXPECT_THAT([] { AssetSource::Builtin().Load<Texture>("art/sprites.json"); },
              testing::ThrowsMessage<AssetError>(testing::HasSubstr("sprites.json")));
}

}  // namespace
}  // namespace Pelmar::Engine
