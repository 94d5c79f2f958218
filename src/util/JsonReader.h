#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "util/RecordId.h"

namespace Korvo {

/// The context of reading records from JSON: which file and member is being read, so every
/// error names both. Subclasses decide what a linked file and a named reference mean.
class JsonReader {
  public:
    explicit JsonReader(std::string file = {}) : m_File(std::move(file)) {}
    virtual ~JsonReader() = default;
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    const std::string& File() const { return m_File; }
    /// The member being read, e.g. "ballTimes[2].time".
    std::string Path() const;
    /// Throws a FieldError for the current file and member.
    [[noreturn]] void Fail(const std::string& problem) const;

    /// Marks one member or list element as being read while it lives.
    class Scope {
      public:
        Scope(JsonReader& reader, std::string_view member);
        Scope(JsonReader& reader, size_t index);
        ~Scope() { m_Reader.m_Path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        JsonReader& m_Reader;
    };

    /// A record written as a file name instead of an object. `record` identifies what is being
    /// read (for writers that keep the link). Plain readers refuse links.
    virtual void ReadLinked(const std::string& ref, const RecordId& record,
                            const std::function<void(const nlohmann::json&)>& read);
    /// A named reference of some kind (a template, a material ...); plain readers accept all.
    virtual void CheckReference(std::string_view kind, const std::string& name);

  protected:
    /// Reads `read` as the contents of another file: errors inside name that file.
    void ReadAsFile(const std::string& file, const std::function<void()>& read);

  private:
    std::string m_File;
    std::vector<std::string> m_Path;
};

/// The context of writing records: a record that came from its own file is written as that
/// file's name.
class JsonWriter {
  public:
    virtual ~JsonWriter() = default;
    virtual const std::string* LinkOf(const RecordId& record) const {
        (void)record;
        return nullptr;
    }
};

}  // namespace Korvo
