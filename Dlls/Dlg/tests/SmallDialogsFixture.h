// The installed library's small dialogs beside the screen dialogs' doubles, with doubles too of the
// device manager (address checks by a scripted answer), the message manager (message texts by
// number), the script manager (script names), the trigger-condition library (condition texts and a
// scripted check), the dialog loader and the screen-object library, each recording what it is asked.
#pragma once
#include "ScreenDialogsFixture.h"

#include <map>
#include <string>

class SmallDialogsFixture : public ScreenDialogsFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The installed texts by number, and a message formatted with a range.
    static std::string Ui(int number);
    static std::string Msg(int number);
    static std::string RangeMessage(int number, int low, int high);

    // What the doubles answer.
    LRESULT m_addressAnswer = 1;
    uint32_t m_tagProtocolKind = 1;
    std::map<int, std::string> m_messages;      // by number
    std::map<int, std::string> m_scriptNames;   // by script number
    std::map<int, std::string> m_conditions;    // condition texts by number
    LRESULT m_conditionCheck = 1;
    LRESULT m_sheetAnswer = 2;

    RecordingWindow m_devices;
    RecordingWindow m_messageManager;
    RecordingWindow m_scriptManager;
    RecordingWindow m_triggers;
    RecordingWindow m_loader;
    RecordingWindow m_entities;
};
