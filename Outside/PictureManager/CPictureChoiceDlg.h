// The picture choice: the store's pictures by name in a list; OK takes the selected one.
#pragma once
#include <cstdint>

#include "CDialog.h"
#include "PictureStore.h"

class CPictureChoiceDlg : public CDialog
{
public:
    // Construction: the current number is selected first when the store holds it.
    CPictureChoiceDlg(const PictureStore& store, int32_t current);

    // Attributes: the number taken on OK, 0 when none was selected.
    int32_t Chosen() const { return m_chosen; }

    BOOL OnInitDialog() override;

protected:
    void OnOK() override;

private:
    const PictureStore& m_store;
    int32_t m_current;
    int32_t m_chosen = 0;
};
