// A template field that scripts see is the same field to them: bound under its own name, with its own type,
// to its own member. Many template fields are for templates alone, and scripts do not see them at all.

#include <map>
#include <set>
#include <typeindex>

#include "engine/scene/fields.h"
#include "lua/registry.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using TemplateFields = EngineTest;

// What scripts call each C++ type that some binding takes or gives: "string" for a std::string_view too,
// "Camera" for a Handle<Camera>.
std::map<std::type_index, std::string> ScriptNames() {
  std::map<std::type_index, std::string> names;
  for (const lua::ClassInfo& each : lua::AllClasses()) {
    for (const lua::Members* members : {&each.ofClass, &each.ofInstance}) {
      for (const auto* callables : {&members->functions, &members->getters, &members->setters}) {
        for (const auto& [name, callable] : *callables) {
          for (const lua::Overload& overload : callable.overloads) {
            names.emplace(*overload.resultType, overload.resultName());
            for (const lua::TypeInfo& parameter : overload.parameters)
              names.emplace(*parameter.type, parameter.name());
          }
        }
      }
    }
  }
  return names;
}

// Fields that scripts see under another name, each as the game's templates and its scripts spell it.
const std::set<std::pair<std::string_view, std::string_view>> renamed = {
    {"UIProgressBar", "m_FillAmount"}, {"UISkewImage", "offsetLeftButtom"},
    {"UISkewImage", "offsetLeftTop"},  {"UISkewImage", "offsetRightButtom"},
    {"UISkewImage", "offsetRightTop"},
};

const lua::Callable* Find(const lua::ClassInfo& bound, std::string_view name, bool setter) {
  for (const lua::ClassInfo* each = &bound; each; each = each->base) {
    const auto& members = setter ? each->ofInstance.setters : each->ofInstance.getters;
    if (auto found = members.find(name); found != members.end()) return &found->second;
  }
  return nullptr;
}

struct Checked {
  std::string component;
  const lua::ClassInfo& bound;
  const std::vector<Fields::Declared>& declared;
  const std::map<std::type_index, std::string>& scriptNames;
  std::vector<std::string>& found;
  std::set<std::pair<std::string_view, std::string_view>>& renamedSeen;

  void Report(std::string_view name, std::string_view disagreement) const {
    found.push_back(fmt::format("{}.{} {}", component, name, disagreement));
  }

  // Through the member itself, or through a property of the field's name.
  void Field(const Fields::Declared& field, const lua::DataMember* member) const {
    if (member) {
      if (member->name != field.name) Report(field.name, "is bound as " + member->name);
      return;
    }
    const lua::Callable* getter = Find(bound, field.name, false);
    if (!getter) return Unbound(field);
    auto scriptName = scriptNames.find(*field.type);
    std::string type =
        scriptName == scriptNames.end() ? "(a type that no binding knows)" : scriptName->second;
    if (getter->overloads.front().resultName() != type)
      Report(field.name, "is read as another type than " + type);
    const lua::Callable* setter = Find(bound, field.name, true);
    if (setter && std::ranges::none_of(setter->overloads, [&](const lua::Overload& overload) {
          return overload.parameters.back().name() == type;
        })) {
      Report(field.name, "is set as another type than " + type);
    }
  }

  // A property whose name is near the field's, and no other field's, is most likely the field misspelt.
  void Unbound(const Fields::Declared& field) const {
    std::vector<std::string_view> names;
    for (const lua::ClassInfo* each = &bound; each; each = each->base) {
      for (const auto& [name, getter] : each->ofInstance.getters) {
        if (std::ranges::none_of(declared, [&](const auto& other) { return other.name == name; }))
          names.push_back(name);
      }
    }
    std::optional<std::string> near = NearestName(field.name, names);
    if (!near) return;
    if (auto listed = renamed.find({component, field.name}); listed != renamed.end()) {
      renamedSeen.insert(*listed);
    } else {
      Report(field.name, "is bound as " + *near);
    }
  }
};

TEST_F(TemplateFields, AreTheSameFieldsToScripts) {
  const std::map<std::type_index, std::string> scriptNames = ScriptNames();
  std::vector<std::string> found;
  std::set<std::pair<std::string_view, std::string_view>> renamedSeen;
  for (const ComponentType* type : RegisteredComponentTypes()) {
    if (!type->make) continue;
    std::shared_ptr<Component> component = type->make();
    const lua::ClassInfo& bound = lua::ClassOf(*component);
    if (bound.name != type->name) continue;  // For templates alone.
    const std::vector<Fields::Declared> declared = Fields::Of(*component).List();
    Checked check{type->name, bound, declared, scriptNames, found, renamedSeen};

    std::map<std::pair<const void*, std::type_index>, const lua::DataMember*> members;
    for (const lua::ClassInfo* each = &bound; each; each = each->base) {
      for (const lua::DataMember& member : each->dataMembers)
        members.emplace(std::pair(member.address(*component, member.stored), std::type_index(*member.type)),
                        &member);
    }
    for (const Fields::Declared& field : declared) {
      auto member = members.find({field.value, *field.type});
      check.Field(field, member == members.end() ? nullptr : member->second);
      if (member != members.end()) members.erase(member);
    }
    // A bound member that is no template field, but has a template field's name.
    for (const auto& [where, member] : members) {
      if (std::ranges::any_of(declared, [&](const auto& field) { return field.name == member->name; }))
        check.Report(member->name, "is bound to another member than the template field");
    }
  }
  for (const auto& [component, field] : renamed) {
    if (!renamedSeen.contains({component, field}))
      found.push_back(fmt::format("{}.{} is listed as renamed", component, field));
  }
  std::ranges::sort(found);
  EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace fenmo
