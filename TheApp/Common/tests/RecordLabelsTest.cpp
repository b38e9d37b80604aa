// Default labels of the log and option records come from the string-resource component in slot 15:
// filled by number when its window is registered, empty (and nothing sent) when it is not.
#include <gtest/gtest.h>

#include "Records/Project/LargeOptionsSetting.h"
#include "Records/Project/LogSettings.h"
#include "SlotTableProcess.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "TestWindowClass.h"

namespace
{
int g_requests = 0;

// Answers each user-interface text request with "UI <number>".
LRESULT CALLBACK FakeStringsProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_STR_GET_UI_TEXT)
    {
        ++g_requests;
        reinterpret_cast<CString*>(lParam)->Format("UI %u", static_cast<unsigned>(wParam));
        return 1;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

class FakeStringResources
{
public:
    FakeStringResources()
    {
        m_window = CreateTestWindow("RecordLabelsFakeStrings", FakeStringsProc, HWND_MESSAGE, 0);
    }
    ~FakeStringResources() { DestroyWindow(m_window); }
    HWND Window() const { return m_window; }

private:
    HWND m_window = nullptr;
};

CString Ui(unsigned number)
{
    CString text;
    text.Format("UI %u", number);
    return text;
}
} // namespace

TEST(RecordLabels, FilledByNumberFromTheRegisteredStringResources)
{
    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    FakeStringResources strings;
    ASSERT_NE(strings.Window(), nullptr);
    ASSERT_TRUE(host.Table().RegisterSlot(SLOT_STRING_RESOURCES, strings.Window()));

    LogSettings log;
    EXPECT_EQ(log.m_TitleText, Ui(147));

    ManyTextSetting texts;
    const unsigned first[6] = {40049, 40050, 40051, 40053, 40052, 40054};
    const unsigned second[7] = {40043, 40044, 40045, 40046, 40047, 40048, 40058};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(texts.m_OutputNames[i], Ui(first[i])) << "first group " << i;
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(texts.m_OperationLogNames[i], Ui(second[i])) << "second group " << i;

    g_requests = 0;
    LogSettings copy(log);
    ManyTextSetting textsCopy(texts);
    EXPECT_EQ(g_requests, 0) << "a copy takes the source's labels without asking again";
    EXPECT_EQ(copy.m_TitleText, Ui(147));
    EXPECT_EQ(textsCopy.m_OutputNames[3], Ui(40053));
}

TEST(RecordLabels, EmptyWithoutTheStringResources)
{
    auto expectEmpty = [](const char* situation)
    {
        LogSettings log;
        EXPECT_TRUE(log.m_TitleText.IsEmpty()) << situation;
        ManyTextSetting texts;
        for (int i = 0; i < 6; ++i)
            EXPECT_TRUE(texts.m_OutputNames[i].IsEmpty()) << situation << " first " << i;
        for (int i = 0; i < 7; ++i)
            EXPECT_TRUE(texts.m_OperationLogNames[i].IsEmpty()) << situation << " second " << i;
        EXPECT_EQ(texts.m_OutputNumbers, (std::array<uint16_t, 6>{1, 1, 1, 1, 1, 1})) << situation;
        EXPECT_EQ(texts.m_OperationLogNumbers, (std::array<uint16_t, 7>{1, 1, 1, 1, 1, 1, 1})) << situation;
    };
    expectEmpty("no slot table");

    SlotTableProcess host;
    ASSERT_TRUE(host.IsReady());
    FakeStringResources strings; // exists, but not registered in slot 15
    g_requests = 0;
    expectEmpty("slot 15 empty");
    EXPECT_EQ(g_requests, 0);
}
