#include "WindowPageSetup.h"

#include "automation/Application.h"
#include "automation/PageSetupImpl.h"
#include "drafting/Sheet.h"
#include "frame/Window.h"

namespace {

VQTPrintParameters_var PrintParametersOfCurrentWindow()
{
    const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    const OVRINWindow_var window = layout ? layout->GetCurrentWindow() : nullptr;
    OVRINPageSetup_var pageSetup;
    if (window) window->get_PageSetup(pageSetup);
    return pageSetup;
}

} // namespace

VQTPrintParameters_var PrintParametersFor(const IUnknown* printable)
{
    // The window's page setup is that of the sheet it shows, which need not be the one printed.
    const VQTPrintParameters_var window = PrintParametersOfCurrentWindow();
    const VQTISheet_var sheet = printable;
    return window && sheet ? vqt::PageSetupOf(sheet) : window;
}
