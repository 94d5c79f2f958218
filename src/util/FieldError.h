#pragma once
#include <stdexcept>
#include <string>

namespace Korvo {

/// A member that could not be read or set: the file (empty when not from a file), the member's
/// path ("levelDatabase.levelNormal.listLevel[3].amount") and what is wrong with it.
class FieldError : public std::runtime_error {
  public:
    /// Member paths and problems longer than this are cut in messages.
    static constexpr std::size_t MAX_TEXT = 300;
    FieldError(std::string file, std::string member, std::string problem);
    const std::string& file() const { return m_File; }
    const std::string& member() const { return m_Member; }
    const std::string& problem() const { return m_Problem; }

    /// "file: member: problem", leaving out the empty parts.
    static std::string Describe(const std::string& file, const std::string& member,
                                const std::string& problem);

  private:
    std::string m_File, m_Member, m_Problem;
};

}  // namespace Korvo
