/*
 * Plays the services that serializer code reaches by window message: hub, string resources,
 * project database, font manager and project manager. The constructor gives a window for each a
 * script that answers by message number, then enters the windows in the process's slot table,
 * where senders find them. Answers that depend on a test's settings read the members when the
 * message arrives, so a test can change them after construction. A script writes its results
 * through the pointer in lParam and returns 0 for a message it does not answer.
 */
#include "ServiceDoubles.h"

#include <cctype>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/FontValuesRequest.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "MessageParam.h"
#include "Records/Project/CellTableSetting.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
// An empty text fails. With isdigit one leading minus is let through if something follows it: -5
// passes, while a lone minus and 5-5 fail. With isxdigit a minus fails anywhere.
bool AllOf(const CString& text, int (*accept)(int))
{
    if (text.IsEmpty())
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        if (i == 0 && text[0] == '-' && accept == isdigit && text.GetLength() > 1)
            continue;
        // Where char is signed, a byte above 0x7F would reach the C function as a negative value,
        // which it does not accept; the cast prevents that.
        if (!accept(static_cast<unsigned char>(text[i])))
            return false;
    }
    return true;
}

} // namespace

// Number 12 gives T12. MessageText uses M instead, so a test can tell both the number and the
// table a text came from.
CString ServiceDoubles::UiText(UINT textId)
{
    CString text;
    text.Format("T%u", textId);
    return text;
}

// The string script passes each requested UI text number through here first. A request for
// TXT_UI_SER_GROUP_BEGIN_READ thus gets the same T text as TXT_UI_SER_GROUP_BEGIN, and what was
// written under one number is recognised when read under the other.
UINT ServiceDoubles::ReadBackAs(UINT textId)
{
    // The texts read back under another number than they are written under hold the same words.
    switch (textId)
    {
    case TXT_UI_SER_LABEL_TEXT_SOURCE:
        return TXT_UI_SER_LABEL_TEXT_SOURCE_WRITTEN;
    case TXT_UI_SER_LABEL_FONT_LIST_READ:
        return TXT_UI_SER_LABEL_FONT_LIST;
    case TXT_UI_SER_GROUP_BEGIN_READ:
        return TXT_UI_SER_GROUP_BEGIN;
    case TXT_UI_SER_GROUP_END_READ:
        return TXT_UI_SER_GROUP_END;
    default:
        return textId;
    }
}

CString ServiceDoubles::MessageText(UINT textId)
{
    CString text;
    text.Format("M%u", textId);
    return text;
}

// The scripts that need settings capture this, so the object has to stay at its address for as
// long as its windows can be sent messages.
ServiceDoubles::ServiceDoubles()
{
    m_hub.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            // by the program hub's rule; an installed library's window registers with the hub itself
            if (message == WM_HUB_SPLIT_TEXT || message == WM_HUB_REGISTER_SLOT || message == WM_HUB_UNREGISTER_SLOT)
                return SendMessageA(m_process.HubWindow(), message, wParam, lParam);
            const CString& text = *ParamAs<CString>(static_cast<LPARAM>(wParam));
            if (message == WM_HUB_VALIDATE_INTEGER)
                *ParamAs<int32_t>(lParam) = AllOf(text, isdigit) ? 1 : 0;
            else if (message == WM_HUB_VALIDATE_HEX)
                *ParamAs<int32_t>(lParam) = AllOf(text, isxdigit) ? 1 : 0;
            else
                return 0;
            // 1 says that the check was made; whether the text passed is the value written through
            // lParam.
            return 1;
        });
    m_strings.SetScript(
        [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_STR_GET_UI_TEXT)
                *ParamAs<CString>(lParam) = wParam == 0 ? CString() : UiText(ReadBackAs(static_cast<UINT>(wParam)));
            else if (message == WM_STR_GET_MESSAGE_TEXT)
                *ParamAs<CString>(lParam) = MessageText(static_cast<UINT>(wParam));
            else if (message == WM_STR_GET_PRINT_TEXT)
            {
                // The report texts that the resource library holds under the same numbers, as the string
                // resources' own tests check them against it.
                CString text;
                // A number without a resource string answers 0 and leaves the caller's text as it
                // was.
                if (!text.LoadString(static_cast<UINT>(wParam)))
                    return 0;
                *ParamAs<CString>(lParam) = text;
            }
            else
                return 0;
            return 1;
        });
    m_database.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            LRESULT answer = 0;
            // The test's own hook comes first, so it can replace an answer below as well as add
            // one. Its answer counts only when it returns true; otherwise the message goes on to
            // the built-in ones.
            if (m_moreDatabaseAnswers && m_moreDatabaseAnswers(message, wParam, lParam, answer))
                return answer;
            if (message == WM_PDB_GET_COLOUR_TEXT)
            {
                auto found = m_colourTexts.find(static_cast<int>(wParam));
                if (found == m_colourTexts.end())
                    return 0;
                *ParamAs<CString>(lParam) = found->second;
                return 1;
            }
            if (message == WM_PDB_FIND_COLOUR_TEXT)
            {
                // The search runs through the whole table, so of several equal texts the last
                // one's number is kept. Without a match the caller's number stays unchanged, and
                // the answer is still 1.
                for (const auto& [number, text] : m_colourTexts)
                {
                    if (text == *ParamAs<CString>(static_cast<LPARAM>(wParam)))
                        *ParamAs<int32_t>(lParam) = number;
                }
                return 1;
            }
            // Colour n becomes the grey with n in each channel, 0x12 giving 0x121212. The reverse
            // request takes the low byte, so numbers from 0 to 255 come back unchanged.
            if (message == WM_PDB_COLOUR_TO_RGB)
            {
                *ParamAs<uint32_t>(lParam) = static_cast<uint32_t>(wParam) * 0x010101u;
                return 1;
            }
            if (message == WM_PDB_RGB_TO_COLOUR)
            {
                *ParamAs<uint32_t>(lParam) = static_cast<uint32_t>(wParam) & 0xFF;
                return 1;
            }
            if (message == WM_PDB_GET_VERSION)
            {
                *ParamAs<float>(lParam) = m_formatVersion;
                return 1;
            }
            // the screen take-over's folder, file extension and kind prefixes
            if (message == WM_PDB_GET_TEMPLATE_FOLDER && !m_templateFolder.IsEmpty())
            {
                *ParamAs<CString>(lParam) = m_templateFolder;
                return 1;
            }
            if (message == WM_PDB_GET_SCREEN_EXTENSION && !m_projectFolder.IsEmpty())
            {
                *ParamAs<CString>(lParam) = "scr";
                return 1;
            }
            // The number picks a letter: 0 gives B, 1 gives P, 2 gives L. The bound on wParam
            // keeps the index on these letters, since 3 would reach the literal's terminator.
            if (message == WM_PDB_GET_KIND_TEXT && !m_projectFolder.IsEmpty() && wParam <= 2)
            {
                *ParamAs<CString>(lParam) = CString("BPL"[wParam]);
                return 1;
            }
            return 0;
        });
    m_fonts.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            if (message == WM_FONT_GET_LOGFONT || message == WM_FONT_DESCRIBE_FONT_TYPE)
            {
                ScreenRecord& request = *ParamAs<ScreenRecord>(lParam);
                auto found = m_typeOfFont.find(PanelFontRequest::FontNumber(request));
                if (found == m_typeOfFont.end())
                    return 0;
                PanelFontRequest::WriteFontType(request, static_cast<uint8_t>(found->second));
                auto code = m_codeOfFont.find(found->first);
                // Both messages get the type, but only the describing one gets a font code, and
                // only if the test set one for this font; otherwise the request keeps its own.
                if (message == WM_FONT_DESCRIBE_FONT_TYPE && code != m_codeOfFont.end())
                    request.m_FontCode = code->second;
                return 1;
            }
            if (message == WM_FONT_NUMBER_OF_VALUES)
            {
                const auto& request = *ParamAs<FontValuesRequest>(lParam);
                // Two values are packed into one number: 3 and 7 give 37, and the request below
                // splits 37 into 3 and 7 again. This reverses only while the second value is a
                // single digit from 0 to 9.
                return request.m_Font1 * 10 + request.m_Font2;
            }
            if (message == WM_FONT_VALUES_OF_NUMBER)
            {
                auto& request = *ParamAs<FontValuesRequest>(lParam);
                m_fontTypesAsked.push_back(request.m_FontCode);
                request.m_Font1 = request.m_FontNumber / 10;
                request.m_Font2 = request.m_FontNumber % 10;
                return 1;
            }
            if (message == WM_FONT_GET_SYSTEM_FONT_KIND)
            {
                // A negative kind stands for a font manager that gives no answer.
                if (m_systemFontKind < 0)
                    return 0;
                *ParamAs<uint8_t>(lParam) = static_cast<uint8_t>(m_systemFontKind);
                return 1;
            }
            if (message == WM_FONT_FIND_NUMBER_OF_TYPE)
            {
                // The double knows its fonts by type alone: the code above the type byte is not read.
                auto found = m_fontOfType.find(static_cast<int>(wParam & 0xFF));
                if (found == m_fontOfType.end())
                    return 0;
                *ParamAs<int32_t>(lParam) = found->second;
                return 1;
            }
            return 0;
        });
    m_projects.SetScript(
        [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
        {
            LRESULT answer = 0;
            if (m_moreProjectAnswers && m_moreProjectAnswers(message, wParam, lParam, answer))
                return answer;
            if (message == WM_PM_GET_PROJECT_FOLDER && !m_projectFolder.IsEmpty())
            {
                *ParamAs<CString>(lParam) = m_projectFolder;
                return 1;
            }
            if (message == WM_PM_GET_PROJECT_NAME)
            {
                *ParamAs<CString>(lParam) = "Plant";
                return 1;
            }
            if (message == WM_PM_GET_PROJECT_SETTINGS)
            {
                // Only these fields are filled in; the rest of the caller's settings keep what
                // they held.
                ParamAs<ProjectSettings>(lParam)->m_ConversionScaleMode = m_conversionScaleMode;
                ParamAs<ProjectSettings>(lParam)->m_ModelCode = m_modelCode;
                ParamAs<ProjectSettings>(lParam)->m_StationOption = m_stationOption;
                ParamAs<ProjectSettings>(lParam)->m_OperationCode = m_operationCode;
                ParamAs<ProjectSettings>(lParam)->m_LampFontOption = m_lampFontOption;
                ParamAs<ProjectSettings>(lParam)->m_RangeAddressMode = m_rangeAddressMode;
                ParamAs<ProjectSettings>(lParam)->m_KeepPartSizes = m_keepPartSizes;
                ParamAs<ProjectSettings>(lParam)->m_NoAddressLocked = m_noAddressLocked;
                return 1;
            }
            if (message == WM_PM_SCALE_REAL_FOR_CONVERSION)
            {
                // In scale mode 1 the request is declined with 0 and both numbers stay as they
                // are. Otherwise lParam points to a pair scaled in place: with factor 2, 1.5 and 4
                // become 3 and 8.
                if (m_conversionScaleMode == 1)
                    return 0;
                ParamAs<float>(lParam)[0] *= static_cast<float>(m_conversionFactor);
                ParamAs<float>(lParam)[1] *= static_cast<float>(m_conversionFactor);
                return 1;
            }
            if (message == WM_PM_SCALE_FOR_CONVERSION)
            {
                if (m_conversionScaleMode == 1)
                    return 0;
                ParamAs<int32_t>(lParam)[0] *= m_conversionFactor;
                ParamAs<int32_t>(lParam)[1] *= m_conversionFactor;
                return 1;
            }
            // the project's alarm bit table: the flags set here, in a table of 64 words or more
            if (message == WM_PM_GET_DEVICE_RECORD)
            {
                auto& table = *ParamAs<CellTableSetting>(lParam);
                m_alarmTableCellsAsked = table.m_Cells.GetSize();
                // The caller brings the table already sized. Flags for a cell beyond its end are
                // left out, so a table of 64 cells takes those of cells 0 to 63.
                for (const auto& [cell, flags] : m_alarmBitFlags)
                    if (cell < static_cast<uint32_t>(table.m_Cells.GetSize()))
                    {
                        table.m_Cells[static_cast<int>(cell)].BitFlagA() = flags.first;
                        table.m_Cells[static_cast<int>(cell)].BitFlagB() = flags.second;
                    }
                return 1;
            }
            // The test is turned round here: whatever is not a size request ends with 0, so an
            // answer for a further message has to stand above this line.
            if (message != WM_PM_GET_SCREEN_DIMENSIONS)
                return 0;
            auto found = m_screenSizes.find(static_cast<UINT>(wParam));
            if (found == m_screenSizes.end())
                return 0;
            ParamAs<int32_t>(lParam)[0] = found->second.x;
            ParamAs<int32_t>(lParam)[1] = found->second.y;
            return 1;
        });
    // The windows are registered last, when each has its script, so a sender that finds one
    // through its slot gets the scripted answers.
    m_process.Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
    m_process.Table().RegisterSlot(SLOT_STRING_RESOURCES, m_strings.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_DB, m_database.Handle());
    m_process.Table().RegisterSlot(SLOT_FONT_MANAGER, m_fonts.Handle());
    m_process.Table().RegisterSlot(SLOT_PROJECT_MANAGER, m_projects.Handle());
}
