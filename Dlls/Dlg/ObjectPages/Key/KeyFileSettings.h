// The settings of a key button's five file keys on its General page: the drives, the file name and
// the folder, and for the two controller keys the controller they exchange the file with (a station
// on the serial line, a station or an IP address and port on Ethernet). The page sets them up after
// every key change, checks them last on Apply and writes them on saving.
#pragma once
#include <windows.h>
#include <commctrl.h>

#include <cstdint>

#include "CString.h"

class CWnd;
class KeyButtonRecord;
class ProjectSettings;

class KeyFileSettings
{
public:
    static constexpr uint32_t kFirstFileKey = 0xFFC0;
    static constexpr uint32_t kLastFileKey = 0xFFC4;
    static bool IsFileKey(int32_t keyCode) { return keyCode >= 0xFFC0 && keyCode <= 0xFFC4; }
    // The controls of one controller key's target.
    struct TargetControls;

    // construction: the staging values from the record as it came; whether the protocol name names a
    // controller line without regard to case (the key operation dialog) or exactly (the page)
    KeyFileSettings(const KeyButtonRecord& record, bool protocolIgnoresCase);

    // The record's protocol name (the project's, copied in by the page) and with it, on the serial
    // line, the link of the project's host communication port, on the Ethernet line the stored
    // controller target.
    void TakeProject(const KeyButtonRecord& record);
    // The station-number range of the project (the project manager, else the core).
    void AskStationRange();
    // The spins get their buddies (dialog initialisation).
    void Attach(CWnd& page);
    // The controls of the key; codeBeforeChoice decides whether a controller key shows its stored target.
    void SetUp(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice);
    // A command or change of one of the area's controls; false when it is none of them.
    bool OnControl(CWnd& page, int id, int code);
    // A spin's step; false when the spin is none of the area's.
    bool OnSpin(CWnd& page, const NMUPDOWN& step, LRESULT& result);
    // The check of Apply; the message is shown and the focus set on a failure.
    bool Check(CWnd& page, int32_t keyCode);
    // Writes the staged values of the key (only while one of the five keys is set up).
    void Write(KeyButtonRecord& record, int32_t keyCode) const;

    bool IsSetUp() const { return m_fiveKeys; }
    int TargetMode() const { return m_targetMode; }

private:
    struct ControllerTarget
    {
        uint16_t station = 0;
        int32_t port = 2101;
        CString stationText;
        CString portText;
        CString addressText;
    };
    static const TargetControls& ControlsOf(int32_t keyCode);
    ControllerTarget& TargetOf(int32_t keyCode) { return m_targets[keyCode == 0xFFC3 ? 1 : 0]; }

    bool IsProtocol(const char* controllerLine) const;
    void TakeHostPort(ProjectSettings& settings);
    void ShowPaths(CWnd& page, int32_t keyCode, bool keepStored);
    void ShowController(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice);
    void SetUpEthernet(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice);
    void SelectMode(CWnd& page, int32_t keyCode, int mode);
    bool CheckName(CWnd& page, int32_t keyCode);
    bool CheckFolder(CWnd& page);
    bool CheckTarget(CWnd& page, int32_t keyCode);
    bool LiveCheck(CWnd& page, int edit, int lowest, int highest, int message, bool formatted, CString& text);
    static CString DrivePrefix(CWnd& page, int combo);

    int32_t m_codeAtConstruction;
    CString m_path1;
    CString m_path2;
    uint8_t m_serialStation;
    CString m_serialStationText;
    int16_t m_linkInterface;
    ControllerTarget m_targets[2];
    int m_targetMode = -1;
    uint32_t m_stationFlag = 0;
    uint16_t m_lowerStation = 0;
    uint16_t m_upperStation = 0;
    bool m_fiveKeys = false;
    CString m_protocol;
    bool m_protocolIgnoresCase;
};
