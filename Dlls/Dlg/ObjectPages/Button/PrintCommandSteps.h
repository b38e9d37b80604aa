// The print command's settings on its template (7976): the name, what is printed (kind 0 or 1), the
// print mode (0 or 2) and the print option. The kind and the mode reach the record as they are clicked,
// the name and the option at commit. The operation dialog of code 125 and the print command's General
// page run them; the host is the window that holds the template's controls.
#pragma once
#include <cstdint>

class CWnd;
class PrintCommandRecord;

class PrintCommandSteps
{
public:
    static constexpr int kNameLength = 20;

    // construction: the option's check state is taken from the record now, as the host's state
    PrintCommandSteps(CWnd& host, PrintCommandRecord& record);

    // The record into the controls.
    void Open();
    // A click on one of the four radio buttons; true when handled.
    bool OnClick(int id);
    // The name and the option into the record.
    void Commit();

private:
    CWnd& m_host;
    PrintCommandRecord& m_record;
    int m_optionChecked;
};
