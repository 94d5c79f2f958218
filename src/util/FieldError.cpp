#include "util/FieldError.h"

#include "engine/platform/Json.h"

namespace Korvo {

FieldError::FieldError(std::string file, std::string member, std::string problem)
    : std::runtime_error(Describe(file, member, problem)),
      m_File(std::move(file)),
      m_Member(engine::Json::Shorten(member, MAX_TEXT)),
      m_Problem(engine::Json::Shorten(problem, MAX_TEXT)) {}

std::string FieldError::Describe(const std::string& file, const std::string& member,
                                 const std::string& problem) {
    // A problem quoting a huge value (a 20 MB member) stays a message, not a copy of the file.
    std::string text = file;
    if (!member.empty()) text += (text.empty() ? "" : ": ") + engine::Json::Shorten(member, MAX_TEXT);
    return text + (text.empty() ? "" : ": ") + engine::Json::Shorten(problem, MAX_TEXT);
}

}  // namespace Korvo
