// The stored script and the script manager's script record: renaming the tags of a script's text to
// their current names on the way into the file where the format does, and compiling the script on the
// way back.
#include <algorithm>
#include <memory>
#include <vector>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/SideFileRecords/CStoredScript.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kTagAddressKind = 2; // a tag of a tag protocol

DeviceAddress AddressOf(uint32_t handle)
{
    DeviceAddress address;
    if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS, handle, reinterpret_cast<LPARAM>(&address)) == 0)
        address = DeviceAddress();
    return address;
}

CString FormattedText(const DeviceAddress& address)
{
    DeviceAddress copy = address;
    CString text;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS_TEXT, reinterpret_cast<WPARAM>(&copy),
               reinterpret_cast<LPARAM>(&text));
    return text;
}

// The entry's tag name without its brackets: after the first "[", the last "]" removed.
CString BareName(const CString& entryText)
{
    const int open = entryText.Find('[');
    if (open < 0)
        return entryText;
    CString bare = entryText.Mid(open + 1);
    const int close = bare.ReverseFind(']');
    if (close >= 0)
        bare.Delete(close);
    return bare;
}

// Puts the tag's current name into the working text and the entry where the entry names it
// differently.
void RenameTag(NamedArrayRecord& entry, const CString& tagName, CString& working)
{
    const CString bracketed = "[" + tagName + "]";
    const CString bare = BareName(entry.m_Name);
    if (!bare.IsEmpty() && working.Find(bare) >= 0)
        working.Replace(bare, tagName);
    else if (working.CompareNoCase(entry.m_Name) == 0)
    {
        const int equals = working.Find('=');
        working = bracketed + (equals >= 0 ? working.Mid(equals) : CString());
    }
    else
        return;
    entry.m_Name = bracketed;
}

UsedTagEntry UsedTagOf(const DeviceAddress& address)
{
    UsedTagEntry used;
    used.m_DeviceNumber = address.m_DeviceNumber;
    used.m_StationNumber = address.m_StationNumber;
    used.m_BitNumber = static_cast<uint8_t>(address.m_BitNumber);
    used.m_AddressNumber = address.m_AddressNumber;
    return used;
}

// The text with each address the compile found, where it stands as the device manager formats the
// address, replaced by its handle's text (a tag's current name); a text that would become empty stays.
CString WithCurrentAddressTexts(const DataBlockRecord& script, const CString& stored)
{
    CString text = stored;
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const uint32_t handle = script.m_FirstArray[i].m_AddressHandle;
        const CString formatted = FormattedText(AddressOf(handle));
        const CString current = CPartFileRecord::GetAddressText(handle);
        if (!formatted.IsEmpty() && formatted != current)
            text.Replace(formatted, current);
    }
    return text.IsEmpty() ? stored : text;
}

bool TakesTwoWords(uint32_t dataType)
{
    return dataType == 2 || dataType == 3 || dataType == 5 || dataType == 6;
}
} // namespace

StoredScriptRules StoredScriptRules::OfSeries(const SerializerSeries& series)
{
    StoredScriptRules rules;
    rules.m_RenamesTags = series.scriptsRenameTags;
    rules.m_Series = &series;
    return rules;
}

void CStoredScript::FromScriptRecord(DataBlockRecord& script, const StoredScriptRules& rules)
{
    m_UsedTags = std::make_unique<CUsedTagSet>(rules.m_BitRange);
    m_Name = script.m_Name;
    m_DataTypeFlags = FlagsOfDataType(static_cast<int32_t>(script.m_DataType));
    SetCode(script.m_Bytes);
    CString working = script.GetSource();
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        NamedArrayRecord& entry = script.m_FirstArray[i];
        const DeviceAddress address = AddressOf(entry.m_AddressHandle);
        const CString registered = CPartFileRecord::GetAddressText(entry.m_AddressHandle);
        if (rules.m_RenamesTags && FormattedText(address) != registered && address.m_AddressKind == kTagAddressKind)
            RenameTag(entry, registered, working);
        int wordCount = TakesTwoWords(script.m_DataType) ? 2 : 1;
        if (entry.m_WordCount > 1)
            wordCount = static_cast<int>(entry.m_WordCount);
        const UsedTagEntry used =
            rules.m_AddressForms
                ? CPartFileRecord::TagRefFromAddress(entry.m_AddressHandle, rules.m_Series != nullptr
                                                                                ? *rules.m_Series
                                                                                : *kSevaCurrentProfile.series)
                : UsedTagOf(address);
        m_UsedTags->Add(used, static_cast<int>(entry.m_Kind), wordCount);
    }
    m_ScriptText = working;
}

void CStoredScript::ToScriptRecord(DataBlockRecord& script, bool takesCurrentAddressTexts) const
{
    script.m_Name = m_Name;
    script.m_Bytes.Copy(m_Code);
    script.m_DataType = static_cast<uint32_t>(DataTypeOfFlags(m_DataTypeFlags));
    script.m_SourceText = m_ScriptText;
    const LRESULT compiled =
        SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_COMPILE, 0, reinterpret_cast<LPARAM>(&script));
    if (takesCurrentAddressTexts)
        script.m_SourceText = WithCurrentAddressTexts(script, m_ScriptText);
    script.SetCompiledFlag(compiled == 1 ? 1 : 0);
}

uint32_t CStoredScript::AcceptedAddressCount(const DataBlockRecord& script, CUsedTagSet::BitRange bitRange)
{
    const CUsedTagSet set(bitRange);
    uint32_t accepted = 0;
    for (int i = 0; i < script.m_FirstArray.GetSize(); ++i)
    {
        const NamedArrayRecord& entry = script.m_FirstArray[i];
        if (set.Accepts(UsedTagOf(AddressOf(entry.m_AddressHandle)), static_cast<int>(entry.m_Kind)))
            ++accepted;
    }
    return accepted;
}

namespace
{
bool NumbersRepeat(const OwnedPtrArray<ScriptItemRecord>& list)
{
    std::vector<uint32_t> numbers;
    numbers.reserve(static_cast<size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i)
        numbers.push_back(list[i]->m_ScriptNumber);
    std::sort(numbers.begin(), numbers.end());
    return std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end();
}
} // namespace

void CStoredScript::SortScriptsByNumber(ScriptItemList& scripts)
{
    OwnedPtrArray<ScriptItemRecord>& list = scripts.m_Scripts;
    // Scripts sharing a number keep the places the exchange below has always given them in the file;
    // distinct numbers have one ascending order, which a sort reaches without the exchange's n squared.
    if (NumbersRepeat(list))
    {
        for (int i = 0; i < list.GetSize(); ++i)
            for (int j = 0; j < list.GetSize(); ++j)
                if (list[i]->m_ScriptNumber < list[j]->m_ScriptNumber)
                    list.Swap(i, j);
        return;
    }
    std::vector<std::unique_ptr<ScriptItemRecord>> held;
    held.reserve(static_cast<size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i)
        held.push_back(list.ReleaseAt(i));
    std::sort(held.begin(), held.end(),
              [](const auto& left, const auto& right)
              { return left->m_ScriptNumber < right->m_ScriptNumber; });
    for (int i = 0; i < list.GetSize(); ++i)
        list.SetAt(i, std::move(held[static_cast<size_t>(i)]));
}
