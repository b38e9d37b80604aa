// The dialog library's rows of the older series: one build of the older dialog list, without COM, each
// row's requests under its series' managers' numbers.
#include "DialogSeries.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceManagerSeriesTable.h"
#include "OlderCurrentSerializerSeries.h"
#include "ProjectManagerSeries.h"

namespace
{
// unsigned and signed 16-bit values and four BCD digits
constexpr int kOlderTrendDataTypes[] = {0, 1, 4};
// the first control address, the third, then the second
constexpr int kOlderTrendControlOrder[] = {0, 2, 1};

// Fills the values the five series share; callers pass what differs and may adjust the returned
// copy. The row keeps pointers into projectManager and currentSerializer, so both must outlive it;
// a temporary would leave them dangling.
DialogSeries OlderRow(const char* name, const char* library, const char* fontManager,
                      const ProjectManagerSeries& projectManager, const DeviceManagerSeriesTable& deviceManager,
                      const SerializerSeries& currentSerializer)
{
    // Fields not assigned below keep what default construction leaves.
    // openScreensRepaintsHiddenButton is one of them, and Mivo sets it afterwards.
    DialogSeries row;
    row.name = name;
    row.library = library;
    row.cases = DialogCaseSet::Older;
    // The address of a member inside the project manager's table, while the next line copies the
    // value the device manager's table holds.
    row.projectManagerMessages = &projectManager.messages;
    row.deviceManagerMessages = deviceManager.messages;
    row.characterScaleCodes = kSixCharacterScales;
    row.characterScaleCount = kSixCharacterScaleCount;
    // Groups use the same six scales as characters, so a change to that table reaches both.
    row.groupScaleCodes = kSixCharacterScales;
    row.groupScaleCount = kSixCharacterScaleCount;
    row.firstKeyIndex = 1023;
    row.stationRestartsAtZero = true;
    row.downloadFileCount = 14;
    row.popupPositionStep = 20;
    row.alarmListWordLimit = 64;
    row.alarmScreenTableEntries = 1024;
    row.alarmLogRecordLimit = 1024;
    // Four digits are just enough for the record limit of 1024 above; raise the two together if
    // the limit ever passes 9999.
    row.alarmLogRecordDigits = 4;
    row.previewRepaintMargin = 130;
    row.graphDataTypes = 6;
    row.realNumberLimits = true;
    row.characterInputAddressKind = 6;
    row.stationSpinWritesDecimal = true;
    row.browserTagIndexGroups = 3;
    row.alarmLogMemoryHighest = 1024;
    row.alarmLogWordChannels = 64;
    row.alarmLogBitChannels = 7;
    // Two digits hold both channel counts, 64 words and 7 bits. A limit of 100 or more would need
    // a third.
    row.alarmLogCountDigits = 2;
    row.alarmLogCountMessage = TXT_MSG_OLDER_ALARM_CHANNEL_COUNT_RANGE;
    row.trendMemoryEstimate = true;
    row.userCommMostCharacters = 80;
    row.userCommMostSendBytes = 200;
    row.userCommMostReceiveBytes = 500;
    row.fontManagerLibrary = fontManager;
    row.unlistedFonts = 1;
    row.cardOutputChoices = 3;
    row.commPortKinds = 6;
    // Pointer and count come from the same short table and must be changed as a pair.
    row.pageSelectionDigits = kShortPageSelectionDigits;
    row.pageSelectionDigitCount = kShortPageSelectionDigitCount;
    row.pageSelectionLettersAsZero = true;
    row.systemValue1291OnValue = 300;
    row.oiLinkRoleFromPorts = false;
    row.printerKinds = 6;
    row.addressPartsOctalStepsEveryOctalBase = true;
    row.textFigureOlderCombos = true;
    // Each channel is 254, one below full, so pure white 0xFFFFFF is a different value.
    row.pictureImportNoColour = 0xFEFEFE;
    row.deviceLogEnablingPassValue = true;
    row.screenActionSpinLowest = 0;
    row.trendEqualBoundsPass = true;
    row.triggerOperatorEntries = 4;
    row.printerChoices = 4;
    row.printerKindFromFirstModel = true;
    row.userCommCommandTagNames = false;
    row.systemPageSoundChoice = false;
    row.trendDataTypes = kOlderTrendDataTypes;
    // Written by hand, so it must follow kOlderTrendDataTypes: the codes 0, 1 and 4 make three
    // entries. A larger count would let a reader run past the array.
    row.trendDataTypeCount = 3;
    row.trendDeviceValues = false;
    row.trendMinimumRefusal = TXT_MSG_TREND_OLDER_MINIMUM_INVALID;
    row.trendMaximumRefusal = TXT_MSG_TREND_OLDER_MAXIMUM_INVALID;
    row.scriptBrowserUsedInColumn = false;
    row.popupOptionChecks = kOlderPopupOptionChecks;
    row.popupStyleChoice = false;
    row.popupFirstOptionsExclusive = true;
    row.pieChartRealType = false;
    row.pictureDisplaySwitching = false;
    // The default for the older series; TavoDialogSeries turns it on after this function returns.
    row.oiLinkPortEveryParity = false;
    row.commSerial2EveryBaud = true;
    row.trendDataTypeAtOnce = true;
    row.trendSourceRestartsBounds = true;
    row.trendResetKeepsTitleMessages = true;
    // The entries are zero-based positions: {0, 2, 1} puts the third address in second place. No
    // count goes with the pointer, so the array has to keep its three entries.
    row.trendControlAddressOrder = kOlderTrendControlOrder;
    row.trendPenItems = false;
    row.trendPenValueSizes = false;
    row.timerAddressCase = true;
    row.timerSecondsCaptionStaysEnabled = true;
    row.lampInsertAfterSelected = true;
    row.popupSizeStep = 20;
    row.recipeRealType = false;
    row.recipeFileNames = false;
    row.accountOptionsPassword = false;
    row.accountTimeWithoutNumberIsZero = true;
    row.accountAddRefusesUsedLevel = true;
    row.workspaceVisibleTriggerItems = false;
    // Only the address is taken here, so the serializer's row, defined in another source file,
    // need not be initialised yet.
    row.currentSerializer = &currentSerializer;
    return row;
}
} // namespace

const DialogSeries& LobiDialogSeries()
{
    // Built on the first call and kept for the process, so callers may hold the reference. Waiting
    // until then also lets the manager functions make their own tables first, whatever the order
    // in which source files are initialised.
    static const DialogSeries lobi =
        OlderRow("Lobi", "Lobi\\LobiDlg.dll", "Lobi\\LobiFontManager.dll",
                 LobiProjectManagerSeries(), LobiDeviceManagerSeries(), kLobiCurrentSerializerSeries);
    return lobi;
}

// Mivo's open screens dialog repaints its hidden button after each painting.
const DialogSeries& MivoDialogSeries()
{
    // The lambda lets a shared row be adjusted before it becomes the const static; it runs once.
    static const DialogSeries mivo = []
    {
        DialogSeries row = OlderRow("Mivo", "Mivo\\MivoDlg.dll", "Mivo\\MivoFontManager.dll",
                                    MivoProjectManagerSeries(), MivoDeviceManagerSeries(), kMivoCurrentSerializerSeries);
        row.openScreensRepaintsHiddenButton = true;
        return row;
    }();
    return mivo;
}

const DialogSeries& BraxDialogSeries()
{
    // Brax takes the shared values unchanged. Its serializer row has no request numbering of its
    // own, where Lobi, Mivo and Cimo each name one.
    static const DialogSeries brax =
        OlderRow("Brax", "Brax\\BraxDlg.dll", "Brax\\BraxFontManager.dll",
                 BraxProjectManagerSeries(), BraxDeviceManagerSeries(), kBraxCurrentSerializerSeries);
    return brax;
}

const DialogSeries& CimoDialogSeries()
{
    // The managers and the serializer must belong to the same series, since request numbers
    // differ: 1049 reads the transfer project in Cimo's numbering but loads the representation
    // data in Lobi's.
    static const DialogSeries cimo =
        OlderRow("Cimo", "Cimo\\CimoDlg.dll", "Cimo\\CimoFontManager.dll",
                 CimoProjectManagerSeries(), CimoDeviceManagerSeries(), kCimoCurrentSerializerSeries);
    return cimo;
}

// Tavo's O/I Link port offers the parities of a serial port.
const DialogSeries& TavoDialogSeries()
{
    static const DialogSeries tavo = []
    {
        DialogSeries row = OlderRow("Tavo", "Tavo\\TavoDlg.dll", "Tavo\\TavoFontManager.dll",
                                    TavoProjectManagerSeries(), TavoDeviceManagerSeries(), kTavoCurrentSerializerSeries);
        // Has to follow OlderRow, which sets this to false.
        row.oiLinkPortEveryParity = true;
        return row;
    }();
    return tavo;
}
