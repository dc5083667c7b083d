#pragma once

#include "runtime/Forwarder.h"
#include "runtime/Text.h"

VQT_HANDLE(VQTIUnitData);

/// A container that takes in data from models of the previous edition. Results are those of the legacy library.
class VQTIUnitData : public virtual VQTBaseUnknown {
    VQT_INTERFACE(VQTIUnitData);

    /// Each converts the elements that the three numbers, which only the legacy library understands, stand for.
    virtual int ConvertUnit(int model, int workspace, int element) = 0;
    virtual int ConvertUnitAsResult(int model, int workspace, int element) = 0;
    virtual int SetUnitScale(double scale) = 0;
};

VQT_BEGIN_FORWARDER(VQTIUnitData)
    VQT_FORWARD_TO(Convert, int, ConvertUnit, (int model, int workspace, int element), (model, workspace, element))
    VQT_FORWARD_TO(Convert, int, ConvertUnitAsResult, (int model, int workspace, int element),
                   (model, workspace, element))
    VQT_FORWARD(int, SetUnitScale, (double scale), (scale))
VQT_END_FORWARDER

namespace vqt {

/// Which routine of the legacy library converts the elements of one code.
struct LegacyConverter {
    int code;
    VQTString routine;
    bool secondary = false;

    bool operator==(const LegacyConverter&) const = default;
};

/// The previous edition's conversion library is installed separately, and publishes two functions under this name:
///
///     void cvtoolw(int model, int workspace, int element, int& pending, int& code);
///     int vqtntengine(const std::vector<LegacyConverter>& converters, int& code);
inline constexpr std::string_view kLegacyLibrary = "VQTLegacyModel";
inline constexpr int kLegacyLibraryMissing = 1;

} // namespace vqt

/// Starts a conversion, with no converter registered.
void vqtinit();
void vqtntinitp(int code, const VQTString& routine);
/// The same for elements that only occur inside others.
void vqtntinits(int code, const VQTString& routine);

/// Gathers the elements to convert; sets `pending` if there are any, and `code` if it fails.
void cvtoolw(int model, int workspace, int element, int& pending, int& code);
/// Converts what has been gathered.
int vqtntengine(int& code);
