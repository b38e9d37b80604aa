// The project database's service window in SLOT_PROJECT_DB: its message map binds each request number
// to a handler that unpacks wParam and lParam and asks the database (ProjectDatabase).
#pragma once
#include "CComponentWnd.h"
#include "DialogRecordStore.h"
#include "MonitorPlacements.h"
#include "ProjectDatabase.h"

class CProjectDatabaseWnd : public CComponentWnd
{
public:
    // Construction
    CProjectDatabaseWnd();

    // Overridables: creates the window in SLOT_PROJECT_DB once.
    int Initialize() override;

private:
    // The current model and the model a conversion looks at
    LRESULT OnGetModel(WPARAM wParam, LPARAM lParam);
    // The panel frame and the project's grid settings
    LRESULT OnGetFrameDefinitionFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadGridSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnStoreGridSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModel(WPARAM wParam, LPARAM lParam);
    LRESULT OnSelectProjectModel(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolModelByte(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetDefaultModel(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelVariant(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelDescription(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelFromDescription(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetModelTexts(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelTypeText(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckConversion(WPARAM wParam, LPARAM lParam);
    // Facts of a model
    LRESULT OnGetProjectExtensions(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLoggingSettingsExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTransferFileExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetArchiveExtensions(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSettingsFileName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetModelOfSettingsFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenSize(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenNumberLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTwoNumbers(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLabelColumnWidth(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsColourDisplay(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTextKind(WPARAM wParam, LPARAM lParam);
    LRESULT OnColourToRgb(WPARAM wParam, LPARAM lParam);
    LRESULT OnRgbToColour(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetVertexLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetImportTransparentColour(WPARAM wParam, LPARAM lParam);
    // The screen files and library screens of the current series, and the limits of its projects and
    // of each screen kind
    LRESULT OnGetKindText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibraryExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibrarySubfolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPartLibraryFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetReservedPopupCount(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScreenTotalLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPartTotalLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMemoryLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPartLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetReadWordLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetWriteWordLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPartMarkLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNumberDisplayLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetInputLimit(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibraryPictureSize(WPARAM wParam, LPARAM lParam);
    // The list choice dialog's list.
    LRESULT OnGetListNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListDescription(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListSource(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListTextB(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetListTextC(WPARAM wParam, LPARAM lParam);
    LRESULT ListText(UINT request, WPARAM wParam, LPARAM lParam);
    // The print-out's report font, kept for the program's life.
    LRESULT OnSetReportFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetReportFont(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetTagSource(WPARAM wParam, LPARAM lParam);
    // The colour palette
    LRESULT OnGetColourText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetColourName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPaletteEntry(WPARAM wParam, LPARAM lParam);
    LRESULT OnFindColourText(WPARAM wParam, LPARAM lParam);
    // Protocols and controller models
    LRESULT OnGetControllerModelText(WPARAM wParam, LPARAM lParam);
    LRESULT OnCheckHostProtocol(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOiLinkCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDeviceDefinitionFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnIsSingleDeviceProtocol(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolTypes(WPARAM wParam, LPARAM lParam);
    // Port assignments
    LRESULT OnGetPortListModes(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetOfferedPortValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUserProtocolFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolFileExtension(WPARAM wParam, LPARAM lParam);
    // The installation's files of the address comment files and of the panel fonts
    LRESULT OnGetDeviceNameFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetFontFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCommSettingsExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetNativeTagTableExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetMovieSettingsExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScriptFileExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetScriptCatalogFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDesignFileExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPictureContainerExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCardContainerExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPackedContainerExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetPackedCardContainerExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTagArchiveExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecipeExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRecipeSettingsExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSoundLibraryExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLogLabelFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostText(WPARAM wParam, LPARAM lParam);
    // What the project report prints of the host protocol
    LRESULT OnGetProtocolText(WPARAM wParam, LPARAM lParam);
    LRESULT OnQueryOiLink(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetControllerText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolParameterLabels(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolParameterRadix(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolItemText(WPARAM wParam, LPARAM lParam);
    LRESULT OnHasProtocolOption(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetStationParameterLabels(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostKind(WPARAM wParam, LPARAM lParam);
    // The host interface driver page
    LRESULT OnGetControllerModelCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolClass(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetProtocolNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillParameterUse(WPARAM wParam, LPARAM lParam);
    LRESULT OnHasOptionDefault(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillShownSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLinkDeviceNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueRadix(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLinkRadix(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueKinds(WPARAM wParam, LPARAM lParam);
    LRESULT OnFillHostValues(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueNames(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueChoices(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHostValueBounds(WPARAM wParam, LPARAM lParam);
    LRESULT OnUsesHostTagFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubHostFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubHostCode(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubHostOption1(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubHostOption2(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSubHostRadix(WPARAM wParam, LPARAM lParam);
    // The format conversion and the files named after the model
    LRESULT OnGetExtraFileExtension(WPARAM wParam, LPARAM lParam);
    LRESULT OnMustConfirmConversion(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSaveAsExtensionText(WPARAM wParam, LPARAM lParam);
    // The project-start bracket and the kind of the next project request
    LRESULT OnBeginProjectStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnEndProjectStart(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetNewProject(WPARAM wParam, LPARAM lParam);
    // Installation values
    LRESULT OnGetVersion(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetAppTitle(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetHelpFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetExchangeFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetConfigPath(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTagEditorPath(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLibraryFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetUserLibraryFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguage(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDiagramBoxWidths(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLanguageText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTransferText(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetCsvFileName(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDriverFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRuntimeVersion(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetRuntimeFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSystemFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetLoaderFile(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTemplateFolder(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDocumentPath(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetToolCommand(WPARAM wParam, LPARAM lParam);
    // The register monitor's list files
    LRESULT OnGetRegMonitorExtension(WPARAM wParam, LPARAM lParam);
    // The online monitors' window placements
    LRESULT OnLoadMonitorPlacement(WPARAM wParam, LPARAM lParam);
    LRESULT OnStoreMonitorPlacement(WPARAM wParam, LPARAM lParam);
    // The small dialogs' records: the printers, the script editor's settings
    LRESULT OnGetPrinters(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSymbolEditorPath(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoadScriptEditorSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnStoreScriptEditorSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetImportColours(WPARAM wParam, LPARAM lParam);
    LRESULT OnSetImportColours(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetSnapLayoutValue(WPARAM wParam, LPARAM lParam);
    // The user communication page's protocol dialog and the project details page's default font
    LRESULT OnOffersProtocolSettings(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetDefaultFontNumber(WPARAM wParam, LPARAM lParam);
    LRESULT OnGetTargetLimit(WPARAM wParam, LPARAM lParam);
    // The device browser's comment import: the user chooses the comment file.
    LRESULT OnChooseCommentFile(WPARAM wParam, LPARAM lParam);

    ProjectDatabase m_database;
    MonitorPlacements m_monitorPlacements;
    DialogRecordStore m_dialogRecords;
    CString m_projectProtocol;   // host protocol of the project last selected (1079)
    int32_t m_tagSourceKind = 0; // of that project: 2 when its tags are addressed by name
    int32_t m_snapLayoutValue = 0; // the last number a layout conversion got (1152)
    LOGFONTA m_reportFont = {};
    bool m_reportFontStored = false;

    DECLARE_MESSAGE_MAP()
};
