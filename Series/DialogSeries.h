// What a series changes in the dialog library: the dialog codes it answers, whether its entry sets up
// COM, the numbers under which its pages reach the series' project and device managers. Each series' entry binds its row when the library loads; the dispatcher and the pages ask the
// bound row, never the build, so one test program runs every row.
#pragma once
#include "MessageRoutes.h"

struct SerializerSeries;

// The dialog codes a build answers: the Seva build's list, the Rask build's or the older series'.
enum class DialogCaseSet
{
    Seva,
    Older,
    Rask,
};

// Half, single, double, triple, fourfold and eightfold size: the older series' object pages and every
// series' group pages list these.
inline constexpr int kSixCharacterScales[] = {0, 1, 2, 3, 4, 8};
inline constexpr int kSixCharacterScaleCount = 6;

// The project settings sheet's page selection: the run-time classes of the pages its digits add, from
// digit 0. The Seva build's nine digits, and the seven of the builds without the expansion module and
// USB memory pages.
inline constexpr const char* kSevaPageSelectionDigits[] = {
    "CSystemPPage",  "CCommInterfacePPage", "CHostIFDriverPPage", "CCFCardPPage",    "CExpansionModulePPage",
    "CPrinterPPage", "CUserCommPPage",      "COILinkPPage",       "CUSBMemoryPPage",
};
inline constexpr int kSevaPageSelectionDigitCount = 9;
inline constexpr const char* kShortPageSelectionDigits[] = {
    "CSystemPPage",  "CCommInterfacePPage", "CHostIFDriverPPage", "CCFCardPPage",
    "CPrinterPPage", "CUserCommPPage",      "COILinkPPage",
};
inline constexpr int kShortPageSelectionDigitCount = 7;

// The screen options page's popup option checks (control ids), in the order of the record's five
// option words: the Seva build's, and the older builds' with their second option beside the first.
inline constexpr int kSevaPopupOptionChecks[] = {1003, 1005, 1006, 1007, 1010};
inline constexpr int kOlderPopupOptionChecks[] = {1003, 1004, 1005, 1006, 1007};

struct DialogSeries
{
    const char* name = nullptr;    // "Lobi"
    const char* library = nullptr; // the library's place below the program folder: "Lobi\\LobiDlg.dll"
    DialogCaseSet cases = DialogCaseSet::Seva;
    // The entry initialises COM on the loading thread and ends it on the free.
    bool initializesCom = false;
    // The numbering of the series' project manager (slot 2) and device manager (slot 12): a request
    // goes under the number the series' manager answers it by.
    const MessageRoutes* projectManagerMessages = nullptr;
    const MessageRoutes* deviceManagerMessages = nullptr;
    // Address checks: whether a project may address controller data by tag name (the device manager's
    // tag-name mode switched on around a check, tag-name texts kept in place of addresses, its tag
    // protocol kind asked after a browse, the device browser's tag tree emptied at a system close),
    // and whether the device manager's station (4), 0-255 range (5) and out-of-range answers are
    // refusals with their own messages; without them every positive answer passes.
    bool addressTags = false;
    bool addressRangeRefusals = false;
    // The character-scale codes of the object pages' magnification lists, in list order (code 0 is half
    // size, every other code its factor).
    const int* characterScaleCodes = nullptr;
    int characterScaleCount = 0;
    // The same of the group sheets' pages.
    const int* groupScaleCodes = nullptr;
    int groupScaleCount = 0;
    // The first key index of the key-code tables (1004, or 1023 where the keypad has no function keys);
    // the last is 1268 in every series.
    int firstKeyIndex = 0;
    // The device browser's station edit, enabled again for a device with stations, starts from 0 (else
    // from the low end of the project's station range).
    bool stationRestartsAtZero = false;
    // The files of the project database's list (1225) whose sizes the download options count, from
    // index 0.
    int downloadFileCount = 0;
    // The grid of popup screen positions: a position lies within the panel less one step and on a
    // multiple of it (1: any pixel of the panel).
    int popupPositionStep = 0;
    // The alarm list display's words of 16 alarms (a stored count above it is refused), and the entries
    // of its per-alarm screen table.
    int alarmListWordLimit = 0;
    int alarmScreenTableEntries = 0;
    // The alarm log display's record count (1 to the limit) and the digits its edit takes.
    int alarmLogRecordLimit = 0;
    int alarmLogRecordDigits = 0;
    // The screen-change actions list the two keypad actions on the panel model that has them.
    bool keypadScreenActions = false;
    // The text pages list fonts sized in points, with their one-byte point size edit, and the format
    // page chooses the font kind (1020).
    bool pointSizeEdits = false;
    // The view page: the parts that show a value (inputs, displays, meters) choose between a design,
    // one picture for both states (of a least size) and, but for the meter, a plain frame; without it
    // the inputs keep the view kind they have, the others choose between a design and pictures only,
    // and a picture serves the state shown only.
    bool valuePartViews = false;
    // The picture imports' colour buttons: the colour number that stands for "no colour", from which
    // the second button starts (its colour record asked of the project database) and which a stored
    // colour must differ from to be shown.
    uint32_t pictureImportNoColour = 0xFF04FF;
    // The screen operation dialog's position spins start at this coordinate (and end 20 inside the panel).
    int screenActionSpinLowest = 1;
    // The view page repaints this far right of and below the preview's corner.
    int previewRepaintMargin = 0;
    // The view page's detail switch writes the record's detail flag at once (else when the page is left).
    bool detailFlagAtOnce = false;
    // The view page holds the multi-state lamp's lamp option checked and disabled (else its detail view
    // shows the record's option for the user to set).
    bool multiLampOptionFixed = false;
    // The display page: message mode also sets the font list to its first font (else it only
    // disables it), and a message part drawn from pictures takes no count (5134 cleared and disabled).
    bool messageModeFirstFont = false;
    bool picturePartsUncounted = false;
    // The bar graph's General page: each of the base, minimum and maximum takes a constant or an
    // address on its own (else the base's radio pair sets all three). The data types the bar graph's
    // and the meter's General pages list (from type 0; the seventh is the real type).
    bool barSourcePerValue = false;
    int graphDataTypes = 0;
    // The view page shows the ON group's caption of the parts that show a value, which have no ON
    // colours (else it hides it with the group).
    bool valuePartOnCaption = false;
    // The device browser shows the devices of the two tag protocols (controller tags, ROC points) as
    // tag trees, told apart by the project's protocol name, also where the pages keep no tag names.
    bool browserTagTrees = false;
    // The controller tag tree groups the tags by scope (a scope box, the scope named in a program
    // tag's text); without it the tags of every scope stand at the tree's root under their own names.
    bool browserTagScopes = true;
    // The controller tag view loads the tags of each station as it is typed (else the typed text is
    // taken when the address is confirmed).
    bool browserLooksUpWhileTyped = true;
    // An address text the browser's entries do not list is read by the device manager as an address of
    // the browser's current kind and area (else the caller's own address is shown for it).
    bool browserValidatesUnlistedText = false;
    // Leaving the comment edit looks the fields' address up in the selected area in every view (else
    // not in the controller tag view, which keeps the tag's device).
    bool browserCommentAreaInTagView = false;
    // The graph pages take real-number limits and boundaries for the real data type (6): exponent
    // forms rewritten as an edit loses the focus, real checks and displays. Without it every limit and
    // boundary is a whole number, shown with "%.0f", checked as an integer and kept as typed.
    bool realNumberLimits = false;
    // The trigger-condition page edits a second condition and offers each part kind its own display
    // modes (0 to 2). Without it the page edits one condition, offers modes 0 and 1 to the numerical
    // display and the bar graph only, and checks a condition under the no-trigger flag but for the
    // inputs.
    bool secondTriggerCondition = false;
    // The entries of the condition's operator list that the trigger-condition editor's OK leaves (one
    // past the four operators, or the four alone).
    int triggerOperatorEntries = 5;
    // The input Format page offers both inputs the fonts 1, 2, 6, 7 and 8 of every entry of the font
    // manager's list (font 2 first where the project's text kind is 0), without a point size: the two
    // magnifications are always stored. Else each input has its own list, with fonts sized in points.
    bool fiveInputFonts = false;
    // The request kind under which that page registers the character input's own address.
    int characterInputAddressKind = 0;
    // The System page has its five later controls: the sound number's spin (1303), the value switch
    // 1304 with its edit, and the check boxes 5278 and 5343. Without them the page leaves their
    // settings as they are.
    bool systemPageLaterControls = false;
    // The device browser writes a decimal station's spin step into the station edit itself; without
    // it the spin control keeps its edit (octal stations are written in every series).
    bool stationSpinWritesDecimal = false;
    // The most array dimensions whose indexes the device browser's controller tag panel takes (1 to 3):
    // an array of more is chosen only as a whole tag.
    int browserTagIndexGroups = 0;
    // The trend chart's General page offers the date and time cursor page (check box 5294) and asks
    // before leaving the detail view drops it; without it the box is hidden, the view switches at once
    // and the record's cursor settings are left as they came.
    bool trendCursorPage = false;
    // The open screens dialog (code 2) repaints its hidden button (5061) at once after each of its own
    // paintings.
    bool openScreensRepaintsHiddenButton = false;
    // The alarm-log settings sheet: the alarm records the general page's memory size takes; the channel
    // page's most word and bit channels, its count edit's digits for word channels (one fewer for bit
    // channels) and the message of a count out of range; whether the memory-card output pages (the alarm
    // log's and the device log's) offer their internal addresses, folder names and write selections, and
    // the alarm log's printing page its order in place of the three print options.
    int alarmLogMemoryLowest = 0;
    int alarmLogMemoryHighest = 0;
    int alarmLogWordChannels = 0;
    int alarmLogBitChannels = 0;
    int alarmLogCountDigits = 0;
    int alarmLogCountMessage = 0;
    bool cardOutputExtras = false;
    bool alarmLogPrintOrder = false;
    // The trend chart channels show the samples their logs keep in the older memory allocation, with its
    // three numbers and buttons, in place of the panel's sample count.
    bool trendMemoryEstimate = false;
    // User communication: the characters of a constant text or hexadecimal entry and of a conversion
    // table's texts, and the bytes of a whole command that sends (mode 0) or receives (mode 1).
    int userCommMostCharacters = 0;
    int userCommMostSendBytes = 0;
    int userCommMostReceiveBytes = 0;
    // The project's file details: the series' font manager (below the program folder), the models whose
    // font manager reads the model's own settings file instead of "VQ.INI", and how many entries at the
    // end of its font list the page leaves out.
    const char* fontManagerLibrary = nullptr;
    const int32_t* ownSettingsModels = nullptr;
    int ownSettingsModelCount = 0;
    int unlistedFonts = 0;
    // The project's memory-card page: its output choices, of which one at least is taken (3 or 4).
    int cardOutputChoices = 0;
    // The host interface driver page's link address and station address block of a network of stations,
    // checked and registered through the device manager.
    bool hostLinkAddresses = false;
    // The communication interface page offers host communication the further baud rate 187500.
    bool fastHostBaud = false;
    // The device log sheet's General page offers the count, second word, percent and bit options with
    // their addresses and the two data formats.
    bool deviceLogOptions = false;
    // The communication interface page's port kinds (from 0): the older series' six end at the parallel
    // port, without the network channels of the user communication; a port of a later kind is a damaged
    // record's and shows without a name or channel settings.
    int commPortKinds = 0;
    // SERIAL2 may carry host communication and the O/I Link, and takes the host protocol's defaults and
    // the O/I Link role too (else SERIAL1 alone).
    bool commSerial2Host = false;
    // SERIAL2 offers the eight baud rates from 1200 to 115200 whatever its use, the printer's too (else
    // only host communication, the O/I Link and the user communications have rates to choose).
    bool commSerial2EveryBaud = false;
    // The key button's General page and the key operation dialog have the settings of the keys the
    // older keypads lack: the file keys' names, folders and controller lines, and the two-way choice of
    // key 0xFE1A. Without them those controls stay hidden and the record's file settings are left as
    // they are.
    bool keyFileSettings = false;
    // The project settings sheet's page selection: the pages of its digits (a digit past the table adds
    // nothing), and whether a character that is no digit adds the page of digit 0 (else nothing).
    const char* const* pageSelectionDigits = kSevaPageSelectionDigits;
    int pageSelectionDigitCount = kSevaPageSelectionDigitCount;
    bool pageSelectionLettersAsZero = false;
    // The value that switching on the System page's value 1291 (check 1284) puts into its edit.
    int systemValue1291OnValue = 10;
    // The O/I Link page takes the panel's link role also from the uses of the O/I Link, SERIAL1 and
    // SERIAL2 ports (else from the record's role value alone).
    bool oiLinkRoleFromPorts = true;
    // The printer page: the printer kinds it offers (the printer texts from kind 0), its print size
    // choices, and whether a project without a printer kind starts at the kind of the first printer
    // the project database lists (else at kind 6).
    int printerKinds = 7;
    int printerChoices = 2;
    bool printerKindFromFirstModel = false;
    // The numerical input's General page has its input mode list (5364) with the modes' rules; without
    // it the page works as in mode 0 and leaves the record's input mode as it came.
    bool numericInputModes = false;
    // The meter's General and Range pages take each bound and boundary from a constant or a device
    // address; without it every bound and boundary is a constant, without the source radios and
    // address controls. No series sets it: the meter's screen file record of every series' current
    // format keeps its range and its zones' limits as constants only, so a bound read from a device
    // would come back a constant after a save.
    bool meterDeviceValues = false;
    // The characters the word operation dialog's value edit takes (its constant, or the source address,
    // which may be a tag name where the series has them).
    int wordActionValueLength = 12;
    // The user communication page switches the device manager's tag-name address mode on around the
    // command dialog in a project that names controller data by tag.
    bool userCommCommandTagNames = true;
    // The System page has the sound number group (choice 5238/5239, the number with its spin, picker
    // and name); without it the group is hidden and the record's sound settings are left as they are.
    bool systemPageSoundChoice = true;
    // The data types the trend chart's General page lists, in list order; a stored type the list lacks
    // shows, and is written back, as the first.
    static constexpr int kEveryTrendDataType[] = {0, 1, 2, 3, 4, 5, 6};
    const int* trendDataTypes = kEveryTrendDataType;
    int trendDataTypeCount = 7;
    // The trend chart's detail view takes its bounds and counts from a constant or a device address;
    // without it they are constants, without the source radios and address controls, and the record's
    // source words and addresses of them are left as they came.
    bool trendDeviceValues = true;
    // The trend chart's General page takes a maximum equal to the minimum (else the maximum must lie
    // above it).
    bool trendEqualBoundsPass = false;
    // The messages with which the trend chart's General page refuses its minimum and maximum (0: the
    // graph pages' own, 125 and 126).
    int trendMinimumRefusal = 0;
    int trendMaximumRefusal = 0;
    // The script browser's list shows where each script is used (a fourth column, its width kept with
    // the others').
    bool scriptBrowserUsedInColumn = true;
    // The screen options page: its five popup option checks (above); whether a popup screen chooses
    // its style (three radios and a percentage), else the record's style and percentage stay as they
    // came; and whether the first two checks exclude each other, the second switching the third and
    // fourth off as the first's clearing does.
    const int* popupOptionChecks = kSevaPopupOptionChecks;
    bool popupStyleChoice = true;
    bool popupFirstOptionsExclusive = false;
    // The pie chart's General page offers the real data type beside the four whole-number ones.
    bool pieChartRealType = true;
    // The picture display's General page offers the switching mode (pictures in turn at an interval,
    // with its option); without it the page has the two address modes and leaves the interval and
    // option as they came.
    bool pictureDisplaySwitching = true;
    // The communication interface page offers the O/I Link port every parity (none, odd, even); without
    // it the port's parity list holds none alone.
    bool oiLinkPortEveryParity = true;
    // The address parts dialog's spins step both octal bases (2 and 6) in octal digits; without it base 6
    // steps in decimal.
    bool addressPartsOctalStepsEveryOctalBase = false;
    // The text figure dialog's template of the older builds: the height magnification, the style and
    // the two-choice flag each in another of the three combo boxes.
    bool textFigureOlderCombos = false;
    // The trend chart's General page: a chosen data type is the record's at once (else when the page
    // is left); a change of the data source starts the bounds again at 0 and 100; leaving the detail
    // view keeps the scales' title message numbers; the order (edits from 0) in which the three control
    // addresses are shown and registered.
    bool trendDataTypeAtOnce = false;
    bool trendSourceRestartsBounds = false;
    bool trendResetKeepsTitleMessages = false;
    static constexpr int kTrendControlOrder[] = {0, 1, 2};
    const int* trendControlAddressOrder = kTrendControlOrder;
    // The trend chart's Pen (log) page: each pen has its item (1 to 128) in the list and the edits
    // (without it a row keeps the item it had, a new row none), and OK compares the value sizes of the
    // pens' channels.
    bool trendPenItems = true;
    bool trendPenValueSizes = true;
    // The timer's address edit types in upper case where its text names no tag.
    bool timerAddressCase = false;
    // The timer's seconds caption stays enabled while its edit is disabled (by an address, or the
    // other time form shown).
    bool timerSecondsCaptionStaysEnabled = false;
    // The multi-state lamp's Insert leaves the selected state at its row and adds the edited one after
    // it, also when the edit reached the following states; else the edited state takes the row, the
    // old one follows, and an edit that reached the following states inserts nothing.
    bool lampInsertAfterSelected = false;
    // A popup screen's width and height are multiples of this step (1: any size within the bounds).
    int popupSizeStep = 1;
    // The recipe sheets list the real data type (6) beside the six whole-number ones.
    bool recipeRealType = true;
    // A block of named files names each channel's file: the Block page edits, checks and stores the
    // name, the recipe overview keeps it in a hidden column and exports each channel to its own name.
    // Without it every recipe's file is the prefix and its number ("RCP0001.CSV"), shown but not
    // edited, and the channels' stored names are left as they came.
    bool recipeFileNames = true;
    // The recipe channel page offers a channel's hexadecimal display: only where the series' recipe
    // settings file keeps the channel's hexadecimal switch (the current format's file of the other
    // series keeps none, and a channel shown in hexadecimal would come back decimal).
    bool recipeHexDisplay = false;
    // The account options page has the protection password (check 5370 with edit 5371); without it
    // the record's password switch and password are left as they came.
    bool accountOptionsPassword = true;
    // The account options page stores a logout time without a number as 0 (else it refuses it).
    bool accountTimeWithoutNumberIsZero = false;
    // Adding an account refuses a level another account has; without it such a level shows that
    // account and OK asks before overwriting it.
    bool accountAddRefusesUsedLevel = false;
    // The workspace object page offers the visible-trigger items (5 and 6).
    bool workspaceVisibleTriggerItems = true;
    // The multi-function parts' action lists offer the print action: only where the series prints (its
    // tool box has the print button and the print command).
    bool printActions = true;
    // The numbering of the series' current-format serializer (slot 5): a request goes under the number
    // its builds answer it by (none: the contract's numbers).
    const SerializerSeries* currentSerializer = nullptr;
    // The picture display's View page has the view flag check (5120) of the detail view, off while
    // the General page's second address group is on. The older series' screen files keep no such flag
    // (a save always sets its bit), so their pages do not offer it.
    bool pictureViewFlag = false;
    // The host interface pages' buttons that the build's templates number apart: the driver page's link
    // address check, its browse button and the station block's check, and the network page's defaults
    // button.
    struct HostPageButtons
    {
        int linkEnabled = 5292;
        int linkBrowse = 5298;
        int blockEnabled = 5296;
        int defaults = 5153;
    };
    HostPageButtons hostPageButtons;
    // The driver page's station block has its station count (edit 5040 with spin 1029); without it the
    // count is the device manager's station count, asked when the page is made with the link address
    // on, else the stored one.
    bool hostStationCountEdit = true;
    // The Scale page titles each scale (the graph label page's controls): a typed text in a panel font
    // or, with the check of registered messages (5172), a message by number; it has no value-label
    // colours, formats or font, and leaves the record's ones as they came.
    bool scaleTitles = false;
    // The device log sheet's General page (with its further options) has the item format (5288) and
    // the event word's format (5289 with 5291), and a merged template not in use locks its second-word
    // check (5149) with the rest; without them the channels' formats are left as they came and the event
    // word's choice shows as the event bit's.
    bool deviceLogDataFormats = true;
    // That page lets an empty enabling address pass where the channel's enabling address was on (the
    // channel's pass value), refusing it only for a channel that had none.
    bool deviceLogEnablingPassValue = false;
    // The request kinds under which that page registers the count, second-word and percent addresses.
    static constexpr int kSevaDeviceLogOptionKinds[] = {4, 2, 4};
    const int* deviceLogOptionKinds = kSevaDeviceLogOptionKinds;
    // The device log sheet's memory-card page (where the build's card pages have the extras) has the
    // folder names, the internal and bit addresses and the selections; without them a log's card
    // output is its trigger and one word address per output on the shared template, its other card
    // fields left as they came.
    bool deviceLogCardExtras = true;
};

const DialogSeries& SevaDialogSeries();
const DialogSeries& RaskDialogSeries();
// The older series' rows, which differ in name and place only, Mivo's in the open screens dialog's
// repaint and Tavo's in the O/I Link port's parities.
const DialogSeries& LobiDialogSeries();
const DialogSeries& MivoDialogSeries();
const DialogSeries& BraxDialogSeries();
const DialogSeries& CimoDialogSeries();
const DialogSeries& TavoDialogSeries();
