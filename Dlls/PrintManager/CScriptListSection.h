// The scripts chapter: every script of the script manager in ascending number order, each with its
// number, name and data kind and then its text. Without the script manager, or when it gives no list,
// the chapter is a single rule.
#pragma once

#include "CReportWriter.h"

class ScriptItemRecord;

class CScriptListSection : public CReportWriter
{
public:
    void Print();

private:
    void PrintScript(const ScriptItemRecord& script);
};
