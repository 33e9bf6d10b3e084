#pragma once

#include <array>
#include <cassert>
#include <cstddef>

// A fixed array addressed by the index range the game gives it (1 to 81 for
// the boxes, 0 to 2 for the picture buttons, ...), so that code reads like
// the game's own tables and an index outside the range is caught in debug builds.
template <typename T, int First, int Last> class Indexed {
public:
    static constexpr int first = First;
    static constexpr int last = Last;

    T& operator[](int i) { return items_[slot(i)]; }
    const T& operator[](int i) const { return items_[slot(i)]; }

    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    static std::size_t slot(int i)
    {
        assert(i >= First && i <= Last);
        return static_cast<std::size_t>(i - First);
    }

    std::array<T, Last - First + 1> items_{};
};
