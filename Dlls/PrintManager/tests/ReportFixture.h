// A test's print context: a recording device current in the PrintContext, a string-resource double in
// SLOT_STRING_RESOURCES that answers every report text n with "T<n>", and the test's own recording doubles
// in the slots of the components a writer asks. Checked as a list of device calls.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CString.h"
#include "PrintContext.h"
#include "RecordingOutputDevice.h"
#include "RecordingWindow.h"
#include "Records/Print/PrintSettings.h"
#include "SlotTableProcess.h"

// "T<n>": the text that the string-resource double gives for report text n.
std::string TextOf(int textId);

// Answers WM_STR_GET_PRINT_TEXT with "T<n>".
LRESULT AnswerPrintText(UINT message, WPARAM wParam, LPARAM lParam);

class ReportFixture : public ::testing::Test
{
protected:
    ReportFixture();
    ~ReportFixture() override;

    // Puts a double into a slot for this test; the slot is emptied again at the end.
    void PutDouble(int slot, RecordingWindow& window);
    void ClearSlot(int slot);
    RecordingOutputDevice& Device();
    const std::vector<std::string>& Calls() { return Device().Calls(); }

    SlotTableProcess m_process;
    RecordingWindow m_strings{AnswerPrintText};
    PrintSettings m_settings;

private:
    PrintContext::DeviceFactory m_previousFactory = nullptr;
    std::vector<int> m_doubled;
};

// Passes when the calls are exactly the expected ones; otherwise lists both.
::testing::AssertionResult CallsAre(const std::vector<std::string>& calls,
                                    const std::vector<std::string>& expected);
