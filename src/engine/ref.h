#pragma once
// Ref<T>: a plain reference from one scene object's component to another object or component.
//
// It behaves like a pointer, with one extra duty: when a template is copied, every Ref copied along
// with the template's components is noted, and once the whole copy exists each noted Ref that
// pointed into the template is pointed at the matching part of the copy. So a fruit template whose
// `food` field names the template itself yields copies whose `food` names the copy.

#include <unordered_map>
#include <vector>

namespace engine {

class CloneContext {
 public:
  // The copy being made right now, if any (copies are made on the frame loop only).
  static CloneContext*& current() {
    static CloneContext* active = nullptr;
    return active;
  }
  void note(void** slot) { slots_.push_back(slot); }
  void map(const void* from, void* to) { mapping_[from] = to; }
  // Points every noted slot that names a part of the original at the copy's part.
  void remapAll() {
    for (void** slot : slots_) {
      auto it = mapping_.find(*slot);
      if (it != mapping_.end()) *slot = it->second;
    }
    slots_.clear();
  }

 private:
  std::vector<void**> slots_;
  std::unordered_map<const void*, void*> mapping_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* pointer) : ptr_(pointer) {}  // NOLINT: a Ref is made from a plain pointer on purpose
  Ref(const Ref& other) : ptr_(other.ptr_) { noteForClone(); }
  Ref& operator=(const Ref& other) {
    ptr_ = other.ptr_;
    return *this;
  }
  Ref& operator=(T* pointer) {
    ptr_ = pointer;
    return *this;
  }

  T* get() const { return ptr_; }
  T* operator->() const { return ptr_; }
  T& operator*() const { return *ptr_; }
  explicit operator bool() const { return ptr_ != nullptr; }
  bool operator==(const Ref& other) const { return ptr_ == other.ptr_; }
  bool operator==(const T* other) const { return ptr_ == other; }

 private:
  void noteForClone() {
    if (ptr_ && CloneContext::current()) {
      // T is a component or an object reached through single inheritance, so its address is the
      // one the copy registered; the slot is rewritten in place after the copy.
      CloneContext::current()->note(reinterpret_cast<void**>(&ptr_));
    }
  }
  T* ptr_ = nullptr;
};

}  // namespace engine
