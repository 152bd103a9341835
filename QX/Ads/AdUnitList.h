/*
 * Chains several vectors of shared pointers into one sequence of T without copying them. Append
 * stores a vector's address with two functions that know its element type, and size, indexing and
 * the iterator all go through these. The vectors must outlive the view and stay at the same
 * address.
 */
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

namespace QX::Ads {

// A live read-only view of one or more of the registry's unit lists, seen as T: it reads the
// lists whenever it is walked, so it sees units registered after it was made.
template <class T>
class AdUnitList {
public:
    AdUnitList() = default;

    template <class D>
    AdUnitList& Append(const std::vector<std::shared_ptr<D>>& list) {
        using L = std::vector<std::shared_ptr<D>>;
        // The lambdas capture nothing and so become plain function pointers, which hide D; the
        // second one converts to a shared_ptr<T> that shares ownership.
        segments_.push_back({&list, [](const void* l) { return static_cast<const L*>(l)->size(); },
                             [](const void* l, std::size_t i) -> std::shared_ptr<T> { return (*static_cast<const L*>(l))[i]; }});
        return *this;
    }

    std::size_t size() const {
        std::size_t n = 0;
        for (const auto& s : segments_) n += s.count(s.list);
        return n;
    }
    bool empty() const { return size() == 0; }
    // Null past the end.
    std::shared_ptr<T> operator[](std::size_t index) const {
        // The index is made relative to each segment in turn: with sizes 2 and 3, index 3 skips
        // the first as 3 - 2 = 1 and reads element 1 of the second.
        for (const auto& s : segments_) {
            std::size_t n = s.count(s.list);
            if (index < n) return s.at(s.list, index);
            index -= n;
        }
        return nullptr;
    }

    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::shared_ptr<T>;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::shared_ptr<T>;
        iterator() = default;
        iterator(const AdUnitList* list, std::size_t index) : list_(list), index_(index) {}
        std::shared_ptr<T> operator*() const { return (*list_)[index_]; }
        iterator& operator++() {
            ++index_;
            return *this;
        }
        iterator operator++(int) {
            iterator old = *this;
            ++index_;
            return old;
        }
        // Compares positions only, so both iterators must come from the same list.
        bool operator==(const iterator& other) const { return index_ == other.index_; }

    private:
        const AdUnitList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    iterator begin() const { return iterator(this, 0); }
    // Fixed at the time of the call: units registered during a walk are not reached.
    iterator end() const { return iterator(this, size()); }

private:
    struct Segment {
        const void* list;
        std::size_t (*count)(const void*);
        std::shared_ptr<T> (*at)(const void*, std::size_t);
    };
    std::vector<Segment> segments_;
};

}  // namespace QX::Ads
