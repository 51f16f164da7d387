// CCmdTarget: the root of the message-map chains and the lookup of entries in them.
#include <afxwin.h>

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

CCmdTarget::CCmdTarget() {}
CCmdTarget::~CCmdTarget() {}

const AFX_MSGMAP *PASCAL CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY _messageEntries[] = {{0, 0, 0, 0, AfxSig_end, (AFX_PMSG)0}};
  static const AFX_MSGMAP messageMap = {NULL, &_messageEntries[0]};
  return &messageMap;
}

const AFX_MSGMAP *CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

// The most derived class's map is searched first; its base maps follow in order.
const AFX_MSGMAP_ENTRY *AFXAPI AfxFindMessageEntry(const AFX_MSGMAP *pMap, UINT nMessage, UINT nCode, UINT nID) {
  for (; pMap != NULL; pMap = pMap->pBaseMap) {
    for (const AFX_MSGMAP_ENTRY *p = pMap->lpEntries; p != NULL && p->nSig != AfxSig_end; ++p) {
      if (p->nMessage == nMessage && p->nCode == nCode && nID >= p->nID && nID <= p->nLastID) return p;
    }
  }
  return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void *pExtra, void *pHandlerInfo) {
  const AFX_MSGMAP_ENTRY *pEntry = AfxFindMessageEntry(GetMessageMap(), WM_COMMAND, (UINT)nCode, nID);
  if (pEntry == NULL) return FALSE;
  if (pHandlerInfo == NULL && pEntry->nSig == AfxSig_vv) (this->*pEntry->pfn)();
  return TRUE;
}
