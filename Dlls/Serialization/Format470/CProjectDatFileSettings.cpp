// The conversion between the stored blocks of the binary project file and the settings records, in
// both directions, with the components that keep what the file stores of theirs: the project
// database (model code, format version), the device manager (addresses), the trigger-condition
// library (trigger operands), the message manager (message format) and the string resources (the
// name of group 0).
#include "Format470/CProjectDatFile.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Contracts/TriggerConditions/TypedTriggerCondition.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/SystemBlockConversions.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SerializerSeries.h"
#include "SlotTable.h"
#include "UiText.h"

using ProjectFileAddress::Bits;

namespace
{
// The kinds of the project's triggers and the codes the panel stores for them.
constexpr uint8_t kKindToStored[] = {3, 4, 5, 2, 0, 1, 6, 7};
// The inverse of the table above, so the two must change together: kind 4 is stored as 0, and
// entry 0 here gives 4 back.
constexpr int32_t kStoredToKind[] = {4, 5, 3, 0, 1, 2, 6, 7};
constexpr uint32_t kAddressKindA = 4;
constexpr uint32_t kAddressKindB = 5;
constexpr uint32_t kValueKind = 7;
constexpr int kValueScale = 10;
constexpr uint32_t kTagNameProtocolKind = 2;

// A kind beyond the table is stored as 255, which ProjectModeToModel turns into -1. That -1, held
// as an unsigned kind, is again beyond the table and is stored as 255 again.
uint8_t ProjectModeToRecord(uint32_t kind)
{
    return kind < sizeof kKindToStored ? kKindToStored[kind] : 255;
}
int32_t ProjectModeToModel(uint8_t stored)
{
    return stored < sizeof kStoredToKind / sizeof kStoredToKind[0] ? kStoredToKind[stored] : -1;
}
// Only the low four bits count: 0x12 and 0x02 both give 0. Values not listed give -1.
int32_t SubCodeOf(int16_t stored)
{
    switch (stored & 0xF)
    {
    case 1: return 4;
    case 2: return 0;
    case 3: return 1;
    case 9: return 5;
    case 10: return 2;
    case 11: return 3;
    case 13: return 6;
    default: return -1;
    }
}

// The members of a trigger item as the file and the trigger-condition library use them.
struct TriggerItem
{
    // The item refers to the settings entry and copies nothing, so an assignment through its
    // accessors changes the project's settings directly.
    explicit TriggerItem(ProjectTriggerSetting& item) : setting(item) {}
    uint32_t& Number() { return setting.m_ScriptNumber; }
    uint32_t& Enabled() { return setting.m_EnableFlag; }
    uint32_t& Scratch() { return setting.m_EntryNumber; }
    uint32_t& Kind() { return setting.m_Condition.m_ConditionKind; }
    int32_t& SubCode() { return setting.m_Condition.m_ModeWord; }
    // Saving asks the library for a condition by this number. Loading instead passes the address
    // of the whole condition setting, through ConditionKey.
    uint32_t& ConditionRef() { return setting.m_Condition.m_ConditionNumbers[0]; }
    WPARAM ConditionKey() { return reinterpret_cast<WPARAM>(&setting.m_Condition); }
    ProjectTriggerSetting& setting;
};

bool IsAddressKind(uint32_t kind)
{
    return kind == kAddressKindA || kind == kAddressKindB;
}

// Cuts a 32-bit setting to the width of the file field without a range check: 300 becomes 44 in
// one byte.
template <typename T> T LowBits(uint32_t value)
{
    return static_cast<T>(value);
}

// A project that names controller data by tag keeps a project script's condition as typed, in the
// entry's note, and never hands it to the trigger-condition library: the condition is read from that
// text. False when the library's condition is the one to store.
bool ConditionOfTypedText(const TriggerConditionSetting& trigger, const ProjectSettings& settings,
                          FigureTextRecord& condition)
{
    // The kind is tested first, so the typed text is read only in projects that name their data by
    // tag.
    return settings.m_TagProtocolKind == kTagNameProtocolKind && TypedTriggerCondition::Read(trigger, condition);
}

// Undoes LowBits for signed values: -1 is stored as 0xFF and comes back as 0xFFFFFFFF. Without the
// signed cast it would come back as 255.
uint32_t SignExtended8(uint8_t stored)
{
    return static_cast<uint32_t>(static_cast<int8_t>(stored));
}
uint32_t SignExtended16(int16_t stored)
{
    return static_cast<uint32_t>(static_cast<int32_t>(stored));
}
} // namespace

// Fills every block from the settings and returns 0 only when the accounts cannot be stored. By
// then most blocks have changed, so the object must not be written to a file after a 0;
// SaveProjectFile returns at that point.
int CProjectDatFile::FromSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    HeaderFromSettings(settings);
    SystemBlocksFromSettings(settings);
    MessageFormatFromManager();
    TriggersFromSettings(settings);
    EntryListFromSettings(bundle.m_UserAccountSettings, settings);
    CString firstGroup;
    FetchUiText(TXT_UI_SER_FIRST_GROUP_NAME, firstGroup);
    // The accounts are stored in the panel's order; the caller's list keeps its own.
    if (!StoreAccounts(bundle.m_UserAccountSettings, firstGroup))
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_TOO_MANY_ACCOUNTS), MB_OK | MB_ICONERROR);
        return 0;
    }
    TailFromSettings(settings);
    // The length fields come last, when the blocks, the accounts and the tail are in place.
    SetLengthFields();
    return 1;
}

// There are three outcomes: 0 when the format does not keep this model in the header, the low byte
// of the model code itself, or the low byte of the code the project database answers.
uint8_t CProjectDatFile::ModelByteOf(int32_t model, const FormatProfile& profile)
{
    if (!profile.KeepsHeaderModel(model))
        return 0;
    if (!profile.series->AsksModelByte(profile.versionNumber))
        return static_cast<uint8_t>(model);
    CString modelText;
    int32_t code = 0;
    // Two questions in a row: the first turns the model into the name of its settings file, the
    // second turns that name into a code. The second needs the text that the first fills in. If no
    // code is answered, the byte is 0.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SETTINGS_FILE_NAME, static_cast<WPARAM>(model),
               reinterpret_cast<LPARAM>(&modelText));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_OF_SETTINGS_FILE, reinterpret_cast<WPARAM>(&modelText),
               reinterpret_cast<LPARAM>(&code));
    return LowBits<uint8_t>(static_cast<uint32_t>(code));
}

// This also changes the caller's settings: their version text is replaced by the version the
// project database reports.
void CProjectDatFile::HeaderFromSettings(ProjectSettings& settings)
{
    m_header.model = ModelByteOf(settings.m_ModelCode, m_profile);
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    // Four decimals round off the float's inexact tail: 4.7 held as a float becomes "4.7000".
    // ParseVersion then works from this text.
    settings.m_FormatVersionText.Format("%0.4f", static_cast<double>(version));
    ParseVersion(settings.m_FormatVersionText);
    m_header.opt8 = settings.m_Opt8;
    m_header.mode = LowBits<uint8_t>(settings.m_ModelVariant);
    m_header.opt18 = settings.m_Opt18;
    m_header.opt19 = settings.m_Opt19;
    m_header.opt20 = settings.m_Opt20;
    m_header.opt21 = LowBits<uint8_t>(settings.m_Opt21);
    // Only 0 to 3 are stored; with another value the header byte keeps what it held.
    if (settings.m_Opt22 >= 0 && settings.m_Opt22 <= 3)
        m_header.opt22 = static_cast<uint8_t>(settings.m_Opt22);
}

void CProjectDatFile::SystemBlocksFromSettings(const ProjectSettings& settings)
{
    SystemBlockConversions::Save(m_system1, m_addressA1, settings, *m_profile.series);
    m_system1.opt50 = settings.m_Opt50;

    SystemBlock2& b2 = m_system2;
    b2.opt64 = settings.m_Opt64 != 0 ? 1 : 0;
    // Byte 68 is stored only while m_Opt34 is 1 and the value is 0 or 1, and word 70 only when
    // m_Opt68 is exactly 1. Otherwise the block keeps its earlier contents.
    if (settings.m_Opt34 == 1 && settings.m_Opt68 <= 1)
        b2.opt68 = static_cast<uint8_t>(settings.m_Opt68);
    if (settings.m_Opt34 == 1 && settings.m_Opt68 == 1)
        b2.opt70 = settings.m_Opt70;
    b2.opt72 = settings.m_Opt72 == 1 ? 1 : 0;
    m_optionPair.opt76 = ProjectFileConversions::SaveIsOne(settings.m_Opt76);
    m_optionPair.opt77 = ProjectFileConversions::SaveIsOne(settings.m_Opt77);
    m_addressA2 = ProjectFileAddress::Store(settings.m_Addr80, Bits::Kept, *m_profile.series);

    // This format clears the option bytes before setting the options' bits.
    m_system3.bits88 = 0;
    m_system3.bits90 = 0;
    m_system3.bits92 = 0;
    SystemBlockConversions::Save(m_system3, Bits::Folded, settings, *m_profile.series);

    SystemBlock4& b4 = m_system4;
    b4.bits112 = 0;
    ProjectFileConversions::SaveBit(b4.bits112, 0, settings.m_Opt112b0);
    // The single setting stands for twenty bits: the upper six of byte 113, all eight of byte 114
    // and the lower six of byte 115. Bits 0 and 1 of byte 113 and bit 6 of byte 115 are options of
    // their own, so they are set after the masks, which would otherwise overwrite them.
    const bool all = settings.m_Opt113All == 1;
    b4.bits113 = all ? 0xFC : 0x00;
    ProjectFileConversions::SaveBit(b4.bits113, 0, settings.m_Opt113b0);
    ProjectFileConversions::SaveBit(b4.bits113, 1, settings.m_Opt113b1);
    b4.bits114 = all ? 0xFF : 0x00;
    b4.bits115 = all ? 0x3F : 0x00;
    ProjectFileConversions::SaveBit(b4.bits115, 6, settings.m_Opt115b6);
    b4.addr116 = ProjectFileAddress::Store(settings.m_Addr116, Bits::Folded, *m_profile.series);
    CopyText(b4.text124, settings.m_Text124, true);
    b4.bits132 = 0;
    ProjectFileConversions::SaveBit(b4.bits132, 0, settings.m_Opt132b0);
    ProjectFileConversions::SaveBit(b4.bits132, 1, settings.m_Opt132b1);
    b4.opt134 = settings.m_Opt134;
    b4.opt136 = settings.m_Opt136;
    b4.opt138 = settings.m_Opt138;

    CopyText(m_texts.projectName, settings.m_ProjectName);
    CopyText(m_texts.text192, settings.m_Text192);
    CopyText(m_texts.text236, settings.m_Text236);
    m_texts.opt280 = settings.m_Opt280;
}

void CProjectDatFile::MessageFormatFromManager()
{
    SystemBlockConversions::MessageFormatFromManager(m_messageFormat, *m_profile.series);
}

// Handles as many entries as both the format and the settings table have, so neither array is read
// past its end. Blocks beyond that count keep their contents.
void CProjectDatFile::TriggersFromSettings(ProjectSettings& settings)
{
    const int triggers =
        std::min<int>(Layout().OneTrigger() ? 1 : TRIGGER_ENTRIES, settings.m_TriggerTable.m_Entries.GetSize());
    for (int i = 0; i < triggers; ++i)
    {
        TriggerItem item(settings.m_TriggerTable.m_Entries[i]);
        // Only an enable value of exactly 1 counts as on; other values are stored as off.
        const bool on = item.Enabled() == 1;
        m_triggers[static_cast<size_t>(i)].enabled = on ? 1 : 0;
        // The one trigger's switch keeps its value only while it is on.
        m_triggers[static_cast<size_t>(i)].number =
            on || !Layout().OneTrigger() ? LowBits<int16_t>(item.Number()) : 0;
        StoreTrigger(i, settings);
    }
}

// Works in two passes: numbers and enable flags first, then the conditions. When LoadTrigger stops
// the second pass, the remaining triggers still have their number and flag, but their condition is
// not loaded.
void CProjectDatFile::TriggersToSettings(ProjectSettings& settings)
{
    const int triggers =
        std::min<int>(Layout().OneTrigger() ? 1 : TRIGGER_ENTRIES, settings.m_TriggerTable.m_Entries.GetSize());
    for (int i = 0; i < triggers; ++i)
    {
        TriggerItem item(settings.m_TriggerTable.m_Entries[i]);
        const TriggerEntryBlock& entry = m_triggers[static_cast<size_t>(i)];
        // The one trigger of format 4.50 is on at an enable word of exactly 1 and read only then.
        if (Layout().OneTrigger() && entry.enabled != 1)
        {
            item.Enabled() = 0;
            // Leaves the number and the condition of the entry as they were. With one trigger
            // there is no later entry that this return could skip.
            return;
        }
        // The stored word is read as unsigned, so -1 in the file becomes 65535.
        item.Number() = static_cast<uint16_t>(entry.number);
        item.Enabled() = entry.enabled != 0 ? 1 : 0;
    }
    for (int i = 0; i < triggers; ++i)
        if (!LoadTrigger(i, settings))
            break;
}

// The entry is cleared before the condition is asked for, so a kind without an operand is stored
// with zero bytes and not with the remains of an earlier trigger. The scratch number in the
// settings is reset as well.
void CProjectDatFile::StoreTrigger(int index, ProjectSettings& settings)
{
    TriggerItem item(settings.m_TriggerTable.m_Entries[index]);
    TriggerEntryBlock& entry = m_triggers[static_cast<size_t>(index)];
    item.Scratch() = 0;
    entry.kind = ProjectModeToRecord(item.Kind());
    entry.reserved13 = 0;
    entry.subCode = 0;
    memset(entry.operand, 0, sizeof entry.operand);
    FigureTextRecord condition;
    if (!ConditionOfTypedText(item.setting.m_Condition, settings, condition))
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, item.ConditionRef(),
                   reinterpret_cast<LPARAM>(&condition));
    // Without a condition text there is no operand to store. The kind is already set, and the
    // operand stays zero.
    if (condition.m_FirstTexts.IsEmpty())
        return;
    const TextValuesEntry& operand = condition.m_FirstTexts[0];
    // For the address kinds the handle is in the second value of the first text, the place where
    // LoadTrigger puts it.
    if (IsAddressKind(item.Kind()))
    {
        const TagRefSpec stored = ProjectFileAddress::Store(static_cast<uint32_t>(operand.m_Values[1]),
                                                            Bits::Folded, *m_profile.series);
        memcpy(entry.operand, &stored, sizeof stored);
    }
    else if (item.Kind() == kValueKind)
    {
        // The panel keeps the value's integer part in tenths; stored files rely on it.
        const int32_t tenths = static_cast<int32_t>(atof(operand.m_Text)) * kValueScale;
        // The text "12.7" is cut to 12 and stored as 120; LoadTrigger divides by ten and shows 12
        // again.
        memcpy(entry.operand, &tenths, sizeof tenths);
    }
}

void CProjectDatFile::EntryListFromSettings(AddressListSetting& list, const ProjectSettings& settings)
{
    ListHeaderFromList(m_entryList, list, *m_profile.series);
    // Bit 7 must be set after the call above, which starts by clearing the whole flag byte.
    ProjectFileConversions::SaveBit(m_entryList.flags, 7, settings.m_Opt560b7);
}

// List flags 1 to 5 go to the bits of the same number, so flags 1 and 3 alone give 0x0A. The
// second value and the two addresses are stored only while their flag is on; otherwise the block
// keeps what it held.
void CProjectDatFile::ListHeaderFromList(EntryListBlock& block, AddressListSetting& list,
                                         const SerializerSeries& series)
{
    block.flags = 0;
    ProjectFileConversions::SaveBit(block.flags, 1, list.ListFlag1());
    ProjectFileConversions::SaveBit(block.flags, 2, list.ListFlag2());
    ProjectFileConversions::SaveBit(block.flags, 3, list.ListFlag3());
    ProjectFileConversions::SaveBit(block.flags, 4, list.ListFlag4());
    ProjectFileConversions::SaveBit(block.flags, 5, list.ListFlag5());
    block.listValue1 = LowBits<uint8_t>(static_cast<uint16_t>(list.ListValue1()));
    if (list.ListFlag2() == 1)
        block.listValue2 = LowBits<uint8_t>(list.ListValue2());
    if (list.ListFlag1() == 1)
        block.listAddress1 = ProjectFileAddress::Store(list.ListAddress1(), Bits::Kept, series);
    if (list.ListFlag3() == 1)
        block.listAddress2 = ProjectFileAddress::Store(list.ListAddress2(), Bits::Kept, series);
}

void CProjectDatFile::TailFromSettings(const ProjectSettings& settings)
{
    // The stored length covers the trailer and the final block together, not the trailer alone.
    m_trailer.length = static_cast<int32_t>(sizeof m_trailer + sizeof m_final);
    // In a format without these bytes, both keep the values the blocks already had.
    if (Layout().closingOptionBytes)
    {
        m_trailer.trailerByte = LowBits<uint8_t>(settings.m_TrailerByte);
        m_final.final0 = LowBits<uint8_t>(settings.m_ExpansionModuleInUse);
    }
    m_final.final4 = LowBits<int16_t>(settings.m_ExpansionScriptNumber);
    m_final.final6 = LowBits<int16_t>(settings.m_ExpansionValue);
}

// The reverse of FromSettings. It returns 1 even when a trigger's condition is refused. The
// project name and the version text are not taken from the file here; ReadBlocks and
// HeaderToSettings do that.
int CProjectDatFile::ToSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    settings.m_FileLength = m_header.lengthLow;
    settings.m_ModelCode = m_profile.ModelOfHeader(m_header.model);
    settings.m_Opt8 = m_header.opt8;
    settings.m_ModelVariant = m_header.mode;
    settings.m_Opt18 = m_header.opt18;
    settings.m_Opt19 = m_header.opt19;
    settings.m_Opt20 = m_header.opt20;
    settings.m_Opt21 = m_header.opt21;
    // For a format that does not read this byte, the setting keeps its value.
    if (Layout().readsHeaderByte22)
        settings.m_Opt22 = m_header.opt22;
    SystemBlocksToSettings(settings);
    settings.m_Opt460 = 0;
    TriggersToSettings(settings);
    MessageFormatToManager();
    EntryListToSettings(bundle.m_UserAccountSettings, settings);
    TailToSettings(settings);
    return 1;
}

void CProjectDatFile::SystemBlocksToSettings(ProjectSettings& settings) const
{
    // This call comes first because the test of m_Opt34 below uses the settings as the call leaves
    // them.
    SystemBlockConversions::Load(m_system1, m_addressA1, settings, *m_profile.series);
    settings.m_Opt50 = m_system1.opt50;

    const SystemBlock2& b2 = m_system2;
    settings.m_Opt64 = b2.opt64 != 0 ? 1 : 0;
    if (settings.m_Opt34 == 1 && b2.opt68 <= 1)
        settings.m_Opt68 = b2.opt68;
    // The word is taken whatever m_Opt34 and m_Opt68 say, although saving writes it only under
    // both conditions.
    settings.m_Opt70 = b2.opt70;
    settings.m_Opt72 = b2.opt72 == 1 ? 1 : 0;
    settings.m_Opt76 = ProjectFileConversions::LoadFlag(m_optionPair.opt76);
    settings.m_Opt77 = ProjectFileConversions::LoadFlag(m_optionPair.opt77);
    ProjectFileAddress::Register(m_addressA2, Bits::Kept, settings.m_Addr80, *m_profile.series);

    SystemBlockConversions::Load(m_system3, Bits::Folded, settings, *m_profile.series);

    const SystemBlock4& b4 = m_system4;
    settings.m_Opt112b0 = ProjectFileConversions::LoadBit(b4.bits112, 0);
    settings.m_Opt113b0 = ProjectFileConversions::LoadBit(b4.bits113, 0);
    settings.m_Opt113b1 = ProjectFileConversions::LoadBit(b4.bits113, 1);
    // All twenty bits must be set; one clear bit gives 0. The masks leave out the separate
    // options, so the bytes 0xFD, 0xFF and 0x7F still give 1.
    settings.m_Opt113All = (b4.bits113 & 0xFC) == 0xFC && b4.bits114 == 0xFF && (b4.bits115 & 0x3F) == 0x3F ? 1 : 0;
    settings.m_Opt115b6 = ProjectFileConversions::LoadBit(b4.bits115, 6);
    // Cleared first, so that no earlier address remains when Register does not supply one.
    settings.m_Addr116 = 0;
    ProjectFileAddress::Register(b4.addr116, Bits::Folded, settings.m_Addr116, *m_profile.series);
    settings.m_Text124 = FieldText(b4.text124);
    settings.m_Opt132b0 = ProjectFileConversions::LoadBit(b4.bits132, 0);
    settings.m_Opt132b1 = ProjectFileConversions::LoadBit(b4.bits132, 1);
    settings.m_Opt134 = b4.opt134;
    settings.m_Opt136 = b4.opt136;
    settings.m_Opt138 = b4.opt138;

    settings.m_Text192 = FieldText(m_texts.text192);
    settings.m_Text236 = FieldText(m_texts.text236);
    settings.m_Opt280 = m_texts.opt280;
}

// The result tells TriggersToSettings whether to go on: false ends the loading of further
// conditions. Kinds without an operand return true as soon as kind and sub-code are set.
bool CProjectDatFile::LoadTrigger(int index, ProjectSettings& settings)
{
    TriggerItem item(settings.m_TriggerTable.m_Entries[index]);
    const TriggerEntryBlock& entry = m_triggers[static_cast<size_t>(index)];
    item.Scratch() = 0;
    // An unknown code gives -1, which as an unsigned kind matches neither the address kinds nor
    // the value kind, so the operand is not read.
    item.Kind() = static_cast<uint32_t>(ProjectModeToModel(entry.kind));
    item.SubCode() = SubCodeOf(entry.subCode);
    FigureTextRecord condition;
    uint32_t handle = 0;
    if (IsAddressKind(item.Kind()))
    {
        TagRefSpec stored;
        memcpy(&stored, entry.operand, sizeof stored);
        // When the address cannot be registered, the trigger keeps its kind but gets no condition,
        // and loading goes on with the next one.
        if (!ProjectFileAddress::Register(stored, Bits::Folded, handle, *m_profile.series))
        {
            item.ConditionRef() = 0;
            return true;
        }
        // The library checks a condition as text, so the handle is first turned into the address
        // text. If the device manager gives none, the kind is reset to 0 and loading stops.
        if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_ADDRESS_TEXT, handle,
                       reinterpret_cast<LPARAM>(&condition.m_FirstConditionText)) == 0)
        {
            item.Kind() = 0;
            return false;
        }
    }
    else if (item.Kind() == kValueKind)
    {
        int32_t tenths = 0;
        memcpy(&tenths, entry.operand, sizeof tenths);
        condition.m_FirstConditionText.Format("%d", tenths / kValueScale);
        condition.m_FirstDataType = 0;
    }
    else
        return true;
    // The condition must pass this check before it is stored under the same key. A refused one
    // resets the kind to 0, so no trigger is left with a kind whose condition is missing.
    if (SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_CHECK_CONDITION, item.ConditionKey(),
                   reinterpret_cast<LPARAM>(&condition)) < 1)
    {
        item.Kind() = 0;
        return false;
    }
    // The check worked on the text alone, so the handle is added afterwards. StoreTrigger reads it
    // from this place at the next save. An entry is added when the list is empty, so that index 0
    // exists.
    if (IsAddressKind(item.Kind()))
    {
        if (condition.m_FirstTexts.IsEmpty())
            condition.m_FirstTexts.Add(TextValuesEntry());
        condition.m_FirstTexts[0].m_Values[1] = static_cast<int32_t>(handle);
    }
    SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_STORE_CONDITION, item.ConditionKey(),
               reinterpret_cast<LPARAM>(&condition));
    return true;
}

void CProjectDatFile::MessageFormatToManager() const
{
    SystemBlockConversions::MessageFormatToManager(m_messageFormat, *m_profile.series);
}

// Bit 7 of the flag byte belongs to the project settings and the lower flags to the list, so one
// byte fills two records.
void CProjectDatFile::EntryListToSettings(AddressListSetting& list, ProjectSettings& settings)
{
    settings.m_Opt560b7 = ProjectFileConversions::LoadBit(m_entryList.flags, 7);
    ListHeaderToList(m_entryList, list, *m_profile.series);
    LoadAccounts(list);
}

// The flags are loaded first because they decide what else is read. While a flag is off, the list
// keeps its own value or address, and the field in the block is ignored.
void CProjectDatFile::ListHeaderToList(const EntryListBlock& block, AddressListSetting& list,
                                       const SerializerSeries& series)
{
    list.ListFlag1() = ProjectFileConversions::LoadBit(block.flags, 1);
    list.ListFlag2() = ProjectFileConversions::LoadBit(block.flags, 2);
    list.ListFlag3() = ProjectFileConversions::LoadBit(block.flags, 3);
    list.ListFlag4() = ProjectFileConversions::LoadBit(block.flags, 4);
    list.ListFlag5() = ProjectFileConversions::LoadBit(block.flags, 5);
    list.ListValue1() = block.listValue1;
    if (list.ListFlag2() == 1)
        list.ListValue2() = block.listValue2;
    if (list.ListFlag1() == 1)
        ProjectFileAddress::Register(block.listAddress1, Bits::Kept, list.ListAddress1(), series);
    if (list.ListFlag3() == 1)
        ProjectFileAddress::Register(block.listAddress2, Bits::Kept, list.ListAddress2(), series);
}

void CProjectDatFile::TailToSettings(ProjectSettings& settings) const
{
    if (Layout().closingOptionBytes)
    {
        // The trailer byte is widened with its sign, so a setting of -1, cut to 0xFF on saving,
        // comes back as -1.
        settings.m_TrailerByte = SignExtended8(m_trailer.trailerByte);
        settings.m_ExpansionModuleInUse = m_final.final0;
    }
    // Both words are widened with their sign, which restores negative values that TailFromSettings
    // cut to 16 bits.
    settings.m_ExpansionScriptNumber = SignExtended16(m_final.final4);
    settings.m_ExpansionValue = SignExtended16(m_final.final6);
}
