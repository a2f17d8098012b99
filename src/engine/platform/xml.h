#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// An XML element with its attributes and child elements. Text between tags is left out.
struct XmlElement {
  std::string name;
  std::map<std::string, std::string, std::less<>> attributes;
  std::vector<XmlElement> children;

  /// The first child of that name; null when there is none.
  const XmlElement* Child(std::string_view childName) const;
  std::optional<std::string> Attribute(std::string_view attributeName) const;
};

struct XmlDocument {
  XmlElement top;     ///< Nameless; the root element is its child.
  std::string error;  ///< Empty when the text is well formed.
};

/// Entities that a document declares are never expanded.
XmlDocument ParseXml(std::string_view text);

}  // namespace engine
