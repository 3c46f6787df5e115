// Failures travel as values: an operation that can fail returns a Result and
// its caller decides what the user sees.
#pragma once

#include <QString>

#include <expected>

namespace core {

struct Error {
    QString message;
    int code = 0;  // optional detail: an HTTP status, an errno, a libmpv error
};

template <class T>
using Result = std::expected<T, Error>;

inline std::unexpected<Error> fail(QString message, int code = 0) {
    return std::unexpected<Error>(Error{std::move(message), code});
}

}  // namespace core
