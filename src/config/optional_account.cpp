#include "config/optional_account.h"

#include "config/sources.h"

namespace config {

OptionalAccount::OptionalAccount() noexcept = default;
OptionalAccount::OptionalAccount(std::nullopt_t) noexcept {}
OptionalAccount::OptionalAccount(const AccountRecord& account) : held_(std::make_unique<AccountRecord>(account)) {}
OptionalAccount::OptionalAccount(AccountRecord&& account)
    : held_(std::make_unique<AccountRecord>(std::move(account))) {}
OptionalAccount::OptionalAccount(const OptionalAccount& other)
    : held_(other.held_ ? std::make_unique<AccountRecord>(*other.held_) : nullptr) {}
OptionalAccount::OptionalAccount(OptionalAccount&& other) noexcept = default;
OptionalAccount& OptionalAccount::operator=(const OptionalAccount& other) {
    if (this != &other) held_ = other.held_ ? std::make_unique<AccountRecord>(*other.held_) : nullptr;
    return *this;
}
OptionalAccount& OptionalAccount::operator=(OptionalAccount&& other) noexcept = default;
OptionalAccount::~OptionalAccount() = default;
void OptionalAccount::reset() noexcept { held_.reset(); }

}  // namespace config
