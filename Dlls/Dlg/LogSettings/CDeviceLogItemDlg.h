// One item of a device log (dialog code 93), or several at once (mode 150): the source, the format
// from the list that the record's format list names, and the item either by message number (1 to
// 32000, chosen through the message manager) or by its own text. An empty number is kept when the
// record stands for several items (number -1), which keep their own numbers.
#pragma once
#include "Frame/CBaseDlg.h"
#include "Records/Project/LogSettings.h"

class CDeviceLogItemDlg : public CBaseDlg
{
public:
    explicit CDeviceLogItemDlg(LogItemSetting* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;

private:
    void FillFormats();
    void ChooseSource(int choice);
    void Browse();
    void Step(int delta);
    void Show(int control, bool shown, bool enabled);

    LogItemSetting* m_record;
};
