// The actions of a multi-function part: each action's rows by the action operation of its kind's
// writer, in list order. A kind without an action operation, and an empty place in the list, print
// nothing and leave the following actions printed.
#pragma once

class CReportWriter;
class SubOperationList;

class ActionListRows
{
public:
    static void Print(const SubOperationList& actions);
};
