// The project's text table through slot 2: the file chosen and its separator, the copies collected and
// refused, and an import that moves the uses to the imported values only when the serializer took the
// whole table.
#include <gtest/gtest.h>

#include <string>

#include "CFileDialogEx.h"
#include "CScreenListWnd.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ProjectManager/TextCsvExchange.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "ProjectManagerFixture.h"

namespace TextTableTests
{
// Answers the file dialog and the serializer from members: a test sets the answers, sends the
// message through slot 2, then reads what both were handed. The other three doubles answer 1 until
// a test changes that.
class TextTable : public ProjectManagerFixture
{
protected:
    void SetUp() override
    {
        ProjectManagerFixture::SetUp();
        // Sent before the doubles below are installed, so nothing it sends shows up in the counts
        // the tests compare.
        Send(WM_PM_APPLY_PROJECT_SETTINGS); // the screen list and the recipe window
        m_window.Settings().m_ProjectName = "Plant";
        CFileDialogEx::SetAnswerer(
            [this](CFileDialogEx& dialog) -> INT_PTR
            {
                // m_PathName carries the proposed name in and the chosen path out, so the proposal
                // has to be read before it is overwritten.
                m_offered = static_cast<const char*>(dialog.m_PathName);
                m_filter = static_cast<const char*>(dialog.m_Filter);
                m_wasOpen = dialog.m_Open;
                dialog.m_PathName = "C:\\Tables\\plant.csv";
                dialog.m_FilterIndex = m_filterIndex;
                return m_dialogAnswer;
            });
        m_serializer.SetScript(
            [this](UINT message, WPARAM wParam, LPARAM) -> LRESULT
            {
                // Every message that reaches this double is read as carrying a TextCsvExchange in
                // wParam, so a test that causes another serializer message must branch before this
                // cast.
                auto& request = *reinterpret_cast<TextCsvExchange*>(wParam);
                m_path = static_cast<const char*>(request.m_Path);
                m_separator = static_cast<const char*>(request.m_Separator);
                m_category = request.m_Category;
                // The edit runs before the answer goes back. With m_serializerAnswer at 0 the
                // request has therefore already been changed when the refusal arrives.
                if (message == WM_SER_IMPORT_TEXT_TABLE && m_import)
                    m_import(request);
                return m_serializerAnswer;
            });
        m_messages.SetUnscriptedAnswer(1);
        m_security.SetUnscriptedAnswer(1);
        m_devices.SetUnscriptedAnswer(1);
        PutDouble(SLOT_CURRENT_SERIALIZER, m_serializer);
        PutDouble(SLOT_MESSAGE_MANAGER, m_messages);
        PutDouble(SLOT_USER_MANAGER, m_security);
        PutDouble(SLOT_DEVICE_MANAGER, m_devices);
    }
    void TearDown() override
    {
        // The answerer is set for the dialog class as a whole and captures this fixture, so it has
        // to be cleared before the fixture is destroyed.
        CFileDialogEx::SetAnswerer(nullptr);
        ProjectManagerFixture::TearDown();
    }

    RecordingWindow m_serializer, m_messages, m_security, m_devices;
    std::string m_offered, m_filter, m_path, m_separator;
    BOOL m_wasOpen = FALSE;
    DWORD m_filterIndex = 1;
    INT_PTR m_dialogAnswer = IDOK;
    LRESULT m_serializerAnswer = 1;
    int32_t m_category = 0;
    std::function<void(TextCsvExchange&)> m_import;
};

TEST_F(TextTable, TheExportWritesTheChosenFileWithTheSeparatorOfItsFileType)
{
    // Both file types share one pattern and the dialog double returns the same path for both, so
    // only the filter index can select the separator: 1 gives a comma, 2 a semicolon.
    for (DWORD index : {1u, 2u})
    {
        m_filterIndex = index;
        EXPECT_EQ(Send(WM_PM_EXPORT_TEXT_CSV, 0, 5), 1);
        EXPECT_EQ(m_separator, index == 1 ? "," : ";");
    }
    EXPECT_FALSE(m_wasOpen);
    EXPECT_EQ(m_offered, "Plant");
    EXPECT_EQ(m_filter, "|*.csv||*.csv|") << "two file types of one pattern (their names are the string resources')";
    EXPECT_EQ(m_path, "C:\\Tables\\plant.csv");
    EXPECT_EQ(m_category, 5) << "the request's lParam travels with it";
    // The remembered folder is the chosen path up to and including its last backslash.
    EXPECT_EQ(m_window.ScreenList()->LastListFileFolder(), CString("C:\\Tables\\"));
}

TEST_F(TextTable, ACancelledDialogOrARefusedCopyAsksTheSerializerNothing)
{
    m_dialogAnswer = IDCANCEL;
    EXPECT_EQ(Send(WM_PM_IMPORT_TEXT_CSV), 0);
    m_dialogAnswer = IDOK;
    // The two managers refuse in turn. Restoring the answer to 1 makes the second round fail on
    // the user manager alone.
    for (RecordingWindow* refusing : {&m_messages, &m_security})
    {
        refusing->SetUnscriptedAnswer(0);
        EXPECT_EQ(Send(WM_PM_EXPORT_TEXT_CSV), 0);
        refusing->SetUnscriptedAnswer(1);
    }
    // Covers all three sends above: the cancelled import and both refused exports.
    EXPECT_EQ(m_serializer.Received().size(), 0u);
}

TEST_F(TextTable, AnImportMovesTheUsesToTheImportedValuesAndReplacesTheSettings)
{
    m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0] = 10;
    m_import = [](TextCsvExchange& request)
    {
        // Only the request's copy is edited. The stored record still holds 10 at this point, which
        // is what lets the move release 10 and take 11.
        request.m_Bundle.m_CellTable.*AlarmLogAddresses::kControl[0] = 11;
        request.m_Bundle.m_Settings.m_ProtocolName = "Imported";
    };
    EXPECT_EQ(Send(WM_PM_IMPORT_TEXT_CSV), 1);
    EXPECT_TRUE(m_wasOpen);
    // The whole list is compared, so a second release, or a move of an address the import left
    // alone, would fail here as well.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE), std::vector<WPARAM>{10});
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE), std::vector<WPARAM>{11});
    EXPECT_EQ(m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0], 11u);
    EXPECT_EQ(m_window.Settings().m_ProtocolName, CString("Imported"));
    EXPECT_EQ(m_window.IsProjectModified(), 1);
    // The message manager and the user manager each get their part of the imported table back
    // exactly once.
    EXPECT_EQ(m_messages.Count(WM_MSGM_SET_LANGUAGE_LIST), 1);
    EXPECT_EQ(m_security.Count(WM_SEC_SET_SECURITY_RECORD), 1);
}

TEST_F(TextTable, ARefusedImportChangesNothing)
{
    m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0] = 10;
    m_serializerAnswer = 0;
    // The copy is changed to 11 and then refused, so the test shows that the serializer's answer
    // decides and not what the request holds.
    m_import = [](TextCsvExchange& request) { request.m_Bundle.m_CellTable.*AlarmLogAddresses::kControl[0] = 11; };
    EXPECT_EQ(Send(WM_PM_IMPORT_TEXT_CSV), 0);
    EXPECT_EQ(m_window.AlarmLogSettings().*AlarmLogAddresses::kControl[0], 10u);
    EXPECT_EQ(m_devices.Received().size(), 0u);
    EXPECT_EQ(m_security.Count(WM_SEC_SET_SECURITY_RECORD), 0);
    EXPECT_EQ(m_window.IsProjectModified(), 0);
}

// A trend channel's addresses move as the channel dialog moves them: a changed address moves,
// a channel the table switches off releases every address it used and keeps none.
TEST_F(TextTable, AnImportMovesTheTrendChannelsAddressesAndEmptiesAChannelSwitchedOff)
{
    LogSettingsTable& trend = m_window.TrendChannelSettings();
    trend.m_Entries.ElementAt(0).m_LoggingCode = 0; // both in use
    trend.m_Entries.ElementAt(1).m_LoggingCode = 0;
    trend.m_Entries.ElementAt(0).m_OutputTag3 = 20;
    // The flag is set so that address 30 counts as one the channel uses.
    trend.m_Entries.ElementAt(1).m_Control1Enabled = 1;
    trend.m_Entries.ElementAt(1).m_Control1Tag = 30;
    trend.m_Entries.ElementAt(1).m_OutputTag1 = 31;
    m_import = [](TextCsvExchange& request)
    {
        request.m_Bundle.m_LoggingSettings.m_Entries.ElementAt(0).m_OutputTag3 = 21;
        // Only the code changes and the copy keeps 30 and 31, so the zeros checked at the end come
        // from the move and not from the imported table.
        request.m_Bundle.m_LoggingSettings.m_Entries.ElementAt(1).m_LoggingCode = 1;
    };

    EXPECT_EQ(Send(WM_PM_IMPORT_TEXT_CSV), 1);

    // Channel 0 stays on and swaps 20 for 21. Channel 1 goes from 0 (in use) to 1 (off), so 30 and
    // 31 are released and nothing is taken for it.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE), (std::vector<WPARAM>{20, 30, 31}));
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE), std::vector<WPARAM>{21});
    EXPECT_EQ(trend.m_Entries[0].m_OutputTag3, 21u);
    EXPECT_EQ(trend.m_Entries[1].m_Control1Tag, 0u);
    EXPECT_EQ(trend.m_Entries[1].m_OutputTag1, 0u);
}

// The operation log's own addresses move, but for the seventh to ninth in record order (the memory-card
// outputs A, A1 and B1), whose uses stay as they were.
TEST_F(TextTable, AnImportMovesTheOperationLogsAddressesButTheSeventhToNinth)
{
    LargeOptionsSetting& log = m_window.OperationLogSettings();
    log.m_OpLogModeTag = 40; // the first
    log.m_OutputTag1 = 41;   // the seventh
    log.m_OutputTag3 = 42;   // the ninth
    // This test sets no option flag, yet the address moves: 43 is released and 53 taken.
    log.m_Signal1Tag = 43;   // the tenth, the first optional one
    m_import = [](TextCsvExchange& request)
    {
        LargeOptionsSetting& imported = request.m_Bundle.m_OperationLogSettings;
        imported.m_OpLogModeTag = 50;
        imported.m_OutputTag1 = 51;
        imported.m_OutputTag3 = 52;
        imported.m_Signal1Tag = 53;
    };

    EXPECT_EQ(Send(WM_PM_IMPORT_TEXT_CSV), 1);

    // Four addresses change but two move. 41 and 42 are not released, nor are 51 and 52 taken,
    // although the record stores the new values.
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_REMOVE_ADDRESS_USE), (std::vector<WPARAM>{40, 43}));
    EXPECT_EQ(m_devices.WParamsOf(WM_DM_ADD_ADDRESS_USE), (std::vector<WPARAM>{50, 53}));
    EXPECT_EQ(m_window.OperationLogSettings().m_OutputTag1, 51u) << "the imported settings are taken whole";
}
} // namespace TextTableTests
