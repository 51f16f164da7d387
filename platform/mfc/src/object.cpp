// CObject and run-time class information.
#include <afxwin.h>

// Class information forms a chain of base-class pointers ending at CObject, and IsKindOf answers
// by walking it.
const CRuntimeClass CObject::classCObject = {"CObject", (int)sizeof(CObject), 0xFFFF, NULL, NULL};

CObject::CObject() {}
CObject::~CObject() {}

CRuntimeClass *CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass *pBaseClass) const {
  // The walk starts at the class itself, so a class counts as derived from itself.
  for (const CRuntimeClass *p = this; p != NULL; p = p->m_pBaseClass)
    if (p == pBaseClass) return TRUE;
  return FALSE;
}

BOOL CObject::IsKindOf(const CRuntimeClass *pClass) const {
  return pClass != NULL && GetRuntimeClass()->IsDerivedFrom(pClass);
}
