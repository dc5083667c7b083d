/*
 * Hands out equal slots cut from larger blocks, reusing the most recently freed slot first.
 */
#include "runtime/Pool.h"

#include <utility>

namespace vqt {

Pool::Pool(std::string_view name, std::size_t slotSize, std::size_t blockSize)
    : name_(name), slotSize_(slotSize), blockSize_(blockSize)
{}

void* Pool::Allocate()
{
    if (!freed_.empty()) {
        void* const slot = freed_.back();
        freed_.pop_back();
        return slot;
    }
    // With slots of 24 bytes and blocks of 64, the third slot opens a new block and 16 bytes stay
    // unused.
    if (blocks_.empty() || usedOfLastBlock_ + slotSize_ > blockSize_) {
        blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize_));
        usedOfLastBlock_ = 0;
    }
    return &blocks_.back()[std::exchange(usedOfLastBlock_, usedOfLastBlock_ + slotSize_)];
}

void Pool::Free(void* slot)
{
    freed_.push_back(slot);
}

} // namespace vqt
