// The installed library of a format whose "Script.dat" keeps its count in the later formats' keys, with
// a script manager that compiles every script and a device manager that hands out handles in the order
// it registers addresses: one script saved with device entries, its device lines as the file holds them,
// a line written over a saved file and the entries a load gives back.
#pragma once
#include <string>
#include <vector>

#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "LaterKeysScriptFiles.h"
#include "Records/Devices/DeviceAddress.h"
#include "ScriptDeviceEntries.h"
#include "ScriptRecords410.h"
#include "SlotTable.h"

class ScriptDeviceLineFiles : public LaterKeysScriptFiles
{
protected:
    explicit ScriptDeviceLineFiles(const char* library) : LaterKeysScriptFiles(library)
    {
        m_compiler.SetScript([](UINT message, WPARAM, LPARAM) -> LRESULT
                             { return message == WM_SCRIPT_COMPILE ? 1 : 0; });
        m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, m_compiler.Handle());
        m_devices.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_DM_REGISTER_ADDRESS)
                    return 0;
                m_registered.push_back(*reinterpret_cast<const DeviceAddress*>(wParam));
                *reinterpret_cast<uint32_t*>(lParam) = static_cast<uint32_t>(m_registered.size());
                return 1;
            });
    }
    ~ScriptDeviceLineFiles() override { Unregister(SLOT_SCRIPT_MANAGER); }

    // The one script saved with these device entries.
    void SaveWith(const std::vector<NamedArrayRecord>& entries)
    {
        const golden410::ScriptGolden pump = {7, "Pump", 3, 11, std::string("\x10\x20\x30", 3), "A=11"};
        ScriptItemList list;
        list.Add(TakeOwnership(NewScriptRecord(pump)));
        for (const NamedArrayRecord& entry : entries)
            list.At(0).m_FirstArray.Add(entry);
        ASSERT_EQ(Ask(WM_SER_SAVE_SCRIPT_FILE, nullptr, &list), 1);
    }
    std::string DeviceLine(int number)
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.SetWholeFileMode(TRUE);
        EXPECT_TRUE(data.LoadWholeFile(FALSE));
        CString key;
        key.Format("DEV%d", number);
        return static_cast<LPCSTR>(data.GetString(key, "", "S1"));
    }
    // The saved script's first device line replaced by this text.
    void WriteFirstLine(const char* line)
    {
        CIniFile data(File("Script.dat").c_str(), "SSG", 1);
        data.WriteString("DEV1", line, "S1");
    }
    // The script's device entries read back; none when the load is refused.
    std::vector<NamedArrayRecord> ReadBack(LRESULT expectedAnswer = 1)
    {
        ScriptItemList read;
        EXPECT_EQ(Ask(WM_SER_LOAD_SCRIPT_FILE, nullptr, &read), expectedAnswer);
        std::vector<NamedArrayRecord> entries;
        if (read.GetCount() == 1)
            for (INT_PTR i = 0; i < read.At(0).m_FirstArray.GetSize(); ++i)
                entries.push_back(read.At(0).m_FirstArray[i]);
        return entries;
    }

    // A device line of five fields, "station,device,address,bit,text": no further value after the bit,
    // no kind after the text. Saved and read back, and a line of the file read field by field, a shorter
    // one setting only its leading fields.
    void ExpectStationFirstFiveFieldLines()
    {
        SaveWith({DeviceEntry(3, 2, 100, 1, 9, "X", 1), DeviceEntry(0, 3, 100, 255, 0, "Pump", 0)});
        EXPECT_EQ(DeviceLine(1), "3,2,100,1,X") << "the further value is not written";
        EXPECT_EQ(DeviceLine(2), "0,3,100,255,Pump");

        std::vector<NamedArrayRecord> back = ReadBack();
        ASSERT_EQ(back.size(), 2u);
        EXPECT_EQ(back[0].m_Address.m_Station, 3);
        EXPECT_EQ(back[0].m_Address.m_Device, 2);
        EXPECT_EQ(back[0].m_Address.m_Address, 100u);
        EXPECT_EQ(back[0].m_Address.m_Bit, 1);
        EXPECT_STREQ(back[0].m_Name, "X");
        EXPECT_EQ(back[0].m_WordCount, NamedArrayRecord().m_WordCount) << "no further value is read";
        EXPECT_EQ(back[1].m_Address.m_Bit, 255);
        EXPECT_STREQ(back[1].m_Name, "Pump");
        ASSERT_EQ(m_registered.size(), 2u);
        EXPECT_EQ(m_registered[0].m_StationNumber, 3);
        EXPECT_EQ(m_registered[0].m_DeviceNumber, 2);
        EXPECT_EQ(m_registered[0].m_AddressNumber, 100u);
        EXPECT_EQ(m_registered[0].m_BitNumber, 1);

        const NamedArrayRecord fresh;
        struct Case
        {
            const char* line;
            uint8_t station;
            uint32_t address;
            uint8_t bit;
            const char* name;
        } cases[] = {
            {"5,2,300,4,Valve", 5, 300, 4, "Valve"},
            {"5,2,300", 5, 300, fresh.m_Address.m_Bit, ""},
            {"5,2,x,4,Valve", 5, 0, 4, "Valve"},
        };
        for (const Case& c : cases)
        {
            SaveWith({DeviceEntry(0, 2, 0, 0, 0, "old", 1)});
            WriteFirstLine(c.line);
            back = ReadBack();
            ASSERT_EQ(back.size(), 1u) << c.line;
            EXPECT_EQ(back[0].m_Address.m_Station, c.station) << c.line;
            EXPECT_EQ(back[0].m_Address.m_Device, 2) << c.line;
            EXPECT_EQ(back[0].m_Address.m_Address, c.address) << c.line;
            EXPECT_EQ(back[0].m_Address.m_Bit, c.bit) << c.line;
            EXPECT_STREQ(back[0].m_Name, c.name) << c.line;
        }
    }

    RecordingWindow m_compiler;
    std::vector<DeviceAddress> m_registered;
};
