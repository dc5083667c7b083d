#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace vqt {

/// Hands out slots of one size from large blocks, which it keeps for as long as it lives.
class Pool {
public:
    Pool(std::string_view name, std::size_t slotSize, std::size_t blockSize);

    std::string_view GetName() const { return name_; }

    void* Allocate();
    void Free(void* slot);

private:
    std::string_view name_;
    std::size_t slotSize_;
    std::size_t blockSize_;
    std::vector<std::unique_ptr<std::byte[]>> blocks_;
    std::size_t usedOfLastBlock_ = 0;
    std::vector<void*> freed_;
};

} // namespace vqt
