#include "Registration.h"
#include "VQTDrwPageSetupDialog.h"
#include "frame/ApplicationFrame.h"
#include "sketcher/SktEditorToolbox.h"

/// Opens the page setup dialog, which then lives on by itself.
class VQTDrwPageSetup final : public VQTCommand {
public:
    explicit VQTDrwPageSetup(bool withBackground)
        : VQTCommand("VQTDrwPageSetup", VQTCommandMode::Exclusive), withBackground_(withBackground)
    {}

    VQTStatusChangeRC Activate(VQTCommand*, VQTNotification*) override
    {
        VQTSktEditorToolbox::EmptySO();
        (new VQTDrwPageSetupDialog(vqt::GetMainWindow(), "PageSetup", withBackground_))->Initialize();
        RequestDelayedDestruction();
        return VQTStatusChangeRC::Completed;
    }

private:
    bool withBackground_;
};

VQT_REGISTER_FACTORY(VQTDrwPageSetup, argument == nullptr);
