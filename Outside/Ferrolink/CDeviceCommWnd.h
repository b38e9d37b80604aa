// The device-communication stand-in's service window in SLOT_DEVICE_COMM, there while the library is
// loaded. No panel can be reached from here: each operation works on the folder that stands for the
// record's target (PanelFolder), sends files into it (PanelTransfer) and notes every operation it ran
// in that folder's "PANEL.LOG". Answers 1 for a completed operation, 0 for a failed one.
#pragma once
#include "CComponentWnd.h"
#include "CString.h"

class CommunicationSettings;

class CDeviceCommWnd : public CComponentWnd
{
public:
    // construction: the folder that holds one folder per panel (trailing backslash).
    explicit CDeviceCommWnd(const CString& panelsRoot);

    // overridables: creates the window in SLOT_DEVICE_COMM once.
    int Initialize() override;

    // The model a panel reports when its folder's "PANEL.INI" names none ([Panel] Model).
    static constexpr int kDefaultPanelModel = 54;

private:
    LRESULT OnProjectTransfer(WPARAM wParam, LPARAM lParam);
    LRESULT OnSendFiles(WPARAM wParam, LPARAM lParam);
    LRESULT OnOperation20(WPARAM wParam, LPARAM lParam);
    LRESULT OnOperation21(WPARAM wParam, LPARAM lParam);
    LRESULT OnOperation22(WPARAM wParam, LPARAM lParam);
    LRESULT OnPanelOperation(WPARAM wParam, LPARAM lParam);
    LRESULT OnDownload(WPARAM wParam, LPARAM lParam);

    // The panel's folder, made when missing; empty when the record names no usable target.
    CString Connect(const CommunicationSettings& settings) const;
    // A device operation that only reaches the panel: 1 when the record asks for it and it connects.
    LRESULT RunPlainOperation(LPARAM record, BYTE operation);
    static void NoteOperation(const CString& panelFolder, BYTE operation, BOOL succeeded);
    static void Report(const CommunicationSettings& settings, WPARAM command, LPARAM value);

    CString m_panelsRoot;

    DECLARE_MESSAGE_MAP()
};
