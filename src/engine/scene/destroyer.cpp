#include "engine/scene/destroyer.h"

#include "base/error.h"
#include "engine/core/clock.h"
#include "engine/scene/scheduler.h"

namespace fenmo {
namespace {

struct Sentence {
  Handle<SceneObject> object;
  Handle<Component> component;
  double due;
};

std::vector<Sentence> sentences;

// Never destructed: a template that a static handle keeps is discarded as the process exits.
auto& remains = *new std::vector<std::shared_ptr<Object>>;

void CheckDestroyable(const SceneObject& object) {
  if (object.IsTemplate()) throw Error("\"{}\" belongs to a template and cannot be destroyed", object.Name());
}

void CheckDestroyable(const Component& component) {
  CheckDestroyable(component.Owner());
  if (&component == &component.GetTransform()) {
    throw Error("the transform of \"{}\" cannot be destroyed: destroy its object", component.Name());
  }
}

}  // namespace

void Destroyer::EndNow(SceneObject& object) { object.TearDown(remains); }
void Destroyer::EndNow(Component& component) { component.Owner().Remove(component, remains); }

void Destroyer::FinishFrame() {
  // By index: the last hooks may pass further sentences.
  for (size_t i = 0; i < sentences.size(); ++i) {
    if (sentences[i].due > Time::Now() + Time::slack) continue;
    if (SceneObject* object = sentences[i].object.Get()) EndNow(*object);
    if (Component* component = sentences[i].component.Get()) EndNow(*component);
  }
  std::erase_if(sentences, [](const Sentence& sentence) { return !sentence.object && !sentence.component; });

  Scheduler::DropStopped();
  // Freeing an object can release a template, which adds to the list.
  while (!remains.empty()) std::exchange(remains, {}).clear();
}

void Destroy(SceneObject& object, double delay) {
  CheckDestroyable(object);
  sentences.push_back({object, nullptr, Time::Now() + delay});
}

void Destroy(Component& component, double delay) {
  CheckDestroyable(component);
  sentences.push_back({nullptr, component, Time::Now() + delay});
}

void DestroyImmediate(SceneObject& object) {
  CheckDestroyable(object);
  Destroyer::EndNow(object);
}

void DestroyImmediate(Component& component) {
  CheckDestroyable(component);
  Destroyer::EndNow(component);
}

}  // namespace fenmo
