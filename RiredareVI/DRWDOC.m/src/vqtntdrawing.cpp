#include "Registration.h"
#include "exchange/LegacyModel.h"

#include <array>
#include <cstdio>

namespace {

/// The codes of the legacy model's drafting elements, in the order in which their converters are registered.
constexpr int kElementCodes[] = {1,   4,   5,   6,   7,   8,   9,   12,  13,  16,  17, 36, 153, 154, 246, 247,
                                 248, 249, 253, 254, 255, 80,  81,  82,  83,  84,  85, 86, 87,  88,  89,  90,
                                 91,  92,  93,  98,  100, 101, 102, 133, 143, 202, 2,  3,  46,  48};
constexpr int kSecondaryCode = 46;

constexpr std::pair<int, const char*> kSharedConverters[] = {
    {98, "cvttct"},   {133, "cvttct"},   {143, "cvnothing"}, {2, "cvnothing"},
    {3, "cvnothing"}, {46, "cvnothing"}, {48, "cvnothing"},
};

VQTString ConverterOf(int code)
{
    for (const auto& [sharing, routine] : kSharedConverters) {
        if (sharing == code) return routine;
    }
    std::array<char, 16> routine{};
    std::snprintf(routine.data(), routine.size(), "cvt%03d", code);
    return routine.data();
}

} // namespace

/// Has the legacy library convert drafting data of the previous edition.
class vqtntdrawing final : public VQTBaseUnknown {
    VQT_DECLARE_CLASS(vqtntdrawing);

    /// Drafting data is in paper units, whatever the unit of the model.
    int SetUnitScale(double) { return 0; }

    int Convert(int model, int workspace, int element)
    {
        vqtinit();
        for (const int code : kElementCodes)
            (code == kSecondaryCode ? vqtntinits : vqtntinitp)(code, ConverterOf(code));

        int pending = 0;
        int code = 0;
        cvtoolw(model, workspace, element, pending, code);
        return code == 0 && pending != 0 ? vqtntengine(code) : code;
    }
};

VQT_DEFINE_CLASS(vqtntdrawing, DataExtension, VQTBaseUnknown, "VQTAppliDrwCont", "VQTPLQCont", "VQTDrwCont");
VQT_REGISTER_TIE(VQTIUnitData, vqtntdrawing);
