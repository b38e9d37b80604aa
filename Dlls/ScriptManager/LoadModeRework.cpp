/*
 * Fills in missing reference lists from the bracketed groups of the script sources and, in the
 * modes that go further, spells the references anew from their device addresses and compiles the
 * scripts. Apply drives the steps on two lists: the loaded one keeps the old reference texts,
 * while a working copy receives the new ones, and Rewrite pairs them by index. A reference added
 * to one list must therefore be added to the other at the same place. The steps share the
 * built-from-text marks, the station limits and the address kind, so these have to be set before
 * the texts are made.
 */
#include "LoadModeRework.h"

#include "BracketReferences.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScriptCompiler/ScriptCompilerExports.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "DeviceNumbers.h"
#include "SlotTable.h"

namespace
{
// Asked of the core when the project manager does not answer the station limits.
constexpr UINT CORE_GET_STATION_LIMITS = 1098;
} // namespace

// Answers false after merely building lists too, although loaded may have gained references by
// then.
bool LoadModeRework::Apply(int mode, ScriptItemList& loaded)
{
    // A series that does not rewrite still gets its reference lists; the sources stay as they are.
    if (mode == SCRIPT_LOAD_REWRITE && !m_Series.rewritesOnLoad)
        mode = SCRIPT_LOAD_BUILD_REFERENCES;
    // The range test relies on the four modes being consecutive numbers; a mode outside it leaves
    // the list untouched.
    if (mode < static_cast<int>(SCRIPT_LOAD_BUILD_REFERENCES) || mode > static_cast<int>(SCRIPT_LOAD_CONVERT_TAGS))
        return false;
    ScriptItemList work(loaded);
    // One mark for each script, by its position in the list. Only BuildReferenceLists sets marks,
    // so converted tags do get new texts from their parsed addresses.
    m_BuiltFromText.assign(loaded.GetCount(), false);
    if (mode == SCRIPT_LOAD_BUILD_REFERENCES || mode == SCRIPT_LOAD_REWRITE)
        BuildReferenceLists(loaded, work);
    if (mode == SCRIPT_LOAD_BUILD_REFERENCES)
        return false;
    if (mode == SCRIPT_LOAD_CONVERT_TAGS)
        ConvertTags(loaded, work);
    if (mode == SCRIPT_LOAD_STATION_LIMITS)
        ReadStationLimits();
    // For a series that does not ask, the kind stays -1 and goes into the addresses that way.
    if (m_Series.asksAddressKind)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_MODEL_VALUES, 0, reinterpret_cast<LPARAM>(&m_AddressKind));
    TextsFromAddresses(work, mode);
    return Rewrite(loaded, work);
}

// Adding to both lists in one place keeps index j naming the same reference in each, which Rewrite
// depends on.
void LoadModeRework::Append(ScriptItemRecord& loaded, ScriptItemRecord& work,
                            const NamedArrayRecord& reference)
{
    loaded.m_FirstArray.Add(reference);
    work.m_FirstArray.Add(reference);
}

// A script that came with references keeps them; only an empty list is filled from the text.
void LoadModeRework::BuildReferenceLists(ScriptItemList& loaded, ScriptItemList& work)
{
    for (int i = 0; i < work.GetCount(); ++i)
    {
        if (work.At(i).m_FirstArray.GetSize() != 0)
            continue;
        m_BuiltFromText[i] = true;
        for (CString group : BracketReferences::Groups(work.At(i).GetSource()))
        {
            // The name is kept without its closing bracket; an empty pair of brackets leaves
            // nothing and is no reference.
            group.Remove(']');
            if (group.IsEmpty())
                continue;
            NamedArrayRecord reference;
            reference.m_Name = group;
            Append(loaded.At(i), work.At(i), reference);
        }
    }
}

// Each bracket group goes through the device manager's tag notation, then its validation; a group
// it accepts becomes a reference with the address it parsed.
void LoadModeRework::ConvertTags(ScriptItemList& loaded, ScriptItemList& work)
{
    // A tag setting of 1 converts to the display notation, any other value converts from it.
    const UINT notation = m_TagSetting == 1 ? WM_DM_TO_DISPLAY_NOTATION : WM_DM_FROM_DISPLAY_NOTATION;
    for (int i = 0; i < work.GetCount(); ++i)
    {
        if (work.At(i).m_FirstArray.GetSize() != 0)
            continue;
        for (CString group : BracketReferences::Groups(work.At(i).GetSource()))
        {
            group.Remove(']');
            CString text = group;
            SendToSlot(SLOT_DEVICE_MANAGER, notation, 0, reinterpret_cast<LPARAM>(&text));
            AddressTextRequest request;
            request.m_AddressText = text;
            if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_VALIDATE_ADDRESS, 0,
                           reinterpret_cast<LPARAM>(&request)) != 1)
                continue;
            NamedArrayRecord reference;
            // The name stays as written in the source and not as converted, since Rewrite searches
            // the source for exactly this text.
            reference.m_Name = group;
            reference.m_Address.m_Device = request.m_Address.m_DeviceNumber;
            reference.m_Address.m_Station = request.m_Address.m_StationNumber;
            reference.m_Address.m_Bit = static_cast<uint8_t>(request.m_Address.m_BitNumber);
            reference.m_Address.m_Address = request.m_Address.m_AddressNumber;
            Append(loaded.At(i), work.At(i), reference);
        }
    }
}

// The core is asked only when the project manager answers 0. If neither writes the limits, they
// stay at 0 to 255.
void LoadModeRework::ReadStationLimits()
{
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&m_LowestStation),
                   reinterpret_cast<LPARAM>(&m_HighestStation)) == 0)
        SendToSlot(SLOT_CORE, CORE_GET_STATION_LIMITS, reinterpret_cast<WPARAM>(&m_LowestStation),
                   reinterpret_cast<LPARAM>(&m_HighestStation));
}

// Copies the stored address and changes only the station, and that only in the station limits
// mode. With limits 1 to 10, station 12 of device 5 becomes 0, while station 8 is kept.
DeviceAddress LoadModeRework::AddressFor(const NamedArrayRecord& reference, int mode) const
{
    DeviceAddress address;
    address.m_DeviceNumber = reference.m_Address.m_Device;
    address.m_StationNumber = reference.m_Address.m_Station;
    address.m_AddressNumber = reference.m_Address.m_Address;
    address.m_BitNumber = reference.m_Address.m_Bit;
    address.m_AddressKind = m_AddressKind;
    if (mode != SCRIPT_LOAD_STATION_LIMITS)
        return address;
    const uint8_t device = address.m_DeviceNumber;
    const bool outsideLimits =
        address.m_StationNumber < m_LowestStation || address.m_StationNumber > m_HighestStation;
    // Device 115 belongs to neither group and loses its station whatever the limits are; device 0
    // keeps its station even outside them.
    if ((DeviceNumbers::IsExternal(device) && outsideLimits) || DeviceNumbers::IsNeither(device))
        address.m_StationNumber = 0;
    return address;
}

// A reference the device manager does not accept gets an empty text, which the rewrite leaves alone.
void LoadModeRework::TextsFromAddresses(ScriptItemList& work, int mode)
{
    for (int i = 0; i < work.GetCount(); ++i)
    {
        // These references hold a name but no address; formatting their default address would
        // replace what the script says.
        if (m_BuiltFromText[i])
            continue;
        auto& references = work.At(i).m_FirstArray;
        for (int j = 0; j < references.GetSize(); ++j)
        {
            DeviceAddress address = AddressFor(references[j], mode);
            CString text;
            if (SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_CHECK_ADDRESS_DEVICE, 0,
                           reinterpret_cast<LPARAM>(&address)) == 1)
                SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_FORMAT_ADDRESS, reinterpret_cast<WPARAM>(&address),
                           reinterpret_cast<LPARAM>(&text));
            // Only the working copy changes, so the loaded list still has the old text to search
            // for.
            references[j].m_Name = text;
        }
    }
}

// Only whole bracket groups that hold the old text exactly take the new one; an empty new text (an
// address the device manager did not accept) keeps the written reference.
bool LoadModeRework::Rewrite(ScriptItemList& loaded, const ScriptItemList& work)
{
    bool reworked = false;
    for (int i = 0; i < loaded.GetCount(); ++i)
    {
        ScriptItemRecord& script = loaded.At(i);
        const auto& newTexts = work.At(i).m_FirstArray;
        for (int j = 0; j < script.m_FirstArray.GetSize() && j < newTexts.GetSize(); ++j)
        {
            // Set for each pair, even when the text stays the same; the result is false only when
            // no script has a reference.
            reworked = true;
            const CString from = BracketReferences::Bare(script.m_FirstArray[j].m_Name);
            const CString to = BracketReferences::Bare(newTexts[j].m_Name);
            // Texts that differ only in case count as equal, so the source keeps its own spelling.
            if (!m_BuiltFromText[i] && !to.IsEmpty() && from.CompareNoCase(to) != 0)
                BracketReferences::Replace(script.m_SourceText, from, to);
        }
        // Each script is compiled, including those without a replacement. On any answer but 1 the
        // compiled flag is not set here.
        if (m_Compiler.Compile(script, COMPILE_KIND_SCRIPT) == 1)
            script.SetCompiledFlag(1);
    }
    return reworked;
}
