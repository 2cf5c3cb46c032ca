/*
 * Reads the JSON file of a segment into a plan: its models, its placements and the merged meshes
 * of props that never change. A value that is absent or of the wrong type falls back to a default,
 * while a file that is no JSON throws. Placement::IsStill decides which props are merged here and
 * which models PropBehaviours.cpp leaves out, so that each is drawn just once.
 */
#include "scenes/run/track/SegmentPlan.h"

#include <map>

#include "base/Json.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/render/MergeMeshes.h"
#include "engine/render/MeshRenderer.h"

namespace Pelmar::Scenes {
namespace {

Json ReadJson(const AssetSource& source, const std::string& file) {
  std::optional<Json> json = Json::TryParse(source.Read(file));
  if (!json) throw AssetError(source.Name() + ": " + file + " is no JSON");
  return *std::move(json);
}

float Number(const Json& json, float otherwise = 0) { return json.AsFloat().value_or(otherwise); }
std::string Text(const Json& json) { return json.AsString().value_or(""); }
// A coordinate that can't be read becomes 0. This goes for `scale` as well, so the file has to
// spell it out.
Vec3 Point(const Json& json) { return {Number(json.At(0)), Number(json.At(1)), Number(json.At(2))}; }

std::vector<PropShape> ReadShapes(const Json& list) {
  std::vector<PropShape> shapes;
  for (const Json& shape : list.Items()) {
    // Filled by position, so the order has to match the fields of PropShape.
    shapes.push_back({Point(shape["size"]), Number(shape["radius"]), Number(shape["height"]), Point(shape["at"])});
  }
  return shapes;
}

/// A name with a folder in it is built in; any other is the mountain's.
PropLook ReadLook(AssetSource& mountain, const std::string& name) {
  AssetSource& source = name.find('/') == std::string::npos ? mountain : AssetSource::Builtin();
  PropLook look{source.Load<Model>("models/" + name + ".glb"), {}};
  const std::string info = "models/" + name + ".json";
  // The info file is optional: a model without one has no shapes.
  if (source.Has(info)) look.shapes = ReadShapes(ReadJson(source, info)["collider"]);
  return look;
}

Placement ReadPlacement(const Json& json, AssetSource& source, std::map<std::string, PropLook>& known) {
  const std::string decor = Text(json["decor"]);
  // A prop without a `chance` is certain to be there. The pool is a bit mask, and its default of
  // -1 has all bits set, so it rules out no pickup.
  Placement prop{.name = Text(json["prop"]),
                 .behaviour = Text(json["behaviour"]),
                 .at = Point(json["at"]),
                 .turn = Number(json["turn"]),
                 .scale = Point(json["scale"]),
                 .tag = Text(json["tag"]),
                 .crashSound = Text(json["crash"]),
                 .sound = Text(json["sound"]),
                 .particles = Text(json["particles"]),
                 .tall = json["tall"].AsBool().value_or(false),
                 .chance = Number(json["chance"], 1),
                 .decor = decor == "full"   ? EyeCandy::Full
                          : decor == "some" ? EyeCandy::Some
                                            : EyeCandy::None,
                 .boss = Text(json["boss"]),
                 .pool = json["pool"].AsInt().value_or(-1),
                 .trigger = Number(json["trigger"]),
                 .appears = json["appears"].AsBool().value_or(false),
                 .seconds = Number(json["seconds"], 4)};
  for (const Json& point : json["path"].Items()) prop.path.push_back(Point(point));
  for (const Json& model : json["models"].Items()) {
    // An unknown name gets an empty look, and the missing model tells that it has yet to be read.
    // A tree that stands in fifty places is thus read once.
    PropLook& look = known[Text(model)];
    if (!look.model) look = ReadLook(source, Text(model));
    prop.looks.push_back(look);
    // Changes the copy in the prop and not the one in `known`, or the prop's own collider would
    // spread to later props with the same model. It replaces the shapes of each of the prop's
    // looks.
    if (json.Has("collider")) prop.looks.back().shapes = ReadShapes(json["collider"]);
  }
  return prop;
}

// Sets up the still props of one decor level on a temporary object, merges them by way of
// MergeMeshes, and keeps just the meshes and materials.
void MergeStillProps(SegmentPlan& plan, EyeCandy decor) {
  GameObject& workbench = GameObject::Create("Workbench");
  workbench.SetActive(false);
  for (const Placement& prop : plan.placements) {
    if (!prop.IsStill() || prop.decor != decor) continue;
    GameObject& object = workbench.AddChild();
    // Has to be the same pose that AddProp and Pose give to a prop, since the colliders of a
    // merged ramp or a tagged rock are still built there.
    object.SetLocalPosition(prop.at);
    object.SetLocalEulerAngles({0, prop.turn, 0});
    object.SetLocalScale(prop.scale);
    // IsStill has made sure that there is a look. Only the first is merged.
    prop.looks.front().model->Instantiate(object);
  }
  // The workbench is switched off, so its renderers would be passed over without
  // Inactive::Include.
  for (MeshRenderer* batch : MergeMeshes(workbench).GetAllInChildren<MeshRenderer>(Inactive::Include)) {
    plan.batches.push_back({batch->GetMesh(), batch->GetMaterial(), decor});
  }
  Destroy(workbench);
}

}  // namespace

// Whatever may be left out, switched, spawned or moved during the run has to stay an object of its
// own, as a merged mesh can't give up one of its parts.
bool Placement::IsStill() const {
  // The camera hides a tall obstacle that gets in its way, which it couldn't do to a part of a merged mesh.
  if (looks.empty() || tall || chance < 1 || !boss.empty() || appears || !path.empty()) return false;
  // Humps and ramps keep their model where it is. Their triggers and colliders are still added by
  // their builders, because AddProp skips only props without a behaviour.
  return behaviour.empty() || behaviour == "hump" || behaviour == "ramp";
}

SegmentPlan SegmentPlan::Read(AssetSource& source, const std::string& name) {
  using enum Constants::SegmentSidesConnection;
  const Json json = ReadJson(source, "segments/" + name + ".json");
  const std::string sides = Text(json["sides"]);
  // A river has no value of its own among the sides: it counts as Low, with `river` set. The
  // models are named after the text itself, so "rise" loads ground_rise.glb and forest_rise.glb,
  // and a new word needs a pair of files.
  SegmentPlan plan{.name = name,
                   .sides = sides == "high"   ? High
                            : sides == "rise" ? LowToHigh
                            : sides == "fall" ? HighToLow
                                              : Low,
                   .river = sides == "river",
                   .ground = source.Load<Model>("models/ground_" + sides + ".glb"),
                   .forest = source.Load<Model>("models/forest_" + sides + ".glb"),
                   .trim = source.Load<Model>("models/trim_0.glb"),
                   .fullTrim = source.Load<Model>("models/trim_1.glb")};
  for (const Json& follower : json["next"].Items()) plan.next.push_back(Text(follower));
  // Without a `keep` array the limits stay unset, and BuildSegment then leaves the segment's own
  // values alone.
  if (const Json& keep = json["keep"]; keep.IsArray()) {
    plan.limits = {keep.At(0).AsInt().value_or(0), keep.At(1).AsInt().value_or(0)};
  }
  std::map<std::string, PropLook> looks;
  for (const Json& prop : json["place"].Items()) plan.placements.push_back(ReadPlacement(prop, source, looks));
  // One merge for each level, because each hangs from a different parent, and a mesh across two
  // levels couldn't be hidden by halves.
  for (const EyeCandy decor : {EyeCandy::None, EyeCandy::Some, EyeCandy::Full}) MergeStillProps(plan, decor);
  return plan;
}

}  // namespace Pelmar::Scenes
