// CSV block 15: where a part's texts come from and the panel font of its own texts. A part without a
// drawn design has neither, so the block is neither written nor read for it.
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "Records/PartBases/CPartFileRecord.h"
#include "Records/PartBases/RecordTexts.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "UiText.h"

namespace
{
constexpr int32_t kPlainDesign = 2;
constexpr uint32_t kTextsFromMessages = 1;

CString TextSourceText(uint32_t source)
{
    CString text;
    FetchUiText(source == kTextsFromMessages ? TXT_UI_SER_STATE_ON : TXT_UI_SER_STATE_OFF, text);
    return text;
}
} // namespace

BOOL CPartFileRecord::WriteCsvBlock15(const ScreenObjectRecord& editorRecord, CCsvFile& csv)
{
    auto& part = const_cast<PartsRecord&>(static_cast<const PartsRecord&>(editorRecord));
    if (part.m_AppearanceMode == kPlainDesign)
        return TRUE;
    const uint32_t source = part.m_TextSource;
    return csv.WriteLabeledText(TXT_UI_SER_LABEL_TEXT_SOURCE, TextSourceText(source)) &&
           csv.WriteLabeledText(TXT_UI_SER_LABEL_FONT_LIST,
                                source == kTextsFromMessages
                                    ? CString()
                                    : GetListedCodeText(static_cast<int>(part.PanelFontNumber())));
}

// Written only for a part with a design, so read only for one: a plain part's row holds no such fields
// and gives the block's column back.
BOOL CPartFileRecord::ReadCsvBlock15(ScreenObjectRecord& editorRecord, int& column, CCsvFile& csv)
{
    auto& part = static_cast<PartsRecord&>(editorRecord);
    if (part.m_AppearanceMode == kPlainDesign)
    {
        --column;
        return TRUE;
    }
    CString sourceText;
    if (!CheckCsvLabel(csv, column, TXT_UI_SER_LABEL_TEXT_SOURCE) ||
        !csv.GetFieldText(++column, sourceText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    uint32_t source = 0;
    if (sourceText == TextSourceText(kTextsFromMessages))
        source = kTextsFromMessages;
    else if (sourceText != TextSourceText(0))
        return RefuseField(csv, column, TXT_MSG_SER_TEXT_SOURCE);
    part.m_TextSource = source;
    CString fontText;
    if (!CheckCsvLabel(csv, ++column, TXT_UI_SER_LABEL_FONT_LIST_READ) ||
        !csv.GetFieldText(++column, fontText, TXT_MSG_SER_UNREADABLE))
        return FALSE;
    if (source == kTextsFromMessages)
        return fontText.IsEmpty() ? TRUE : RefuseField(csv, column, TXT_MSG_SER_VALUE_NOT_TAKEN);
    const int fontNumber = FindListedCodeText(fontText);
    if (fontNumber < 0)
        return RefuseField(csv, column, TXT_MSG_SER_FONT_LIST);
    part.PanelFontNumber() = static_cast<uint32_t>(fontNumber);
    CString ownFonts;
    FetchUiText(TXT_UI_SER_FONT_TYPE_8, ownFonts);
    if (fontText == ownFonts)
        part.SystemFontFlag() = 1;
    return TRUE;
}
