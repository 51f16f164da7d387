// Maps from handles to the wrapper objects of one kind: permanent objects that own their handle,
// and temporary ones that FromHandle makes for any other handle and that idle time frees.
#ifndef KOLVANE_MFC_HANDLE_MAP_H
#define KOLVANE_MFC_HANDLE_MAP_H

#include <afxwin.h>

#include <functional>
#include <unordered_map>
#include <vector>

namespace afx {

// Every temporary map, so that idle time can empty them all.
class TempMapRegistry {
public:
  static void Add(std::function<void()> fnDeleteTemps);
  static void DeleteAllTemps();
};

// T is the wrapper type; SetHandle/GetHandle name the field the handle lives in.
template <class T, class H> class HandleMap {
public:
  using SetHandleFn = void (*)(T *, H);

  explicit HandleMap(SetHandleFn fnSetHandle) : m_fnSetHandle(fnSetHandle) {
    TempMapRegistry::Add([this] { DeleteTemps(); });
    m_spare.reserve(kSpareNodes);
  }

  T *LookupPermanent(H h) const {
    auto it = m_permanent.find(h);
    return it == m_permanent.end() ? NULL : it->second;
  }
  T *LookupTemporary(H h) const {
    auto it = m_temporary.find(h);
    return it == m_temporary.end() ? NULL : it->second;
  }

  // The permanent wrapper, else the temporary one, made on first use; NULL for NULL.
  T *FromHandle(H h) {
    if (h == NULL) return NULL;
    if (T *p = LookupPermanent(h)) return p;
    if (T *p = LookupTemporary(h)) return p;
    T *p = new T;
    m_fnSetHandle(p, h);
    m_temporary.emplace(h, p);
    return p;
  }

  // FALSE when the handle already belongs to another permanent wrapper.
  bool SetPermanent(H h, T *p) {
    auto it = m_permanent.find(h);
    if (it != m_permanent.end()) return it->second == p;
    if (m_spare.empty()) {
      m_permanent.emplace(h, p);
      return true;
    }
    auto node = std::move(m_spare.back());
    m_spare.pop_back();
    node.key() = h;
    node.mapped() = p;
    m_permanent.insert(std::move(node));
    return true;
  }
  // Removes h only while it still names p. The entry is kept for the next SetPermanent: objects
  // attached and detached on every paint then cost no allocation.
  void RemovePermanent(H h, T *p) {
    auto it = m_permanent.find(h);
    if (it == m_permanent.end() || it->second != p) return;
    if (m_spare.size() < kSpareNodes)
      m_spare.push_back(m_permanent.extract(it));
    else
      m_permanent.erase(it);
  }

  // The wrappers let go of their handles before they go, so that no handle is destroyed.
  void DeleteTemps() {
    auto temps = std::move(m_temporary);
    m_temporary.clear();
    for (auto &entry : temps) {
      m_fnSetHandle(entry.second, NULL);
      delete entry.second;
    }
  }

private:
  using Map = std::unordered_map<H, T *>;
  static constexpr size_t kSpareNodes = 16;
  SetHandleFn m_fnSetHandle;
  Map m_permanent;
  std::vector<typename Map::node_type> m_spare;
  std::unordered_map<H, T *> m_temporary;
};

// The per-kind maps, built on first use.
HandleMap<CWnd, HWND> &WndMap();
HandleMap<CDC, HDC> &DCMap();
HandleMap<CMenu, HMENU> &MenuMap();
template <class T> HandleMap<T, HGDIOBJ> &GdiMap();

} // namespace afx

#endif
