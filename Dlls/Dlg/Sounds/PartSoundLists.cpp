/*
 * Fills and reads the sound drop lists by messages to the sound manager's slot, whose data comes
 * back through pointers passed in lParam. Fill loads a list and selects an entry, ShowLibraryName
 * replaces the shown text, Choose lets the user pick a sound, and Applied turns the selection back
 * into a number. Only the owner screen and the library flag are kept between calls, so Fill asks
 * for the list afresh.
 */
#include "Sounds/PartSoundLists.h"

#include "CommonPages/SecurityGroupLists.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CustomControls/CDisabledItemComboBox.h"
#include "Frame/DialogTexts.h"
#include "Records/Project/AddressListSetting.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kAccessBracket = 1;
// Above it a library screen's sound is its own, named by the sound manager, not by the list.
constexpr int32_t kOwnSoundsAbove = 15;
} // namespace

PartSoundLists::AccessScope::AccessScope(bool libraryScreen) : m_open(libraryScreen)
{
    if (m_open)
        SendToSlot(SLOT_SOUND_MANAGER, WM_SND_BEGIN_ACCESS, kAccessBracket, 0);
}

PartSoundLists::AccessScope::~AccessScope()
{
    if (m_open)
        SendToSlot(SLOT_SOUND_MANAGER, WM_SND_END_ACCESS, kAccessBracket, 0);
}

PartSoundLists::PartSoundLists(uint32_t ownerScreen, bool libraryScreen)
    : m_ownerScreen(ownerScreen), m_libraryScreen(libraryScreen)
{
}

bool PartSoundLists::AreAvailable()
{
    // Stays 0 when nobody fills it in, which reads as not available.
    int32_t available = 0;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_IS_AVAILABLE, 0, reinterpret_cast<LPARAM>(&available));
    return available != 0;
}

void PartSoundLists::Fill(CDisabledItemComboBox& list, int32_t number) const
{
    list.ResetContent();
    const CString none = UiText(TXT_UI_NO_USER_GROUP);
    list.SetItemData(list.AddString(none), 0);
    AddressListSetting sounds;
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SOUND_LIST, 0, reinterpret_cast<LPARAM>(&sounds));
    // The selection is made by text once the list is full, so the name is gathered here first; it
    // stays empty, and nothing is selected, for a negative or unknown number.
    CString wanted = number == 0 ? none : CString();
    for (int i = 0; i < sounds.m_Names.GetSize(); ++i)
    {
        const auto* entry = static_cast<const IndexedNameSetting*>(sounds.m_Names[i]);
        if (entry == nullptr || entry->m_Name.IsEmpty())
            continue;
        list.SetItemData(list.AddString(entry->m_Name), static_cast<DWORD_PTR>(entry->m_Index));
        if (number > 0 && wanted.IsEmpty() && entry->m_Index == number)
            wanted = entry->m_Name;
    }
    list.SetCurSel(wanted.IsEmpty() ? -1 : SecurityGroupLists::FindExact(list, wanted));
}

void PartSoundLists::ShowLibraryName(CDisabledItemComboBox& list, int32_t number) const
{
    if (!m_libraryScreen || number <= kOwnSoundsAbove || list.GetSafeHwnd() == nullptr)
        return;
    CString name;
    // The sound number goes above the low 16 bits and the screen into them: sound 20 on screen 5
    // gives 0x00140005.
    const WPARAM request = (static_cast<WPARAM>(number) << 16) | (m_ownerScreen & 0xFFFF);
    SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_SCREEN_SOUND_NAME, request, reinterpret_cast<LPARAM>(&name));
    list.SetDisplayText(name);
}

bool PartSoundLists::Choose(const CComboBox& list, int32_t& number) const
{
    AddressListSetting request;
    request.m_ListFlag5 = SND_SELECT_REQUEST;
    request.m_GroupChoiceName = SecurityGroupLists::SelectedText(list);
    LRESULT answer = 0;
    {
        // The inner block ends the bracket as soon as the answer is in, before either return.
        AccessScope scope(m_libraryScreen);
        answer = SendToSlot(SLOT_SOUND_MANAGER, WM_SND_SELECT_SOUND, m_ownerScreen,
                            reinterpret_cast<LPARAM>(&request));
    }
    // With any other answer the caller's number keeps its old value.
    if (answer != 1)
        return false;
    const auto chosen = static_cast<int32_t>(request.m_GroupChoiceNumber);
    number = chosen > 0 ? chosen : 0;
    return true;
}

bool PartSoundLists::Applied(const CComboBox& list, uint32_t& number) const
{
    if (list.GetSafeHwnd() == nullptr || list.GetCurSel() < 0 || list.GetCurSel() >= list.GetCount())
        return false;
    CString text = SecurityGroupLists::SelectedText(list);
    if (!m_libraryScreen)
    {
        number = text.IsEmpty() ? 0 : static_cast<uint32_t>(list.GetItemData(list.GetCurSel()));
        return true;
    }
    // The int carries the screen in and the sound out; a name the library lacks (the none entry among
    // them) is no sound.
    int32_t found = static_cast<int32_t>(m_ownerScreen);
    const LRESULT answer = SendToSlot(SLOT_SOUND_MANAGER, WM_SND_FIND_SOUND_NUMBER,
                                      reinterpret_cast<WPARAM>(&text), reinterpret_cast<LPARAM>(&found));
    // After a failed search found may still hold the screen number, so it counts only together
    // with answer 1. The result is true even for 0, because an entry was selected.
    number = answer == 1 && found > 0 ? static_cast<uint32_t>(found) : 0;
    return true;
}
