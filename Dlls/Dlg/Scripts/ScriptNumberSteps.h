// The script number of a script command or a project script on its template: the number field with its
// spin (1 to 32000), the name and the text of that script as the script manager keeps them, the browser
// on a start number, and the script editor on a double click in the text. The script command's
// operation dialog (code 127), its General page and the project script's General page run them; the
// host is the window that holds the controls.
#pragma once
#include <windows.h>

#include <cstdint>

class CWnd;
class DataBlockRecord;

// The controls of one template.
struct ScriptFieldIds
{
    int number;
    int spin;
    int name;
    int text;
};

class ScriptNumberSteps
{
public:
    static constexpr int kFirstScript = 1;
    static constexpr int kLastScript = 32000;
    static constexpr int kNumberLength = 5;

    // construction: the host, its controls and the flag word of the editor's requests (where the
    // script was opened from)
    ScriptNumberSteps(CWnd& host, const ScriptFieldIds& ids, uint32_t editorFlag);

    // Numbers are compared unsigned, so a negative one is out of range too.
    static bool IsScriptNumber(int number);
    // The script of the number as the script manager keeps it; false when it knows none.
    static bool LoadScript(int number, DataBlockRecord& script);

    // The stored number (1 for none) into the number field, which shows the script of the number, and
    // the stored number's script with its number when the script manager knows it.
    void Open(int stored);
    // The script of the number with its number, when the script manager knows it.
    void ShowKnown(int number);
    int TypedNumber() const;
    // The number field changed: the script of a known number, else an empty name and text.
    void OnNumberChange();
    // The spin's step within 1 to 32000.
    void OnSpin(int delta);
    // The browser on the start number; true when a script was chosen, whose number is then shown
    // and answered.
    bool Choose(int start, int& chosen);
    // Whether the message is a double click on the text, which the host then hands to Edit.
    bool IsEditorClick(const MSG& message) const;
    // The editor on the typed number's script, or on a new one; an edited script is shown.
    void Edit();
    // OK's check of the typed number: a number outside 1 to 32000 shows message 299, one the script
    // manager does not know 298, in a box of the type given, with the focus in the number field.
    bool Check(UINT boxType, int& number);

private:
    void ShowScript(const DataBlockRecord& script, bool withNumber);
    void Refuse(const CString& text, UINT boxType);

    CWnd& m_host;
    ScriptFieldIds m_ids;
    uint32_t m_editorFlag;
};
