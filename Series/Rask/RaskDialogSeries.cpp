// The dialog library's row of the Rask build: the Seva build's codes over its own page lists, its
// requests under the Rask managers' numbers. Its pages keep no tag names: every typed address is
// validated and registered (the device browser still shows the tag protocols' trees), and its graph
// limits are whole numbers.
#include "DialogSeries.h"

#include "Contracts/ResourceLibrary/SevaHostNetworkIds.h"
#include "Contracts/ResourceLibrary/SevaProjectPageIds.h"

#include "DeviceManagerSeriesTable.h"
#include "ProjectManagerSeries.h"

namespace
{
// the count, second-word and percent addresses all as words
constexpr int kRaskDeviceLogOptionKinds[] = {6, 6, 6};
} // namespace

const DialogSeries& RaskDialogSeries()
{
    static const DialogSeries rask = []
    {
        DialogSeries row = SevaDialogSeries();
        row.name = "Rask";
        row.library = "Rask\\RaskDlg.dll";
        row.projectManagerMessages = &RaskProjectManagerSeries().messages;
        row.deviceManagerMessages = RaskDeviceManagerSeries().messages;
        row.addressTags = false;
        row.stationRestartsAtZero = true;
        row.realNumberLimits = false;
        row.secondTriggerCondition = false;
        row.fiveInputFonts = true;
        row.characterInputAddressKind = 2;
        row.systemPageLaterControls = false;
        row.stationSpinWritesDecimal = false;
        row.browserTagIndexGroups = 1;
        row.browserTagScopes = false;
        row.browserLooksUpWhileTyped = false;
        row.browserValidatesUnlistedText = true;
        row.browserCommentAreaInTagView = true;
        row.trendCursorPage = false;
        row.trendPenValueSizes = false;
        row.pageSelectionDigits = kShortPageSelectionDigits;
        row.pageSelectionDigitCount = kShortPageSelectionDigitCount;
        row.popupOptionChecks = kOlderPopupOptionChecks;
        row.popupStyleChoice = false;
        row.popupFirstOptionsExclusive = true;
        row.pictureViewFlag = true;
        row.pictureImportNoColour = 0xFEFEFE;
        row.commSerial2EveryBaud = true;
        row.cases = DialogCaseSet::Rask;
        row.hostPageButtons.linkEnabled = IDC_RASK_HIF_LINK_ENABLED;
        row.hostPageButtons.linkBrowse = IDC_RASK_HIF_LINK_BROWSE;
        row.hostPageButtons.blockEnabled = IDC_RASK_HIF_BLOCK_ENABLED;
        row.hostPageButtons.defaults = IDC_RASK_HNP_DEFAULTS;
        row.hostStationCountEdit = false;
        row.keyFileSettings = false;
        row.scaleTitles = true;
        row.deviceLogDataFormats = false;
        row.deviceLogOptionKinds = kRaskDeviceLogOptionKinds;
        row.deviceLogCardExtras = false;
        // Its recipe file keeps a recipe's name and an integer type code only: the sheet names no data
        // file and offers no real type.
        row.recipeFileNames = false;
        row.recipeRealType = false;
        // ... and each channel's hexadecimal switch.
        row.recipeHexDisplay = true;
        // Its screen files keep a pie chart's four whole-number data types only: no real type.
        row.pieChartRealType = false;
        // Its panels do not print: the action lists offer no print action, as its tool box has no
        // print button or print command.
        row.printActions = false;
        return row;
    }();
    return rask;
}
