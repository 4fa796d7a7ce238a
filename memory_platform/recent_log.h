#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

namespace vexio::inline memory_platform {

// A log that keeps only its newest entries, so that a run of any length holds bounded
// memory: once `limit` entries wait to be taken, each new one pushes the oldest out, and the
// log counts what it let go.
template <class T>
class RecentLog {
  public:
    explicit RecentLog(std::size_t limit) : limit_(limit) {}

    void push(T entry) {
        // The oldest go in one block once twice the limit is reached: amortised constant time,
        // and the entries stay one vector for the readers.
        if (entries_.size() == 2 * limit_) {
            entries_.erase(entries_.begin(), std::next(entries_.begin(), limit_));
            dropped_ += limit_;
        }
        entries_.push_back(std::move(entry));
    }

    // The entries kept, oldest first (never more than `limit`), and how many older ones went
    // since the last take.
    std::vector<T> take() {
        trim();
        std::vector<T> out;
        out.swap(entries_);
        dropped_ = 0;
        return out;
    }
    const std::vector<T>& entries() {
        trim();
        return entries_;
    }
    std::size_t dropped() {
        trim();
        return dropped_;
    }
    void clear() {
        entries_.clear();
        dropped_ = 0;
    }

  private:
    void trim() {
        if (entries_.size() <= limit_) return;
        const std::size_t extra = entries_.size() - limit_;
        entries_.erase(entries_.begin(), std::next(entries_.begin(), static_cast<long>(extra)));
        dropped_ += extra;
    }

    std::size_t limit_;
    std::vector<T> entries_;
    std::size_t dropped_ = 0;
};

}  // namespace vexio::inline memory_platform
