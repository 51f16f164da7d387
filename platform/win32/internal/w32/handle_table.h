// Typed handle tables: a handle is a tagged integer (type tag, generation, slot), so a stale or
// wrong-typed handle is refused and never aliases a newer object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace w32 {

// Type tags of every handle kind the platform hands out; a table per kind, owned by its module.
enum class HandleTag : uint8_t {
  None = 0,
  Window = 1,
  DC = 2,
  Bitmap = 3,
  Brush = 4,
  Pen = 5,
  Font = 6,
  Region = 7,
  Icon = 8, // icons and cursors
  Menu = 9,
  Module = 10,
  Resource = 11,
  Key = 12,    // registry keys
  Global = 13, // loaded resources
};

// Layout of a handle value: tag in bits 56..63, generation in bits 24..55, slot in bits 0..23.
// Every handle is therefore non-zero and far from any small integer such as a resource id.
inline constexpr unsigned kTagShift = 56;
inline constexpr unsigned kGenShift = 24;
inline constexpr uint64_t kSlotMask = (uint64_t{1} << 24) - 1;
inline constexpr uint64_t kGenMask = (uint64_t{1} << 32) - 1;

inline uint64_t MakeHandleValue(HandleTag tag, uint32_t generation, uint32_t slot) {
  return (uint64_t(tag) << kTagShift) | (uint64_t(generation) << kGenShift) | (slot & kSlotMask);
}
inline HandleTag TagOf(const void *h) { return HandleTag(uint64_t(uintptr_t(h)) >> kTagShift); }

template <class T> class HandleTable {
public:
  explicit HandleTable(HandleTag tag) : tag_(tag) {}

  // Takes ownership of the object and returns its handle value.
  uint64_t Add(std::unique_ptr<T> object) {
    uint32_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
    } else {
      slot = uint32_t(entries_.size());
      entries_.emplace_back();
    }
    Entry &e = entries_[slot];
    e.object = std::move(object);
    ++live_;
    return MakeHandleValue(tag_, e.generation, slot);
  }

  // The object for a handle, or nullptr for a null, stale or wrong-typed handle.
  T *Get(const void *handle) const {
    uint64_t v = uint64_t(uintptr_t(handle));
    if (HandleTag(v >> kTagShift) != tag_) return nullptr;
    uint64_t slot = v & kSlotMask;
    if (slot >= entries_.size()) return nullptr;
    const Entry &e = entries_[slot];
    if (!e.object || e.generation != uint32_t((v >> kGenShift) & kGenMask)) return nullptr;
    return e.object.get();
  }

  // Destroys the object; false when the handle is not a live one of this table.
  bool Remove(const void *handle) {
    if (!Get(handle)) return false;
    uint32_t slot = uint32_t(uint64_t(uintptr_t(handle)) & kSlotMask);
    Entry &e = entries_[slot];
    std::unique_ptr<T> dying = std::move(e.object);
    ++e.generation;
    free_.push_back(slot);
    --live_;
    dying.reset(); // after the entry is consistent, in case the destructor looks the table up
    return true;
  }

  size_t Live() const { return live_; }

  template <class F> void ForEach(F &&f) const {
    for (uint32_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].object) f(MakeHandleValue(tag_, entries_[i].generation, i), *entries_[i].object);
  }

private:
  struct Entry {
    std::unique_ptr<T> object;
    uint32_t generation = 1;
  };
  HandleTag tag_;
  std::vector<Entry> entries_;
  std::vector<uint32_t> free_;
  size_t live_ = 0;
};

template <class H> H ToHandle(uint64_t v) { return reinterpret_cast<H>(uintptr_t(v)); }

} // namespace w32
