#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bw {

// Open-addressing hash map for the slicer's per-slice lookups. Clear() is O(1) and keeps the table, so a
// slicer that is reused does not allocate once its tables have grown to the meshes it sees.
// Hash is a functor returning a well-mixed uint32_t for a Key.
template <typename Key, typename Value, typename Hash>
class FlatMap {
public:
    void Clear() {
        size_ = 0;
        if (++generation_ == 0) {  // wrapped: stale slots would read as occupied
            slots_.assign(slots_.size(), Slot{});
            generation_ = 1;
        }
    }

    // Null when absent. The pointer is valid until the next Insert.
    Value* Find(const Key& key) {
        if (slots_.empty()) return nullptr;
        for (size_t i = Hash{}(key)&Mask();; i = (i + 1) & Mask()) {
            Slot& slot = slots_[i];
            if (slot.generation != generation_) return nullptr;
            if (slot.key == key) return &slot.value;
        }
    }

    // The key must be absent.
    void Insert(const Key& key, const Value& value) {
        if ((size_ + 1) * 2 > slots_.size()) Grow();
        Place(key, value);
        ++size_;
    }

private:
    struct Slot {
        Key key{};
        Value value{};
        uint32_t generation = 0;
    };

    size_t Mask() const { return slots_.size() - 1; }

    void Place(const Key& key, const Value& value) {
        size_t i = Hash{}(key)&Mask();
        while (slots_[i].generation == generation_) i = (i + 1) & Mask();
        slots_[i] = Slot{key, value, generation_};
    }

    void Grow() {
        std::vector<Slot> old;
        old.swap(slots_);
        slots_.assign(old.empty() ? 256 : old.size() * 2, Slot{});
        uint32_t oldGeneration = generation_;
        generation_ = 1;
        for (const Slot& slot : old) {
            if (slot.generation == oldGeneration) Place(slot.key, slot.value);
        }
    }

    std::vector<Slot> slots_;
    uint32_t generation_ = 1;
    size_t size_ = 0;
};

// Final mix of murmur3: spreads nearby keys over the table.
inline uint32_t MixHash(uint64_t key) {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdull;
    key ^= key >> 33;
    key *= 0xc4ceb9fe1a85ec53ull;
    key ^= key >> 33;
    return static_cast<uint32_t>(key);
}

}  // namespace bw
