/*
 * Keeps callbacks in order of registration and, at session end, closes and destroys from the
 * youngest down, closing newcomers before each further destruction.
 */
#include "runtime/SessionLocal.h"

#include <vector>

namespace vqt {
namespace {

struct Resident {
    std::function<void()> close;
    std::function<void()> destroy;
};

std::vector<Resident>& Residents()
{
    static auto* const residents = new std::vector<Resident>;
    return *residents;
}

/// Closing one resident may bring another into being, which then is the youngest.
void CloseResidents()
{
    for (std::size_t count = Residents().size(); count > 0;) {
        const std::size_t before = Residents().size();
        // Cleared before the call, so a repeated pass never closes a resident twice.
        if (const auto close = std::exchange(Residents()[--count].close, nullptr)) close();
        if (Residents().size() != before) count = Residents().size();
    }
}

} // namespace

void AtSessionEnd(std::function<void()> close, std::function<void()> destroy)
{
    Residents().push_back({std::move(close), std::move(destroy)});
}

void EndSession()
{
    while (!Residents().empty()) {
        CloseResidents();
        // Taken off the list first, because destroy may register another resident and so move the
        // vector's storage.
        const Resident youngest = std::move(Residents().back());
        Residents().pop_back();
        youngest.destroy();
    }
}

} // namespace vqt
