// The base of the print-out section pages that choose items of a collection (pictures, library
// screens, user-communication protocols): a list box of the chosen names, Add through the component
// that owns the collection, Remove, and for the first two a scale of 20 to 400 percent. A page says
// only where its names live and how its chooser is asked.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CPropertyPage.h"
#include "CString.h"
#include "Records/Print/PrintSettings.h"

class CPrnChoicePPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CPrnChoicePPage)
public:
    static constexpr int kSmallestScale = 20;
    static constexpr int kLargestScale = 400;

    struct Layout
    {
        UINT templateId;
        DWORD helpContext;
        PrintSection section;
        int list, add, remove;
        int scale, scaleSpin, scaleLabel; // 0 for a page without a scale
        int32_t PrintSettings::*scaleMember;
    };

    CPrnChoicePPage(const Layout& layout, PrintSettings* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The names the record holds, in the list box's order.
    virtual std::vector<CString> RecordNames() const = 0;
    // Asks the owner's chooser and adds what it chose to the record; answers the names chosen.
    virtual std::vector<CString> ChooseMore() = 0;
    // Removes the name from the record.
    virtual void RemoveFromRecord(const CString& name) = 0;
    // The page's own last apply step.
    virtual void ApplyChoice() {}

    PrintSettings* Record() const { return m_record; }
    std::vector<CString> ListedNames() const;
    bool IsListed(const CString& name) const;

private:
    bool SectionOn() const;
    void EnableScale(bool enable);
    void OnAdd();
    void OnRemove();

    Layout m_layout;
    PrintSettings* m_record;
    int32_t m_scale = 100;
};
