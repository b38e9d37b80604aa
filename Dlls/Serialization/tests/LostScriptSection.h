// "Script.dat" of three scripts (numbers 4, 5 and 6, each with one use and three address lines) whose
// middle section is lost, whole, by its number or by its middle address line, and what every format's
// reader gives for it: the second script's section read in its place (nothing for a section lost whole;
// its own uses and addresses without its number; the lost line as a copy of the line before it), the
// third script's section in its own place.
#pragma once
#include <string>

#include <gtest/gtest.h>

#include "Contracts/Serializer/SerializerMessages.h"
#include "LostEntryFiles.h"
#include "Records/Scripts/ScriptItemList.h"

namespace LostScriptSection
{
// The fields of a device line the format keeps.
enum class DeviceLine
{
    Seven, // station, device, address, bit, value, text, kind
    Six,   // station, device, address, bit, value, text
    Five,  // station, device, address, bit, text
    Four,  // device, address, bit, text
};

struct Loss
{
    const char* what;
    const char* section; // the section that loses the key, or loses itself without a key
    const char* key;
};
inline constexpr Loss kLosses[] = {{"the section lost", "S2", nullptr},
                                   {"its number lost", "S2", "SID"},
                                   {"an address line lost", "S2", "DEV2"}};

// The code file's three scripts, without uses or addresses.
inline void AddScripts(ScriptItemList& list)
{
    for (uint32_t number : {4u, 5u, 6u})
    {
        auto* script = new ScriptItemRecord;
        script->m_ScriptNumber = number;
        script->m_Name.Format("Script%u", number);
        list.Add(TakeOwnership(script));
    }
}

inline std::string DeviceText(DeviceLine form, int device, int address, int bit, const std::string& name)
{
    const std::string numbers =
        std::to_string(device) + "," + std::to_string(address) + "," + std::to_string(bit);
    if (form == DeviceLine::Four)
        return numbers + "," + name;
    if (form == DeviceLine::Five)
        return "0," + numbers + "," + name;
    return "0," + numbers + ",0," + name + (form == DeviceLine::Seven ? ",0" : "");
}

inline bool Write(const std::string& path, const char* countSection, const char* countKey, DeviceLine form,
                  const Loss& loss)
{
    SectionKeys sections = {{countSection, {{countKey, "3"}}}};
    for (int n = 1; n <= 3; ++n)
    {
        const int number = n + 3;
        const std::string numberText = std::to_string(number);
        sections["S" + std::to_string(n)] = {
            {"SID", numberText},
            {"OC", "1"},
            {"1", "1," + numberText + ",0,0,4,U" + numberText},
            {"DC", "3"},
            {"DEV1", DeviceText(form, number, number * 100, 1, "A" + numberText)},
            {"DEV2", DeviceText(form, number, number * 100 + 1, 2, "B" + numberText)},
            {"DEV3", DeviceText(form, number, number * 100 + 2, 3, "C" + numberText)}};
    }
    if (loss.key == nullptr)
        sections.erase(loss.section);
    else
        sections[loss.section].erase(loss.key);
    return LostEntryFiles::WriteSectionKeys(path, sections);
}

inline void ExpectDevice(const NamedArrayRecord& entry, int device, uint32_t address, int bit,
                         const char* name, const char* what)
{
    EXPECT_EQ(entry.m_Address.m_Device, device) << what;
    EXPECT_EQ(entry.m_Address.m_Address, address) << what;
    EXPECT_EQ(entry.m_Address.m_Bit, bit) << what;
    EXPECT_STREQ(entry.m_Name, name) << what;
}

inline void ExpectUse(const ScriptItemRecord& script, const char* name, const char* what)
{
    ASSERT_EQ(script.m_Uses.GetSize(), 1) << what;
    EXPECT_STREQ(static_cast<const IndexedTextRecord*>(script.m_Uses[0])->m_Text, name) << what;
}

inline void ExpectInPlace(const ScriptItemList& read, const Loss& loss)
{
    ASSERT_EQ(read.GetCount(), 3) << loss.what;
    ExpectUse(read.At(0), "U4", loss.what);
    const ScriptItemRecord& lost = read.At(1);
    EXPECT_EQ(lost.m_ScriptNumber, 5u) << loss.what;
    if (loss.key == nullptr)
    {
        EXPECT_EQ(lost.m_Uses.GetSize(), 0) << loss.what;
        EXPECT_EQ(lost.m_FirstArray.GetSize(), 0) << loss.what;
    }
    else
    {
        ExpectUse(lost, "U5", loss.what);
        ASSERT_EQ(lost.m_FirstArray.GetSize(), 3) << loss.what;
        ExpectDevice(lost.m_FirstArray[0], 5, 500, 1, "A5", loss.what);
        if (std::string(loss.key) == "DEV2")
            ExpectDevice(lost.m_FirstArray[1], 5, 500, 1, "A5", loss.what);
        else
            ExpectDevice(lost.m_FirstArray[1], 5, 501, 2, "B5", loss.what);
        ExpectDevice(lost.m_FirstArray[2], 5, 502, 3, "C5", loss.what);
    }
    const ScriptItemRecord& third = read.At(2);
    EXPECT_EQ(third.m_ScriptNumber, 6u) << loss.what;
    ExpectUse(third, "U6", loss.what);
    ASSERT_EQ(third.m_FirstArray.GetSize(), 3) << loss.what;
    ExpectDevice(third.m_FirstArray[0], 6, 600, 1, "A6", loss.what);
    ExpectDevice(third.m_FirstArray[1], 6, 601, 2, "B6", loss.what);
    ExpectDevice(third.m_FirstArray[2], 6, 602, 3, "C6", loss.what);
}

// Every loss through `ask` (a script request and its list, answering as the library does): the code
// file's scripts saved, "Script.dat" damaged, then read back.
template <class Ask>
void ExpectEveryLossInPlace(const std::string& path, const char* countSection, const char* countKey,
                            DeviceLine form, Ask ask)
{
    for (const Loss& loss : kLosses)
    {
        ScriptItemList scripts;
        AddScripts(scripts);
        ASSERT_EQ(ask(WM_SER_SAVE_SCRIPT_FILE, scripts), 1) << loss.what;
        ASSERT_TRUE(Write(path, countSection, countKey, form, loss));
        ScriptItemList read;
        ASSERT_EQ(ask(WM_SER_LOAD_SCRIPT_FILE, read), 1) << loss.what;
        ExpectInPlace(read, loss);
    }
}
} // namespace LostScriptSection
