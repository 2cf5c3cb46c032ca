/*
 * Runs the statements of a source like a small program and collects nodes, triangles, swatches,
 * clips and info in a model. BuildModels first runs the script with an empty name to learn the
 * model names, then once more for each name, and again for each blend shape. Within a run, Run
 * walks a block, Declare takes the statements that only define something, and Repeat passes the
 * others to Execute, once per copy. Scopes carry variables and the brush carries the placement
 * down into nested blocks. Parts, named surfaces and the current pose belong to the whole run, so
 * the order of statements matters.
 */
#include "bake/models/ModelBuilder.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "bake/core/Step.h"
#include "bake/models/Brush.h"
#include "bake/models/Posing.h"

namespace Pelmar::Bake {
namespace {
using Block = std::vector<Statement>;

// Counts nested blocks of every kind, so groups and nodes use it up as well as parts.
constexpr int kDeepest = 64;
constexpr float kKeysPerSecond = 15;

/// An error that already says where it is.
struct PlacedError : Error {
  using Error::Error;
};

// "#FF8000" gives (255, 128, 0) / 255. The end pointer must reach the seventh character, which
// refuses text such as "#FF80G0".
glm::vec3 ParseColor(std::string_view text) {
  unsigned bits = 0;
  if (text.size() != 7 || text[0] != '#' ||
      std::from_chars(&text[1], text.data() + 7, bits, 16).ptr != text.data() + 7) {
    throw Error(fmt::format("\"{}\" is no #RRGGBB color", text));
  }
  return glm::vec3(bits >> 16, bits >> 8 & 255, bits & 255) / 255.0f;
}

// A value that reads as numbers becomes one number or an array; anything else stays text. Rounding
// to four places turns the float 0.1, which is 0.100000001 as a double, back into 0.1.
Json InfoValue(const std::string& text, const Scope& scope) {
  try {
    Json::Array numbers;
    for (const float number : scope.Numbers(text)) numbers.emplace_back(std::round(number * 1e4) / 1e4);
    return numbers.size() == 1 ? numbers[0] : Json(numbers);
  } catch (const Error&) {
    return scope.Text(text);
  }
}

/// One run through a source, which builds the model of one name and only notes the names of the others.
class Builder {
 public:
  /// `raisedShape` is the blend shape whose variable is 1 in this run.
  Builder(const Block& script, const std::string& wanted, float detail, std::string raisedShape = "")
      : raised(std::move(raisedShape)) {
    model.name = wanted;
    // Node 0 is the root and exists before any statement runs, so a node always finds a parent.
    model.nodes.push_back({.name = wanted});
    Scope scope;
    scope.Set("side", 1);
    Run(script, scope, Brush{.detail = detail});
  }

  Model model;
  std::vector<std::string> modelNames;
  std::vector<std::string> blendShapes;

 private:
  // The innermost statement puts its place before the message; the outer calls pass a PlacedError
  // on unchanged, so the place appears once.
  void Run(const Block& block, Scope& scope, const Brush& brush) {
    if (++depth > kDeepest) throw Error("a part uses itself without end");
    for (const Statement& statement : block) {
      try {
        if (!Declare(statement, scope)) Repeat(statement, scope, brush);
      } catch (const PlacedError&) {
        throw;
      } catch (const Error& error) {
        throw PlacedError(fmt::format("{}: {}", statement.place, error.what()));
      }
    }
    --depth;
  }

  // Works on the scope of the block itself, so what `let` or `blend` sets is seen by the
  // statements after it. Repeat gives other statements a scope of their own.
  bool Declare(const Statement& statement, Scope& scope) {
    const Settings settings(statement, scope);
    if (statement.word == "let") {
      for (const auto& [name, value] : statement.settings) scope.Set(name, value, scope);
    } else if (statement.word == "part") {
      // Points into the script, which must outlive the run. A part can be used only after this
      // statement has run, and a later part of the same name replaces it.
      parts[settings.Name()] = &statement;
    } else if (statement.word == "color") {
      AddSwatch(settings);
    } else if (statement.word == "palette") {
      model.palettes.push_back(settings.Name());
    } else if (statement.word == "bundle") {
      model.bundle = settings.Name();
    } else if (statement.word == "blend") {
      blendShapes.push_back(settings.Name());
      // The variable is 0 in the normal run and 1 only in the run that AddBlendShape starts for
      // this name.
      scope.Set(settings.Text("variable"), settings.Name() == raised ? 1 : 0);
    } else {
      return false;
    }
    return true;
  }

  void AddSwatch(const Settings& settings) {
    // A color joins the palette declared last; before the first palette the index is -1, a vertex
    // colour.
    Model::Swatch swatch{.name = settings.Name(),
                         .gloss = settings.Number("gloss", 0),
                         .glow = settings.Number("glow", 0),
                         .palette = static_cast<int>(model.palettes.size()) - 1};
    settings.RefuseUnread();
    // The column is the number of swatches already in the same palette, so the order of colors
    // decides the layout.
    swatch.column = static_cast<int>(std::ranges::count(model.swatches, swatch.palette, &Model::Swatch::palette));
    if (swatch.palette >= 0 && swatch.column >= Model::kPaletteColumns) throw Error("the palette is full");
    for (std::size_t i = 1; i < settings.statement.arguments.size(); ++i) {
      const std::string text = settings.scope.Text(settings.statement.arguments[i]);
      const std::size_t slash = text.find('/');
      // Without a slash, find gives npos and npos + 1 wraps to 0, so both halves are the whole
      // text and the swatch has no shading. "#000000/#FFFFFF" runs from black at the bottom to
      // white at the top.
      swatch.stages.push_back({ParseColor(text.substr(0, slash)), ParseColor(text.substr(slash + 1))});
    }
    if (swatch.stages.empty()) throw Error("the color has no value");
    model.swatches.push_back(std::move(swatch));
  }

  // Runs a statement once for each copy. With repeat 3 and a mirror, i goes from 0 to 5, the index
  // is 0, 0, 1, 1, 2, 2, and the odd passes are the mirrored ones.
  void Repeat(const Statement& statement, const Scope& outer, const Brush& outerBrush) {
    const std::string* repeat = statement.Find("repeat");
    const int count = repeat ? static_cast<int>(outer.Number(*repeat)) : 1;
    const int sides = statement.Find("mirror") ? 2 : 1;
    for (int i = 0; i < count * sides; ++i) {
      Scope scope(&outer);
      const Settings settings(statement, scope);
      const int index = i / sides;  // a mirrored pair shares one
      if (settings.Raw("repeat")) scope.Set(settings.Text("index", "i"), static_cast<float>(index));
      // Each pass starts from a fresh copy, so changes to the brush reach the statement's own body
      // but not its siblings.
      Brush brush = outerBrush;
      if (const std::string axis = settings.Text("mirror"); i % sides == 1) {
        if (axis != "x" && axis != "y" && axis != "z") throw Error("mirror is x, y or z");
        // Negating one column flips that axis in the brush's own space. `mirrored` toggles rather
        // than being set, because a mirror inside a mirror turns the sides back.
        brush.toModel[axis[0] - 'x'] *= -1;
        brush.mirrored = !brush.mirrored;
        scope.Set("side", -outer.Variable("side"));
      }
      // Read after the index and side are set, so that it is decided for each copy.
      if (settings.Number("if", 1) != 0) Execute(settings, scope, brush);
    }
  }

  void Execute(const Settings& settings, Scope& scope, Brush& brush) {
    const Statement& statement = settings.statement;
    const std::string& word = statement.word;
    if (word == "info") return AddInfo(settings);
    if (word == "model") {
      modelNames.push_back(settings.Name());
      // The body of another model is skipped, but statements outside the models run in every pass
      // and so are shared by all models.
      if (settings.Name() != model.name) return;
      // The seed depends only on the name, so a blend shape's run starts from the same one as the
      // run it is compared with.
      scope.Seed(model.name);
    }
    if (word == "clip") {
      AddClip(settings, brush);
    } else if (word == "pose" || word == "reach") {
      if (!pose) throw Error(word + " belongs in a clip");
      (word == "pose" ? ApplyPose : ApplyReach)(model, settings, brush, *pose);
    } else {
      brush.Read(settings, surfaces);
      // Use refuses unread settings itself, since only it knows which ones the part takes.
      if (word == "use") return Use(settings, brush);
      if (word == "node") AddNode(settings, brush);
      if (word == "node" || word == "group" || word == "model") {
        Run(statement.body, scope, brush);
      } else {
        AddShape(settings, brush);
      }
    }
    settings.RefuseUnread();
  }

  // The part's own settings are its parameters, and their values are the defaults. Both given
  // values and defaults are worked out in the caller's scope, not in the part's new one.
  void Use(const Settings& settings, const Brush& brush) {
    const auto found = parts.find(settings.Name());
    if (found == parts.end()) throw Error(fmt::format("there is no part \"{}\"", settings.Name()));
    const Statement& part = *found->second;
    Scope scope(&settings.scope);
    for (const auto& [name, fallback] : part.settings) {
      const std::string* given = settings.Raw(name);
      scope.Set(name, given ? *given : fallback, settings.scope);
    }
    settings.RefuseUnread();
    Run(part.body, scope, brush);
  }

  void AddNode(const Settings& settings, Brush& brush) {
    // NodeIndex knows only the nodes made so far, which keeps parents ahead of their children.
    Model::Node node{.name = brush.Sided(settings.Name()),
                     .parent = settings.Raw("in") ? model.NodeIndex(brush.Sided(settings.Text("in"))) : brush.node,
                     .hidden = settings.Number("hidden", 0) != 0};
    // A mirrored node gets mirrored shapes, not a negative scale.
    glm::mat4 toModel = brush.toModel;
    if (glm::determinant(toModel) < 0) toModel[0] *= -1;
    glm::vec3 skew;
    glm::vec4 perspective;
    // The brush places things in the model's space, so the parent's inverse rest matrix makes the
    // transform local, also when `in` names a parent other than the enclosing node.
    glm::decompose(glm::inverse(model.Matrices(model.RestPose())[node.parent]) * toModel, node.rest.scale,
                   node.rest.rotation, node.rest.position, skew, perspective);
    // What the body makes now belongs to the new node, whose index is the size before it is added.
    brush.node = static_cast<int>(model.nodes.size());
    model.nodes.push_back(std::move(node));
  }

  void AddShape(const Settings& settings, const Brush& brush) {
    const auto faces = MakeShape(settings, brush.detail);
    if (!faces) throw Error(fmt::format("\"{}\" means nothing here", settings.statement.word));
    // Named balls are kept with the matrix from the model's space to their own, for brushes that
    // read their settings later.
    if (settings.statement.word == "ball" && settings.Raw("name")) {
      surfaces.push_back({settings.Text("name"), Superellipsoid(settings), glm::inverse(brush.toModel)});
    }
    brush.Paint(*faces, settings, model);
  }

  void AddClip(const Settings& settings, const Brush& brush) {
    Model::Clip clip{settings.Name(), settings.Number("length", 1)};
    // A length of 1 gives 15 steps and thus 16 poses, with t running from 0 to 1 inclusive.
    const int steps = std::max(1, static_cast<int>(settings.Number("keys", std::ceil(clip.length * kKeysPerSecond))));
    // A run for a blend shape makes no poses, because only its triangles are used.
    for (int step = 0; step <= steps && raised.empty(); ++step) {
      Scope scope(&settings.scope);
      scope.Set("t", static_cast<float>(step) / static_cast<float>(steps));
      // Taken anew for each step, since growing the vector may move the earlier poses. The body
      // changes the rest pose through this pointer, and outside a clip it is null.
      pose = &clip.poses.emplace_back(model.RestPose());
      Run(settings.statement.body, scope, brush);
    }
    pose = nullptr;
    model.clips.push_back(std::move(clip));
  }

  void AddInfo(const Settings& settings) {
    Json entry = Json::Object();
    for (const auto& [key, value] : settings.statement.settings) {
      // These three steer Repeat and are not data.
      if (key != "repeat" && key != "if" && key != "mirror") entry.Set(key, InfoValue(value, settings.scope));
    }
    Json entries = model.info[settings.Name()];
    model.info.Set(settings.Name(), entries.Push(entry));
  }

  std::string raised;
  std::map<std::string, const Statement*> parts;
  std::vector<Brush::Surface> surfaces;
  Model::Pose* pose = nullptr;
  int depth = 0;
};

bool SamePlaces(const Model::Triangle& a, const Model::Triangle& b) {
  return std::ranges::equal(a.corners, b.corners, {}, &Model::Corner::position, &Model::Corner::position);
}

/// A blend shape is the whole model built again with its variable at 1.
void AddBlendShape(Model& model, const Block& script, float detail, const std::string& name) {
  // Triangles are matched by their index alone, so the variable may move corners but must not
  // change how many nodes or triangles there are.
  Model raised = Builder(script, model.name, detail, name).model;
  for (std::size_t i = 0; i < model.nodes.size(); ++i) {
    Model::Node& node = model.nodes[i];
    if (raised.nodes.size() != model.nodes.size() || raised.nodes[i].triangles.size() != node.triangles.size()) {
      throw Error(fmt::format("{} changes the number of triangles of {}", name, model.name));
    }
    // Nodes whose corners all stay in place get no blend shape; a change of normals or colours
    // alone does not count.
    if (!std::ranges::equal(node.triangles, raised.nodes[i].triangles, SamePlaces)) {
      node.blendShapes.push_back({name, std::move(raised.nodes[i].triangles)});
    }
  }
}

}  // namespace

std::vector<Model> BuildModels(const std::filesystem::path& file, float detail) {
  const Block script = ReadScript(file).statements;
  std::vector<Model> models;
  for (const std::string& name : Builder(script, "", detail).modelNames) {
    if (std::ranges::count(models, name, &Model::name) > 0) throw Error("two models are named " + name);
    Builder builder(script, name, detail);
    for (const std::string& shape : builder.blendShapes) AddBlendShape(builder.model, script, detail, shape);
    // Nodes made after a clip stay at rest in it.
    for (Model::Clip& clip : builder.model.clips) {
      for (Model::Pose& pose : clip.poses) {
        while (pose.size() < builder.model.nodes.size()) pose.push_back(builder.model.nodes[pose.size()].rest);
      }
    }
    models.push_back(std::move(builder.model));
  }
  return models;
}

}  // namespace Pelmar::Bake
