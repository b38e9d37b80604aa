// The device-communication stand-in's service window in SLOT_DEVICE_COMM, there while the library is
// loaded. No panel can be reached from here: each operation works on the folder that stands for the
// record's target (PanelFolder), sends files into it (PanelTransfer) and notes every operation it ran
// in that folder's "PANEL.LOG". Answers 1 for a completed operation, 0 for a failed one. An operation
// that only asks the panel shows its answer in the panel information dialog (64): the model of the
// folder's "PANEL.INI", and for the readings of all data (13) and of the clock (29) the panel's clock
// ([Panel] Clock, or the machine's time when it names none).
#pragma once
#include <cstdint>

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
    // The panel's answer into the record: its model (-1 when it was not reached) and its clock.
    static void TakePanelAnswer(const CString& panelFolder, CommunicationSettings& settings);
    static int32_t PanelModel(const CString& panelFolder);
    static CString PanelClock(const CString& panelFolder);
    static void NoteOperation(const CString& panelFolder, BYTE operation, BOOL succeeded);
    static void Report(const CommunicationSettings& settings, WPARAM command, LPARAM value);

    CString m_panelsRoot;

    DECLARE_MESSAGE_MAP()
};
