/*
 * Runs the dialog in which one script's text, name, number and data type are edited, working
 * directly on the ScriptEditRecord passed in. The constructor loads the format settings;
 * OnInitDialog then attaches m_Text to the template's control before it fills or reads the text,
 * loads the function catalog and shows an existing script. From then on OnCommand and OnNotify
 * route control events to the handlers, while the WM_SCRIPT_EDITOR messages deliver check errors,
 * caret updates and monitored values. With a null record these routes fall back to the base class
 * or do nothing. OnDestroy cleans up while the child controls still exist.
 */
#include "Scripts/CScriptEditorDlg.h"

#include <commctrl.h>
#include <richedit.h>

#include <cstdlib>

#include "CDataExchange.h"
#include "CIniFile.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/ScriptEditorMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ResourceLibrary/SevaScriptDialogIds.h"
#include "Contracts/ScriptManager/ScriptCheckMessage.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Scripts/ScriptEditRecord.h"
#include "Scripts/ScriptAddressTexts.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr DWORD kHelpContext = 204605;
// Five characters are enough for the highest number, 32000, but also let 99999 be typed; the limit
// is on length, not on value.
constexpr int kNumberLength = 5;
constexpr int kNameLength = 40;
constexpr int kFirstNumber = 1;
constexpr int kLastNumber = 32000;
// The position in this table is the data type code that FillDataTypes stores with the entry and
// that the record keeps, for example 0 for BIN16 and 6 for FLOAT32. Reordering the table would
// change the meaning of stored codes.
constexpr int kDataTypeTexts[] = {TXT_UI_DATA_TYPE_BIN16, TXT_UI_DATA_TYPE_SIGNED16, TXT_UI_DATA_TYPE_BIN32,
                                  TXT_UI_DATA_TYPE_SIGNED32, TXT_UI_DATA_TYPE_BCD4, TXT_UI_DATA_TYPE_BCD8,
                                  TXT_UI_DATA_TYPE_FLOAT32};
constexpr char kKeywords[] = " if else while break return switch case default TRUEFLAG ";

// How each control follows the dialog's size.
struct Anchor
{
    UINT flags;
    int id;
};
// The constructor passes these pairs to AddAnchor, so a control added to the template needs an
// entry here to take part in resizing.
constexpr Anchor kAnchors[] = {
    {12, IDC_SCRED_TEXT},
    {1, IDC_SCRED_CHECK}, {1, IDC_SCRED_IMPORT}, {1, IDC_SCRED_EXPORT}, {1, IDC_SCRED_FORMAT_OPTIONS},
    {1, IDC_SCRED_FIND}, {1, IDC_SCRED_REPLACE}, {1, IDC_SCRED_PANEL_TOGGLE},
    {2, IDC_SCRED_LOWER_LABEL}, {2, IDC_SCRED_LOWER_1}, {2, IDC_SCRED_CATEGORIES}, {2, IDC_SCRED_LOWER_2},
    {2, IDC_SCRED_FUNCTIONS}, {2, IDC_SCRED_LOWER_4}, {2, IDC_SCRED_FORMAT}, {2, IDC_SCRED_DESCRIPTION},
    {2, IDC_SCRED_INSERT_FORMAT}, {2, IDC_SCRED_INSERT_ADDRESS}, {2, IDC_SCRED_LOWER_3}, {2, IDC_SCRED_ERRORS},
    {3, IDC_SCRED_CARET}, {3, IDOK}, {3, IDCANCEL}, {3, IDC_SCRED_HELP},
    {6, IDC_SCRED_EDITOR_FRAME}, {6, IDC_SCRED_PANEL_FRAME},
};

// Trims each line and puts CR LF between lines, as a multiline edit control needs to break them. "
// a " and "b" become "a", CR LF, "b", with no break at the end; an empty array gives an empty
// string.
CString Joined(const CStringArray& lines)
{
    CString text;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        CString line = lines[i];
        line.TrimLeft();
        line.TrimRight();
        if (i > 0)
            text += "\r\n";
        text += line;
    }
    return text;
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CScriptEditorDlg, CResizableDlg)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_MESSAGE(WM_SCRIPT_EDITOR_ADD_ERROR, OnAddError)
    ON_MESSAGE(WM_SCRIPT_EDITOR_UPDATE_CARET, OnUpdateCaret)
    ON_MESSAGE(WM_SCRIPT_EDITOR_VALUES_CHANGED, OnValuesChanged)
    ON_MESSAGE(WM_SCRIPT_EDITOR_GET_VALUE_TEXT, OnGetValueText)
    ON_MESSAGE(WM_SCRIPT_EDITOR_CLEAR_VALUES, OnClearValues)
END_MESSAGE_MAP()
// clang-format on

CScriptEditorDlg::CScriptEditorDlg(ScriptEditRecord* record, CWnd*)
    : CResizableDlg(IDD_SEVA_SCRIPT_EDITOR, nullptr), m_Record(record)
{
    // The template's text control needs its window class before the dialog is made.
    CScriptTextCtrl::ClassName();
    // Copied before OnInitDialog lets ScriptAddressTexts work on the record, so this keeps the
    // address list as the caller handed it over.
    if (m_Record != nullptr)
        m_AddressesBefore.Copy(m_Record->m_FirstArray);
    // Has to happen before the window is set up: PrepareTextControl takes its colours and
    // ApplyFont its font from m_Format.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_SCRIPT_EDITOR_SETTINGS, 0, reinterpret_cast<LPARAM>(&m_Format));
    // OnUpdateCaret formats this text with two integers, line and then column, so a translation
    // has to keep both placeholders in that order.
    m_CaretFormat = UiText(TXT_UI_SCRIPT_CARET_POSITION);
    for (const Anchor& anchor : kAnchors)
        AddAnchor(static_cast<UINT>(anchor.id), anchor.flags);
}

CScriptEditorDlg::~CScriptEditorDlg()
{
    // WM_SETFONT does not pass ownership to the control, so the dialog has to delete the font it
    // created.
    if (m_Font != nullptr)
        ::DeleteObject(m_Font);
    ClearValueMap();
}

// While loading, only the local copy of the name is emptied; the record keeps its name, and
// OnInitDialog writes it into the field for an existing script. While saving, the field goes back
// to the record, cut to 40 characters.
void CScriptEditorDlg::DoDataExchange(CDataExchange* pDX)
{
    CResizableDlg::DoDataExchange(pDX);
    if (m_Record == nullptr)
        return;
    CString name = m_Record->m_Name;
    if (!pDX->m_bSaveAndValidate)
        name.Empty(); // the name is shown once the script is known to exist
    DDX_Text(pDX, IDC_SCRED_NAME, name);
    if (pDX->m_bSaveAndValidate)
        m_Record->m_Name = name.Left(kNameLength);
}

int CScriptEditorDlg::OnCreate(LPCREATESTRUCTA lpCreateStruct)
{
    if (CResizableDlg::OnCreate(lpCreateStruct) == -1)
        return -1;
    SetResizableBorder(true);
    return 0;
}

void CScriptEditorDlg::OnSize(UINT nType, int cx, int cy)
{
    CResizableDlg::OnSize(nType, cx, cy);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

BOOL CScriptEditorDlg::OnInitDialog()
{
    CResizableDlg::OnInitDialog();
    if (m_Record == nullptr)
        return TRUE;
    m_Record->m_FirstWindow = m_hWnd;
    AskOnlineState();
    PrepareTextControl();
    FillDataTypes();
    // Any answer but 1 leaves the category and function lists empty; the rest of the editor works
    // without them.
    if (SendToCurrentSerializer(WM_SER_LOAD_SCRIPT_CATEGORY_CATALOG, 0,
                   reinterpret_cast<LPARAM>(&m_Catalog)) == 1)
        FillCategories();
    GeneralPageSteps::SetNumber(*this, IDC_SCRED_NUMBER, static_cast<int>(m_Record->m_ScriptNumber));
    ApplyFont();
    const uint32_t flags = m_Record->m_StateFlags;
    // A script counts as existing in change mode or when either state bit is set. Its name and
    // text are then shown and its number is locked; otherwise the name and text start empty and
    // the number can be edited.
    const bool existing = m_Record->m_EditMode == static_cast<int32_t>(SCRIPT_EDIT_CHANGE) ||
                          (flags & (SCRIPT_STATE_EDIT_9 | SCRIPT_STATE_EDIT_10)) != 0;
    if (existing)
    {
        ::SetDlgItemTextA(m_hWnd, IDC_SCRED_NAME, m_Record->m_Name);
        // The text goes into the control first because NormalizeAddresses reads it from there and
        // not from the record.
        m_Text.SetWindowText(ScriptAddressTexts::RefreshedText(*m_Record));
        NormalizeAddresses();
        GeneralPageSteps::Enable(*this, {IDC_SCRED_NUMBER_SPIN, IDC_SCRED_NUMBER}, false);
    }
    HWND types = ::GetDlgItem(m_hWnd, IDC_SCRED_DATA_TYPE);
    int selected = 0;
    const int count = static_cast<int>(::SendMessageA(types, CB_GETCOUNT, 0, 0));
    // Matches by the stored code and not by position, so the order of the entries in the box does
    // not matter. A code that no entry has selects the first one.
    for (int i = 0; i < count; ++i)
        if (static_cast<uint32_t>(::SendMessageA(types, CB_GETITEMDATA, i, 0)) == m_Record->m_DataType)
            selected = i;
    ::SendMessageA(types, CB_SETCURSEL, selected, 0);
    // No focus is passed, so Import starts disabled until the text control reports EN_SETFOCUS.
    UpdateImport(nullptr);
    OnUpdateCaret(0, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRED_NUMBER, EM_LIMITTEXT, kNumberLength, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_SCRED_NAME, EM_LIMITTEXT, kNameLength, 0);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SCRED_EXPORT), m_Text.GetText().IsEmpty() ? FALSE : TRUE);
    UpdateFindReplace();
    if (MonitorsValues())
        RegisterOnline();
    RestoreLayout();
    // FALSE keeps the dialog manager from setting the default focus itself.
    return FALSE;
}

// Must run before any other use of m_Text as a window: until SubclassWindow it has no handle, and
// ApplyFont, NormalizeAddresses and OnUpdateCaret all work through it.
void CScriptEditorDlg::PrepareTextControl()
{
    m_Text.SetCommentStyle(m_Format.m_CommentColour, FALSE);
    m_Text.SetKeywordStyle(m_Format.m_KeywordColour, FALSE);
    m_Text.SetAddressStyle(m_Format.m_BracketColour, FALSE);
    m_Text.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SCRED_TEXT));
    m_Text.PrepareEditor(m_ScreenUses > 0 ? 1 : 0);
    m_Text.SetCaseSensitive(FALSE);
    m_Text.SetCaseCorrection(FALSE);
    m_Text.SetCommentChars('/', '/');
    m_Text.SetCommentWord("//");
    m_Text.AddKeywords(kKeywords);
    m_Text.SetStringQuotes("\"");
}

void CScriptEditorDlg::FillDataTypes()
{
    HWND types = ::GetDlgItem(m_hWnd, IDC_SCRED_DATA_TYPE);
    int code = 0;
    for (int text : kDataTypeTexts)
    {
        // The code is stored at the index CB_ADDSTRING returns, because a sorted box may insert
        // the text elsewhere. The third text gets code 2 wherever it lands.
        const int item = static_cast<int>(::SendMessageA(types, CB_ADDSTRING, 0,
                                                         reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(text)))));
        ::SendMessageA(types, CB_SETITEMDATA, item, code++);
    }
}

// Can be called again after m_Format changes: the previous font is deleted first, so repeated
// calls do not pile up GDI objects.
void CScriptEditorDlg::ApplyFont()
{
    if (m_Font != nullptr)
        ::DeleteObject(m_Font);
    m_Font = ::CreateFontIndirectA(&m_Format.m_EditorFont);
    m_Text.SetFont(m_Font, TRUE);
    m_Text.SetTabWidth(m_Format);
}

// Brings the control and m_SourceText to the same text. The source is emptied first, so Normalize
// gets the text through its argument; without addresses the text stays as it is. The final read
// from the control picks up whatever the control made of the text.
void CScriptEditorDlg::NormalizeAddresses()
{
    m_Record->m_SourceText.Empty();
    CString text = m_Text.GetText();
    if (m_Record->m_FirstArray.GetSize() > 0)
    {
        ScriptAddressTexts::Normalize(*m_Record, text);
        m_Text.SetWindowText(text);
    }
    m_Record->m_SourceText = m_Text.GetText();
}

// An empty field or one that does not start with a number gives 0, and "12a" gives 12. The range
// is not checked here. The const_cast is there because TextOf takes a non-const dialog.
int CScriptEditorDlg::TypedNumber() const
{
    return std::atoi(GeneralPageSteps::TextOf(const_cast<CScriptEditorDlg&>(*this), IDC_SCRED_NUMBER));
}

// Returns the stored code and not the position in the box, or -1 when nothing is selected.
int32_t CScriptEditorDlg::SelectedDataType() const
{
    HWND types = ::GetDlgItem(m_hWnd, IDC_SCRED_DATA_TYPE);
    const LRESULT item = ::SendMessageA(types, CB_GETCURSEL, 0, 0);
    return item == CB_ERR ? -1 : static_cast<int32_t>(::SendMessageA(types, CB_GETITEMDATA, item, 0));
}

// Copies the name, number and data type from the controls to the record. The script text is not
// included; NormalizeAddresses stores that.
void CScriptEditorDlg::WriteFields()
{
    m_Record->m_Name = GeneralPageSteps::TextOf(*this, IDC_SCRED_NAME).Left(kNameLength);
    m_Record->m_ScriptNumber = static_cast<uint32_t>(TypedNumber());
    m_Record->m_DataType = static_cast<uint32_t>(SelectedDataType());
}

void CScriptEditorDlg::UpdateFindReplace()
{
    const BOOL any = m_Text.GetText().IsEmpty() ? FALSE : TRUE;
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SCRED_FIND), any);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SCRED_REPLACE), any);
}

// Works together with the focus cases in OnCommand: the text control enables Import on gaining
// focus, and moving from there to the button itself keeps it enabled so that the click still
// arrives. Focus going anywhere else disables it.
void CScriptEditorDlg::UpdateImport(HWND focus)
{
    HWND import = ::GetDlgItem(m_hWnd, IDC_SCRED_IMPORT);
    ::EnableWindow(import, focus != nullptr && focus == import ? TRUE : FALSE);
}

void CScriptEditorDlg::OnTextChange()
{
    const bool empty = m_Text.GetText().IsEmpty();
    ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SCRED_EXPORT), empty ? FALSE : TRUE);
    // Only emptying the text resets the flag here; an edit that leaves some text does not touch
    // it.
    if (empty)
        m_Record->m_CompiledFlag = 0;
    UpdateFindReplace();
}

// Subtracts the step from the typed number and keeps the result within 1 to 32000. From 32000 a
// step of -1 gives 32001 and so 32000; from 1 a step of 1 gives 0 and so 1. An empty field counts
// as 0, so a step of 1 gives -1 and jumps to 32000.
void CScriptEditorDlg::OnNumberSpin(const NMUPDOWN& step, LRESULT* pResult)
{
    int number = TypedNumber() - step.iDelta;
    if (number > kLastNumber || number < 0)
        number = kLastNumber;
    if (number == 0)
        number = kFirstNumber;
    GeneralPageSteps::SetNumber(*this, IDC_SCRED_NUMBER, number);
    // A nonzero result stops the up-down control from changing its own position; the number field
    // alone holds the value.
    if (pResult != nullptr)
        *pResult = 1;
}

void CScriptEditorDlg::FillCategories()
{
    HWND categories = ::GetDlgItem(m_hWnd, IDC_SCRED_CATEGORIES);
    const CStringArray& names = m_Catalog.m_Categories.Names();
    for (int i = 0; i < names.GetSize(); ++i)
        if (m_Catalog.m_Categories.Find(names[i]) != nullptr)
            ::SendMessageA(categories, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
    ::SendMessageA(categories, LB_SETCURSEL, 0, 0);
    // LB_SETCURSEL sends no LBN_SELCHANGE, so the function list has to be filled by a direct call.
    // OnCategoryChange calls OnFunctionChange for the same reason.
    OnCategoryChange();
}

namespace
{
CString SelectedText(HWND list)
{
    const LRESULT item = ::SendMessageA(list, LB_GETCURSEL, 0, 0);
    if (item == LB_ERR)
        return CString();
    // LB_GETTEXTLEN leaves out the terminating null, hence the extra character in the buffer.
    const LRESULT length = ::SendMessageA(list, LB_GETTEXTLEN, item, 0);
    CString text;
    ::SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.GetBuffer(static_cast<int>(length) + 1)));
    text.ReleaseBuffer();
    return text;
}
} // namespace

// Looks the category up by its text, which keeps working if the list box sorts its entries. When
// the lookup fails, the function list stays as it was.
void CScriptEditorDlg::OnCategoryChange()
{
    const CString name = SelectedText(::GetDlgItem(m_hWnd, IDC_SCRED_CATEGORIES));
    const ScriptCategory* category = name.IsEmpty() ? nullptr : m_Catalog.m_Categories.Find(name);
    if (category == nullptr)
        return;
    HWND functions = ::GetDlgItem(m_hWnd, IDC_SCRED_FUNCTIONS);
    ::SendMessageA(functions, LB_RESETCONTENT, 0, 0);
    const CStringArray& names = category->m_Functions.Names();
    for (int i = 0; i < names.GetSize(); ++i)
        if (category->m_Functions.Find(names[i]) != nullptr)
            ::SendMessageA(functions, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(names[i])));
    ::SendMessageA(functions, LB_SETCURSEL, 0, 0);
    OnFunctionChange();
}

void CScriptEditorDlg::OnFunctionChange()
{
    const CString categoryName = SelectedText(::GetDlgItem(m_hWnd, IDC_SCRED_CATEGORIES));
    const CString functionName = SelectedText(::GetDlgItem(m_hWnd, IDC_SCRED_FUNCTIONS));
    if (categoryName.IsEmpty() || functionName.IsEmpty())
        return;
    const ScriptCategory* category = m_Catalog.m_Categories.Find(categoryName);
    const ScriptFunctionEntry* function = category != nullptr ? category->m_Functions.Find(functionName) : nullptr;
    if (function == nullptr)
        return;
    ::SetDlgItemTextA(m_hWnd, IDC_SCRED_FORMAT, Joined(function->m_FormatLines));
    ::SetDlgItemTextA(m_hWnd, IDC_SCRED_DESCRIPTION, Joined(function->m_DescriptionLines));
}

// Inserts what the format field shows at that moment in place of the selection, then recolours the
// whole text.
void CScriptEditorDlg::InsertFormat()
{
    m_Text.ReplaceSel(GeneralPageSteps::TextOf(*this, IDC_SCRED_FORMAT), FALSE);
    m_Text.ColorAll();
    UpdateFindReplace();
}

void CScriptEditorDlg::InsertAddress()
{
    AddressTextRequest request;
    if (SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, 35, reinterpret_cast<LPARAM>(&request)) != 1)
        return;
    // Square brackets mark an address in the script text; the request supplies the text without
    // them.
    m_Text.ReplaceSel("[" + request.m_AddressText + "]", FALSE);
}

BOOL CScriptEditorDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (m_Record == nullptr)
        return CResizableDlg::OnCommand(wParam, lParam);
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // OK, Cancel and other buttons not listed leave the switch, match none of the cases below and
    // reach the base class.
    if (code == BN_CLICKED)
    {
        switch (id)
        {
        case IDC_SCRED_CHECK:
            Check();
            return TRUE;
        case IDC_SCRED_INSERT_FORMAT:
            InsertFormat();
            return TRUE;
        case IDC_SCRED_INSERT_ADDRESS:
            InsertAddress();
            return TRUE;
        case IDC_SCRED_IMPORT:
            Import();
            return TRUE;
        case IDC_SCRED_EXPORT:
            Export();
            return TRUE;
        case IDC_SCRED_FORMAT_OPTIONS:
            FormatOptions();
            return TRUE;
        case IDC_SCRED_PANEL_TOGGLE:
            TogglePanel();
            return TRUE;
        case IDC_SCRED_FIND:
            Find();
            return TRUE;
        case IDC_SCRED_REPLACE:
            Replace();
            return TRUE;
        default:
            break;
        }
    }
    if (id == IDC_SCRED_CATEGORIES && code == LBN_SELCHANGE)
        OnCategoryChange();
    else if (id == IDC_SCRED_FUNCTIONS && code == LBN_SELCHANGE)
        OnFunctionChange();
    else if (id == IDC_SCRED_ERRORS && code == LBN_DBLCLK)
        SelectErrorLine();
    else if (id == IDC_SCRED_TEXT && code == EN_CHANGE)
    {
        CResizableDlg::OnCommand(wParam, lParam); // the control recolours the lines in view first
        OnTextChange();
        return TRUE;
    }
    else if (id == IDC_SCRED_TEXT && code == EN_SETFOCUS)
        ::EnableWindow(::GetDlgItem(m_hWnd, IDC_SCRED_IMPORT), TRUE);
    else if (id == IDC_SCRED_TEXT && code == EN_KILLFOCUS)
        UpdateImport(::GetFocus());
    else if (id == IDC_SCRED_IMPORT && code == BN_KILLFOCUS)
        UpdateImport(::GetFocus());
    else
        return CResizableDlg::OnCommand(wParam, lParam);
    return TRUE;
}

BOOL CScriptEditorDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The sender and code are checked first because lParam points to an NMUPDOWN only for
    // UDN_DELTAPOS.
    if (m_Record != nullptr && header != nullptr && header->idFrom == IDC_SCRED_NUMBER_SPIN &&
        header->code == UDN_DELTAPOS)
    {
        OnNumberSpin(*reinterpret_cast<const NMUPDOWN*>(lParam), pResult);
        return TRUE;
    }
    return CResizableDlg::OnNotify(wParam, lParam, pResult);
}

BOOL CScriptEditorDlg::PreTranslateMessage(MSG* pMsg)
{
    // F1 is swallowed here, before the base class or the text control can see it.
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1)
        return TRUE;
    // Must come before the caret update: the dialog's message handling normally dispatches the key
    // or click to the control, so the position read afterwards already includes it.
    const BOOL handled = CResizableDlg::PreTranslateMessage(pMsg);
    if (m_Record != nullptr && m_Text.GetSafeHwnd() != nullptr && pMsg->hwnd == m_Text.GetSafeHwnd() &&
        (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_KEYDOWN || pMsg->message == WM_CHAR))
        OnUpdateCaret(0, 0);
    return handled;
}

LRESULT CScriptEditorDlg::OnUpdateCaret(WPARAM, LPARAM)
{
    if (m_Record == nullptr || m_Text.GetSafeHwnd() == nullptr)
        return 0;
    long start = 0;
    long end = 0;
    m_Text.GetSel(start, end);
    const int line = static_cast<int16_t>(m_Text.LineFromChar(end));
    const int column = static_cast<int16_t>(end - m_Text.LineIndex(line));
    CString text;
    text.Format(m_CaretFormat, line + 1, column + 1);
    ::SetDlgItemTextA(m_hWnd, IDC_SCRED_CARET, text);
    ::UpdateWindow(::GetDlgItem(m_hWnd, IDC_SCRED_CARET));
    UpdateFindReplace();
    return 1;
}

LRESULT CScriptEditorDlg::OnAddError(WPARAM, LPARAM lParam)
{
    const auto* item = reinterpret_cast<const ScriptCheckMessage*>(lParam);
    if (item == nullptr)
        return 0;
    CString line;
    line.Format("(Line No %d) : %s", item->m_LineNumber, static_cast<LPCSTR>(item->m_Text));
    HWND errors = ::GetDlgItem(m_hWnd, IDC_SCRED_ERRORS);
    const LRESULT index = ::SendMessageA(errors, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(line)));
    // The list item owns a heap copy, since the sender's message need not outlive this call and
    // the list box does not free item data. If adding the line failed, no copy is made.
    if (index >= 0)
        ::SendMessageA(errors, LB_SETITEMDATA, index, reinterpret_cast<LPARAM>(new ScriptCheckMessage(*item)));
    return 1;
}

// WM_DESTROY reaches the dialog before its child windows are destroyed, so the error list can
// still be read for its item data. Clearing it later would find no list.
void CScriptEditorDlg::OnDestroy()
{
    if (m_Record != nullptr)
    {
        ClearErrors();
        UnregisterOnline();
        SaveLayout();
    }
    CResizableDlg::OnDestroy();
}

CString CScriptEditorDlg::SettingsFilePath()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    // The name is appended without a separator, so the hub's folder has to end in a backslash.
    return folder + "VQ.INI";
}
