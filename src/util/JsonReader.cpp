/*
 * Keeps the file name and a stack of path parts that Scope objects push and pop, and turns them
 * into a FieldError when reading fails.
 */
#include "util/JsonReader.h"

#include "util/FieldError.h"

namespace Korvo {

std::string JsonReader::Path() const {
    std::string path;
    for (const std::string& part : m_Path) {
        // An index part joins without a dot: "a", "[3]", "b" become "a[3].b".
        if (!path.empty() && part[0] != '[') path += '.';
        path += part;
    }
    return path;
}

void JsonReader::Fail(const std::string& problem) const {
    throw FieldError(m_File, Path(), problem);
}

JsonReader::Scope::Scope(JsonReader& reader, std::string_view member) : m_Reader(reader) {
    reader.m_Path.emplace_back(member);
}

JsonReader::Scope::Scope(JsonReader& reader, size_t index) : m_Reader(reader) {
    reader.m_Path.push_back("[" + std::to_string(index) + "]");
}

void JsonReader::ReadLinked(const std::string& ref, const RecordId&,
                            const std::function<void(const nlohmann::json&)>&) {
    Fail("expected an object, not the text \"" + ref + "\"");
}

void JsonReader::CheckReference(std::string_view, const std::string&) {}

// Starts an empty path under the new file name. The destructor of the local Restore puts both back
// even when the read throws; the error has copied its file and path by then.
void JsonReader::ReadAsFile(const std::string& file, const std::function<void()>& read) {
    std::string savedFile = std::exchange(m_File, file);
    std::vector<std::string> savedPath = std::exchange(m_Path, {});
    struct Restore {
        JsonReader& r;
        std::string& file;
        std::vector<std::string>& path;
        ~Restore() {
            r.m_File = std::move(file);
            r.m_Path = std::move(path);
        }
    } restore{*this, savedFile, savedPath};
    read();
}

}  // namespace Korvo
