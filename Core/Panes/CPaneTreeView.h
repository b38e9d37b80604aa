// What the project tree and the compare tree share: nodes that carry a PaneItemRecord, inserted with
// their images and state icon and deleted with their record, the state icon of a node, and the keys a
// label edit field gets before the tree's own handling.
#pragma once
#include <cstdint>

#include "CImageList.h"
#include "CString.h"
#include "Frame/CTreeViewEx.h"

class PaneItemRecord;

class CPaneTreeView : public CTreeViewEx
{
    DECLARE_DYNAMIC(CPaneTreeView)
public:
    // attributes
    static int KindOf(const CTreeCtrl& tree, HTREEITEM hNode);
    int StateIconOf(HTREEITEM hNode) const;
    HACCEL GetAccelerators() const { return m_accelerators; }

    // overridables
    void OnDraw(HDC hDC) override; // the tree draws itself

protected:
    CPaneTreeView() = default;

    HTREEITEM InsertNode(HTREEITEM hParent, const CString& label, int image, int selectedImage,
                         PaneItemRecord* record, int stateIcon);
    void DeleteNode(HTREEITEM hNode);
    void DeleteChildren(HTREEITEM hParent);
    void SetStateIcon(HTREEITEM hNode, int icon);
    // The state images of the bitmap (16 x 16 each, masked by light grey) and the tree's keys.
    void LoadImagesAndKeys(UINT bitmapId, UINT acceleratorsId);
    // Keys while a label is edited go to the edit field; TRUE when the message was handled so.
    BOOL ForwardKeyToLabelEdit(MSG* pMsg);
    // The tree's keys for the view window; TRUE when one translated the message.
    BOOL TranslateTreeKeys(MSG* pMsg);
    // The help context id the core gives the trees, set on the window; kept for help requests.
    void TakeHelpContextId();
    // Called when a node goes with its record (the derived views forget it).
    virtual void OnNodeDeleted(HTREEITEM) {}

    CImageList m_stateImages;
    HACCEL m_accelerators = nullptr;
    DWORD m_helpContextId = 0;
};
