// A tree of nodes shown as the rows of an owner-drawn grid list: every shown node is one row, indented
// by its level, with tree lines, an expand box for a node with children, the node's image, an optional
// check box and one text per column from the node's row record. Rows and nodes stay in step: each
// row's item data is its node, and each shown node knows its row. The owner builds the nodes, fills
// their records and answers the messages of Contracts/Controls/TreeListMessages.h; the control owns
// the nodes and their records. The hooks let a derived list take part; their defaults accept.
#pragma once
#include <memory>
#include <vector>

#include "CBrush.h"
#include "CImageList.h"
#include "CPen.h"
#include "Controls/CListGridCtrl.h"
#include "Controls/TreeListNode.h"

class CTreeListGridCtrl : public CListGridCtrl
{
public:
    // A search of FindNode: with neither node the rows from the top by the start of their text; with a
    // parent only its children by number (a text of nonzero value) or exact text; with a second node
    // that node's children by exact text.
    struct FindRequest
    {
        TreeListNode* parent = nullptr;
        TreeListNode* second = nullptr;
        CString text;
    };

    // The node-image strip: the core's answer for this kind is its resource number.
    static constexpr WPARAM kNodeImageKind = 96;
    static constexpr COLORREF kTreeLineColour = 0xC0C0C0;
    static constexpr COLORREF kBoxFrameColour = 0xC6C6C6;

    CTreeListGridCtrl();
    ~CTreeListGridCtrl() override;

    // nodes
    TreeListNode* AddRootNode(TreeListRow* record);
    TreeListNode* AddChildNode(TreeListNode* parent, TreeListRow* record);
    int ExpandNode(TreeListNode* node, int row, BOOL renumber);
    void CollapseNode(TreeListNode* node, int row);
    void ExpandByMode(TreeListNode* node, int mode);
    int ShowNode(TreeListNode* node);
    void SetViewMode(int mode);
    void DeleteRow(int row);
    void DeleteAllNodes();
    void DeleteChildNodes(TreeListNode* parent, TreeListNode* child);
    void DeleteRootByText(LPCSTR text);
    void ClearChildren(TreeListNode* node);
    TreeListNode* FindNode(const FindRequest& request) const;
    // The first node, in pre-order from the start nodes, of that column-0 text whose cell texts hold
    // each of the further texts (ignoring case); the list ends with a null.
    TreeListNode* FindNodeByTexts(TreeListNode* parent, LPCSTR text, ...) const;
    TreeListNode* FindNodeByTextList(TreeListNode* parent, LPCSTR text, const std::vector<CString>& texts) const;
    void SortByColumn(int column, BOOL ascending);
    int CountNodes() const;
    TreeListNode* GetRootAt(int index) const;
    int GetRootCount() const { return static_cast<int>(m_roots.size()); }
    TreeListNode* GetNodeAt(int row) const;
    int GetSelectedRow() const;
    void RefreshNodeTexts(TreeListNode* node);
    void RedrawRow(int row);
    static BOOL HasChildren(const TreeListNode* node) { return node != nullptr && node->HasChildren(); }
    void SetItemRecord(TreeListNode* node, TreeListRow* record, BOOL refresh);
    static TreeListNode* GetParentNode(const TreeListNode* node) { return node != nullptr ? node->parent : nullptr; }
    static int GetNodeLevel(const TreeListNode* node) { return node != nullptr ? node->level : -1; }
    static int GetNodeRow(const TreeListNode* node) { return node != nullptr ? node->row : -1; }
    static TreeListRow* GetItemRecord(const TreeListNode* node) { return node != nullptr ? node->record.get() : nullptr; }
    // The children in order: the first position (-1 for none), then each child, the position moving on
    // (-1 after the last).
    static int GetFirstChildPosition(const TreeListNode* node) { return HasChildren(node) ? 0 : -1; }
    static TreeListNode* GetNextChild(const TreeListNode* node, int& position);
    int GetColumnPosition(int column) const;
    // The column's display position becomes the current column (-1 when the header has no such column).
    void SetFocusColumn(int column) { m_currentColumn = GetColumnPosition(column); }
    int GetCurrentColumn() const { return m_currentColumn; }
    int GetSortDirection() const { return m_ascending; }
    int GetRowCount() const { return GetItemCount(); }

    // The text cut to the width: unchanged when it fits with the margin, else at least its first
    // character and "...". One string shared by every call, valid until the next.
    static LPCSTR ShortenToWidth(HDC dc, LPCSTR text, int width, int margin);

    // the hooks
    virtual TreeListRow* CloneItemRecord(TreeListRow*) { return nullptr; }
    virtual int GetNodeImage(TreeListNode* node) { return node != nullptr ? node->level - 1 : -1; }
    virtual COLORREF GetFocusCellColor() { return 0x959500; }
    virtual void StoreEditedText(TreeListNode* node, const LVITEMA& item);
    virtual void OnCellClick(UINT, int, int, const LVHITTESTINFO&) {}
    // The row drawn off screen as a one-image list, the caller's to destroy; null for no row.
    virtual HIMAGELIST CreateDragImage(int row);
    virtual BOOL CanExpand(TreeListNode*, int) { return TRUE; }
    virtual BOOL OnExpanded(TreeListNode*, int) { return TRUE; }
    virtual BOOL CanCollapse(TreeListNode*) { return TRUE; }
    virtual BOOL OnCollapsed(TreeListNode*) { return TRUE; }
    virtual BOOL CanDeleteNode(TreeListNode*, int) { return TRUE; }
    virtual BOOL CanExpandAllLevels(TreeListNode*, int) { return TRUE; }
    virtual BOOL CanCollapseByKey(TreeListNode*, int) { return TRUE; }
    virtual BOOL CanExpandOneLevel(TreeListNode*, int) { return TRUE; }
    virtual BOOL OnReturnKey() { return FALSE; }
    virtual BOOL AcceptClick(const LVHITTESTINFO&) { return TRUE; }

    BOOL PreCreateWindow(CREATESTRUCTA& cs) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The node images from the current resource module (after creation; a subclassed list calls it
    // itself); false when the core names no strip or it does not load.
    BOOL LoadNodeImages();
    CImageList& CellImages() { return m_cellImages; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnKeyDownNotice(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void InsertNodeRow(TreeListNode* node, int row, int indent);
    void WriteRowTexts(TreeListNode* node, int row);
    int RowOfNode(const TreeListNode* node) const;
    void Fold(TreeListNode* node, int position);
    void Renumber();
    int ExpandAllLevels(TreeListNode* node, int row);
    std::unique_ptr<TreeListNode> TakeNode(TreeListNode* node);
    static bool InSubtree(const TreeListNode* node, const TreeListNode* root);
    static int CountBelow(const TreeListNode* node);
    // clicks
    bool ClickTest(const LVHITTESTINFO& hit);
    bool InExpandBox(const TreeListNode* node, int row, CPoint point) const;
    void Toggle(TreeListNode* node, int row);
    void ScrollColumnIntoView(int position);
    // drawing
    void DrawTreeLines(HDC dc, const TreeListNode* node, const CRect& bounds, int row);
    void DrawExpandBox(HDC dc, const TreeListNode* node, const CRect& bounds);
    void DrawSubItems(HDC dc, const DRAWITEMSTRUCT& item, TreeListRow& record, bool selected,
                      COLORREF background, COLORREF text);

    std::vector<std::unique_ptr<TreeListNode>> m_roots;
    CImageList m_nodeImages;
    CImageList m_cellImages;
    int m_imageWidth = 16;
    int m_imageHeight = 16;
    int m_currentColumn = 0;
    CPen m_linePen;
    CPen m_boxPen;
    CPen m_signPen;
    CBrush m_boxBrush;
    HIMAGELIST m_smallImages = nullptr;
};
