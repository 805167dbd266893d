#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <memory_resource>
#include <vector>

namespace brelvan::analysis {

// A hash table from packed card counts to values, for the analysis's memos: one flat array
// probed in a line, far cheaper than a node per entry when tens of thousands are looked up
// for every up card. A reference to a value lasts until the next insert.
template <typename Value> class PackedMap {
public:
    explicit PackedMap(std::pmr::memory_resource* memory = std::pmr::get_default_resource())
        : slots_(FirstSlots, memory) {}

    Value* find(std::uint64_t key) {
        for (std::size_t at = slotOf(key);; at = (at + 1) & mask()) {
            Slot& slot = slots_[at];
            if (slot.key == key + 1) {
                return &slot.value;
            }
            if (slot.key == 0) {
                return nullptr;
            }
        }
    }

    // The key must not be in the table yet.
    Value& insert(std::uint64_t key, const Value& value) {
        if (2 * (size_ + 1) > slots_.size()) {
            rehash(2 * slots_.size());
        }
        ++size_;
        return place(key, value);
    }

    // Empties the table, keeping its room.
    void clear() {
        std::fill(slots_.begin(), slots_.end(), Slot{});
        size_ = 0;
    }

private:
    static constexpr std::size_t FirstSlots = 64;

    // Keys are stored plus one, so that zero marks an empty slot.
    struct Slot {
        std::uint64_t key = 0;
        Value value{};
    };

    std::size_t mask() const { return slots_.size() - 1; }
    std::size_t slotOf(std::uint64_t key) const {
        // Fibonacci hashing: the product's top bits depend on every count, its middle bits
        // not on the highest ranks', whose keys would then pile up in long runs.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_);
    }
    Value& place(std::uint64_t key, const Value& value) {
        std::size_t at = slotOf(key);
        while (slots_[at].key != 0) {
            at = (at + 1) & mask();
        }
        slots_[at] = Slot{key + 1, value};
        return slots_[at].value;
    }
    void rehash(std::size_t slots) {
        shift_ = 64 - std::countr_zero(slots);
        std::pmr::vector<Slot> old(slots, slots_.get_allocator());
        old.swap(slots_);
        for (const Slot& slot : old) {
            if (slot.key != 0) {
                place(slot.key - 1, slot.value);
            }
        }
    }

    std::pmr::vector<Slot> slots_;
    std::size_t size_ = 0;
    int shift_ = 64 - std::countr_zero(FirstSlots);
};

} // namespace brelvan::analysis
