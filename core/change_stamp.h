#pragma once

// A mark beside a value that changes whenever the value may have changed, so that whoever keeps a copy
// can tell that it is still the same without comparing the two: equal stamps mean equal values. Stamps are
// taken from one counter, so two values that were never copied from one another never share one. A stamp
// is no part of the value: two values are equal whatever their stamps say.

#include <atomic>
#include <cstdint>

namespace chargen {

class ChangeStamp {
  public:
    ChangeStamp() = default;
    ChangeStamp(const ChangeStamp&) = default;
    ChangeStamp& operator=(const ChangeStamp&) = default;
    // What is moved away no longer holds what its stamp said.
    ChangeStamp(ChangeStamp&& other) noexcept : value_(other.value_) { other.renew(); }
    ChangeStamp& operator=(ChangeStamp&& other) noexcept {
        value_ = other.value_;
        other.renew();
        return *this;
    }
    ~ChangeStamp() = default;

    // The value may change now: it takes a stamp no other value has.
    void renew() { value_ = last_.fetch_add(1, std::memory_order_relaxed) + 1; }
    // Whether the two values are certainly the same; false says nothing.
    bool same(const ChangeStamp& other) const { return value_ == other.value_; }

    bool operator==(const ChangeStamp& /*other*/) const { return true; }

  private:
    // 0 is every value that was never changed: all of them are their type's empty value.
    std::uint64_t value_ = 0;
    static inline std::atomic<std::uint64_t> last_{0};
};

}  // namespace chargen
