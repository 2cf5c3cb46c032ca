/*
 * Plans a single job that loads the economy and the levels through the backend's own loader and
 * writes nothing; content without an economy.json gets no job at all.
 */
#include "bake/rules/RulesStep.h"

#include "backend/rules/Rules.h"

namespace Pelmar::Bake {
namespace {

std::vector<Job> Plan(const std::filesystem::path& content) {
  if (!std::filesystem::exists(content / "economy.json")) return {};
  std::vector<std::filesystem::path> inputs = FindSources(content / "levels", ".json");
  inputs.insert(inputs.begin(), content / "economy.json");
  return {{inputs, "", [content] {
             Backend::Rules::Load(content);
             return Outputs{};
           }}};
}

}  // namespace

Step RulesStep() { return {.name = "rules", .version = 1, .plan = Plan}; }

}  // namespace Pelmar::Bake
