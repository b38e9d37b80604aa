/*
 * Moves up to eight typed settings between a project record and the controls of a settings page.
 * OnInitDialog has PlacesOf decide which controls belong to which item, keeps the answer in
 * m_places, then fills and shows those controls; StoreItem carries values back through the same
 * places. OnApply stores with checks and stops at the first refusal, while OnOK and OnKillActive
 * store without them. Until the window exists these handlers leave the settings alone, because
 * m_places is filled when the dialog is initialised.
 */
#include "ProjectSettings/CHostPortExtensionPPage.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaProjectSettingsPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/Project/TypedSettingValues.h"
#include "ObjectPages/Button/WordConstantText.h"

IMPLEMENT_DYNCREATE(CHostPortExtensionPPage, CProjectSettingsPage)

namespace
{
using Steps = GeneralPageSteps;
namespace Values = TypedSettingValues;

constexpr int kCaptions[8] = {IDC_HPE_CAPTION_0, IDC_HPE_CAPTION_1, IDC_HPE_CAPTION_2, IDC_HPE_CAPTION_3,
                              IDC_HPE_CAPTION_4, IDC_HPE_CAPTION_5, IDC_HPE_CAPTION_6, IDC_HPE_CAPTION_7};
constexpr int kAddresses[8] = {IDC_HPE_IP_0, IDC_HPE_IP_1, IDC_HPE_IP_2, IDC_HPE_IP_3,
                               IDC_HPE_IP_4, IDC_HPE_IP_5, IDC_HPE_IP_6, IDC_HPE_IP_7};
constexpr int kEdits[8] = {IDC_HPE_EDIT_0, IDC_HPE_EDIT_1, IDC_HPE_EDIT_2, IDC_HPE_EDIT_3,
                           IDC_HPE_EDIT_4, IDC_HPE_EDIT_5, IDC_HPE_EDIT_6, IDC_HPE_EDIT_7};
constexpr int kCheckBoxes[8] = {IDC_HPE_CHECK_0, IDC_HPE_CHECK_1, IDC_HPE_CHECK_2, IDC_HPE_CHECK_3,
                                IDC_HPE_CHECK_4, IDC_HPE_CHECK_5, IDC_HPE_CHECK_6, IDC_HPE_CHECK_7};

// Drops each double quote wherever it stands, so a name held as "Port" is shown as Port; a name
// made of quotes alone gives an empty caption.
CString WithoutQuotes(const CString& caption)
{
    CString shown;
    for (int i = 0; i < caption.GetLength(); ++i)
        if (caption[i] != '"')
            shown += caption[i];
    return shown;
}

// The address control's fields (first field in its highest byte) into the value's order: first
// field in the lowest byte, as "0x" and the fields fourth first read back in hexadecimal.
int32_t PackedAddress(HWND control)
{
    DWORD fields = 0;
    ::SendMessageA(control, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&fields));
    char text[16];
    std::snprintf(text, sizeof text, "0x%02X%02X%02X%02X", static_cast<unsigned>(FOURTH_IPADDRESS(fields)),
                  static_cast<unsigned>(THIRD_IPADDRESS(fields)),
                  static_cast<unsigned>(SECOND_IPADDRESS(fields)),
                  static_cast<unsigned>(FIRST_IPADDRESS(fields)));
    // An unsigned conversion covers all 32 bits; a signed one would stop at 0x7FFFFFFF once the
    // fourth field reaches 128. Such an address comes out as a negative int32_t with its bits
    // intact.
    return static_cast<int32_t>(std::strtoul(text, nullptr, 16));
}
} // namespace

CHostPortExtensionPPage::CHostPortExtensionPPage()
    : CProjectSettingsPage(IDD_SEVA_HOST_PORT_EXTENSION_PAGE, nullptr, kHelpContext)
{
}

CHostPortExtensionPPage::CHostPortExtensionPPage(ProjectSettings* record)
    : CProjectSettingsPage(IDD_SEVA_HOST_PORT_EXTENSION_PAGE, record, kHelpContext)
{
}

CHostPortExtensionPPage::~CHostPortExtensionPPage() = default;

// Check boxes are numbered among themselves and the other items by what remains, so captions and
// edits close up over a check box. For the list number, check box, IP address the places are edit
// 0, check box 0 and, at i = 2 with one check box counted, address control 1. A null entry or an
// unknown kind still uses up its position.
void CHostPortExtensionPPage::PlacesOf(const ProjectSettings& record, Place (&places)[kPlaces])
{
    const auto& items = record.m_TypedSettings.m_Settings;
    // This bound on i also bounds position and checkBoxes, which keeps the lookups inside the
    // eight-entry control tables.
    const int count = static_cast<int>(items.GetSize() < kPlaces ? items.GetSize() : kPlaces);
    int checkBoxes = 0;
    // Cleared first because the caller's array may hold an earlier answer, and the items skipped
    // below must read as -1.
    for (int i = 0; i < kPlaces; ++i)
        places[i] = Place();
    for (int i = 0; i < count; ++i)
    {
        const auto* item = static_cast<const TypedSetting*>(items.GetAt(i));
        if (item == nullptr)
            continue;
        if (item->m_Kind == Values::kCheckBox)
        {
            // The caption stays -1: a check box shows the item's name as its own text.
            places[i].control = kCheckBoxes[checkBoxes++];
            continue;
        }
        const int position = i - checkBoxes;
        if (item->m_Kind == Values::kIpAddress)
            places[i] = {kCaptions[position], kAddresses[position]};
        else if (Values::IsNumber(*item) || item->m_Kind == Values::kText)
            places[i] = {kCaptions[position], kEdits[position]};
    }
}

// Null stands for an index outside the list as well as for an empty entry, so callers need one
// test. The record itself is not tested here or in ItemCount; callers do that first.
TypedSetting* CHostPortExtensionPPage::Item(int index) const
{
    const auto& items = m_record->m_TypedSettings.m_Settings;
    return index >= 0 && index < items.GetSize() ? static_cast<TypedSetting*>(items.GetAt(index)) : nullptr;
}

// Capped at kPlaces so that loops over the items stay inside m_places when the record holds more
// settings.
int CHostPortExtensionPPage::ItemCount() const
{
    const INT_PTR count = m_record->m_TypedSettings.m_Settings.GetSize();
    return static_cast<int>(count < kPlaces ? count : kPlaces);
}

BOOL CHostPortExtensionPPage::OnInitDialog()
{
    const BOOL result = CProjectSettingsPage::OnInitDialog();
    if (m_record == nullptr)
        return result;
    PlacesOf(*m_record, m_places);
    for (int i = 0; i < ItemCount(); ++i)
    {
        const TypedSetting* item = Item(i);
        const Place& place = m_places[i];
        if (item == nullptr || place.control < 0)
            continue;
        HWND control = ::GetDlgItem(m_hWnd, place.control);
        Steps::Show(*this, {place.control}, true);
        Steps::Enable(*this, {place.control}, true);
        if (item->m_Kind == Values::kCheckBox)
        {
            ::SetWindowTextA(control, WithoutQuotes(item->m_Name));
            Steps::Check(*this, place.control, Values::NumberOf(*item) != 0);
            continue;
        }
        if (item->m_Kind == Values::kIpAddress)
        {
            // Made unsigned before the shifts: an address whose fourth field is 128 or more is
            // held as a negative number, and its sign would spread through the last shift.
            // 0x0100A8C0 comes apart as 192, 168, 0 and 1, the reverse of PackedAddress.
            const auto value = static_cast<uint32_t>(Values::NumberOf(*item));
            ::SendMessageA(
                control, IPM_SETADDRESS, 0,
                MAKEIPADDRESS(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF, value >> 24));
        }
        else if (item->m_Kind == Values::kText)
            ::SetWindowTextA(control, Values::TextOf(*item));
        else
            Steps::SetNumber(*this, place.control, Values::NumberOf(*item));
        Steps::Show(*this, {place.caption}, true);
        Steps::Enable(*this, {place.caption}, true);
        ::SetDlgItemTextA(m_hWnd, place.caption, WithoutQuotes(item->m_Name));
    }
    return result;
}

// Texts and numbers go into the item before its rule is applied, because Validate judges what the
// item holds. A value refused by Validate therefore stays in the record while the page remains
// open. An item without a control has nothing to store and counts as passed.
bool CHostPortExtensionPPage::StoreItem(int index, const Place& place, bool check)
{
    TypedSetting* item = Item(index);
    if (item == nullptr || place.control < 0)
        return true;
    if (item->m_Kind == Values::kCheckBox)
    {
        Values::SetNumber(*item, Steps::IsChecked(*this, place.control) ? 1 : 0);
        return true;
    }
    if (item->m_Kind == Values::kIpAddress)
    {
        Values::SetNumber(*item, PackedAddress(::GetDlgItem(m_hWnd, place.control)));
        return true;
    }
    const CString text = Steps::TextOf(*this, place.control);
    if (item->m_Kind == Values::kText)
    {
        Values::SetText(*item, text);
        if (!check)
            return true;
        if (text.IsEmpty())
            return Refuse(place.control, TXT_MSG_EXTENSION_VALUE_EMPTY) != FALSE;
        const int32_t answer = item->Validate();
        if (answer == TypedSetting::kForbiddenCharacter)
            return Refuse(place.control, TXT_MSG_EXTENSION_TEXT_REFUSED) != FALSE;
        if (answer == 0)
            return Refuse(place.control, TXT_MSG_EXTENSION_TEXT_TOO_LONG, Values::LowerBoundOf(*item)) !=
                   FALSE;
        return true;
    }
    // Unchecked, atoi takes the leading digits it finds: an empty edit stores 0 and 12x stores 12.
    if (!check)
    {
        Values::SetNumber(*item, std::atoi(text));
        return true;
    }
    if (text.IsEmpty())
        return Refuse(place.control, TXT_MSG_EXTENSION_VALUE_EMPTY) != FALSE;
    // The text itself is put to the hub, since atoi would turn 12x into 12 and the range rule
    // would then see an ordinary number.
    const bool integer = WordConstantText::HubAccepts(WM_HUB_VALIDATE_INTEGER, text);
    Values::SetNumber(*item, std::atoi(text));
    if (!integer || item->Validate() == 0)
        return Refuse(place.control, TXT_MSG_EXTENSION_NUMBER_RANGE, Values::LowerBoundOf(*item),
                      Values::UpperBoundOf(*item)) != FALSE;
    return true;
}

BOOL CHostPortExtensionPPage::OnApply()
{
    if (m_record == nullptr || GetSafeHwnd() == nullptr)
        return TRUE;
    // If item 2 is refused, items 0 and 1 are already in the record and those from 3 on keep their
    // old values.
    for (int i = 0; i < ItemCount(); ++i)
        if (!StoreItem(i, m_places[i], true))
            return FALSE;
    return TRUE;
}

void CHostPortExtensionPPage::OnOK()
{
    // No check is made, so no refusal message can hold up closing; the results are ignored.
    if (m_record != nullptr && GetSafeHwnd() != nullptr)
        for (int i = 0; i < ItemCount(); ++i)
            StoreItem(i, m_places[i], false);
    CProjectSettingsPage::OnOK();
}

// The second item's value reaches the record when the page is left, as the web server and
// communication interface pages compare their ports with it; it is read from its own control, by
// its kind.
BOOL CHostPortExtensionPPage::OnKillActive()
{
    if (m_record != nullptr && GetSafeHwnd() != nullptr && ItemCount() > 1)
        StoreItem(1, m_places[1], false);
    return CProjectSettingsPage::OnKillActive();
}

CPropertyPage* __cdecl CreateHostPortExtensionPPage(void* record)
{
    return new CHostPortExtensionPPage(static_cast<ProjectSettings*>(record));
}
