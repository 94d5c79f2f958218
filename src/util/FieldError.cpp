/*
 * Builds the exception's message and keeps its three parts readable on their own.
 */
#include "util/FieldError.h"

namespace Korvo {

// The base class is initialised first, so Describe reads the strings before they are moved into
// the members.
FieldError::FieldError(std::string file, std::string member, std::string problem)
    : std::runtime_error(Describe(file, member, problem)),
      m_File(std::move(file)),
      m_Member(std::move(member)),
      m_Problem(std::move(problem)) {}

std::string FieldError::Describe(const std::string& file, const std::string& member,
                                 const std::string& problem) {
    std::string text = file;
    if (!member.empty()) text += (text.empty() ? "" : ": ") + member;
    return text + (text.empty() ? "" : ": ") + problem;
}

}  // namespace Korvo
