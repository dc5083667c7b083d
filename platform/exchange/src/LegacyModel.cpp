/*
 * Collects converter routines in a list per session and passes that list to a legacy library,
 * which is looked up by name at each call.
 */
#include "exchange/LegacyModel.h"

#include "runtime/Library.h"
#include "runtime/SessionLocal.h"

namespace {

using Converters = std::vector<vqt::LegacyConverter>;

Converters& Registered()
{
    return vqt::SessionLocal<Converters>();
}

} // namespace

void vqtinit()
{
    // Starts a new list; without it, routines registered earlier in the session would take part
    // again.
    Registered().clear();
}

void vqtntinitp(int code, const VQTString& routine)
{
    Registered().push_back({code, routine});
}

void vqtntinits(int code, const VQTString& routine)
{
    Registered().push_back({code, routine, true});
}

void cvtoolw(int model, int workspace, int element, int& pending, int& code)
{
    // If the library is missing, `pending` keeps the caller's value and only `code` tells of it.
    if (auto* const gather = VQTGetFunctionAddress<decltype(cvtoolw)>(vqt::kLegacyLibrary, "cvtoolw")) {
        gather(model, workspace, element, pending, code);
    } else {
        code = vqt::kLegacyLibraryMissing;
    }
}

int vqtntengine(int& code)
{
    // The signature must match the library's function, as the compiler cannot check it. A missing
    // library is reported by the result, with `code` untouched.
    auto* const convert = VQTGetFunctionAddress<int(const Converters&, int&)>(vqt::kLegacyLibrary, "vqtntengine");
    return convert ? convert(Registered(), code) : vqt::kLegacyLibraryMissing;
}
