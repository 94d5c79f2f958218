#pragma once
#include <string>
#include <utility>
#include <variant>

namespace engine {

/// A value or the text of what went wrong; errors from data and I/O travel as values so
/// outside input never throws across a module boundary.
template <typename T>
class [[nodiscard]] Result {
  public:
    Result(T value) : m_state(std::in_place_index<0>, std::move(value)) {}
    static Result Failure(std::string error) { return Result(ErrorTag{}, std::move(error)); }

    bool Ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return Ok(); }

    /// The value; calling it on a failure is the caller's bug.
    T& Value() & { return std::get<0>(m_state); }
    const T& Value() const& { return std::get<0>(m_state); }
    T&& Value() && { return std::get<0>(std::move(m_state)); }
    T& operator*() & { return Value(); }
    const T& operator*() const& { return Value(); }
    T&& operator*() && { return std::move(*this).Value(); }
    T* operator->() { return &Value(); }
    const T* operator->() const { return &Value(); }

    T ValueOr(T fallback) const { return Ok() ? Value() : std::move(fallback); }
    /// Empty on success.
    const std::string& Error() const {
        static const std::string none;
        return Ok() ? none : std::get<1>(m_state);
    }

  private:
    struct ErrorTag {};
    Result(ErrorTag, std::string error) : m_state(std::in_place_index<1>, std::move(error)) {}
    std::variant<T, std::string> m_state;
};

/// Success or an error text, for operations without a value.
class [[nodiscard]] Status {
  public:
    Status() = default;
    static Status Failure(std::string error) { return Status(std::move(error), true); }

    bool Ok() const { return !m_failed; }
    explicit operator bool() const { return Ok(); }
    const std::string& Error() const { return m_error; }

  private:
    Status(std::string error, bool failed) : m_error(std::move(error)), m_failed(failed) {}
    std::string m_error;
    bool m_failed = false;
};

}  // namespace engine
