/*
 * Carries the work the tag panels share: access to the browser's controls, tree items tied to XML
 * nodes, and the walk through the tag document. A fill starts in FillXMLTree or FillChildren, runs
 * under RunScan's error handling and recurses through FillNode and ForEachChild, adding items with
 * InsertNodeItem. An item takes its node reference there and gives it back in ReleaseDeletedItem,
 * so the tree's delete notifications have to reach that method. DeleteItems sets the muted flag
 * while items go, which panels can ask for through Muted.
 */
#include "DeviceBrowser/DeviceBrowserTagPanel.h"

#include <cstdlib>
#include <exception>

#include "DeviceBrowser/CDeviceBrowserDlg.h"
#include "CException.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "SlotTable.h"
#include "XmlNodeAccess.h"
#include "XmlNodeDescription.h"

namespace
{
constexpr UINT kItemState = 0x0400;
constexpr char kScanContext[] = "tree scan";
} // namespace

DeviceBrowserTagPanel::DeviceBrowserTagPanel(CDeviceBrowserDlg& browser) : m_browser(browser) {}

DeviceBrowserTagPanel::~DeviceBrowserTagPanel() = default;

HWND DeviceBrowserTagPanel::Dialog() const
{
    return m_browser.GetSafeHwnd();
}

const DeviceBrowserRequest& DeviceBrowserTagPanel::Request() const
{
    return m_browser.OwnRequest();
}

int DeviceBrowserTagPanel::AddressClass() const
{
    return Request().m_TextKind;
}

CString DeviceBrowserTagPanel::Text(int id) const
{
    CString text;
    const HWND item = Item(id);
    // A missing control reads as an empty text, the same as an empty field.
    if (item == nullptr)
        return text;
    const int length = ::GetWindowTextLengthA(item);
    // One byte more than the length for the closing zero, so an empty field still gets a valid
    // buffer of one byte.
    std::vector<char> buffer(static_cast<size_t>(length) + 1, '\0');
    ::GetWindowTextA(item, buffer.data(), length + 1);
    text = buffer.data();
    return text;
}

void DeviceBrowserTagPanel::SetText(int id, const CString& text) const
{
    if (HWND item = Item(id))
        ::SetWindowTextA(item, text);
}

void DeviceBrowserTagPanel::Show(int id, bool show) const
{
    if (HWND item = Item(id))
        ::ShowWindow(item, show ? SW_SHOW : SW_HIDE);
}

void DeviceBrowserTagPanel::ShowRange(int first, int last, bool show) const
{
    for (int id = first; id <= last; ++id)
        Show(id, show);
}

void DeviceBrowserTagPanel::Enable(int id, bool enable) const
{
    if (HWND item = Item(id))
        ::EnableWindow(item, enable ? TRUE : FALSE);
}

bool DeviceBrowserTagPanel::Visible(int id) const
{
    const HWND item = Item(id);
    // Reads the control's own style bit. IsWindowVisible would also answer false while the dialog
    // itself is hidden.
    return item != nullptr && (::GetWindowLongA(item, GWL_STYLE) & WS_VISIBLE) != 0;
}

bool DeviceBrowserTagPanel::Checked(int id) const
{
    return ::IsDlgButtonChecked(Dialog(), id) == BST_CHECKED;
}

void DeviceBrowserTagPanel::Check(int id, bool checked) const
{
    ::CheckDlgButton(Dialog(), id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void DeviceBrowserTagPanel::Refuse(int text, UINT icon, int field) const
{
    AfxShowMessageBox(Dialog(), MessageText(text), nullptr, MB_OK | icon, 0);
    // The focus moves only after the message box has closed; selecting from 0 to -1 marks the
    // whole text, so typing replaces it.
    if (HWND item = Item(field))
    {
        ::SetFocus(item);
        ::SendMessageA(item, EM_SETSEL, 0, -1);
    }
}

bool DeviceBrowserTagPanel::ReadInteger(const CString& text, int& value) const
{
    // The message hands out a writable pointer, so the hub gets a copy and the caller's text stays
    // as it is.
    CString copy = text;
    // Starting at 0 makes the text count as no number unless the hub writes 1; value is then left
    // untouched.
    int32_t valid = 0;
    SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_INTEGER, reinterpret_cast<WPARAM>(&copy),
               reinterpret_cast<LPARAM>(&valid));
    if (valid != 1)
        return false;
    value = std::atoi(text);
    return true;
}

// ---- tree items --------------------------------------------------------------------------------

HTREEITEM DeviceBrowserTagPanel::InsertNodeItem(int tree, HTREEITEM parent, const CString& label,
                                                IXMLDOMNode* node) const
{
    int image = 0;
    int selected = 0;
    GetNodeDisplayText(node, image, selected);
    TVINSERTSTRUCTA insert = {};
    insert.hParent = parent != nullptr ? parent : TVI_ROOT;
    insert.hInsertAfter = TVI_LAST;
    insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE | TVIF_PARAM;
    // The structure wants a writable pointer, but on insertion the tree copies the text, so the
    // label is not changed and need not outlive the call.
    insert.item.pszText = const_cast<LPSTR>(static_cast<LPCSTR>(label));
    insert.item.iImage = image;
    insert.item.iSelectedImage = selected;
    insert.item.state = kItemState;
    insert.item.stateMask = kItemState;
    insert.item.lParam = reinterpret_cast<LPARAM>(node);
    const auto item = reinterpret_cast<HTREEITEM>(
        ::SendMessageA(Item(tree), TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&insert)));
    // Counted only once the item exists: a failed insertion has no item whose deletion could
    // release the reference.
    if (item != nullptr && node != nullptr)
        node->AddRef();
    return item;
}

IXMLDOMNode* DeviceBrowserTagPanel::ItemNode(int tree, HTREEITEM item) const
{
    if (item == nullptr || Item(tree) == nullptr)
        return nullptr;
    TVITEMA data = {};
    data.mask = TVIF_PARAM | TVIF_HANDLE;
    data.hItem = item;
    if (!::SendMessageA(Item(tree), TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data)))
        return nullptr;
    return reinterpret_cast<IXMLDOMNode*>(data.lParam);
}

void DeviceBrowserTagPanel::DeleteItems(int tree, HTREEITEM item)
{
    const HWND window = Item(tree);
    if (window == nullptr)
        return;
    // The earlier state is put back instead of false, so a call made while already muted does not
    // end the outer muting.
    const bool muted = m_muted;
    m_muted = true;
    if (item == nullptr)
        TreeView_DeleteAllItems(window);
    else
        TreeView_DeleteItem(window, item);
    m_muted = muted;
}

bool DeviceBrowserTagPanel::ReleaseDeletedItem(const NMHDR& header) const
{
    // Which of the two codes arrives depends on whether the parent takes ANSI or Unicode
    // notifications. The lParam read below lies at the same place in both structures.
    if (header.code != TVN_DELETEITEMA && header.code != TVN_DELETEITEMW)
        return false;
    const auto& change = reinterpret_cast<const NMTREEVIEWA&>(header);
    // An item inserted without a node holds null here and took no reference, so there is nothing
    // to release.
    if (auto* node = reinterpret_cast<IXMLDOMNode*>(change.itemOld.lParam))
        node->Release();
    return true;
}

// ---- scans -------------------------------------------------------------------------------------

int DeviceBrowserTagPanel::NodeType(IXMLDOMNode* node)
{
    // NODE_INVALID is 0 as well, so a null node or a failed call matches no real node type.
    DOMNodeType type = NODE_INVALID;
    if (node == nullptr || FAILED(node->get_nodeType(&type)))
        return 0;
    return static_cast<int>(type);
}

HRESULT DeviceBrowserTagPanel::ReadAttributes(IXMLDOMNode* node, AttributeList& attributes)
{
    // Cleared before the type test, so a node that is no element answers success with an empty
    // list instead of a former node's attributes.
    attributes.clear();
    if (NodeType(node) != XML_NODE_ELEMENT)
        return S_OK;
    return XmlNodeAccess::ForEachAttribute(node,
                                           [&attributes](const CString& name, const CString& value)
                                           {
                                               attributes.emplace_back(name, value);
                                               return S_OK;
                                           });
}

void DeviceBrowserTagPanel::TraceComError(HRESULT result, LPCSTR context)
{
    m_lastTrace.Format("ERROR on %s: %s", context, static_cast<LPCSTR>(XmlErrorText(result)));
    XmlTrace("%s", static_cast<LPCSTR>(m_lastTrace));
}

void DeviceBrowserTagPanel::ShowScanError() const
{
    AfxShowMessageBox(Dialog(), "Error filling tree!", nullptr, MB_OK, 0);
}

void DeviceBrowserTagPanel::RunScan(const std::function<HRESULT()>& scan)
{
    try
    {
        const HRESULT result = scan();
        // A failed result goes only to the trace; the message box is kept for exceptions.
        if (FAILED(result))
            TraceComError(result, kScanContext);
    }
    catch (CException* error)
    {
        // MFC exceptions are thrown as pointers, and Delete frees them where they were allocated
        // to be freed.
        error->Delete();
        ShowScanError();
    }
    catch (const std::exception&)
    {
        ShowScanError();
    }
}

HRESULT DeviceBrowserTagPanel::ForEachChild(IXMLDOMNode* node, const std::function<HRESULT(IXMLDOMNode* child)>& visit)
{
    XmlComRef<IXMLDOMNode> child;
    HRESULT result = node->get_firstChild(child.Out());
    // A node without children gives success with a null child, so the loop does not run and the
    // answer is S_OK.
    while (SUCCEEDED(result) && !child.IsNull())
    {
        result = visit(child.Get());
        if (FAILED(result))
            return result;
        if (result == S_FALSE)
            return S_OK;
        // The next sibling is asked for after the visit, so a visit must leave the child at its
        // place in the document.
        XmlComRef<IXMLDOMNode> next;
        result = child->get_nextSibling(next.Out());
        child = next;
    }
    // After the last sibling MSXML answers S_FALSE; it becomes S_OK here, so callers see only
    // success or a failure.
    return FAILED(result) ? result : S_OK;
}

bool DeviceBrowserTagPanel::FindAttribute(const AttributeList& attributes, LPCSTR name, CString& value)
{
    for (const auto& attribute : attributes)
        if (NameIs(attribute.first, name))
        {
            value = attribute.second;
            return true;
        }
    return false;
}

bool DeviceBrowserTagPanel::AnyOf(int value, std::initializer_list<int> values)
{
    for (int v : values)
        if (v == value)
            return true;
    return false;
}

LRESULT DeviceBrowserTagPanel::StepNumberField(NMUPDOWN& change, int field, int spin, int highest, int& value) const
{
    // The field's text counts, not the spin's own position, so a typed number is the base of the
    // step; a text that is no number counts as 0.
    change.iPos = std::atoi(Text(field));
    value = change.iPos + change.iDelta;
    if (highest >= 0 && value > highest)
        value = highest;
    // Field 2 with a step of -5 gives -3: the value becomes 0, and the zeroed iPos makes the test
    // below refuse the spin's own change.
    if (value < 0)
    {
        value = 0;
        change.iPos = 0;
    }
    CString text;
    text.Format("%d", value);
    SetText(field, text);
    // After the answer 0 the spin still adds its step, so its position is set one step short of
    // the value. Field 5 with step 1 gives value 6 and position 5, which the spin then moves to 6.
    if (change.iPos == 0 && change.iDelta < 0)
        return 1;
    ::SendDlgItemMessageA(Dialog(), spin, UDM_SETPOS32, 0, change.iDelta == 1 ? value - 1 : value + 1);
    return 0;
}

void DeviceBrowserTagPanel::ShowPlainFields(bool show) const
{
    for (int id : {1038, 1125, 1039, 5215, 1040, 1127, 1361, 1126, 1360})
        Show(id, show);
}

int DeviceBrowserTagPanel::FillXMLTree(IXMLDOMNode* node, int tree, HTREEITEM parent, bool go)
{
    if (node == nullptr)
        return 1;
    // Without go nothing is scanned, yet the answer is 0 as after a fill; a failed scan also
    // answers 0.
    if (go)
        RunScan([&] { return FillNode(node, tree, parent); });
    return 0;
}

void DeviceBrowserTagPanel::FillChildren(IXMLDOMNode* node, int tree)
{
    if (node != nullptr)
        RunScan([&] { return ForEachChild(node, [&](IXMLDOMNode* child) { return FillNode(child, tree, nullptr); }); });
}

HRESULT DeviceBrowserTagPanel::FillNode(IXMLDOMNode* node, int tree, HTREEITEM parent)
{
    int image = 0;
    int selected = 0;
    const CString name = GetNodeDisplayText(node, image, selected);
    // Children hang under this item. When the node makes none, it stays the parent's, so the tags
    // below an untagged element move up to the nearest item above.
    HTREEITEM own = parent;
    if (NameIs(name, "Scope") || NameIs(name, "Device"))
    {
        AttributeList attributes;
        const HRESULT read = ReadAttributes(node, attributes);
        if (FAILED(read))
            return read;
        for (const auto& attribute : attributes)
        {
            if (!NameIs(attribute.first, "tag"))
                continue;
            const int addressClass = AddressClass();
            CString label;
            if (addressClass == DM_TEXT_ROC_TAG)
            {
                // The tag "A.B.C" gets the label "B.C"; a tag without a dot still gets an item,
                // with an empty label.
                const int dot = attribute.second.Find('.');
                label = dot >= 0 ? attribute.second.Mid(dot + 1) : CString();
            }
            else if (addressClass == DM_TEXT_CONTROLLER_TAG)
                label = attribute.second;
            else
                continue;
            if (HTREEITEM item = InsertNodeItem(tree, parent, label, node))
                own = item;
        }
    }
    // A failure in any child comes back through every level and ends the whole fill, while the
    // items inserted so far stay.
    return ForEachChild(node, [&](IXMLDOMNode* child) { return FillNode(child, tree, own); });
}
