// The user-communication chapter: every protocol the print-out settings chose, with its name and
// number and, for each of its commands, the command's kind, addresses, action, trigger and data texts.
#pragma once

#include "CReportWriter.h"

class CommInterfaceSetting;
class PrintSettings;
class UserCommSetting;

class CUserProtocolSection : public CReportWriter
{
public:
    void Print(const PrintSettings& settings);

private:
    void PrintProtocol(const CommInterfaceSetting& protocol);
    void PrintCommand(const UserCommSetting& command, int number);
    void PrintActionRows(const UserCommSetting& command);
    static CString TriggerText(uint32_t number);
};
