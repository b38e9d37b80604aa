/*
 * Copies option values between the in-memory project settings and the system blocks of a binary
 * project file, and passes the message format through the message manager instead of the settings.
 * Each Save has a Load that undoes its encoding, so a change to one side needs the matching change
 * on the other. Addresses go through ProjectFileAddress: Store turns the settings' value into a
 * file address for the given series, and Register turns a file address back into such a value.
 * Fields whose condition is not met are left as the caller passed them, so what block and settings
 * hold beforehand matters.
 */
#include "Format470/SystemBlockConversions.h"

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Format470/ProjectFileConversions.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

using ProjectFileAddress::Bits;
using namespace ProjectFileConversions;

namespace SystemBlockConversions
{
void Save(SystemBlock1& block, TagRefSpec& address56, const ProjectSettings& settings,
          const SerializerSeries& series, FirstBlockForm form)
{
    const bool withAddress = form == FirstBlockForm::WithAddress;
    block.opt24 = settings.m_Opt24;
    block.opt26 = settings.m_Opt26;
    block.opt30 = SaveZeroOne(settings.m_Opt30);
    block.opt31 = SaveIsOne(settings.m_Opt31);
    block.opt32 = settings.m_Opt32;
    // With the address, one byte carries two settings: option 34 on gives 1, or 64 when m_Opt34b6
    // is also 1, and off gives 0. Any other value of m_Opt34 leaves the byte as it was.
    if (!withAddress)
        block.opt34 = SaveZeroOne(settings.m_Opt34);
    else if (settings.m_Opt34 == 0)
        block.opt34 = 0;
    else if (settings.m_Opt34 == 1)
        block.opt34 = settings.m_Opt34b6 == 1 ? 64 : 1;
    block.opt35 = SaveIsOne(settings.m_Opt35);
    if (withAddress)
        block.addr36 = ProjectFileAddress::Store(settings.m_Addr36, Bits::Kept, series);
    block.opt44 = SaveIsOne(settings.m_Opt44);
    block.opt45 = settings.m_Opt45;
    block.opt46 = SaveInverted(settings.m_Opt46);
    block.opt47 = SaveIsOne(settings.m_Opt47);
    block.opt48 = SaveIsOne(settings.m_Opt48);
    block.opt49 = SaveIsOne(settings.m_Opt49);
    // Unless the address is marked as set, neither option 52 nor address56 is written, and both
    // keep the caller's contents.
    if (settings.m_Addr56Set == 1)
    {
        block.opt52 = settings.m_Opt52;
        address56 = ProjectFileAddress::Store(settings.m_Addr56, Bits::Kept, series);
    }
}

void Load(const SystemBlock1& block, const TagRefSpec& address56, ProjectSettings& settings,
          const SerializerSeries& series, FirstBlockForm form)
{
    const bool withAddress = form == FirstBlockForm::WithAddress;
    settings.m_Opt24 = block.opt24;
    settings.m_Opt26 = block.opt26;
    settings.m_Opt30 = LoadFlag(block.opt30);
    settings.m_Opt31 = LoadFlag(block.opt31);
    settings.m_Opt32 = block.opt32;
    if (withAddress)
    {
        // Reverses the two-in-one byte: 64 gives 1 and 1, 1 gives 1 and 0, and any other value
        // gives 0 and 0. The plain form leaves m_Opt34b6 alone.
        settings.m_Opt34 = block.opt34 == 1 || block.opt34 == 64 ? 1 : 0;
        settings.m_Opt34b6 = block.opt34 == 64 ? 1 : 0;
    }
    else
        settings.m_Opt34 = LoadFlag(block.opt34);
    settings.m_Opt35 = LoadFlag(block.opt35);
    if (withAddress)
        ProjectFileAddress::Register(block.addr36, Bits::Kept, settings.m_Addr36, series);
    settings.m_Opt44 = LoadFlag(block.opt44);
    settings.m_Opt45 = block.opt45;
    settings.m_Opt46 = LoadInverted(block.opt46);
    settings.m_Opt47 = LoadFlag(block.opt47);
    settings.m_Opt48 = LoadFlag(block.opt48);
    settings.m_Opt49 = LoadFlag(block.opt49);
    // Registered into a local first, because a zero result means no address: the settings then
    // keep their earlier address, set mark and option 52 rather than being cleared.
    uint32_t handle56 = 0;
    ProjectFileAddress::Register(address56, Bits::Kept, handle56, series);
    if (handle56 != 0)
    {
        settings.m_Addr56 = handle56;
        settings.m_Addr56Set = 1;
        settings.m_Opt52 = block.opt52;
    }
}

void Save(SystemBlock3& block, Bits bits, const ProjectSettings& settings, const SerializerSeries& series)
{
    SaveBit(block.bits88, 0, settings.m_Opt88b0);
    SaveBit(block.bits88, 1, settings.m_Opt88b1);
    // Entry i of the array is bit i, and the array's size alone sets how many bits are written;
    // Load runs the same loop.
    for (int bit = 0; bit < static_cast<int>(settings.m_Opt90b.size()); ++bit)
        SaveBit(block.bits90, bit, settings.m_Opt90b[static_cast<size_t>(bit)]);
    // Bits 0 and 1 of byte 92 are one option.
    SaveBit(block.bits92, 0, settings.m_Opt92b0);
    SaveBit(block.bits92, 1, settings.m_Opt92b0);
    SaveBit(block.bits92, 2, settings.m_Opt92b2);
    SaveBit(block.bits92, 3, settings.m_Opt92b3);
    SaveBit(block.bits92, 4, settings.m_Opt92b4);
    SaveBit(block.bits92, 5, settings.m_Opt92b5);
    block.opt93 = SaveIsOne(settings.m_Opt93);
    block.opt96 = settings.m_Opt96 == 1 ? 1 : 0;
    block.opt97 = static_cast<uint8_t>(settings.m_Opt97);
    block.opt98 = SaveIsOne(settings.m_Opt98);
    if (settings.m_Opt98 == 1)
        block.addr100 = ProjectFileAddress::Store(settings.m_Addr100, bits, series);
}

void Load(const SystemBlock3& block, Bits bits, ProjectSettings& settings, const SerializerSeries& series)
{
    settings.m_Opt88b0 = LoadBit(block.bits88, 0);
    settings.m_Opt88b1 = LoadBit(block.bits88, 1);
    for (int bit = 0; bit < static_cast<int>(settings.m_Opt90b.size()); ++bit)
        settings.m_Opt90b[static_cast<size_t>(bit)] = LoadBit(block.bits90, bit);
    // Both bits must be set, as Save writes them together: 0x03 reads as 1, while 0x01 or 0x02
    // alone reads as 0.
    settings.m_Opt92b0 = (block.bits92 & 0x03) == 0x03 ? 1 : 0;
    settings.m_Opt92b2 = LoadBit(block.bits92, 2);
    settings.m_Opt92b3 = LoadBit(block.bits92, 3);
    settings.m_Opt92b4 = LoadBit(block.bits92, 4);
    settings.m_Opt92b5 = LoadBit(block.bits92, 5);
    settings.m_Opt93 = LoadFlag(block.opt93);
    settings.m_Opt96 = block.opt96 == 1 ? 1 : 0;
    settings.m_Opt97 = block.opt97;
    settings.m_Opt98 = LoadFlag(block.opt98);
    // The address counts only while option 98 is stored as exactly 1; otherwise it is reset to 0,
    // so no earlier address survives the load.
    if (block.opt98 == 1)
        ProjectFileAddress::Register(block.addr100, bits, settings.m_Addr100, series);
    else
        settings.m_Addr100 = 0;
}

void MessageFormatFromManager(MessageFormatBlock& block, const SerializerSeries& series)
{
    CMessageTextList list;
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_GET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list), 0);
    block.useFlag = list.m_SwitchByDevice == 1 ? 1 : 0;
    block.itemCount = static_cast<uint8_t>(list.m_LanguageCount);
    // Stored one higher, so language 0 becomes 1 and -1 becomes 0; MessageFormatToManager
    // subtracts the one again.
    block.secondNumberPlusOne = static_cast<uint8_t>(list.m_DefaultLanguage + 1);
    block.address = ProjectFileAddress::Store(list.m_SwitchAddress, Bits::Kept, series);
}

void MessageFormatToManager(const MessageFormatBlock& block, const SerializerSeries& series)
{
    CMessageTextList list;
    list.m_SwitchByDevice = block.useFlag != 0 ? 1 : 0;
    list.m_LanguageCount = block.itemCount;
    list.m_DefaultLanguage = block.secondNumberPlusOne - 1;
    // Device 0 means no address, so nothing is registered and the new list keeps its initial
    // switch address.
    if (block.address.device != 0)
        ProjectFileAddress::Register(block.address, Bits::Kept, list.m_SwitchAddress, series);
    SendToSlot(SLOT_MESSAGE_MANAGER, WM_MSGM_SET_LANGUAGE_LIST, reinterpret_cast<WPARAM>(&list),
               MSGM_LANGUAGES_PARTIAL);
}
} // namespace SystemBlockConversions
