// The report of the 4.10 logging settings' reading (1081 of the installed library), which takes a 4.10
// project into the current format: the stored addresses the device manager refuses, which are dropped,
// in one warning box; the addresses the settings keep (the alarm log's own and the general block's
// logging address among them) are not told, and nothing to tell shows nothing.
#include "SideFiles410Fixture.h"

#include <algorithm>
#include <set>
#include <string>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "DeviceManagerDouble.h"
#include "LoggingSettings410Golden.h"

namespace LoggingConversionReport410Tests
{
class LoggingConversionReport410 : public SideFiles410Fixture
{
protected:
    LoggingConversionReport410()
    {
        // The report's texts, by their numbers; every other text as the fixture answers it.
        m_strings.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                if (message != WM_STR_GET_UI_TEXT && message != WM_STR_GET_MESSAGE_TEXT)
                    return 0;
                auto& text = *reinterpret_cast<CString*>(lParam);
                if (wParam == TXT_MSG_SER_LOGGING_ADDRESSES_DROPPED)
                    text = "dropped: %s";
                else if (wParam == TXT_MSG_SER_STORED_ADDRESS)
                    text = "%u/%u/%u";
                else
                    text.Format("text %u", static_cast<unsigned>(wParam));
                return 1;
            });
        for (uint32_t number : {100u, 101u, 102u, 99u, 118u, 0x300u, 0x301u, 0x302u, 0x303u, 0x304u})
            m_devices.Add(1, 0, number, 255, "D" + std::to_string(number));
    }

    DeviceManagerDouble m_devices{m_process};
};

TEST_F(LoggingConversionReport410, TheReadingNamesOnlyTheStoredAddressesItDropped)
{
    golden410::LoggingFile full;
    full.groups = 1;
    full.alarmAddresses = true;
    full.general = true;
    const struct
    {
        const char* name;
        golden410::LoggingFile file;
        std::set<uint32_t> refused;
        const char* box; // null: none
    } cases[] = {
        {"a new project's alarm log and no general addresses", golden410::LoggingFile(), {}, nullptr},
        // the alarm addresses 1 to 4, the further group's and the general block's logging address are
        // kept by the settings, which list their uses themselves
        {"the alarm log's and the general block's addresses", full, {}, nullptr},
        // the third alarm address refused, and the first entry's first optional address
        {"refused addresses", full, {101, 0x302}, "dropped: 1/0/101, 1/0/770"},
        {"refused alone", golden410::LoggingFile(), {101}, "dropped: 1/0/101"},
    };
    for (const auto& c : cases)
    {
        m_folder.Write("PRJ.log", golden410::LoggingSettingsFile(c.file));
        m_devices.m_refusedNumbers = c.refused;
        ProjectSettingsBundle bundle = LoggingProject();
        const size_t before = m_boxes.Count();
        ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1) << c.name;
        if (c.box == nullptr)
        {
            EXPECT_EQ(m_boxes.Count(), before) << c.name << ": " << m_boxes.Last().text;
            continue;
        }
        ASSERT_EQ(m_boxes.Count(), before + 1) << c.name;
        EXPECT_EQ(m_boxes.Last().text, c.box) << c.name;
    }
}

// The file's addresses that the device manager does not hold yet are registered, as a reading does: none
// is dropped, and the reading is announced to the device manager only while it lasts.
TEST_F(LoggingConversionReport410, TheFileIsReadWhileTheDeviceManagerKnowsItAsAReading)
{
    m_devices.m_addresses.clear();
    m_devices.m_texts.clear();
    m_devices.m_newOnlyWhileReading = true;
    m_folder.Write("PRJ.log", golden410::LoggingSettingsFile(golden410::LoggingFile()));
    ProjectSettingsBundle bundle = LoggingProject();
    ASSERT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 1);
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Last().text;
    const auto registered = [&](uint32_t number)
    {
        return std::any_of(m_devices.m_addresses.begin(), m_devices.m_addresses.end(),
                           [&](const DeviceAddress& a)
                           { return a.m_DeviceNumber == 1 && a.m_AddressNumber == number; });
    };
    EXPECT_TRUE(registered(101)) << "the first entry's first optional address";
    EXPECT_EQ(m_devices.m_readingScopes, 0);
}

// A file that cannot be read tells nothing of its addresses: the settings stay as they were.
TEST_F(LoggingConversionReport410, AnUnreadableFileReportsNothing)
{
    golden410::LoggingFile full;
    full.alarmAddresses = true;
    const std::string golden = golden410::LoggingSettingsFile(full);
    m_folder.Write("PRJ.log", golden.substr(0, golden.size() / 2));
    ProjectSettingsBundle bundle = LoggingProject();
    EXPECT_EQ(Ask(WM_SER_IMPORT_LOGGING_SETTINGS_CSV, nullptr, &bundle), 0);
    EXPECT_EQ(m_boxes.Count(), 0u) << m_boxes.Last().text;
}
} // namespace LoggingConversionReport410Tests
