// The dialog library's row of the Seva build.
#include "DialogSeries.h"

#include "Contracts/StringResources/TextNumbers.h"
#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"
#include "SevaDeviceManagerSeries.h"
#include "SevaOwnSettingsModels.h"
#include "SevaProjectManagerSeries.h"

namespace
{
constexpr int kNineScales[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
} // namespace

const DialogSeries& SevaDialogSeries()
{
    static const DialogSeries seva = []
    {
        DialogSeries row;
        row.name = "Seva";
        row.library = "Seva\\SevaDlg.dll";
        row.initializesCom = true;
        row.projectManagerMessages = &SevaProjectManagerSeries().messages;
        row.deviceManagerMessages = SevaDeviceManagerSeries().messages;
        row.addressTags = true;
        row.addressRangeRefusals = true;
        row.characterScaleCodes = kNineScales;
        row.characterScaleCount = 9;
        row.groupScaleCodes = kSixCharacterScales;
        row.groupScaleCount = kSixCharacterScaleCount;
        row.firstKeyIndex = 1004;
        row.downloadFileCount = 18;
        row.popupPositionStep = 1;
        row.alarmListWordLimit = 64;
        row.alarmScreenTableEntries = 2048;
        row.alarmLogRecordLimit = 11660;
        row.alarmLogRecordDigits = 5;
        row.keypadScreenActions = true;
        row.pointSizeEdits = true;
        row.valuePartViews = true;
        row.previewRepaintMargin = 180;
        row.detailFlagAtOnce = true;
        row.multiLampOptionFixed = true;
        row.messageModeFirstFont = true;
        row.picturePartsUncounted = true;
        row.barSourcePerValue = true;
        row.graphDataTypes = 7;
        row.valuePartOnCaption = true;
        row.browserTagTrees = true;
        row.realNumberLimits = true;
        row.secondTriggerCondition = true;
        row.characterInputAddressKind = 6;
        row.systemPageLaterControls = true;
        row.stationSpinWritesDecimal = true;
        row.browserTagIndexGroups = 3;
        row.trendCursorPage = true;
        row.alarmLogMemoryLowest = 1;
        row.alarmLogMemoryHighest = 32767;
        row.alarmLogWordChannels = 128;
        row.alarmLogBitChannels = 8;
        row.alarmLogCountDigits = 3;
        row.alarmLogCountMessage = TXT_MSG_ALARM_CHANNEL_COUNT_RANGE;
        row.cardOutputExtras = true;
        row.alarmLogPrintOrder = true;
        row.userCommMostCharacters = 3000;
        row.userCommMostSendBytes = 1500;
        row.userCommMostReceiveBytes = 1500;
        row.fontManagerLibrary = "Seva\\SevaFontManager.dll";
        row.ownSettingsModels = kSevaOwnSettingsModels;
        row.ownSettingsModelCount = kSevaOwnSettingsModelCount;
        row.unlistedFonts = 5;
        row.cardOutputChoices = 4;
        row.hostLinkAddresses = true;
        row.fastHostBaud = true;
        row.deviceLogOptions = true;
        row.commPortKinds = 10;
        row.commSerial2Host = true;
        row.keyFileSettings = true;
        row.numericInputModes = true;
        row.wordActionValueLength = 256;
        return row;
    }();
    return seva;
}
