// The device browser's view of a tag protocol's controller: the one interface the browser holds for
// the controller-tag panel and the point panel. The base keeps the tag document and the tree steps both
// panels share: items that each hold one counted reference to their XML node (released with the item),
// the recursive tag-tree fill, and the scan's error rule (a COM failure is traced and cuts the scan
// short, any other failure shows "Error filling tree!"; what was built stays).
#pragma once
#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "CString.h"
#include "Records/Tags/CTagRefArray.h"
#include "XmlPlatform.h"

class CDeviceBrowserDlg;
class DeviceBrowserRequest;
class DeviceAddress;

class DeviceBrowserTagPanel
{
public:
    explicit DeviceBrowserTagPanel(CDeviceBrowserDlg& browser);
    virtual ~DeviceBrowserTagPanel();
    DeviceBrowserTagPanel(const DeviceBrowserTagPanel&) = delete;
    DeviceBrowserTagPanel& operator=(const DeviceBrowserTagPanel&) = delete;

    // The browser's window got its controls: set up what the panel shows at start.
    virtual void Start() = 0;
    // The controller was chosen in the device-kind box again (or first): load the tags anew.
    virtual void Reload() = 0;
    // Shows and hides the panel's and the address fields' controls for a display mode (0 to 3).
    virtual void ApplyLayout(int mode) = 0;
    // A stored address text shown in the panel's fields.
    virtual void ShowAddressText(const CString& text) = 0;
    // The panel's notifications and commands; true when handled (result is the notification's answer).
    virtual bool OnNotify(const NMHDR& header, LRESULT& result) = 0;
    virtual bool OnCommand(int id, int code) = 0;
    // The select command's step: composes the address text into the request (text, DeviceAddress,
    // comment, picked texts). False after a refusal shown to the user: nothing written.
    virtual bool Compose(DeviceBrowserRequest& request, DeviceAddress& current) = 0;
    // Every tree item and its node reference go (the window is going).
    virtual void ClearTrees() = 0;
    // The system menu's close and the end of a pick empty the controller-tag tree.
    virtual void EmptyTagTree() {}
    // The chosen controller tag's name, for the tag editor; empty where the panel has no controller tags.
    virtual CString ChosenTagName() const { return CString(); }

    // The node of a tree item, not counted; null for none.
    IXMLDOMNode* ItemNode(int tree, HTREEITEM item) const;
    IXMLDOMNode* Document() const { return m_document.GetNode(); }
    // Replaces the held document by the holder's (a document the device manager hands out).
    void TakeDocument(const CTagRefArray& holder) { m_document = holder; }
    // The texts traced by the scans, the last first; kept for the curious, never shown.
    const CString& LastTrace() const { return m_lastTrace; }

    // The node's attributes, names and values, in document order.
    using AttributeList = std::vector<std::pair<CString, CString>>;
    static HRESULT ReadAttributes(IXMLDOMNode* node, AttributeList& attributes);
    static int NodeType(IXMLDOMNode* node);

    // The value of the first attribute of the name (compared without case); false when there is none.
    static bool FindAttribute(const AttributeList& attributes, LPCSTR name, CString& value);
    // Visits the node's children in order; a failure ends the walk and is answered, a visit's S_FALSE
    // ends it early as a success.
    static HRESULT ForEachChild(IXMLDOMNode* node, const std::function<HRESULT(IXMLDOMNode* child)>& visit);

    // Shared text rules.
    // A text read as a decimal number by the hub (digits, a leading "-"); false when it is none.
    bool ReadInteger(const CString& text, int& value) const;
    static bool AnyOf(int value, std::initializer_list<int> values);

protected:
    HWND Dialog() const;
    const DeviceBrowserRequest& Request() const;
    int AddressClass() const;
    HWND Item(int id) const { return ::GetDlgItem(Dialog(), id); }
    CString Text(int id) const;
    void SetText(int id, const CString& text) const;
    void Show(int id, bool show) const;
    void ShowRange(int first, int last, bool show) const;
    void Enable(int id, bool enable) const;
    bool Visible(int id) const;
    bool Checked(int id) const;
    void Check(int id, bool checked) const;
    // A spin's step on its number field: the field's number moved by the step and kept within 0 and
    // the highest (no upper bound below 0) is shown and answered in value; 1 refuses the spin's own
    // change at 0 going down.
    LRESULT StepNumberField(NMUPDOWN& change, int field, int spin, int highest, int& value) const;
    // A refusal: the message box with the text, then the focus and the whole text of the field.
    void Refuse(int text, UINT icon, int field) const;

    // Inserts the item as last child of the parent, image and selected image from the node's type, state
    // 0x0400; the item holds one counted reference to the node.
    HTREEITEM InsertNodeItem(int tree, HTREEITEM parent, const CString& label, IXMLDOMNode* node) const;
    // Deletes the item with its subtree, null for the whole tree; the selection changes on the way
    // are muted.
    void DeleteItems(int tree, HTREEITEM item);
    // A deleted item lets its node reference go; true for that notification.
    bool ReleaseDeletedItem(const NMHDR& header) const;
    static bool IsSelectionChange(const NMHDR& header)
    {
        return header.code == TVN_SELCHANGEDA || header.code == TVN_SELCHANGEDW;
    }
    // A row of a panel's command table: the control, its notification code and the step it runs.
    template <class Panel> struct CommandRow
    {
        int id;
        int code;
        void (Panel::*step)();
    };
    // Runs the step of the command's row; false when no row has the command.
    template <class Panel, size_t N>
    static bool RunCommandRow(Panel& panel, const CommandRow<Panel> (&rows)[N], int id, int code)
    {
        for (const CommandRow<Panel>& row : rows)
            if (row.id == id && row.code == code)
            {
                (panel.*row.step)();
                return true;
            }
        return false;
    }
    // The plain address fields (area, address number, bit and their spins and captions), which the
    // tag views hide.
    void ShowPlainFields(bool show) const;
    bool Muted() const { return m_muted; }
    // The tag-tree fill: one item per Scope or Device element with a "tag" attribute, children under
    // it; labels by the address class (2 the whole value, 3 the part after the first "."). 1 for a
    // null node, else 0.
    int FillXMLTree(IXMLDOMNode* node, int tree, HTREEITEM parent, bool go);
    // The same fill of a node's children at the tree's root, the node itself making no item.
    void FillChildren(IXMLDOMNode* node, int tree);
    // A scan of the document under the one error rule: a COM failure is traced, an exception shows
    // "Error filling tree!"; what the scan built stays either way.
    void RunScan(const std::function<HRESULT()>& scan);
    // The diagnostic of a failed COM step: "ERROR on %s: %s".
    void TraceComError(HRESULT result, LPCSTR context);
    void ShowScanError() const;
    // Name compared without regard to case.
    static bool NameIs(const CString& name, LPCSTR wanted) { return name.CompareNoCase(wanted) == 0; }

    CDeviceBrowserDlg& m_browser;
    CTagRefArray m_document;
    CString m_lastTrace;

private:
    bool m_muted = false;
    HRESULT FillNode(IXMLDOMNode* node, int tree, HTREEITEM parent);
};
