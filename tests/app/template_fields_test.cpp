// A template field that scripts see is the same field to them: bound under its own name, with its own type,
// to its own member. Many template fields are for templates alone, and scripts do not see them at all.

#include <map>
#include <ranges>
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

// The members that have two names, each pair as the game's templates and then its scripts, or its templates
// again, spell them.
struct Renamed {
  std::string_view component;
  std::string_view field;
  std::string_view other;
  auto operator<=>(const Renamed&) const = default;
};
const std::set<Renamed> renamed = {
    {"UIProgressBar", "m_FillAmount", "fillAmount"},
    {"UISkewImage", "offsetLeftButtom", "OffsetLeftButtom"},
    {"UISkewImage", "offsetLeftTop", "OffsetLeftTop"},
    {"UISkewImage", "offsetRightButtom", "OffsetRightButtom"},
    {"UISkewImage", "offsetRightTop", "OffsetRightTop"},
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
  std::set<Renamed>& renamedSeen;

  void Report(std::string_view name, std::string_view disagreement) const {
    found.push_back(fmt::format("{}.{} {}", component, name, disagreement));
  }

  bool Listed(std::string_view field, std::string_view other) const {
    auto listed = renamed.find({component, field, other});
    if (listed == renamed.end()) return false;
    renamedSeen.insert(*listed);
    return true;
  }

  // The template fields and script fields on one member are one field with one name: under a second
  // template name a template may set it twice, and under a script name of its own scripts cannot tell which
  // template field it is.
  void OneName(const std::vector<const Fields::Declared*>& fields,
               const std::vector<const lua::DataMember*>& members) const {
    std::string_view first = fields.front()->name;
    std::set<std::string_view> others;
    for (const Fields::Declared* field : fields | std::views::drop(1)) {
      if (field->name == first) Report(first, "is declared twice");
      others.insert(field->name);
    }
    for (const lua::DataMember* member : members) others.insert(member->name);
    others.erase(first);
    for (std::string_view other : others) {
      if (!Listed(first, other)) Report(first, fmt::format("shares its member with {}", other));
    }
  }

  // Through the member itself, or through a property of the field's name.
  void Field(const Fields::Declared& field, const std::vector<const lua::DataMember*>& members) const {
    if (!members.empty()) return;  // Under its own name or another, which OneName has judged.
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
    if (near && !Listed(field.name, *near)) Report(field.name, "is bound as " + *near);
  }
};

TEST_F(TemplateFields, AreTheSameFieldsToScripts) {
  const std::map<std::type_index, std::string> scriptNames = ScriptNames();
  std::vector<std::string> found;
  std::set<Renamed> renamedSeen;
  for (const ComponentType* type : RegisteredComponentTypes()) {
    if (!type->make) continue;
    std::shared_ptr<Component> component = type->make();
    const lua::ClassInfo& bound = lua::ClassOf(*component);
    if (bound.name != type->name) continue;  // For templates alone.
    const std::vector<Fields::Declared> declared = Fields::Of(*component).List();
    Checked check{type->name, bound, declared, scriptNames, found, renamedSeen};

    // Where each field is: its address and its type, since a record's first member shares the record's
    // address.
    using Place = std::pair<const void*, std::type_index>;
    std::map<Place, std::vector<const Fields::Declared*>> fieldsAt;
    for (const Fields::Declared& field : declared) fieldsAt[{field.value, *field.type}].push_back(&field);
    std::map<Place, std::vector<const lua::DataMember*>> membersAt;
    for (const lua::ClassInfo* each = &bound; each; each = each->base) {
      for (const lua::DataMember& member : each->dataMembers)
        membersAt[{member.address(*component, member.stored), *member.type}].push_back(&member);
    }
    for (const auto& [place, fields] : fieldsAt) {
      const std::vector<const lua::DataMember*> there = std::move(membersAt[place]);
      membersAt.erase(place);
      check.OneName(fields, there);
      check.Field(*fields.front(), there);
    }
    // A bound member that is no template field, but has a template field's name.
    for (const auto& [place, members] : membersAt) {
      for (const lua::DataMember* member : members) {
        if (std::ranges::any_of(declared, [&](const auto& field) { return field.name == member->name; }))
          check.Report(member->name, "is bound to another member than the template field");
      }
    }
  }
  for (const Renamed& each : renamed) {
    if (!renamedSeen.contains(each))
      found.push_back(fmt::format("{}.{} is listed as renamed {}", each.component, each.field, each.other));
  }
  std::ranges::sort(found);
  EXPECT_THAT(found, testing::IsEmpty());
}

}  // namespace
}  // namespace fenmo
