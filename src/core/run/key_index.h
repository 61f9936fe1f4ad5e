// Numbered items (a batch's pairs, a block's renames) found by a 64-bit key of theirs, such as a
// name's hash (name_key.h). The caller keeps each item's key (`keys[item]`) and tells, when a key
// agrees, whether an item is the one looked for, so two things of one key are never taken for one.
// Open addressing, two thirds full at most for the number of items it is made for; each item
// goes in at most once.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/run/name_key.h"

class KeyIndex {
  public:
    explicit KeyIndex(size_t items) : slots_(std::max<size_t>(16, items * 3 / 2 + 1), kEmpty) {}

    /// The slot of the first item of key `key` for which `match(item)` holds, or -1.
    template <typename Keys, typename Match>
    std::int64_t FindSlot(std::uint64_t key, const Keys& keys, const Match& match) const {
        for (size_t i = SlotOf(key); slots_[i] != kEmpty; i = Next(i)) {
            const std::uint32_t item = slots_[i];
            if (item != kErased && keys[item] == key && match(std::int32_t(item)))
                return std::int64_t(i);
        }
        return -1;
    }
    /// The first item of key `key` for which `match(item)` holds, or -1.
    template <typename Keys, typename Match>
    std::int32_t Find(std::uint64_t key, const Keys& keys, const Match& match) const {
        const std::int64_t slot = FindSlot(key, keys, match);
        return slot < 0 ? -1 : ItemAt(slot);
    }

    /// Puts `item` in under `key`, beside any other item of that key.
    void Insert(std::uint64_t key, std::int32_t item) {
        size_t i = SlotOf(key);
        while (slots_[i] != kEmpty && slots_[i] != kErased) i = Next(i);
        slots_[i] = std::uint32_t(item);
    }
    std::int32_t ItemAt(std::int64_t slot) const { return std::int32_t(slots_[size_t(slot)]); }
    /// Puts `item` in the place of the item at `slot`, which has the same key.
    void Replace(std::int64_t slot, std::int32_t item) {
        slots_[size_t(slot)] = std::uint32_t(item);
    }
    void Erase(std::int64_t slot) { slots_[size_t(slot)] = kErased; }

    /// Calls `f(item)` for every item in the index.
    template <typename F>
    void ForEach(const F& f) const {
        for (const std::uint32_t item : slots_)
            if (item != kEmpty && item != kErased) f(std::int32_t(item));
    }

  private:
    static constexpr std::uint32_t kEmpty = 0xffffffffu;
    static constexpr std::uint32_t kErased = 0xfffffffeu;

    size_t SlotOf(std::uint64_t key) const {
        return size_t(((name_key::Mix(key) >> 32) * slots_.size()) >> 32);
    }
    size_t Next(size_t i) const { return i + 1 == slots_.size() ? 0 : i + 1; }

    std::vector<std::uint32_t> slots_;
};
