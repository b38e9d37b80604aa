/*
 * Edits how a recipe block names its data files and which of its two addresses it uses, holding
 * the choices in m_naming and m_mode until OK. After set-up, ApplyNaming and ApplyMode change them
 * and bring the controls into line; numbered files force the mode to 2. OnApply checks the
 * addresses in use and the file name, then calls OnOK, which writes the block back to the record.
 * A page whose record was not accepted holds a null m_record, and its handlers then change
 * nothing.
 */
#include "Recipes/CRecipeControlSettingBlockPPage.h"

#include <cstring>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Recipes/CRecipeDataSettingsDlg.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Recipes/RecipeSheetSteps.h"

IMPLEMENT_DYNCREATE(CRecipeControlSettingBlockPPage, CPropertyPage)

namespace
{
const AddressField kFirst = {IDC_RCPBLOCK_FIRST_ADDRESS, IDC_RCPBLOCK_FIRST_BROWSE, RecipeSheetSteps::kAddressKind, 0};
const AddressField kSecond = {IDC_RCPBLOCK_SECOND_ADDRESS, IDC_RCPBLOCK_SECOND_BROWSE, RecipeSheetSteps::kAddressKind, 0};

uint32_t Register(const CString& text)
{
    AddressHandle handle = 0;
    CBasePSheet::FindTagByName(RecipeSheetSteps::kAddressKind, text, &handle);
    return handle;
}
} // namespace

// Needed by IMPLEMENT_DYNCREATE, which creates the page without arguments; such a page has no
// record.
CRecipeControlSettingBlockPPage::CRecipeControlSettingBlockPPage() : CRecipeControlSettingBlockPPage(nullptr) {}

// The page keeps the caller's pointer without owning it, so the record must outlive the page.
CRecipeControlSettingBlockPPage::CRecipeControlSettingBlockPPage(CRecipeSettings* record)
    : CPropertyPage(IDD_SEVA_RECIPE_BLOCK_PAGE), m_record(RecipeSheetSteps::NamesChannel(record) ? record : nullptr)
{
}

BOOL CRecipeControlSettingBlockPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    m_secondEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RCPBLOCK_SECOND_ADDRESS));
    m_firstEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RCPBLOCK_FIRST_ADDRESS));
    m_fileEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RCPBLOCK_FILE_NAME));
    GeneralPageSteps::ApplyImeSetting({&m_firstEdit, &m_secondEdit});
    // A copy, so nothing done while the page is open reaches the record before OnOK. channel
    // refers into this copy and is valid in this method alone.
    const CRecipeChannelRecord block = RecipeSheetSteps::Block(*m_record);
    const CRecipeBlockRecord& channel = block.m_Items[m_record->m_CurrentChannel];
    m_tagNames = AddressCheck::IsTagNameProject();
    // The older builds' template has the page's note; the others have no such label.
    if (::GetDlgItem(m_hWnd, IDC_ORCPBLOCK_NOTE) != nullptr)
        ::SetDlgItemTextA(m_hWnd, IDC_ORCPBLOCK_NOTE, UiText(TXT_UI_OLDER_RECIPE_BLOCK_NOTE));
    ::SetDlgItemTextA(m_hWnd, IDC_RCPBLOCK_FIRST_ADDRESS,
                      RecipeSheetSteps::AddressTextOf(block.m_Reference1, block.m_FirstAddressText, m_tagNames));
    ::SetDlgItemTextA(m_hWnd, IDC_RCPBLOCK_SECOND_ADDRESS,
                      RecipeSheetSteps::AddressTextOf(block.m_Reference2, block.m_SecondAddressText, m_tagNames));
    // A mode the record should not hold reads as the default, the second address alone.
    m_mode = block.m_DeviceUseMode >= 1 && block.m_DeviceUseMode <= 3 ? block.m_DeviceUseMode : 2;
    m_naming = block.m_FileMode == 0 ? 0 : 1;
    GeneralPageSteps::Check(*this, m_naming == 0 ? IDC_RCPBLOCK_NAMED_FILES : IDC_RCPBLOCK_NUMBERED_FILES, true);
    // With numbered files this sets m_mode to 2, and the next call then uses that: a stored mode 3
    // ends as 2. With named files it leaves the mode alone, so ApplyMode is still needed to set
    // the buttons and fields.
    ApplyNaming(m_naming);
    ApplyMode(m_mode);
    // Also what CheckFileName fills in when the name is left empty.
    m_defaultName = CRecipeDataSettingsDlg::DefaultFileName(static_cast<int>(m_record->m_CurrentBlock),
                                                             static_cast<int>(m_record->m_CurrentChannel));
    RecipeSheetSteps::SetNumber(*this, IDC_RCPBLOCK_ALARM_COUNT, RecipeSheetSteps::AlarmLogCount());
    ::SendDlgItemMessageA(m_hWnd, IDC_RCPBLOCK_FILE_NAME, EM_LIMITTEXT, kFileNameLength, 0);
    if (!RecipeSheetSteps::NamesFiles())
    {
        // The recipe's file is its number's: shown, not edited.
        ::SendDlgItemMessageA(m_hWnd, IDC_RCPBLOCK_FILE_NAME, EM_SETREADONLY, TRUE, 0);
        ::SetDlgItemTextA(m_hWnd, IDC_RCPBLOCK_FILE_NAME, m_defaultName + ".CSV");
        return TRUE;
    }
    ::SetDlgItemTextA(m_hWnd, IDC_RCPBLOCK_FILE_NAME, channel.m_FileName.IsEmpty() ? m_defaultName : channel.m_FileName);
    return TRUE;
}

// Mode 1 uses the first address, 2 the second and 3 both; the enabled state set here is also what
// CheckAddress goes by. CheckRadioButton clears the whole id range from BOTH to SECOND before
// checking one, so the three ids must lie together.
void CRecipeControlSettingBlockPPage::ApplyMode(uint32_t mode)
{
    m_mode = mode;
    ::CheckRadioButton(m_hWnd, IDC_RCPBLOCK_MODE_BOTH, IDC_RCPBLOCK_MODE_SECOND,
                       mode == 1 ? IDC_RCPBLOCK_MODE_FIRST : mode == 3 ? IDC_RCPBLOCK_MODE_BOTH : IDC_RCPBLOCK_MODE_SECOND);
    GeneralPageSteps::Enable(*this, {IDC_RCPBLOCK_SECOND_ADDRESS, IDC_RCPBLOCK_SECOND_BROWSE, IDC_RCPBLOCK_SECOND_LABEL,
                                     IDC_RCPBLOCK_SECOND_NOTE},
                             mode != 1);
    GeneralPageSteps::Enable(*this, {IDC_RCPBLOCK_FIRST_ADDRESS, IDC_RCPBLOCK_FIRST_BROWSE, IDC_RCPBLOCK_FIRST_LABEL,
                                     IDC_RCPBLOCK_FIRST_NOTE},
                             mode != 2);
}

// Numbered files allow the second address alone.
void CRecipeControlSettingBlockPPage::ApplyNaming(uint32_t naming)
{
    m_naming = naming;
    const bool named = naming == 0;
    GeneralPageSteps::Show(*this, {IDC_RCPBLOCK_FILE_LABEL, IDC_RCPBLOCK_FILE_NAME}, named);
    // The note asks for a name without folder and extension: not for a recipe's own numbered file.
    GeneralPageSteps::Show(*this, {IDC_RCPBLOCK_FILE_NOTE}, named && RecipeSheetSteps::NamesFiles());
    GeneralPageSteps::Enable(*this, {IDC_RCPBLOCK_MODE_BOTH, IDC_RCPBLOCK_MODE_FIRST}, named);
    // The buttons for the other two modes are disabled above, so the mode has to be forced here.
    // Going back to named files enables them again but leaves mode 2 chosen.
    if (!named)
        ApplyMode(2);
}

BOOL CRecipeControlSettingBlockPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED || m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (LOWORD(wParam))
    {
    case IDC_RCPBLOCK_MODE_FIRST:
        ApplyMode(1);
        return TRUE;
    case IDC_RCPBLOCK_MODE_SECOND:
        ApplyMode(2);
        return TRUE;
    case IDC_RCPBLOCK_MODE_BOTH:
        ApplyMode(3);
        return TRUE;
    case IDC_RCPBLOCK_NAMED_FILES:
        ApplyNaming(0);
        return TRUE;
    case IDC_RCPBLOCK_NUMBERED_FILES:
        ApplyNaming(1);
        return TRUE;
    case IDC_RCPBLOCK_FIRST_BROWSE:
        Browse(IDC_RCPBLOCK_FIRST_ADDRESS);
        return TRUE;
    case IDC_RCPBLOCK_SECOND_BROWSE:
        Browse(IDC_RCPBLOCK_SECOND_ADDRESS);
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

void CRecipeControlSettingBlockPPage::Browse(int editId)
{
    const AddressField& field = editId == IDC_RCPBLOCK_FIRST_ADDRESS ? kFirst : kSecond;
    m_tagFileKind = GeneralPageSteps::Browse(*this, nullptr, field);
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, editId, GeneralPageSteps::TextOf(*this, editId));
}

// A disabled address is not the block's: it passes.
BOOL CRecipeControlSettingBlockPPage::CheckAddress(int editId)
{
    if (!GeneralPageSteps::IsEnabled(*this, editId))
        return TRUE;
    int32_t protocolKind = 0;
    return GeneralPageSteps::CheckAddress(*this, editId == IDC_RCPBLOCK_FIRST_ADDRESS ? kFirst : kSecond, false,
                                          protocolKind);
}

// Numbered files ask no name: a hidden name is neither checked nor taken.
BOOL CRecipeControlSettingBlockPPage::CheckFileName()
{
    if (m_naming != 0 || !RecipeSheetSteps::NamesFiles())
        return TRUE;
    const CString name = GeneralPageSteps::TextOf(*this, IDC_RCPBLOCK_FILE_NAME);
    // An empty name is replaced in the control itself, where OnOK reads it afterwards.
    if (name.IsEmpty())
    {
        ::SetDlgItemTextA(m_hWnd, IDC_RCPBLOCK_FILE_NAME, m_defaultName);
        return TRUE;
    }
    // FindOneOf answers the position of the first listed character, or -1: "A:B" gives 1 and is
    // refused. A dot is not listed, so it passes.
    if (name.FindOneOf("*:\"|<>/?\\") < 0)
        return TRUE;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_RECIPE_FILE_NAME_CHARACTER), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_RCPBLOCK_FILE_NAME);
    return FALSE;
}

BOOL CRecipeControlSettingBlockPPage::OnApply()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    // The checks stop at the first failure, so one message appears at a time and nothing is
    // written unless all of them pass.
    if ((m_mode == 1 || m_mode == 3) && !CheckAddress(IDC_RCPBLOCK_FIRST_ADDRESS))
        return FALSE;
    if ((m_mode == 2 || m_mode == 3) && !CheckAddress(IDC_RCPBLOCK_SECOND_ADDRESS))
        return FALSE;
    if (!CheckFileName())
        return FALSE;
    OnOK();
    return TRUE;
}

void CRecipeControlSettingBlockPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    // Copied afresh instead of kept from OnInitDialog, because the block carries its channels too
    // and an older copy would overwrite changes made to them in the meantime.
    CRecipeChannelRecord block = RecipeSheetSteps::Block(*m_record);
    block.m_FileMode = m_naming;
    block.m_DeviceUseMode = m_mode;
    // An address the mode leaves out reads as empty whatever its field shows, so its stored handle
    // and text survive.
    const CString first = m_mode == 2 ? CString() : GeneralPageSteps::TextOf(*this, IDC_RCPBLOCK_FIRST_ADDRESS);
    const CString second = m_mode == 1 ? CString() : GeneralPageSteps::TextOf(*this, IDC_RCPBLOCK_SECOND_ADDRESS);
    // An address left empty keeps its previous handle and text.
    if (!first.IsEmpty())
    {
        block.m_Reference1 = Register(first);
        // The typed text is stored just for tag-name projects; in others the handle alone is
        // updated.
        if (m_tagNames)
            block.m_FirstAddressText = first;
    }
    if (!second.IsEmpty())
    {
        block.m_Reference2 = Register(second);
        if (m_tagNames)
            block.m_SecondAddressText = second;
    }
    // Put in the block, from where the Channel page's OnOK takes it; the block must therefore be
    // stored before that runs.
    if (m_naming == 0 && RecipeSheetSteps::NamesFiles())
        block.m_EditedFileName = GeneralPageSteps::TextOf(*this, IDC_RCPBLOCK_FILE_NAME);
    RecipeSheetSteps::Block(*m_record) = block;
}

// The cast checks nothing, so the pointer must really be that of a CRecipeSettings.
CPropertyPage* __cdecl CreateRecipeControlSettingBlockPage(void* record)
{
    return new CRecipeControlSettingBlockPPage(static_cast<CRecipeSettings*>(record));
}
