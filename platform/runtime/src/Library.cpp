/*
 * Finds modules and functions by name. FindFunction asks the session's table of published
 * functions first and only then the shared library, so a published function takes precedence over
 * an exported one of the same name. Libraries are looked for in the folder of the platform's own.
 */
#include "runtime/Library.h"

#include "Installation.h"
#include "runtime/Log.h"
#include "runtime/SessionLocal.h"

#include <dlfcn.h>
#include <map>

namespace vqt {
namespace {

struct PublishedFunctions : std::map<std::pair<std::string, std::string>, AnyFunction> {};

void* Open(std::string_view name)
{
    const auto path = LibraryDirectory() / std::string("lib").append(name).append(".so");
    // RTLD_NODELETE keeps the library mapped, so that function pointers taken from it stay valid.
    return dlopen(path.c_str(), RTLD_LAZY | RTLD_NODELETE);
}

} // namespace

std::filesystem::path LibraryDirectory()
{
    static const std::filesystem::path directory = [] {
        // Its address lies within this library, from which dladdr tells the library's file.
        static const char anchor = 0;
        Dl_info library{};
        dladdr(&anchor, &library);
        return std::filesystem::weakly_canonical(library.dli_fname).parent_path();
    }();
    return directory;
}

bool LoadModule(std::string_view name)
{
    if (Open(name)) return true;
    // Describes the dlopen that has just failed, so no other dl call may come between.
    VQTSysLogError(dlerror());
    return false;
}

void PublishFunction(std::string_view library, std::string_view name, AnyFunction function)
{
    SessionLocal<PublishedFunctions>()[{std::string(library), std::string(name)}] = function;
}

AnyFunction FindFunction(std::string_view library, std::string_view name)
{
    const auto& published = SessionLocal<PublishedFunctions>();
    if (const auto found = published.find({std::string(library), std::string(name)}); found != published.end()) {
        return found->second;
    }
    void* const module = Open(library);
    return module ? reinterpret_cast<AnyFunction>(dlsym(module, std::string(name).c_str())) : nullptr;
}

} // namespace vqt
