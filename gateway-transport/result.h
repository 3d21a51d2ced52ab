#pragma once

#include <string>
#include <utility>

namespace gateway {

// A value or an error text: errors are values in this library, nothing throws.
template <typename T> class Result
{
public:
    Result(T value) : m_value(std::move(value)), m_ok(true) { }
    static Result failure(std::string error)
    {
        Result r;
        r.m_error = std::move(error);
        return r;
    }

    bool ok() const noexcept { return m_ok; }
    explicit operator bool() const noexcept { return m_ok; }
    const T &value() const & { return m_value; }
    T &value() & { return m_value; }
    T &&value() && { return std::move(m_value); }
    const std::string &error() const { return m_error; }

private:
    Result() = default;
    T m_value{};
    std::string m_error;
    bool m_ok = false;
};

// For operations that give nothing back but may fail.
struct Done
{
};
using Status = Result<Done>;
inline Status success()
{
    return Status(Done{});
}

} // namespace gateway
