#pragma once

#include "VQTDrwHeader.h"

/// Puts the property toolbar in the context of texts while its command, which creates a view and its name, is active.
/// Its clone is a plain `VQTDrwHeader`.
class VQTDrwHeaderForView final : public VQTDrwHeader {
    VQT_DECLARE_HEADER(VQTDrwHeaderForView);
    using VQTDrwHeader::VQTDrwHeader;

    void ActivateCB(const vqt::Event& event) override;
    void CancelCB(const vqt::Event& event) override;
    void DeleteCB(const vqt::Event& event) override;

private:
    void SetToolbarContext(const VQTListValVQTString& elementTypes) const;
};
