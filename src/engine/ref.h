#pragma once
// Ref<T>: a reference from one scene object's component to another object or component.
//
// It behaves like a pointer, with two extra duties:
//  - It knows when its object is gone. A removed object is freed at the end of its last frame, so
//    a long game does not pile up every fruit, enemy and effect it ever made; a Ref made earlier
//    then reads as empty (and expired() says why) instead of pointing at freed memory. Every
//    object has a numbered slot whose generation changes when the object is freed: checking a Ref
//    is one comparison.
//  - When a template is copied, every Ref copied along with the template's components is noted,
//    and once the whole copy exists each noted Ref that pointed into the template is pointed at the
//    matching part of the copy. So a fruit template whose `food` field names the template itself
//    yields copies whose `food` names the copy.

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Component;
class GameObject;

// Which object a reference belongs to: its slot and the slot's generation when it was taken.
struct ObjectId {
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t slot = kNone;
  uint32_t generation = 0;
  bool operator==(const ObjectId&) const = default;
};

// The slots of every object of the process (objects are made and freed on the frame loop only).
class ObjectSlots {
 public:
  static ObjectId acquire();
  static void release(ObjectId id);
  static bool alive(ObjectId id) { return id.slot == ObjectId::kNone || generations()[id.slot] == id.generation; }

 private:
  static std::vector<uint32_t>& generations();
  static std::vector<uint32_t>& freeSlots();
};

// The id of the object a pointer leads to (a component's is its object's); kNone when the pointer
// is empty or the component is not on an object yet.
ObjectId objectIdOf(const GameObject* object);
ObjectId objectIdOf(const Component* component);

// What a template copy needs to know of a Ref, whatever it points to.
struct RefBase {
  void* pointer = nullptr;
  ObjectId id;
};

class CloneContext {
 public:
  // The copy being made right now, if any (copies are made on the frame loop only).
  static CloneContext*& current() {
    static CloneContext* active = nullptr;
    return active;
  }
  void note(RefBase* ref) { slots_.push_back(ref); }
  // A part of the original (an object or a component) and its twin in the copy, on object `to`.
  void map(const void* from, void* to, ObjectId toObject) { mapping_[from] = {to, toObject}; }
  // Points every noted Ref that names a part of the original at the copy's part.
  void remapAll() {
    for (RefBase* ref : slots_) {
      auto it = mapping_.find(ref->pointer);
      if (it == mapping_.end()) continue;
      ref->pointer = it->second.first;
      ref->id = it->second.second;
    }
    slots_.clear();
  }

 private:
  std::vector<RefBase*> slots_;
  std::unordered_map<const void*, std::pair<void*, ObjectId>> mapping_;
};

template <class T>
class Ref : private RefBase {
 public:
  Ref() = default;
  Ref(T* target) { set(target); }  // NOLINT: a Ref is made from a plain pointer on purpose
  Ref(const Ref& other) : RefBase(other) { noteForClone(); }
  Ref& operator=(const Ref& other) {
    RefBase::operator=(other);
    return *this;
  }
  Ref& operator=(T* target) {
    set(target);
    return *this;
  }

  // The target, or nullptr when none was set or its object is gone.
  T* get() const { return ObjectSlots::alive(id) ? static_cast<T*>(pointer) : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  // It was set, and its object has been freed since.
  bool expired() const { return pointer && !ObjectSlots::alive(id); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }

 private:
  void set(T* target) {
    pointer = target;
    id = target ? objectIdOf(target) : ObjectId{};
  }
  void noteForClone() {
    // T is a component or an object reached through single inheritance, so its address is the
    // one the copy registered; the Ref is pointed at the copy's part once the copy is complete.
    if (pointer && CloneContext::current()) CloneContext::current()->note(this);
  }
};

}  // namespace engine
