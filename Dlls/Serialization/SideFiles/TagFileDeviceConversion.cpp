#include "SideFiles/TagFileDeviceConversion.h"

#include <utility>

#include "CDWordArray.h"
#include "Contracts/SoundManager/SoundManagerMessages.h"
#include "Records/Devices/AddressUseRecord.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kSoundScreenNumber = 22;
constexpr int32_t kSoundScreenType = 14;
constexpr int32_t kScreenNumber23 = 23;
constexpr int32_t kScreenType23 = 15;
constexpr int32_t kScreenNumber24 = 24;
constexpr int32_t kScreenType24 = 16;
// The screen kind of a use by a setting: its screen number is the settings area's number.
constexpr int32_t kSettingUse = -1;

bool HasSoundSettingUse(const AddressUseRecord& tag)
{
    for (int i = 0; i < tag.m_Uses.GetSize(); ++i)
    {
        const auto& use = *static_cast<const AddressUseEntry*>(tag.m_Uses[i]);
        if (use.m_ScreenKind == kSettingUse && use.m_ScreenNumber == kSoundScreenNumber)
            return true;
    }
    return false;
}

void MarkDeviceItemUse(CrossReferenceEntry& reference)
{
    if (reference.Number == kScreenNumber24)
        reference.Kind = kScreenType24;
    else if (reference.Number == kScreenNumber23)
        reference.Kind = kScreenType23;
}
} // namespace

TagInfoEntry TagFileDeviceConversion::ToTagFile(const AddressUseRecord& tag, bool withKind, bool specialUses)
{
    // The entry's name is the record's address text ("host:tag" for a host tag) and its tag text the
    // record's tag name: the host files find a tag element by the part of the name after its ':'.
    TagInfoEntry entry;
    entry.Name = tag.m_AddressText;
    entry.Tag = tag.m_TagName;
    entry.Comment = tag.m_Comment;
    entry.Key = tag.m_KeyText;
    entry.DeviceID = tag.m_Address.m_DeviceNumber;
    entry.DeviceAddress = tag.m_Address.m_AddressNumber;
    entry.PortNo = tag.m_Address.m_StationNumber;
    entry.Bit = static_cast<uint8_t>(tag.m_Address.m_BitNumber & 0xFF);
    if (withKind)
        entry.Kind = tag.m_Address.m_AddressKind;
    // The sound manager looks the tag's sounds up in the project's sound folder: only a tag that a
    // sound setting uses needs them, and a project of ten thousand tags has few such tags.
    CDWordArray ids;
    if (specialUses && HasSoundSettingUse(tag))
    {
        CString soundTag = tag.m_TagName.IsEmpty() ? tag.m_AddressText : tag.m_TagName;
        SendToSlot(SLOT_SOUND_MANAGER, WM_SND_GET_TAG_IDS, reinterpret_cast<WPARAM>(&soundTag),
                   reinterpret_cast<LPARAM>(&ids));
    }
    int nextId = 0;
    for (int i = 0; i < tag.m_Uses.GetSize(); ++i)
    {
        const auto& use = *static_cast<const AddressUseEntry*>(tag.m_Uses[i]);
        CrossReferenceEntry reference;
        reference.Kind = use.m_ScreenKind;
        reference.Number = use.m_ScreenNumber;
        // The sound and device-item numbers are settings areas: a base or popup screen of the same
        // number keeps its screen's type, or its uses would be read back as a setting's.
        const bool bySetting = use.m_ScreenKind == kSettingUse;
        // Once the IDs are given out, a further use keeps its number and type.
        if (bySetting && reference.Number == kSoundScreenNumber && nextId < ids.GetSize())
        {
            reference.Number = static_cast<int32_t>(ids[nextId++]);
            reference.Kind = kSoundScreenType;
        }
        if (specialUses && bySetting)
            MarkDeviceItemUse(reference);
        reference.ObjectNo = use.m_ObjectNumber;
        reference.PartName = use.m_Name;
        reference.Value1 = use.m_UseNumber;
        reference.Value2 = use.m_UseIndex;
        reference.Used = 1;
        entry.CrossReferences.push_back(reference);
    }
    return entry;
}

AddressUseRecord* TagFileDeviceConversion::FromTagFile(TagInfoEntry&& entry, int32_t kind)
{
    auto* tag = new AddressUseRecord;
    tag->m_TagName = std::move(entry.Tag);
    tag->m_Comment = std::move(entry.Comment);
    tag->m_AddressText = std::move(entry.Name);
    tag->m_KeyText = std::move(entry.Key);
    tag->m_Address.m_DeviceNumber = entry.DeviceID;
    tag->m_Address.m_StationNumber = entry.PortNo;
    tag->m_Address.m_AddressNumber = entry.DeviceAddress;
    tag->m_Address.m_BitNumber = entry.Bit;
    tag->m_Address.m_AddressKind = kind;
    for (CrossReferenceEntry& reference : entry.ReadCrossReferences)
    {
        auto* use = new AddressUseEntry;
        use->m_ScreenKind = reference.Kind;
        use->m_ScreenNumber = reference.Number;
        use->m_ObjectNumber = reference.ObjectNo;
        use->m_Name = std::move(reference.PartName);
        use->m_UseNumber = reference.Value1;
        use->m_UseIndex = reference.Value2;
        tag->m_Uses.Add(TakeOwnership(use));
    }
    return tag;
}
