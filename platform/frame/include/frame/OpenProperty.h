#pragma once

#include "dialog/Windows.h"
#include "frame/PropertyEditor.h"

class VQTCommandHeader;

/// The Properties dialog: one tab, named after its page's class, for each page that accepts some of the elements.
class VQTPropertiesDialog final : public VQTDlgDialog {
    VQT_RESOURCE_FILE("VQTPropertiesDialog", VQTDlgDialog);

    VQTPropertiesDialog(VQTDialog* parent, const VQTListValVQTBaseUnknown_var& selection);
    ~VQTPropertiesDialog() override;

    /// What Cancel does.
    void Abandon();

private:
    struct Page {
        VQTString name;
        VQTIEditProperties_var editor;
        VQTListValVQTBaseUnknown_var elements;
    };

    void Commit();
    void Confirm();
    void Close();

    std::vector<Page> pages_;
    int transaction_ = 0;
};

/// The command that opens the Properties dialog on the current selection, and ends with it.
class OpenProperty final : public VQTCommand {
public:
    OpenProperty();

    /// The header "OpenProperty", which the first call enters in the header list.
    static VQTCommandHeader* GetHeader();

    /// The event that the current layout raises once all pages have been committed for OK.
    static constexpr std::string_view OKProperties() { return "OKProperties"; }

    VQTStatusChangeRC Activate(VQTCommand* from, VQTNotification* notification) override;
    VQTStatusChangeRC Cancel(VQTCommand* from, VQTNotification* notification) override;

private:
    vqt::Weak<VQTPropertiesDialog> dialog_;
};
