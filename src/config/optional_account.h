// An account record that may be absent, held by value like a
// std::optional<AccountRecord>, but nameable where the records are only
// declared: the open account of the Xtream area and the account copy of a
// watch-later entry travel through interfaces that most files include, and
// those files should not be rebuilt for an edit of the records.
// Plain value; any thread.
#pragma once

#include <memory>
#include <optional>

namespace config {

struct AccountRecord;

class OptionalAccount {
public:
    OptionalAccount() noexcept;
    OptionalAccount(std::nullopt_t) noexcept;  // NOLINT(google-explicit-constructor): as std::optional
    OptionalAccount(const AccountRecord& account);  // NOLINT(google-explicit-constructor)
    OptionalAccount(AccountRecord&& account);       // NOLINT(google-explicit-constructor)
    OptionalAccount(const OptionalAccount& other);
    OptionalAccount(OptionalAccount&& other) noexcept;
    OptionalAccount& operator=(const OptionalAccount& other);
    OptionalAccount& operator=(OptionalAccount&& other) noexcept;
    ~OptionalAccount();

    bool has_value() const noexcept { return held_ != nullptr; }
    explicit operator bool() const noexcept { return has_value(); }
    // Only while there is one, as with std::optional.
    const AccountRecord& operator*() const noexcept { return *held_; }
    AccountRecord& operator*() noexcept { return *held_; }
    const AccountRecord* operator->() const noexcept { return held_.get(); }
    AccountRecord* operator->() noexcept { return held_.get(); }
    void reset() noexcept;

private:
    std::unique_ptr<AccountRecord> held_;
};

}  // namespace config
