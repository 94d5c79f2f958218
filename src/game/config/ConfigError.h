#pragma once
#include <stdexcept>
#include <string>

#include "util/FieldError.h"

/// A configuration that cannot be used: the file, the member within it and the problem.
/// Start-up stops with it.
class ConfigError : public std::runtime_error {
  public:
    ConfigError(std::string file, std::string member, std::string problem)
        : std::runtime_error(Korvo::FieldError::Describe(file, member, problem)),
          m_File(std::move(file)),
          m_Member(std::move(member)),
          m_Problem(std::move(problem)) {}
    explicit ConfigError(const Korvo::FieldError& e) : ConfigError(e.file(), e.member(), e.problem()) {}

    const std::string& file() const { return m_File; }
    const std::string& member() const { return m_Member; }
    const std::string& problem() const { return m_Problem; }

  private:
    std::string m_File, m_Member, m_Problem;
};
