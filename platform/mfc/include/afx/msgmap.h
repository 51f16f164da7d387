// Message maps: per-class tables of handlers, chained to the base class's table, and
// CCmdTarget, the root of every class that has one.
#ifndef KOLVANE_AFX_MSGMAP_H
#define KOLVANE_AFX_MSGMAP_H

#include "base.h"

class CCmdTarget;
typedef void (AFX_MSG_CALL CCmdTarget::*AFX_PMSG)(void);

// How a handler is called: its parameters and what becomes the message's result.
enum AfxSig {
  AfxSig_end = 0,
  AfxSig_vv,   // void (void)
  AfxSig_vwii, // void (UINT, int, int)
  AfxSig_bD,   // BOOL (CDC*)
  AfxSig_vwp,  // void (UINT, CPoint)
  AfxSig_vwww, // void (UINT, UINT, UINT)
  AfxSig_bwsp, // BOOL (UINT, short, CPoint)
  AfxSig_bWww, // BOOL (CWnd*, UINT, UINT)
  AfxSig_vW,   // void (CWnd*) from wParam
  AfxSig_vW2,  // void (CWnd*) from lParam
  AfxSig_wp,   // UINT (CPoint)
  AfxSig_vwl,  // void (UINT, LPARAM)
  AfxSig_hv,   // HANDLE (void)
  AfxSig_vwwW, // void (UINT, UINT, CScrollBar*)
  AfxSig_is,   // int (LPCREATESTRUCT)
  AfxSig_hDw,  // HBRUSH (CDC*, UINT): reflected colour query
  AfxSig_lwl,  // LRESULT (WPARAM, LPARAM)
};

// Command entries (WM_COMMAND) keep the notification code in nCode; menus and buttons use 0.
#define CN_COMMAND 0

struct AFX_MSGMAP_ENTRY {
  UINT nMessage;
  UINT nCode;
  UINT nID;
  UINT nLastID;
  UINT_PTR nSig;
  AFX_PMSG pfn;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP *pBaseMap;
  const AFX_MSGMAP_ENTRY *lpEntries;
};

// The table lives in a function of the class, so that the entries can name handlers through the
// class (a pointer to member needs the qualified name) and are built before their first use.
#define DECLARE_MESSAGE_MAP()                          \
protected:                                             \
  static const AFX_MSGMAP *PASCAL GetThisMessageMap(); \
  virtual const AFX_MSGMAP *GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const AFX_MSGMAP *theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const AFX_MSGMAP *PASCAL theClass::GetThisMessageMap() {                          \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    (void)sizeof(ThisClass *);                                                      \
    static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                                        \
  { 0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0 }                                                        \
  }                                                                                              \
  ;                                                                                              \
  static const AFX_MSGMAP messageMap = {TheBaseClass::GetThisMessageMap(), &_messageEntries[0]}; \
  return &messageMap;                                                                            \
  }

// A handler is checked against the signature its entry dispatches with, then stored untyped;
// the dispatcher converts it back to exactly that type before calling it (a round trip that
// keeps the value).
#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
#endif
template <class F> inline AFX_PMSG AfxHandlerToPmsg(F pfn) { return reinterpret_cast<AFX_PMSG>(pfn); }
template <class F> inline F AfxPmsgToHandler(AFX_PMSG pfn) { return reinterpret_cast<F>(pfn); }
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

#define AFX_MSG_HANDLER(type, memberFxn) AfxHandlerToPmsg<type>(static_cast<type>(&ThisClass::memberFxn))

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

public:
  CCmdTarget();
  virtual ~CCmdTarget();

  // Calls the ON_COMMAND handler for nID and nCode found in this class's map or a base's.
  virtual BOOL OnCmdMsg(UINT nID, int nCode, void *pExtra, void *pHandlerInfo);

  DECLARE_MESSAGE_MAP()
};

// The first entry of a map chain that handles nMessage with nCode for nID, or NULL.
const AFX_MSGMAP_ENTRY *AFXAPI AfxFindMessageEntry(const AFX_MSGMAP *pMap, UINT nMessage, UINT nCode, UINT nID);

#define ON_COMMAND(id, memberFxn) \
  {WM_COMMAND, CN_COMMAND, (WORD)(id), (WORD)(id), AfxSig_vv, static_cast<AFX_PMSG>(&ThisClass::memberFxn)},

#define ON_MESSAGE(message, memberFxn) \
  {message, 0, 0, 0, AfxSig_lwl, AFX_MSG_HANDLER(LRESULT(CWnd::*)(WPARAM, LPARAM), memberFxn)},

#endif
