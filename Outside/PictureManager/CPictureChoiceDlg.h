// The picture choice: the store's pictures by name in a list; OK takes the selected one, or in the
// list form the selected rows in list order.
#pragma once
#include <cstdint>
#include <vector>

#include "CDialog.h"
#include "PictureStore.h"

class CPictureChoiceDlg : public CDialog
{
public:
    // Construction: the current number is selected first when the store holds it; several chooses the
    // list form, whose list takes more than one row.
    CPictureChoiceDlg(const PictureStore& store, int32_t current, bool several = false);

    // Attributes: the numbers taken on OK, none when the dialog was cancelled.
    const std::vector<int32_t>& Chosen() const { return m_chosen; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    const PictureStore& m_store;
    int32_t m_current;
    bool m_several;
    std::vector<int32_t> m_chosen;
};
