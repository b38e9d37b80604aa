// The format-4.10 binary project file's conversion between its blocks and the settings records, with
// the components that keep what the file stores of theirs: the project database (format version),
// the device manager (addresses), the trigger-condition library and the script manager (the project
// script), the message manager (message format) and the string resources (group name 0).
#include "Format410/Files/CProjectDatFile.h"
#include "Format410/Files/ProjectScriptConversions.h"
#include "Format410/Files/StationBlockConversions.h"

#include <array>
#include <cstdlib>
#include <cstring>

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "Contracts/ScriptManager/ScriptUse.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Format470/ProjectFileAddress.h"
#include "Format470/ProjectFileConversions.h"
#include "Format470/SystemBlockConversions.h"
#include "FormatProfile.h"
#include "MessageBox.h"
#include "SerializerSeries.h"
#include "Records/Editor/CMessageTextList.h"
#include "Records/Project/AddressListSetting.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "SlotTable.h"
#include "UiText.h"

using ProjectFileAddress::Bits;

namespace ser410
{
namespace
{
// Bit 6 of byte 90, which the short third block does not store.
constexpr uint8_t kBit90Unstored = 0x40;
// Byte 88's bit 0, the one option the fewer short options keep of it.
constexpr uint8_t kBit88Stored = 0x01;
} // namespace

// Save and load both ask here, so the first block is written and read back in the same form: a
// plain flag with short system blocks, a block holding an address otherwise.
SystemBlockConversions::FirstBlockForm CProjectDatFile::FirstBlockFormOf() const
{
    return Layout().HasShortSystemBlocks() ? SystemBlockConversions::FirstBlockForm::PlainFlag
                                      : SystemBlockConversions::FirstBlockForm::WithAddress;
}

// Fills the blocks in memory from the bundle; nothing is written to disk here. The accounts come
// first because they are the one step that can refuse: the header, options, message format and
// script are not yet filled by then. The lengths are set last, after the other blocks have their
// contents. Returns 1, or 0 after the message box.
int CProjectDatFile::FromSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    AddressListSetting& list = bundle.m_UserAccountSettings;
    if (!UsersFromList(list))
    {
        AfxMessageBox(MessageBoxText(TXT_MSG_SER_TOO_MANY_ACCOUNTS), MB_OK | MB_ICONERROR);
        return 0;
    }
    HeaderFromSettings(settings);
    OptionsFromSettings(settings);
    MessageFormatFromManager();
    ScriptFromSettings(settings);

    ::CProjectDatFile::ListHeaderFromList(m_userList, list, *m_profile.series);

    // Group name 0 is a text of the string resources, not of the list, so it is fetched here and
    // handed over beside the list.
    CString firstGroup;
    FetchUiText(TXT_UI_SER_FIRST_GROUP_NAME, firstGroup);
    ::CProjectDatFile::StoreGroupNames(m_groupNames, list, firstGroup, true);
    SetLengthFields();
    return 1;
}

// The format version does not come from the settings: the project database is asked, and the
// settings' version text is overwritten with its answer. That is why the settings are not const
// here.
void CProjectDatFile::HeaderFromSettings(ProjectSettings& settings)
{
    m_header.model = ::CProjectDatFile::ModelByteOf(settings.m_ModelCode, m_profile);
    // Starts at 0, so if nothing is written into it the version text becomes "0.0000".
    float version = 0;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    // Four decimals are fixed before the text is parsed: a version of 4.1 becomes "4.1000", which
    // also hides the rounding error of the float.
    settings.m_FormatVersionText.Format("%0.4f", static_cast<double>(version));
    ::CProjectDatFile parser;
    // A temporary file object splits the text. Only its three version bytes are copied below, so
    // the rest of its header never reaches this one.
    parser.ParseVersion(settings.m_FormatVersionText);
    m_header.versionFirst = parser.m_header.versionFirst;
    m_header.versionSecond = parser.m_header.versionSecond;
    m_header.versionThird = parser.m_header.versionThird;
    m_header.versionForm = m_profile.switches.projectHeaderForm;
    m_header.opt8 = settings.m_Opt8;
    m_header.mode = static_cast<uint8_t>(settings.m_ModelVariant);
    m_header.opt18 = settings.m_Opt18;
    m_header.opt19 = settings.m_Opt19;
    m_header.opt20 = settings.m_Opt20;
    m_header.opt21 = static_cast<uint8_t>(settings.m_Opt21);
    // Byte 22 has two forms. With short blocks that keep the full options it is a flag, so a
    // setting of 2 is stored as 0. Otherwise it takes 0 to 2, and only in a series that has the
    // byte; for a setting of 3, or a series without it, the byte stays as the header held it.
    if (Layout().HasShortSystemBlocks() && !Layout().fewerShortOptions)
        m_header.opt22 = settings.m_Opt22 == 1 ? 1 : 0;
    else if (m_profile.series->headerOptionByte22 && settings.m_Opt22 >= 0 && settings.m_Opt22 <= 2)
        m_header.opt22 = static_cast<uint8_t>(settings.m_Opt22);
}

// Fills the option blocks in the full form first and trims them to what the layout stores
// afterwards. The trimming steps must therefore stay behind the saves whose bytes they change.
void CProjectDatFile::OptionsFromSettings(const ProjectSettings& settings)
{
    const bool shortBlocks = Layout().HasShortSystemBlocks();
    SystemBlockConversions::Save(m_options, m_address56, settings, *m_profile.series, FirstBlockFormOf());
    // An option that is on is written as 255 in the short blocks and as 1 elsewhere. The load
    // takes any value but 0 as on, so it reads both.
    m_option64.opt64 = settings.m_Opt64 != 0 ? (shortBlocks ? 255 : 1) : 0;
    // Bytes 68 and 70 hold their options while the option of byte 34 is on, byte 70 only with 68 at 1.
    if (Layout().optionBytes68And70 && settings.m_Opt34 == 1 && settings.m_Opt68 <= 1)
    {
        // With option 68 at 0 only this byte is written, and byte 70 stays as the block held it.
        // When the condition above fails, neither byte is touched.
        m_option64.opt68 = static_cast<uint8_t>(settings.m_Opt68);
        if (settings.m_Opt68 == 1)
            m_option64.opt70 = static_cast<uint8_t>(settings.m_Opt70);
    }
    m_optionPair.opt76 = ProjectFileConversions::SaveIsOne(settings.m_Opt76);
    m_optionPair.opt77 = ProjectFileConversions::SaveIsOne(settings.m_Opt77);
    m_address80 = ProjectFileAddress::Store(settings.m_Addr80, Bits::Kept, *m_profile.series);

    SystemBlockConversions::Save(m_system88, Bits::Kept, settings, *m_profile.series);
    // Clears the bit after the save has filled the byte: 0x43 becomes 0x03.
    if (shortBlocks)
        m_system88.bits90 &= static_cast<uint8_t>(~kBit90Unstored);
    const bool linkAreas = m_profile.switches.projectFileKeepsLinkAreas;
    // The words are signed in the block, but the load reads them as unsigned. A size of 40000 is
    // stored as -25536 and comes back as 40000.
    m_system88.word108 = linkAreas ? static_cast<int16_t>(settings.m_LinkAreaSizes[0]) : 0;
    m_system88.word110 = linkAreas ? static_cast<int16_t>(settings.m_LinkAreaSizes[1]) : 0;

    // Goes before the station tail, which puts its bit 6 into a byte of this same block.
    StationBlockConversions::Save(m_system112, settings, *m_profile.series);
    if (Layout().HasStationTail())
        StationTailFromSettings(settings);
    // The trailing entries are counted, not kept: a count no signed byte holds is stored as none.
    const int32_t trailing = static_cast<int32_t>(settings.m_TrailerByte);
    m_trailing.count = Layout().HasTrailingSection() && trailing >= 0 && trailing <= kMostTrailingEntries
                           ? static_cast<int8_t>(trailing)
                           : 0;

    CopyText(m_names.projectName, settings.m_ProjectName, true);
    CopyText(m_names.text192, settings.m_Text192, true);
    CopyText(m_names.text236, settings.m_Text236, true);
    m_names.opt280 = settings.m_Opt280;
    // Must stay behind the saves above, since it clears bytes they have just filled.
    if (Layout().fewerShortOptions)
        DropUnstoredOptions(settings);
}

// Cuts the filled blocks down to the fewer short options. What is cleared here is what
// OptionsToSettings restores from the settings after a load, so the two lists must be changed
// together.
void CProjectDatFile::DropUnstoredOptions(const ProjectSettings& settings)
{
    m_options.opt34 = ProjectFileConversions::SaveIsOne(settings.m_Opt34);
    m_options.opt47 = 0;
    // A fresh block replaces the whole one, so bytes 68 and 70 lose their values along with byte
    // 64.
    m_option64 = ShortOptionBlock();
    // Keeps bit 0 alone: 0x03 becomes 0x01.
    m_system88.bits88 &= kBit88Stored;
    m_system88.bits90 = 0;
}

// Saves the options that only layouts with a station tail have. One of them, bit 6 of byte 115,
// lies in the station block and not in the tail, so that byte is not zeroed here: its other bits
// belong to the block.
void CProjectDatFile::StationTailFromSettings(const ProjectSettings& settings)
{
    ProjectFileConversions::SaveBit(m_system112.bits115, 6, settings.m_Opt115b6);
    // The byte belongs to the tail alone and starts from 0, so the six bits without an option are
    // stored as 0.
    m_stationTail.bits132 = 0;
    ProjectFileConversions::SaveBit(m_stationTail.bits132, 0, settings.m_Opt132b0);
    ProjectFileConversions::SaveBit(m_stationTail.bits132, 1, settings.m_Opt132b1);
    m_stationTail.opt134 = settings.m_Opt134;
    m_stationTail.opt136 = settings.m_Opt136;
    m_stationTail.opt138 = settings.m_Opt138;
}

// Mirrors StationTailFromSettings field by field; a bit moved in one must move in the other.
void CProjectDatFile::StationTailToSettings(ProjectSettings& settings) const
{
    settings.m_Opt115b6 = ProjectFileConversions::LoadBit(m_system112.bits115, 6);
    settings.m_Opt132b0 = ProjectFileConversions::LoadBit(m_stationTail.bits132, 0);
    settings.m_Opt132b1 = ProjectFileConversions::LoadBit(m_stationTail.bits132, 1);
    settings.m_Opt134 = m_stationTail.opt134;
    settings.m_Opt136 = m_stationTail.opt136;
    settings.m_Opt138 = m_stationTail.opt138;
}

void CProjectDatFile::MessageFormatFromManager()
{
    SystemBlockConversions::MessageFormatFromManager(m_messageFormat, *m_profile.series);
}

void CProjectDatFile::ScriptFromSettings(ProjectSettings& settings)
{
    ProjectScriptConversions::Save(m_script, settings, *m_profile.series);
}

// Hands the blocks already in memory to the settings and to the managers that own the script and
// message format. It checks nothing and answers 1 in every case, so the file must have been read
// before.
int CProjectDatFile::ToSettings(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    ::CProjectDatFile::HeaderToSettings(m_header, m_profile, settings);
    settings.m_Opt21 = m_header.opt21;
    // The same cases in which HeaderFromSettings may store byte 22. In other layouts the settings
    // keep their own value.
    if ((Layout().HasShortSystemBlocks() && !Layout().fewerShortOptions) || m_profile.series->headerOptionByte22)
        settings.m_Opt22 = m_header.opt22;
    OptionsToSettings(settings);
    ScriptToSettings(settings);
    MessageFormatToManager();

    AddressListSetting& list = bundle.m_UserAccountSettings;
    ::CProjectDatFile::ListHeaderToList(m_userList, list, *m_profile.series);
    UserListToSettings(list);
    return 1;
}

// Loads each block over the settings. The shared conversions know nothing of options this layout
// leaves out, so those are copied before the loads and put back after them.
void CProjectDatFile::OptionsToSettings(ProjectSettings& settings) const
{
    // What the fewer short options do not store, the settings keep.
    const uint32_t option47 = settings.m_Opt47;
    const uint32_t option64 = settings.m_Opt64;
    const uint32_t option88b1 = settings.m_Opt88b1;
    const std::array<uint32_t, 7> options90 = settings.m_Opt90b;
    SystemBlockConversions::Load(m_options, m_address56, settings, *m_profile.series, FirstBlockFormOf());
    settings.m_Opt64 = m_option64.opt64 != 0 ? 1 : 0;
    if (Layout().optionBytes68And70)
    {
        // Tests option 34 after the first block has been loaded. A byte 68 above 1 is not taken,
        // and the settings keep their value; byte 70 is taken without a condition.
        if (settings.m_Opt34 == 1 && m_option64.opt68 <= 1)
            settings.m_Opt68 = m_option64.opt68;
        settings.m_Opt70 = m_option64.opt70;
    }
    settings.m_Opt76 = ProjectFileConversions::LoadFlag(m_optionPair.opt76);
    settings.m_Opt77 = ProjectFileConversions::LoadFlag(m_optionPair.opt77);
    ProjectFileAddress::Register(m_address80, Bits::Kept, settings.m_Addr80, *m_profile.series);

    // Copied just before the load below, which fills the array this option is part of.
    const uint32_t option90b6 = settings.m_Opt90b[6];
    SystemBlockConversions::Load(m_system88, Bits::Kept, settings, *m_profile.series);
    if (Layout().HasShortSystemBlocks())
        settings.m_Opt90b[6] = option90b6; // not stored: the settings keep it
    // Going through unsigned 16 bits keeps sizes above 32767 positive. A format without link areas
    // stores zeros, so there the settings' sizes are left alone.
    if (m_profile.switches.projectFileKeepsLinkAreas)
        settings.m_LinkAreaSizes = {static_cast<uint16_t>(m_system88.word108),
                                    static_cast<uint16_t>(m_system88.word110)};

    StationBlockConversions::Load(m_system112, settings, *m_profile.series);
    if (Layout().HasStationTail())
        StationTailToSettings(settings);
    if (Layout().HasTrailingSection())
        settings.m_TrailerByte = static_cast<uint32_t>(m_trailing.count);

    settings.m_ProjectName = FieldText(m_names.projectName);
    settings.m_Text192 = FieldText(m_names.text192);
    settings.m_Text236 = FieldText(m_names.text236);
    settings.m_Opt280 = m_names.opt280;
    // In such a format the one stored value serves two settings, and both are set from it.
    if (m_profile.switches.projectSerialIsValueCT)
        settings.m_ValueCT = m_names.opt280;
    // No block supplies this option, so a load resets it instead of leaving the previous project's
    // value.
    settings.m_Opt460 = 0;
    // Runs last, or the loads above would overwrite the kept values again. The whole array of byte
    // 90 is put back, which includes the bit 6 restored earlier.
    if (Layout().fewerShortOptions)
    {
        settings.m_Opt47 = option47;
        settings.m_Opt64 = option64;
        settings.m_Opt88b1 = option88b1;
        settings.m_Opt90b = options90;
    }
}

void CProjectDatFile::ScriptToSettings(ProjectSettings& settings)
{
    ProjectScriptConversions::Load(m_script, settings, *m_profile.series);
}

// The format goes straight to the message manager, so loading a project changes the manager's
// state as well as the settings.
void CProjectDatFile::MessageFormatToManager() const
{
    SystemBlockConversions::MessageFormatToManager(m_messageFormat, *m_profile.series);
}
} // namespace ser410
