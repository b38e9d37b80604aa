// The owner window of a control under test: a visible top-level window on the test display that lists
// the notices its controls send (the numbers the test names), answers each by the test's script, and
// takes the menu commands of a column-menu button (40001 to 40003, the binary one disabled by its
// command update).
#pragma once
#include <functional>
#include <set>
#include <vector>

#include "CWnd.h"

class HostWindow : public CWnd
{
public:
    using Script = std::function<LRESULT(UINT message, WPARAM wParam, LPARAM lParam)>;
    struct Notice
    {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };

    explicit HostWindow(std::set<UINT> recorded = {});
    ~HostWindow() override;

    BOOL CreateHost(int width = 600, int height = 300);
    void SetScript(Script script) { m_script = std::move(script); }
    int Count(UINT message) const;

    std::vector<Notice> m_notices;
    std::vector<UINT> m_commands;
    // Keys the host posts to the menu loop when a popup menu waits for input; emptied as sent.
    std::vector<UINT> m_menuKeys;
    std::vector<UINT> m_grayedAtOpen; // commands of the popup that were disabled when it opened

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnMenuCommand(UINT id);
    afx_msg void OnUpdateBinary(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    std::set<UINT> m_recorded;
    Script m_script;
};

// Lets every message waiting for this thread run (paints, posted notices).
void PumpMessages();
