#pragma once

#include <functional>
#include <utility>

namespace vqt {

/// Has `close` and, once everything has been closed, `destroy` called when the session ends.
void AtSessionEnd(std::function<void()> close, std::function<void()> destroy);

/// Closes and destroys all state of the session, youngest first. The next use of the platform starts a fresh one.
void EndSession();

/// The session's one `T`, made on first use. If `T` has a member `CloseSession()`, that is called when the session
/// ends, while all other state still stands.
///
/// Each library has its own copy of this function, so call it from one source file and give others an accessor.
template <class T>
T& SessionLocal()
{
    static T* instance = nullptr;
    if (!instance) {
        instance = new T;
        AtSessionEnd(
            [] {
                if constexpr (requires(T state) { state.CloseSession(); }) instance->CloseSession();
            },
            [] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

} // namespace vqt
