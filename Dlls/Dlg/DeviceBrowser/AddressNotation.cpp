/*
 * Turns address numbers from plain hexadecimal to an area's own notation and back, with the device
 * manager doing the rewriting. LoadRules must run first, since RuleOf looks only into the copied
 * table; an area missing there gets no entry dialog and passes through ToPlain unchanged. Shown
 * and ToPlain build one text from station, symbol, number and bit, have the device manager rewrite
 * it in place, and split the result to pick the number out again.
 */
#include "DeviceBrowser/AddressNotation.h"

#include "HubTextSplit.h"
#include "CStringArray.h"
#include "DeviceBrowser/DeviceNumberRules.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DeviceManager/DisplayRulesReceiver.h"
#include "Contracts/DialogLibrary/AddressPartsRequest.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "MessageParam.h"
#include "Records/Devices/DeviceListEntry.h"
#include "Records/Project/NamedValueSetting.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
constexpr uint32_t kDecimal = 3;

// Holds a reference to the target table, so the table must outlive it.
class RulesCopy : public DisplayRulesReceiver
{
public:
    explicit RulesCopy(DisplayRuleTable& into) : m_into(into) {}
    void TakeDisplayRules(const DisplayRuleTable& rules) override { m_into = rules; }

private:
    DisplayRuleTable& m_into;
};

// The dialog's three numeric parts and its choice are the rule's four parts, in order.
void DescribeParts(const DisplayRule& rule, AddressPartsRequest& request)
{
    const DisplayPart* parts = rule.m_Parts.data();
    CString* captions[] = {&request.m_PartCaption1, &request.m_PartCaption2, &request.m_PartCaption3};
    uint32_t* maxima[] = {&request.m_PartMaximum1, &request.m_PartMaximum2, &request.m_PartMaximum3};
    uint32_t* bases[] = {&request.m_PartBase1, &request.m_PartBase2, &request.m_PartBase3};
    uint32_t* used[] = {&request.m_Part1Shown, &request.m_Part2Used, &request.m_Part3Used};
    for (int i = 0; i < 3; ++i)
    {
        *captions[i] = parts[i].m_Text;
        *maxima[i] = parts[i].m_ValueB > 0 ? static_cast<uint32_t>(parts[i].m_ValueB) : 0;
        *bases[i] = parts[i].m_RadixCode != 0 ? static_cast<uint32_t>(parts[i].m_RadixCode) : kDecimal;
        *used[i] = parts[i].m_Present != 0 ? 1 : 0;
    }
    request.m_ChoiceCaption = parts[3].m_Text;
    request.m_ChoiceUsed = parts[3].m_Present != 0 ? 1 : 0;
    request.m_Separator1 = static_cast<char>(rule.m_Separators[0]);
    request.m_Separator2 = static_cast<char>(rule.m_Separators[1]);
    request.m_Separator3 = static_cast<char>(rule.m_Separators[2]);
}

CStringArray Pieces(const CString& text, LPCSTR delimiters)
{
    return HubTextSplit::Pieces(text, delimiters);
}

// The plain form the device manager reads and writes: station and ":", key text, a blank, the number
// and "-" with the bit. Station 0 stands for any: what the fields hold (empty, blanks, a separator
// typed by mistake) must not change how the number is split.
CString Composed(bool stationUsed, const CString& keyText, const CString& number, const CString& bit)
{
    // Symbol D, number 1A and bit 5 give "0:D 1A-5" with a station and "D 1A-5" without.
    CString text;
    if (stationUsed)
        text = "0:";
    text += keyText + " " + number;
    if (!bit.IsEmpty())
        text += "-" + bit;
    return text;
}
} // namespace

bool AddressNotation::IsControllerDevice(int device)
{
    return DeviceNumberRules::IsControllerDevice(device);
}

void AddressNotation::LoadRules()
{
    // Emptied first, so that without an answer no rules of an earlier file remain.
    m_rules.clear();
    RulesCopy copy(m_rules);
    SendToDeviceManager(WM_DM_GET_DISPLAY_RULES, 0,
               reinterpret_cast<LPARAM>(static_cast<DisplayRulesReceiver*>(&copy)));
}

const DisplayRule* AddressNotation::RuleOf(const DeviceListEntry& area) const
{
    // The key is compared exactly, case included.
    const auto found = m_rules.find(std::string(static_cast<LPCSTR>(area.m_ExtraText)));
    return found == m_rules.end() ? nullptr : &found->second;
}

int AddressNotation::FieldWidth(const DeviceListEntry& area, bool alternate) const
{
    uint32_t limit = 0;
    if (SendToDeviceManager(WM_DM_GET_ADDRESS_LIMIT, static_cast<WPARAM>(Ptr(limit)),
                   area.m_DeviceNumber) == 0)
        return 0;
    CString digits;
    digits.Format("%lX", static_cast<unsigned long>(limit));
    int width = digits.GetLength();
    const DisplayRule* rule = alternate && IsControllerDevice(area.m_DeviceNumber) ? RuleOf(area) : nullptr;
    // A limit of 1FFF gives 4 digits. The first separator is counted for every rule, the other two
    // only when part 3 or part 4 is present, so the width here is 5 to 7.
    if (rule != nullptr)
        width += 1 + (rule->m_Parts[2].m_Present != 0 ? 1 : 0) + (rule->m_Parts[3].m_Present != 0 ? 1 : 0);
    return width;
}

bool AddressNotation::RunEntryDialog(const DeviceListEntry& area, bool stationUsed,
                                     const CString& stationText, CString& number) const
{
    const DisplayRule* rule = RuleOf(area);
    if (rule == nullptr)
        return false;
    AddressPartsRequest request;
    DescribeParts(*rule, request);
    request.m_AreaText = area.m_Symbol;
    request.m_Title = area.m_DisplayText;
    request.m_DeviceHandle = area.m_DeviceNumber;
    request.m_LowestAddress = area.m_FirstRangeStart > 0 ? static_cast<uint32_t>(area.m_FirstRangeStart) : 0;
    request.m_PrefixUsed = stationUsed ? 1 : 0;
    request.m_PrefixText = stationText;
    request.m_AddressNumber = number;
    // The dialog works on the request itself, so the number is read back from it after the call.
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_ADDRESS_PARTS, Ptr(request));
    number = request.m_AddressNumber;
    return true;
}

CString AddressNotation::Shown(bool stationUsed, const DeviceListEntry& area, const CString& number,
                               const CString& bit) const
{
    CString text = Composed(stationUsed, area.m_Symbol, number, bit);
    SendToDeviceManager(WM_DM_TO_DISPLAY_NOTATION, 0, Ptr(text));
    // The colon is no delimiter here, so station and symbol stay together: "0:D 1A-5" splits into
    // "0:D", "1A" and "5", and the number is piece 1 with or without a station. Without a bit only
    // the blank splits, which keeps a notation that itself contains "-" or "." whole.
    const CStringArray pieces = Pieces(text, bit.IsEmpty() ? " " : " -.");
    if (pieces.GetSize() < 2)
        return number;
    CString shown = pieces[1];
    shown.Trim();
    return shown;
}

bool AddressNotation::ToPlain(bool stationUsed, const DeviceListEntry& area, const CString& number,
                              const CString& bit, CString& plainNumber, CString& plainBit) const
{
    if (number.IsEmpty())
        return false;
    if (RuleOf(area) == nullptr)
    {
        plainNumber = number;
        plainBit = bit;
        return true;
    }
    CString text = Composed(stationUsed, area.m_Symbol, number, bit);
    if (SendToDeviceManager(WM_DM_FROM_DISPLAY_NOTATION, 0, Ptr(text)) != 1)
        return false;
    const CStringArray pieces = Pieces(text, " :-");
    // Here the colon does split, so a station is a piece of its own: "0:D 1A-5" gives 0, D, 1A, 5
    // with the number at 2 and the bit at 3; "D 1A-5" has them at 1 and 2.
    const int at = stationUsed ? 2 : 1;
    // Refused before either output is written, so the caller's values stay as they were whenever
    // the result is false.
    if (pieces.GetSize() <= at)
        return false;
    plainNumber = pieces[at];
    plainBit = pieces.GetSize() > at + 1 ? pieces[at + 1] : CString();
    return true;
}
