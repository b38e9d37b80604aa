// The device references of the scripts, kept in line with the device manager: registration of their
// handles, the tag refresh, the handle remap, the word count and the collection of the project
// scripts' addresses.
#include <windows.h>

#include "BracketReferences.h"
#include "CScriptManagerWnd.h"
#include "Contracts/ProjectManager/DeviceReplacementNotice.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/ReferenceUse.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "DeviceNumbers.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Devices/AddressHandleMap.h"
#include "Records/Devices/PackedAddressConversion.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SlotTable.h"

namespace
{
// A tag of a tag protocol.
constexpr int32_t ADDRESS_KIND_TAG = 2;
// The collection stops once it holds more than the project's limit.
constexpr size_t ADDRESS_LIMIT = 256;
// Entries of the trigger table from index 16 on are never looked at by OnCollectAddresses, even
// when the table holds more.
constexpr int PROJECT_SCRIPT_ENTRIES = 16;

// Registration and withdrawal both go through here, so a use is withdrawn with exactly the handle
// and use record it was added with. One message goes out for each entry: a handle that stands in
// two entries is sent twice, both ways. Withdraw before the reference array changes, or the old
// handles can no longer be named.
void SendAddressUse(UINT message, const DataBlockRecord& script)
{
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const uint32_t handle = script.m_FirstArray[i].m_AddressHandle;
        if (handle == 0)
            continue;
        ReferenceUse use;
        use.m_UsageKind = REFERENCE_USE_SCRIPT;
        use.m_SubKind = REFERENCE_USE_SCRIPT;
        SendToSlot(SLOT_DEVICE_MANAGER, message, handle, reinterpret_cast<LPARAM>(&use));
    }
}

DeviceAddress AddressOf(AddressHandle handle)
{
    // The answer is not checked. When the device manager fills nothing in, the caller gets a
    // default-constructed address.
    DeviceAddress address;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address));
    return address;
}

CString AddressText(AddressHandle handle)
{
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString Bracketed(const CString& text)
{
    return "[" + text + "]";
}

bool TakesTwoWords(uint32_t dataType)
{
    return dataType == 2 || dataType == 3 || dataType == 5 || dataType == 6;
}
} // namespace

void CScriptManagerWnd::RegisterAddresses(const DataBlockRecord& script)
{
    SendAddressUse(WM_DM_ADD_ADDRESS_USE, script);
}

void CScriptManagerWnd::WithdrawAddresses(const DataBlockRecord& script)
{
    SendAddressUse(WM_DM_REMOVE_ADDRESS_USE, script);
}

// Finds the script by the number in the caller's record, then overwrites that record. An unknown
// number or a null record answers 0 and leaves the record as it was. OnBrowse and
// CollectScriptAddresses call this directly, without a message.
LRESULT CScriptManagerWnd::OnGetScript(WPARAM, LPARAM lParam)
{
    auto* record = ParamAs<DataBlockRecord>(lParam);
    ScriptItemRecord* stored = record != nullptr ? m_Scripts.Find(record->m_ScriptNumber) : nullptr;
    if (stored == nullptr)
        return 0;
    // The refresh works on the stored script and comes before the copy, so the caller receives the
    // current tag texts and the table keeps them too.
    if (m_Series.refreshesTags)
        RefreshTags(*stored);
    // The qualified call copies the DataBlockRecord part alone: callers pass plain DataBlockRecord
    // objects, which have no room for the list of uses.
    record->DataBlockRecord::CopyFrom(*stored);
    return 1;
}

// A reference to a renamed tag takes the tag's registered text, in the entry and in the source.
void CScriptManagerWnd::RefreshTags(ScriptItemRecord& script) const
{
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        NamedArrayRecord& reference = script.m_FirstArray[i];
        DeviceAddress address = AddressOf(reference.m_AddressHandle);
        CString formatted;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&formatted));
        const CString registered = AddressText(reference.m_AddressHandle);
        // An entry is refreshed only when its address is a tag, its registered text is not empty
        // and the formatted text equals that registered text. Everything else keeps its wording.
        if (formatted != registered || address.m_AddressKind != ADDRESS_KIND_TAG || registered.IsEmpty())
            continue;
        CString source = script.m_SourceText;
        // The replacement runs on a copy, and the script takes it over only when at least one
        // reference was found.
        if (BracketReferences::Replace(source, BracketReferences::Bare(reference.m_Name), registered) > 0)
            script.m_SourceText = source;
        else if (source.CompareNoCase(reference.m_Name) == 0)
        {
            // Handles a source that is nothing but the entry's own text, compared without case.
            // With the name "[Old]=5" and the registered text "New", the '=' is at index 5, Mid(6)
            // gives "5" and the source becomes "[New]=5". A name without '=' gives "[New]=".
            const int equals = reference.m_Name.Find('=');
            script.m_SourceText =
                Bracketed(registered) + "=" + (equals >= 0 ? reference.m_Name.Mid(equals + 1) : CString());
        }
        else
            continue;
        // Reached only after the source was rewritten, so the entry's name and the source change
        // together or not at all.
        reference.m_Name = Bracketed(registered);
    }
}

// After a take-over the references are written as the device manager formats their addresses here.
void CScriptManagerWnd::RefreshAfterTakeOver(ScriptItemRecord& script) const
{
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const NamedArrayRecord& reference = script.m_FirstArray[i];
        // The address is built from the packed fields the script carries, not from the entry's
        // handle, because the script comes from another project.
        DeviceAddress address;
        address.m_DeviceNumber = reference.m_Address.m_Device;
        address.m_StationNumber = reference.m_Address.m_Station;
        address.m_AddressNumber = reference.m_Address.m_Address;
        address.m_BitNumber = reference.m_Address.m_Bit;
        CString text;
        SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                   reinterpret_cast<LPARAM>(&text));
        // An empty text means there is nothing to write, so the reference keeps its old wording
        // instead of being blanked. Only the source changes here; the entries themselves are left
        // as they are.
        if (!text.IsEmpty())
            BracketReferences::Replace(script.m_SourceText, BracketReferences::Bare(reference.m_Name), text);
    }
    // Compiling waits until every reference is rewritten. PutInPlace registers the handles after
    // this call, so they are read from the script as it stands after compiling.
    CompileOwn(script);
}

LRESULT CScriptManagerWnd::OnRemapAddresses(WPARAM, LPARAM lParam)
{
    const auto* request = ParamAs<const DeviceReplacementNotice>(lParam);
    if (request == nullptr)
        return 0;
    const AddressHandleMap* handles = &request->m_Handles;
    for (uint32_t number : m_Scripts.Numbers())
    {
        ScriptItemRecord& script = *m_Scripts.Find(number);
        bool changed = false;
        for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
        {
            NamedArrayRecord& reference = script.m_FirstArray[i];
            uint32_t mapped = 0;
            // A handle missing from the map was not replaced, and its entry stays untouched.
            if (!handles->Lookup(reference.m_AddressHandle, mapped))
                continue;
            // Both old texts must be read before the handle and the name are overwritten below,
            // because they are what the source is searched for.
            const CString previous = BracketReferences::Bare(reference.m_Name);
            // The editor writes a reference in the address's registered text, which the entry's own
            // text (as the compiler read it) need not be: the source is rewritten where it holds either.
            const CString registered = AddressText(reference.m_AddressHandle);
            const CString text = AddressText(mapped);
            reference.m_AddressHandle = mapped;
            // The script's file keeps the reference by its address: it goes with the handle.
            reference.m_Address = PackAddress(AddressOf(mapped));
            reference.m_Name = Bracketed(text);
            // For an entry "[D10]" whose registered text is "Motor", remapped to "D20", the source
            // is searched for "D10" first. Only when that replaces nothing is "Motor" searched
            // for.
            if (!text.IsEmpty() && BracketReferences::Replace(script.m_SourceText, previous, text) == 0 &&
                !registered.IsEmpty())
                BracketReferences::Replace(script.m_SourceText, registered, text);
            changed = true;
        }
        if (!changed)
            continue;
        // One compile for each changed script, after the walk: the loop holds a reference into the
        // array of the same record that is handed to the compiler.
        CompileOwn(script);
        // Set directly and not through SetModified, so the suspension of the flag does not apply
        // to a remap.
        m_Modified = 1;
    }
    return 1;
}

LRESULT CScriptManagerWnd::OnReregisterAddresses(WPARAM, LPARAM)
{
    for (uint32_t number : m_Scripts.SortedNumbers())
    {
        WithdrawAddresses(*m_Scripts.Find(number));
        RegisterAddresses(*m_Scripts.Find(number));
    }
    return 1;
}

// With controller-native tags the browser's scripts are compiled again and only their addresses stay
// registered.
void CScriptManagerWnd::ReregisterAfterBrowser(const ScriptItemList& browser)
{
    // All stored scripts are withdrawn first, while the table still holds the handles they were
    // registered with; OnBrowse therefore calls this before ApplyBrowserChanges. The browser list
    // starts with a copy of every stored script, so those that remain are registered again below.
    for (uint32_t number : m_Scripts.SortedNumbers())
        WithdrawAddresses(*m_Scripts.Find(number));
    for (int i = 0; i < browser.GetCount(); ++i)
    {
        // The record is compiled in place, and ApplyBrowserChanges later copies the new and
        // changed ones from the same list. A script that does not compile registers no addresses.
        ScriptItemRecord& script = browser.At(i);
        if ((script.m_StateFlags & SCRIPT_STATE_DELETED) == 0 &&
            m_Compiler.Compile(script, COMPILE_KIND_SCRIPT) == 1)
            RegisterAddresses(script);
    }
}

// Here wParam carries the pointer to the result and lParam the script number. When the script is
// unknown or the pointer is null, the answer is 0 and nothing is written.
LRESULT CScriptManagerWnd::OnCountWords(WPARAM wParam, LPARAM lParam)
{
    auto* count = ParamAs<int>(static_cast<LPARAM>(wParam));
    const ScriptItemRecord* script = m_Scripts.Find(static_cast<uint32_t>(lParam));
    if (script == nullptr || count == nullptr)
        return 0;
    int words = 0;
    for (int i = 0; i < script->m_FirstArray.GetSize(); ++i)
    {
        const NamedArrayRecord& reference = script->m_FirstArray[i];
        if (!DeviceNumbers::IsExternal(AddressOf(reference.m_AddressHandle).m_DeviceNumber) ||
            reference.m_Kind != 1)
            continue;
        // An explicit count above 1 wins over the script's data type. References with counts 4, 1
        // and 0 give 4 + 2 + 2 = 8 words for data type 2, and 4 + 1 + 1 = 6 for data type 1.
        if (reference.m_WordCount > 1)
            words += static_cast<int>(reference.m_WordCount);
        else
            words += TakesTwoWords(script->m_DataType) ? 2 : 1;
    }
    *count = words;
    return 1;
}

// Reports the list left by the last OnCollectAddresses and collects nothing itself. As the
// collection stops early, a count above 256 says that the limit is passed, not how many addresses
// there are.
LRESULT CScriptManagerWnd::OnGetAddressCount(WPARAM, LPARAM lParam)
{
    if (!m_Series.keepsAddressList || lParam == 0)
        return 0;
    *ParamAs<int>(lParam) = static_cast<int>(m_Addresses.size());
    return 1;
}

// The distinct external addresses that the enabled project scripts and their trigger conditions read,
// for the project manager's limit check; it stops once past the limit.
LRESULT CScriptManagerWnd::OnCollectAddresses(WPARAM, LPARAM)
{
    if (!m_Series.keepsAddressList)
        return 0;
    m_Addresses.clear();
    ProjectSettings settings;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    const auto& entries = settings.m_TriggerTable.m_Entries;
    for (int i = 0; i < entries.GetSize() && i < PROJECT_SCRIPT_ENTRIES; ++i)
    {
        const ProjectTriggerSetting& entry = entries[i];
        const uint32_t number = entry.ScriptNumber();
        if (number == 0 || entry.EnableFlag() != 1)
            continue;
        CollectScriptAddresses(number);
        // Runs even when the script was missing or has just pushed the list past the limit, so the
        // list can end at 258: 257 after the script and one more from its trigger.
        CollectTriggerAddress(entry.m_Condition.ConditionHandle());
        if (m_Addresses.size() > ADDRESS_LIMIT)
            break;
    }
    return 1;
}

void CScriptManagerWnd::CollectScriptAddresses(uint32_t number)
{
    DataBlockRecord script;
    script.m_ScriptNumber = number;
    if (OnGetScript(0, reinterpret_cast<LPARAM>(&script)) == 0)
    {
        CString format;
        SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, TXT_MSG_PROJECT_SCRIPT_MISSING,
                   reinterpret_cast<LPARAM>(&format));
        CString text;
        text.Format(format, static_cast<int>(number)); // the text names the missing script
        AfxMessageBox(text, MB_OK);
        return;
    }
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const uint32_t kind = script.m_FirstArray[i].m_Kind;
        // Kinds 1 and 2 both count here, whereas OnCountWords takes kind 1 alone.
        if ((kind == 1 || kind == 2) && Collect(script.m_FirstArray[i].m_AddressHandle))
            return;
    }
}

void CScriptManagerWnd::CollectTriggerAddress(uint32_t condition)
{
    FigureTextRecord record;
    AddressHandle handle = 0;
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, condition,
                   reinterpret_cast<LPARAM>(&record)) == 1 &&
        record.m_FirstTexts.GetSize() > 0 && record.m_FirstTexts[0].m_Values[0] == TRIGGER_ENTRY_ADDRESS)
        handle = static_cast<AddressHandle>(record.m_FirstTexts[0].m_Values[1]);
    // The handle is still 0 when the condition cannot be read or its first entry is not an
    // address; the device check in Collect then decides. The result can be dropped because the
    // caller checks the size of the list itself.
    Collect(handle);
}

// Adds the address when it is external by the device's flag and not yet listed; true once the list
// is past the limit.
bool CScriptManagerWnd::Collect(AddressHandle handle)
{
    const DeviceAddress address = AddressOf(handle);
    int32_t flag = 0;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_UNIT, address.m_DeviceNumber,
               reinterpret_cast<LPARAM>(&flag));
    const uint32_t device = address.m_DeviceNumber;
    // The flag selects which range of device numbers counts: 1 to 111 when it is 0, 128 to 239
    // otherwise. Device 130 counts with flag 1 but not with flag 0, and 112 to 127 never count.
    const bool counts = flag == 0 ? (device >= 1 && device <= 111) : (device >= 128 && device <= 239);
    if (!counts)
        return false;
    // The bit number is not compared, so bits 0 and 3 of the same word take one place in the list.
    for (const DeviceAddress& listed : m_Addresses)
        if (listed.m_DeviceNumber == address.m_DeviceNumber &&
            listed.m_StationNumber == address.m_StationNumber &&
            listed.m_AddressNumber == address.m_AddressNumber)
            return false;
    m_Addresses.push_back(address);
    // The 256th address still answers false; the 257th is stored as well and answers true.
    return m_Addresses.size() > ADDRESS_LIMIT;
}
