// Framework basics: calling-convention and handler markers, diagnostics macros, CObject and
// run-time class information.
#ifndef KOLVANE_AFX_BASE_H
#define KOLVANE_AFX_BASE_H

#include <windows.h>
#include <string.h>

#define AFXAPI
#define AFX_CDECL
#define AFX_DATA
#define AFX_NOVTABLE
#define AFX_MSG_CALL
#define afx_msg
#ifndef PASCAL
#define PASCAL
#endif

// Diagnostics have no effect in this build; VERIFY still evaluates its expression.
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
// The argument vanishes unevaluated, here and in ASSERT and TRACE, so it must not do needed work.
#define ASSERT_VALID(p) ((void)0)
#define TRACE(...) ((void)0)

class CObject;

// The description of one class, linked to its base's through m_pBaseClass.
struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject *(PASCAL *m_pfnCreateObject)();
  CRuntimeClass *m_pBaseClass;

  BOOL IsDerivedFrom(const CRuntimeClass *pBaseClass) const;
};

// RUNTIME_CLASS(CWinApp) is the address of CWinApp::classCWinApp. The cast drops const, but the
// record is a const object and must not be written through the pointer.
#define RUNTIME_CLASS(class_name) ((CRuntimeClass *)(&class_name::class##class_name))

// Leaves the access public for whatever follows it in the class. The record and function declared
// here still need one definition, from IMPLEMENT_DYNAMIC.
#define DECLARE_DYNAMIC(class_name)             \
public:                                         \
  static const CRuntimeClass class##class_name; \
  virtual CRuntimeClass *GetRuntimeClass() const;

// The values follow the field order of CRuntimeClass. Only the base record's address is taken, so
// the order of initialisation between source files does not matter.
#define IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                                        \
  const CRuntimeClass class_name::class##class_name = {#class_name, (int)sizeof(class class_name), wSchema, pfnNew, \
                                                       RUNTIME_CLASS(base_class_name)};                             \
  CRuntimeClass *class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

// The NULL leaves m_pfnCreateObject empty, so check it before calling.
#define IMPLEMENT_DYNAMIC(class_name, base_class_name) IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, NULL)

class CObject {
public:
  virtual CRuntimeClass *GetRuntimeClass() const;
  virtual ~CObject();

  BOOL IsKindOf(const CRuntimeClass *pClass) const;

  static const CRuntimeClass classCObject;

protected:
  CObject();

private:
  // Deleting these also removes the implicit copies of derived classes.
  CObject(const CObject &) = delete;
  CObject &operator=(const CObject &) = delete;
};

#endif
