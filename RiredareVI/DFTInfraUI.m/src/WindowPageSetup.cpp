#include "WindowPageSetup.h"

#include "automation/Application.h"
#include "automation/PageSetup.h"
#include "frame/Window.h"

VQTPrintParameters_var PrintParametersOfCurrentWindow()
{
    const VQTFrmLayout* const layout = VQTFrmLayout::GetCurrentLayout();
    const OVRINWindow_var window = layout ? layout->GetCurrentWindow() : nullptr;
    OVRINPageSetup_var pageSetup;
    if (window) window->get_PageSetup(pageSetup);
    return pageSetup;
}
