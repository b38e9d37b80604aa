/*
 * Gives each test a print context whose device writes down its calls instead of printing them. The
 * constructor fills the string slot, swaps in its own device factory and only then creates the
 * device; the destructor discards the device, puts the previous factory back and resets the slots.
 * Tests read the recorded calls through Device() and hand them to CallsAre, which lists both
 * sequences side by side when they differ.
 */
#include "ReportFixture.h"

#include "Contracts/StringResources/StringResourceMessages.h"
#include "SlotTable.h"

namespace
{
// A recording device in place of the printer and the document file; no device for other kinds.
std::unique_ptr<COutputDevice> MakeRecordingDevice(int outputKind)
{
    if (outputKind != PRINT_OUTPUT_PRINTER && outputKind != PRINT_OUTPUT_DOCUMENT)
        return nullptr;
    return std::make_unique<RecordingOutputDevice>();
}
} // namespace

std::string TextOf(int textId)
{
    return "T" + std::to_string(textId);
}

LRESULT AnswerPrintText(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_STR_GET_PRINT_TEXT)
        return 0;
    *reinterpret_cast<CString*>(lParam) = TextOf(static_cast<int>(wParam)).c_str();
    return 1;
}

ReportFixture::ReportFixture()
{
    PutDouble(SLOT_STRING_RESOURCES, m_strings);
    m_previousFactory = PrintContext::Instance().SetDeviceFactory(MakeRecordingDevice);
    RecordingOutputDevice::s_beginAnswer = 1;
    RecordingOutputDevice::s_endAnswer = 1;
    PrintContext::Instance().CreateDevice(&m_settings);
    // The journal is reached through the class and not through one device, so entries of an
    // earlier test could still be in it. Both lists are emptied to let a test start from none.
    Device().Clear();
    RecordingOutputDevice::Journal().clear();
}

ReportFixture::~ReportFixture()
{
    PrintContext::Instance().DiscardDevice();
    PrintContext::Instance().SetDeviceFactory(m_previousFactory);
    for (int slot : m_doubled)
        ClearSlot(slot);
}

void ReportFixture::PutDouble(int slot, RecordingWindow& window)
{
    m_process.Table().RegisterSlot(slot, window.Handle());
    m_doubled.push_back(slot);
}

void ReportFixture::ClearSlot(int slot)
{
    // The hub slot gets the process's own hub window back; other slots become null.
    m_process.Table().RegisterSlot(slot, slot == SLOT_HUB ? m_process.HubWindow() : nullptr);
}

RecordingOutputDevice& ReportFixture::Device()
{
    // The cast holds only while the current device came from MakeRecordingDevice.
    return *static_cast<RecordingOutputDevice*>(PrintContext::Instance().Device());
}

::testing::AssertionResult CallsAre(const std::vector<std::string>& calls,
                                    const std::vector<std::string>& expected)
{
    if (calls == expected)
        return ::testing::AssertionSuccess();
    auto result = ::testing::AssertionFailure();
    const size_t count = std::max(calls.size(), expected.size());
    // Runs to the longer length, so a missing or surplus call shows up as (none).
    for (size_t i = 0; i < count; ++i)
    {
        const std::string got = i < calls.size() ? calls[i] : "(none)";
        const std::string want = i < expected.size() ? expected[i] : "(none)";
        result << (got == want ? "   " : "-> ") << i << ": got " << got << "  want " << want << "\n";
    }
    return result;
}
