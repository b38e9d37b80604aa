#include "ObjectPages/Key/KeyFileSettings.h"

#include <cstdlib>

#include "CWnd.h"
#include "ObjectPages/Key/ControllerProtocols.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaKeyPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "ObjectPages/Key/KeyFileNames.h"
#include "MessageBox.h"
#include "Records/Project/ProjectSettings.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

struct KeyFileSettings::TargetControls
{
    int serialCaption, serialEdit, serialSpin;
    int byStation, byAddress;
    int stationCaption, stationEdit, stationSpin;
    int addressCaption, address;
    int portCaption, portEdit, portSpin;
};

namespace
{
constexpr uint32_t kSaveFileKey = 0xFFC0;
constexpr uint32_t kSaveFolderKey = 0xFFC1;
constexpr uint32_t kReadControllerKey = 0xFFC2;
constexpr uint32_t kWriteControllerKey = 0xFFC3;
constexpr uint32_t kCopyFileKey = 0xFFC4;
constexpr int kLongestSerialStation = 31;
constexpr int kHighestPort = 65535;
constexpr int32_t kDefaultPort = 2101;
constexpr int16_t kEthernetInterface = 3;
// A port of the project's port list that carries host communication, and the port kind of SERIAL2.
constexpr int32_t kHostCommunication = 1;
constexpr int32_t kSecondSerialPort = 2;
// The notice the station edit's owner posts to itself once the edit has lost the focus.
constexpr int kLeftStationCheck = 0x7E01;

const KeyFileSettings::TargetControls kReadTarget = {
    IDC_KEYBTN_C2_SERIAL_CAPTION, IDC_KEYBTN_C2_SERIAL_STATION, IDC_KEYBTN_C2_SERIAL_SPIN, IDC_KEYBTN_C2_BY_STATION,
    IDC_KEYBTN_C2_BY_ADDRESS,     IDC_KEYBTN_C2_STATION_CAPTION, IDC_KEYBTN_C2_STATION,   IDC_KEYBTN_C2_STATION_SPIN,
    IDC_KEYBTN_C2_ADDRESS_CAPTION, IDC_KEYBTN_C2_ADDRESS,       IDC_KEYBTN_C2_PORT_CAPTION, IDC_KEYBTN_C2_PORT,
    IDC_KEYBTN_C2_PORT_SPIN};
const KeyFileSettings::TargetControls kWriteTarget = {
    IDC_KEYBTN_C3_SERIAL_CAPTION, IDC_KEYBTN_C3_SERIAL_STATION, IDC_KEYBTN_C3_SERIAL_SPIN, IDC_KEYBTN_C3_BY_STATION,
    IDC_KEYBTN_C3_BY_ADDRESS,     IDC_KEYBTN_C3_STATION_CAPTION, IDC_KEYBTN_C3_STATION,   IDC_KEYBTN_C3_STATION_SPIN,
    IDC_KEYBTN_C3_ADDRESS_CAPTION, IDC_KEYBTN_C3_ADDRESS,       IDC_KEYBTN_C3_PORT_CAPTION, IDC_KEYBTN_C3_PORT,
    IDC_KEYBTN_C3_PORT_SPIN};

void ShowAll(CWnd& page, const KeyFileSettings::TargetControls& c, bool show)
{
    GeneralPageSteps::Show(page,
                           {c.byStation, c.byAddress, c.stationCaption, c.stationEdit, c.stationSpin, c.addressCaption,
                            c.address, c.portCaption, c.portEdit, c.portSpin},
                           show);
}

void ShowSerial(CWnd& page, const KeyFileSettings::TargetControls& c, bool show)
{
    GeneralPageSteps::Show(page, {c.serialCaption, c.serialEdit, c.serialSpin}, show);
}

void Stop(CWnd& page, const CString& text, int focus)
{
    AfxShowMessageBox(page.GetSafeHwnd(), text, nullptr, MB_OK | MB_ICONSTOP, 0);
    if (focus != 0)
        GeneralPageSteps::FocusAndSelect(page, focus);
}

CString RangeMessage(int message, int lowest, int highest)
{
    CString text;
    text.Format(MessageText(message), lowest, highest);
    return text;
}

// A number of a text that is nothing else; false for an empty or partly numeric text.
bool ReadNumber(const CString& text, long& value)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != nullptr && *end == '\0';
}

int DigitsOf(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

void LimitEdit(CWnd& page, int edit, int characters)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), edit, EM_LIMITTEXT, static_cast<WPARAM>(characters), 0);
}

void SelectDrive(CWnd& page, int combo, const CString& drive)
{
    ::SendDlgItemMessageA(page.GetSafeHwnd(), combo, CB_SETCURSEL, drive.CompareNoCase("B:") == 0 ? 1 : 0, 0);
}

void FillDrives(CWnd& page, int combo, bool used)
{
    HWND box = ::GetDlgItem(page.GetSafeHwnd(), combo);
    ::SendMessageA(box, CB_RESETCONTENT, 0, 0);
    if (used)
    {
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(UiText(TXT_UI_KEY_DRIVE_A))));
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(UiText(TXT_UI_KEY_DRIVE_B))));
    }
    else
        ::SendMessageA(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<const char*>(UiText(TXT_UI_KEY_NO_DRIVE))));
    ::SendMessageA(box, CB_SETCURSEL, 0, 0);
    ::EnableWindow(box, used ? TRUE : FALSE);
}

// The IP control's four fields from a text of four numbers; 0.0.0.0 for any other text.
void ShowAddressText(CWnd& page, int control, const CString& text)
{
    unsigned fields[4] = {0, 0, 0, 0};
    char tail = 0;
    if (std::sscanf(text, "%u.%u.%u.%u%c", &fields[0], &fields[1], &fields[2], &fields[3], &tail) != 4 || fields[0] > 255 ||
        fields[1] > 255 || fields[2] > 255 || fields[3] > 255)
        fields[0] = fields[1] = fields[2] = fields[3] = 0;
    ::SendDlgItemMessageA(page.GetSafeHwnd(), control, IPM_SETADDRESS, 0,
                          MAKEIPADDRESS(fields[0], fields[1], fields[2], fields[3]));
}
} // namespace

KeyFileSettings::KeyFileSettings(const KeyButtonRecord& record, bool protocolIgnoresCase)
    : m_codeAtConstruction(record.m_KeyCode), m_path1(record.m_MiddleKeyText), m_path2(record.m_SecondKeyText),
      m_serialStation(record.m_KeySettingByte), m_linkInterface(static_cast<int16_t>(record.m_KeySettingWord)),
      m_protocolIgnoresCase(protocolIgnoresCase)
{
    m_serialStationText.Format("%d", m_serialStation);
}

void KeyFileSettings::AskStationRange()
{
    uint16_t lower = 0;
    uint16_t upper = 0;
    if (SendToProjectManager(WM_PM_GET_NUMBER_RANGE, reinterpret_cast<WPARAM>(&lower),
                   reinterpret_cast<LPARAM>(&upper)) == 0)
        SendToSlot(SLOT_CORE, WM_CORE_GET_STATION_RANGE, reinterpret_cast<WPARAM>(&lower), reinterpret_cast<LPARAM>(&upper));
    m_lowerStation = lower;
    m_upperStation = upper;
    for (ControllerTarget& target : m_targets)
        target.station = lower;
}

bool KeyFileSettings::IsProtocol(const char* controllerLine) const
{
    return m_protocolIgnoresCase ? m_protocol.CompareNoCase(controllerLine) == 0 : m_protocol == controllerLine;
}

// On the serial line the link is that of the project's host communication port; on the Ethernet line
// the stored target of the stored controller key is taken over.
void KeyFileSettings::TakeProject(const KeyButtonRecord& record)
{
    m_protocol = record.m_LastKeyTexts[1];
    const bool serial = IsProtocol(ControllerProtocols::kSerial);
    if (!serial && !IsProtocol(ControllerProtocols::kEthernet))
        return;
    ProjectSettings settings;
    SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    if (serial)
    {
        TakeHostPort(settings);
        return;
    }
    m_stationFlag = settings.m_LinkFlag;
    m_targetMode = static_cast<int>(record.m_SpareKeyWord);
    if (record.m_KeyCode != static_cast<int32_t>(kReadControllerKey) && record.m_KeyCode != static_cast<int32_t>(kWriteControllerKey))
        return;
    ControllerTarget& target = TargetOf(record.m_KeyCode);
    if (m_targetMode == 0)
    {
        target.station = record.m_ShortKeyWords[1];
        target.stationText.Format("%d", target.station);
    }
    else if (m_targetMode == 1)
    {
        target.addressText = record.m_LastKeyTexts[0];
        target.port = record.m_ShortKeyWords[0];
        target.portText.Format("%d", target.port);
    }
}

void KeyFileSettings::Attach(CWnd& page)
{
    const int pairs[][2] = {{IDC_KEYBTN_C2_SERIAL_SPIN, IDC_KEYBTN_C2_SERIAL_STATION}, {IDC_KEYBTN_C3_SERIAL_SPIN, IDC_KEYBTN_C3_SERIAL_STATION},
                            {IDC_KEYBTN_C3_STATION_SPIN, IDC_KEYBTN_C3_STATION}, {IDC_KEYBTN_C2_STATION_SPIN, IDC_KEYBTN_C2_STATION},
                            {IDC_KEYBTN_C3_PORT_SPIN, IDC_KEYBTN_C3_PORT},       {IDC_KEYBTN_C2_PORT_SPIN, IDC_KEYBTN_C2_PORT}};
    for (const auto& pair : pairs)
        ::SendDlgItemMessageA(page.GetSafeHwnd(), pair[0], UDM_SETBUDDY,
                              reinterpret_cast<WPARAM>(::GetDlgItem(page.GetSafeHwnd(), pair[1])), 0);
}

const KeyFileSettings::TargetControls& KeyFileSettings::ControlsOf(int32_t keyCode)
{
    return keyCode == static_cast<int32_t>(kWriteControllerKey) ? kWriteTarget : kReadTarget;
}

void KeyFileSettings::SetUp(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice)
{
    m_fiveKeys = IsFileKey(keyCode);
    GeneralPageSteps::Show(page, {IDC_KEYBTN_FILE_FRAME, IDC_KEYBTN_FILE_CAPTION, IDC_KEYBTN_DRIVE_CAPTION}, m_fiveKeys);
    ShowAll(page, kReadTarget, false);
    ShowAll(page, kWriteTarget, false);
    ShowSerial(page, kReadTarget, false);
    ShowSerial(page, kWriteTarget, false);
    if (!m_fiveKeys)
    {
        GeneralPageSteps::Show(page,
                               {IDC_KEYBTN_NAME_CAPTION, IDC_KEYBTN_FILE_NAME, IDC_KEYBTN_NAME_DRIVE, IDC_KEYBTN_FOLDER_CAPTION,
                                IDC_KEYBTN_FOLDER, IDC_KEYBTN_FOLDER_DRIVE},
                               false);
        return;
    }
    GeneralPageSteps::Enable(page, {IDC_KEYBTN_FILE_CAPTION}, keyCode != static_cast<int32_t>(kSaveFolderKey));
    GeneralPageSteps::Enable(page, {IDC_KEYBTN_DRIVE_CAPTION}, keyCode != static_cast<int32_t>(kSaveFileKey));
    ShowPaths(page, keyCode, keyCode == m_codeAtConstruction);
    if (keyCode == static_cast<int32_t>(kReadControllerKey) || keyCode == static_cast<int32_t>(kWriteControllerKey))
        ShowController(page, keyCode, codeBeforeChoice);
}

// Which path controls each key shows, and with what.
void KeyFileSettings::ShowPaths(CWnd& page, int32_t keyCode, bool keepStored)
{
    const bool nameShown = keyCode != static_cast<int32_t>(kWriteControllerKey);
    const bool nameEditable = keyCode != static_cast<int32_t>(kSaveFolderKey);
    const bool folderShown = keyCode == static_cast<int32_t>(kSaveFolderKey) || keyCode == static_cast<int32_t>(kWriteControllerKey) ||
                             keyCode == static_cast<int32_t>(kCopyFileKey);
    GeneralPageSteps::Show(page, {IDC_KEYBTN_NAME_CAPTION, IDC_KEYBTN_FILE_NAME, IDC_KEYBTN_NAME_DRIVE}, nameShown);
    GeneralPageSteps::Show(page, {IDC_KEYBTN_FOLDER_CAPTION, IDC_KEYBTN_FOLDER}, folderShown);
    // The save-file key shows the folder's drive list unused; the read key has none.
    GeneralPageSteps::Show(page, {IDC_KEYBTN_FOLDER_DRIVE},
                           folderShown || keyCode == static_cast<int32_t>(kSaveFileKey));
    ::SetDlgItemTextA(page.GetSafeHwnd(), IDC_KEYBTN_NAME_CAPTION,
                      keyCode == static_cast<int32_t>(kCopyFileKey) ? static_cast<const char*>(UiText(TXT_UI_KEY_COPY_FILE_CAPTION)) : "File name:");
    FillDrives(page, IDC_KEYBTN_NAME_DRIVE, nameEditable);
    FillDrives(page, IDC_KEYBTN_FOLDER_DRIVE, folderShown);
    ::SendDlgItemMessageA(page.GetSafeHwnd(), IDC_KEYBTN_FILE_NAME, EM_SETREADONLY, nameEditable ? FALSE : TRUE, 0);
    CString drive;
    CString rest;
    if (!nameEditable)
    {
        ProjectSettings settings;
        SendToProjectManager(WM_PM_GET_PROJECT_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
        ::SetDlgItemTextA(page.GetSafeHwnd(), IDC_KEYBTN_FILE_NAME, settings.m_ProjectName + "." + UiText(TXT_UI_KEY_SAVE_EXTENSION));
    }
    else
    {
        KeyFileNames::SplitStoredPath(keepStored ? m_path1 : CString(), drive, rest);
        ::SetDlgItemTextA(page.GetSafeHwnd(), IDC_KEYBTN_FILE_NAME, rest);
        SelectDrive(page, IDC_KEYBTN_NAME_DRIVE, drive);
    }
    if (folderShown)
    {
        KeyFileNames::SplitStoredPath(keepStored ? m_path2 : CString(), drive, rest);
        ::SetDlgItemTextA(page.GetSafeHwnd(), IDC_KEYBTN_FOLDER, rest);
        SelectDrive(page, IDC_KEYBTN_FOLDER_DRIVE, drive);
    }
}

void KeyFileSettings::ShowController(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice)
{
    const TargetControls& controls = ControlsOf(keyCode);
    if (IsProtocol(ControllerProtocols::kSerial))
    {
        ShowSerial(page, controls, true);
        // The second key's spin keeps the control's own range (maximum below minimum): its up arrow
        // steps by -1, which its step handler turns round.
        ::SendDlgItemMessageA(page.GetSafeHwnd(), IDC_KEYBTN_C2_SERIAL_SPIN, UDM_SETRANGE32, 1, kLongestSerialStation);
        LimitEdit(page, IDC_KEYBTN_C2_SERIAL_STATION, 2);
        LimitEdit(page, IDC_KEYBTN_C3_SERIAL_STATION, 2);
        ::SetDlgItemTextA(page.GetSafeHwnd(), controls.serialEdit, keyCode == m_codeAtConstruction ? m_serialStationText : CString("0"));
    }
    else if (IsProtocol(ControllerProtocols::kEthernet))
        SetUpEthernet(page, keyCode, codeBeforeChoice);
}

void KeyFileSettings::SetUpEthernet(CWnd& page, int32_t keyCode, int32_t codeBeforeChoice)
{
    const TargetControls& c = ControlsOf(keyCode);
    ShowAll(page, c, true);
    ::SendDlgItemMessageA(page.GetSafeHwnd(), c.stationSpin, UDM_SETRANGE32, m_lowerStation, m_upperStation);
    LimitEdit(page, c.stationEdit, DigitsOf(m_upperStation));
    ::SendDlgItemMessageA(page.GetSafeHwnd(), c.portSpin, UDM_SETRANGE32, 0, kHighestPort);
    LimitEdit(page, c.portEdit, 5);
    ControllerTarget& target = TargetOf(keyCode);
    if (keyCode == codeBeforeChoice)
    {
        GeneralPageSteps::SetNumber(page, c.stationEdit, target.station);
        ShowAddressText(page, c.address, target.addressText);
        GeneralPageSteps::SetNumber(page, c.portEdit, target.port);
    }
    else
    {
        GeneralPageSteps::SetNumber(page, c.stationEdit, m_lowerStation);
        ShowAddressText(page, c.address, CString());
        GeneralPageSteps::SetNumber(page, c.portEdit, kDefaultPort);
        m_targetMode = 0;
    }
    SelectMode(page, keyCode, m_targetMode == 1 ? 1 : 0);
}

void KeyFileSettings::SelectMode(CWnd& page, int32_t keyCode, int mode)
{
    const TargetControls& c = ControlsOf(keyCode);
    m_targetMode = mode;
    GeneralPageSteps::Check(page, c.byStation, mode == 0);
    GeneralPageSteps::Check(page, c.byAddress, mode == 1);
    if (mode == 0)
    {
        const bool numbered = m_stationFlag != 0;
        GeneralPageSteps::Enable(page, {c.stationCaption, c.stationEdit, c.stationSpin}, numbered);
        if (!numbered)
            GeneralPageSteps::SetNumber(page, c.stationEdit, m_lowerStation);
    }
    else
        GeneralPageSteps::Enable(page, {c.stationCaption, c.stationEdit, c.stationSpin}, false);
    GeneralPageSteps::Enable(page, {c.addressCaption, c.address, c.portCaption, c.portEdit, c.portSpin}, mode == 1);
}

bool KeyFileSettings::LiveCheck(CWnd& page, int edit, int lowest, int highest, int message, bool formatted, CString& text)
{
    const CString typed = GeneralPageSteps::TextOf(page, edit);
    long value = 0;
    if (ReadNumber(typed, value) && value >= lowest && value <= highest)
    {
        text.Format("%ld", value);
        return true;
    }
    Stop(page, formatted ? RangeMessage(message, lowest, highest) : MessageText(message), edit);
    return false;
}

// The live checks of the controller's port wait until the page is on the screen, so that the set-up's
// own texts raise no message. The Ethernet station is checked when the edit is left, not on each key:
// with a lowest station above 0 no first digit would pass. Its check runs once the focus has moved
// (a message box must not open while the focus changes), and not when the focus went to Cancel.
bool KeyFileSettings::OnControl(CWnd& page, int id, int code)
{
    for (int32_t key : {static_cast<int32_t>(kReadControllerKey), static_cast<int32_t>(kWriteControllerKey)})
    {
        const TargetControls& c = ControlsOf(key);
        ControllerTarget& target = TargetOf(key);
        if ((id == c.byStation || id == c.byAddress) && code == BN_CLICKED)
            SelectMode(page, key, id == c.byAddress ? 1 : 0);
        else if (id == c.serialEdit && code == EN_CHANGE)
            LiveCheck(page, id, 0, kLongestSerialStation, TXT_MSG_KEY_SERIAL_STATION_RANGE, false, m_serialStationText);
        else if (id == c.stationEdit && code == EN_CHANGE)
        {
            // checked when left
        }
        else if (id == c.stationEdit && code == EN_KILLFOCUS)
            ::PostMessageA(page.GetSafeHwnd(), WM_COMMAND, MAKEWPARAM(id, kLeftStationCheck),
                           reinterpret_cast<LPARAM>(::GetDlgItem(page.GetSafeHwnd(), id)));
        else if (id == c.stationEdit && code == kLeftStationCheck)
        {
            HWND edit = ::GetDlgItem(page.GetSafeHwnd(), id);
            HWND focus = ::GetFocus();
            const bool cancelling = focus != nullptr && ::GetDlgCtrlID(focus) == IDCANCEL;
            // shown by the steps' own rule, whether or not the window is on the screen yet
            const bool shown = (::GetWindowLongA(edit, GWL_STYLE) & WS_VISIBLE) != 0;
            if (!cancelling && shown && ::IsWindowEnabled(edit) && focus != edit)
                LiveCheck(page, id, m_lowerStation, m_upperStation, TXT_MSG_KEY_STATION_RANGE, true, target.stationText);
        }
        else if (id == c.portEdit && code == EN_CHANGE && ::IsWindowVisible(::GetDlgItem(page.GetSafeHwnd(), id)))
            LiveCheck(page, id, 0, kHighestPort, TXT_MSG_KEY_PORT_RANGE, true, target.portText);
        else
            continue;
        return true;
    }
    return false;
}

bool KeyFileSettings::OnSpin(CWnd& page, const NMUPDOWN& step, LRESULT& result)
{
    const int spin = static_cast<int>(step.hdr.idFrom);
    for (int32_t key : {static_cast<int32_t>(kReadControllerKey), static_cast<int32_t>(kWriteControllerKey)})
    {
        const TargetControls& c = ControlsOf(key);
        if (spin == c.serialSpin)
        {
            // The serial spins step the typed number and let the control move as well.
            long value = 0;
            if (!ReadNumber(GeneralPageSteps::TextOf(page, c.serialEdit), value))
                value = 0;
            const bool raise = key == static_cast<int32_t>(kWriteControllerKey) ? step.iDelta == -1 : step.iDelta == 1;
            const bool lower = key == static_cast<int32_t>(kWriteControllerKey) ? step.iDelta == 1 : step.iDelta == -1;
            if (raise && value < kLongestSerialStation)
                ++value;
            else if (lower && value > 0)
                --value;
            GeneralPageSteps::SetNumber(page, c.serialEdit, static_cast<int>(value));
            result = 0;
            return true;
        }
        if (spin == c.stationSpin || spin == c.portSpin)
        {
            const int edit = spin == c.stationSpin ? c.stationEdit : c.portEdit;
            const int lowest = spin == c.stationSpin ? m_lowerStation : 0;
            const int highest = spin == c.stationSpin ? m_upperStation : kHighestPort;
            long value = 0;
            ReadNumber(GeneralPageSteps::TextOf(page, edit), value);
            const int direction = step.iDelta > 0 ? 1 : -1;
            if (!(direction > 0 && value >= highest) && !(direction < 0 && value <= lowest))
                value += direction;
            value = value < lowest ? lowest : value > highest ? highest : value;
            GeneralPageSteps::SetNumber(page, edit, static_cast<int>(value));
            result = 1;
            return true;
        }
    }
    return false;
}

CString KeyFileSettings::DrivePrefix(CWnd& page, int combo)
{
    const LRESULT item = ::SendDlgItemMessageA(page.GetSafeHwnd(), combo, CB_GETCURSEL, 0, 0);
    return item == 1 ? CString("B:\\") : CString("A:\\");
}

bool KeyFileSettings::CheckName(CWnd& page, int32_t keyCode)
{
    m_path1 = KeyFileNames::Normalise(GeneralPageSteps::TextOf(page, IDC_KEYBTN_FILE_NAME));
    const bool refuseEmpty = keyCode == static_cast<int32_t>(kSaveFileKey) || keyCode == static_cast<int32_t>(kReadControllerKey);
    CString extension;
    if (keyCode == static_cast<int32_t>(kSaveFileKey))
        extension = UiText(TXT_UI_KEY_SAVE_EXTENSION);
    else if (keyCode == static_cast<int32_t>(kReadControllerKey))
        extension = UiText(TXT_UI_KEY_CONTROLLER_EXTENSION);
    const bool anyExtension = keyCode == static_cast<int32_t>(kCopyFileKey);
    const int refused = KeyFileNames::CheckName(m_path1, refuseEmpty, anyExtension ? nullptr : static_cast<const char*>(extension));
    if (refused == 0)
    {
        m_path1 = DrivePrefix(page, IDC_KEYBTN_NAME_DRIVE) + m_path1;
        return true;
    }
    CString text = MessageText(refused);
    if (refused == TXT_MSG_KEY_FILE_EXTENSION)
        text.Format(MessageText(refused), static_cast<const char*>(extension));
    Stop(page, text, IDC_KEYBTN_FILE_NAME);
    return false;
}

// The ports that carry host communication, the last deciding: SERIAL2 is serial link 1, any other
// port link 0. Without one the record's link stays.
void KeyFileSettings::TakeHostPort(ProjectSettings& settings)
{
    const auto& ports = settings.PortList().m_Links;
    for (INT_PTR i = 0; i < ports.GetSize(); ++i)
    {
        const auto* port = static_cast<const LinkSetting*>(ports.GetAt(i));
        if (port != nullptr && port->Function() == kHostCommunication)
            m_linkInterface = port->m_Kind == kSecondSerialPort ? 1 : 0;
    }
}

bool KeyFileSettings::CheckFolder(CWnd& page)
{
    m_path2 = KeyFileNames::Normalise(GeneralPageSteps::TextOf(page, IDC_KEYBTN_FOLDER));
    const int refused = KeyFileNames::CheckFolder(m_path2);
    if (refused == 0)
    {
        m_path2 = DrivePrefix(page, IDC_KEYBTN_FOLDER_DRIVE) + m_path2;
        return true;
    }
    Stop(page, MessageText(refused), IDC_KEYBTN_FOLDER);
    return false;
}

bool KeyFileSettings::CheckTarget(CWnd& page, int32_t keyCode)
{
    const TargetControls& c = ControlsOf(keyCode);
    ControllerTarget& target = TargetOf(keyCode);
    if (IsProtocol(ControllerProtocols::kSerial))
        return LiveCheck(page, c.serialEdit, 0, kLongestSerialStation, TXT_MSG_KEY_SERIAL_STATION_RANGE, false, m_serialStationText);
    if (!IsProtocol(ControllerProtocols::kEthernet))
        return true;
    if (m_targetMode != 1)
        return LiveCheck(page, c.stationEdit, m_lowerStation, m_upperStation, TXT_MSG_KEY_STATION_RANGE, true, target.stationText);
    DWORD address = 0;
    if (::SendDlgItemMessageA(page.GetSafeHwnd(), c.address, IPM_GETADDRESS, 0, reinterpret_cast<LPARAM>(&address)) != 4)
    {
        Stop(page, MessageText(TXT_MSG_KEY_IP_ADDRESS_INCOMPLETE), 0);
        ::SetFocus(::GetDlgItem(page.GetSafeHwnd(), c.address));
        return false;
    }
    target.addressText.Format("%u.%u.%u.%u", static_cast<unsigned>(FIRST_IPADDRESS(address)),
                              static_cast<unsigned>(SECOND_IPADDRESS(address)), static_cast<unsigned>(THIRD_IPADDRESS(address)),
                              static_cast<unsigned>(FOURTH_IPADDRESS(address)));
    return LiveCheck(page, c.portEdit, 0, kHighestPort, TXT_MSG_KEY_PORT_RANGE, true, target.portText);
}

bool KeyFileSettings::Check(CWnd& page, int32_t keyCode)
{
    switch (static_cast<uint32_t>(keyCode))
    {
    case kSaveFileKey:
        return CheckName(page, keyCode);
    case kSaveFolderKey:
        return CheckFolder(page);
    case kReadControllerKey:
        return CheckName(page, keyCode) && CheckTarget(page, keyCode);
    case kWriteControllerKey:
        return CheckFolder(page) && CheckTarget(page, keyCode);
    case kCopyFileKey:
        return CheckName(page, keyCode) && CheckFolder(page);
    default:
        return true;
    }
}

void KeyFileSettings::Write(KeyButtonRecord& record, int32_t keyCode) const
{
    if (!m_fiveKeys || !IsFileKey(keyCode))
        return;
    const bool usesName = keyCode != static_cast<int32_t>(kSaveFolderKey) && keyCode != static_cast<int32_t>(kWriteControllerKey);
    const bool usesFolder = keyCode != static_cast<int32_t>(kSaveFileKey) && keyCode != static_cast<int32_t>(kReadControllerKey);
    record.m_MiddleKeyText = usesName ? m_path1 : CString();
    record.m_SecondKeyText = usesFolder ? m_path2 : CString();
    record.KeyArgument() = 0;
    if (keyCode != static_cast<int32_t>(kReadControllerKey) && keyCode != static_cast<int32_t>(kWriteControllerKey))
    {
        record.m_KeySettingByte = 0;
        record.m_KeySettingWord = 0;
        return;
    }
    const ControllerTarget& target = m_targets[keyCode == static_cast<int32_t>(kWriteControllerKey) ? 1 : 0];
    if (IsProtocol(ControllerProtocols::kSerial))
    {
        record.m_KeySettingByte = static_cast<uint8_t>(std::atoi(m_serialStationText));
        record.m_KeySettingWord = static_cast<uint16_t>(m_linkInterface);
    }
    else if (IsProtocol(ControllerProtocols::kEthernet))
    {
        record.m_KeySettingWord = static_cast<uint16_t>(kEthernetInterface);
        record.m_SpareKeyWord = static_cast<uint32_t>(m_targetMode);
        if (m_targetMode == 0)
            record.m_ShortKeyWords[1] = static_cast<uint16_t>(std::atoi(target.stationText));
        else if (m_targetMode == 1)
        {
            record.m_ShortKeyWords[0] = static_cast<uint16_t>(std::atoi(target.portText));
            record.m_LastKeyTexts[0] = target.addressText;
        }
    }
}
