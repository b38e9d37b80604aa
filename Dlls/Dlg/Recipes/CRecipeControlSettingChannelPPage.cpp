/*
 * Edits one channel of a recipe block on a working copy, m_channel, taken from the record in the
 * constructor. Use, type and display format go into the copy as they are clicked, while address,
 * name and count stay in their controls until read. Leaving the page stores the copy in the record
 * unchecked; coming back reads the record again but keeps what the controls show. OnApply adds the
 * address and count checks and calls OnOK, which also stores the name and takes the file naming
 * from the block.
 */
#include "Recipes/CRecipeControlSettingChannelPPage.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "Frame/CBasePSheet.h"
#include "Contracts/ResourceLibrary/SevaRecipeSheetIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Recipes/RecipeSheetSteps.h"
#include "Recipes/RecipeValueRules.h"

IMPLEMENT_DYNCREATE(CRecipeControlSettingChannelPPage, CPropertyPage)

namespace
{
const AddressField kAddress = {IDC_RCPCHAN_ADDRESS, IDC_RCPCHAN_BROWSE, RecipeSheetSteps::kAddressKind, 0};
// The device browser opens for the channel's word address (kind 2); the text it gives is checked and
// registered as kind 6, as the block's addresses are.
const AddressField kBrowsed = {IDC_RCPCHAN_ADDRESS, IDC_RCPCHAN_BROWSE, 2, 0};
// Indexed by the data type number, so its order must follow the types, and TypeCount may not
// exceed kTypes.
constexpr int kTypeTexts[RecipeValueRules::kTypes] = {TXT_UI_DATA_TYPE_BIN16,   TXT_UI_DATA_TYPE_SIGNED16,
                                                      TXT_UI_DATA_TYPE_BIN32,   TXT_UI_DATA_TYPE_SIGNED32,
                                                      TXT_UI_DATA_TYPE_BCD4,    TXT_UI_DATA_TYPE_BCD8,
                                                      TXT_UI_DATA_TYPE_FLOAT32};

uint32_t Register(const CString& text)
{
    AddressHandle handle = 0;
    CBasePSheet::FindTagByName(RecipeSheetSteps::kAddressKind, text, &handle);
    return handle;
}

// The controls that are disabled for an unused channel. The USED and NOT_USED buttons are not
// among them, so the channel can be switched back on.
const std::initializer_list<int> kChannelControls = {
    IDC_RCPCHAN_NAME,       IDC_RCPCHAN_NAME_LABEL,  IDC_RCPCHAN_ADDRESS,      IDC_RCPCHAN_ADDRESS_LABEL,
    IDC_RCPCHAN_BROWSE,     IDC_RCPCHAN_TYPE_LABEL,  IDC_RCPCHAN_COUNT,        IDC_RCPCHAN_COUNT_SPIN,
    IDC_RCPCHAN_COUNT_LABEL, IDC_RCPCHAN_DECIMAL,    IDC_RCPCHAN_HEX,          IDC_RCPCHAN_FORMAT_GROUP,
    IDC_RCPCHAN_TYPE};
} // namespace

CRecipeControlSettingChannelPPage::CRecipeControlSettingChannelPPage() : CRecipeControlSettingChannelPPage(nullptr) {}

CRecipeControlSettingChannelPPage::CRecipeControlSettingChannelPPage(CRecipeSettings* record)
    : CPropertyPage(IDD_SEVA_RECIPE_CHANNEL_PAGE), m_record(RecipeSheetSteps::NamesChannel(record) ? record : nullptr)
{
    if (m_record != nullptr)
        m_channel = RecipeSheetSteps::Channel(*m_record);
}

BOOL CRecipeControlSettingChannelPPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (m_record == nullptr)
        return TRUE;
    m_addressEdit.SubclassWindow(::GetDlgItem(m_hWnd, IDC_RCPCHAN_ADDRESS));
    GeneralPageSteps::ApplyImeSetting({&m_addressEdit});
    const bool tagNames = AddressCheck::IsTagNameProject();
    ::SetDlgItemTextA(m_hWnd, IDC_RCPCHAN_ADDRESS,
                      RecipeSheetSteps::AddressTextOf(m_channel.m_Reference, m_channel.m_AddressText, tagNames));
    // Blocks count from 0 in the record and from 1 on the page: block 0 shows as 1. The channel
    // number is shown as stored.
    RecipeSheetSteps::SetNumber(*this, IDC_RCPCHAN_BLOCK, static_cast<int>(m_record->m_CurrentBlock) + 1);
    RecipeSheetSteps::SetNumber(*this, IDC_RCPCHAN_CHANNEL, static_cast<int>(m_record->m_CurrentChannel));
    RecipeSheetSteps::SetNumber(*this, IDC_RCPCHAN_COUNT, static_cast<int16_t>(m_channel.m_TextCount));
    ::SendDlgItemMessageA(m_hWnd, IDC_RCPCHAN_COUNT, EM_LIMITTEXT, kCountLength, 0);
    HWND types = ::GetDlgItem(m_hWnd, IDC_RCPCHAN_TYPE);
    int selected = 0;
    for (uint32_t type = 0; type < RecipeSheetSteps::TypeCount(); ++type)
    {
        // The type travels as item data, because a list position need not equal the type number.
        const int item = static_cast<int>(::SendMessageA(types, CB_ADDSTRING, 0,
                                                         reinterpret_cast<LPARAM>(static_cast<LPCSTR>(UiText(kTypeTexts[type])))));
        ::SendMessageA(types, CB_SETITEMDATA, item, type);
        if (type == m_channel.m_DataType)
            selected = item;
    }
    ::SendMessageA(types, CB_SETCURSEL, selected, 0);
    // Read back from the list: a stored type that is not offered falls back to item 0, and the
    // copy must then hold the type really shown. The spin range below depends on it.
    m_channel.m_DataType = static_cast<uint32_t>(::SendMessageA(types, CB_GETITEMDATA, selected, 0));
    GeneralPageSteps::SetSpinRange(*this, IDC_RCPCHAN_COUNT_SPIN, 1, RecipeValueRules::LargestCount(m_channel.m_DataType));
    ::SendDlgItemMessageA(m_hWnd, IDC_RCPCHAN_NAME, EM_LIMITTEXT, kNameLength, 0);
    CString name = m_channel.m_Name;
    // Proposes a name for a channel with neither name nor address text: number 12 gives
    // "Recipe0012". It stands in the control alone until OnOK reads it.
    if (name.IsEmpty() && m_channel.m_AddressText.IsEmpty())
        name.Format("Recipe%.4d", RecipeSheetSteps::GlobalNumber(*m_record));
    ::SetDlgItemTextA(m_hWnd, IDC_RCPCHAN_NAME, name);
    ::CheckRadioButton(m_hWnd, IDC_RCPCHAN_DECIMAL, IDC_RCPCHAN_HEX,
                       m_channel.m_DisplayFormat != 0 ? IDC_RCPCHAN_HEX : IDC_RCPCHAN_DECIMAL);
    m_channel.m_DisplayFormat = m_channel.m_DisplayFormat != 0 ? 1 : 0;
    GeneralPageSteps::Show(*this, {IDC_RCPCHAN_HEX}, RecipeSheetSteps::OffersHexDisplay());
    ::CheckRadioButton(m_hWnd, IDC_RCPCHAN_USED, IDC_RCPCHAN_NOT_USED, InUse() ? IDC_RCPCHAN_USED : IDC_RCPCHAN_NOT_USED);
    // Comes last because it may disable controls filled above and move the hexadecimal choice back
    // to decimal.
    ApplyUse(InUse());
    return TRUE;
}

// A channel in use offers hexadecimal display only where its type allows it.
void CRecipeControlSettingChannelPPage::ApplyUse(bool used)
{
    m_channel.m_NotUsed = used ? 0 : 1;
    // Enables the hexadecimal button with the rest, so ApplyHexPermission must follow to take it
    // back where the type forbids it.
    GeneralPageSteps::Enable(*this, kChannelControls, used);
    if (used)
        ApplyHexPermission();
}

// A series whose recipe file keeps no hexadecimal switch offers decimal display alone.
void CRecipeControlSettingChannelPPage::ApplyHexPermission()
{
    if (RecipeValueRules::AllowsHex(m_channel.m_DataType) && RecipeSheetSteps::OffersHexDisplay())
    {
        GeneralPageSteps::Enable(*this, {IDC_RCPCHAN_HEX}, true);
        return;
    }
    ::CheckRadioButton(m_hWnd, IDC_RCPCHAN_DECIMAL, IDC_RCPCHAN_HEX, IDC_RCPCHAN_DECIMAL);
    // The stored format follows the button. Choosing a type that allows hexadecimal later enables
    // the button again but does not bring the earlier choice back.
    m_channel.m_DisplayFormat = 0;
    GeneralPageSteps::Enable(*this, {IDC_RCPCHAN_HEX}, false);
}

void CRecipeControlSettingChannelPPage::TypeChanged()
{
    const LRESULT item = ::SendDlgItemMessageA(m_hWnd, IDC_RCPCHAN_TYPE, CB_GETCURSEL, 0, 0);
    if (item < 0)
        return;
    // Set before the two calls below, which both work from the new type. A typed count that is too
    // large for it is caught by CheckCount.
    m_channel.m_DataType = static_cast<uint32_t>(::SendDlgItemMessageA(m_hWnd, IDC_RCPCHAN_TYPE, CB_GETITEMDATA, item, 0));
    GeneralPageSteps::SetSpinRange(*this, IDC_RCPCHAN_COUNT_SPIN, 1, RecipeValueRules::LargestCount(m_channel.m_DataType));
    ApplyHexPermission();
}

BOOL CRecipeControlSettingChannelPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (m_record == nullptr)
        return CPropertyPage::OnCommand(wParam, lParam);
    if (id == IDC_RCPCHAN_TYPE && HIWORD(wParam) == CBN_SELCHANGE)
    {
        TypeChanged();
        return TRUE;
    }
    if (HIWORD(wParam) != BN_CLICKED)
        return CPropertyPage::OnCommand(wParam, lParam);
    switch (id)
    {
    case IDC_RCPCHAN_USED:
    case IDC_RCPCHAN_NOT_USED:
        if (GeneralPageSteps::IsChecked(*this, id))
            ApplyUse(id == IDC_RCPCHAN_USED);
        return TRUE;
    case IDC_RCPCHAN_DECIMAL:
    case IDC_RCPCHAN_HEX:
        m_channel.m_DisplayFormat = id == IDC_RCPCHAN_HEX ? 1 : 0;
        return TRUE;
    case IDC_RCPCHAN_BROWSE:
        Browse();
        return TRUE;
    default:
        return CPropertyPage::OnCommand(wParam, lParam);
    }
}

void CRecipeControlSettingChannelPPage::Browse()
{
    m_tagFileKind = GeneralPageSteps::Browse(*this, nullptr, kBrowsed);
    GeneralPageSteps::MarkUpperCaseWhenNoTag(*this, IDC_RCPCHAN_ADDRESS, GeneralPageSteps::TextOf(*this, IDC_RCPCHAN_ADDRESS));
}

// Text that holds no number reads as 0, which the count check refuses.
int CRecipeControlSettingChannelPPage::Count() const
{
    return GeneralPageSteps::NumberOf(const_cast<CRecipeControlSettingChannelPPage&>(*this), IDC_RCPCHAN_COUNT);
}

BOOL CRecipeControlSettingChannelPPage::OnSetActive()
{
    if (m_record != nullptr)
    {
        // Holds the not-used flag: 1 means the channel is off.
        const uint32_t used = m_channel.m_NotUsed;
        const uint32_t type = m_channel.m_DataType;
        const uint32_t format = m_channel.m_DisplayFormat;
        // Takes in what else has changed in the record since the page was left; without the three
        // values saved above, the copy would fall back to the stored ones and disagree with the
        // controls.
        m_channel = RecipeSheetSteps::Channel(*m_record);
        // The controls keep what they show.
        m_channel.m_NotUsed = used;
        m_channel.m_DataType = type;
        m_channel.m_DisplayFormat = format;
        if (m_hWnd != nullptr && InUse())
            m_channel.m_TextCount = static_cast<uint16_t>(Count());
    }
    return CPropertyPage::OnSetActive();
}

// Leaving never fails: the address is registered unchecked, an unreadable count becomes 0.
BOOL CRecipeControlSettingChannelPPage::OnKillActive()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    const CString text = GeneralPageSteps::TextOf(*this, IDC_RCPCHAN_ADDRESS);
    if (InUse())
    {
        m_channel.m_Reference = Register(text);
        // A tag-name project keeps the text and a handle of 0; any other keeps the handle and
        // leaves the stored text alone.
        if (AddressCheck::IsTagNameProject())
        {
            m_channel.m_AddressText = text;
            m_channel.m_Reference = 0;
        }
    }
    // A channel not in use keeps its count, as OK takes none from the controls for it.
    if (InUse())
        m_channel.m_TextCount = static_cast<uint16_t>(Count());
    // Runs once type and count are settled and before the copy, so the record gets the channel as
    // adjusted. The record changes here without waiting for OK.
    RecipeSheetSteps::SizeValues(m_channel);
    RecipeSheetSteps::Channel(*m_record) = m_channel;
    return TRUE;
}

BOOL CRecipeControlSettingChannelPPage::CheckCount()
{
    const int largest = RecipeValueRules::LargestCount(m_channel.m_DataType);
    const int count = Count();
    // Both ends are allowed: with a largest count of 4096, 1 and 4096 pass while 0 and 4097 are
    // refused.
    if (count >= 1 && count <= largest)
        return TRUE;
    // Any largest count but 8192 gets the 4096 text, so a new limit needs a message of its own.
    AfxShowMessageBox(m_hWnd, MessageText(largest == 8192 ? TXT_MSG_RECIPE_COUNT_8192 : TXT_MSG_RECIPE_COUNT_4096),
                      nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_RCPCHAN_COUNT);
    return FALSE;
}

BOOL CRecipeControlSettingChannelPPage::OnApply()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return TRUE;
    int32_t protocolKind = 0;
    // An unused channel is stored without checks. For one in use a failed address ends the test,
    // so the count message does not follow it.
    if (InUse() && (!GeneralPageSteps::CheckAddress(*this, kAddress, false, protocolKind) || !CheckCount()))
        return FALSE;
    OnOK();
    return TRUE;
}

void CRecipeControlSettingChannelPPage::OnOK()
{
    if (m_record == nullptr || m_hWnd == nullptr)
        return;
    // A reference into the record: its m_FileMode and m_EditedFileName hold the Block page's
    // latest choices only if that page's OnOK has run before.
    const CRecipeChannelRecord& block = RecipeSheetSteps::Block(*m_record);
    if (InUse())
    {
        const CString text = GeneralPageSteps::TextOf(*this, IDC_RCPCHAN_ADDRESS);
        m_channel.m_Reference = Register(text);
        m_channel.m_Name = GeneralPageSteps::TextOf(*this, IDC_RCPCHAN_NAME);
        m_channel.m_TextCount = static_cast<uint16_t>(Count());
        m_channel.m_AddressText = text;
        // Set for each channel in use, whether or not anything was changed.
        m_channel.m_ValuesEdited = 1;
    }
    if (RecipeSheetSteps::NamesFiles())
    {
        m_channel.m_BlockFileNaming = block.m_FileMode;
        // Numbered files need no name in the channel, so an old one is cleared.
        if (block.m_FileMode == 0)
            m_channel.m_FileName = block.m_EditedFileName;
        else
            m_channel.m_FileName.Empty();
    }
    RecipeSheetSteps::SizeValues(m_channel);
    CRecipeBlockRecord& stored = RecipeSheetSteps::Channel(*m_record);
    stored = m_channel;
    // Fills the record's texts alone, after the assignment; m_channel keeps its empty ones.
    for (CString& value : stored.m_Texts)
        if (value.IsEmpty())
            value = "0";
}

CPropertyPage* __cdecl CreateRecipeControlSettingChannelPage(void* record)
{
    return new CRecipeControlSettingChannelPPage(static_cast<CRecipeSettings*>(record));
}
