// The display languages: the list, the current language, its dialog and the registration of the
// language-selection device with the device manager.
#include <cstring>

#include "CMessageManagerWnd.h"
#include "CStringArray.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "MessageParam.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{

// An empty text stands for a language the project database has no text for.
CString LanguageText(int32_t index)
{
    CString text;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(index),
                   reinterpret_cast<LPARAM>(&text)) != 1)
        return CString();
    return text;
}
} // namespace

LRESULT CMessageManagerWnd::OnGetLanguages(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        *ParamAs<int>(static_cast<LPARAM>(wParam)) = m_CurrentLanguage;
    // Without an array the answer tells whether the current language was delivered.
    if (lParam == 0)
        return wParam != 0;
    // By index: a name's position in the list is the index a choice of it selects (the map's own
    // order runs backwards within a bucket, so the last language would select the first).
    auto* names = ParamAs<CStringArray>(lParam);
    for (int32_t index = 0; index < m_Languages.m_LanguageCount; ++index)
    {
        CString name;
        m_Languages.GetName(index, name);
        names->Add(name);
    }
    return 1;
}

LRESULT CMessageManagerWnd::OnGetLanguageList(WPARAM wParam, LPARAM)
{
    if (wParam != 0)
        *ParamAs<CMessageTextList>(static_cast<LPARAM>(wParam)) = m_Languages;
    return 1;
}

// Has three ways to take a list: a running paste only parks it for TakePending, a partial list
// brings the settings without the names, and a full list replaces everything and moves the device
// registration.
LRESULT CMessageManagerWnd::OnSetLanguageList(WPARAM wParam, LPARAM lParam)
{
    const auto* list = ParamAs<const CMessageTextList>(static_cast<LPARAM>(wParam));
    if (list == nullptr)
        return 0;
    if (m_PasteLock > 0)
        m_PendingLanguages = *list;
    else if (lParam == MSGM_LANGUAGES_PARTIAL)
    {
        // The names and the registration of the device stay as they are here; the current language
        // goes back to the default even if the count is the same.
        m_Languages.m_LanguageCount = list->m_LanguageCount;
        m_Languages.m_DefaultLanguage = list->m_DefaultLanguage;
        m_Languages.m_SwitchByDevice = list->m_SwitchByDevice;
        m_Languages.m_SwitchAddress = list->m_SwitchAddress;
        m_CurrentLanguage = list->m_DefaultLanguage;
    }
    else
    {
        // The current language survives as long as the count is unchanged. This comparison and the
        // move of the device both need the old list, so they come before TakeLanguageList.
        if (list->m_LanguageCount != m_Languages.m_LanguageCount)
            m_CurrentLanguage = list->m_DefaultLanguage;
        MoveLanguageDevice(m_Languages.m_SwitchAddress, list->m_SwitchAddress);
        TakeLanguageList(*list);
    }
    return 1;
}

// Names from outside are cut to the documented maximum, so every later copy fits its buffer.
void CMessageManagerWnd::TakeLanguageList(const CMessageTextList& list)
{
    m_Languages = list;
    for (POSITION at = list.m_Languages.GetStartPosition(); at != nullptr;)
    {
        int32_t index = 0;
        CMessageTextItem item;
        // The loop walks the source list and writes into the copy, so the map being iterated is
        // not modified.
        list.m_Languages.GetNextAssoc(at, index, item);
        item.m_Name = CMessageTextList::LimitName(item.m_Name);
        m_Languages.m_Languages[index] = item;
    }
}

// Answers 1 even when the index has no name, and the buffer is then left unwritten. The caller's
// buffer must hold a name of the maximum length plus its terminating zero, which the + 1 copies.
LRESULT CMessageManagerWnd::OnGetLanguageName(WPARAM wParam, LPARAM lParam)
{
    CString name;
    if (lParam != 0 && m_Languages.GetName(static_cast<int32_t>(wParam), name))
    {
        name = CMessageTextList::LimitName(name);
        memcpy(ParamAs<char>(lParam), static_cast<LPCSTR>(name), name.GetLength() + 1);
    }
    return 1;
}

LRESULT CMessageManagerWnd::OnGetLanguageCount(WPARAM wParam, LPARAM)
{
    if (wParam != 0)
        *ParamAs<int>(static_cast<LPARAM>(wParam)) = m_Languages.m_LanguageCount;
    return 1;
}

LRESULT CMessageManagerWnd::OnSelectLanguage(WPARAM wParam, LPARAM lParam)
{
    const int32_t count = m_Languages.m_LanguageCount;
    if (wParam == MSGM_LANGUAGE_NEXT || wParam == MSGM_LANGUAGE_PREVIOUS)
    {
        // With fewer than two languages there is nothing to step to, and the modulo below never
        // sees a count of 0.
        if (count < 2)
            return 0;
        // Stepping back is done by adding count - 1, which keeps the sum from going negative. With
        // 3 languages and current language 0, previous gives (0 + 2) % 3 = 2, and next from 2
        // gives (2 + 1) % 3 = 0.
        const int32_t step = wParam == MSGM_LANGUAGE_NEXT ? 1 : count - 1;
        m_CurrentLanguage = (m_CurrentLanguage + step) % count;
        return 1;
    }
    // For every other wParam, lParam is the index itself and must lie in 0 to count - 1; a refused
    // index leaves the current language alone.
    if (lParam < 0 || lParam >= count)
        return 0;
    m_CurrentLanguage = static_cast<int32_t>(lParam);
    return 1;
}

// Applies the same limit of two languages as OnSelectLanguage, so a step reported as possible is
// also carried out.
LRESULT CMessageManagerWnd::OnCanStepLanguage(WPARAM wParam, LPARAM)
{
    if (wParam != MSGM_LANGUAGE_NEXT && wParam != MSGM_LANGUAGE_PREVIOUS)
        return 0;
    return m_Languages.m_LanguageCount >= 2;
}

LRESULT CMessageManagerWnd::OnGetCurrentLanguageName(WPARAM, LPARAM lParam)
{
    CString name;
    if (lParam == 0 || !m_Languages.GetName(m_CurrentLanguage, name))
        return 0;
    *ParamAs<CString>(lParam) = name;
    return 1;
}

// The titles come in the map's order, and a language without a text is left out, so a position in
// the array is not a language index.
LRESULT CMessageManagerWnd::OnGetLanguageTitles(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    for (POSITION at = m_Languages.m_Languages.GetStartPosition(); at != nullptr;)
    {
        int32_t index = 0;
        CMessageTextItem item;
        m_Languages.m_Languages.GetNextAssoc(at, index, item);
        CString title;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LANGUAGE_TEXT, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(&title)) == 1)
            ParamAs<CStringArray>(lParam)->Add(title);
    }
    return 1;
}

// Counts the languages for which a path made of the prefix and the language's text exists. One
// language without a text ends the count with 0, and the caller's number is then not written.
LRESULT CMessageManagerWnd::OnCountLanguageFiles(WPARAM wParam, LPARAM lParam)
{
    const auto* prefix = ParamAs<const CString>(static_cast<LPARAM>(wParam));
    if (prefix == nullptr || lParam == 0)
        return 0;
    int found = 0;
    for (POSITION at = m_Languages.m_Languages.GetStartPosition(); at != nullptr;)
    {
        int32_t index = 0;
        CMessageTextItem item;
        m_Languages.m_Languages.GetNextAssoc(at, index, item);
        CString text = LanguageText(index);
        if (text.IsEmpty())
            return 0;
        CString path = *prefix + text;
        if (SendToSlot(SLOT_HUB, WM_HUB_PATH_EXISTS, reinterpret_cast<WPARAM>(&path), 0) != 0)
            ++found;
    }
    *ParamAs<int>(lParam) = found;
    return 1;
}

// The dialog edits a copy: the caller's list in pick mode, a local one otherwise. The caller's
// list is overwritten with the current languages before the dialog runs, so it is changed even if
// the dialog is cancelled.
LRESULT CMessageManagerWnd::OnEditLanguages(WPARAM wParam, LPARAM lParam)
{
    if (wParam != MSGM_EDIT_PICK && wParam != MSGM_LANGUAGES_NEW)
        return 0;
    CMessageTextList own;
    CMessageTextList* edited = wParam == MSGM_EDIT_PICK ? ParamAs<CMessageTextList>(lParam) : &own;
    if (edited == nullptr)
        return 0;
    *edited = m_Languages;
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_LANGUAGES,
                                      reinterpret_cast<LPARAM>(edited));
    if (answer != 1)
        return answer;
    // DropLanguagesFrom takes its upper end from the old count in m_Languages, so it has to run
    // before TakeLanguageList replaces the list.
    if (edited->m_LanguageCount < m_Languages.m_LanguageCount)
        DropLanguagesFrom(edited->m_LanguageCount);
    if (edited->m_LanguageCount != m_Languages.m_LanguageCount)
        m_CurrentLanguage = edited->m_DefaultLanguage;
    TakeLanguageList(*edited);
    return answer;
}

// Removes the items from count up to the old language count from every message. Going from 4
// languages to 2 removes languages 2 and 3.
void CMessageManagerWnd::DropLanguagesFrom(int32_t count)
{
    for (POSITION at = m_Messages.Messages().GetStartPosition(); at != nullptr;)
    {
        uint32_t number = 0;
        LabelTable* message = nullptr;
        m_Messages.Messages().GetNextAssoc(at, number, message);
        for (int32_t language = count; language < m_Languages.m_LanguageCount; ++language)
            message->RemoveItem(language);
    }
}

// Withdraws the use of the old address and registers the new one. Address 0 means no device, so
// that half is skipped and counts as done. Both halves are tried even if the first fails, and the
// result is true only if both succeeded.
BOOL CMessageManagerWnd::MoveLanguageDevice(uint32_t from, uint32_t to) const
{
    ReferenceUse user;
    user.m_UsageKind = REFERENCE_USE_MESSAGE;
    user.m_SubKind = REFERENCE_USE_MESSAGE;
    const LPARAM userParam = reinterpret_cast<LPARAM>(&user);
    // Only the lowest bit of the removal's answer tells success, whereas any answer but 0 does for
    // the registration.
    const bool withdrawn =
        from == 0 || (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REMOVE_ADDRESS_USE, from, userParam) & 1) != 0;
    const bool registered =
        to == 0 || SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_ADD_ADDRESS_USE, to, userParam) != 0;
    return withdrawn && registered;
}

LRESULT CMessageManagerWnd::OnSwitchLanguageDevice(WPARAM, LPARAM lParam)
{
    const auto* list = ParamAs<const CMessageTextList>(lParam);
    if (list == nullptr)
        return 0;
    // Only the registration moves; the address in m_Languages stays until a list is set.
    return MoveLanguageDevice(m_Languages.m_SwitchAddress, list->m_SwitchAddress);
}

LRESULT CMessageManagerWnd::OnRefreshLanguageDevice(WPARAM, LPARAM)
{
    // With the same address on both sides the use is withdrawn and registered anew.
    return MoveLanguageDevice(m_Languages.m_SwitchAddress, m_Languages.m_SwitchAddress);
}

LRESULT CMessageManagerWnd::OnCheckLanguageDevice(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // The device must be set where the list's mode asks for one, and its address must not be one that
    // the device manager took over without a device that fits the project.
    int sound = 0;
    if (!(m_Languages.m_SwitchByDevice == 1 && m_Languages.m_SwitchAddress == 0))
        sound =
            SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_FOREIGN_ADDRESS, m_Languages.m_SwitchAddress, 0) != 0 ? 0 : 1;
    *ParamAs<int>(lParam) = sound;
    return 1;
}
