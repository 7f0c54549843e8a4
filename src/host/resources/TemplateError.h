#pragma once

#include <stdexcept>
#include <string>

namespace host {

// A template file that cannot be used. The message names the file, the object (its path in
// the template, "" for the root) and the field, so a content author knows where to look.
class TemplateError : public std::runtime_error {
public:
    TemplateError(std::string file, std::string object, std::string field, const std::string& what)
        : std::runtime_error(Compose(file, object, field, what)),
          m_File(std::move(file)),
          m_Object(std::move(object)),
          m_Field(std::move(field)),
          m_Reason(what) {}

    const std::string& file() const { return m_File; }
    const std::string& object() const { return m_Object; }
    const std::string& field() const { return m_Field; }
    const std::string& reason() const { return m_Reason; }

private:
    static std::string Compose(const std::string& file, const std::string& object, const std::string& field,
                               const std::string& what) {
        std::string text = "\"" + file + "\"";
        if (!object.empty()) text += ", object \"" + object + "\"";
        if (!field.empty()) text += ", field \"" + field + "\"";
        return text + ": " + what;
    }

    std::string m_File;
    std::string m_Object;
    std::string m_Field;
    std::string m_Reason;
};

}  // namespace host
