// Class-level allocation from a short free list: the objects a paint makes and deletes every time
// (DCs, bitmaps, regions) take back the memory of the last ones instead of asking the heap.
#pragma once

#include <cstddef>
#include <new>

namespace w32::gdi {

template <class T, std::size_t N = 16> struct Recycled {
  static void *operator new(std::size_t n) {
    List &l = Free();
    if (n == sizeof(T) && l.count > 0) return l.slots[--l.count];
    return ::operator new(n);
  }
  static void operator delete(void *p, std::size_t n) {
    List &l = Free();
    if (p && n == sizeof(T) && l.count < N) {
      l.slots[l.count++] = p;
      return;
    }
    ::operator delete(p);
  }

private:
  struct List {
    void *slots[N] = {};
    std::size_t count = 0;
  };
  // Never destroyed: objects deleted during exit still find it.
  static List &Free() {
    static List *l = new List;
    return *l;
  }
};

} // namespace w32::gdi
