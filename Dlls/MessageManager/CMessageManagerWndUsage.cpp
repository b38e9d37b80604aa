// The usage registry, the locks and the take-over of pasted messages.
#include "CMessageManagerWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "MessageParam.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/Messages/LabelUsageEntry.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "Records/ScreenObjects/ConditionTextRecord.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "Contracts/MessageManager/ScreenReference.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
constexpr LRESULT CONFIRM_YES_TO_ALL = 1005;
constexpr LRESULT CONFIRM_YES = 6;
constexpr LRESULT CONFIRM_NO = 7;
constexpr LRESULT CONFIRM_KEEP_ALL = 2;

// The text stays empty if the string resources deliver none.
CString MessageText(int number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

// The object's name as the screen-object library answers it; false when it does not.
bool QueryObjectName(uint32_t reference, CString& name)
{
    ObjectTextRecord texts;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&texts)) ==
        0)
        return false;
    name = texts.m_Name;
    return true;
}
} // namespace

// A screen's kind cannot change while one of its loads hands its objects over, between the freeze and
// the unfreeze of the modified flag.
bool CMessageManagerWnd::IsLibraryScreen(int32_t screen)
{
    // The stored answers are used and filled only while the modified flag is frozen; at other
    // times the project manager is asked on each call.
    if (m_ModifiedFrozen != 0)
    {
        auto known = m_frozenLibraryScreens.find(screen);
        if (known != m_frozenLibraryScreens.end())
            return known->second;
    }
    int32_t answer = 0;
    const bool library = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_IS_LIBRARY_SCREEN, static_cast<WPARAM>(screen),
                                    reinterpret_cast<LPARAM>(&answer)) == 1;
    if (m_ModifiedFrozen != 0)
        m_frozenLibraryScreens[screen] = library;
    return library;
}

// Every new reference passes through here. number is passed by reference because taking over a
// pasted message can give it another number, and the reference is then registered under that one.
int CMessageManagerWnd::AddReference(uint32_t& number, int32_t screen, const CObjectGroupItem& item)
{
    if (m_ReferenceLock > 0)
        return 0;
    // Uses on a library screen are not recorded, yet the caller gets success.
    if (IsLibraryScreen(screen))
        return 1;
    // Must come before the lookup: during a paste the message may still be only in m_Pending, and
    // the reference would be refused.
    TakePending(number);
    if (m_Messages.Find(number) == nullptr)
        return 0;
    if (m_References.Add(number, screen, item) == 0)
        return 0;
    SetModified(1);
    return 1;
}

LRESULT CMessageManagerWnd::OnAddScreenReference(WPARAM wParam, LPARAM lParam)
{
    const auto* user = ParamAs<const ScreenReference>(lParam);
    if (user == nullptr)
        return 0;
    const auto screen = static_cast<int32_t>(user->m_Screen);
    uint32_t number = static_cast<uint32_t>(wParam);
    // The item's value carries the low 16 bits of the screen and an object number of 0 in its high
    // word, since the user is the screen and not one of its objects.
    return AddReference(number, screen, CObjectGroupItem(user->m_Reference, screen & 0xFFFF, CString()));
}

LRESULT CMessageManagerWnd::OnRemoveScreenReference(WPARAM wParam, LPARAM lParam)
{
    const auto* user = ParamAs<const ScreenReference>(lParam);
    // The modified flag is set only if the registry really lost an entry, while the answer is 1 in
    // any case.
    if (user != nullptr && m_Messages.Find(static_cast<uint32_t>(wParam)) != nullptr &&
        m_References.Remove(static_cast<uint32_t>(wParam), static_cast<int32_t>(user->m_Screen),
                            user->m_Reference))
        SetModified(1);
    return 1;
}

LRESULT CMessageManagerWnd::OnAddObjectReference(WPARAM wParam, LPARAM lParam)
{
    auto* part = ParamAs<ScreenObjectRecord>(lParam);
    CObjectGroupItem item;
    // The record must carry the object as its first item; without one nothing is registered and
    // the record stays unwritten.
    if (part == nullptr || !part->m_Objects.GetAt(0, item))
        return 0;
    uint32_t number = static_cast<uint32_t>(wParam);
    const int answer = AddReference(number, static_cast<int32_t>(part->m_OwnerKey), item);
    // Translate needs the number first given, as the renumbering is keyed by it. If AddReference
    // led to 12 being renumbered to 40, the record gets 40 here. It is written even when the
    // reference was refused.
    part->m_OperationValue =
        m_PasteLock > 0 ? Translate(static_cast<uint32_t>(wParam)) : static_cast<uint32_t>(wParam);
    // The screen objects read the number they keep from the record's returned-message word.
    part->m_ReturnedMessageNumber = static_cast<int32_t>(part->m_OperationValue);
    return answer;
}

LRESULT CMessageManagerWnd::OnRemoveObjectReference(WPARAM wParam, LPARAM lParam)
{
    const auto* part = ParamAs<const ScreenObjectRecord>(lParam);
    if (part != nullptr && m_Messages.Find(static_cast<uint32_t>(wParam)) != nullptr &&
        m_References.Remove(static_cast<uint32_t>(wParam), static_cast<int32_t>(part->m_OwnerKey),
                            part->m_Objects.GetObjectReference(0)))
        SetModified(1);
    return 1;
}

// Gives the registry the current references of a screen's objects. The high word of an item's
// value is the object number; items with 0 there belong to no object and are skipped.
LRESULT CMessageManagerWnd::OnRebindReferences(WPARAM, LPARAM lParam)
{
    const auto* screen = ParamAs<const ScreenObjectRecord>(lParam);
    if (screen == nullptr)
        return 1;
    const auto owner = static_cast<int32_t>(screen->m_OwnerKey);
    for (int i = 0; i < screen->m_Objects.GetItemCount(); ++i)
    {
        CObjectGroupItem item;
        screen->m_Objects.GetAt(i, item);
        const uint32_t object = static_cast<uint32_t>(item.GetValue()) >> 16;
        if (object == 0 || !m_References.Rebind(owner, item.GetReference(), item.GetValue()))
            continue;
        m_Modified = 1;
        CString name;
        // The name is remembered so that BuildUsage still has one when the object library can't
        // answer.
        if (QueryObjectName(item.GetReference(), name))
            m_ObjectNames.Set(owner, object, name);
    }
    return 1;
}

LRESULT CMessageManagerWnd::OnClearReferences(WPARAM, LPARAM)
{
    m_References.RemoveAll();
    m_Modified = 1;
    return 1;
}

// Turns the stored usage entries back into references, the reverse of BuildUsage.
void CMessageManagerWnd::RegisterLoadedUsage(const LabelTable& message)
{
    for (int i = 0; i < message.m_Usage.GetSize(); ++i)
    {
        const auto& entry = *static_cast<const LabelUsageEntry*>(message.m_Usage[i]);
        // Each entry starts from a fresh copy of the number, because AddReference may change it.
        uint32_t number = message.m_Number;
        // The pair 0 and -1 marks a user that is not a screen's object; m_Object is then both the
        // owner and the reference.
        if (entry.m_HighWord == 0 && entry.m_LowWord == -1)
        {
            AddReference(
                number, static_cast<int32_t>(entry.m_Object),
                CObjectGroupItem(entry.m_Object, static_cast<int32_t>(entry.m_Object & 0xFFFF), CString()));
            continue;
        }
        // The entry names the screen by two words, and the project manager finds the key that the
        // registry uses.
        const auto screen = static_cast<int32_t>(SendToSlot(
            SLOT_PROJECT_MANAGER, WM_PM_FIND_SCREEN, static_cast<WPARAM>(entry.m_HighWord), entry.m_LowWord));
        // Packs the object number into the high word and the screen into the low one: object 5 on
        // screen 0x12 gives 0x00050012. BuildUsage gets the 5 back by shifting right by 16.
        const int32_t value = static_cast<int32_t>(((entry.m_Object & 0xFFFF) << 16) | (screen & 0xFFFF));
        AddReference(number, screen, CObjectGroupItem(entry.m_Object, value, CString()));
    }
}

// Rebuilds the usage list from the registry. The old entries go first, so repeated calls don't
// pile up duplicates, and a message nobody uses ends with an empty list.
void CMessageManagerWnd::BuildUsage(LabelTable& message) const
{
    message.RemoveAllUsage();
    const OwnerUseMap* screens = m_References.Owners(message.m_Number);
    if (screens == nullptr)
        return;
    for (POSITION at = screens->GetStartPosition(); at != nullptr;)
    {
        int32_t screen = 0;
        CObjectGroupList* list = nullptr;
        screens->GetNextAssoc(at, screen, list);
        // These start values are the mark by which RegisterLoadedUsage recognises an owner below
        // FIRST_SCREEN_OWNER.
        int32_t high = 0;
        int32_t low = -1;
        if (screen >= FIRST_SCREEN_OWNER)
        {
            uint32_t packed = 0;
            if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_NUMBER_AND_KIND,
                           static_cast<WPARAM>(screen), reinterpret_cast<LPARAM>(&packed)) != 0)
            {
                // The answer holds two 16-bit words: 0x00070002 becomes high 7 and low 2.
                high = static_cast<int32_t>(packed >> 16);
                low = static_cast<int32_t>(packed & 0xFFFF);
            }
        }
        for (int i = 0; i < list->GetItemCount(); ++i)
        {
            CObjectGroupItem item;
            list->GetAt(i, item);
            auto* entry = new LabelUsageEntry;
            entry->m_HighWord = high;
            entry->m_LowWord = low;
            entry->m_Object = item.GetReference();
            if (screen >= FIRST_SCREEN_OWNER)
            {
                // For a screen's object the number within the screen is stored instead of the
                // reference. The name comes from the object library first and from the remembered
                // names second.
                entry->m_Object = static_cast<uint32_t>(item.GetValue()) >> 16;
                if (!QueryObjectName(item.GetReference(), entry->m_Name))
                    entry->m_Name = m_ObjectNames.Get(screen, entry->m_Object);
            }
            message.m_Usage.Add(TakeOwnership(entry));
        }
    }
}

LRESULT CMessageManagerWnd::OnLock(WPARAM wParam, LPARAM)
{
    if (wParam == MSGM_LOCK_PASTE)
    {
        ++m_PasteLock;
        // A paste starts without renumberings, so numbers mapped in an earlier one can't leak into
        // it.
        m_Renumbering.RemoveAll();
        return 1;
    }
    if (wParam == MSGM_LOCK_REFERENCES)
    {
        ++m_ReferenceLock;
        return 1;
    }
    return 0;
}

// A stray unlock leaves the counts at 0: a count below 0 would keep a later lock from taking effect.
LRESULT CMessageManagerWnd::OnUnlock(WPARAM wParam, LPARAM)
{
    if (wParam == MSGM_LOCK_PASTE)
    {
        if (m_PasteLock > 0)
            --m_PasteLock;
        m_Pending.RemoveAll();
        m_Renumbering.RemoveAll();
        // A choice for all messages holds for one paste; the next conflict after the unlock asks
        // again.
        m_ConflictMode = MSGM_PASTE_ASK;
        return 1;
    }
    if (wParam == MSGM_LOCK_REFERENCES)
    {
        if (m_ReferenceLock > 0)
            --m_ReferenceLock;
        return 1;
    }
    return 0;
}

LRESULT CMessageManagerWnd::OnSetPasteMode(WPARAM, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    // OnLock leaves this mode alone, so it can be set before or after the lock, but an unlock of
    // the paste resets it.
    m_ConflictMode = *ParamAs<const int>(lParam);
    return 1;
}

LRESULT CMessageManagerWnd::OnTranslateNumber(WPARAM wParam, LPARAM lParam)
{
    uint32_t mapped = 0;
    // Without a renumbering the caller's value is left as it is and the answer is still 1, so the
    // caller should put the original number there first.
    if (lParam != 0 && m_PasteLock > 0 && m_Renumbering.Lookup(static_cast<uint32_t>(wParam), mapped))
        *ParamAs<int>(lParam) = static_cast<int>(mapped);
    return 1;
}

uint32_t CMessageManagerWnd::Translate(uint32_t number) const
{
    // Starts with the number itself, which remains the result if the lookup finds nothing.
    uint32_t mapped = number;
    if (m_PasteLock > 0)
        m_Renumbering.Lookup(number, mapped);
    return mapped;
}

// Moves the message that an object refers to from the pending store into the project's. Does
// nothing outside a paste or when no message waits under the number.
void CMessageManagerWnd::TakePending(uint32_t& number)
{
    const uint32_t given = number;
    if (m_PasteLock <= 0 || m_Pending.Find(given) == nullptr)
        return;
    // The number is free in the project, so the whole message moves over with its number and no
    // question is asked.
    if (m_Messages.Find(given) == nullptr)
    {
        m_Messages.Adopt(m_Pending.Release(given));
        return;
    }
    // number may come back changed, which is why the first one is kept in given.
    const bool overwrite = ResolveConflict(number);
    // The pending message of the number first given goes, whatever number the object keeps.
    LabelTable* pending = m_Pending.Release(given);
    LabelTable* stored = m_Messages.Find(number);
    int32_t lastLanguage = -1;
    for (POSITION at = pending->m_TextFonts.GetStartPosition(); stored != nullptr && at != nullptr;)
    {
        int32_t language = 0;
        TextFontRecord* item = nullptr;
        pending->m_TextFonts.GetNextAssoc(at, language, item);
        // A language that only the pasted list has can't overwrite anything, so it is added even
        // when the stored texts are kept. With 2 own languages and 3 pasted ones, language 2 is
        // copied in any case, but 0 and 1 only on overwrite.
        const bool newLanguage = language >= m_Languages.m_LanguageCount && language < m_PendingLanguages.m_LanguageCount;
        if (newLanguage || (overwrite && language < m_Languages.m_LanguageCount))
        {
            stored->SetItem(language, *item);
            if (language > lastLanguage)
                lastLanguage = language;
        }
    }
    // Release handed the message over to this method, and SetItem was given the items by value, so
    // the rest is deleted here.
    delete pending;
    // The names from 0 up to the highest language copied are taken from the pasted list. If
    // nothing was copied, lastLanguage is still -1 and the loop doesn't run.
    for (int32_t language = 0; language <= lastLanguage; ++language)
    {
        CString name;
        if (m_PendingLanguages.GetName(language, name))
            m_Languages.SetLanguage(language, name);
    }
}

// Decides what happens to a pasted message whose number is taken: true means that its texts
// replace the stored ones. On false the stored texts stay, and number may have become the one the
// user picked instead.
bool CMessageManagerWnd::ResolveConflict(uint32_t& number)
{
    uint32_t mapped = 0;
    if (m_ConflictMode == MSGM_PASTE_KEEP_ALL)
        return false;
    // An earlier decision for this number goes before the overwrite mode, so a number that was
    // already mapped is not overwritten.
    if (m_Renumbering.Lookup(number, mapped))
    {
        number = mapped;
        return false;
    }
    if (m_ConflictMode == MSGM_PASTE_OVERWRITE_ALL)
        return true;
    CString numberText;
    numberText.Format("%d", static_cast<int>(number));
    MonitorItemRecord question;
    // The text from the resources serves as the format and must take exactly three strings. The
    // casts are needed because a CString object can't be relied on as a variable argument.
    question.m_Texts[0].Format(MessageText(TXT_MSG_NUMBER_CLASH_FORMAT),
                               static_cast<LPCSTR>(MessageText(TXT_MSG_MESSAGE_NUMBER_TAKEN)),
                               static_cast<LPCSTR>(numberText),
                               static_cast<LPCSTR>(MessageText(TXT_MSG_MESSAGE_OVERWRITE)));
    const LRESULT answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                      reinterpret_cast<LPARAM>(&question));
    if (answer == CONFIRM_YES_TO_ALL)
    {
        m_ConflictMode = MSGM_PASTE_OVERWRITE_ALL;
        return true;
    }
    if (answer == CONFIRM_YES)
    {
        // Mapping the number to itself records the decision: a later lookup finds it and neither
        // asks nor overwrites again.
        m_Renumbering[number] = number;
        return true;
    }
    if (answer == CONFIRM_KEEP_ALL)
        m_ConflictMode = MSGM_PASTE_KEEP_ALL;
    // Keep-all and every unlisted answer end here with the stored message kept; only a plain no
    // goes on to the choice of a new number.
    if (answer != CONFIRM_NO)
        return false;
    ConditionListRecord choice;
    choice.m_MessageNumber = static_cast<int32_t>(number);
    LabelTable* pending = m_Pending.Find(number);
    // The browser is offered the pasted text in the current language; without such an item the
    // text stays empty.
    TextFontRecord* item = pending != nullptr ? pending->Item(m_CurrentLanguage) : nullptr;
    if (item != nullptr)
        choice.m_Text = item->m_Text;
    // If the user picks 40 for the taken number 12, the map holds 12 to 40 and number becomes 40.
    // If the browser is left without a result, number stays 12 and nothing is recorded.
    if (RunBrowser(MSGM_EDIT_NEW_NUMBER, reinterpret_cast<LPARAM>(&choice), false) != 0)
    {
        m_Renumbering[number] = static_cast<uint32_t>(choice.m_MessageNumber);
        number = static_cast<uint32_t>(choice.m_MessageNumber);
    }
    return false;
}
