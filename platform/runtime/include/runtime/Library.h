#pragma once

#include <string_view>

namespace vqt {

/// Loads the module `lib<name>.so` from the folder of the platform's own library. It then stays loaded.
/// A failure is written to the system log.
bool LoadModule(std::string_view name);

using AnyFunction = void (*)();

/// Offers a function under a library's name for the rest of the session, as a plug-in does.
void PublishFunction(std::string_view library, std::string_view name, AnyFunction function);

AnyFunction FindFunction(std::string_view library, std::string_view name);

} // namespace vqt

/// The function that a plug-in has published or a module exports under that name, or null.
template <class Signature>
Signature* VQTGetFunctionAddress(std::string_view library, std::string_view name)
{
    return reinterpret_cast<Signature*>(vqt::FindFunction(library, name));
}
